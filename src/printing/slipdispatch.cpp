#include "printing/slipdispatch.h"

#include "app/messages.h"
#include "app/qorerror.h"
#include "printing/dprinter.h"
#include "printing/slips.h"
#include "printing/taxslips.h"
#include "printing/teqr.h"
#include "printing/zusslips.h"

namespace {

// The documents of the kinds whose layouts are not part of this version yet.
QString dokumentRodzaju(int rodzaj)
{
    switch (rodzaj) {
    case 1: return QStringLiteral("klasycznego polecenia przelewu");
    case 2: return QStringLiteral("bankowego dowodu wpłaty");
    case 4: return QStringLiteral("pocztowego dowodu wpłaty");
    case 6: return QStringLiteral("zbiorczego polecenia przelewu");
    case 7: return QStringLiteral("dowodu KP");
    case 8: return QStringLiteral("dowodu KW");
    case 11: case 12: return QStringLiteral("bankowej noty memoriałowej");
    case 30: case 31: return QStringLiteral("przelewu zagranicznego");
    case 32: return QStringLiteral("zlecenia wypłaty z rachunku");
    default: return QString();
    }
}

void sprawdzKonto(const QString &account)
{
    SprawdzKontoDoDruku(account);
}

// The WP slips hold 50 characters of a name or an address and two lines of 50 of the title;
// the user is told which texts the slip cuts (the order itself keeps them whole).
void powiedzOObcietych(const ZlecenieZaplaty &z)
{
    QStringList cut;
    const auto check = [&](const QString &text, int limit, const QString &field) {
        if (text.trimmed().size() > limit)
            cut << QStringLiteral("- %1 (%2 znaków z %3)").arg(field).arg(limit).arg(text.trimmed().size());
    };
    check(z.odbiorca.Nazwa, 50, QStringLiteral("nazwa odbiorcy"));
    check(LiniaAdresu(z.odbiorca), 50, QStringLiteral("adres odbiorcy"));
    check(z.platnik.Nazwa, 50, QStringLiteral("nazwa zleceniodawcy"));
    check(LiniaAdresu(z.platnik), 50, QStringLiteral("adres zleceniodawcy"));
    check(z.tytul, 100, QStringLiteral("tytuł"));
    if (!cut.isEmpty())
        Inform(QStringLiteral("!Nie wszystko mieści się na druku - te pola zostaną obcięte:\n") + cut.join(u'\n'));
}

// A tax payment of the journal: the slip's texts come from the record's tax block.
bool PrzedrukPodatku(const ZlecenieZaplaty &z, const QByteArray &blok)
{
    const DanePodatkowe d = OdczytajBlokPodatkowy(blok);
    TDane urzad = z.odbiorca;
    if (urzad.Nazwa.trimmed().isEmpty()) { // an older record: the office as the block names it
        urzad.Nazwa = d.Nazwa;
        urzad.Adres = d.Adres;
    }
    const QString konto = d.Konto.trimmed().isEmpty() ? urzad.Konto : d.Konto;
    return DrukujPodatek(z.rodzaj, z.platnik, urzad, konto, d.Symbol, d.Okres, z.drukujDate, z.drukujKwote, z.data,
                         z.kwota, d.Zobowiazanie, d.RodzajIdentyfikatora, d.Identyfikator);
}

} // namespace

bool RodzajDrukowany(int rodzaj)
{
    return rodzaj == 0 || rodzaj == 22 || rodzaj == 26 || rodzaj == 27 || rodzaj == 28 || rodzaj == 29;
}

bool DrukujPrzelew(const ZlecenieZaplaty &z)
{
    dpCheckIdle();
    if (RodzajDrukowany(z.rodzaj)) {
        // A slip carries what the payer hands over: never less than nothing.
        if (z.drukujKwote && z.kwota < Kwota())
            StopWith(QStringLiteral("Kwota na wpłacie nie może być ujemna.\nPopraw kwotę (%1) i wydrukuj ponownie.")
                         .arg(KwotaNaKratkach(z.kwota, true)));
        sprawdzKonto(z.odbiorca.Konto);
        if (!dpCashPayment)
            sprawdzKonto(z.platnik.Konto);
        if (z.rodzaj != 0 && z.rodzaj != 22) // the report forms say themselves what they cut
            powiedzOObcietych(z);
    }
    switch (z.rodzaj) {
    case 26: case 27: case 28:
        return DrukujNaFormularzu(z);
    case 29:
        return DrukujCzerwonyPrzelew(z);
    case 0: case 22:
        return (z.rodzaj == 0 ? DrukujTeQr : DrukujTeQrPN)(
            z.platnik, z.odbiorca, TekstKwotyPrzelewu(z.rodzaj, z.kwota, z.drukujKwote), z.tytul,
            TekstDatyPrzelewu(z.data, z.drukujDate), KwotaSlownieDlaRodzaju(z.rodzaj, z.kwota, z.drukujKwote));
    case 5:
        Inform(QStringLiteral("Nie umiem jeszcze drukować przekazu pocztowego!"));
        return false;
    default:
        break;
    }
    const QString dokument = dokumentRodzaju(z.rodzaj);
    if (!dokument.isEmpty())
        Inform(QStringLiteral("!Ta wersja programu nie drukuje jeszcze %1 (rodzaj %2).\nWybierz inny wzór druku, "
                              "np. wpłatę na czystej kartce z czerwonym drukiem albo formularz z nadrukiem.")
                   .arg(dokument)
                   .arg(z.rodzaj));
    return false;
}

bool DrukujZDziennika(const RekordDoPrzedruku &rekord)
{
    const ZlecenieZaplaty z = rekord.zlecenie();
    bool printed = false;
    switch (z.rodzaj) {
    case 36: case 37: case 40:
        printed = PrzedrukPodatku(z, rekord.blok225());
        break;
    case 3: case 9: case 13: case 25:
        printed = DrukujZus(z.rodzaj, z.platnik, OdczytajBlokZus(rekord.blok225()), z.drukujDate, z.data);
        break;
    default:
        printed = DrukujPrzelew(z);
        break;
    }
    if (!printed || !dpPrinted || dpPreview)
        return false;
    rekord.dodajKopieDoDziennika();
    return true;
}
