#pragma once
#include "rules/qordatetime.h"

#include <QDate>
#include <QString>

// Calendar arithmetic on the program's date-time values: month lengths, month steps, the
// first and last days of months, quarters and years, Polish public holidays and working
// days. A value of 0 means "no date" here as everywhere: every operation that takes a date
// gives 0 (or false) for it. Results that are days carry no time of day; DodajMiesiace
// keeps the time of the date it moves.

// Days in the month (1..12) of the year, by the Gregorian rule (divisible by 4, and not by
// 100 unless by 400); 0 for a month outside 1..12.
int DniWMiesiacu(int month, int year);
// 365 or 366, by the same Gregorian rule: 1900 has 365 days, 2000 has 366.
int DniWRoku(int year);

// The date moved by n months (back for negative n). The day of the month stays where the
// target month has it, otherwise the target month's last day is taken: 31 January plus one
// month is 28 (or 29) February, plus two months 31 March.
QorDateTime DodajMiesiace(int n, QorDateTime date);

QorDateTime PierwszyDzienMiesiaca(QorDateTime date);
QorDateTime OstatniDzienMiesiaca(QorDateTime date);
QorDateTime PierwszyDzienRoku(QorDateTime date);
QorDateTime OstatniDzienRoku(QorDateTime date);
// Quarters are January–March, April–June, July–September, October–December.
QorDateTime PierwszyDzienKwartalu(QorDateTime date);
QorDateTime OstatniDzienKwartalu(QorDateTime date);
// The Monday of the date's week; weeks run Monday to Sunday.
QorDateTime PoniedzialekTygodnia(QorDateTime date);

// Easter Sunday of the year (Gregorian computus); invalid for years before 1583, when the
// Gregorian calendar did not yet exist.
QDate Wielkanoc(int year);

// True for a Polish public holiday as the law stands today: 1 January, 6 January (from
// 2011), Easter Sunday and Monday, 1 May, 3 May, Pentecost Sunday, Corpus Christi,
// 15 August, 1 November, 11 November, 24 December (from 2025), 25 and 26 December. The
// movable feasts are computed for every year. Ordinary Sundays are days off but not
// holidays: CzyDzienRoboczy counts them.
bool CzySwieto(QorDateTime date);
// The holiday's name ("Boże Ciało"), empty when the date is not a public holiday.
QString NazwaSwieta(QorDateTime date);

// True for a day that is neither a public holiday nor a Sunday, nor a Saturday unless
// `sobotaDozwolona`.
bool CzyDzienRoboczy(bool sobotaDozwolona, QorDateTime date);
// The first working day on or after the date (the date itself when it is one). It looks
// at most 30 days ahead and gives the day it reached then; no real calendar needs that.
// The result is a day, without the time.
QorDateTime NajblizszyDzienRoboczy(bool sobotaDozwolona, QorDateTime date);
