#include "base/qorerror.h"
#include "rules/dates.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

QorDateTime D(int y, int m, int d)
{
    return QorDateTime::fromDate(QDate(y, m, d));
}

QorDateTime DT(int y, int mo, int d, int h, int mi, int s = 0, int ms = 0)
{
    return QorDateTime::fromDateAndTime(QDate(y, mo, d), QTime(h, mi, s, ms));
}

} // namespace

TEST(DatyTekstem, TheProgramsFormsOfADate)
{
    const struct { QorDateTime d; const char *text, *orEmpty, *longForm, *medium, *withTime; } cases[] = {
        {DT(2003, 5, 5, 9, 7), "5-05-2003", "5-05-2003", "poniedziałek, 5 maja 2003",
         "5 maja 2003", "poniedziałek, 5 maja 2003, 9:07"},
        {D(2026, 12, 24), "24-12-2026", "24-12-2026", "czwartek, 24 grudnia 2026",
         "24 grudnia 2026", "czwartek, 24 grudnia 2026, 0:00"},
        {DT(2004, 2, 29, 23, 59, 59), "29-02-2004", "29-02-2004", "niedziela, 29 lutego 2004",
         "29 lutego 2004", "niedziela, 29 lutego 2004, 23:59"},
        {D(1999, 9, 1), "1-09-1999", "1-09-1999", "środa, 1 września 1999", "1 września 1999",
         "środa, 1 września 1999, 0:00"},
        {QorDateTime(), "-", "", "-", "-", "-"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DataTekstem(c.d), QString::fromUtf8(c.text));
        EXPECT_EQ(DataLubPusto(c.d), QString::fromUtf8(c.orEmpty));
        EXPECT_EQ(DataDluga(c.d), QString::fromUtf8(c.longForm));
        EXPECT_EQ(DataSrednia(c.d), QString::fromUtf8(c.medium));
        EXPECT_EQ(DataICzas(c.d), QString::fromUtf8(c.withTime));
    }
}

TEST(DatyTekstem, OverdueDatesAreRed)
{
    const QorDateTime today = D(2003, 5, 10);
    EXPECT_EQ(DataZKolorem(D(2003, 5, 9), today), "<font color=\"clRed\">9-05-2003</font>");
    // Later the same day is not overdue, nor are today and later days.
    EXPECT_EQ(DataZKolorem(DT(2003, 5, 10, 23, 0), today), "10-05-2003");
    EXPECT_EQ(DataZKolorem(D(2003, 5, 11), today), "11-05-2003");
    EXPECT_EQ(DataZKolorem(QorDateTime(), today), "-");
}

TEST(DatyTekstem, ExtendedFormats)
{
    const QorDateTime d = DT(2003, 1, 5, 9, 7, 3, 45);
    const struct { const char *format, *text; } cases[] = {
        {"dd-mm-yyyy hh:mm:ss", "05-01-2003 09:07:03"},
        {"dddd, d mmmmm yyyy h:mm:ss", "niedziela, 5 stycznia 2003 9:07:03"},
        {"DD.MM.YYYY", "05.01.2003"},
        {"d/m/yy", "5-1-03"},
        {"mmmmm mmmmm", "stycznia styczeń"},   // only the first becomes the genitive
        {"ddd d mmm", "niedz. 5 sty"},
        {"%r/yyyy %R", "i-2003 I"},
        {"\"dnia\" d 'o' h:nn", "dnia 5 o 9:07"},
        {"#d# `yy`", "\"5\" '03'"},
        {"hh:nn:ss.zzz t tt", "09:07:03.045 9:07 9:07:03"},
        {"ddddd", "5-01-2003"},
        {"dddddd", "5 stycznia 2003"},
        {"c", "5-01-2003 9:07:03"},
        {"mm.yyyy", "01.2003"},                // months when no hour comes before
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatujDate(QString::fromUtf8(c.format), d), QString::fromUtf8(c.text)) << c.format;
    EXPECT_EQ(FormatujDate(QStringLiteral("%R"), D(2003, 12, 1)), "XII");
    EXPECT_EQ(FormatujDate(QStringLiteral("dd-mm-yyyy"), QorDateTime()), "-");
}

