// The wizard "Import bazy z DBF" driven with keys offscreen over tables written by the DBF
// library: the guesses, the code page and letter case options, the review grid, the checks
// that keep a page, the launcher's command, and 10,000 records with the progress bar.
#include "base/status.h"
#include "base/ui/launchercommands.h"
#include "parties/ui/dbfimportwindow.h"
#include "parties/ui/partywindows.h"
#include "partyfixture.h"
#include "support/dbffixtures.h"
#include "support/modal.h"
#include "support/typing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

namespace {

// Helpers that drive TeImportzDbf through its buttons and its file field, so each step runs the
// same checks and shows the same messages as a click does. PartyDatabases supplies the empty
// lists.
class DbfImportWindowTest : public PartyDatabases
{
protected:
    // Writes the table into DefaultDataDir and returns its full path for typing. EXPECT_TRUE is
    // used here because gtest's ASSERT macros only compile in functions that return void.
    static QString writeTable(const QString &name, const DbfFixture &table)
    {
        const QString path = QDir(DefaultDataDir()).filePath(name);
        EXPECT_TRUE(WriteDbfFixture(path, table));
        return path;
    }
    static void next(TeImportzDbf &w) { QTest::mouseClick(w.nextButton(), Qt::LeftButton); }
    static void back(TeImportzDbf &w) { QTest::mouseClick(w.backButton(), Qt::LeftButton); }
    // Selecting all and pressing Delete empties the field first, so a second call in the same
    // window replaces the earlier path instead of appending to it. An empty path leaves the field
    // empty.
    static void chooseFile(TeImportzDbf &w, const QString &path)
    {
        w.fileEdit()->selectAll();
        QTest::keyClick(w.fileEdit(), Qt::Key_Delete);
        QTest::keyClicks(w.fileEdit(), path);
    }
    // A cell with no item reads as an empty string, so a missing cell fails the comparison instead
    // of dereferencing null.
    static QString cell(const TeImportzDbf &w, int row, int column)
    {
        const QTableWidgetItem *item = w.preview()->item(row, column);
        return item ? item->text() : QString();
    }
    // Copies each item's Party in list order, so a test can check the order the rows were saved
    // in.
    static QList<TDane> partiesOf(tQorList *list)
    {
        QList<TDane> parties;
        for (int i = 0; i < list->Count(); ++i)
            parties << list->ItemAt<tQorItem>(i)->Party;
        return parties;
    }
};

// The status window's calls, as the logic made them.
struct RecordedStatus : StatusSink
{
    // Installs itself as the status sink for its lifetime and removes itself on destruction.
    RecordedStatus() { SetStatusSink(this); }
    ~RecordedStatus() override { SetStatusSink(nullptr); }
    // Trimmed so the checks can match the start of a text regardless of surrounding blanks.
    void showStatus(const QString &text) override { texts << text.trimmed(); }
    // The label is dropped and only position and maximum are kept. Each call is one step of the
    // bar, so counting pairs counts steps.
    void showProgress(int position, int maximum, const QString &) override { bars << std::pair(position, maximum); }
    void hideStatus() override { ++hides; }
    QStringList texts;
    QList<std::pair<int, int>> bars;
    int hides = 0;
};

} // namespace

