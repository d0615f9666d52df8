// Backup names and the clean-up of old copies; full backups (what they hold, the question
// first, the report), the restore of files from them and the extraction for the database
// browser; the end of the program after a restore; the file left by the maker's other
// programs.
#include "base/qorerror.h"
#include "base/settings.h"
#include "rules/qordatetime.h"
#include "storage/backuptest.h"
#include "storage/rawcabinet.h"
#include "storage/datafile.h"

#include <QProcess>

namespace {

// Sets a file's modification time to `days` (fractions too) before today's midnight.
void ageFile(const QString &path, double days)
{
    // The file is opened because Qt's setFileTime works only on an open file.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Whole days by the calendar, so that a change of summer time does not shift the age.
    const int whole = int(days);
    // For 20.9 days: 20 whole days before today's midnight, then minus 0.9 × 86400000 = 77,760,000
    // ms, that is 21 h 36 min earlier.
    const QDateTime when = QDate::currentDate().addDays(-whole).startOfDay().addMSecs(-qint64((days - whole) * 86400000.0));
    ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
}

QStringList filesIn(const QString &folder)
{
    // Only files, sorted by name, so counts and expected lists are stable.
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

QStringList cabinetToolListing(const QString &archive)
{
    // The gcab tool lists the archive, which checks that a tool other than the program's own
    // reader can read it.
    QProcess gcab;
    gcab.start(QStringLiteral("gcab"), {QStringLiteral("-t"), archive});
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(gcab.waitForFinished(30000));
    EXPECT_EQ(gcab.exitCode(), 0);
    // Lines come in the order the tool prints them; empty lines, such as the one after the final
    // newline, are dropped.
    return QString::fromUtf8(gcab.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

TEST(BackupNames, SmallBackupNumbersRunByWeeksOfTheMonth)
{
    // month × 7 + day div 7 after the year's last two digits.
    const struct
    {
        QDate day;
        const char *name;
    } cases[] = {
        {QDate(2026, 1, 1), "Kopia 267 Użytkownicy.dat"},    // 1 × 7 + 0
        {QDate(2026, 3, 6), "Kopia 2621 Użytkownicy.dat"},   // 3 × 7 + 0
        {QDate(2026, 3, 7), "Kopia 2622 Użytkownicy.dat"},   // 3 × 7 + 1
        {QDate(2026, 12, 9), "Kopia 2685 Użytkownicy.dat"},  // 12 × 7 + 1
        {QDate(2026, 12, 31), "Kopia 2688 Użytkownicy.dat"}, // 12 × 7 + 4
    };
    // The year's last two digits come first ("26"). Then, for 31 December: 12 × 7 + 31 div 7 = 84
    // + 4 = 88, giving 2688.
    for (const auto &c : cases)
        EXPECT_EQ(SmallBackupName(QStringLiteral("/dane/Użytkownicy.dat"), c.day),
                  QStringLiteral("/dane/") + QString::fromUtf8(c.name))
            << c.day.toString(Qt::ISODate).toStdString();
}

// Each case is checked against both tests, small copy and full backup.
TEST(BackupNames, OnlyGeneratedNamesCountAsCopies)
{
    const struct
    {
        const char *name;
        bool small, full;
    } cases[] = {
        {"Kopia 2685 Użytkownicy.dat", true, false},
        {"kopia 267 UŻYTKOWNICY.DAT", true, false},
        {"Kopia moich danych Użytkownicy.dat", false, false},
        {"Kopia 2685 Użytkownicy.dat.bak", false, false},
        {"Kopia 12345 Użytkownicy.dat", false, false},
        {"qorKopiaZapasowa_20260307_101112.qor", false, true},
        {"qorKopiaZapasowa_20260307_101112-7-42.qor", false, true},
        {"QORKOPIAZAPASOWA_20260307_101112.CAB", false, true},
        {"qorKopiaZapasowa_20260307_101112.qor.AbC123", false, false}, // an interrupted write
        {"qorKopia ważna, nie kasować.qor", false, false},
        {"qorKopiaZapasowa_2026037_101112.qor", false, false},
    };
    // The cases show that matching ignores case, rejects anything after the extension, and rejects
    // "12345": no date gives more than 12 × 7 + 4 = 88 after the year.
    for (const auto &c : cases) {
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(IsGeneratedSmallBackupName(name, QStringLiteral("Użytkownicy.dat")), c.small) << c.name;
        EXPECT_EQ(IsGeneratedFullBackupName(name), c.full) << c.name;
    }
}

TEST_F(BackupTest, FullBackupNameGetsANumberBeforeTheExtensionWhenTaken)
{
    const QDateTime now(QDate(2026, 3, 7), QTime(10, 11, 12));
    // The generator is asked for a number only when the name is taken. The first call finds the
    // name free and adds nothing.
    const QString first = FullBackupName(backups, now, [] { return 42; });
    EXPECT_EQ(first, backups + QStringLiteral("qorKopiaZapasowa_20260307_101112.qor"));
    WriteFile(first, "x");
    const QString second = FullBackupName(backups, now, [] { return 42; });
    EXPECT_EQ(second, backups + QStringLiteral("qorKopiaZapasowa_20260307_101112-42.qor"));
    WriteFile(second, "x");
    int n = 0;
    // The generator gives 42 first, which is taken, then 5, which is appended after it: "-42-5".
    EXPECT_EQ(FullBackupName(backups, now, [&n] { return n++ == 0 ? 42 : 5; }),
              backups + QStringLiteral("qorKopiaZapasowa_20260307_101112-42-5.qor"));
    // Every one of them is offered by the restore list and known to the clean-up.
    EXPECT_EQ(ListFullBackups(backups).size(), 2);
    EXPECT_TRUE(IsGeneratedFullBackupName(QFileInfo(second).fileName()));
}

TEST_F(BackupTest, CleanUpDeletesGeneratedCopiesFromTheirAgeOnAndNothingElse)
{
    // 21 days: a copy of 20.9 days stays, one of 21.0 goes.
    struct File
    {
        const char *name;
        double age;
        bool staysSmall, staysFull;
    };
    // Each file has 3000 bytes, so the two small copies removed free 6000 bytes, reported as "6
    // kB".
    const File files[] = {
        {"Kopia 2521 Użytkownicy.dat", 20.9, true, true},
        {"Kopia 2522 Użytkownicy.dat", 21.0, false, true},
        {"Kopia 2514 Użytkownicy.dat", 40, false, true},
        {"Kopia moja Użytkownicy.dat", 40, true, true},
        {"Kopia 2514 Kontrahenci.dat", 40, true, true},
        {"qorKopiaZapasowa_20260301_080000.qor", 20.9, true, true},
        {"qorKopiaZapasowa_20260201_080000.qor", 21.0, true, false},
        {"qorKopiaZapasowa_20260101_080000-3.cab", 60, true, false},
        {"qorKopia ważna.qor", 60, true, true},
        {"qorKopiaZapasowa_20260101_080000.qor.x1Y2z3", 60, true, true},
    };
    for (const File &f : files) {
        WriteFile(data + QString::fromUtf8(f.name), QByteArray(3000, 'k'));
        ageFile(data + QString::fromUtf8(f.name), f.age);
    }
    // Both automatic deletions are on, so no question is asked before a file is removed.
    CurrentBackupOptions().deleteSmallAutomatically = true;
    CurrentBackupOptions().deleteFullAutomatically = true;
    // The file being backed up must exist for MakeSmallBackup to copy it and then clean up.
    WriteFile(data + QStringLiteral("Użytkownicy.dat"), "dane");
    {
        ScriptedMessages script;
        // The two small copies removed are the 21.0 and 40 day copies of Użytkownicy.dat. The
        // hand-named copy and the copy of Kontrahenci.dat stay.
        script.expect(QStringLiteral("Liczba usuniętych plików: 2\nZaoszczędziłem ogółem: 6 kB"));
        EXPECT_TRUE(MakeSmallBackup(data + QStringLiteral("Użytkownicy.dat"), true));
    }
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Liczba usuniętych plików: 2"));
        // The two full backups removed are the 21.0 day one and the 60 day ".cab" with a number.
        // The hand-named file and the interrupted write stay.
        EXPECT_EQ(CleanUpOldFullBackups(data, QString(), QDate::currentDate()), 2);
    }
    for (const File &f : files) {
        // The expectation column is chosen by prefix: small copies start with "Kopia".
        const bool small = QString::fromUtf8(f.name).startsWith(QLatin1String("Kopia"));
        EXPECT_EQ(QFileInfo::exists(data + QString::fromUtf8(f.name)), small ? f.staysSmall : f.staysFull) << f.name;
    }

    // Asking instead of deleting automatically: No keeps the file; the last backup is never
    // offered.
    WriteFile(backups + QStringLiteral("qorKopiaZapasowa_20250101_080000.qor"), "a");
    WriteFile(backups + QStringLiteral("qorKopiaZapasowa_20250102_080000.qor"), "b");
    ageFile(backups + QStringLiteral("qorKopiaZapasowa_20250101_080000.qor"), 90);
    ageFile(backups + QStringLiteral("qorKopiaZapasowa_20250102_080000.qor"), 90);
    // Both copies are 90 days old, but the second one passed below is the last backup. So only one
    // question is expected, and declining it keeps the file.
    CurrentBackupOptions().deleteFullAutomatically = false;
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Czy mam usunąć starą, zapewne zbędną kopię zapasową?"), MessageResult::Cancel);
        EXPECT_EQ(CleanUpOldFullBackups(backups, backups + QStringLiteral("qorKopiaZapasowa_20250102_080000.qor"),
                                        QDate::currentDate()),
                  0);
    }
    // Both files remain.
    EXPECT_EQ(filesIn(backups).size(), 2);
}

TEST_F(BackupTest, FullBackupHoldsTheDataFilesAndLeavesOutReferenceListsUnlessAsked)
{
    // Besides the six working lists, two reference list files and qor.ini are written so that
    // their inclusion can be checked.
    const QList<tQorList *> lists = openWorkingSix(QStringLiteral("pełna"));
    WriteFile(data + QStringLiteral("Typowi kontrahenci.dat"), "typowi");
    WriteFile(data + QStringLiteral("banki.dat"), "banki");
    WriteFile(IniFilePath(), "[Sekcja]\r\n");

    FullBackupRequest request;
    request.report = true;
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Kopia zapasowa została wykonana pomyślnie."));
        ASSERT_TRUE(MakeFullBackup(request));
        // The report's detail carries the time the backup took.
        EXPECT_TRUE(script.shown().at(0).detail.contains(QStringLiteral("Wykonanie tej kopii trwało")));
    }
    const QString archive = LastFullBackup();
    EXPECT_TRUE(archive.startsWith(backups + QStringLiteral("qorKopiaZapasowa_")));
    // The settings record the archive's path and only the day of the month, as the next check
    // compares with day().
    EXPECT_EQ(RegReadString(QStringLiteral("-"), QStringLiteral("Kopia zapasowa"), QString()), archive);
    EXPECT_EQ(RegReadInt(QStringLiteral("-"), QStringLiteral("Kopia zapasowa - data"), 0), QorDateTime::today().day());
    const QStringList working = {"Dziennik Zetorka.dat", "Kontrahenci.dat", "Użytkownicy.dat", "Raport kasowy.dat",
                                 "Plan Zetorka.dat", "zbiorówka.dat", "qor.ini"};
    // Without includeReference, the archive holds the six working files plus qor.ini, in this
    // stored order.
    EXPECT_EQ(cabinetToolListing(archive), working);
    const CabinetReader reader(archive);
    for (tQorList *list : lists)
        EXPECT_EQ(reader.extract(reader.indexOf(QFileInfo(list->FileName).fileName())), ReadFile(list->FileName));

    request.includeReference = true;
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Kopia zapasowa została wykonana pomyślnie."));
        ASSERT_TRUE(MakeFullBackup(request));
    }
    // A second backup in the same run gets a new name.
    EXPECT_NE(LastFullBackup(), archive);
    const QStringList all = cabinetToolListing(LastFullBackup());
    EXPECT_TRUE(all.contains(QStringLiteral("banki.dat")));
    EXPECT_TRUE(all.contains(QStringLiteral("Typowi kontrahenci.dat")));
    // Both reference lists are added, making nine entries.
    EXPECT_EQ(all.size(), working.size() + 2);
}

