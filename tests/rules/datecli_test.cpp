#include "support/clirun.h"

#include <gtest/gtest.h>

TEST(CliDate, ShowsTheDateAndTheNextWorkingDay)
{
    struct Case { QStringList args; const char *out; };
    const Case cases[] = {
        {{"date", "2003-05-05"}, "5-05-2003\nponiedziałek, 5 maja 2003\ndzień roboczy\n"},
        {{"date", "3-5-2003"},
         "3-05-2003\nsobota, 3 maja 2003\nświęto: Święto Narodowe Trzeciego Maja\n"
         "najbliższy dzień roboczy: 5-05-2003\n"},
        {{"date", "24.12.2025"},
         "24-12-2025\nśroda, 24 grudnia 2025\nświęto: Wigilia Bożego Narodzenia\n"
         "najbliższy dzień roboczy: 29-12-2025\n"},
        {{"date", "20260103"},
         "3-01-2026\nsobota, 3 stycznia 2026\ndzień wolny\nnajbliższy dzień roboczy: 5-01-2026\n"},
        {{"date", "today", "--phrase"}, "dzisiaj\n"},
        {{"date", "--phrase", "dzisiaj"}, "dzisiaj\n"},
    };
    for (const Case &c : cases) {
        const CliResult r = RunCli(c.args);
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, QString::fromUtf8(c.out)) << c.args.join(' ').toStdString();
    }

    const CliResult bad = RunCli({"date", "31-02-2003"});
    EXPECT_EQ(bad.code, 1);
    EXPECT_EQ(bad.out, "");
    EXPECT_TRUE(bad.err.startsWith(QStringLiteral("31-02-2003 nie jest datą!\n"))) << bad.err.toStdString();
    EXPECT_EQ(RunCli({"date"}).code, 2);
}

TEST(CliDue, QuickPaymentDueDates)
{
    struct Case { QStringList args; const char *out; };
    const Case cases[] = {
        {{"due", "50", "--on", "2003-05-10"},
         "termin: 26-05-2003 (poniedziałek, 26 maja 2003)\nsymbol: JPK_V7M\nkonto: -222-2\nokres: 03M04\n"},
        {{"due", "--on", "15-01-2003", "PIT-4R (zaliczki pracowników) za ten miesiąc"},
         "termin: 20-02-2003 (czwartek, 20 lutego 2003)\nsymbol: PIT-4R\nkonto: -222-3\nokres: 03M01\n"},
        {{"due", "ryczałt (ppe) za ostatni miesiąc", "--on", "2014-04-03"},
         "termin: 22-04-2014 (wtorek, 22 kwietnia 2014)\nsymbol: PPE\nkonto: -222-3\nokres: 14M03\n"},
    };
    for (const Case &c : cases) {
        const CliResult r = RunCli(c.args);
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, QString::fromUtf8(c.out)) << c.args.join(' ').toStdString();
    }

    const CliResult unknown = RunCli({"due", "51"});
    EXPECT_EQ(unknown.code, 2);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("Nieznana szybka płatność: 51"))) << unknown.err.toStdString();
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("150: VAT (JPK_V7M) za ten miesiąc")));
    const CliResult badDate = RunCli({"due", "50", "--on", "jutro"});
    EXPECT_EQ(badDate.code, 1);
    EXPECT_TRUE(badDate.err.startsWith(QStringLiteral("jutro nie jest datą!"))) << badDate.err.toStdString();
    EXPECT_EQ(RunCli({"due"}).code, 2);
}