TEST(DatyTekstem, DoNotDependOnTheLocale)
{
    const QLocale saved;
    for (const QLocale &l : {QLocale(QLocale::English, QLocale::UnitedStates),
                             QLocale(QLocale::German, QLocale::Germany), QLocale::c()}) {
        QLocale::setDefault(l);
        EXPECT_EQ(DataDluga(D(2003, 5, 5)), "poniedziałek, 5 maja 2003");
        EXPECT_EQ(DataTekstem(D(2003, 5, 5)), "5-05-2003");
        EXPECT_EQ(FormatujDate(QStringLiteral("mmmm ddd"), D(2003, 5, 6)), "maj wt.");
    }
    QLocale::setDefault(saved);
}

TEST(OpisTerminu, PhrasesAtTheirBoundaries)
{
    const QorDateTime today = DT(2003, 5, 10, 15, 30);
    const struct { int n; const char *phrase; } cases[] = {
        {0, "dzisiaj"}, {1, "jutro"}, {2, "pojutrze"}, {3, "za 3 dni"}, {6, "za 6 dni"},
        {7, "za tydzień"}, {8, "za 8 dni"}, {13, "za 13 dni"}, {14, "za dwa tygodnie"},
        {21, "za trzy tygodnie"}, {22, "za 22 dni"}, {28, "za cztery tygodnie"},
        {29, "za 29 dni"}, {30, "za miesiąc"}, {31, "za miesiąc"}, {32, "za 32 dni"},
        {45, "za 45 dni"}, {59, "za 59 dni"}, {60, "za 2 miesiące"}, {61, "za 2 miesiące"},
        {62, "za 2 miesiące"}, {92, "za 2 miesiące"}, {93, "za 3 miesiące"},
        {155, "za 5 miesięcy"}, {365, "za 11 miesięcy"},
        {-1, "wczoraj"}, {-2, "przedwczoraj"}, {-3, "3 dni temu"}, {-4, "4 dni temu"},
        {-5, "prawie tydzień temu"}, {-6, "prawie tydzień temu"}, {-7, "tydzień temu"},
        {-8, "ponad tydzień temu"}, {-10, "ponad tydzień temu"},
        {-11, "prawie dwa tygodnie temu"}, {-13, "prawie dwa tygodnie temu"},
        {-14, "dwa tygodnie temu"}, {-15, "ponad dwa tygodnie temu"},
        {-17, "ponad dwa tygodnie temu"}, {-18, "prawie trzy tygodnie temu"},
        {-20, "prawie trzy tygodnie temu"}, {-21, "trzy tygodnie temu"}, {-22, "22 dni temu"},
        {-27, "27 dni temu"}, {-28, "cztery tygodnie temu"}, {-29, "ponad cztery tygodnie temu"},
        {-30, "miesiąc temu"}, {-31, "miesiąc temu"}, {-32, "32 dni temu"}, {-59, "59 dni temu"},
        {-60, "2 miesiące temu"}, {-93, "3 miesiące temu"}, {-155, "5 miesięcy temu"},
        {-700, "22 miesiące temu"},
    };
    for (const auto &c : cases) {
        const QorDateTime d = QorDateTime::fromDate(today.date().addDays(c.n));
        EXPECT_EQ(OpisTerminu(d, today), QString::fromUtf8(c.phrase)) << c.n;
    }
    // Whole days count, not hours: late yesterday evening is "wczoraj" all the same.
    EXPECT_EQ(OpisTerminu(DT(2003, 5, 9, 23, 59), today), "wczoraj");
    EXPECT_EQ(OpisTerminu(QorDateTime(), today), "-");
    EXPECT_EQ(OpisTerminu(QorDateTime::today()), "dzisiaj");
}