TEST_F(BackupTest, DecliningOrDisabledFullBackupsStillRecordTheDayAndAFailureSaysWhy)
{
    openWorkingSix(QStringLiteral("x"));
    FullBackupRequest request;
    request.askFirst = true;
    request.report = true;
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Pora wykonać kopię zapasową."), MessageResult::Cancel);
        // Declining the question still records today's day, and no archive is written.
        EXPECT_FALSE(MakeFullBackup(request));
    }
    EXPECT_EQ(RegReadInt(QStringLiteral("-"), QStringLiteral("Kopia zapasowa - data"), 0), QorDateTime::today().day());
    EXPECT_TRUE(filesIn(backups).isEmpty());

    // Day 5 is set first, so the next check proves that the disabled path also records today's
    // day.
    RegWriteInt(QStringLiteral("-"), QStringLiteral("Kopia zapasowa - data"), 5);
    CurrentBackupOptions().fullBackups = false;
    EXPECT_FALSE(MakeFullBackup(request)); // nothing asked
    EXPECT_EQ(RegReadInt(QStringLiteral("-"), QStringLiteral("Kopia zapasowa - data"), 0), QorDateTime::today().day());

    // A data file that cannot be packed: no archive at all, and the reason is told.
    CurrentBackupOptions().fullBackups = true;
    request.askFirst = false;
    // The limits are set so that a data file cannot be packed, as the expected detail says.
    SetCabinetLimits({qint64(1) << 20, 10, qint64(1) << 20, 100});
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Nie udało się wykonać kopii zapasowej!"));
        EXPECT_FALSE(MakeFullBackup(request));
        EXPECT_TRUE(script.shown().at(0).detail.contains(QStringLiteral("Plik jest za duży, by go spakować")));
    }
    // The failed backup leaves no partial archive.
    EXPECT_TRUE(filesIn(backups).isEmpty());
}

