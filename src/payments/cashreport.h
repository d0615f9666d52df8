#pragma once
// The cash report ("Raport kasowy.dat"): the cash documents since the report was opened, in
// the order they were entered, with an opening balance first when one was entered; its
// rows, turnover and balance, the opening balance, removing a document, closing the report
// into an archive beside it and reading an archive back, and its printout.
#include "rules/kwota.h"
#include "rules/qordatetime.h"

#include <QList>
#include <QString>
#include <QStringList>

class TDziennikItem;
class tQorList;
struct DpTable;

// The current report (database 4); stops with a message when it is not open.
tQorList &BiezacyRaportKasowy();

// The record at the index of a report, or nullptr.
TDziennikItem *WpisRaportu(tQorList &raport, int index);
// An opening balance is a record marked as a special row (the group-row flag), always the
// first of its report.
bool JestSaldemOtwarcia(const TDziennikItem &wpis);
bool MaSaldoOtwarcia(tQorList &raport);
// The documents of the report, the opening balance not counted.
int DokumentowWRaporcie(tQorList &raport);
// The position a new document takes in the current report: its documents plus one.
int NastepnaPozycjaWRaporcie();

// The number of the current report (1 for the first; one more after every closing). It
// lives in the settings section "Zetorek\RaportKasowy", value "NumerRaportu".
int NumerRaportuKasowego();

// ---- rows

// What a record adds to the report: a KP (or a merged row with a positive amount) to the
// income, a KW (or a merged row with a negative amount) to the expense, as positive amounts.
// An opening balance counts like the others here; the rows show it apart.
Kwota WplataWpisu(const TDziennikItem &wpis);
Kwota WyplataWpisu(const TDziennikItem &wpis);

struct ObrotyRaportu
{
    Kwota wplaty;
    Kwota wyplaty;
    Kwota saldo() const { return wplaty - wyplaty; }
};
// The sums of every record of the report, the opening balance included.
ObrotyRaportu ObrotyRaportuKasowego(tQorList &raport);

// "lp", "dokument", "data", "wpłaty", "wypłaty", "kto", "treść".
QStringList KolumnyRaportu();
// Whether a column holds amounts (right-aligned).
bool KolumnaKwot(int column);
// One row per record, then "- obroty:" with both sums and "- saldo:" with income minus
// expense, in "wpłaty" when zero or more and in "wypłaty" when zero or less (both for
// zero). An opening balance reads "-", "stan początkowy", "-"; the other records are
// numbered from 1. Cells are plain text; an amount that a row does not have is "-".
QList<QStringList> WierszeRaportu(tQorList &raport);
// The rows of the records (without the two sum rows).
inline constexpr int kWierszyPodsumowania = 2;
// "3 z 12", or "(żadnych wpisów w raporcie)" for an empty report. `wiersz` counts from 1;
// 0 when no record is selected.
QString PozycjaWRaporcie(int wiersz, int wpisow);

// ---- changes of the current report (each saves the report at once)

// Enters the opening balance at the head of the report: a special row dated `dzien`, KP for
// a balance of zero or more, KW for a negative one, with the absolute amount. Stops with
// "Już wprowadzono bilans otwarcia!" when the report already begins with one.
void WprowadzSaldoOtwarcia(tQorList &raport, Kwota saldo, QorDateTime dzien);
// Asks for the opening balance with the input box "Bilans otwarcia" / "Wpisz saldo
// otwarcia", offering `proponowane`, and enters it (an empty answer enters nothing). Stops
// before asking when the report already has one, and with the reader's message when the
// text is not an amount. True when a balance was entered.
bool ZapytajOSaldoOtwarcia(tQorList &raport, QorDateTime dzien, Kwota proponowane = Kwota());
// Removes the record at the index from the current report after asking (for an opening
// balance first whether to remove it at all). The journal keeps its own copy. True when
// removed.
bool UsunZRaportu(tQorList &raport, int index);

// The archive's file for a report closed at `czas`, in `folder`: "raport kasowy  yyyymmdd
// hhmm.dat"; when that file exists already, " (2)", " (3)" … is added before ".dat", so an
// earlier archive is never replaced.
QString NazwaArchiwumRaportu(const QString &folder, QorDateTime czas);
// Closes the current report: it is saved as it stands (the usual checks of a save apply),
// written whole into a new archive file beside it and read back, then emptied and saved, and
// the report number grows by one. Any failure before the emptying stops with "Nie udało się
// zapisać raportu kasowego do archiwum!" and the reason, and changes nothing. Returns the
// archive's path. The opening balance of the new report is the caller's question.
QString ZamknijRaportKasowy(tQorList &raport, QorDateTime czas);
// Reads an archived report into `cel` (emptied first). Stops with "Raport kasowy jest
// pusty!" for an empty one, and with "Nie można odczytać archiwalnego raportu kasowego! ",
// the file's name, a line break and the reason when it cannot be read.
void WczytajArchiwumRaportu(const QString &plik, tQorList &cel);

// ---- printing

// The report as a ruled table: the columns, the rows and the sums, the title "Raport
// kasowy" and the line "Raport kasowy na " with the date of `naDzien` (or `opis` instead when
// given, for an archive).
DpTable TabelaRaportu(tQorList &raport, QorDateTime naDzien, const QString &opis = QString());
// Prints it in landscape orientation; true when it went to the printer.
bool DrukujRaportKasowy(tQorList &raport, QorDateTime naDzien, const QString &opis = QString());
