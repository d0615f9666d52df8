#pragma once
// The parties as a table: the columns of the table window, a party's cells and back, the
// file of parties ("Eksport do pliku CSV...", "Import z pliku CSV..."), the grid written as
// text, CSV or HTML, and the printed table.
//
// The file of parties holds one party per record in the export order of its 25 fields,
// separated by TAB: the first 22 are the party's tab text, then the vehicle number and the
// identity card's issuer and date. A value holding a TAB or a line break, or beginning
// with a quote (or with the three characters that the UTF-8 mark's bytes stand for in
// Windows-1250), is written between quotes with its quotes doubled, so every value comes
// back exactly as it was; all other values are written as they are. The bytes are
// Windows-1250 with CR LF line ends.
#include "storage/tdane.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct DpTable;

// The 21 column titles of the table window ("identyfikator" ... "komórka").
QStringList PartyTableTitles();
// The party's 21 cells in column order, and the cells written back into the party (the
// fields the table does not show are left as they are).
QStringList PartyTableRow(const TDane &party);
void SetPartyFromTableRow(TDane &party, const QStringList &cells);
// True when every cell is empty.
bool IsEmptyTableRow(const QStringList &cells);

// One record of the file of parties (without the line end).
QString PartyCsvRecord(const TDane &party);
// The whole file for the parties. Stops with the party's name when a value has a character
// that Windows-1250 cannot hold, before anything is written.
QByteArray PartiesCsvBytes(const QList<TDane> &parties);
// Reads a file of parties. Every record that is not blank gives one party: a line without
// TAB and with more than 10 semicolons is separated by semicolons. Old files without
// quotes read as before (22 fields, a quote inside a value is kept). A record whose quote
// is never closed, that has other characters after a closing quote, or that has more
// filled fields than a party holds stops with "Błędny wiersz N pliku..." and nothing of
// the file is taken. Bytes with a UTF-8 byte-order mark are read as UTF-8, all others as
// Windows-1250.
QList<TDane> ReadPartiesCsv(const QByteArray &bytes, const QString &fileName);
// The same for a file on disk; stops with the reason when it cannot be read.
QList<TDane> ReadPartiesCsvFile(const QString &fileName);
// Writes the file atomically; stops with the reason on failure.
void WritePartiesCsvFile(const QString &fileName, const QList<TDane> &parties);

// "Zapisz do pliku": the grid (titles first, then the rows) in one of these formats.
enum class PartyGridFormat { Text, Csv, Word, Excel, Html };
// The default file name of the format ("eksport.txt", "eksport.csv", "eksport.doc",
// "eksport.xls", "eksport.htm") and the filter of the save dialog.
QString PartyGridFileName(PartyGridFormat format);
QString PartyGridFileFilter(PartyGridFormat format);
// Text: TAB-separated, quoted as in the file of parties, Windows-1250. CSV: separated by
// semicolons, a value with a semicolon, quote or line break between quotes, Windows-1250.
// HTML: a table, UTF-8. Word and Excel documents are not written by this program: they stop
// with a message that says so and suggests HTML or CSV.
QByteArray PartyGridBytes(PartyGridFormat format, const QStringList &titles, const QList<QStringList> &rows);
void WritePartyGridFile(const QString &fileName, PartyGridFormat format, const QStringList &titles,
                        const QList<QStringList> &rows);

// The printed table: the titles as its header (repeated on every page), one row per
// non-empty grid row, values as typed (a "|" or "<" prints as itself), in the description
// font, on landscape paper. True when it went to the printer.
DpTable PartyPrintTable(const QStringList &titles, const QList<QStringList> &rows);
bool DrukujTabeleDanych(const QStringList &titles, const QList<QStringList> &rows);
