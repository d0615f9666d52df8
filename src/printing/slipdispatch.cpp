#include "printing/slipdispatch.h"

#include "base/messages.h"
#include "base/qorerror.h"
#include "printing/bankorders.h"
#include "printing/cashslips.h"
#include "printing/classicslips.h"
#include "printing/collectivelist.h"
#include "printing/dprinter.h"
#include "printing/memorialnotes.h"
#include "printing/slips.h"
#include "printing/taxslips.h"
#include "printing/teqr.h"
#include "printing/zusslips.h"

namespace {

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

// The WP slips hold their fields in cells of fixed length.
bool slipWp(int rodzaj)
{
    return rodzaj == 26 || rodzaj == 27 || rodzaj == 28 || rodzaj == 29;
}

// The accounts a layout prints for the bank to act on: the recipient's (1) and the payer's (2).
int kontaNaDruku(int rodzaj)
{
    switch (rodzaj) {
    case 2: case 4: return 1;
    case 1: case 11: case 12: return 3;
    case 0: case 22: case 26: case 27: case 28: case 29: return dpCashPayment ? 1 : 3;
    default: return 0;
    }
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

bool DrukujPrzelew(const ZlecenieZaplaty &z)
{
    dpCheckIdle();
    if (RodzajDrukowany(z.rodzaj)) {
        // A slip carries what the payer hands over: never less than nothing.
        if (z.drukujKwote && z.kwota < Kwota())
            StopWith(QStringLiteral("Kwota na wpłacie nie może być ujemna.\nPopraw kwotę (%1) i wydrukuj ponownie.")
                         .arg(KwotaNaKratkach(z.kwota, true)));
        if (kontaNaDruku(z.rodzaj) & 1)
            sprawdzKonto(z.odbiorca.Konto);
        if (kontaNaDruku(z.rodzaj) & 2)
            sprawdzKonto(z.platnik.Konto);
        if (slipWp(z.rodzaj))
            powiedzOObcietych(z);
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
