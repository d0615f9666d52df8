#pragma once
// A dBase III or IV table opened read-only: its columns in table order and its records'
// values as text. The file is read whole into memory and its header is checked against
// its bytes before the DBF library sees them; the library then reads from that copy, so a
// file changed on disk meanwhile cannot take it past what was checked.
//
// The checks: the version mark of dBase III/IV, the header length against the file, every
// column descriptor (a name, a known type C N F D L M, a width that suits the type) and
// the terminator after the last one, the sum of the widths against the record length, and
// the number of records times their length against the bytes after the header. A table
// that fails any of them is refused with a stop message naming the file and the reason.
#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

struct DbfColumn
{
    QString name;     // as stored (ASCII in practice; other bytes read as Windows-1250)
    char type = 'C';  // C character, N numeric, F float, D date, L logical, M memo
    int width = 0;
    int decimals = 0;
};

// What the header says, once checked against the bytes.
struct DbfLayout
{
    QList<DbfColumn> columns;
    qint64 recordCount = 0;
    int headerLength = 0;
    int recordLength = 0;
    int offsetOf(int column) const; // the column's first byte inside a record (after the flag)
};

// Checks the header of a table's bytes. Returns the reason the bytes are not a table this
// program reads, or an empty text and the layout.
QString CheckDbfHeader(const QByteArray &bytes, DbfLayout *layout);

class DbfTable
{
public:
    // Reads and checks the file; stops with the file's name and the reason.
    explicit DbfTable(const QString &fileName);
    // The same for bytes already read; `fileName` names them in messages.
    DbfTable(const QByteArray &bytes, const QString &fileName);
    ~DbfTable();
    DbfTable(const DbfTable &) = delete;
    DbfTable &operator=(const DbfTable &) = delete;

    // Files larger than this are refused before they are read.
    static constexpr qint64 kMaxFileSize = qint64(256) * 1024 * 1024;

    const QString &fileName() const { return m_fileName; }
    const QList<DbfColumn> &columns() const { return m_layout.columns; }
    QStringList columnNames() const;
    int recordCount() const { return int(m_layout.recordCount); }
    // A record marked deleted (still in the file until the table is packed).
    bool isDeleted(int record) const;
    // The value as text in the table's own code page, without the spaces around it: a date
    // "dd.mm.yyyy" (empty when blank), a logical value "T" or "F" (empty when unknown), a
    // memo column empty (its text lives in another file), numbers and characters as stored.
    QByteArray value(int record, int column) const;

private:
    void open();

    QString m_fileName;
    QByteArray m_bytes;
    DbfLayout m_layout;
    struct Handle;
    std::unique_ptr<Handle> m_handle;
};