TEST_F(DbfImportWindowTest, ReviewedRowsOfACp852TableBecomeContractors)
{
    const QString path = writeTable("firmy852.dbf", FirmsFixture(cp852::encode));
    TeImportzDbf window;
    window.show();
    window.activateWindow();
    // The key and mouse events below go to the active window, so the test waits until the wizard
    // is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(window.windowTitle(), "Import bazy z DBF");
    // Without an argument the wizard targets the contractors, and the first page's buttons read
    // Start and Anuluj.
    EXPECT_TRUE(window.contractorsChoice()->isChecked());
    EXPECT_EQ(window.nextButton()->text(), "&Start >");
    EXPECT_EQ(window.backButton()->text(), "Anuluj");
    chooseFile(window, path);
    next(window);

    // The fields page: the guesses, and the table itself in the code page chosen.
    ASSERT_EQ(window.currentPage(), 1);
    EXPECT_EQ(window.nextButton()->text(), "&Dalej >");
    EXPECT_EQ(window.backButton()->text(), "<< &Wstecz!");
    // There is one combo per target field, nine in all. The first field and the last three find no
    // matching column in this table and keep the "none" entry, whose text ends with a space.
    const char *guessed[] = {"- (brak) - ", "NAZWA", "ULICA", "KOD", "MIASTO", "NIP", "- (brak) - ", "- (brak) - ", "- (brak) - "};
    for (int f = 0; f < 9; ++f)
        EXPECT_EQ(window.columnList(f)->currentText(), guessed[f]) << f;
    EXPECT_EQ(window.columnList(0)->count(), 9); // "- (brak) - " and the eight columns
    QAbstractItemModel *table = window.tableView()->model();
    // The raw table shows all five records, including the deleted and the empty one that the
    // review drops later.
    EXPECT_EQ(table->rowCount(), 5);
    EXPECT_EQ(table->headerData(6, Qt::Horizontal).toString(), "OD_DNIA");
    EXPECT_EQ(table->index(0, 6).data().toString(), "31.01.2024");
    // Before a code page is chosen, the text is not read as CP852. Clicking the option re-reads
    // the same model in place, which is why the pointer taken above sees the change.
    EXPECT_NE(table->index(0, 3).data().toString(), "Łódź");
    window.cp852Option()->click();
    EXPECT_EQ(table->index(0, 3).data().toString(), "Łódź");
    // With proper case each word starts with a capital and the rest of the word is lowered, as the
    // grid's "Sp. Z O.o." shows.
    window.properCaseOption()->click();
    next(window);

    // The review: three rows (the deleted and the empty record are not there), numbered.
    ASSERT_EQ(window.currentPage(), 2);
    EXPECT_EQ(window.nextButton()->text(), "&Zakończ");
    QTableWidget *grid = window.preview();
    ASSERT_EQ(grid->rowCount(), 3);
    // Column 0 holds the row number, so the nine target fields sit in columns 1 to 9.
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "lp");
    EXPECT_EQ(grid->horizontalHeaderItem(9)->text(), "konto");
    EXPECT_EQ(cell(window, 0, 0), "1");
    EXPECT_EQ(cell(window, 0, 2), "Zakład Ślusarski Żółw Sp. Z O.o.");
    EXPECT_EQ(cell(window, 0, 5), "Łódź");
    // The cursor starts on the first row's first data column, past the number column.
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_EQ(grid->currentColumn(), 1);

    // A cell corrected by hand (Enter commits it and stays in the grid), the last row
    // deleted, the second moved up; the numbers follow.
    TypeInCell(grid, 1, 5, "Ćmielów-Wieś");
    QApplication::processEvents(); // the view commits the cell in a queued call
    EXPECT_EQ(window.currentPage(), 2); // Enter committed the cell, the wizard stayed
    EXPECT_EQ(cell(window, 1, 5), "Ćmielów-Wieś");
    grid->setFocus();
    grid->setCurrentCell(2, 2);
    // Delete removes the row under the current cell, here the third.
    QTest::keyClick(grid, Qt::Key_Delete);
    ASSERT_EQ(grid->rowCount(), 2);
    grid->setCurrentCell(1, 2);
    // Ctrl+Up moves the current row up one place, and the lp column is renumbered 1 and 2 after
    // the move.
    QTest::keyClick(grid, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(cell(window, 0, 2), "Pracownia Ćmielów");
    EXPECT_EQ(cell(window, 0, 0), "1");
    EXPECT_EQ(cell(window, 1, 0), "2");

    bool listShown = false;
    // Replaces the list window shown after an import with a check of which list and which title it
    // receives.
    SetPartyListWindow([&](tQorList *list, const QString &title) {
        listShown = true;
        EXPECT_EQ(list, contractors);
        EXPECT_EQ(title, "Kontrahenci");
        return true;
    });
    {
        // The script covers only this click: first the confirmation, then the count of imported
        // rows.
        ScriptedMessages script;
        script.expect("Czy na pewno zaimportować wyświetlone dane?").expect("Ilość zaimportowanych danych: 2");
        next(window);
    }
    EXPECT_TRUE(listShown);
    EXPECT_EQ(window.result(), QDialog::Accepted);
    // An import into the contractors leaves the users' list untouched.
    EXPECT_TRUE(users->Count() == 0);

    // Saved: the contractors' file holds the two parties as reviewed.
    tQorGenericLIst reread;
    // Reading the file back shows that the rows were written to disk, not only added in memory.
    ASSERT_TRUE(reread.LoadFromFile(contractors->FileName));
    const QList<TDane> saved = partiesOf(&reread);
    ASSERT_EQ(saved.size(), 2);
    // The row moved up comes first and carries the hand-typed town.
    EXPECT_EQ(saved.at(0).Nazwa, "Pracownia Ćmielów");
    EXPECT_EQ(saved.at(0).Miasto, "Ćmielów-Wieś");
    EXPECT_EQ(saved.at(0).Kod, "27-440");
    EXPECT_EQ(saved.at(1).Nazwa, "Zakład Ślusarski Żółw Sp. Z O.o.");
    EXPECT_EQ(saved.at(1).Adres, "ul. Źródlana 5");
    EXPECT_EQ(saved.at(1).NIP, "725-000-00-01");
    EXPECT_EQ(saved.at(1).Bank, "");
}

