// The interest-rate file "odsetki.dat": what a hand-written or damaged file reads as, what
// the program writes back, and the file the program ships.
#include "base/inifile.h"
#include "base/paths.h"
#include "base/qorerror.h"
#include "reference/interestratesfile.h"
#include "reference/shippeddata.h"
#include "rules/interest.h"
#include "support/testprofile.h"

#include <QDate>
#include <QFile>
#include <gtest/gtest.h>

namespace {

const QString kShipped = QStringLiteral(WELORAT_BINARY_DIR "/programs/");

IniFile parsed(const QByteArray &bytes)
{
    IniFile ini;
    ini.parse(bytes);
    return ini;
}

int naDzien(const QList<WpisStawki> &t, int y, int m, int day)
{
    return WartoscNaDzien(t, y * 10000 + m * 100 + day);
}

TEST(InterestRateFile, ReadsEntriesAsTheyStandAndDamagedOnesAsEmpty)
{
    const StawkiOdsetek s = OdczytajStawki(parsed(
        "; stawki\r\n[Ustawowe]\r\n1=3000;20020101\r\n2=abc;20030101\r\n3=1200;20030230\r\n4=1100\r\n"
        "20=900;20100101\r\n501=1;20200101\r\n"
        "[Podatkowe]\r\n1=1500;20100101\r\n2=1000;20050101\r\n3=99999999999;20110101\r\n4=;\r\n"));
    ASSERT_EQ(s.ustawowe.size(), 20);                     // key 20 kept, key 501 beyond the limit
    EXPECT_EQ(s.ustawowe.at(0), (WpisStawki{20020101, 3000}));
    EXPECT_EQ(s.ustawowe.at(1), (WpisStawki{20030101, 0}));  // unreadable rate reads as 0
    EXPECT_EQ(s.ustawowe.at(2), WpisStawki{});               // 30 February is no day
    EXPECT_EQ(s.ustawowe.at(3), WpisStawki{});               // no date
    EXPECT_EQ(s.ustawowe.at(19), (WpisStawki{20100101, 900}));
    ASSERT_EQ(s.podatkowe.size(), 4);
    EXPECT_EQ(s.podatkowe.at(2), (WpisStawki{20110101, 0}));
    EXPECT_TRUE(s.progi.isEmpty());

    // Key order decides: the later key with its earlier date wins from 2010 on.
    EXPECT_EQ(naDzien(s.podatkowe, 2004, 12, 31), 0);
    EXPECT_EQ(naDzien(s.podatkowe, 2005, 1, 1), 1000);
    EXPECT_EQ(naDzien(s.podatkowe, 2010, 6, 1), 1000);
    EXPECT_EQ(naDzien(s.podatkowe, 2011, 6, 1), 0);
    EXPECT_EQ(naDzien(s.ustawowe, 2002, 1, 1), 3000);
    EXPECT_EQ(naDzien(s.ustawowe, 2003, 5, 1), 0);
    EXPECT_EQ(naDzien(s.ustawowe, 2011, 1, 1), 900);
}

TEST(InterestRateFile, WritesEveryEntryAndKeepsTheRestOfTheFile)
{
    IniFile ini = parsed("; moje stawki\r\n[Inne]\r\nklucz=wartosc\r\n[Ustawowe]\r\n1=700;20160101\r\n");
    StawkiOdsetek s;
    for (int i = 0; i < 20; ++i)
        s.ustawowe << WpisStawki{20160101 + i, 700 + i};
    s.podatkowe = {{20141009, 800}};
    s.progi = {{20250101, 870}};
    ZapiszStawki(ini, s);
    const QByteArray bytes = ini.serialize();
    EXPECT_TRUE(bytes.startsWith("; moje stawki\r\n[Inne]\r\nklucz=wartosc\r\n"));
    EXPECT_TRUE(bytes.contains("[Podatkowe]\r\n1=800;20141009\r\n2=0;0\r\n"));
    EXPECT_TRUE(bytes.contains("41=0;0\r\n"));
    EXPECT_FALSE(bytes.contains("42="));
    EXPECT_TRUE(bytes.contains("20=719;20160120\r\n"));
    EXPECT_TRUE(bytes.contains("[Progi]\r\n1=870;20250101\r\n"));
    // Read back: the padding entries are empty and never count.
    const StawkiOdsetek back = OdczytajStawki(parsed(bytes));
    EXPECT_EQ(back.ustawowe, s.ustawowe);
    EXPECT_EQ(back.podatkowe.size(), kWpisowPodatkowych);
    EXPECT_EQ(back.podatkowe.first(), s.podatkowe.first());
    EXPECT_EQ(naDzien(back.podatkowe, 2030, 1, 1), 800);
}

TEST(InterestRateFile, ChangedTablesAreWrittenAtOnceAndReadAgain)
{
    TestProfile profile;
    ResetPathCache();
    SetShippedReferenceDataDir(profile.root() + "brak/");
    StawkiOdsetek s;
    s.podatkowe = {{20260305, 1050}};
    s.progi = {{20250101, 870}};
    ZmienStawkiOdsetek(s);
    ASSERT_TRUE(QFile::exists(InterestRatesPath()));
    WczytajStawkiOdsetek();
    EXPECT_EQ(StawkiProgramu().podatkowe.first(), s.podatkowe.first());
    EXPECT_EQ(StawkiProgramu().progi, s.progi);
    SetShippedReferenceDataDir(QString());
}

TEST(ShippedInterestRates, ANewDataFolderGetsTheRealContinuousSeries)
{
    TestProfile profile;
    ResetPathCache();
    SetShippedReferenceDataDir(kShipped);
    ASSERT_FALSE(QFile::exists(InterestRatesPath()));
    WczytajStawkiOdsetek();
    ASSERT_TRUE(QFile::exists(InterestRatesPath()));
    const StawkiOdsetek &s = StawkiProgramu();
    // Tax arrears: continuous from 26 August 2004, across the change of the law on
    // 9 November 2010 (200 % of the lombard rate, then 2 points more).
    EXPECT_EQ(naDzien(s.podatkowe, 2004, 8, 25), 0);
    EXPECT_EQ(naDzien(s.podatkowe, 2005, 1, 1), 1600);
    EXPECT_EQ(naDzien(s.podatkowe, 2008, 11, 27), 1450);
    EXPECT_EQ(naDzien(s.podatkowe, 2010, 11, 8), 1000);
    EXPECT_EQ(naDzien(s.podatkowe, 2010, 11, 9), 1200);
    EXPECT_EQ(naDzien(s.podatkowe, 2011, 6, 1), 1350);
    EXPECT_EQ(naDzien(s.podatkowe, 2014, 10, 8), 1000);
    EXPECT_EQ(naDzien(s.podatkowe, 2014, 10, 9), 800);
    EXPECT_EQ(naDzien(s.podatkowe, 2022, 9, 8), 1650);
    EXPECT_EQ(naDzien(s.podatkowe, 2025, 12, 3), 1150);
    EXPECT_EQ(naDzien(s.podatkowe, 2026, 3, 5), 1050);
    // Statutory interest for delay: all 24 rates since 2016 are there.
    EXPECT_EQ(s.ustawowe.size(), 24);
    EXPECT_EQ(naDzien(s.ustawowe, 2016, 1, 1), 700);
    EXPECT_EQ(naDzien(s.ustawowe, 2020, 5, 29), 560);
    EXPECT_EQ(naDzien(s.ustawowe, 2026, 6, 1), 925);
    // The tax-interest threshold.
    EXPECT_EQ(naDzien(s.progi, 2025, 1, 1), 870);
    EXPECT_EQ(naDzien(s.progi, 2024, 12, 31), 660);
    SetShippedReferenceDataDir(QString());
}

TEST(ShippedInterestRates, TaxInterestAcrossTheOldEndOfTheSeries)
{
    TestProfile profile;
    ResetPathCache();
    SetShippedReferenceDataDir(kShipped);
    WczytajStawkiOdsetek();
    // 10 000 zł due 30 June 2014, paid 31 December 2014: 1 July to 8 October (100 days) at
    // 10 %, 273,97 zł; 9 October to 31 December (84 days) at 8 %, 184,11 zł; 458,08 zł, so
    // 458 zł. (Without the older rates the first 100 days counted as 0 % and gave 184 zł.)
    const OdsetkiPodatkowe o = ObliczOdsetkiPodatkowe(Kwota::fromZlote(10000), QorDateTime::fromDate(QDate(2014, 6, 30)),
                                                      QorDateTime::fromDate(QDate(2014, 12, 31)), StawkiProgramu());
    EXPECT_EQ(o.dni, 184);
    EXPECT_EQ(o.wyliczone, Kwota::fromGrosze(45808));
    EXPECT_EQ(o.naleznie, Kwota::fromZlote(458));
    // A day before the first rate of the series is refused with that first day.
    try {
        ObliczOdsetkiPodatkowe(Kwota::fromZlote(10000), QorDateTime::fromDate(QDate(2004, 3, 15)),
                               QorDateTime::fromDate(QDate(2005, 3, 15)), StawkiProgramu());
        ADD_FAILURE() << "counted days without a rate";
    } catch (const QorError &e) {
        EXPECT_EQ(e.text().section(u'\n', 0, 0), QStringLiteral("%Program zna stawki odsetek za zwłokę dopiero od 26.08.2004."));
    }
    SetShippedReferenceDataDir(QString());
}

TEST(ShippedInterestRates, BuiltFromTheTablesLeavingOutWhatCannotBeRead)
{
    QStringList skipped;
    const StawkiOdsetek s = StawkiZTabel(
        "rate_type\tvalid_from\trate_percent_per_year\tseries\n"
        "tax_arrears_basic\t2008-01-31\t13.50\tisolated\n"
        "tax_arrears_basic\t2014-10-09\t8.00\tcontinuous\n"
        "tax_arrears_basic\t2022-02-30\t8.50\tcontinuous\n"
        "tax_arrears_basic\t2022-03-09\t10,00\tcontinuous\n"
        "tax_arrears_basic\t2022-04-07\t12.5\tcontinuous\n"
        "statutory_delay\t2016-01-01\t7\tcontinuous\n"
        "commercial_delay\t2016-01-01\t9.50\tcontinuous\n",
        "valid_from\tthreshold_zl\n2025-01-01\t8.70\n", &skipped);
    EXPECT_EQ(s.podatkowe, (QList<WpisStawki>{{20141009, 800}, {20220407, 1250}}));
    EXPECT_EQ(s.ustawowe, (QList<WpisStawki>{{20160101, 700}}));
    EXPECT_EQ(s.progi, (QList<WpisStawki>{{20250101, 870}}));
    EXPECT_EQ(skipped.size(), 2);
}

} // namespace
