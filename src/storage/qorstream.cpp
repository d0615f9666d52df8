#include "storage/qorstream.h"

#include "base/cp1250.h"
#include "base/messages.h"
#include "storage/qoritems.h"
#include "storage/qorlist.h"
#include "storage/qortypes.h"

#include <QtEndian>

#include <cstring>
#include <limits>

void tQorStream::require(qint64 bytes, const char *what) const
{
    if (bytes < 0 || bytes > qint64(remaining()))
        throw StreamReadError(QString::fromUtf8(what));
}

void tQorStream::writeInt16(qint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    m_data.append(b, 2);
}

void tQorStream::writeInt32(qint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    m_data.append(b, 4);
}

void tQorStream::writeInt64(qint64 v)
{
    char b[8];
    qToLittleEndian(v, b);
    m_data.append(b, 8);
}

void tQorStream::writeDouble(double v)
{
    quint64 bits;
    std::memcpy(&bits, &v, 8);
    writeInt64(qint64(bits));
}

QByteArray tQorStream::readBytes(qint64 size)
{
    require(size);
    QByteArray out = m_data.mid(m_pos, size);
    m_pos += size;
    return out;
}

void tQorStream::skip(qint64 size)
{
    require(size);
    m_pos += size;
}

quint8 tQorStream::readUInt8()
{
    require(1);
    return quint8(m_data.at(m_pos++));
}

qint16 tQorStream::readInt16()
{
    require(2);
    const qint16 v = qFromLittleEndian<qint16>(m_data.constData() + m_pos);
    m_pos += 2;
    return v;
}

qint32 tQorStream::readInt32()
{
    require(4);
    const qint32 v = qFromLittleEndian<qint32>(m_data.constData() + m_pos);
    m_pos += 4;
    return v;
}

qint64 tQorStream::readInt64()
{
    require(8);
    const qint64 v = qFromLittleEndian<qint64>(m_data.constData() + m_pos);
    m_pos += 8;
    return v;
}

double tQorStream::readDouble()
{
    const quint64 bits = quint64(readInt64());
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
}

void tQorStream::WritePChar(const QString &text)
{
    if (text.isEmpty()) {
        writeInt16(0);
        return;
    }
    const QByteArray bytes = cp1250::encode(text);
    if (bytes.size() <= kLongTextLimit) {
        writeInt16(qint16(bytes.size()));
    } else {
        if (bytes.size() > std::numeric_limits<qint32>::max())
            throw QorError(QStringLiteral("Tekst jest za długi do zapisania."));
        writeInt16(-1);
        writeInt32(qint32(bytes.size()));
    }
    m_data.append(bytes);
}

QString tQorStream::ReadPChar()
{
    const qint16 shortLength = readInt16();
    qint64 length;
    if (shortLength == -1) {
        length = readInt32();
        if (length < 0)
            throw StreamReadError(QStringLiteral("ujemna długość tekstu"));
    } else if (shortLength <= 0) {
        return QString();
    } else {
        length = shortLength;
    }
    require(length, "długość tekstu przekracza dane");
    const QString text = cp1250::decode(m_data.constData() + m_pos, qsizetype(length));
    m_pos += qsizetype(length);
    return text;
}

namespace {
[[noreturn]] void unregisteredType(quint16 id)
{
    throw EqorException(QStringLiteral("202: Próba obsługi niezarejestrowanego typu numer %1.").arg(id));
}
} // namespace

void tQorStream::Put(const QorPersistent *object)
{
    if (!object) {
        writeUInt16(0);
        return;
    }
    const auto *item = dynamic_cast<const tQorObject *>(object);
    const auto *list = dynamic_cast<const tQorList *>(object);
    if (!item && !list)
        throw EqorException(QStringLiteral("203: Nie można odczytać ze strumienia typu %1.").arg(object->className()));
    if (item && item->Transient)
        return;
    const quint16 id = RegisteredTypeId(object->className());
    if (id == 0) {
        quint16 known = 0;
        for (quint16 k : KnownTypeIds())
            if (KnownTypeName(k) == object->className()) {
                known = k;
                break;
            }
        const QString text = QStringLiteral("202: Próba obsługi niezarejestrowanego typu numer %1.").arg(known);
        MessageRequest r;
        SplitMessage(text, &r.headline, &r.detail);
        ShowMessageDialog(r);
        throw EqorException(text);
    }
    writeUInt16(id);
    object->Store(*this);
}

std::unique_ptr<QorPersistent> tQorStream::Get()
{
    const quint16 id = readUInt16();
    if (id == 0)
        return nullptr;
    const tQorRecObject *type = FindRegisteredType(id);
    if (!type || !type->create)
        unregisteredType(id);
    std::unique_ptr<QorPersistent> object = type->create();
    if (!dynamic_cast<tQorObject *>(object.get()) && !dynamic_cast<tQorList *>(object.get()))
        throw EqorException(QStringLiteral("203: Nie można odczytać ze strumienia typu %1.").arg(type->className));
    if (m_depth >= kMaxNesting)
        throw StreamReadError(QStringLiteral("zbyt głęboko zagnieżdżone listy"));
    ++m_depth;
    struct Unnest { int &d; ~Unnest() { --d; } } unnest{m_depth};
    object->Load(*this);
    return object;
}
