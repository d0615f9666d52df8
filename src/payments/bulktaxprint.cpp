#include "payments/bulktaxprint.h"

#include "base/qorerror.h"
#include "journal/journal.h"
#include "printing/dprinter.h"
#include "printing/paymentorder.h"
#include "printing/taxslips.h"
#include "reference/banks.h"
#include "rules/amounts.h"
#include "rules/periods.h"
#include "rules/taxforms.h"
#include "rules/textutil.h"
#include "storage/tdane.h"

void SprawdzParametrySerii(const ParametrySeriiPodatkowej &p)
{
    if (SymbolHurtowy(p.formularz).isEmpty())
        throw QorError(QStringLiteral("Wybierz rodzaj formularza!"));
    if (p.okres.trimmed().isEmpty())
        throw QorError(QStringLiteral("Wybierz okres, za który ma być dokonana wpłata!"));
    SprawdzSymbol(p.formularz, (p.data.isNull() ? QorDateTime::today() : p.data).date(), true);
    SprawdzOkres(p.okres.trimmed().toUpper());
}

QList<QPair<int, int>> NiepoprawneKomorki(const QList<WierszHurtowy> &wiersze)
{
    QList<QPair<int, int>> out;
    for (int r = 0; r < wiersze.size(); ++r)
        for (int c = kkNazwa; c < kkKolumn; ++c)
            if (!KomorkaPoprawna(c, wiersze.at(r).komorka(c)))
                out.append({r, c});
    return out;
}

QString PytanieONiepoprawnejKomorce(int kolumna, const QString &tekst, const QString &status)
{
    return QStringLiteral("Wszystkie pola powinny być wypełnione. Wydruk będzie nieprawidłowy. Kontynuować mimo "
                          "wszystko?\n%1: %2\n%3\n\nRaczej usuń tę linię klawiszem Delete "
                          "i wydrukuj ten konkretny przelew ręcznie.")
        .arg(KolumnyPrzelewowHurtowych().value(kolumna), tekst, status);
}

namespace {

QString bankOf(const QString &account)
{
    return account.trimmed().isEmpty() ? QString() : NazwaBanku(account);
}

// Restores the printer's switches when the series ends, whatever ends it.
struct SeriesSwitches
{
    bool cash = dpCashPayment;
    ~SeriesSwitches()
    {
        dpKeepChoice = false;
        dpCashPayment = cash;
    }
};

} // namespace

WynikSeriiPodatkowej DrukujSeriePodatkowa(const QList<WierszHurtowy> &wiersze, const ParametrySeriiPodatkowej &p,
                                          const PostepSerii &postep)
{
    SprawdzParametrySerii(p);
    const int rodzaj = p.pelny ? 37 : 40;
    const QString symbol = SymbolHurtowy(p.formularz);
    const QString okres = p.okres.trimmed();
    const QString tytul = p.formularz.trimmed() + QLatin1Char(' ') + okres;
    const QorDateTime data = p.data.isNull() ? QorDateTime::today() : p.data;
    const int total = int(wiersze.size());

    // Every row's account is known before the first slip, so an office without an account
    // stops the series before anything is printed, naming the row.
    QStringList accounts;
    for (int i = 0; i < total; ++i) {
        try {
            accounts << KontoWiersza(wiersze.at(i), p.formularz, p.rodzajKonta);
        } catch (const QorError &e) {
            throw QorError(QStringLiteral("%1\nWiersz %2: %3").arg(e.text().section(QLatin1Char('\n'), 0, 0)).arg(i + 1)
                               .arg(wiersze.at(i).nazwa)
                           + QLatin1Char('\n') + e.text().section(QLatin1Char('\n'), 1));
        }
    }

    WynikSeriiPodatkowej wynik;
    SeriaWpisowDziennika journal; // written once when the series ends
    SeriesSwitches switches;
    for (int i = 0; i < total; ++i) {
        if (postep && !postep(i, total)) {
            wynik.przerwana = true;
            break;
        }
        const WierszHurtowy &w = wiersze.at(i);
        PlatnoscPodatku slip;
        slip.rodzaj = rodzaj;
        TDane &platnik = slip.platnik;
        platnik.Nazwa = w.nazwa;
        platnik.Adres = w.adres;
        platnik.Kod = w.kod;
        platnik.Miasto = w.miasto;
        platnik.Konto = w.konto;
        platnik.NIP = w.nip;
        platnik.Bank = bankOf(w.konto);
        TDane &odbiorca = slip.odbiorca;
        odbiorca.Nazwa = w.urzadNazwa;
        odbiorca.Adres = w.urzadAdres;
        odbiorca.Konto = accounts.at(i);
        odbiorca.Bank = bankOf(odbiorca.Konto);
        slip.konto = odbiorca.Konto;
        slip.symbol = symbol;
        slip.okres = okres;
        slip.rodzajId = u'N';
        slip.identyfikator = w.nip;
        slip.kwota = ZaokraglijKwote(KwotaZTekstu(w.kwota, Kwota()));
        slip.drukujKwote = slip.kwota > Kwota();
        slip.drukujDate = false;
        slip.data = data;
        slip.gotowka = w.konto.trimmed().isEmpty();

        if (i > 0 && p.szybko)
            dpKeepChoice = true;
        const bool printed = DrukujPodatek(slip);
        if (!printed || dpPreview || !dpPrinted) {
            wynik.nieudana = true;
            break;
        }
        const OstatniaPlatnoscPodatkowa &last = OstatniPodatek();
        TDane filedRecipient = last.jest ? last.odbiorca : odbiorca;
        filedRecipient.Bank = bankOf(filedRecipient.Konto);
        NowyWpis wpis;
        wpis.rodzaj = rodzaj;
        wpis.wystawca = &platnik;
        wpis.odbiorca = &filedRecipient;
        wpis.drukujDate = false;
        wpis.drukujKwote = slip.drukujKwote;
        wpis.gotowka = slip.gotowka;
        wpis.data = data;
        wpis.kwota = slip.kwota;
        wpis.tytul = tytul;
        wpis.blok225 = last.jest ? &last.blok : nullptr;
        DodajDoDziennika(wpis);
        ++wynik.wydrukowane;
    }
    if (postep && !wynik.przerwana && !wynik.nieudana)
        postep(total, total);
    return wynik;
}
