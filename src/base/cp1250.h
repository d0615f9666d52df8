#pragma once
#include <QByteArray>
#include <QString>

// Windows-1250, the byte encoding of every data and settings file of the program.
// The conversion is exact for all 256 byte values: the five bytes the code page leaves
// unassigned (0x81, 0x83, 0x88, 0x90, 0x98) map to the C1 control characters of the same
// number, so any file reads and writes back byte for byte.
namespace cp1250 {

QString decode(const QByteArray &bytes);
QString decode(const char *data, qsizetype size);
// Characters the code page cannot hold are written as '?'.
QByteArray encode(const QString &text);
// The Unicode character of one byte.
char16_t toUnicode(unsigned char byte);
// True when every character of the text has a byte in the code page.
bool canEncode(const QString &text);

} // namespace cp1250
