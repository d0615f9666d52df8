#include "platform/dbftable.h"

#include "base/cp1250.h"
#include "base/qorerror.h"

#include <QFile>
#include <QFileInfo>

#include <shapefil.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kFileHeader = 32;
constexpr int kDescriptor = 32;
constexpr char kTerminator = 0x0D;

// The version marks of dBase III and IV tables (with and without memo files, and the SQL
// table marks of dBase IV) and of the FoxPro tables that share their layout.
bool isKnownVersion(unsigned char mark)
{
    switch (mark) {
    case 0x03: case 0x43: case 0x63: case 0x83: case 0x8B: case 0xCB: case 0xF5:
        return true;
    default:
        return false;
    }
}

unsigned byteAt(const QByteArray &bytes, qsizetype at)
{
    return static_cast<unsigned char>(bytes.at(at));
}

QString bytesText(qint64 n)
{
    return QStringLiteral("%1 %2").arg(n).arg(n == 1 ? QStringLiteral("bajt") : QStringLiteral("bajtów"));
}

// The reason a column descriptor cannot be used, or empty; fills the column.
QString readDescriptor(const QByteArray &bytes, int at, int number, DbfColumn *column)
{
    const char *d = bytes.constData() + at;
    const char *end = static_cast<const char *>(std::memchr(d, 0, 11));
    if (!end)
        return QStringLiteral("nazwa kolumny %1 nie kończy się w swoim polu nagłówka").arg(number);
    const QByteArray name(d, end - d);
    if (name.isEmpty())
        return QStringLiteral("kolumna %1 nie ma nazwy").arg(number);
    for (char c : name)
        if (static_cast<unsigned char>(c) < 0x20)
            return QStringLiteral("nazwa kolumny %1 zawiera znak sterujący").arg(number);
    column->name = cp1250::decode(name);
    column->type = d[11];
    column->width = static_cast<unsigned char>(d[16]);
    column->decimals = static_cast<unsigned char>(d[17]);
    const QString which = QStringLiteral("kolumna %1 (%2)").arg(number).arg(column->name);
    switch (column->type) {
    case 'C':
    case 'M':
        column->decimals = 0;
        break;
    case 'N':
    case 'F':
        if (column->decimals >= column->width && column->decimals > 0)
            return which + QStringLiteral(" ma %1 miejsc po przecinku przy szerokości %2").arg(column->decimals).arg(column->width);
        break;
    case 'D':
        if (column->width != 8)
            return which + QStringLiteral(": data ma szerokość %1 zamiast 8").arg(column->width);
        column->decimals = 0;
        break;
    case 'L':
        if (column->width != 1)
            return which + QStringLiteral(": wartość logiczna ma szerokość %1 zamiast 1").arg(column->width);
        column->decimals = 0;
        break;
    default: {
        const unsigned char t = static_cast<unsigned char>(column->type);
        return which + QStringLiteral(" ma nieznany typ ")
               + (t >= 0x20 && t < 0x7F ? QStringLiteral("„%1”").arg(QChar(t)) : QStringLiteral("o kodzie %1").arg(t));
    }
    }
    if (column->width == 0)
        return which + QStringLiteral(" ma zerową szerokość");
    return QString();
}

// ---------------------------------------------------------------- the library's file access

// The library reads through these hooks from the checked copy in memory. Its open call
// names the table (".dbf") and then looks for a code page file (".cpg"), which is absent.
struct MemoryFile
{
    const QByteArray *bytes;
    qint64 position = 0;
};

thread_local const QByteArray *tOpening = nullptr;
thread_local QString tLibraryError;

MemoryFile *memoryFile(SAFile file)
{
    return reinterpret_cast<MemoryFile *>(file);
}

SAFile memoryOpen(const char *name, const char *access)
{
    const size_t length = std::strlen(name);
    const bool table = length >= 4 && qstricmp(name + length - 4, ".dbf") == 0;
    if (!tOpening || !table || access[0] != 'r' || std::strchr(access, '+'))
        return nullptr;
    return reinterpret_cast<SAFile>(new MemoryFile{tOpening});
}

SAOffset memoryRead(void *into, SAOffset size, SAOffset count, SAFile file)
{
    MemoryFile *f = memoryFile(file);
    const qint64 left = f->bytes->size() - f->position;
    if (size == 0 || left <= 0)
        return 0;
    const SAOffset whole = std::min<SAOffset>(count, SAOffset(left) / size);
    std::memcpy(into, f->bytes->constData() + f->position, whole * size);
    f->position += qint64(whole * size);
    return whole;
}

SAOffset memoryWrite(void *, SAOffset, SAOffset, SAFile)
{
    return 0;
}

