// welorat-cli backup and restore: the same archives and the same restore as the program's.
#include "storage/backuptest.h"
#include "storage/rawcabinet.h"
#include "support/clirun.h"

#include <QProcess>

TEST_F(BackupTest, CliBackupAndRestoreOfNamedFiles)
{
    // Saves the six working databases with three items each, tagged "skrypt"; banki.dat is a
    // further file in the data folder, and the counts are 6 for the plain backup and 7 for
    // --reference.
    const QList<tQorList *> lists = openWorkingSix(QStringLiteral("skrypt"));
    WriteFile(data + QStringLiteral("banki.dat"), "banki");
    const QString archive = backups + QStringLiteral("nocna.qor");

    CliResult r = RunCli({QStringLiteral("backup"), archive});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Zapisałem kopię zapasową ") + QDir::toNativeSeparators(archive)
                               + QStringLiteral(": 6 plików")))
        << r.out.toStdString();
    // gcab -t lists the entries, which shows that the archive is a standard cabinet and gives the
    // order in which the six files were stored.
    QProcess gcab;
    gcab.start(QStringLiteral("gcab"), {QStringLiteral("-t"), archive});
    ASSERT_TRUE(gcab.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(gcab.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
              QStringList({"Dziennik Zetorka.dat", "Kontrahenci.dat", "Użytkownicy.dat", "Raport kasowy.dat",
                           "Plan Zetorka.dat", "zbiorówka.dat"}));
    // The --reference form, given an archive path of its own.
    r = RunCli({QStringLiteral("backup"), QStringLiteral("--reference"), backups + QStringLiteral("pełna.qor")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral(": 7 plików")));

    const QByteArray saved = ReadFile(lists.at(1)->FileName);
    // Contractors are overwritten with three items and saved, so a restore has something to undo;
    // the users' bytes are kept to show that only the named file comes back.
    fill(lists.at(1), QStringLiteral("zepsute"), 3);
    ASSERT_TRUE(lists.at(1)->Save());
    const QByteArray users = ReadFile(lists.at(0)->FileName);

    // Every name is looked up before anything is written.
    r = RunCli({QStringLiteral("restore"), archive, QStringLiteral("Kontrahenci.dat"), QStringLiteral("brak.dat")});
    // Exit code 1 for the refusal, and the name that did exist was not restored either.
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Nie znalazłem pliku w archiwum: brak.dat"))) << r.err.toStdString();
    EXPECT_NE(ReadFile(lists.at(1)->FileName), saved);

    // Without --yes the command line answers the question before replacing a file "no".
    r = RunCli({QStringLiteral("restore"), archive, QStringLiteral("Kontrahenci.dat")});
    // Refused with code 1, and the file keeps its changed bytes.
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(ReadFile(lists.at(1)->FileName), saved);
    // --yes goes before the command word.
    r = RunCli({QStringLiteral("--yes"), QStringLiteral("restore"), archive, QStringLiteral("Kontrahenci.dat")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Odtworzyłem Kontrahenci.dat jako ")
                               + QDir::toNativeSeparators(lists.at(1)->FileName)));
    EXPECT_EQ(ReadFile(lists.at(1)->FileName), saved);
    EXPECT_EQ(ReadFile(lists.at(0)->FileName), users);

    // A hostile archive is refused with its reason.
    const QString hostile = backups + QStringLiteral("obca.qor");
    // The archive is built raw, because its entry name climbs out of the folder.
    WriteFile(hostile, MakeRawCabinet({{"..\\Kontrahenci.dat", "x"}}));
    r = RunCli({QStringLiteral("restore"), hostile, QStringLiteral("Kontrahenci.dat")});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("niedozwolona nazwa pliku w archiwum"))) << r.err.toStdString();
    // The refusal leaves the file as the previous restore wrote it.
    EXPECT_EQ(ReadFile(lists.at(1)->FileName), saved);

    // Code 2 when a command lacks its arguments: backup with no archive, or restore with no file
    // names.
    EXPECT_EQ(RunCli({QStringLiteral("backup")}).code, 2);
    EXPECT_EQ(RunCli({QStringLiteral("restore"), archive}).code, 2);
}
