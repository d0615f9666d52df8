#include "printing/slipdispatch.h"

#include "base/messages.h"
#include "base/qorerror.h"
#include "printing/bankorders.h"
#include "printing/cashslips.h"
#include "printing/classicslips.h"
#include "printing/collectivelist.h"
#include "printing/dprinter.h"
#include "printing/memorialnotes.h"
#include "printing/paymentcheck.h"
#include "printing/slips.h"
#include "printing/taxslips.h"
#include "printing/teqr.h"
#include "printing/zusslips.h"

namespace {

// What each layout's fields hold, in characters: a name or an address line, the title and
// the recipient's bank (0: the layout does not print it). The WP slips hold them in cells of
// 50 characters (and two lines of the title) and cut them themselves. The bank orders are
// flowed mark-up with a page (half a page) per copy: these counts keep each copy in its part
// of the sheet even in the widest letters. The documents drawn in the quarters or strips of a
// sheet and the cash slips cut their texts to their places while they draw (blanksheet.h);
// the banded reports and the collective list flow their texts themselves.
struct PojemnoscPol
{
    int nazwa = 0, adres = 0, tytul = 0, bank = 0;
    bool odbiorca = true; // the recipient's name and address are printed
};

PojemnoscPol pojemnosc(int rodzaj)
{
    switch (rodzaj) {
    case 26: case 27: case 28: case 29:
        return {50, 50, 100, 0, true};
    case 30: case 31:
        return {70, 70, 140, 70, true};
    case 32: // the withdrawal names the account holder and the bank only
        return {70, 70, 0, 70, false};
    default:
        return {};
    }
}

// Cuts the texts of the order to the fields of its layout and tells the user which were cut
// (the order handed in keeps them whole). Without `tnij` it only tells.
ZlecenieZaplaty obcietoDoPol(const ZlecenieZaplaty &z, bool tnij)
{
    const PojemnoscPol p = pojemnosc(z.rodzaj);
    ZlecenieZaplaty out = z;
    if (p.nazwa == 0)
        return out;
    QStringList cut;
    const auto fit = [&](QString &text, int limit, const QString &field) {
        const QString t = text.trimmed();
        if (limit == 0 || t.size() <= limit)
            return;
        cut << OpisObcietegoPola(field, limit, t.size());
        if (tnij)
            text = t.left(limit);
    };
    const auto party = [&](TDane &d, const QString &kto) {
        fit(d.Nazwa, p.nazwa, QStringLiteral("nazwa ") + kto);
        fit(d.ImieNazwisko, p.nazwa, QStringLiteral("imię i nazwisko ") + kto);
        // The address line is street, code and town: the street gives way first.
        const QString line = LiniaAdresu(d).trimmed();
        if (line.size() <= p.adres)
            return;
        cut << OpisObcietegoPola(QStringLiteral("adres ") + kto, p.adres, line.size());
        if (!tnij)
            return;
        d.Kod = d.Kod.trimmed().left(10);
        TDane bezUlicy = d;
        bezUlicy.Adres.clear();
        const int room = p.adres - int(LiniaAdresu(bezUlicy).size()) - 2; // ", "
        if (room > 0) {
            d.Adres = d.Adres.trimmed().left(room);
        } else {
            d.Adres.clear();
            d.Miasto = d.Miasto.trimmed().left(qMax(0, p.adres - int(d.Kod.size()) - 1));
        }
    };
    if (p.odbiorca)
        party(out.odbiorca, QStringLiteral("odbiorcy"));
    party(out.platnik, QStringLiteral("zleceniodawcy"));
    fit(out.odbiorca.Bank, p.bank, QStringLiteral("bank odbiorcy"));
    fit(out.tytul, p.tytul, QStringLiteral("tytuł"));
    PowiedzOObcietychPolach(cut);
    return out;
}

// The WP slips hold their fields in cells of fixed length.
bool slipWp(int rodzaj)
{
    return rodzaj == 26 || rodzaj == 27 || rodzaj == 28 || rodzaj == 29;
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
    // The texts as the record holds them: an abolished symbol prints as it was written.
    ZlecenieZaplaty zUrzedem = z;
    zUrzedem.odbiorca = urzad;
    return DrukujPodatek(PlatnoscPodatkuZeZlecenia(zUrzedem, d));
}

} // namespace

bool RodzajDrukowany(int rodzaj)
{
    switch (rodzaj) {
    case 0: case 1: case 2: case 4: case 6: case 7: case 8: case 11: case 12: case 22: case 30: case 31: case 32:
        return true;
    default:
        return slipWp(rodzaj);
    }
}

bool DrukujPrzelew(const ZlecenieZaplaty &order)
{
    dpCheckIdle();
    ZlecenieZaplaty z = order;
    if (RodzajDrukowany(z.rodzaj)) {
        // A slip carries what the payer hands over: never less than nothing.
        if (z.drukujKwote && z.kwota < Kwota())
            StopWith(QStringLiteral("Kwota na wpłacie nie może być ujemna.\nPopraw kwotę (%1) i wydrukuj ponownie.")
                         .arg(KwotaNaKratkach(z.kwota, true)));
        RozstrzygnijZastrzezenia(SprawdzZlecenie(z));
        z = obcietoDoPol(z, !slipWp(z.rodzaj));
    }
    switch (z.rodzaj) {
    case 1:
        return DrukujKlasycznyPrzelew(z);
    case 2:
        return DrukujBankowyDowodWplaty(z);
    case 4:
        return DrukujPocztowyDowodWplaty(z);
    case 6:
        return DrukujZbiorowke(z);
    case 7: case 8:
        return DrukujDowodKasowy(z);
    case 11: case 12:
        return DrukujNoteMemorialowa(z);
    case 26: case 27: case 28:
        return DrukujNaFormularzu(z);
    case 29:
        return DrukujCzerwonyPrzelew(z);
    case 30: case 31:
        return DrukujPrzelewZagraniczny(z);
    case 32:
        return DrukujZlecenieWyplaty(z);
    case 0: case 22:
        return (z.rodzaj == 0 ? DrukujTeQr : DrukujTeQrPN)(
            z.platnik, z.odbiorca, TekstKwotyPrzelewu(z.rodzaj, z.kwota, z.drukujKwote), z.tytul,
            TekstDatyPrzelewu(z.data, z.drukujDate), KwotaSlownieDlaRodzaju(z.rodzaj, z.kwota, z.drukujKwote));
    case 5:
        Inform(QStringLiteral("Nie umiem jeszcze drukować przekazu pocztowego!"));
        return false;
    default: // not a slip of the dispatcher (tax and ZUS kinds have their own printers)
        return false;
    }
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
