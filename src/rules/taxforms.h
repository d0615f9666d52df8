#pragma once
#include "rules/kwota.h"
#include "rules/qordatetime.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The coded fields of a tax slip besides the period (periods.h): the form symbol, the
// obligation, the identifier kind; the account kinds of a tax office; and the quick
// payments that fill several fields at once. The lists are data, in the order the entry
// windows offer them; an entry is the code, a colon and a description never printed.

// The form symbols ("symbol formularza lub płatności") are data: the table
// data/tax-form-symbols.tsv, built into the program. Each row: the symbol as the official
// lists write it ("PIT-36LS"), its tax, where the payment goes (the payer's tax
// micro-account, the tax office's own account, or the municipality's account, which is no
// tax office payment at all), the days it may be used (an abolished symbol stays in the
// table so that old records still read), whether the tax is declared in whole złoty, and a
// description never printed.
enum class RachunekPodatku { Mikrorachunek, UrzadSkarbowy, Gmina };
struct SymbolFormularza
{
    QString symbol;
    QString podatek;
    RachunekPodatku rachunek = RachunekPodatku::UrzadSkarbowy;
    QDate od;    // first day it may be used; invalid: always before
    QDate do_;   // last day; invalid: still in use
    bool pelneZlote = false;
    QString opis;

    bool obowiazuje(QDate dzien) const;
    QString wpis() const; // "PIT-37: zeznanie roczne (praca, umowy)"
};
// The whole table, in its order. A row that cannot be read is a fault of the program's
// own data and stops with an internal error naming the row.
const QList<SymbolFormularza> &TabelaSymboli();
// The row of a symbol typed or printed: the text before the first colon, letter case,
// spaces and dashes aside ("pit36" and "PIT-36" are the same symbol). None for a symbol
// outside the table.
const SymbolFormularza *ZnajdzSymbol(const QString &formularz);
// The rows as a table is read from its bytes (UTF-8, tab-separated, a header line; the
// columns symbol, tax, account, valid_from, valid_to, whole_zloty, description). Raises the
// message naming the first row that cannot be read.
QList<SymbolFormularza> OdczytajTabeleSymboli(const QByteArray &tsv);

// The entries of the symbol lists of the tax windows: the symbols in use on `dzien` (today
// when not given), those of the municipalities left out, in the table's order.
QStringList SymboleFormularzy(QDate dzien = QDate());
QStringList SymboleFormularzyZbiorczych(QDate dzien = QDate());
extern const char16_t kPodpowiedzSymbolu[];

// The cells of the form symbol on a slip drawn on a blank sheet: as many as the longest
// symbol in use today needs (never fewer than the six of the printed forms); and the six
// cells of the pre-printed forms.
int KomorkiSymbolu();
inline constexpr int kKomorkiSymboluNaFormularzu = 6;

// The slip text of the form symbol: the text before the first colon, in capitals, with
// letters, digits, "-", "_", ".", "/" kept and everything else (spaces) dropped, cut to
// KomorkiSymbolu(). "PIT-5: zaliczka" gives "PIT-5", "jpk_v7m" "JPK_V7M".
QString SymbolNaDruk(const QString &formularz);
// The symbol for the six cells of a pre-printed form: as written when it fits, else
// without its dashes when that fits (banks take "PIT37" for "PIT-37"); empty when even
// that is too long ("JPK_V7M", "PIT-36LS").
QString SymbolDoKomorek(const QString &symbol, int komorki = kKomorkiSymboluNaFormularzu);

// Checks of a new tax payment's symbol, each raising the user's message: a symbol no longer
// in use on the payment day (with the day it ended), and a municipality's tax on a payment
// to a tax office. A symbol outside the table passes: the user may type one.
void SprawdzSymbol(const QString &formularz, QDate dzien, bool doUrzeduSkarbowego);
// Whether an amount with grosze is unusual for the symbol: its tax is declared in whole
// złoty (art. 63 of the tax code). The question to ask then, or an empty text.
QString PytanieOGroszach(const QString &formularz, Kwota kwota);

// The obligation field: free text of at most 21 characters, with these presets and this
// hint.
inline constexpr int kDlugoscZobowiazania = 21;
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
// identifier, and the check the identifier must pass. The six kinds of the banks' format:
// N NIP, R REGON, P PESEL, 1 identity card, 2 passport, 3 another document.
enum class SprawdzenieIdentyfikatora { Nip, Regon, Pesel, DluzszyNiz8Znakow, Niepusty };
struct RodzajIdentyfikatora
{
    QString wpis;    // "N: NIP"
    QChar litera;    // 'N'
    SprawdzenieIdentyfikatora sprawdzenie;
};
QList<RodzajIdentyfikatora> RodzajeIdentyfikatorow();
// The kind of a letter (any case), or none.
const RodzajIdentyfikatora *RodzajIdentyfikatoraDlaLitery(QChar litera);
// The identifier field of the slip holds 14 characters.
inline constexpr int kDlugoscIdentyfikatora = 14;
// The identity-card and passport numbers are taken when longer than 8 characters (spaces
// around aside); the other kinds are checked by their own identifier checks.
bool NumerDokumentuPrzyjety(const QString &numer);
// Whether the identifier is accepted for its kind: NIP, REGON and PESEL by their checks, the
// identity-card and passport numbers by their length, another document when it is given;
// never more than the field's 14 characters.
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
// The index in RodzajeKontZbiorczych for a form entry: for a symbol of the table by its
// tax, otherwise VAT when it contains "VAT" (any case), else CIT when it contains "CIT",
// else PIT.
int KontoDlaSymbolu(const QString &formularz);

// The details of a tax payment in a bank transfer file (the Elixir-O "szczegóły płatności"):
// "/TI/" + identifier kind + identifier (at most 14) + "/OKR/" + period + "/SFP/" + form
// symbol + "/TXT/" + obligation (at most 20 characters). "/TI/N5253000665/OKR/26M11/SFP/
// JPK_V7M/TXT/".
QString SzczegolyPlatnosciPodatkowej(QChar rodzajId, const QString &identyfikator, const QString &okres,
                                     const QString &symbol, const QString &zobowiazanie);
inline constexpr int kDlugoscZobowiazaniaWPliku = 20;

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
