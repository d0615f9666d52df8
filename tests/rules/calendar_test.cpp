#include "rules/calendar.h"

#include <gtest/gtest.h>

namespace {

QorDateTime D(int y, int m, int d)
{
    return QorDateTime::fromDate(QDate(y, m, d));
}

std::string S(QorDateTime d)
{
    return d.isNull() ? std::string("0") : d.date().toString(Qt::ISODate).toStdString();
}

} // namespace

TEST(Kalendarz, MonthAndYearLengthsFollowTheGregorianRule)
{
    const struct { int month, year, days; } months[] = {
        {2, 1900, 28}, {2, 2000, 29}, {2, 2003, 28}, {2, 2004, 29}, {2, 2100, 28},
        {1, 2003, 31}, {4, 2003, 30}, {6, 2003, 30}, {9, 2003, 30}, {11, 2003, 30},
        {12, 2003, 31}, {0, 2003, 0}, {13, 2003, 0}, {-1, 2003, 0},
    };
    for (const auto &c : months)
        EXPECT_EQ(DniWMiesiacu(c.month, c.year), c.days) << c.month << '/' << c.year;

    const struct { int year, days; } years[] = {
        {1900, 365}, {2000, 366}, {2003, 365}, {2004, 366}, {2100, 365}, {2400, 366},
    };
    for (const auto &c : years)
        EXPECT_EQ(DniWRoku(c.year), c.days) << c.year;
}