TEST_F(DbfImportWindowTest, MazoviaPeopleBecomeUsersNamedByThePerson)
{
    const QString path = writeTable("ludzie.dbf", PeopleFixture());
    // Passing Users preselects the users option on the first page.
    TeImportzDbf window(DbfImportTarget::Users);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(window.usersChoice()->isChecked());
    chooseFile(window, path);
    next(window);
    // This table's columns give different guesses: ODBIORCA for the first field and KONTO for the
    // ninth.
    EXPECT_EQ(window.columnList(0)->currentText(), "ODBIORCA");
    EXPECT_EQ(window.columnList(8)->currentText(), "KONTO");
    window.cp852Option()->click(); // both ticked: Mazovia is the one applied
    window.mazoviaOption()->click();
    next(window);
    ASSERT_EQ(window.preview()->rowCount(), 2);
    SetPartyListWindow([&](tQorList *list, const QString &title) {
        EXPECT_EQ(list, users);
        EXPECT_EQ(title, "Użytkownicy");
        return true;
    });
    {
        ScriptedMessages script;
        script.expect("Czy na pewno").expect("Ilość zaimportowanych danych: 2");
        next(window);
    }
    const QList<TDane> parties = partiesOf(users);
    ASSERT_EQ(parties.size(), 2);
    // The person fills both Nazwa and ImieNazwisko. Proper case was not chosen, so the capitals
    // stay as stored.
    EXPECT_EQ(parties.at(0).Nazwa, "ŁUCJA ŻÓŁKIEWSKA");
    EXPECT_EQ(parties.at(0).ImieNazwisko, "ŁUCJA ŻÓŁKIEWSKA");
    EXPECT_EQ(parties.at(0).Adres, "ul. Świętej Anny 3");
    EXPECT_EQ(parties.at(0).Konto, "61 1090 1014 0000 0712 1981 2874");
    EXPECT_EQ(parties.at(1).Miasto, "Świdnik");
    // An import into the users leaves the contractors untouched.
    EXPECT_EQ(contractors->Count(), 0);
}

