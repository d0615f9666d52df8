// The internal databases: the table, the path rule with the search for a moved file, the
// look-ups by file name, SaveAll, MoveAllDatabases and the opening order at start-up.
#include "base/paths.h"
#include "base/qorerror.h"
#include "base/settings.h"
#include "base/startup.h"
#include "base/status.h"
#include "storage/databases.h"
#include "storage/databasestartup.h"
#include "storage/datafile.h"
#include "storage/qoritem.h"
#include "storage/qorlist.h"
#include "storage/qortypes.h"
#include "storage/storagestartup.h"
#include "support/scriptedmessages.h"
#include "support/testprofile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Registry key under which every test reads and writes remembered database paths, for both the
// machine-wide and the per-user root.
const QString kPaths = QStringLiteral("ścieżki");

// Installs itself as the global status sink on construction and clears the sink on destruction, so
// a recorder captures only what happens inside its own scope. Nesting two would leave no sink once
// the inner one ends.
class StatusRecorder : public StatusSink
{
public:
    StatusRecorder() { SetStatusSink(this); }
    ~StatusRecorder() override { SetStatusSink(nullptr); }
    // Trimmed so that the expected lists, such as the file names in the SaveAll test, compare
    // without surrounding whitespace.
    void showStatus(const QString &text) override { texts << text.trimmed(); }
    void showProgress(int position, int maximum, const QString &) override { progress << qMakePair(position, maximum); }
    void hideStatus() override { ++hidden; }
    QStringList texts;
    QList<QPair<int, int>> progress;
    int hidden = 0;
};

class DatabasesTest : public ::testing::Test
{
protected:
    // Runs once per test, before anything in that test creates, opens or resolves a database.
    void SetUp() override
    {
        RegisterStorageTypes();
        data = DefaultDataDir();
        // Every file these tests write, and every default path the code resolves, must fall inside
        // the temporary profile. Without this check, a test could touch a real data folder.
        ASSERT_TRUE(data.startsWith(profile.root()));
        QDir().mkpath(data);
        // Sets the search limits to an empty value at the start of each test, so that the limits
        // one test sets (the depth test sets two different ones) never carry into the next.
        SetDatabaseSearchLimits({});
    }
    void TearDown() override
    {
        // Database lists, the path resolver and the data-set step are global. Closing and clearing
        // them here keeps a list opened or a hook installed by one test from leaking into the
        // next.
        CloseDatabases();
        SetDatabasePathResolver({});
        SetSaveAllDataSetStep({});
    }
    // The default seven bytes are the same bytes the start-up test expects in a freshly created
    // empty working file. A reference database written this way therefore reads back as an empty
    // list.
    QString write(const QString &relative, const QByteArray &bytes = QByteArray("\0\0\0\0\0\0\x01", 7))
    {
        return profile.writeFile(relative, bytes);
    }
    // Both helpers return an empty string when nothing is remembered under that name.
    static QString machine(const QString &name) { return RegReadStringAt(RegRoot::LocalMachine, kPaths, name, {}); }
    static QString user(const QString &name) { return RegReadStringAt(RegRoot::CurrentUser, kPaths, name, {}); }

    TestProfile profile;
    QString data;
};

// Opens a working database with the real path rule; a missing file is created without a
// question (the empty script fails on any message).
tQorList *openWorking(int id)
{
    // Installs the real path rule with false as the third argument, the same form the path-rule
    // tests call directly.
    SetDatabasePathResolver([](int i, const QString &s) { return ResolveDatabasePath(i, s, false); });
    ScriptedMessages script;
    return OpenDatabase(id, std::make_unique<tQorGenericLIst>());
}

void addParty(tQorList *list, const QString &name)
{
    // One item whose first text is the given name. Reading a list back and comparing Count() then
    // shows whether the save included it.
    auto item = std::make_unique<tQorItem>();
    item->Texts[0] = name;
    list->Add(std::move(item));
}

} // namespace

