// The desktop program's first and second start with a fresh profile: the working database
// files are created after the documented question, then read back without a word.
#include "storage/storagetest.h"
#include "support/clirun.h"
#include "support/testprofile.h"


TEST(DatabaseStartup, FirstStartCreatesWorkingFilesAfterAskingSecondStartReadsThemSilently)
{
    TestProfile profile;
    const QString data = profile.root() + "Dane/";
    // Asked in the documented order: users, contractors, journal, plan, cash report, list.
    const QStringList files = {"Użytkownicy.dat", "Kontrahenci.dat", "Dziennik Zetorka.dat",
                               "Plan Zetorka.dat", "Raport kasowy.dat", "zbiorówka.dat"};
    QByteArray answers;
    for (const QString &f : files)
        answers += (f + ": Nie powiodła się inicjalizacja bazy danych.\tOK\n").toUtf8();
    const CliResult first = StartDesktop(profile, answers);
    ASSERT_EQ(first.code, 0) << first.err.toStdString();

    const QByteArray emptyGenericList("\0\0\0\0\0\0\x01", 7);
    for (const QString &f : files)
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

    // The second start asks nothing (any message would fail it) and changes no file.
    const QDateTime before = QFileInfo(data + files.first()).lastModified();
    const CliResult second = StartDesktop(profile, QByteArray());
    ASSERT_EQ(second.code, 0) << second.err.toStdString();
    EXPECT_EQ(QFileInfo(data + files.first()).lastModified(), before);
}

TEST(DatabaseStartup, DecliningTheQuestionCreatesNothingAndAnUnexpectedMessageFailsTheRun)
{
    TestProfile profile;
    const CliResult declined = StartDesktop(profile, QByteArray("Nie powiodła się inicjalizacja\tAnuluj\n").repeated(6));
    ASSERT_EQ(declined.code, 0) << declined.err.toStdString();
    // No working list was created; only the shipped reference lists were copied in.
    QStringList created = QDir(profile.root() + "Dane/").entryList({"*.dat"}, QDir::Files);
    created.sort(Qt::CaseInsensitive);
    EXPECT_EQ(created, QStringList({"banki.dat", "Miasta.dat", "Oddzialy.dat", "skarbowe.dat"}));
    // The questions come again at the next start; an empty script fails the run.
    const CliResult unexpected = StartDesktop(profile, QByteArray());
    EXPECT_EQ(unexpected.code, 3);
    EXPECT_TRUE(unexpected.err.contains("NIEOCZEKIWANY KOMUNIKAT"));
}
