#pragma once
#include <QByteArray>
#include <QString>

// The DOS code pages of older Polish data (imports, bank files, printers) and the plain
// letters used where only ASCII is safe. Windows-1250 itself is in cp1250.h.
//
// Both DOS pages are read and written exactly: every byte 0x80..0xFF has its own Unicode
// character, so decode followed by encode gives back every one of the 256 bytes. Bytes
// below 0x80 are ASCII (the control bytes stay control characters, not the symbols a DOS
// screen drew for them).

// Code page 852 (DOS Latin 2).
namespace cp852 {
QString decode(const QByteArray &bytes);
// Characters the code page cannot hold are written as '?'.
QByteArray encode(const QString &text);
char16_t toUnicode(unsigned char byte);
bool canEncode(const QString &text);
} // namespace cp852

// Mazovia: code page 437 with 18 positions given to the Polish letters
// (0x86 ą, 0x8D ć, 0x8F Ą, 0x90 Ę, 0x91 ę, 0x92 ł, 0x95 Ć, 0x98 Ś, 0x9C Ł, 0x9E ś, 0xA0 Ź,
// 0xA1 Ż, 0xA2 ó, 0xA3 Ó, 0xA4 ń, 0xA5 Ń, 0xA6 ź, 0xA7 ż). Published tables agree on these
// letters; they differ in a few other positions, where this table keeps code page 437:
// 0x9B is "¢" and 0x9D "¥" (some later variants put further letters there), and 0xE1 is
// "ß" (some tables give the Greek beta, which the DOS glyph also resembled).
namespace mazovia {
QString decode(const QByteArray &bytes);
QByteArray encode(const QString &text);
char16_t toUnicode(unsigned char byte);
bool canEncode(const QString &text);
} // namespace mazovia

// The text with the 18 Polish letters written without their marks ("Łódź" -> "Lodz");
// every other character stays.
QString BezPolskichLiter(const QString &text);

// The code pages of ZamienZnakiPolskie, by their stored numbers. 5 and 6 are not used by
// this program and are refused.
enum class StronaKodowa {
    ZwykleLitery = 1,  // plain letters: A a C c E e L l N n O o S s Z z Z z
    Cp852 = 2,
    Mazovia = 3,
    Windows1250 = 4,
    Iso8859_2 = 7,
};

// Converts the 18 Polish letters of 8-bit text from one code page to another in one pass
// (a letter already converted is never converted again); every other byte stays. To plain
// letters the marks are dropped. Plain letters are the same in every page, so text said to
// be in plain letters is returned unchanged: an "A" cannot be told from an "Ą" written
// plainly. Nothing changes when both pages are the same. An unknown page number raises
// QorError.
QByteArray ZamienZnakiPolskie(int zStrony, int naStrone, const QByteArray &text);
