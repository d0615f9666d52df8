// Late-payment interest of the three kinds, worked on small rate tables whose numbers can
// be checked by hand.
#include "base/qorerror.h"
#include "rules/amounts.h"
#include "rules/interest.h"

#include <QDate>
#include <limits>
#include <gtest/gtest.h>

namespace {

} // namespace

void PrintTo(const Kwota &k, std::ostream *os)
{
    *os << KwotaDokladna(k).toStdString();
}

namespace {

QorDateTime d(int y, int m, int day)
{
    return QorDateTime::fromDate(QDate(y, m, day));
}

Kwota zl(qint64 grosze)
{
    return Kwota::fromGrosze(grosze);
}

StawkiOdsetek tabele()
{
    StawkiOdsetek s;
    s.podatkowe = {{20140101, 800}, {20220309, 1000}, {20220407, 1200}};
    return s;
}

TEST(TaxInterest, CountsEveryDayOverTwentyNinthFebruaryAgainst365)
{
    // 2 February to 1 March 2024 is 29 days; 100 000 zł × 29 × 8 % / 365 = 635,62 zł
    // (against 366 it would be 633,88 zł and 634 zł).
    StawkiOdsetek s;
    s.podatkowe = {{20140101, 800}};
    const OdsetkiPodatkowe o = ObliczOdsetkiPodatkowe(zl(10000000), d(2024, 2, 1), d(2024, 3, 1), s);
    EXPECT_EQ(o.dni, 29);
    EXPECT_EQ(o.wyliczone, zl(63562));
    EXPECT_EQ(o.naleznie, Kwota::fromZlote(636));
}

TEST(TaxInterest, RoundsTheSumOfRatePeriodsOnce)
{
    // 1–6 April 2022 at 10 %: 0,2778 zł; 7–10 April at 12 %: 0,2222 zł. Each rounded alone
    // gives 0 zł; their sum 0,50005 zł gives 1 zł.
    const OdsetkiPodatkowe o = ObliczOdsetkiPodatkowe(Kwota::fromZlote(169), d(2022, 3, 31), d(2022, 4, 10), tabele());
    EXPECT_EQ(o.dni, 10);
    EXPECT_EQ(o.wyliczone, zl(50));
    EXPECT_EQ(o.naleznie, Kwota::fromZlote(1));
}

TEST(TaxInterest, ChargesOnlyAboveTheThresholdOfThePaymentDay)
{
    StawkiOdsetek s;
    s.podatkowe = {{20200101, 1000}};
    s.progi = {{20000101, 660}, {20250101, 870}};
    // 365 days at 10 % a year: the interest is a tenth of the amount.
    struct Case { qint64 grosze; QorDateTime termin, zaplata; qint64 wyliczone, prog, naleznie; };
    const Case cases[] = {
        {8700, d(2025, 1, 2), d(2026, 1, 2), 870, 870, 0},      // 8,70 zł is not charged
        {8710, d(2025, 1, 2), d(2026, 1, 2), 871, 870, 900},    // 8,71 zł is charged as 9 zł
        {8704, d(2025, 1, 2), d(2026, 1, 2), 870, 870, 0},      // 8,704 zł is 8,70 zł to the grosz
        {6700, d(2023, 1, 2), d(2024, 1, 2), 670, 660, 700},    // the earlier threshold of 6,60 zł
        {6600, d(2023, 1, 2), d(2024, 1, 2), 660, 660, 0},
    };
    for (const Case &c : cases) {
        const OdsetkiPodatkowe o = ObliczOdsetkiPodatkowe(zl(c.grosze), c.termin, c.zaplata, s);
        SCOPED_TRACE(c.grosze);
        EXPECT_EQ(o.dni, 365);
        EXPECT_EQ(o.wyliczone, zl(c.wyliczone));
        EXPECT_EQ(o.prog, zl(c.prog));
        EXPECT_EQ(o.ponizejProgu, c.naleznie == 0);
        EXPECT_EQ(o.naleznie, zl(c.naleznie));
    }
    EXPECT_EQ(NotaOProgu(zl(870)), QStringLiteral("- odsetek do 8,70 zł nie płaci się."));
}

TEST(TaxInterest, DueDateOnASaturdaySundayOrHolidayMovesToTheNextWorkingDay)
{
    struct Case { QorDateTime termin, zaplata, przesuniety; int dni; };
    const Case cases[] = {
        {d(2025, 5, 3), d(2025, 5, 6), d(2025, 5, 5), 1},      // 3 May, a Saturday and a holiday
        {d(2025, 8, 15), d(2025, 8, 18), d(2025, 8, 18), 0},   // Assumption, a Friday: paid on time
        {d(2025, 6, 8), d(2025, 6, 12), d(2025, 6, 9), 3},     // Pentecost Sunday
        {d(2025, 12, 24), d(2025, 12, 31), d(2025, 12, 29), 2}, // 24–28 December
        {d(2025, 6, 10), d(2025, 6, 12), d(2025, 6, 10), 2},   // an ordinary Tuesday
    };
    for (const Case &c : cases) {
        const OdsetkiPodatkowe o = ObliczOdsetkiPodatkowe(Kwota::fromZlote(100000), c.termin, c.zaplata, tabele());
        SCOPED_TRACE(c.termin.date().toString(Qt::ISODate).toStdString());
        EXPECT_EQ(o.termin, c.przesuniety);
        EXPECT_EQ(o.dni, c.dni);
        EXPECT_EQ(o.naleznie.isZero(), c.dni == 0);
    }
}

TEST(TaxInterest, ReducedAndIncreasedRatesAreHalfAndOneAndAHalfOfTheBasicOne)
{
    StawkiOdsetek s;
    s.podatkowe = {{20200101, 1050}};
    const QorDateTime termin = d(2025, 1, 2), zaplata = d(2026, 1, 2);
    EXPECT_EQ(ObliczOdsetkiPodatkowe(Kwota::fromZlote(1000), termin, zaplata, s).naleznie, Kwota::fromZlote(105));
    EXPECT_EQ(ObliczOdsetkiPodatkowe(Kwota::fromZlote(1000), termin, zaplata, s, StawkaPodatkowa::Obnizona).wyliczone,
              zl(5250));
    EXPECT_EQ(ObliczOdsetkiPodatkowe(Kwota::fromZlote(1000), termin, zaplata, s, StawkaPodatkowa::Podwyzszona).wyliczone,
              zl(15750));
}

TEST(TaxInterest, DaysBeforeTheFirstKnownRateAreRefusedNeverCountedAtZero)
{
    // Due 30 June 2014, the table begins on 9 October 2014: the first day of interest,
    // 1 July, has no rate.
    StawkiOdsetek s;
    s.podatkowe = {{20220309, 1000}, {20141009, 800}};
    try {
        ObliczOdsetkiPodatkowe(Kwota::fromZlote(10000), d(2014, 6, 30), d(2014, 12, 31), s);
        ADD_FAILURE() << "counted days without a rate";
    } catch (const QorError &e) {
        EXPECT_EQ(e.text(), QStringLiteral("%Program zna stawki odsetek za zwłokę dopiero od 09.10.2014.\nOdsetki należą "
                                           "się od 01.07.2014: dopisz wcześniejsze stawki w pliku odsetki.dat albo "
                                           "policz odsetki za dni przed 09.10.2014 inaczej."));
    }
    // From the first day of the table on, interest is counted as usual.
    EXPECT_EQ(ObliczOdsetkiPodatkowe(Kwota::fromZlote(10000), d(2014, 10, 8), d(2014, 12, 31), s).naleznie,
              Kwota::fromZlote(184));
    // An empty table has no first day at all.
    EXPECT_THROW(ObliczOdsetkiPodatkowe(Kwota::fromZlote(10000), d(2014, 6, 30), d(2014, 12, 31), StawkiOdsetek()),
                 QorError);
    // Payments on time need no rate.
    EXPECT_EQ(ObliczOdsetkiPodatkowe(Kwota::fromZlote(10000), d(2014, 6, 30), d(2014, 6, 30), s).naleznie, Kwota());
}

TEST(TaxInterest, NothingForNoAmountNoDatesOrPaymentOnTime)
{
    EXPECT_TRUE(ObliczOdsetkiPodatkowe(Kwota(), d(2024, 1, 2), d(2024, 6, 2), tabele()).naleznie.isZero());
    EXPECT_TRUE(ObliczOdsetkiPodatkowe(zl(-100000), d(2024, 1, 2), d(2024, 6, 2), tabele()).naleznie.isZero());
    EXPECT_TRUE(ObliczOdsetkiPodatkowe(zl(100000), QorDateTime(), d(2024, 6, 2), tabele()).naleznie.isZero());
    EXPECT_EQ(ObliczOdsetkiPodatkowe(zl(100000), d(2024, 6, 3), d(2024, 6, 2), tabele()).dni, 0);
}

TEST(LinearInterest, CountsTheYearOfTheMonthBeforeTheDueDate)
{
    // 30 days at 24 % of 1000 zł: against 366 days 19,67 zł, against 365 19,73 zł.
    EXPECT_EQ(OdsetkiLiniowe(Kwota::fromZlote(1000), 2400, d(2024, 3, 15), d(2024, 4, 14)), zl(1967));
    EXPECT_EQ(OdsetkiLiniowe(Kwota::fromZlote(1000), 2400, d(2025, 3, 15), d(2025, 4, 14)), zl(1973));
    // Due in January: the month before lies in the leap year 2024.
    EXPECT_EQ(OdsetkiLiniowe(Kwota::fromZlote(1000), 2400, d(2025, 1, 15), d(2025, 2, 14)), zl(1967));
}

TEST(StatutoryInterest, GoesDayByDayWithTheYearOfEachDay)
{
    StawkiOdsetek s;
    s.ustawowe = {{20160101, 700}, {20240301, 1000}};
    // 28 and 29 February 2024 at 7 %, 1 March at 10 %, each over 366 days.
    const Kwota base = Kwota::fromZlote(36600);
    EXPECT_EQ(OdsetkiUstawowe(base, d(2024, 2, 27), d(2024, 3, 1), s), zl(700 + 700 + 1000));
    // 31 December 2023 over 365 days (7,0192 zł), 1 January 2024 over 366 (7,00 zł).
    EXPECT_EQ(OdsetkiUstawowe(base, d(2023, 12, 30), d(2024, 1, 1), s), zl(1402));
}

TEST(StatutoryAndTaxInterest, AbsurdRatesOfADamagedFileNeverWrapRound)
{
    StawkiOdsetek s;
    s.ustawowe = {{19000101, 999999999}};
    s.podatkowe = {{19000101, 999999999}};
    const Kwota huge = Kwota::fromUnits(std::numeric_limits<qint64>::max() / 2);
    EXPECT_GT(OdsetkiUstawowe(huge, d(1990, 1, 1), d(2030, 1, 1), s), Kwota());
    EXPECT_GT(ObliczOdsetkiPodatkowe(huge, d(1990, 1, 1), d(2030, 1, 1), s).naleznie, Kwota());
}

TEST(DemandInterest, KindsAndConditions)
{
    StawkiOdsetek s = tabele();
    s.ustawowe = {{20160101, 1000}};
    const Kwota base = Kwota::fromZlote(36500);
    const QorDateTime termin = d(2025, 6, 10), koniec = d(2025, 6, 20);
    EXPECT_EQ(ObliczOdsetki(RodzajOdsetek::Liniowe, true, base, 1000, koniec, termin, s), zl(10000));
    EXPECT_EQ(ObliczOdsetki(RodzajOdsetek::Podatkowe, true, base, 0, koniec, termin, s), Kwota::fromZlote(120));
    EXPECT_EQ(ObliczOdsetki(RodzajOdsetek::Ustawowe, true, base, 0, koniec, termin, s), zl(10000));
    EXPECT_TRUE(ObliczOdsetki(RodzajOdsetek::Liniowe, false, base, 1000, koniec, termin, s).isZero());
    EXPECT_TRUE(ObliczOdsetki(RodzajOdsetek::Liniowe, true, base, 1000, termin, termin, s).isZero());
    EXPECT_TRUE(ObliczOdsetki(RodzajOdsetek::Ustawowe, true, -base, 1000, koniec, termin, s).isZero());
}

} // namespace