TEST_F(DbfImportWindowTest, EveryCheckStopsOnItsPageAndNothingIsAddedBeforeTheConfirmation)
{
    const QString good = writeTable("firmy.dbf", FirmsFixture(cp852::encode));
    DbfFixture nothing = FirmsFixture(cp852::encode);
    nothing.rows = {nothing.rows.at(1), nothing.rows.at(3)}; // a deleted and an empty record
    // Marks the first of the two kept rows as deleted, so the table holds a deleted record and an
    // empty one, and nothing to import.
    nothing.deleted = {0};
    const QString empty = writeTable("puste.dbf", nothing);
    QFile f(good);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray lie = f.readAll();
    // In the dBase header the two bytes at offset 10 hold the record length, low byte first.
    // Raising the low byte by one makes each record claim one byte more than its columns add up
    // to.
    lie[10] = char(uchar(lie[10]) + 1); // a record longer than its columns
    const QString lying = QDir(DefaultDataDir()).filePath("klamie.dbf");
    QFile out(lying);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(lie);
    out.close();

    TeImportzDbf window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    struct Step
    {
        QString file;          // typed on the first page (null: not on the first page)
        const char *message;   // the message the step must show
        int page;              // where the wizard is afterwards
    };
    // Each step types over the previous path. Only the last one, the table with nothing to import,
    // is accepted and reaches page 1.
    const Step firstPage[] = {
        {"", "Wybierz jakiś plik bazy danych!", 0},
        {QDir(DefaultDataDir()).filePath("brak.dbf"), "Nie ma pliku", 0},
        {lying, "klamie.dbf nie jest poprawną tabelą dBase", 0},
        {empty, nullptr, 1},
    };
    for (const Step &s : firstPage) {
        chooseFile(window, s.file);
        // A step with no message expects no message at all.
        ScriptedMessages script;
        if (s.message)
            script.expect(QString::fromUtf8(s.message));
        next(window);
        EXPECT_EQ(window.currentPage(), s.page) << s.file.toStdString();
    }
    {
        // A table with nothing to import sends the wizard back to the file.
        ScriptedMessages script;
        script.expect("Ale niestety nie ma w tej bazie żadnych danych...");
        next(window);
        EXPECT_EQ(window.currentPage(), 0);
    }

    // The path without its ".dbf" suffix is still accepted.
    chooseFile(window, QString(good).chopped(4)); // without ".dbf"
    next(window);
    ASSERT_EQ(window.currentPage(), 1);
    // Index 0 is the "none" entry, so after this loop no field has a column.
    for (int f = 0; f < 9; ++f)
        window.columnList(f)->setCurrentIndex(0);
    {
        ScriptedMessages script;
        script.expect("Wybierz przynajmniej jedno pole do importu!");
        next(window);
        EXPECT_EQ(window.currentPage(), 1);
    }
    // One column for one field is enough to pass the check.
    window.columnList(1)->setCurrentIndex(1);
    next(window);
    ASSERT_EQ(window.currentPage(), 2);
    ASSERT_EQ(window.preview()->rowCount(), 3);
    {
        // Answered "Nie": stopped, nothing added, the rows still there.
        ScriptedMessages script;
        // Cancel answers the confirmation, the wizard reports the stop, and it stays on the review
        // page.
        script.expect("Czy na pewno zaimportować wyświetlone dane?", MessageResult::Cancel).expect("Przerwano.");
        next(window);
    }
    EXPECT_EQ(window.currentPage(), 2);
    EXPECT_EQ(window.preview()->rowCount(), 3);
    window.preview()->setFocus();
    window.preview()->selectAll();
    // Delete with every row selected removes all the rows.
    QTest::keyClick(window.preview(), Qt::Key_Delete);
    EXPECT_EQ(window.preview()->rowCount(), 0);
    {
        ScriptedMessages script;
        script.expect("Nie ma czego importować!");
        next(window);
    }
    EXPECT_EQ(window.currentPage(), 2);
    // None of the attempts above added a contractor.
    EXPECT_EQ(contractors->Count(), 0);
    EXPECT_TRUE(window.isVisible());

    // Back to the first page, where the back button closes the window.
    back(window);
    back(window);
    EXPECT_EQ(window.backButton()->text(), "Anuluj");
    back(window);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Rejected);
}

