#include "rules/calendar.h"

namespace {

bool Przestepny(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

QorDateTime Dzien(int year, int month, int day)
{
    return QorDateTime::fromDate(QDate(year, month, day));
}

// Public holidays on a fixed day of the year. Dated like the law that brought them: a
// holiday counts from `odRoku` on (0: always).
struct SwietoStale
{
    int miesiac;
    int dzien;
    int odRoku;
    const char16_t *nazwa;
};

const SwietoStale kSwietaStale[] = {
    {1, 1, 0, u"Nowy Rok"},
    {1, 6, 2011, u"Święto Trzech Króli"},
    {5, 1, 0, u"Święto Pracy"},
    {5, 3, 0, u"Święto Narodowe Trzeciego Maja"},
    {8, 15, 0, u"Wniebowzięcie Najświętszej Maryi Panny"},
    {11, 1, 0, u"Wszystkich Świętych"},
    {11, 11, 0, u"Narodowe Święto Niepodległości"},
    {12, 24, 2025, u"Wigilia Bożego Narodzenia"},
    {12, 25, 0, u"Pierwszy dzień Bożego Narodzenia"},
    {12, 26, 0, u"Drugi dzień Bożego Narodzenia"},
};

// Public holidays that follow Easter: days after Easter Sunday.
struct SwietoRuchome
{
    int dniPoWielkanocy;
    const char16_t *nazwa;
};

const SwietoRuchome kSwietaRuchome[] = {
    {0, u"Pierwszy dzień Wielkiej Nocy"},
    {1, u"Drugi dzień Wielkiej Nocy"},
    {49, u"Pierwszy dzień Zielonych Świątek"},
    {60, u"Boże Ciało"},
};

} // namespace

int DniWMiesiacu(int month, int year)
{
    switch (month) {
    case 2:
        return Przestepny(year) ? 29 : 28;
    case 4: case 6: case 9: case 11:
        return 30;
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return 31;
    default:
        return 0;
    }
}

int DniWRoku(int year)
{
    return Przestepny(year) ? 366 : 365;
}

QorDateTime DodajMiesiace(int n, QorDateTime date)
{
    const QDate d = date.date();
    if (!d.isValid())
        return QorDateTime();
    // Count months from year 0 so that steps across years need no special case.
    const qint64 index = qint64(d.year()) * 12 + (d.month() - 1) + n;
    const int year = int(index >= 0 ? index / 12 : -((-index + 11) / 12));
    const int month = int(index - qint64(year) * 12) + 1;
    const int day = qMin(d.day(), DniWMiesiacu(month, year));
    const QDate target(year, month, day);
    if (!target.isValid())
        return QorDateTime();
    return QorDateTime::fromDateAndTime(target, date.time());
}

QorDateTime PierwszyDzienMiesiaca(QorDateTime date)
{
    const QDate d = date.date();
    return d.isValid() ? Dzien(d.year(), d.month(), 1) : QorDateTime();
}

QorDateTime OstatniDzienMiesiaca(QorDateTime date)
{
    const QDate d = date.date();
    return d.isValid() ? Dzien(d.year(), d.month(), DniWMiesiacu(d.month(), d.year()))
                       : QorDateTime();
}

QorDateTime PierwszyDzienRoku(QorDateTime date)
{
    const QDate d = date.date();
    return d.isValid() ? Dzien(d.year(), 1, 1) : QorDateTime();
}

QorDateTime OstatniDzienRoku(QorDateTime date)
{
    const QDate d = date.date();
    return d.isValid() ? Dzien(d.year(), 12, 31) : QorDateTime();
}

QorDateTime PierwszyDzienKwartalu(QorDateTime date)
{
    const QDate d = date.date();
    if (!d.isValid())
        return QorDateTime();
    return Dzien(d.year(), (d.month() - 1) / 3 * 3 + 1, 1);
}

QorDateTime OstatniDzienKwartalu(QorDateTime date)
{
    const QDate d = date.date();
    if (!d.isValid())
        return QorDateTime();
    const int month = (d.month() - 1) / 3 * 3 + 3;
    return Dzien(d.year(), month, DniWMiesiacu(month, d.year()));
}

QorDateTime PoniedzialekTygodnia(QorDateTime date)
{
    const QDate d = date.date();
    if (!d.isValid())
        return QorDateTime();
    return QorDateTime::fromDate(d.addDays(1 - d.dayOfWeek()));
}

QDate Wielkanoc(int year)
{
    if (year < 1583)
        return QDate();
    // The anonymous Gregorian algorithm (Meeus/Jones/Butcher).
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(year, month, day);
}

QString NazwaSwieta(QorDateTime date)
{
    const QDate d = date.date();
    if (!d.isValid())
        return QString();
    for (const SwietoStale &s : kSwietaStale) {
        if (d.month() == s.miesiac && d.day() == s.dzien && d.year() >= s.odRoku)
            return QString::fromUtf16(s.nazwa);
    }
    const QDate easter = Wielkanoc(d.year());
    if (easter.isValid()) {
        const qint64 after = easter.daysTo(d);
        for (const SwietoRuchome &s : kSwietaRuchome) {
            if (after == s.dniPoWielkanocy)
                return QString::fromUtf16(s.nazwa);
        }
    }
    return QString();
}

bool CzySwieto(QorDateTime date)
{
    return !NazwaSwieta(date).isEmpty();
}

bool CzyDzienRoboczy(bool sobotaDozwolona, QorDateTime date)
{
    const QDate d = date.date();
    if (!d.isValid())
        return false;
    const int weekday = d.dayOfWeek();
    if (weekday == Qt::Sunday || (weekday == Qt::Saturday && !sobotaDozwolona))
        return false;
    return !CzySwieto(date);
}

QorDateTime NajblizszyDzienRoboczy(bool sobotaDozwolona, QorDateTime date)
{
    const QDate start = date.date();
    if (!start.isValid())
        return QorDateTime();
    QorDateTime day = QorDateTime::fromDate(start);
    for (int step = 0; step < 30 && !CzyDzienRoboczy(sobotaDozwolona, day); ++step)
        day = QorDateTime::fromDate(day.date().addDays(1));
    return day;
}