TEST_F(BackupTest, ReminderComesOnceTheIntervalHasPassed)
{
    openWorkingSix(QStringLiteral("x"));
    const QDate today = QDate::currentDate();
    // With no day recorded, the first call only records today.
    RemindOfFullBackup(today); // never recorded: today is recorded, nothing asked
    EXPECT_EQ(RegReadInt(QStringLiteral("-"), QStringLiteral("Kopia zapasowa - data"), 0), QorDateTime::today().day());
    RemindOfFullBackup(today.addDays(13));
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Pora wykonać kopię zapasową."))
            .expect(QStringLiteral("Kopia zapasowa została wykonana pomyślnie."));
        RemindOfFullBackup(today.addDays(14));
    }
    // The reminder accepted at fourteen days made exactly one backup.
    EXPECT_EQ(ListFullBackups(backups).size(), 1);
}

TEST_F(BackupTest, RestoredFilesReplaceTheirDatabasesAtTheirOwnPlaces)
{
    const QList<tQorList *> lists = openWorkingSix(QStringLiteral("stare"));
    const QString archive = backups + QStringLiteral("qorKopiaZapasowa_20260307_101112.qor");
    QStringList files;
    for (tQorList *l : lists)
        files << l->FileName;
    // The archive holds all six files as they were before the contractors list changes below.
    WriteFilesArchive(archive, files);
    const QByteArray oldContractors = ReadFile(lists.at(1)->FileName);
    fill(lists.at(1), QStringLiteral("nowe"), 5);
    ASSERT_TRUE(lists.at(1)->Save());
    const QByteArray newUsers = ReadFile(lists.at(0)->FileName);

    const CabinetReader reader(archive);
    // Items come in archive order, which is why items.at(indexOf(...)) below finds the contractors
    // entry.
    const QList<RestoreItem> items = RestoreItemsOf(reader);
    ASSERT_EQ(items.size(), 6);
    const RestoreItem &contractors = items.at(reader.indexOf(QStringLiteral("Kontrahenci.dat")));
    EXPECT_EQ(contractors.target, lists.at(1)->FileName);
    EXPECT_EQ(contractors.registryName, QStringLiteral("tts_Kontrahenci"));
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Czy odtworzyć plik z kopii zapasowej?"), MessageResult::Cancel)
            .expect(QStringLiteral("Czy odtworzyć plik z kopii zapasowej?"));
        // The first question, for users, is declined and the second is accepted, so the count is 1
        // and only the contractors file is rewritten.
        EXPECT_EQ(RestoreArchiveItems(reader, {items.at(0), contractors}), 1);
    }
    EXPECT_EQ(ReadFile(lists.at(1)->FileName), oldContractors);
    EXPECT_EQ(ReadFile(lists.at(0)->FileName), newUsers);

    // A file that belongs to no database has nowhere to go.
    const QString foreign = backups + QStringLiteral("obca.qor");
    WriteFile(foreign, MakeRawCabinet({{"cudzy.dat", "x"}}));
    const CabinetReader other(foreign);
    // An entry matching no database gets an empty target, and restoring it throws.
    EXPECT_TRUE(RestoreItemsOf(other).at(0).target.isEmpty());
    try {
        RestoreArchiveItem(other, RestoreItemsOf(other).at(0), QString());
        ADD_FAILURE();
    } catch (const QorError &e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("nie należy do żadnej bazy programu")));
    }
    // In a series the stop is shown and ends the series; what was restored before counts.
    WriteFile(foreign, MakeRawCabinet({{"Kontrahenci.dat", ReadFile(lists.at(1)->FileName)}, {"cudzy.dat", "x"},
                                       {"Użytkownicy.dat", "y"}}));
    const CabinetReader mixed(foreign);
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Czy odtworzyć plik z kopii zapasowej?"))
            .expect(QStringLiteral("nie należy do żadnej bazy programu"));
        // The foreign entry's error is shown as a message and ends the series, leaving the count
        // at 1 for the contractors restored before it.
        EXPECT_EQ(RestoreArchiveItems(mixed, RestoreItemsOf(mixed)), 1);
    }
    // The users entry, "y", was never written.
    EXPECT_EQ(ReadFile(lists.at(0)->FileName), newUsers);
}