TEST(Kalendarz, AddingMonthsKeepsTheDayOrTakesTheMonthsLastDay)
{
    const struct { int n; QorDateTime from, to; } cases[] = {
        {1, D(2003, 1, 31), D(2003, 2, 28)},
        {2, D(2003, 1, 31), D(2003, 3, 31)},   // the day comes back where the month has it
        {-1, D(2004, 3, 31), D(2004, 2, 29)},
        {1, D(2004, 1, 30), D(2004, 2, 29)},
        {12, D(2004, 2, 29), D(2005, 2, 28)},
        {48, D(2004, 2, 29), D(2008, 2, 29)},
        {1, D(2003, 12, 31), D(2004, 1, 31)},
        {-13, D(2003, 1, 15), D(2001, 12, 15)},
        {-12, D(2003, 1, 1), D(2002, 1, 1)},
        {0, D(2003, 5, 31), D(2003, 5, 31)},
        {3, D(2003, 11, 30), D(2004, 2, 29)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(S(DodajMiesiace(c.n, c.from)), S(c.to)) << c.n << " from " << S(c.from);

    // The time of day travels with the date; no date stays no date.
    const QorDateTime noon = QorDateTime::fromDateAndTime(QDate(2003, 1, 31), QTime(12, 30));
    EXPECT_EQ(DodajMiesiace(1, noon), QorDateTime::fromDateAndTime(QDate(2003, 2, 28), QTime(12, 30)));
    EXPECT_TRUE(DodajMiesiace(5, QorDateTime()).isNull());
}

TEST(Kalendarz, FirstAndLastDaysOfMonthsQuartersYearsAndWeeks)
{
    const struct { QorDateTime d, mFirst, mLast, qFirst, qLast, yFirst, yLast, monday; } cases[] = {
        {D(2004, 2, 15), D(2004, 2, 1), D(2004, 2, 29), D(2004, 1, 1), D(2004, 3, 31),
         D(2004, 1, 1), D(2004, 12, 31), D(2004, 2, 9)},  // a Sunday ends its week
        {D(1900, 2, 10), D(1900, 2, 1), D(1900, 2, 28), D(1900, 1, 1), D(1900, 3, 31),
         D(1900, 1, 1), D(1900, 12, 31), D(1900, 2, 5)},
        {D(2003, 6, 30), D(2003, 6, 1), D(2003, 6, 30), D(2003, 4, 1), D(2003, 6, 30),
         D(2003, 1, 1), D(2003, 12, 31), D(2003, 6, 30)}, // a Monday is its own
        {D(2003, 11, 5), D(2003, 11, 1), D(2003, 11, 30), D(2003, 10, 1), D(2003, 12, 31),
         D(2003, 1, 1), D(2003, 12, 31), D(2003, 11, 3)},
        {D(2004, 1, 1), D(2004, 1, 1), D(2004, 1, 31), D(2004, 1, 1), D(2004, 3, 31),
         D(2004, 1, 1), D(2004, 12, 31), D(2003, 12, 29)}, // the week begins in the old year
        {D(2003, 8, 9), D(2003, 8, 1), D(2003, 8, 31), D(2003, 7, 1), D(2003, 9, 30),
         D(2003, 1, 1), D(2003, 12, 31), D(2003, 8, 4)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(S(c.d));
        EXPECT_EQ(S(PierwszyDzienMiesiaca(c.d)), S(c.mFirst));
        EXPECT_EQ(S(OstatniDzienMiesiaca(c.d)), S(c.mLast));
        EXPECT_EQ(S(PierwszyDzienKwartalu(c.d)), S(c.qFirst));
        EXPECT_EQ(S(OstatniDzienKwartalu(c.d)), S(c.qLast));
        EXPECT_EQ(S(PierwszyDzienRoku(c.d)), S(c.yFirst));
        EXPECT_EQ(S(OstatniDzienRoku(c.d)), S(c.yLast));
        EXPECT_EQ(S(PoniedzialekTygodnia(c.d)), S(c.monday));
    }
    // The results are whole days, and no date gives no date.
    const QorDateTime evening = QorDateTime::fromDateAndTime(QDate(2003, 8, 9), QTime(18, 0));
    EXPECT_EQ(OstatniDzienMiesiaca(evening), D(2003, 8, 31));
    for (auto f : {PierwszyDzienMiesiaca, OstatniDzienMiesiaca, PierwszyDzienKwartalu,
                   OstatniDzienKwartalu, PierwszyDzienRoku, OstatniDzienRoku, PoniedzialekTygodnia})
        EXPECT_TRUE(f(QorDateTime()).isNull());
}

TEST(Kalendarz, EasterIsComputedForAnyYear)
{
    const struct { int year; QDate easter; } cases[] = {
        {1818, QDate(1818, 3, 22)}, {1943, QDate(1943, 4, 25)}, {2000, QDate(2000, 4, 23)},
        {2001, QDate(2001, 4, 15)}, {2002, QDate(2002, 3, 31)}, {2003, QDate(2003, 4, 20)},
        {2008, QDate(2008, 3, 23)}, {2011, QDate(2011, 4, 24)}, {2019, QDate(2019, 4, 21)},
        {2024, QDate(2024, 3, 31)}, {2025, QDate(2025, 4, 20)}, {2026, QDate(2026, 4, 5)},
        {2038, QDate(2038, 4, 25)}, {2285, QDate(2285, 3, 22)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Wielkanoc(c.year), c.easter) << c.year;
    EXPECT_FALSE(Wielkanoc(1500).isValid());
}

TEST(Kalendarz, PublicHolidaysAsTheLawStandsToday)
{
    // Every holiday of 2026, and the days next to the movable ones that are not holidays.
    const struct { QorDateTime d; bool holiday; } cases[] = {
        {D(2026, 1, 1), true}, {D(2026, 1, 6), true}, {D(2026, 4, 5), true},
        {D(2026, 4, 6), true}, {D(2026, 5, 1), true}, {D(2026, 5, 3), true},
        {D(2026, 5, 24), true}, {D(2026, 6, 4), true}, {D(2026, 8, 15), true},
        {D(2026, 11, 1), true}, {D(2026, 11, 11), true}, {D(2026, 12, 24), true},
        {D(2026, 12, 25), true}, {D(2026, 12, 26), true},
        {D(2026, 4, 3), false}, {D(2026, 4, 4), false}, {D(2026, 4, 7), false},
        {D(2026, 5, 25), false}, {D(2026, 6, 5), false}, {D(2026, 5, 2), false},
        {D(2026, 11, 2), false}, {D(2026, 12, 31), false}, {D(2026, 1, 4), false},
        // The movable days once listed for 2000-2003 come out of the computation.
        {D(2000, 4, 24), true}, {D(2000, 6, 22), true}, {D(2001, 6, 14), true},
        {D(2002, 4, 1), true}, {D(2002, 5, 30), true}, {D(2003, 6, 19), true},
        // Holidays from the year their law took effect.
        {D(2010, 1, 6), false}, {D(2011, 1, 6), true},
        {D(2024, 12, 24), false}, {D(2025, 12, 24), true},
        {QorDateTime(), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CzySwieto(c.d), c.holiday) << S(c.d);

    // The whole year holds exactly these holidays and no other day.
    const auto count = [](int year) {
        int n = 0;
        for (QDate d(year, 1, 1); d.year() == year; d = d.addDays(1))
            n += CzySwieto(QorDateTime::fromDate(d)) ? 1 : 0;
        return n;
    };
    EXPECT_EQ(count(2026), 14);
    EXPECT_EQ(count(2010), 12);
    EXPECT_EQ(count(2040), 14);

    EXPECT_EQ(NazwaSwieta(D(2026, 6, 4)), QStringLiteral("Boże Ciało"));
    EXPECT_EQ(NazwaSwieta(D(2026, 6, 5)), QString());
}

TEST(Kalendarz, DueDatesMoveToTheNextWorkingDay)
{
    // A due date on a Saturday, Sunday or public holiday moves to the next working day.
    const struct { QorDateTime due, moved; } cases[] = {
        // Easter Monday
        {D(2003, 4, 21), D(2003, 4, 22)}, {D(2011, 4, 25), D(2011, 4, 26)},
        {D(2026, 4, 6), D(2026, 4, 7)}, {D(2025, 4, 20), D(2025, 4, 22)},
        // Corpus Christi
        {D(2019, 6, 20), D(2019, 6, 21)}, {D(2030, 6, 20), D(2030, 6, 21)},
        {D(2026, 6, 4), D(2026, 6, 5)},
        // 15 August on a weekday, a Saturday and a Sunday
        {D(2003, 8, 15), D(2003, 8, 18)}, {D(2024, 8, 15), D(2024, 8, 16)},
        {D(2026, 8, 15), D(2026, 8, 17)}, {D(2021, 8, 15), D(2021, 8, 16)},
        // 24 December: a holiday from 2025 on
        {D(2024, 12, 24), D(2024, 12, 24)}, {D(2025, 12, 24), D(2025, 12, 29)},
        {D(2026, 12, 24), D(2026, 12, 28)}, {D(2027, 12, 24), D(2027, 12, 27)},
        // 3 May on a Saturday, and a working day that stays
        {D(2003, 5, 3), D(2003, 5, 5)}, {D(2003, 5, 2), D(2003, 5, 2)},
        // New Year and Epiphany
        {D(2026, 1, 1), D(2026, 1, 2)}, {D(2029, 1, 6), D(2029, 1, 8)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(S(NajblizszyDzienRoboczy(false, c.due)), S(c.moved)) << S(c.due);

    // A Saturday is accepted only when allowed, and never when it is a holiday.
    EXPECT_EQ(NajblizszyDzienRoboczy(true, D(2025, 12, 24)), D(2025, 12, 27));
    EXPECT_EQ(NajblizszyDzienRoboczy(true, D(2003, 5, 3)), D(2003, 5, 5));
    EXPECT_EQ(NajblizszyDzienRoboczy(true, D(2003, 5, 10)), D(2003, 5, 10));
    EXPECT_TRUE(CzyDzienRoboczy(true, D(2003, 5, 10)));
    EXPECT_FALSE(CzyDzienRoboczy(false, D(2003, 5, 10)));
    // The result is the day, without the time; no date stays no date.
    const QorDateTime evening = QorDateTime::fromDateAndTime(QDate(2003, 5, 3), QTime(20, 0));
    EXPECT_EQ(NajblizszyDzienRoboczy(false, evening), D(2003, 5, 5));
    EXPECT_TRUE(NajblizszyDzienRoboczy(false, QorDateTime()).isNull());
}
