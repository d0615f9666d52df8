#pragma once
#include "rules/qordatetime.h"

#include <QString>

// Dates as the program writes and reads them. Everything here is the program's own Polish
// wording and does not depend on the machine's locale. The value 0 means "no date": the
// texts show it as "-" (or empty where said), the readers return it for what they cannot read.

// The program's date separator, in every date text it writes.
inline constexpr char16_t kSeparatorDaty = u'-';

// "d-mm-yyyy" ("5-03-2003"); "-" for no date.
QString DataTekstem(QorDateTime date);
// DataTekstem, but empty for no date.
QString DataLubPusto(QorDateTime date);
// DataTekstem, in red mark-up ("<font color=\"clRed\">…</font>") when the day lies before
// `dzisiaj` (today when not given): an overdue date stands out in the lists.
QString DataZKolorem(QorDateTime date);
QString DataZKolorem(QorDateTime date, QorDateTime dzisiaj);
// "poniedziałek, 5 maja 2003"; "-" for no date.
QString DataDluga(QorDateTime date);
// "5 maja 2003"; "-" for no date.
QString DataSrednia(QorDateTime date);
// "poniedziałek, 5 maja 2003, 9:07"; "-" for no date.
QString DataICzas(QorDateTime date);

// The date formatted with `format`; "-" for no date. Before the format is read, the first
// "mmmmm" becomes the month's genitive name ("maja"), the first "%r" the month as a
// lower-case Roman numeral ("v"), the first "%R" the upper-case numeral ("V"). The format's
// letters, in either case:
//   d, dd      day of the month, without / with a leading zero
//   ddd, dddd  weekday, abbreviated ("pon.") / full ("poniedziałek")
//   ddddd      the date as DataTekstem writes it; dddddd the date as DataSrednia writes it
//   m, mm      month number, without / with a leading zero, or minutes right after h or hh
//   mmm, mmmm  month name, abbreviated ("maj") / full ("maj", "styczeń")
//   yy, yyyy   year in two / four digits
//   h, hh      hour (0..23); n, nn minutes; s, ss seconds; z, zzz milliseconds
//   t, tt      time as "h:mm" / "h:mm:ss"; c the date and, when not midnight, the time
//   /          the date separator (`separatorDaty`, "-" unless given); :  the time separator
//   "…", '…'   text written as it stands
// Any other character is written as it stands. After formatting every "#" in the result
// becomes a double quote and every "`" an apostrophe.
QString FormatujDate(const QString &format, QorDateTime date, QChar separatorDaty = QChar(kSeparatorDaty));

// How far the date is from today (from `dzisiaj`), in words: "dzisiaj", "jutro",
// "za tydzień", "przedwczoraj", "ponad dwa tygodnie temu", "za 45 dni", "3 miesiące temu".
// "-" for no date.
QString OpisTerminu(QorDateTime date);
QString OpisTerminu(QorDateTime date, QorDateTime dzisiaj);

// The date of a number yyyymmdd (20030503); 0 when it is not a valid date.
QorDateTime DataZLiczby(qint64 yyyymmdd);
// The date and time of an HTTP date header ("Last-Modified: Sat, 03 May 2003 10:15:00 GMT")
// as it is written, without conversion from GMT; 0 when no year (1999 or later), month and
// day are found or they do not make a date. A time that is not a valid time of day is left out.
QorDateTime DataZNaglowkaSieci(const QString &header);
// The Roman numeral of 1..3999 ("MCMXCIX"); other numbers as decimal digits.
QString LiczbaRzymska(int n);

// A date typed by the user: "d-m-yyyy" (also with "." or "/" between the parts),
// "yyyy-mm-dd" or "yyyymmdd"; spaces around are ignored. 0 for an empty text.
// DataZTekstu gives 0 for a text that is not a date; DataZTekstuLubBlad raises a message
// naming the text instead.
QorDateTime DataZTekstu(const QString &text);
QorDateTime DataZTekstuLubBlad(const QString &text);
