// The two programs as a user starts them.
#include "buildinfo.h"
#include "support/testprofile.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

namespace {
struct ProcessResult
{
    int code;
    QString out, err;
};

ProcessResult run(const QString &program, const QStringList &args, const QProcessEnvironment &env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}
} // namespace

TEST(Programs, CliPrintsVersionAndRejectsUnknownCommands)
{
    const auto env = QProcessEnvironment::systemEnvironment();
    const ProcessResult v = run(WELORAT_CLI, {"--version"}, env);
    EXPECT_EQ(v.code, 0);
    EXPECT_EQ(v.out, QStringLiteral("Welorat Plus %1\n").arg(buildinfo::fileVersion));

    const ProcessResult bad = run(WELORAT_CLI, {"nieznane"}, env);
    EXPECT_EQ(bad.code, 2);
    EXPECT_TRUE(bad.err.contains("Nieznane polecenie: nieznane"));
}

TEST(Programs, DesktopStartsOffscreenAndEndsCleanly)
{
    TestProfile profile;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("WELORAT_HOME", profile.root());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("WELORAT_QUIT_AFTER_START", "1");
    // A fresh profile: the first start offers to create each working database file.
    const QString answers = profile.writeFile("odpowiedzi.txt", "~Inny program Studio QOR\tOK\n"
                                                                  + QByteArray("Nie powiodła się inicjalizacja\tOK\n").repeated(6));
    env.insert("WELORAT_TEST_ANSWERS", answers);
    const ProcessResult r = run(WELORAT_DESKTOP, {}, env);
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    // The start wrote the program's path for the other programs of the suite.
    EXPECT_TRUE(TestProfile::readFile(profile.root() + "konfiguracja/rejestr-komputera.ini").contains("welorat"));
    // The lock of the single-instance rule is gone after a clean end.
    EXPECT_TRUE(QDir(profile.root() + "run").entryList(QDir::Files).isEmpty());
}
