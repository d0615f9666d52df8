// The two programs as a user starts them.
#include "buildinfo.h"
#include "support/clirun.h"
#include "support/testprofile.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(Programs, CliPrintsVersionAndRejectsUnknownCommands)
{
    const CliResult v = RunCli({"--version"});
    EXPECT_EQ(v.code, 0);
    EXPECT_EQ(v.out, QStringLiteral("Welorat Plus %1\n").arg(buildinfo::fileVersion));

    const CliResult bad = RunCli({"nieznane"});
    EXPECT_EQ(bad.code, 2);
    EXPECT_TRUE(bad.err.contains("Nieznane polecenie: nieznane"));
}

TEST(Programs, DesktopStartsOffscreenAndEndsCleanly)
{
    TestProfile profile;
    // A fresh profile: the first start creates its empty databases without a message.
    const CliResult r = StartDesktop(profile, QByteArray());
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    // The start wrote the program's path for the other programs of the suite.
    EXPECT_TRUE(TestProfile::readFile(profile.root() + "konfiguracja/rejestr-komputera.ini").contains("welorat"));
    // The lock of the single-instance rule is gone after a clean end.
    EXPECT_TRUE(QDir(profile.root() + "run").entryList(QDir::Files).isEmpty());
}
