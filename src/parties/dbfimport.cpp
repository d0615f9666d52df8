/*
 * Turns a dBase table into new parties in three steps. First a column is guessed for each party
 * field from the column names. Then each record's mapped values are decoded from the chosen code
 * page, optionally put into proper case, and collected as rows of cells in DbfImportFields order.
 * Finally each row with content becomes a tQorItem appended to a list. The field table is the
 * shared index for every step: the options' column list, the cells of a row and the party fields
 * all follow its order, so reordering it shifts all of them together.
 */
#include "parties/dbfimport.h"

#include "base/codepages.h"
#include "base/cp1250.h"
#include "base/status.h"
#include "parties/partyedit.h"
#include "platform/dbftable.h"
#include "rules/textutil.h"
#include "storage/qoritem.h"
#include "storage/qorlist.h"

#include <memory>

const QList<DbfImportField> &DbfImportFields()
{
    // Built once on first use. Its order defines the field index used by the options, by the row
    // cells and by PartyFromDbfRow.
    static const QList<DbfImportField> fields = {
        {QStringLiteral("Imię i nazwisko:"), &TDane::ImieNazwisko, {"imi", "nazwisko", "odb", "oso"},
         QStringLiteral("imię i nazwisko"), QStringLiteral("ImieNazwisko")},
        {QStringLiteral("Firma:"), &TDane::Firma, {"firm", "nazwa", "naz"}, QStringLiteral("firma"), QStringLiteral("Firma")},
        {QStringLiteral("Adres:"), &TDane::Adres, {"uli", "adr"}, QStringLiteral("adres"), QStringLiteral("Adres")},
        {QStringLiteral("Kod:"), &TDane::Kod, {"kop", "kod"}, QStringLiteral("kod"), QStringLiteral("Kod")},
        {QStringLiteral("Miejscowość:"), &TDane::Miasto, {"mia", "mie"}, QStringLiteral("miasto"), QStringLiteral("Miasto")},
        {QStringLiteral("NIP:"), &TDane::NIP, {"nip"}, QStringLiteral("NIP"), QStringLiteral("NIP")},
        {QStringLiteral("Telefon:"), &TDane::telefon, {"tel"}, QStringLiteral("telefon"), QStringLiteral("telefon")},
        {QStringLiteral("Faks:"), &TDane::faks, {"faks", "fax"}, QStringLiteral("faks"), QStringLiteral("faks")},
        {QStringLiteral("Numer rachunku bankowego:"), &TDane::Konto, {"kon", "numer"}, QStringLiteral("konto"),
         QStringLiteral("Konto")},
    };
    return fields;
}

QString DbfNoColumn()
{
    return QStringLiteral("- (brak) - ");
}

QList<int> GuessDbfColumns(const QStringList &columnNames)
{
    QList<int> guesses;
    for (const DbfImportField &f : DbfImportFields()) {
        int found = -1;
        // Prefixes outrank columns: every column is tried with the first prefix before the second
        // prefix is tried. For columns {"NAZWA", "FIRMA"} the firm field's "firm" matches column 1
        // before "nazwa" is reached, so the firm gets 1. One column can be guessed for two fields:
        // "NAZWISKO" matches the name field's "nazwisko" and also the firm's "naz".
        for (qsizetype p = 0; found < 0 && p < f.prefixes.size(); ++p)
            for (qsizetype c = 0; found < 0 && c < columnNames.size(); ++c)
                if (columnNames.at(c).toLower().startsWith(f.prefixes.at(p)))
                    found = int(c);
        guesses << found;
    }
    return guesses;
}

QString DbfImportText(const QByteArray &stored, const DbfImportOptions &options)
{
    // Mazovia is tested first, so it wins when both DOS options are set; with neither set,
    // Windows-1250 is used.
    const QString text = options.mazovia ? mazovia::decode(stored)
                         : options.cp852 ? cp852::decode(stored)
                                         : cp1250::decode(stored);
    return options.properCase ? WielkieLiteryNazw(text) : text;
}

QString DbfCellText(const DbfTable &table, int record, int column, const DbfImportOptions &options)
{
    // A copy with properCase cleared, so the table view shows the letters as stored while the
    // caller's options stay as they are.
    DbfImportOptions plain = options;
    plain.properCase = false;
    return DbfImportText(table.value(record, column), plain);
}

bool DbfRowHasContent(const QStringList &cells)
{
    // Empty and whitespace-only cells do not count; a single cell with a counted character is
    // enough.
    for (const QString &cell : cells)
        if (!ZnakiIdentyfikatora(cell).isEmpty())
            return true;
    return false;
}

QList<QStringList> ReadDbfImportRows(const DbfTable &table, const DbfImportOptions &options)
{
    const int fields = int(DbfImportFields().size());
    QList<QStringList> rows;
    StatusProgress progress(QStringLiteral("Odczytuję tabelę ") + table.fileName(), table.recordCount());
    for (int r = 0; r < table.recordCount(); ++r) {
        if (!table.isDeleted(r)) {
            QStringList cells;
            for (int f = 0; f < fields; ++f) {
                // value(f, -1) treats a columns list shorter than the field table as "no column"
                // for the remaining fields. Their cells stay empty, so every row has one cell per
                // field.
                const int column = options.columns.value(f, -1);
                cells << (column < 0 ? QString() : DbfImportText(table.value(r, column), options));
            }
            if (DbfRowHasContent(cells))
                rows << cells;
        }
        // Stepped for deleted records too, so the progress reaches the table's record count.
        progress.step(r + 1);
    }
    return rows;
}

TDane PartyFromDbfRow(const QStringList &cells)
{
    TDane d;
    const QList<DbfImportField> &fields = DbfImportFields();
    for (qsizetype f = 0; f < fields.size(); ++f)
        d.*(fields.at(f).field) = cells.value(f).trimmed();
    // The stored name is the firm when one was imported, else the person's name.
    d.Nazwa = d.Firma.isEmpty() ? d.ImieNazwisko : d.Firma;
    // RozpoznanyBank yields empty for a directory marker, so no marker text is stored as the bank.
    d.Bank = RozpoznanyBank(d.Konto);
    return d;
}

int ImportDbfRows(tQorList *list, const QList<QStringList> &rows)
{
    int count = 0;
    StatusProgress progress(QStringLiteral("Dodaję zaimportowane dane..."), int(rows.size()));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // Rows are checked again here, so rows without content are skipped whatever their source,
        // and the returned count covers only the parties actually added.
        if (DbfRowHasContent(rows.at(i))) {
            auto item = std::make_unique<tQorItem>();
            item->Party = PartyFromDbfRow(rows.at(i));
            // The list takes the new item; nothing is written to storage here.
            list->Add(std::move(item));
            ++count;
        }
        progress.step(int(i + 1));
    }
    return count;
}
