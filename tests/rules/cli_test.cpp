#include "support/clirun.h"

#include <gtest/gtest.h>

TEST(CliWords, PrintsTheAmountInEachStyle)
{
    struct Case { QStringList args; const char *out; };
    const Case cases[] = {
        {{"words", "105,20"}, "sto pięć 20/100\n"},
        {{"words", "105.20", "--style", "cyfry"}, "jed*zer*pie*zł*dwa*zer*gr\n"},
        {{"words", "--style", "cyfry-ulamek", "105,20 zł"}, "jed*zer*pie*zł*20/100\n"},
        {{"words", "-1,5"}, "minus jeden 50/100\n"},
        {{"words", "7", "gr"}, "zero 07/100\n"},
        {{"words", "2147483647"},
         "dwa miliardy sto czterdzieści siedem milionów czterysta osiemdziesiąt trzy tysiące "
         "sześćset czterdzieści siedem 00/100\n"},
    };
    for (const Case &c : cases) {
        const CliResult r = RunCli(c.args);
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, QString::fromUtf8(c.out)) << c.args.join(' ').toStdString();
    }
}

TEST(CliAmount, PrintsHowATextIsRead)
{
    EXPECT_EQ(RunCli({"amount", "5 gr"}).out, "0,05 zł\n");
    EXPECT_EQ(RunCli({"amount", "1.234,567"}).out, QString::fromUtf8("1\u00A0234,57 zł\n"));
    EXPECT_EQ(RunCli({"amount", "150", "gr"}).out, "1,50 zł\n");

    const CliResult bad = RunCli({"amount", "12 zł 50 gr"});
    EXPECT_EQ(bad.code, 1);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err, "12 zł 50 gr nie jest liczbą!\n");

    EXPECT_EQ(RunCli({"amount"}).code, 2);
    EXPECT_EQ(RunCli({"words"}).code, 2);
    const CliResult style = RunCli({"words", "5", "--style", "rzymskie"});
    EXPECT_EQ(style.code, 2);
    EXPECT_TRUE(style.err.contains("rzymskie")) << style.err.toStdString();
}

TEST(CliCheck, VerdictAndExitCodeForEachKind)
{
    struct Case { QStringList args; int code; const char *out; };
    const Case cases[] = {
        {{"check", "nip", "123-456-32-18"}, 0, "NIP 123-456-32-18: poprawny\n"},
        {{"check", "nip", "1234563219"}, 1, "NIP 1234563219: błędny\n"},
        {{"check", "regon", "123456785"}, 0, "REGON 123456785: poprawny\n"},
        {{"check", "pesel", "44051401358"}, 1, "PESEL 44051401358: błędny\n"},
        {{"check", "sortcode", "10101140"}, 0, "Numer rozliczeniowy 10101140: poprawny\n"},
        {{"check", "nrb", "80", "1010", "1140", "0066", "6622", "2300", "0000"}, 0,
         "NRB 80 1010 1140 0066 6622 2300 0000: poprawny\n"},
        {{"check", "nrb", "PL80101011400066662223000000"}, 1, "NRB PL80101011400066662223000000: błędny\n"},
        {{"check", "iban", "PL80101011400066662223000000"}, 0, "IBAN PL80101011400066662223000000: poprawny\n"},
        {{"check", "IBAN", "81101011400066662223000000"}, 1, "IBAN 81101011400066662223000000: błędny\n"},
    };
    for (const Case &c : cases) {
        const CliResult r = RunCli(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString();
        EXPECT_EQ(r.out, QString::fromUtf8(c.out));
    }
    EXPECT_EQ(RunCli({"check", "nip"}).code, 2);
    const CliResult unknown = RunCli({"check", "krs", "0000012345"});
    EXPECT_EQ(unknown.code, 2);
    EXPECT_TRUE(unknown.err.contains("krs")) << unknown.err.toStdString();
}
