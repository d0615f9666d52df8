#include "base/singlebytecodec.h"

SingleByteCodec::SingleByteCodec(const char16_t (&high)[128]) : m_high(high)
{
    for (int i = 0; i < 128; ++i)
        m_reverse.insert(high[i], static_cast<unsigned char>(0x80 + i));
}

QString SingleByteCodec::decode(const char *data, qsizetype size) const
{
    QString out(size, Qt::Uninitialized);
    QChar *dst = out.data();
    for (qsizetype i = 0; i < size; ++i)
        dst[i] = QChar(toUnicode(static_cast<unsigned char>(data[i])));
    return out;
}

QByteArray SingleByteCodec::encode(const QString &text) const
{
    QByteArray out(text.size(), Qt::Uninitialized);
    char *dst = out.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < 0x80) {
            dst[i] = char(c);
        } else {
            const auto it = m_reverse.constFind(c);
            dst[i] = it == m_reverse.cend() ? '?' : char(it.value());
        }
    }
    return out;
}

bool SingleByteCodec::canEncode(const QString &text) const
{
    for (QChar ch : text)
        if (ch.unicode() >= 0x80 && !m_reverse.contains(ch.unicode()))
            return false;
    return true;
}
