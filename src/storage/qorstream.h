#pragma once
// The typed byte stream (`tQorStream`): little-endian integers, the item string
// encoding (`WritePChar`/`ReadPChar`), typed objects (`Put`/`Get`) through the type
// registry, and the wide-header flag of lists.
//
// Every read checks the bytes that remain first: a stream that ends early, or a length or
// count that is larger than what remains, raises StreamReadError before anything is
// allocated. Nested lists are limited to kMaxNesting levels.
#include "base/qorerror.h"

#include <QByteArray>
#include <QString>

#include <memory>

class tQorStream;

// The platform's read error: the stream ended in the middle of an object, or a count or
// length in it cannot be true.
class StreamReadError : public QorError
{
public:
    explicit StreamReadError(const QString &detail)
        : QorError(QStringLiteral("Błąd odczytu strumienia: ") + detail) {}
};

// Raised by the stream and the type registry on type errors (codes 201-203).
class EqorException : public QorError
{
public:
    using QorError::QorError;
};

// Anything the stream can hold: items (tQorObject and descendants) and lists (tQorList and
// descendants). The class name is the documented one; it selects the stream identifier.
class QorPersistent
{
public:
    virtual ~QorPersistent() = default;
    virtual QString className() const = 0;
    virtual void Load(tQorStream &stream) = 0;
    virtual void Store(tQorStream &stream) const = 0;
};

#define QOR_CLASS(Name)                                                                     \
public:                                                                                     \
    static QString staticClassName() { return QStringLiteral(#Name); }                     \
    QString className() const override { return staticClassName(); }

class tQorStream
{
public:
    static constexpr int kMaxNesting = 32;
    static constexpr int kLongTextLimit = 30000;

    tQorStream() = default;
    explicit tQorStream(QByteArray bytes) : m_data(std::move(bytes)) {}

    // When set, lists written to or read from this stream use the wide header.
    bool WideHeader = false;

    const QByteArray &data() const { return m_data; }
    qsizetype size() const { return m_data.size(); }
    qsizetype position() const { return m_pos; }
    qsizetype remaining() const { return m_data.size() - m_pos; }
    void reserve(qsizetype bytes) { m_data.reserve(bytes); }

    // Raises StreamReadError unless at least `bytes` remain.
    void require(qint64 bytes, const char *what = "dane kończą się przed końcem obiektu") const;

    void writeBytes(const char *data, qsizetype size) { m_data.append(data, size); }
    void writeBytes(const QByteArray &bytes) { m_data.append(bytes); }
    void writeZeros(qsizetype count) { m_data.append(count, '\0'); }
    void writeUInt8(quint8 v) { m_data.append(char(v)); }
    void writeInt16(qint16 v);
    void writeUInt16(quint16 v) { writeInt16(qint16(v)); }
    void writeInt32(qint32 v);
    void writeInt64(qint64 v);
    void writeDouble(double v);

    QByteArray readBytes(qint64 size);
    void skip(qint64 size);
    quint8 readUInt8();
    qint16 readInt16();
    quint16 readUInt16() { return quint16(readInt16()); }
    qint32 readInt32();
    qint64 readInt64();
    double readDouble();

    // The item string encoding: int16 0 for no text; int16 length and the bytes for 1..30000
    // bytes; int16 -1, int32 length and the bytes above that. Text is Windows-1250 in the
    // stream; a character the code page cannot hold is written as "?". On reading, int16 0
    // and negative values other than -1 give an empty text.
    void WritePChar(const QString &text);
    QString ReadPChar();
    void WriteStr(const QString &text) { WritePChar(text); }
    QString ReadStr() { return ReadPChar(); }

    // A typed object: nothing for a transient item, uint16 0 for no object, otherwise the
    // registered identifier of the object's class and the object's Store.
    void Put(const QorPersistent *object);
    // Reads a uint16 identifier; 0 gives no object (nullptr), otherwise a new instance of
    // the registered class after its Load.
    std::unique_ptr<QorPersistent> Get();

private:
    QByteArray m_data;
    qsizetype m_pos = 0;
    int m_depth = 0;
};