TEST(DatyZLiczbIZNaglowkow, NumbersAndHttpDates)
{
    const struct { qint64 v; QorDateTime d; } numbers[] = {
        {20030503, D(2003, 5, 3)}, {20040229, D(2004, 2, 29)}, {19000229, QorDateTime()},
        {20030230, QorDateTime()}, {20031301, QorDateTime()}, {20030500, QorDateTime()},
        {0, QorDateTime()}, {-20030503, QorDateTime()}, {999999999999, QorDateTime()},
    };
    for (const auto &c : numbers)
        EXPECT_EQ(DataZLiczby(c.v), c.d) << c.v;

    const struct { const char *header; QorDateTime d; } headers[] = {
        {"Last-Modified: Sat, 03 May 2003 10:15:30 GMT", DT(2003, 5, 3, 10, 15, 30)},
        {"last-modified Mon,  5 Jan 2004 07:00:00 gmt", DT(2004, 1, 5, 7, 0)},
        {"Sun Nov  6 08:49:37 2005", DT(2005, 11, 6, 8, 49, 37)},
        {"Sat, 03 May 2003", D(2003, 5, 3)},
        {"Sat, 03 May 2003 25:61:00 GMT", D(2003, 5, 3)},   // no such time of day
        {"Thu, 31 Feb 2024 10:00:00 GMT", QorDateTime()},    // no such day
        {"Sun, 06 Nov 1994 08:49:37 GMT", QorDateTime()},    // a year before 1999
        {"Last-Modified: 03 2003 10:00:00", QorDateTime()},  // no month
        {"", QorDateTime()},
    };
    for (const auto &c : headers)
        EXPECT_EQ(DataZNaglowkaSieci(QString::fromUtf8(c.header)), c.d) << c.header;
}

TEST(DatyZLiczbIZNaglowkow, RomanNumerals)
{
    const struct { int n; const char *text; } cases[] = {
        {1, "I"}, {4, "IV"}, {9, "IX"}, {12, "XII"}, {14, "XIV"}, {40, "XL"}, {90, "XC"},
        {400, "CD"}, {1999, "MCMXCIX"}, {2026, "MMXXVI"}, {3888, "MMMDCCCLXXXVIII"},
        {3999, "MMMCMXCIX"}, {4000, "4000"}, {0, "0"}, {-5, "-5"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LiczbaRzymska(c.n), QString::fromUtf8(c.text)) << c.n;
}

TEST(DatyZTekstu, TypedDates)
{
    const struct { const char *text; QorDateTime d; } cases[] = {
        {"5-05-2003", D(2003, 5, 5)}, {"5-5-2003", D(2003, 5, 5)}, {"05.05.2003", D(2003, 5, 5)},
        {" 5/5/2003 ", D(2003, 5, 5)}, {"2003-05-05", D(2003, 5, 5)}, {"20030505", D(2003, 5, 5)},
        {"29-02-2004", D(2004, 2, 29)},
        {"29-02-2003", QorDateTime()}, {"5-05.2003", QorDateTime()}, {"5-05-03", QorDateTime()},
        {"jutro", QorDateTime()}, {"2003-13-01", QorDateTime()}, {"", QorDateTime()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DataZTekstu(QString::fromUtf8(c.text)), c.d) << c.text;

    EXPECT_EQ(DataZTekstuLubBlad(QStringLiteral("2003-05-05")), D(2003, 5, 5));
    EXPECT_TRUE(DataZTekstuLubBlad(QStringLiteral("  ")).isNull());
    try {
        DataZTekstuLubBlad(QStringLiteral("31-02-2003"));
        FAIL() << "no error for 31 February";
    } catch (const QorError &e) {
        EXPECT_TRUE(e.text().startsWith(QStringLiteral("31-02-2003 nie jest datą!\n"))) << e.what();
    }
}

TEST(DatyZTekstu, ADateFieldKeepsTheDayTypedOrSaysWhyNot)
{
    const struct { const char *text; QorDateTime d; const char *why; } cases[] = {
        {"01.01.2020", D(2020, 1, 1), ""},  // never another day of the month
        {"25.11.2019", D(2019, 11, 25), ""},
        {"1-1-2020", D(2020, 1, 1), ""},
        {"31-12-1899", QorDateTime(), "zbyt odległa"},
        {"31-02-2020", QorDateTime(), "Nie ma takiego dnia: 31-02-2020."},
        {"2020-13-01", QorDateTime(), "Nie ma takiego dnia"},
        {"1.1.20", QorDateTime(), "„1.1.20” nie jest datą"},
        {"jutro", QorDateTime(), "nie jest datą"},
    };
    for (const auto &c : cases) {
        const DataPola p = OdczytajDatePola(QString::fromUtf8(c.text));
        EXPECT_EQ(p.data, c.d) << c.text;
        EXPECT_FALSE(p.pusta) << c.text;
        if (*c.why)
            EXPECT_TRUE(p.powod.contains(QString::fromUtf8(c.why))) << c.text << ": " << p.powod.toStdString();
        else
            EXPECT_TRUE(p.powod.isEmpty()) << c.text;
    }
    EXPECT_TRUE(OdczytajDatePola(QStringLiteral(" ")).pusta);
}