SAOffset memorySeek(SAFile file, SAOffset offset, int whence)
{
    MemoryFile *f = memoryFile(file);
    const qint64 delta = static_cast<qint64>(offset); // a backward step arrives wrapped around
    const qint64 base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? f->position : f->bytes->size();
    const qint64 to = whence == SEEK_SET ? qint64(offset) : base + delta;
    if (to < 0)
        return SAOffset(-1);
    f->position = to;
    return 0;
}

SAOffset memoryTell(SAFile file)
{
    return SAOffset(memoryFile(file)->position);
}

int memoryFlush(SAFile)
{
    return 0;
}

int memoryClose(SAFile file)
{
    delete memoryFile(file);
    return 0;
}

int memoryRemove(const char *)
{
    return -1;
}

void libraryError(const char *message)
{
    tLibraryError = QString::fromLocal8Bit(message);
}

double libraryAtof(const char *text)
{
    return std::atof(text);
}

SAHooks memoryHooks()
{
    SAHooks hooks;
    SASetupDefaultHooks(&hooks);
    hooks.FOpen = memoryOpen;
    hooks.FRead = memoryRead;
    hooks.FWrite = memoryWrite;
    hooks.FSeek = memorySeek;
    hooks.FTell = memoryTell;
    hooks.FFlush = memoryFlush;
    hooks.FClose = memoryClose;
    hooks.Remove = memoryRemove;
    hooks.Error = libraryError;
    hooks.Atof = libraryAtof;
    return hooks;
}

// "yyyymmdd" as "dd.mm.yyyy"; a blank date is empty, anything else stays as stored.
QByteArray dateText(const QByteArray &stored)
{
    if (stored.isEmpty() || stored == "00000000")
        return QByteArray();
    const bool digits = stored.size() == 8 && std::all_of(stored.begin(), stored.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits)
        return stored;
    return stored.mid(6, 2) + '.' + stored.mid(4, 2) + '.' + stored.left(4);
}

} // namespace

int DbfLayout::offsetOf(int column) const
{
    int offset = 1; // the deletion flag
    for (int i = 0; i < column; ++i)
        offset += columns.at(i).width;
    return offset;
}

QString CheckDbfHeader(const QByteArray &bytes, DbfLayout *layout)
{
    *layout = DbfLayout();
    const qint64 size = bytes.size();
    if (size < kFileHeader)
        return QStringLiteral("plik ma tylko %1, a sam nagłówek tabeli ma 32 bajty").arg(bytesText(size));
    if (!isKnownVersion(byteAt(bytes, 0)))
        return QStringLiteral("to nie jest tabela dBase III ani dBase IV (znacznik wersji 0x%1)")
            .arg(byteAt(bytes, 0), 2, 16, QLatin1Char('0'));
    const qint64 records = qint64(byteAt(bytes, 4)) | qint64(byteAt(bytes, 5)) << 8 | qint64(byteAt(bytes, 6)) << 16
                           | qint64(byteAt(bytes, 7)) << 24;
    const int headerLength = int(byteAt(bytes, 8) | byteAt(bytes, 9) << 8);
    const int recordLength = int(byteAt(bytes, 10) | byteAt(bytes, 11) << 8);
    if (headerLength < kFileHeader + kDescriptor + 1)
        return QStringLiteral("nagłówek ma długość %1, za małą na opis choćby jednej kolumny").arg(bytesText(headerLength));
    if (headerLength > size)
        return QStringLiteral("nagłówek ma mieć %1, a cały plik ma %2").arg(bytesText(headerLength), bytesText(size));

    QList<DbfColumn> columns;
    int at = kFileHeader;
    while (bytes.at(at) != kTerminator) {
        if (at + kDescriptor + 1 > headerLength)
            return QStringLiteral("opisy kolumn nie kończą się w nagłówku (brak znaku końca nagłówka)");
        DbfColumn column;
        const QString reason = readDescriptor(bytes, at, int(columns.size()) + 1, &column);
        if (!reason.isEmpty())
            return reason;
        columns << column;
        at += kDescriptor;
    }
    if (columns.isEmpty())
        return QStringLiteral("tabela nie ma żadnej kolumny");

    qint64 widths = 1; // the deletion flag
    for (const DbfColumn &c : columns)
        widths += c.width;
    if (widths != recordLength)
        return QStringLiteral("kolumny zajmują razem %1 (ze znacznikiem usunięcia), a rekord ma mieć %2")
            .arg(bytesText(widths), bytesText(recordLength));
    const qint64 room = (size - headerLength) / recordLength;
    if (records > room)
        return QStringLiteral("nagłówek zapowiada %1 rekordów po %2, a w pliku mieści się tylko %3")
            .arg(records)
            .arg(bytesText(recordLength))
            .arg(room);

    layout->columns = columns;
    layout->recordCount = records;
    layout->headerLength = headerLength;
    layout->recordLength = recordLength;
    return QString();
}

