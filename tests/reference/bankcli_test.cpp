#include "base/paths.h"
#include "support/clirun.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(CliBank, NamesTheBranchFromTheShippedListInANewProfile)
{
    struct Case { QStringList args; int code; const char *out; };
    const Case cases[] = {
        {{"bank", "83 1010 1023 0000 2613 9510 0000"}, 0, "NBP O. Okręgowy w Warszawie\n"},
        {{"bank", "PL69101000712222525300066500"}, 0, "NBP Centrala - B2B-2\n"},
        {{"bank", "10101127-1234"}, 1, "» nie rozpoznany bank\n"},
    };
    for (const Case &c : cases) {
        const CliResult r = RunCli(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString();
        EXPECT_EQ(r.out, QString::fromUtf8(c.out));
    }
    // The first run copied the shipped lists into the profile's data folder.
    EXPECT_TRUE(QFile::exists(DefaultDataDir() + QStringLiteral("Oddzialy.dat")));
    EXPECT_EQ(RunCli({QStringLiteral("bank")}).code, 2);
}