TEST_F(DbfImportWindowTest, TenThousandRecordsAreImportedWithAProgressBar)
{
    const int count = 10000;
    const QString path = writeTable("duza.dbf", ManyFirmsFixture(count));
    // Declared before the window, so it outlives the window and records every call from reading to
    // import.
    RecordedStatus status;
    TeImportzDbf window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    chooseFile(window, path);
    next(window);
    EXPECT_EQ(window.columnList(1)->currentText(), "FIRMA");
    window.cp852Option()->click();
    next(window);
    ASSERT_EQ(window.preview()->rowCount(), count);
    // The lp column counts rows from 1, so the last row holds 10000.
    EXPECT_EQ(window.preview()->item(count - 1, 0)->text(), "10000");
    // Accepts the list window without checks, since only the counts and the file matter here.
    SetPartyListWindow([](tQorList *, const QString &) { return true; });
    {
        ScriptedMessages script;
        script.expect("Czy na pewno").expect("Ilość zaimportowanych danych: 10000");
        next(window);
    }
    ASSERT_EQ(contractors->Count(), count);

    // Reading, the review grid and the import each moved the bar from 0 to the end, in
    // hundredths, and the status window was hidden after each.
    for (const char *text : {"Odczytuję tabelę", "Przygotowuję podgląd...", "Dodaję zaimportowane dane..."})
        EXPECT_TRUE(std::any_of(status.texts.begin(), status.texts.end(), [&](const QString &t) { return t.startsWith(text); }))
            << text;
    // Each phase ends with the bar full exactly once, which gives three full bars in all.
    const auto full = std::count(status.bars.begin(), status.bars.end(), std::pair(count, count));
    EXPECT_EQ(full, 3);
    // Reporting every hundredth of 10,000 records means positions 0, 100, …, 10000, which is 101
    // calls per phase. The bounds of 100 to 102 calls per phase allow one call more or less at the
    // ends.
    const auto ofTable = std::count_if(status.bars.begin(), status.bars.end(), [&](auto b) { return b.second == count; });
    EXPECT_GE(ofTable, 3 * 100);
    EXPECT_LE(ofTable, 3 * 102);
    EXPECT_GE(status.hides, 3);

    tQorGenericLIst reread;
    ASSERT_TRUE(reread.LoadFromFile(contractors->FileName));
    ASSERT_EQ(reread.Count(), count);
    // The last record carries the number 10000 and the town decoded from CP852.
    EXPECT_EQ(reread.ItemAt<tQorItem>(count - 1)->Party.Nazwa, "Firma nr 10000 spółka");
    EXPECT_EQ(reread.ItemAt<tQorItem>(count - 1)->Party.Miasto, "Łańcut");
    EXPECT_EQ(reread.ItemAt<tQorItem>(count - 1)->Party.NIP, "1000009999");
}

TEST_F(DbfImportWindowTest, LauncherCommandOpensTheWizardForTheContractors)
{
    BindPartyWindows();
    // The command yields a handler once BindPartyWindows has run. The ASSERT stops the test before
    // an empty handler could be called.
    const LauncherHandler handler = LauncherCommandHandler(LauncherCommand::ImportKontrahentowDbf);
    ASSERT_TRUE(handler);
    bool opened = false;
    // Runs when the wizard opens modally. It checks the contractors option and the focus in the
    // file field, then Escape closes the wizard so that handler() returns.
    WhenModalOpens([&](QWidget *w) {
        auto *wizard = qobject_cast<TeImportzDbf *>(w);
        ASSERT_NE(wizard, nullptr);
        opened = true;
        wizard->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(wizard));
        EXPECT_TRUE(wizard->contractorsChoice()->isChecked());
        EXPECT_TRUE(wizard->fileEdit()->hasFocus());
        QTest::keyClick(wizard->fileEdit(), Qt::Key_Escape);
    });
    handler();
    EXPECT_TRUE(opened);
}
