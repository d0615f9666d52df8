#pragma once
#include "rules/kwota.h"

#include <QString>
#include <optional>

// Rounding, display, reading and comparison of money amounts. All work on the exact
// integer count of 1/10000 zł; no amount ever passes through a floating-point number.
//
// Display form: Polish, with a comma as the decimal separator and a non-breaking space
// (U+00A0) between groups of thousands, then a plain space and "zł": "1 234,56 zł" with
// U+00A0 after the 1. The non-breaking space keeps an amount from being split over two
// lines on a slip or in a grid, and Windows-1250 holds it (byte 0xA0). The minus sign is
// a hyphen-minus: "-12,35 zł". The form does not follow the desktop's locale, so the same
// amount prints the same on every machine.

// The nearest integer of a real number, halves upwards (2.5 gives 3, -2.5 gives -2).
// Values beyond the 64-bit range give the nearest end of that range, NaN gives 0.
qint64 ZaokraglijPolowkiWGore(double x);

// The amount rounded to whole grosze, halves away from zero (12.345 zł is 12.35 zł and
// -12.345 zł is -12.35 zł), for amounts of any size.
Kwota ZaokraglijKwote(Kwota a);

// "1 234,56 zł": the amount rounded to grosze in the display form.
QString KwotaTekstem(Kwota a);
// KwotaTekstem, or an empty text for 0.
QString KwotaLubPusto(Kwota a);
// Empty for 0, KwotaTekstem for a positive amount, the text in red mark-up
// (<font color="clRed">…</font>) for a negative one.
QString KwotaZKolorem(Kwota a);
// KwotaTekstem for a whole number of grosze; otherwise 3 or 4 decimals as needed
// ("0,125 zł", "0,1234 zł"), never rounded.
QString KwotaDokladna(Kwota a);
// The amount rounded to grosze with two decimals, a comma, no thousands separator and no
// currency: "-1234,50".
QString KwotaDwaMiejsca(Kwota a);

// Reads what a user typed as an amount; nothing when the text is not an amount.
//  - With "gr" in the text and no "zł" (letter case ignored) the number counts grosze:
//    "5 gr" is 0,05 zł, "150 gr" is 1,50 zł.
//  - The decimal separator is a comma; a text with dots and no comma takes its dots as
//    decimal separators ("1234.56"). With both, dots are thousands separators and may not
//    follow the comma inside the number ("1.234,56"); "1,234.56" is refused, it cannot be
//    read safely.
//  - Spaces, non-breaking spaces, apostrophes and thousands dots between digits are
//    ignored; other characters (a currency word, a label) may stand before or after the
//    number but not inside it: "12 zł 50 gr" is refused rather than read as 1250 zł.
//  - A "-" before the number makes it negative; a "-" after it, or a second one, makes the
//    text no amount. More than four decimals round half away from zero.
//  - A number beyond the 64-bit range is refused, never wrapped.
std::optional<Kwota> OdczytajKwote(const QString &text);
// OdczytajKwote, or the default when the text is not an amount.
Kwota KwotaZTekstu(const QString &text, Kwota domyslna);
// OdczytajKwote; an empty text (or only spaces) is 0; a text that is not an amount raises
// QorError "%s nie jest liczbą!" with the text.
Kwota KwotaZTekstuLubBlad(const QString &text);

// An amount typed into an amount field, read strictly: the field holds what it shows or
// nothing. Only the number may stand in it (digits, one decimal comma, or dots when there is
// no comma, spaces between groups, a "-" in front) and "zł" after it; at most `miejsc`
// decimals (2: grosze; 4 where the exact stored amount is shown). A letter anywhere ("abc12x", "1O00,50") or a third decimal makes it no amount,
// with the reason in `powod` naming what was typed; so does a number beyond the amounts the
// program can hold ("za duża", not "not a number"). An empty text is `pusta` with 0.
struct KwotaPola
{
    std::optional<Kwota> kwota; // nothing when the text is not an amount
    QString powod;              // why not, for the user; empty when it is an amount
    bool pusta = false;         // nothing typed (the amount is 0)
};
KwotaPola OdczytajKwotePola(const QString &text, int miejsc = 2);

// How amount A relates to B: "mniej więcej tyle samo" when they are equal or differ by
// less than a tenth of B, otherwise "mniej" when A is below B and "więcej" when above.
QString PorownajKwoty(Kwota a, Kwota b);