TEST_F(BackupTest, RestoringTickedFilesEndsTheProgramAndNoListIsSavedAfterwards)
{
    const QList<tQorList *> lists = openWorkingSix(QStringLiteral("stare"));
    const QString archive = backups + QStringLiteral("qorKopiaZapasowa_20260307_101112.qor");
    WriteFilesArchive(archive, {lists.at(0)->FileName});
    const QByteArray old = ReadFile(lists.at(0)->FileName);
    fill(lists.at(0), QStringLiteral("nowe"), 3);
    ASSERT_TRUE(lists.at(0)->Save());

    int ended = 0;
    SetEndProgramHandler([&ended] { ++ended; });
    const CabinetReader reader(archive);
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Czy odtworzyć plik z kopii zapasowej?"))
            .expect(QStringLiteral("Liczba odtworzonych plików: 1"));
        // The count returned by the restore is passed on, and the program ends once after the
        // count is reported.
        FinishRestoreOfTicked(RestoreArchiveItems(reader, RestoreItemsOf(reader)));
    }
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(ReadFile(lists.at(0)->FileName), old);
    // The list in memory still holds the newer data; it must never be written over the
    // restored file.
    EXPECT_FALSE(lists.at(0)->Save());
    EXPECT_FALSE(SaveAll());
    EXPECT_EQ(ReadFile(lists.at(0)->FileName), old);
}