TEST(DatabaseTable, NamesOfTheStoredFilesAndUniqueCompanionNames)
{
    struct Case { int id; const char *registry; const char *file; };
    const Case cases[] = {
        {0, "tts_Brak", "ttsBrak.dat"},
        {1, "tts_Dziennik_Zetorka", "Dziennik Zetorka.dat"},
        {3, "tts_Uzytkownicy", "Użytkownicy.dat"},
        {17, "tts_Zamowienia", "zamowienia.dat"},
        {18, "ttsPlodyRolne", "PlodyRolne.dat"},
        {27, "tts_Nowy_DialupItems", "Połączenia Dial-Up.dat"},
        {29, "tts_Zbiorowka", "zbiorówka.dat"},
        {42, "tts_Male_Banki", "Oddzialy.dat"},
        {43, "tts_StaleTrasy", "Stałe trasy.dat"},
    };
    // Spot checks. Identifier 0 and the companion databases carry names that follow no single
    // pattern, so the names are listed one by one.
    for (const Case &c : cases) {
        EXPECT_EQ(DatabaseTable(c.id).registryName, QString::fromUtf8(c.registry)) << c.id;
        EXPECT_EQ(DatabaseTable(c.id).defaultFileName, QString::fromUtf8(c.file)) << c.id;
    }
    // Every identifier, the companions' included, has its own registry name and file name:
    // two databases sharing one would overwrite each other's file.
    QSet<QString> registry, files;
    // Every slot in the table must also report its own index as its id.
    for (int id = 0; id < db::Count; ++id) {
        EXPECT_EQ(DatabaseTable(id).id, id);
        registry.insert(DatabaseTable(id).registryName.toLower());
        files.insert(DatabaseTable(id).defaultFileName.toLower());
    }
    // The names are collected in lower case, and a set that still has db::Count entries proves
    // that no two names differ only in letter case. Lookups by file name ignore case, as the
    // letter-case test shows.
    EXPECT_EQ(registry.size(), db::Count);
    EXPECT_EQ(files.size(), db::Count);
    // Identifiers just past either end of the table raise QorError rather than returning an entry.
    EXPECT_THROW(DatabaseTable(44), QorError);
    EXPECT_THROW(DatabaseTable(-1), QorError);
}

TEST_F(DatabasesTest, RememberedPathsMachineWideFirstDeletedFolderFallsBack)
{
    write("hklm/Kontrahenci.dat");
    write("hkcu/Kontrahenci.dat");
    write("Dane/Kontrahenci.dat");
    write("hkcu/Moje osoby.dat");
    struct Case
    {
        const char *what;
        QString hklm, hkcu;
        QString expected;
    };
    const Case cases[] = {
        {"nothing remembered", {}, {}, data + "Kontrahenci.dat"},
        {"HKLM wins over HKCU", profile.root() + "hklm/Kontrahenci.dat", profile.root() + "hkcu/Kontrahenci.dat",
         profile.root() + "hklm/Kontrahenci.dat"},
        {"HKCU alone", {}, profile.root() + "hkcu/Kontrahenci.dat", profile.root() + "hkcu/Kontrahenci.dat"},
        {"another existing name is kept", {}, profile.root() + "hkcu/Moje osoby.dat", profile.root() + "hkcu/Moje osoby.dat"},
        {"deleted folder: same name in the data folder", profile.root() + "usuniety/Kontrahenci.dat", {},
         data + "Kontrahenci.dat"},
        {"folder only: the default name in it", {}, profile.root() + "hkcu/", profile.root() + "hkcu/Kontrahenci.dat"},
        {"missing file under another name: the default file", {}, profile.root() + "hkcu/Zniknął.dat",
         data + "Kontrahenci.dat"},
    };
    // Both roots are cleared before each case, because resolving rewrites both of them. Without
    // this, the previous case's result would be read as this case's remembered path.
    for (const Case &c : cases) {
        RegDeleteValueAt(RegRoot::LocalMachine, kPaths, "tts_Kontrahenci");
        RegDeleteValueAt(RegRoot::CurrentUser, kPaths, "tts_Kontrahenci");
        if (!c.hklm.isEmpty())
            RegWriteStringAt(RegRoot::LocalMachine, kPaths, "tts_Kontrahenci", c.hklm);
        if (!c.hkcu.isEmpty())
            RegWriteStringAt(RegRoot::CurrentUser, kPaths, "tts_Kontrahenci", c.hkcu);
        // For example, in "folder only" the remembered value ends in a slash. The default file
        // name is appended to it, and because that file exists, the result is
        // hkcu/Kontrahenci.dat.
        const QString path = ResolveDatabasePath(db::Kontrahenci, "Kontrahenci.dat", false);
        EXPECT_EQ(path, c.expected) << c.what;
        // Both roots are rewritten with the resolved path, which is now the current one.
        EXPECT_EQ(QDir::fromNativeSeparators(machine("tts_Kontrahenci")), c.expected) << c.what;
        EXPECT_EQ(QDir::fromNativeSeparators(user("tts_Kontrahenci")), c.expected) << c.what;
        EXPECT_EQ(CurrentDatabasePath(db::Kontrahenci), c.expected) << c.what;
    }
}

