// Data sets: closing the current data into an archive, switching to another firm's data and
// back, what a missing file or a damaged switch leaves, switching off and starting empty.
#include "base/messages.h"
#include "base/qorerror.h"
#include "base/settings.h"
#include "storage/backuptest.h"
#include "storage/rawcabinet.h"

namespace {

// Sorts the entry names so that comparisons with an expected list do not depend on the order in
// which the archive stores its entries.
QStringList namesIn(const QString &archive)
{
    const CabinetReader reader(archive);
    QStringList names;
    for (const CabinetEntry &e : reader.entries())
        names << e.name;
    names.sort();
    return names;
}

// Looks the entry up by name with indexOf and extracts its bytes, so callers compare an archived
// file with the same file on disk.
QByteArray entryOf(const QString &archive, const QString &name)
{
    const CabinetReader reader(archive);
    return reader.extract(reader.indexOf(name));
}

} // namespace

// Stands in for the file dialogs. Every request's caption is recorded in choices, and the answer
// is saveAs for a save dialog or openFrom for an open dialog. A test must set the matching field
// before it calls code that asks for a file.
class DataSetTest : public BackupTest
{
protected:
    void SetUp() override
    {
        BackupTest::SetUp();
        // Each request appends its caption, so choices shows which dialogs appeared and in what
        // order. It is cleared only where a test does so itself.
        SetDataSetFileChooser([this](const FileChoice &c) {
            choices << c.caption;
            return c.save ? saveAs : openFrom;
        });
    }
    // The data of firm A kept in "Firma A.qor", which is active afterwards.
    void closeIntoFirmA()
    {
        // The save dialog that CloseCurrentDataSet opens is answered with saveAs, so this path
        // must be set before the call.
        saveAs = data + QStringLiteral("Firma A.qor");
        // An expectation without a result lets the question go ahead, as the switches that follow
        // it show.
        ScriptedMessages script;
        script.expect(QStringLiteral("Czy chcesz zmienić zestaw danych?"));
        // ASSERT_TRUE in a helper returns only from the helper, so a failed close still lets the
        // calling test run on.
        ASSERT_TRUE(CloseCurrentDataSet());
    }

    // Captions of the dialogs that were asked for, oldest first.
    QStringList choices;
    // Both paths stay empty until a test sets them; the chooser returns whichever one the
    // request's save flag selects.
    QString saveAs, openFrom;
};

TEST_F(DataSetTest, ClosingWithoutADataSetKeepsTheDataInANewArchiveThatSavesFollow)
{
    const QList<tQorList *> lists = openWorkingSix(QStringLiteral("A"));
    int changed = 0;
    // The hook only counts calls, and the check below asks for at least one, so how many
    // notifications a close sends is left open.
    SetDataSetChangedHook([&changed] { ++changed; });
    // With no data set active, the title is the application title alone.
    EXPECT_EQ(DataSetTitle(), ApplicationTitle());

    closeIntoFirmA();
    const QString archive = data + QStringLiteral("Firma A.qor");
    // Closing asks only for a place to save; it opens nothing, so no open dialog appears.
    EXPECT_EQ(choices, QStringList{"Zapisz zestaw danych"});
    EXPECT_EQ(ActiveDataSet(), archive);
    // The path is kept in the settings, and ReadActiveDataSet below reads it back from there.
    EXPECT_EQ(RegReadString(QStringLiteral("- Ścieżki"), QStringLiteral("Zestaw danych"), QString()), archive);
    // An active set adds four spaces and the archive's file name in brackets to the title.
    EXPECT_EQ(DataSetTitle(), ApplicationTitle() + QStringLiteral("    [Firma A.qor]"));
    EXPECT_GE(changed, 1);
    // The archive holds exactly the six working files and nothing else from the data folder.
    EXPECT_EQ(namesIn(archive), QStringList({"Dziennik Zetorka.dat", "Kontrahenci.dat", "Plan Zetorka.dat",
                                             "Raport kasowy.dat", "Użytkownicy.dat", "zbiorówka.dat"}));

    // With the data set active, every SaveAll writes the archive too.
    fill(lists.at(1), QStringLiteral("nowy kontrahent"), 4);
    // After the contractors list gets four new entries, SaveAll writes both the list's file and
    // its entry in the active archive.
    ASSERT_TRUE(SaveAll());
    EXPECT_EQ(entryOf(archive, QStringLiteral("Kontrahenci.dat")), ReadFile(lists.at(1)->FileName));

    // The active data set survives a restart of the program.
    ReadActiveDataSet();
    EXPECT_EQ(ActiveDataSet(), archive);

    // Other programs of the maker running: nothing is switched.
    SetOtherProgramsCheck([] { return true; });
    try {
        CloseCurrentDataSet();
        ADD_FAILURE();
    } catch (const QorError &e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("gdy są uruchomione jakiekolwiek inne programy QOR")));
    }
}

