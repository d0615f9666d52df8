#include "printing/slipdispatch.h"

#include "app/messages.h"
#include "app/qorerror.h"
#include "printing/bankorders.h"
#include "printing/cashslips.h"
#include "printing/classicslips.h"
#include "printing/collectivelist.h"
#include "printing/dprinter.h"
#include "printing/memorialnotes.h"
#include "printing/slips.h"

namespace {

// The documents of the kinds whose layouts are not part of this version yet.
QString dokumentRodzaju(int rodzaj)
{
    switch (rodzaj) {
    case 0: return QStringLiteral("polecenia przelewu na czystej kartce (czerwone tło)");
    case 22: return QStringLiteral("polecenia przelewu / wpłaty z krótkimi potwierdzeniami");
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
    case 26: case 27: case 28: case 29: return dpCashPayment ? 1 : 3;
    default: return 0;
    }
}

} // namespace

bool RodzajDrukowany(int rodzaj)
{
    switch (rodzaj) {
    case 1: case 2: case 4: case 6: case 7: case 8: case 11: case 12: case 30: case 31: case 32:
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
        Inform(QStringLiteral("!Ta wersja programu nie drukuje jeszcze przelewów podatkowych z dziennika (rodzaj %1).")
                   .arg(z.rodzaj));
        return false;
    case 3: case 9: case 13: case 25:
        Inform(QStringLiteral("!Ta wersja programu nie drukuje jeszcze wpłat ZUS z dziennika (rodzaj %1).").arg(z.rodzaj));
        return false;
    default:
        printed = DrukujPrzelew(z);
        break;
    }
    if (!printed || !dpPrinted || dpPreview)
        return false;
    rekord.dodajKopieDoDziennika();
    return true;
}
