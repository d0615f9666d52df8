#pragma once
// The import of parties from a dBase table: which column feeds which party field (with the
// guess from the column names), the letters converted from a DOS code page, proper case,
// the rows to review, and the new parties appended to the users or the contractors.
// The import wizard and `welorat-cli import-dbf` both run on these functions.
#include "storage/tdane.h"

#include <QList>
#include <QString>
#include <QStringList>

class DbfTable;
class tQorList;

// One party field a column can feed, in the order of the mapping lists and of the preview.
struct DbfImportField
{
    QString label;       // "Imię i nazwisko:"
    QString TDane::*field;
    QStringList prefixes; // tried in this order against the lower-cased column names
    QString title;       // the preview's column title
    QString key;         // the name on the command line ("ImieNazwisko")
};
// The nine fields: name, firm, address, postal code, town, NIP, telephone, fax, account.
const QList<DbfImportField> &DbfImportFields();
// The first entry of every mapping list: no column.
QString DbfNoColumn();

// For every field the index of the guessed column, -1 for none: the first column whose
// lower-cased name starts with the field's first prefix that any column starts with.
QList<int> GuessDbfColumns(const QStringList &columnNames);

struct DbfImportOptions
{
    QList<int> columns;   // per field (DbfImportFields order) the column, -1 for none
    bool cp852 = false;   // "przekształć polskie litery z DOS (CP 852) na Windows (CP 1250)"
    bool mazovia = false; // "stary DOS (Mazovia)"; wins over CP 852 when both are set
    bool properCase = false; // "duże/małe litery"
};

// A stored value as the program's text: read in the table's code page (Mazovia, else
// CP 852, else Windows-1250), then in proper case when asked.
QString DbfImportText(const QByteArray &stored, const DbfImportOptions &options);
// A column's values for the table view (decoded, not in proper case).
QString DbfCellText(const DbfTable &table, int record, int column, const DbfImportOptions &options);

// True when one of the cells holds a letter, a digit, "-", "." or "_".
bool DbfRowHasContent(const QStringList &cells);

// The rows to review: one per record in table order, its cells in DbfImportFields order.
// Records marked deleted and records whose mapped values are all empty are left out. The
// status window shows the progress.
QList<QStringList> ReadDbfImportRows(const DbfTable &table, const DbfImportOptions &options);

// The party of a reviewed row: the nine fields, the name (the firm, else the person's
// name) and the bank recognised from the account (never a directory marker).
TDane PartyFromDbfRow(const QStringList &cells);
// Appends a new party to the list for every row with content, in order, showing the
// progress; returns how many were added. Nothing is saved.
int ImportDbfRows(tQorList *list, const QList<QStringList> &rows);