TEST_F(BackupTest, RestoreFromTheListMakesTheBackupFirstOrAsksWhenItFails)
{
    const QList<tQorList *> lists = openWorkingSix(QStringLiteral("stare"));
    const QString archive = backups + QStringLiteral("qorKopiaZapasowa_20260307_101112.qor");
    WriteFilesArchive(archive, {lists.at(0)->FileName});
    QStringList opened;
    SetRestoreWindowOpener([&opened](const QString &a) {
        opened << a;
        return true;
    });
    int ended = 0;
    SetEndProgramHandler([&ended] { ++ended; });

    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Czy spróbować odtworzyć dane z kopii zapasowej?"))
            .expect(QStringLiteral("Kopia zapasowa została wykonana pomyślnie."))
            .expect(QStringLiteral("Aby zachować integralność danych, zamknę teraz program."));
        // With the box ticked, a backup of the current data is made before the restore window
        // opens. That leaves two archives, and the closing message ends the program.
        RestoreFromListedBackup(archive, true);
    }
    EXPECT_EQ(opened, QStringList{archive});
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(ListFullBackups(backups).size(), 2);

    // The backup cannot be made: the user is told and asked; No stops before the restore.
    SetCabinetLimits({qint64(1) << 20, 10, qint64(1) << 20, 100});
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Czy spróbować odtworzyć dane z kopii zapasowej?"))
            .expect(QStringLiteral("Nie udało się wykonać kopii zapasowej!"))
            .expect(QStringLiteral("Nie udało się wykonać kopii zapasowej aktualnych danych. Czy mimo to odtwarzać"),
                    MessageResult::Cancel);
        RestoreFromListedBackup(archive, true);
    }
    EXPECT_EQ(opened.size(), 1);
    // Without the box ticked the backup is offered; declining it goes straight on.
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Czy spróbować odtworzyć dane z kopii zapasowej?"))
            .expect(QStringLiteral("Wykonać kopię zapasową aktualnie istniejących danych"), MessageResult::Cancel)
            .expect(QStringLiteral("Aby zachować integralność danych"), MessageResult::Cancel);
        // Without the box ticked, the backup is offered and declined, and the window still opens.
        // Declining the closing message leaves ended at 1.
        RestoreFromListedBackup(archive, false);
    }
    EXPECT_EQ(opened.size(), 2);
    EXPECT_EQ(ended, 1);
}

