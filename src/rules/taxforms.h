#pragma once
#include "rules/kwota.h"
#include "rules/qordatetime.h"

#include <QList>
#include <QString>
#include <QStringList>

// The coded fields of a tax slip besides the period (periods.h): the form symbol, the
// obligation, the identifier kind; the account kinds of a tax office; and the quick
// payments that fill several fields at once. The lists are data, in the order the entry
// windows offer them; an entry is the code, a colon and a description never printed.

// Boxes of the slip fields (and of the typed texts the entry windows accept).
inline constexpr int kDlugoscSymbolu = 6;
inline constexpr int kDlugoscZobowiazania = 21;

// The form symbols of the single tax transfer ("VAT7: miesięczna deklaracja VAT", 21
// entries). The bulk transfer offers the same without "PIT8A".
QStringList SymboleFormularzy();
QStringList SymboleFormularzyZbiorczych();
extern const char16_t kPodpowiedzSymbolu[];

// The slip text of the form symbol: the text before the first colon, with only letters,
// digits, "." and "_" kept ("-" and spaces dropped), cut to six characters.
// "PIT-5: zaliczka" gives "PIT5", "vat-7" "vat7", "PIT5 kwiecień" "PIT5kw".
QString SymbolNaDruk(const QString &formularz);

// The obligation field: free text, with these presets and this hint.
QStringList ZobowiazaniaGotowe();
extern const char16_t kPodpowiedzZobowiazania[];
// The slip text of the obligation: the text before the first colon, spaces around
// removed, cut to the field's 21 characters.
QString ZobowiazanieNaDruk(const QString &zobowiazanie);
// The obligation text of a payment that includes late-payment interest:
// "W TYM ODS." followed by the interest in the display form ("W TYM ODS.1 234,56 zł").
// When that would not fit the field, " zł" is left out and then the thousands
// separators, so that the amount itself is always whole.
QString ZobowiazanieZOdsetkami(Kwota odsetki);
// Interest below this amount is not mentioned in the obligation.
inline constexpr Kwota kProgOdsetekWZobowiazaniu = Kwota::fromZlote(2);

// The identifier kinds: the letter printed in the one-box field before the payer's
// identifier, and the check the identifier must pass.
enum class SprawdzenieIdentyfikatora { Nip, Regon, Pesel, DluzszyNiz8Znakow };
struct RodzajIdentyfikatora
{
    QString wpis;    // "N: NIP"
    QChar litera;    // 'N'
    SprawdzenieIdentyfikatora sprawdzenie;
};
QList<RodzajIdentyfikatora> RodzajeIdentyfikatorow();
// The identity-card and passport numbers are taken when longer than 8 characters (spaces
// around aside); the other kinds are checked by their own identifier checks.
bool NumerDokumentuPrzyjety(const QString &numer);
// Whether the identifier is accepted for its kind: NIP, REGON and PESEL by their checks, the
// identity-card and passport numbers by their length.
bool IdentyfikatorPrzyjety(const RodzajIdentyfikatora &rodzaj, const QString &identyfikator);

// The account kinds of a tax office: the entry and the suffix for the office's account
// for that kind of tax.
struct RodzajKonta
{
    QString wpis;      // "-222-2: VAT, akcyza"
    QString przyrostek; // "-222-2"
};
// Single transfer: seven kinds; the entry at kDomyslnyRodzajKonta (VAT) is pre-selected.
QList<RodzajKonta> RodzajeKont();
inline constexpr int kDomyslnyRodzajKonta = 1;
// Bulk transfer: "CIT: 222-1", "VAT: 222-2", "PIT: 222-3".
QList<RodzajKonta> RodzajeKontZbiorczych();
// The index in RodzajeKontZbiorczych for a form entry: VAT when it contains "VAT"
// (any case), else CIT when it contains "CIT", else PIT.
int KontoDlaSymbolu(const QString &formularz);

// Quick payments: ready presets that fill the form symbol, the account kind and the due
// date from today's date. Each entry of the menu has a numeric code; 0 stands for "-",
// no quick payment.
struct PozycjaSzybkiejPlatnosci
{
    QString tekst;
    int kod = 0;
};
QList<PozycjaSzybkiejPlatnosci> SzybkiePlatnosci();
// Fills the menu: the entry texts and, at the same positions, their codes.
void WypelnijSzybkiePlatnosci(QStringList &teksty, QList<int> &kody);

// The preset of a quick payment. An empty record has the flag clear, no date and empty texts.
struct TSzybkaPlatnoscPodatki
{
    bool wypelniony = false;
    QorDateTime termin;
    QString symbol;
    QString konto;
};
// The preset for the entry's code on `dzisiaj` (today when not given). The due date is
// the preset's due day of `dzisiaj`'s month ("za ostatni miesiąc") or of the next month
// ("za ten miesiąc"), moved to the next working day when it falls on a Saturday, Sunday or
// public holiday; it may lie before `dzisiaj`. An unknown code gives the empty record.
TSzybkaPlatnoscPodatki SzybkaPlatnosc(int kod, QorDateTime dzisiaj);
TSzybkaPlatnoscPodatki SzybkaPlatnosc(int kod);