TEST_F(DataSetTest, SwitchingToAnotherFirmAndBackHoldsExactlyEachArchivesData)
{
    // Three entries per list, so that the lists of firm B, with two entries each, are told apart
    // by their counts.
    const QList<tQorList *> lists = openWorkingSix(QStringLiteral("A"), 3);
    // A's files are read before closing, so that after switching back they can be compared byte
    // for byte.
    const QList<QByteArray> firmA = [&] {
        QList<QByteArray> files;
        for (tQorList *l : lists)
            files << ReadFile(l->FileName);
        return files;
    }();
    closeIntoFirmA();

    // Firm B's archive lacks the journal and holds a reference list's file besides.
    QList<RawEntry> entries;
    for (tQorList *l : lists) {
        if (l->DatabaseId == db::DziennikZetorka)
            continue;
        tQorGenericLIst b;
        fill(&b, QStringLiteral("B ") + QFileInfo(l->FileName).fileName(), 2);
        entries << RawEntry{QFileInfo(l->FileName).fileName().toUtf8(), b.ToBytes()};
    }
    // Five lists plus these two entries make seven files against the six in use, which is the
    // count the message below names.
    entries << RawEntry{"banki.dat", "obce banki"} << RawEntry{"qor.ini", "[obce]"};
    openFrom = data + QStringLiteral("Firma B.qor");
    WriteFile(openFrom, MakeRawCabinet(entries));
    // Kept to prove that the qor.ini inside the archive is not applied.
    const QByteArray iniBefore = ReadFile(IniFilePath());

    {
        ScriptedMessages script;
        // The expected order is: confirm the close, the notice that the counts differ (6 against
        // 7), the read report (5 read, 1 missing, the journal), and the first choice in the report
        // dialog.
        script.expect(QStringLiteral("Czy chcesz zamknąć ten zestaw danych?"))
            .expect(QStringLiteral("Dotychczas używany zestaw baz zawierał 6 plików, ten który próbujesz otworzyć zawiera "
                                   "plików 7."))
            .expect(QStringLiteral("- baz odczytanych: 5, brakowało 1 baz."))
            .expectPick(QStringLiteral("Raport odtwarzania"), 0);
        // The open dialog is answered with openFrom, that is, firm B's archive.
        UseOtherDataSet();
    }
    EXPECT_EQ(ActiveDataSet(), openFrom);
    for (tQorList *l : lists) {
        // The journal is missing from B, so it is emptied both in memory and on disk instead of
        // keeping A's entries.
        if (l->DatabaseId == db::DziennikZetorka) {
            EXPECT_EQ(l->Count(), 0);
            tQorGenericLIst onDisk;
            ASSERT_TRUE(onDisk.LoadFromFile(l->FileName));
            EXPECT_EQ(onDisk.Count(), 0);
        } else {
            EXPECT_EQ(l->Count(), 2) << l->FileName.toStdString();
            EXPECT_EQ(firstText(l), QStringLiteral("B ") + QFileInfo(l->FileName).fileName() + QStringLiteral(" 0"));
        }
    }
    // Only working databases are taken from a data set.
    EXPECT_FALSE(QFileInfo::exists(data + QStringLiteral("banki.dat")));
    EXPECT_EQ(ReadFile(IniFilePath()), iniBefore);

    // Back to firm A: the data set of B is written first, then A's files come back whole.
    openFrom = data + QStringLiteral("Firma A.qor");
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Czy chcesz zamknąć ten zestaw danych?"))
            .expect(QStringLiteral("- baz odczytanych: 6, brakowało 0 baz."), MessageResult::Cancel);
        UseOtherDataSet();
    }
    EXPECT_EQ(ActiveDataSet(), openFrom);
    // Each of A's files comes back unchanged, and each list is reloaded to its three entries.
    for (int i = 0; i < lists.size(); ++i) {
        EXPECT_EQ(ReadFile(lists.at(i)->FileName), firmA.at(i)) << i;
        EXPECT_EQ(lists.at(i)->Count(), 3);
    }
    // The archive now holds B's five lists plus the emptied journal, while the two foreign entries
    // it held before are gone.
    EXPECT_EQ(namesIn(data + QStringLiteral("Firma B.qor")).size(), 6); // rewritten from the files of B
}