TEST_F(BackupTest, ExtractionForTheBrowserNamesWhatIsMissingAndRemembersWhatItWrote)
{
    const QString archive = backups + QStringLiteral("qorKopiaZapasowa_20260307_101112.qor");
    WriteFile(archive, MakeRawCabinet({{"Kontrahenci.dat", "stare dane"}}));
    const QString target = data + QStringLiteral("import.dat");
    try {
        // The error names the missing file and the archive path, separated by CRLFs, and nothing
        // is recorded as extracted.
        ExtractFileFromBackup(archive, QStringLiteral("Użytkownicy.dat"), target);
        ADD_FAILURE();
    } catch (const QorError &e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("Nie znalazłem pliku „Użytkownicy.dat”\r\nw archiwum \r\n") + archive))
            << e.text().toStdString();
    }
    EXPECT_TRUE(LastExtractedFile().isEmpty());
    // An empty name and a missing archive both throw.
    EXPECT_THROW(ExtractFileFromBackup(archive, QString(), target), QorError);
    EXPECT_THROW(ExtractFileFromBackup(backups + QStringLiteral("brak.qor"), QStringLiteral("a"), target), QorError);
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Plik wypakowano pomyślnie, rozmiar: 10 bajtów"));
        // Names match regardless of case. The reported size is the 10 bytes of "stare dane".
        EXPECT_TRUE(ExtractFileFromBackup(archive, QStringLiteral("kontrahenci.dat"), target));
    }
    EXPECT_EQ(LastExtractedFile(), target);
    EXPECT_EQ(ReadFile(target), QByteArray("stare dane"));
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Plik docelowy już istnieje."), MessageResult::Cancel);
        // Declining to overwrite an existing target returns false and clears the remembered file.
        EXPECT_FALSE(ExtractFileFromBackup(archive, QStringLiteral("Kontrahenci.dat"), target));
    }
    EXPECT_TRUE(LastExtractedFile().isEmpty());
}

TEST_F(BackupTest, TheMakersCopyFileGetsADatedNameAtExit)
{
    WriteFile(data + QStringLiteral("!!kopia.qor"), "kopia");
    // The name gets "_", then the date as yyMMdd, "_", the time as hhmm, and "_.log". For 7 March
    // 2026 at 9:05 this is "_260307_0905_.log".
    RenameLeftoverCopy(data, QDateTime(QDate(2026, 3, 7), QTime(9, 5)));
    EXPECT_EQ(filesIn(data), QStringList{"!!kopia.qor_260307_0905_.log"});
    // The copy is already renamed, so the second call finds nothing and leaves the one file.
    RenameLeftoverCopy(data, QDateTime(QDate(2026, 3, 7), QTime(9, 5))); // nothing left to rename
    EXPECT_EQ(filesIn(data).size(), 1);
}
