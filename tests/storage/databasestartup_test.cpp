// The desktop program's first and second start with a fresh profile: the working database
// files are created after the documented question, then read back without a word.
#include "storage/storagetest.h"
#include "support/testprofile.h"

#include <QProcess>

namespace {

int startDesktop(const TestProfile &profile, const QByteArray &answers, QString *err)
{
    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("WELORAT_HOME", profile.root());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("WELORAT_QUIT_AFTER_START", "1");
    // Other developers' programs of the suite may run on the same machine meanwhile.
    env.insert("WELORAT_TEST_ANSWERS",
               profile.writeFile("odpowiedzi.txt", "~Inny program Studio QOR\tOK\n" + answers));
    p.setProcessEnvironment(env);
    p.start(WELORAT_DESKTOP, {});
    EXPECT_TRUE(p.waitForFinished(60000));
    *err = QString::fromUtf8(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

} // namespace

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
    QString err;
    ASSERT_EQ(startDesktop(profile, answers, &err), 0) << err.toStdString();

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
    ASSERT_EQ(startDesktop(profile, QByteArray(), &err), 0) << err.toStdString();
    EXPECT_EQ(QFileInfo(data + files.first()).lastModified(), before);
}

TEST(DatabaseStartup, DecliningTheQuestionCreatesNothingAndAnUnexpectedMessageFailsTheRun)
{
    TestProfile profile;
    QString err;
    ASSERT_EQ(startDesktop(profile, QByteArray("Nie powiodła się inicjalizacja\tAnuluj\n").repeated(6), &err), 0)
        << err.toStdString();
    // No working list was created; only the shipped reference lists were copied in.
    QStringList created = QDir(profile.root() + "Dane/").entryList({"*.dat"}, QDir::Files);
    created.sort(Qt::CaseInsensitive);
    EXPECT_EQ(created, QStringList({"banki.dat", "Miasta.dat", "Oddzialy.dat", "skarbowe.dat"}));
    // The questions come again at the next start; an empty script fails the run.
    EXPECT_EQ(startDesktop(profile, QByteArray(), &err), 3);
    EXPECT_TRUE(err.contains("NIEOCZEKIWANY KOMUNIKAT"));
}