TEST_F(DataSetTest, NothingIsOpenedWhenClosingDidNotSucceed)
{
    const QList<tQorList *> lists = openWorkingSix(QStringLiteral("A"));
    openFrom = data + QStringLiteral("Firma B.qor");
    WriteFile(openFrom, MakeRawCabinet({{"Użytkownicy.dat", "x"}}));

    // Declined.
    {
        ScriptedMessages script;
        // Declining the first question stops everything before any dialog, so choices stays empty.
        script.expect(QStringLiteral("Czy chcesz zmienić zestaw danych?"), MessageResult::Cancel);
        UseOtherDataSet();
    }
    EXPECT_TRUE(choices.isEmpty());
    EXPECT_TRUE(ActiveDataSet().isEmpty());

    // The current data could not be saved into their archive: the new archive is not left
    // behind, nothing is active and nothing opened.
    closeIntoFirmA();
    // Makes A's archive and then drops it again, leaving nothing active and no archive file before
    // the failing attempt.
    SetActiveDataSet(QString());
    QFile::remove(data + QStringLiteral("Firma A.qor"));
    // Cleared so that only the dialogs of the next attempt are counted.
    choices.clear();
    fill(lists.at(1), QStringLiteral("zmiana"), 3);
    // A read-only file makes saving the changed list fail. The script then declines the prompt
    // about the attribute and expects the two failure messages.
    QFile(lists.at(1)->FileName).setPermissions(QFileDevice::ReadOwner);
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Czy chcesz zmienić zestaw danych?"))
            .expect(QStringLiteral("Atrybuty pliku uniemożliwiają zapis"), MessageResult::Cancel)
            .expect(QStringLiteral("Niestety, nie udało się zmienić atrybutów pliku."))
            .expect(QStringLiteral("Niestety, zapisanie danych nie było możliwe."));
        UseOtherDataSet();
    }
    // Write access is given back so that the fixture's clean-up and later writes are not blocked.
    QFile(lists.at(1)->FileName).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Only the save dialog appeared; after the failed save no open dialog was shown.
    EXPECT_EQ(choices, QStringList{"Zapisz zestaw danych"});
    EXPECT_TRUE(ActiveDataSet().isEmpty());
    // The archive begun for the failed close is removed rather than kept.
    EXPECT_FALSE(QFileInfo::exists(data + QStringLiteral("Firma A.qor")));
    // The users list still holds A's first entry, so nothing from B was loaded.
    EXPECT_EQ(firstText(lists.at(0)), QStringLiteral("Użytkownicy.dat A 0"));
}

TEST_F(DataSetTest, AnArchiveOfThreeFilesIsRefusedWithoutChangingAnything)
{
    const QList<tQorList *> lists = openWorkingSix(QStringLiteral("A"));
    const QString archive = backups + QStringLiteral("mały.qor");
    // A set of three files is refused. The error text is "%", then the archive path, then a CRLF
    // and the reason.
    WriteFile(archive, MakeRawCabinet({{"Użytkownicy.dat", "a"}, {"Kontrahenci.dat", "b"}, {"zbiorówka.dat", "c"}}));
    // Comparing snapshots of the data folder before and after proves that no file was touched.
    const auto before = Snapshot(data);
    try {
        OpenDataSet(archive);
        ADD_FAILURE();
    } catch (const QorError &e) {
        EXPECT_EQ(e.text(), QStringLiteral("%") + archive + QStringLiteral("\r\nTen zestaw jest pusty lub o złym formacie!"));
    }
    EXPECT_EQ(Snapshot(data), before);
    // The open lists keep their three entries.
    EXPECT_EQ(lists.at(0)->Count(), 3);
    // A missing archive returns false instead of throwing.
    EXPECT_FALSE(OpenDataSet(data + QStringLiteral("brak.qor"))); // a missing file: nothing happens

    // A file of the set that does not read as a list is found before anything is replaced.
    QList<RawEntry> entries;
    // The entries are copied from the real files, so only the one replaced below is bad.
    for (tQorList *l : lists)
        entries << RawEntry{QFileInfo(l->FileName).fileName().toUtf8(), ReadFile(l->FileName)};
    // The fifth entry, which the expected message names as Raport kasowy.dat, is replaced by eight
    // bytes that do not load as a list.
    entries[4].bytes = QByteArray("\x05\x00\x05\x00\x00\x00\xff\xff", 8);
    WriteFile(archive, MakeRawCabinet(entries));
    try {
        OpenDataSet(archive);
        ADD_FAILURE();
    } catch (const QorError &e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("plik „Raport kasowy.dat” w zestawie jest uszkodzony")))
            << e.text().toStdString();
    }
    // The damaged entry is found before any file in the data folder is replaced.
    EXPECT_EQ(Snapshot(data), before);
}

