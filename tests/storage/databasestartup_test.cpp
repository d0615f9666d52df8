// The desktop program's first and later starts: a fresh profile gets its empty working
// database files without a word; files missing from a data folder that holds others are
// created too and named in one calm message.
#include "storage/storagetest.h"
#include "support/clirun.h"
#include "support/testprofile.h"

#include <QFile>

namespace {
const QStringList kWorkingFiles = {"Użytkownicy.dat", "Kontrahenci.dat", "Dziennik Zetorka.dat",
                                   "Plan Zetorka.dat", "Raport kasowy.dat", "zbiorówka.dat"};
} // namespace

TEST(DatabaseStartup, FirstStartCreatesWorkingFilesSilentlyAndTheSecondReadsThem)
{
    TestProfile profile;
    const QString data = profile.root() + "Dane/";
    // No message at all: an empty answer file fails the run on any message.
    const CliResult first = StartDesktop(profile, QByteArray());
    ASSERT_EQ(first.code, 0) << first.err.toStdString();

    const QByteArray emptyGenericList("\0\0\0\0\0\0\x01", 7);
    for (const QString &f : kWorkingFiles)
        EXPECT_EQ(TestProfile::readFile(data + f), emptyGenericList) << f.toStdString();
    // Reference databases are never created empty.
    EXPECT_FALSE(QFileInfo::exists(data + "Typowi kontrahenci.dat"));
    // Each created path is remembered machine-wide and per user.
    const QByteArray machine = TestProfile::readFile(profile.root() + "konfiguracja/rejestr-komputera.ini");
    const QByteArray user = TestProfile::readFile(profile.root() + "konfiguracja/rejestr-uzytkownika.ini");
    for (const char *name : {"tts_Uzytkownicy", "tts_Kontrahenci", "tts_Zbiorowka"}) {
        EXPECT_TRUE(machine.contains(name)) << name;
        EXPECT_TRUE(user.contains(name)) << name;
    }

    // The second start asks nothing and changes no file.
    const QDateTime before = QFileInfo(data + kWorkingFiles.first()).lastModified();
    const CliResult second = StartDesktop(profile, QByteArray());
    ASSERT_EQ(second.code, 0) << second.err.toStdString();
    EXPECT_EQ(QFileInfo(data + kWorkingFiles.first()).lastModified(), before);
}

TEST(DatabaseStartup, FilesMissingBesideOthersAreCreatedAndNamedOnce)
{
    TestProfile profile;
    const QString data = profile.root() + "Dane/";
    ASSERT_EQ(StartDesktop(profile, QByteArray()).code, 0);
    ASSERT_TRUE(QFile::remove(data + "Kontrahenci.dat"));
    ASSERT_TRUE(QFile::remove(data + "Dziennik Zetorka.dat"));

    // One information message names both files (and nothing else is asked).
    const CliResult r = StartDesktop(profile, QByteArray("Kontrahenci.dat, Dziennik Zetorka.dat\tOK\n"));
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(data + "Kontrahenci.dat"));
    EXPECT_TRUE(QFileInfo::exists(data + "Dziennik Zetorka.dat"));
    // They are back, so the next start is silent again.
    EXPECT_EQ(StartDesktop(profile, QByteArray()).code, 0);
}
