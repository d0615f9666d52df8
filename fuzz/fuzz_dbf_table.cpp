// Fuzz target: a dBase table on hostile bytes, read as the party import reads it. The table
// may be refused only with its stop message; a table it accepts reads every value from
// inside its record, exactly the bytes there (compared with the bytes the header's layout
// points at), and the import's rows have a cell per party field and some content.
//
// Seeds: the tables the tests write, made by make_dbf_seeds.
// Run: build/fuzz/fuzz/make_dbf_seeds corpus && build/fuzz/fuzz/fuzz_dbf_table -max_total_time=600 corpus
#include "base/qorerror.h"
#include "parties/dbfimport.h"
#include "platform/dbftable.h"

#include <QByteArray>

#include <cstdlib>

namespace {

// What the reader must return for a character or number column: the column's bytes up to
// the first zero byte, without the white space around them.
QByteArray storedText(const QByteArray &bytes, const DbfLayout &layout, int record, int column)
{
    const qsizetype at = layout.headerLength + qsizetype(record) * layout.recordLength + layout.offsetOf(column);
    QByteArray raw = bytes.mid(at, layout.columns.at(column).width);
    if (const qsizetype zero = raw.indexOf('\0'); zero >= 0)
        raw.truncate(zero);
    return raw.trimmed();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const DbfTable table(bytes, QStringLiteral("fuzz.dbf"));
        DbfLayout layout;
        if (!CheckDbfHeader(bytes, &layout).isEmpty() || layout.recordCount != table.recordCount())
            std::abort();
        for (int r = 0; r < table.recordCount(); ++r) {
            table.isDeleted(r);
            for (int c = 0; c < table.columns().size(); ++c) {
                const QByteArray value = table.value(r, c);
                const char type = table.columns().at(c).type;
                if ((type == 'C' || type == 'N' || type == 'F') && value != storedText(bytes, layout, r, c))
                    std::abort();
            }
        }
        DbfImportOptions options;
        options.columns = GuessDbfColumns(table.columnNames());
        for (bool dos : {false, true}) {
            options.mazovia = dos;
            options.properCase = dos;
            for (const QStringList &row : ReadDbfImportRows(table, options))
                if (row.size() != DbfImportFields().size() || !DbfRowHasContent(row))
                    std::abort();
        }
    } catch (const QorError &) {
    }
    return 0;
}