TEST_F(DatabasesTest, MissingFileInAMissingFolderIsNotRemembered)
{
    // With the data folder itself gone, the default path is still returned. Nothing is written to
    // either root, and no current path is set.
    QDir(data).removeRecursively();
    const QString path = ResolveDatabasePath(db::Uzytkownicy, "Użytkownicy.dat", false);
    EXPECT_EQ(path, data + "Użytkownicy.dat");
    EXPECT_TRUE(machine("tts_Uzytkownicy").isEmpty());
    EXPECT_TRUE(user("tts_Uzytkownicy").isEmpty());
    EXPECT_TRUE(CurrentDatabasePath(db::Uzytkownicy).isEmpty());
}

TEST_F(DatabasesTest, MovedFileFoundOnceIsOpenedOnlyWhenConfirmed)
{
    const QString moved = write("Dane/stare/2019/Kontrahenci.dat");
    {
        StatusRecorder status;
        ScriptedMessages script;
        script.expect(moved + ": Znalazłem plik z danymi. Czy mam go otworzyć?", MessageResult::Cancel);
        EXPECT_EQ(ResolveDatabasePath(db::Kontrahenci, "Kontrahenci.dat", true), data + "Kontrahenci.dat");
        // The search showed where it looked and ended with its closing line.
        ASSERT_FALSE(status.texts.isEmpty());
        // The first status line names the file, then a "|" separator, then the canonical data
        // folder being searched.
        EXPECT_EQ(status.texts.first(), "Szukam Kontrahenci.dat...|w " + QDir(data).canonicalPath());
        EXPECT_TRUE(status.texts.contains("Zakończyłem wyszukiwanie..."));
        EXPECT_FALSE(status.progress.isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(data + "Kontrahenci.dat")); // resolving never creates a file
    {
        // Second pass: the same search finds the same file. This time it is confirmed, so it is
        // returned and remembered.
        ScriptedMessages script;
        script.expect("Znalazłem plik z danymi.", MessageResult::Ok);
        EXPECT_EQ(ResolveDatabasePath(db::Kontrahenci, "Kontrahenci.dat", true), moved);
    }
    EXPECT_EQ(QDir::fromNativeSeparators(machine("tts_Kontrahenci")), moved);
    // Remembered now: the next start finds it without searching or asking.
    ScriptedMessages silent;
    EXPECT_EQ(ResolveDatabasePath(db::Kontrahenci, "Kontrahenci.dat", true), moved);
}

TEST_F(DatabasesTest, MovedFileFoundTwiceIsChosenFromAListWithSizesAndDates)
{
    const QString inData = write("Dane/kopia/Kontrahenci.dat");
    // The upper-case name is still found, because the search matches file names without regard to
    // letter case.
    const QString inParent = write("inny katalog/KONTRAHENCI.DAT", QByteArray(2048, 'x')); // letter case aside
    {
        ScriptedMessages script;
        // Picking -1 declines the whole list, and the resolver falls back to the default path.
        script.expectPick("Pliki baz danych", -1);
        EXPECT_EQ(ResolveDatabasePath(db::Kontrahenci, "Kontrahenci.dat", true), data + "Kontrahenci.dat");
    }
    // Wraps the scripted answers so the test can inspect the pick request the code built.
    class Recorder : public ScriptedMessages
    {
    public:
        int pick(const PickRequest &r) override
        {
            request = r;
            return ScriptedMessages::pick(r);
        }
        PickRequest request;
    } script;
    // Index 1 picks the second line, the copy in the other folder. A confirmation of the found
    // file follows the pick.
    script.expectPick("Wybierz plik, który chcesz użyć!", 1).expect("Znalazłem plik z danymi.");
    EXPECT_EQ(ResolveDatabasePath(db::Kontrahenci, "Kontrahenci.dat", true), inParent);
    // The data folder's find comes first; each line describes the file.
    ASSERT_EQ(script.request.lines.size(), 2);
    // "7 B" comes from the seven default bytes written into the data folder's copy.
    EXPECT_TRUE(script.request.lines[0].startsWith("plik " + inData + "<br>zajmuje 7 B<br>ostatnio zapisany: "));
    // The line shown in the list is the file's description with each CRLF turned into a <br>
    // break.
    EXPECT_EQ(script.request.lines[1], FileDescription(inParent).replace("\r\n", "<br>"));
}

TEST_F(DatabasesTest, SearchStopsAtItsDepthAndNeverLooksAboveTheParent)
{
    write("Dane/a/b/Towary.dat");
    write("Dane/a/b/c/d/e/Towary.dat");                 // deeper than the limit
    write("../" + QDir(profile.root()).dirName() + "-obok/Towary.dat"); // beside the profile: out of reach
    // With these limits, Dane/a/b is within reach, and the copy three folders below it is not.
    SetDatabaseSearchLimits({3, 4000});
    QStringList found = SearchDatabaseFile("Towary.dat");
    ASSERT_EQ(found.size(), 1);
    EXPECT_TRUE(found.first().endsWith("Dane/a/b/Towary.dat"));
    // The folder budget ends the search as well.
    SetDatabaseSearchLimits({10, 2});
    EXPECT_TRUE(SearchDatabaseFile("Towary.dat").isEmpty());
    // This folder lies beside the profile root, outside it, so the test removes it itself.
    QDir(profile.root() + "../" + QDir(profile.root()).dirName() + "-obok").removeRecursively();
}

TEST_F(DatabasesTest, FilesAreKnownByNameWhateverTheirFolderOrLetterCase)
{
    write("Dane/Kontrahenci.dat");
    // Resolving gives Kontrahenci a current path. Użytkownicy is never resolved here, so its
    // current path stays empty.
    ResolveDatabasePath(db::Kontrahenci, "Kontrahenci.dat", false);
    struct Case { QString name; int id; QString registry; QString path; };
    const Case cases[] = {
        {"Kontrahenci.dat", 2, "tts_Kontrahenci", data + "Kontrahenci.dat"},
        {"/inny/katalog/KONTRAHENCI.DAT", 2, "tts_Kontrahenci", data + "Kontrahenci.dat"},
        {"Użytkownicy.dat", 0, "(nieznany plik!)", {}}, // a database whose path is not resolved yet
        {"qor.ini", 0, "(nieznany plik!)", IniFilePath()},
        {"wyjatki.nip", 0, "(nieznany plik!)", NipExceptionsPath()},
        {"", 0, "(nieznany plik!)", {}},
    };
    // The look-up uses the file name alone. The second case shows that a foreign folder and
    // upper-case letters still map to id 2 and to the resolved path in the data folder.
    for (const Case &c : cases) {
        EXPECT_EQ(DatabaseIdOfFile(c.name), c.id) << c.name.toStdString();
        EXPECT_EQ(RegistryNameOfFile(c.name), c.registry) << c.name.toStdString();
        EXPECT_EQ(CurrentPathOfFile(c.name), c.path) << c.name.toStdString();
    }
}

TEST_F(DatabasesTest, SaveAllWritesWorkingListsInOpeningOrderAndReportsAFailureWithoutStopping)
{
    tQorList *users = openWorking(db::Uzytkownicy);
    tQorList *contractors = openWorking(db::Kontrahenci);
    tQorList *journal = openWorking(db::DziennikZetorka);
    const QString typical = write("Dane/Typowi kontrahenci.dat");
    // Opened from an existing file and kept apart from the working lists. SaveAll below must leave
    // it unwritten despite the added item.
    tQorList *reference = OpenDatabase(db::TypowiKontrahenci, std::make_unique<tQorGenericLIst>());
    addParty(users, "Jan");
    addParty(contractors, "FIRMA");
    addParty(journal, "wpis");
    addParty(reference, "typowy");

    {
        StatusRecorder status;
        EXPECT_TRUE(SaveAll());
        EXPECT_EQ(status.texts, QStringList({"Zapisuję bazę danych", "Użytkownicy.dat", "Kontrahenci.dat",
                                             "Dziennik Zetorka.dat"}));
        // Three working lists give positions 0, 1 and 2 against a maximum of 2, one step per list
        // in opening order.
        EXPECT_EQ(status.progress, (QList<QPair<int, int>>{{0, 2}, {1, 2}, {2, 2}}));
        EXPECT_GE(status.hidden, 1);
    }
    for (tQorList *l : {users, contractors, journal}) {
        tQorGenericLIst back;
        ASSERT_TRUE(back.LoadFromFile(l->FileName));
        EXPECT_EQ(back.Count(), 1) << l->FileName.toStdString();
    }
    // The reference database is left as it is on disk.
    EXPECT_EQ(TestProfile::readFile(typical).size(), 7);

    // The contractors' file turned read-only: the user keeps it so; the lists after it are
    // still written and the result says that not everything was saved.
    addParty(users, "Anna");
    addParty(journal, "drugi wpis");
    // Only the owner-read bit is left, so the next save of the contractors hits a read-only file.
    QFile(contractors->FileName).setPermissions(QFileDevice::ReadOwner);
    {
        ScriptedMessages script;
        // Cancel keeps the attribute. The two messages that follow report that the attribute was
        // not changed and that the data could not be saved.
        script.expect("Atrybuty pliku uniemożliwiają zapis", MessageResult::Cancel)
            .expect("Niestety, nie udało się zmienić atrybutów pliku.")
            .expect("Niestety, zapisanie danych nie było możliwe.");
        EXPECT_FALSE(SaveAll());
    }
    tQorGenericLIst back;
    // The journal comes after the contractors in opening order. Its second item on disk shows that
    // the failure did not stop SaveAll.
    ASSERT_TRUE(back.LoadFromFile(journal->FileName));
    EXPECT_EQ(back.Count(), 2);
    // Write permission is restored so that the data-set step below and the profile's cleanup can
    // handle the file.
    QFile(contractors->FileName).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // A data set's archive step runs after the lists; its failure is the result.
    QStringList order;
    // The lists now save without error, so the false result below can only come from this step.
    SetSaveAllDataSetStep([&] { order << "zestaw"; return false; });
    EXPECT_FALSE(SaveAll());
    EXPECT_EQ(order, QStringList{"zestaw"});
}

TEST_F(DatabasesTest, AListWhoseFileWasNotCreatedCreatesItAtItsFirstSave)
{
    SetDatabasePathResolver([](int i, const QString &s) { return ResolveDatabasePath(i, s, false); });
    tQorList *users = nullptr;
    {
        // A one-shot mode creates no files at start.
        SetOneShotMode(true);
        ScriptedMessages script;
        users = OpenDatabase(db::Uzytkownicy, std::make_unique<tQorGenericLIst>());
        SetOneShotMode(false);
    }
    EXPECT_FALSE(QFileInfo::exists(data + "Użytkownicy.dat"));
    addParty(users, "Jan");
    // The first save resolves the path and creates the file that opening skipped.
    EXPECT_TRUE(SaveAll());
    EXPECT_EQ(users->FileName, data + "Użytkownicy.dat");
    EXPECT_TRUE(QFileInfo::exists(users->FileName));
}

TEST_F(DatabasesTest, MoveAllNeverOverwritesAFileInTheTargetAndMovesTheRestOnYes)
{
    tQorList *users = openWorking(db::Uzytkownicy);
    tQorList *contractors = openWorking(db::Kontrahenci);
    tQorList *journal = openWorking(db::DziennikZetorka);
    addParty(users, "Jan");
    // Saved first so the file holds known bytes, which are compared after the move.
    ASSERT_TRUE(users->Save());
    const QByteArray usersBytes = TestProfile::readFile(users->FileName);
    const QString target = profile.root() + "nowe miejsce/";
    const QByteArray othersContractors("cudze dane");
    // A foreign file already in the target under the contractors' name. The move must leave it as
    // it is.
    write("nowe miejsce/Kontrahenci.dat", othersContractors);
    const QString oldContractors = contractors->FileName;
    const QString oldJournal = journal->FileName;

    // A target folder that does not exist raises QorError before any question is asked.
    EXPECT_THROW(MoveAllDatabases(profile.root() + "nie ma"), QorError);
    {
        ScriptedMessages script;
        script.expect("Czy przenieść wszystkie bazy do tego katalogu?", MessageResult::Cancel);
        EXPECT_EQ(MoveAllDatabases(target), 0);
    }
    {
        ScriptedMessages script;
        // Yes to moving everything, then a per-file question for each file: No to the journal, Yes
        // to the users. The final message names the contractors' file, which stayed because the
        // target already holds that name.
        script.expect("Czy przenieść wszystkie bazy do tego katalogu?\n" + target)
            .expect("Czy na pewno przenieść ten plik?\n" + oldJournal + "\ndo " + target + "Dziennik Zetorka.dat",
                    MessageResult::Cancel)
            .expect("Czy na pewno przenieść ten plik?\n" + data + "Użytkownicy.dat\ndo " + target + "Użytkownicy.dat")
            .expect("Nie wszystkie pliki baz danych zostały przeniesione.\nW katalogu docelowym są już pliki o tych "
                    "nazwach; nie zastąpiłem ich, a bazy zostały w dotychczasowym miejscu:\n"
                    + oldContractors);
        // The result counts the files actually moved: the users only.
        EXPECT_EQ(MoveAllDatabases(target), 1);
    }
    // Moved: the file, the list's name, the current and the remembered path.
    EXPECT_FALSE(QFileInfo::exists(data + "Użytkownicy.dat"));
    EXPECT_EQ(TestProfile::readFile(target + "Użytkownicy.dat"), usersBytes);
    EXPECT_EQ(users->FileName, target + "Użytkownicy.dat");
    EXPECT_EQ(CurrentDatabasePath(db::Uzytkownicy), target + "Użytkownicy.dat");
    EXPECT_EQ(QDir::fromNativeSeparators(machine("tts_Uzytkownicy")), target + "Użytkownicy.dat");
    EXPECT_EQ(QDir::fromNativeSeparators(user("tts_Uzytkownicy")), target + "Użytkownicy.dat");
    // Left: the file already in the target is untouched, and so are the declined one's paths.
    EXPECT_EQ(TestProfile::readFile(target + "Kontrahenci.dat"), othersContractors);
    EXPECT_EQ(contractors->FileName, oldContractors);
    EXPECT_TRUE(QFileInfo::exists(oldContractors));
    EXPECT_EQ(journal->FileName, oldJournal);
    EXPECT_EQ(CurrentDatabasePath(db::DziennikZetorka), oldJournal);

    // The moved list saves to its new place without taking the move for another program's
    // change (no question at all).
    addParty(users, "Anna");
    // A script with no expectations fails on any question, so the save after the move must ask
    // nothing.
    ScriptedMessages silent;
    EXPECT_TRUE(users->Save());
    tQorGenericLIst back;
    ASSERT_TRUE(back.LoadFromFile(target + "Użytkownicy.dat"));
    EXPECT_EQ(back.Count(), 2);
}

TEST_F(DatabasesTest, StartUpOpensTheListsInTheDocumentedOrderWhoeverAddsThemFirst)
{
    StartupSequence sequence;
    RegisterStorageStartup(sequence);
    RegisterDatabaseStartup(sequence);
    // Openers of other subsystems, added after this module's own: they still run by group.
    QStringList trace;
    // Added after the module's own openers, but the order below shows that they still run by
    // group.
    AddDatabaseOpener(DatabaseGroup::ModuleLists, "contracts", [&] { trace << "contracts"; });
    AddDatabaseOpener(DatabaseGroup::InvoicesAndWarehouse, "invoices", [&] {
        trace << "invoices";
        // Invoices open in a group that comes before the users, so the users list is not yet
        // available here.
        EXPECT_EQ(Database(db::Uzytkownicy), nullptr);
    });
    AddDatabaseOpener(DatabaseGroup::Banks, "banks", [&] { trace << "banks"; });
    EXPECT_EQ(DatabaseOpenerOrder(),
              QStringList({"banks", "invoices", "users and contractors", "journal, plan and cash report",
                           "collective list", "typical contractors", "contracts"}));

    StatusRecorder status;
    ScriptedMessages script; // a new data folder gets its files without a word
    StartupContext ctx;
    sequence.run(ctx);
    EXPECT_EQ(trace, QStringList({"banks", "invoices", "contracts"}));
    QList<int> working;
    for (tQorList *l : MainDatabases())
        working << l->DatabaseId;
    // Working lists are listed in opening order: users 3, contractors 2, journal 1, then 14, 4 and
    // the collective list 29.
    EXPECT_EQ(working, (QList<int>{3, 2, 1, 14, 4, 29}));
    ASSERT_NE(Database(db::TypowiKontrahenci), nullptr);
    EXPECT_TRUE(ReferenceDatabases().contains(Database(db::TypowiKontrahenci)));
    for (const char *text : {"Odczytuję bazy użytkowników i kontrahentów...", "Odczytuję dzienniki i raporty...",
                             "Odczytuję zbiorówkę...", "Odczytuję typowych kontrahentów..."})
        EXPECT_TRUE(status.texts.contains(QString::fromUtf8(text))) << text;

    // Shutdown closes everything the sequence opened, leaving both list sets empty and each id
    // without a list.
    sequence.shutdown();
    EXPECT_TRUE(MainDatabases().isEmpty());
    EXPECT_TRUE(ReferenceDatabases().isEmpty());
    EXPECT_EQ(Database(db::Uzytkownicy), nullptr);
}