TEST_F(DataSetTest, AFailedSwitchPutsTheFilesBackAndLeavesNoDataSetActive)
{
    const QList<tQorList *> lists = openWorkingSix(QStringLiteral("A"));
    closeIntoFirmA();
    QList<RawEntry> entries;
    // Every file of B holds one entry, "B 0", and all six are present, so the only obstacle is the
    // read-only file.
    for (tQorList *l : lists) {
        tQorGenericLIst b;
        fill(&b, QStringLiteral("B"), 1);
        entries << RawEntry{QFileInfo(l->FileName).fileName().toUtf8(), b.ToBytes()};
    }
    const QString archive = data + QStringLiteral("Firma B.qor");
    WriteFile(archive, MakeRawCabinet(entries));
    // The fifth database's file cannot be replaced.
    QFile(lists.at(4)->FileName).setPermissions(QFileDevice::ReadOwner);
    const auto before = Snapshot(data);
    {
        ScriptedMessages script;
        // The prompt about the read-only file is declined, and the attribute message follows. The
        // open then throws with both texts checked below.
        script.expect(QStringLiteral("Atrybuty pliku uniemożliwiają zapis"), MessageResult::Cancel)
            .expect(QStringLiteral("Niestety, nie udało się zmienić atrybutów pliku."));
        try {
            OpenDataSet(archive);
            ADD_FAILURE();
        } catch (const QorError &e) {
            EXPECT_TRUE(e.text().startsWith(QStringLiteral("%Nie udało się otworzyć zestawu danych!")));
            EXPECT_TRUE(e.text().contains(QStringLiteral("Pliki danych są takie jak przed próbą otwarcia zestawu. Żaden "
                                                         "zestaw danych nie jest teraz aktywny.")));
        }
    }
    QFile(lists.at(4)->FileName).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The files that were already replaced are put back, so the folder matches the snapshot. A's
    // set, which was active before, is no longer active.
    EXPECT_EQ(Snapshot(data), before);
    EXPECT_TRUE(ActiveDataSet().isEmpty());
    EXPECT_EQ(firstText(lists.at(0)), QStringLiteral("Użytkownicy.dat A 0"));
    // Nothing active: a save leaves firm A's archive as it was.
    const QByteArray archiveA = ReadFile(data + QStringLiteral("Firma A.qor"));
    ASSERT_TRUE(SaveAll());
    EXPECT_EQ(ReadFile(data + QStringLiteral("Firma A.qor")), archiveA);
}

TEST_F(DataSetTest, SwitchingOffAndStartingEmpty)
{
    const QList<tQorList *> lists = openWorkingSix(QStringLiteral("A"));
    // Switching off with nothing active throws instead of asking.
    try {
        SwitchOffDataSet();
        ADD_FAILURE();
    } catch (const QorError &e) {
        EXPECT_EQ(e.text(), QStringLiteral("%Zestaw danych nie był aktywny."));
    }

    closeIntoFirmA();
    // Kept so that the archive can be checked after the switch-off has cleared the active path.
    const QString archive = ActiveDataSet();
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Czy wyłączyć zestaw danych?"));
        SwitchOffDataSet();
    }
    EXPECT_TRUE(ActiveDataSet().isEmpty());
    EXPECT_EQ(DataSetTitle(), ApplicationTitle());
    // After the switch-off, a save with changed data leaves the former archive unchanged.
    const QByteArray kept = ReadFile(archive);
    fill(lists.at(0), QStringLiteral("po wyłączeniu"), 3);
    ASSERT_TRUE(SaveAll());
    EXPECT_EQ(ReadFile(archive), kept);
    EXPECT_EQ(firstText(lists.at(0)), QStringLiteral("po wyłączeniu 0"));

    // An empty data set: the current data are closed into a new archive first.
    saveAs = data + QStringLiteral("Firma A po.qor");
    {
        ScriptedMessages script;
        // The three questions come in this order: the empty set itself, the change of data set,
        // and emptying all databases.
        script.expect(QStringLiteral("Czy na pewno użyć pustego zestawu danych?"))
            .expect(QStringLiteral("Czy chcesz zmienić zestaw danych?"))
            .expect(QStringLiteral("Czy na pewno opróżnić wszystkie bazy?"));
        UseEmptyDataSet();
    }
    EXPECT_TRUE(ActiveDataSet().isEmpty());
    // Every list is empty both in memory and in its file.
    for (tQorList *l : lists) {
        EXPECT_EQ(l->Count(), 0);
        tQorGenericLIst onDisk;
        ASSERT_TRUE(onDisk.LoadFromFile(l->FileName));
        EXPECT_EQ(onDisk.Count(), 0);
    }
    tQorGenericLIst users;
    const QByteArray kept2 = entryOf(saveAs, QStringLiteral("Użytkownicy.dat"));
    tQorStream s(kept2);
    users.Load(s);
    EXPECT_EQ(users.Count(), 3);
}
