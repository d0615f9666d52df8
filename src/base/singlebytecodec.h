#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>

// An 8-bit code page given by the Unicode characters of its bytes 0x80..0xFF (the bytes
// below 0x80 are ASCII). Decoding and encoding are exact for every byte the table gives a
// character of its own; a character the page cannot hold is encoded as '?'.
class SingleByteCodec
{
public:
    explicit SingleByteCodec(const char16_t (&high)[128]);

    char16_t toUnicode(unsigned char byte) const
    {
        return byte < 0x80 ? char16_t(byte) : m_high[byte - 0x80];
    }
    QString decode(const char *data, qsizetype size) const;
    QString decode(const QByteArray &bytes) const { return decode(bytes.constData(), bytes.size()); }
    QByteArray encode(const QString &text) const;
    bool canEncode(const QString &text) const;

private:
    const char16_t *m_high;
    QHash<char16_t, unsigned char> m_reverse;
};