// ---------------------------------------------------------------- DbfTable

struct DbfTable::Handle
{
    DBFHandle dbf = nullptr;
    ~Handle()
    {
        if (dbf)
            DBFClose(dbf);
    }
};

DbfTable::DbfTable(const QString &fileName) : m_fileName(fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        StopWith(QStringLiteral("Nie mogę otworzyć pliku %1\n%2").arg(fileName, file.errorString()));
    if (file.size() > kMaxFileSize)
        StopWith(QStringLiteral("Plik %1 jest za duży jak na tabelę z danymi kontrahentów (%2 MB, najwięcej %3 MB).")
                     .arg(fileName)
                     .arg(file.size() / (1024 * 1024))
                     .arg(kMaxFileSize / (1024 * 1024)));
    m_bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        StopWith(QStringLiteral("Nie mogę odczytać pliku %1\n%2").arg(fileName, file.errorString()));
    open();
}

DbfTable::DbfTable(const QByteArray &bytes, const QString &fileName) : m_fileName(fileName), m_bytes(bytes)
{
    open();
}

DbfTable::~DbfTable() = default;

void DbfTable::open()
{
    auto refuse = [this](const QString &reason) {
        StopWith(QStringLiteral("Plik %1 nie jest poprawną tabelą dBase:\n%2.").arg(m_fileName, reason));
    };
    const QString reason = CheckDbfHeader(m_bytes, &m_layout);
    if (!reason.isEmpty())
        refuse(reason);

    SAHooks hooks = memoryHooks();
    tOpening = &m_bytes;
    tLibraryError.clear();
    m_handle = std::make_unique<Handle>();
    m_handle->dbf = DBFOpenLL("tabela.dbf", "rb", &hooks);
    tOpening = nullptr;
    if (!m_handle->dbf)
        refuse(tLibraryError.isEmpty() ? QStringLiteral("biblioteka DBF nie otworzyła tabeli") : tLibraryError);

    // The library must see the layout that was checked; a header it reads otherwise is refused.
    DBFHandle h = m_handle->dbf;
    bool same = DBFGetFieldCount(h) == m_layout.columns.size() && DBFGetRecordCount(h) == m_layout.recordCount
                && h->nRecordLength == m_layout.recordLength && h->nHeaderLength == m_layout.headerLength;
    for (int i = 0; same && i < m_layout.columns.size(); ++i) {
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        int width = 0;
        int decimals = 0;
        DBFGetFieldInfo(h, i, name, &width, &decimals);
        const DbfColumn &c = m_layout.columns.at(i);
            same = width == c.width && DBFGetNativeFieldType(h, i) == c.type && h->panFieldOffset[i] == m_layout.offsetOf(i)
               && cp1250::decode(QByteArray(name)) == c.name;
    }
    if (!same)
        refuse(QStringLiteral("biblioteka DBF odczytała układ kolumn inaczej, niż zapisano go w nagłówku"));
}

QStringList DbfTable::columnNames() const
{
    QStringList names;
    for (const DbfColumn &c : m_layout.columns)
        names << c.name;
    return names;
}

bool DbfTable::isDeleted(int record) const
{
    if (record < 0 || record >= recordCount())
        return false;
    return DBFIsRecordDeleted(m_handle->dbf, record) != 0;
}

QByteArray DbfTable::value(int record, int column) const
{
    if (record < 0 || record >= recordCount() || column < 0 || column >= m_layout.columns.size())
        return QByteArray();
    const DbfColumn &c = m_layout.columns.at(column);
    if (c.type == 'M')
        return QByteArray();
    tLibraryError.clear();
    const char *text = DBFReadStringAttribute(m_handle->dbf, record, column);
    if (!text)
        StopWith(QStringLiteral("Nie mogę odczytać rekordu %1 tabeli %2\n%3").arg(record + 1).arg(m_fileName, tLibraryError));
    const QByteArray stored = QByteArray(text).trimmed();
    switch (c.type) {
    case 'D':
        return dateText(stored);
    case 'L':
        if (stored.size() == 1 && QByteArray("TtYy").contains(stored.at(0)))
            return "T";
        if (stored.size() == 1 && QByteArray("FfNn").contains(stored.at(0)))
            return "F";
        return QByteArray();
    default:
        return stored;
    }
}
