// The tax office window "Edycja bazy urzędów skarbowych", driven with keys offscreen: search,
// the form, new and removed offices, the table with its sort kept after applying, the
// maintenance import, the NIP assignment and the exception list.
#include "app/ui/launcherwindow.h"
#include "base/cp1250.h"
#include "base/paths.h"
#include "base/qorerror.h"
#include "base/ui/clickablelabel.h"
#include "base/ui/launchercommands.h"
#include "base/ui/markuplistbox.h"
#include "officefixture.h"
#include "reference/nipexceptions.h"
#include "reference/taxofficeedit.h"
#include "reference/ui/referencewindows.h"
#include "reference/ui/taxofficewindow.h"
#include "rules/identifiers.h"
#include "support/scriptedmessages.h"
#include "support/testprofile.h"
#include "support/typing.h"
#include "support/widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

// The three fixture names as SetUp stores them, so the assertions can compare against the opening
// order: Warszawa at index 0, Piaseczno at 1 and Białystok at 2.
const QString kWarszawa = QStringLiteral("PIERWSZY URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE");
const QString kPiaseczno = QStringLiteral("URZĄD SKARBOWY W PIASECZNIE");
const QString kBialystok = QStringLiteral("URZĄD SKARBOWY W BIAŁYMSTOKU");

// Writes the bytes into DefaultDataDir() and returns the path. QFile closes when f leaves scope,
// so the bytes are on disk before an import reads the returned path.
QString writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = DefaultDataDir() + name;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

// Builds three offices in a fixed order and opens them through OpenOffices. The window lives in a
// unique_ptr, so each test gets its own window from open() and TearDown destroys it.
class TaxOfficeWindowTest : public OfficeListTest
{
protected:
    void SetUp() override
    {
        OfficeListTest::SetUp();
        // The third argument is the NIP prefix (Piaseczno's "123" is later read back as
        // PrefiksNip1). Piaseczno gets no account, which is why the form later shows "Brak konta".
        // Białystok's account ends with a dash.
        std::vector<std::unique_ptr<TUrzadSkarbowy>> v;
        v.push_back(FixtureOffice("PIERWSZY URZĄD SKARBOWY WARSZAWA-ŚRÓDMIEŚCIE", "Warszawa", "525",
                                  "10101010-1234", true));
        v.push_back(FixtureOffice("URZĄD SKARBOWY W PIASECZNIE", "Piaseczno", "123"));
        v.push_back(FixtureOffice("URZĄD SKARBOWY W BIAŁYMSTOKU", "Białystok", "542", "10101049-5555-"));
        OpenOffices(std::move(v));
    }
    void TearDown() override
    {
        // The window is destroyed before the base teardown, so it never outlives the state that
        // OfficeListTest::SetUp created.
        window.reset();
        OfficeListTest::TearDown();
    }
    TeEdycjaUrzedow &open()
    {
        // Assigning a new window destroys any earlier one. The wait for activation matters because
        // QTest key clicks reach widgets only through focus, which needs an active window.
        window = std::make_unique<TeEdycjaUrzedow>();
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }
    void retype(QLineEdit *edit, const QString &text)
    {
        // Selecting all and pressing Backspace clears the old text through real key events, so the
        // window sees a user edit. With an empty text the field simply ends up cleared.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        TypeText(edit, text);
    }
    // Reads the live list, so after an insert, delete, sort or import the index refers to the
    // current order, not the fixture order.
    static TUrzadSkarbowy *office(int i) { return ListaUrzedow()->ItemAt<TUrzadSkarbowy>(i); }

    std::unique_ptr<TeEdycjaUrzedow> window;
};

} // namespace

TEST_F(TaxOfficeWindowTest, SearchEditAndApplyWithTheKeyboard)
{
    // On opening, the first office is selected and its data fill the form.
    TeEdycjaUrzedow &w = open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Edycja bazy urzędów skarbowych"));
    ASSERT_EQ(w.Lista()->count(), 3);
    EXPECT_EQ(w.Wybrany(), office(0));
    EXPECT_EQ(w.pole("eNazwa")->text(), kWarszawa);
    // The accounts as the office stores them (IBAN form), and the bank of its account.
    const QString pit = w.lKonta()->text().section(u'\n', 0, 0);
    EXPECT_TRUE(pit.startsWith(QStringLiteral("PIT: "))) << pit.toStdString();
    // After the 5-character "PIT: " prefix the account must be 26 characters long and pass
    // SprawdzIban.
    EXPECT_EQ(pit.mid(5).size(), 26);
    EXPECT_TRUE(SprawdzIban(pit.mid(5)));
    // mid(7) skips "PIT: " and the two characters after it, so the remaining 24 characters are
    // compared.
    EXPECT_EQ(pit.mid(7), QStringLiteral("101010100012342223000000"));
    EXPECT_TRUE(w.lBank()->text().endsWith(QStringLiteral(" 222-2323-232")));

    // Ctrl+F searches the list (letter case aside) and fills the form.
    {
        // The scripted answer "piasecz" is lower case and still finds "URZĄD SKARBOWY W
        // PIASECZNIE". The script object must live through the key click, because the prompt
        // appears during it.
        ScriptedMessages script;
        script.expectInput(QStringLiteral("Podaj szukany ciąg znaków"), QStringLiteral("piasecz"));
        QTest::keyClick(w.Lista(), Qt::Key_F, Qt::ControlModifier);
    }
    ASSERT_EQ(w.Wybrany(), office(1));
    EXPECT_EQ(w.pole("eMiasto")->text(), QStringLiteral("Piaseczno"));
    EXPECT_EQ(w.lKonta()->text(), QStringLiteral("Brak konta urzędu skarbowego!"));

    // Enter in the list goes to the form; Enter walks the fields; Ctrl+Enter applies.
    QTest::keyClick(w.Lista(), Qt::Key_Return);
    EXPECT_TRUE(w.pole("eNazwa")->hasFocus());
    QTest::keyClick(w.pole("eNazwa"), Qt::Key_Return);
    ASSERT_TRUE(w.pole("eAdres")->hasFocus());
    TypeText(w.pole("eAdres"), QStringLiteral("ul. Czajewicza 6/8"));
    QTest::keyClick(w.pole("eAdres"), Qt::Key_Return);
    ASSERT_TRUE(w.pole("eKod")->hasFocus());
    TypeText(w.pole("eKod"), QStringLiteral("05-500"));
    // The bank label changes as soon as the account is typed: it becomes longer than the old bank
    // suffix, before anything is applied.
    retype(w.pole("eKonto"), QStringLiteral("10101140-6666"));
    EXPECT_GT(w.lBank()->text().size(), QStringLiteral(" 222-2323-232").size()) << w.lBank()->text().toStdString();
    // "IBAN" takes effect on "Zastosuj": until then the label shows the stored office.
    ASSERT_FALSE(w.cbIban()->isChecked());
    w.cbIban()->setFocus();
    // Space on the focused checkbox toggles it the way a user would.
    QTest::keyClick(w.cbIban(), Qt::Key_Space);
    EXPECT_TRUE(w.cbIban()->isChecked());
    EXPECT_EQ(w.lKonta()->text(), QStringLiteral("Brak konta urzędu skarbowego!"));
    // Ctrl+Enter from the account field applies the whole form to the selected office.
    QTest::keyClick(w.pole("eKonto"), Qt::Key_Return, Qt::ControlModifier);

    TUrzadSkarbowy *u = office(1);
    EXPECT_EQ(u->Adres, QStringLiteral("ul. Czajewicza 6/8"));
    EXPECT_EQ(u->Kod, QStringLiteral("05-500"));
    EXPECT_EQ(u->Konto, QStringLiteral("10101140-6666"));
    EXPECT_TRUE(bool(u->Iban));
    EXPECT_EQ(w.Wybrany(), u) << "the office stays selected after the list is refilled";
    EXPECT_TRUE(w.Lista()->item(1)->text().contains(QStringLiteral("ul. Czajewicza 6/8, 05-500 Piaseczno")));
    // After applying, the label is rebuilt from the new account and now shows its IBAN form,
    // because the checkbox was on.
    EXPECT_EQ(w.lKonta()->text().section(u'\n', 0, 0).mid(7), QStringLiteral("101011400066662223000000"));
    KeepScreenshot(&w, QStringLiteral("teedycjaurzedow"));

    // "Zastosuj" with nothing selected.
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Zaznacz jakiś urząd!"));
        // Wybierz(-1) clears the selection. The accounts label falls back to "-", and the IBAN
        // checkbox keeps its last state.
        w.Wybierz(-1);
        EXPECT_EQ(w.lKonta()->text(), QStringLiteral("-"));
        EXPECT_TRUE(w.cbIban()->isChecked());
        w.przycisk(QStringLiteral("Zastosuj"))->click();
    }

    // Closing asks to keep the unsaved changes; yes writes the file.
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Zachować zmiany w bazie urzędów skarbowych?"));
        // Escape in the list closes the window. The question is answered with the script's
        // default, which leads to a save.
        QTest::keyClick(w.Lista(), Qt::Key_Escape);
    }
    EXPECT_FALSE(w.isVisible());
    // Reloading from the remembered database path shows that the edit reached the file, not only
    // the list in memory.
    tQorGenericLIst onDisk;
    ASSERT_TRUE(onDisk.LoadFromFile(RememberedDatabasePath(db::UrzedySkarbowe)));
    EXPECT_EQ(onDisk.ItemAt<TUrzadSkarbowy>(1)->Adres, QStringLiteral("ul. Czajewicza 6/8"));
}

TEST_F(TaxOfficeWindowTest, NewOfficeCopiesTheSelectedOneAndDeleteAsksFirst)
{
    TeEdycjaUrzedow &w = open();
    // Wojewodztwo and InneNipy are set straight on Białystok. They are not fixture data, so the
    // copy can prove that these fields are carried over too.
    w.Wybierz(2);
    office(2)->Wojewodztwo = QStringLiteral("podlaskie");
    office(2)->InneNipy = QStringLiteral("5260250995");
    // Insert appends the copy at the end of the list (index 3) and selects it.
    QTest::keyClick(w.Lista(), Qt::Key_Insert);
    ASSERT_EQ(ListaUrzedow()->Count(), 4);
    TUrzadSkarbowy *copy = office(3);
    EXPECT_EQ(w.Wybrany(), copy);
    EXPECT_EQ(copy->Nazwa, kBialystok);
    EXPECT_EQ(copy->Konto, QStringLiteral("10101049-5555-"));
    EXPECT_EQ(copy->Wojewodztwo, QStringLiteral("podlaskie"));
    EXPECT_EQ(copy->InneNipy, QStringLiteral("5260250995"));
    EXPECT_TRUE(w.pole("eNazwa")->hasFocus()) << "a new office is typed over at once";

    // Without a selection the new office is empty.
    w.Wybierz(-1);
    // With no selection the button adds an office with an empty name as index 4.
    w.przycisk(QStringLiteral("Nowy urząd"))->click();
    ASSERT_EQ(ListaUrzedow()->Count(), 5);
    EXPECT_EQ(office(4)->Nazwa, QString());

    {
        ScriptedMessages script;
        // The first question is cancelled and the count stays 5. The second is confirmed, and its
        // detail names the office and its city on two lines.
        script.expect(QStringLiteral("Czy usunąć ten urząd?"), MessageResult::Cancel);
        script.expect(QStringLiteral("Czy usunąć ten urząd?"));
        w.Wybierz(1);
        QTest::keyClick(w.Lista(), Qt::Key_Delete);
        EXPECT_EQ(ListaUrzedow()->Count(), 5);
        QTest::keyClick(w.Lista(), Qt::Key_Delete);
        EXPECT_EQ(script.shown().last().detail, kPiaseczno + QStringLiteral("\nPiaseczno"));
    }
    // Removing Piaseczno moves every later office up by one. Index 1 is now the original
    // Białystok, and the window selects it.
    EXPECT_EQ(Names(), (QStringList{kWarszawa, kBialystok, kBialystok, QString()}));
    EXPECT_EQ(w.Wybrany(), office(1)) << "the next office is selected";

    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Aby posortować urzędy, przejdź na zakładkę Tabela"));
        // On the "Edycja" tab, "&Sortuj" only shows the hint to use the table.
        w.przycisk(QStringLiteral("&Sortuj"))->click();
    }
    // "Zachowaj zmiany" saves; closing then asks nothing.
    w.przycisk(QStringLiteral("Zachowaj zmiany"))->click();
    EXPECT_EQ(NamesOnDisk(), Names());
    w.close();
}

TEST_F(TaxOfficeWindowTest, TableEditsSortsAndKeepsTheOrderAfterApplying)
{
    TeEdycjaUrzedow &w = open();
    // Tab index 1 is the table.
    w.Zakladki()->setCurrentIndex(1);
    QTableWidget *t = w.Tabela();
    // The grid keeps one extra empty row for typing in a new office.
    ASSERT_EQ(t->rowCount(), 4) << "three offices and the empty row";
    EXPECT_EQ(t->horizontalHeaderItem(3)->text(), QStringLiteral("miejscowość"));
    EXPECT_EQ(t->item(0, 0)->text(), kWarszawa);

    // Sort by city: Białystok, Piaseczno, Warszawa (Polish order); the empty row stays last.
    t->horizontalHeader()->sectionClicked(3);
    // Cells without an item read as an empty string, so the empty row compares as QString().
    const auto column = [t](int c) {
        QStringList out;
        for (int r = 0; r < t->rowCount(); ++r)
            out << (t->item(r, c) ? t->item(r, c)->text() : QString());
        return out;
    };
    EXPECT_EQ(column(3), (QStringList{QStringLiteral("Białystok"), QStringLiteral("Piaseczno"),
                                      QStringLiteral("Warszawa"), QString()}));
    t->horizontalHeader()->sectionClicked(3);
    EXPECT_EQ(column(3), (QStringList{QStringLiteral("Warszawa"), QStringLiteral("Piaseczno"),
                                      QStringLiteral("Białystok"), QString()}));

    // Edit a cell, give Piaseczno another NIP, type a new office into the empty row (a new
    // empty row appears), and remove Warszawa with Ctrl+Delete.
    t->item(1, 1)->setText(QStringLiteral("ul. Czajewicza 6/8"));
    t->item(1, 7)->setText(QStringLiteral("5260250995"));
    t->setCurrentCell(3, 0);
    // setData through the model acts like an editor commit. Filling the empty row adds a new empty
    // row, so there are 5 rows.
    t->model()->setData(t->model()->index(3, 0), QStringLiteral("URZĄD SKARBOWY W OTWOCKU"));
    t->model()->setData(t->model()->index(3, 3), QStringLiteral("Otwock"));
    ASSERT_EQ(t->rowCount(), 5);
    t->setCurrentCell(0, 2);
    // Row 0 is Warszawa after the descending sort. Ctrl+Delete removes the row with the current
    // cell.
    QTest::keyClick(t, Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(t->rowCount(), 4);
    KeepScreenshot(&w, QStringLiteral("teedycjaurzedow-tabela"));

    w.przycisk(QStringLiteral("Zastosuj i zachowaj"))->click();
    const QStringList expected{QStringLiteral("URZĄD SKARBOWY W PIASECZNIE"), kBialystok,
                               QStringLiteral("URZĄD SKARBOWY W OTWOCKU")};
    // The list is rebuilt in the grid's visual order: Piaseczno, Białystok, Otwock. The empty row
    // at the bottom becomes no office.
    EXPECT_EQ(Names(), expected) << "grid order, the untouched empty row skipped";
    EXPECT_EQ(NamesOnDisk(), expected);
    EXPECT_EQ(office(0)->Adres, QStringLiteral("ul. Czajewicza 6/8"));
    // Cells that were never edited keep the office's values, such as the fixture prefix "123".
    EXPECT_EQ(office(0)->PrefiksNip1, QStringLiteral("123")) << "cells left alone are kept";
    EXPECT_EQ(office(2)->Miasto, QStringLiteral("Otwock"));
    // Saving registered the other NIP: it now finds Piaseczno although its prefix is 526.
    EXPECT_EQ(UrzadDlaNipu(QStringLiteral("5260250995")), office(0));
    EXPECT_EQ(t->rowCount(), 4) << "the grid is filled again from the list";

    // Back on "Edycja" the list shows the new order.
    w.Zakladki()->setCurrentIndex(0);
    EXPECT_EQ(w.Lista()->count(), 3);
    EXPECT_TRUE(w.Lista()->item(2)->text().contains(QStringLiteral("OTWOCKU")));

    // "Zastosuj zmiany i zamknij" closes with OK.
    w.Zakladki()->setCurrentIndex(1);
    // The button both applies the table and closes the dialog as accepted.
    w.przycisk(QStringLiteral("Zastosuj zmiany i zamknij"))->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(TaxOfficeWindowTest, TableEditsAreNotLostByLeavingTheTable)
{
    TeEdycjaUrzedow &w = open();
    w.Zakladki()->setCurrentIndex(1);
    QTableWidget *t = w.Tabela();
    // Row 0 is Warszawa and column 2 is the postal code. The fixture gives no code, so a dropped
    // edit leaves it empty.
    t->item(0, 2)->setText(QStringLiteral("00-950"));
    {
        // Going back to the list offers to apply; declined, the edit is dropped.
        ScriptedMessages script;
        script.expect(QStringLiteral("Zastosować zmiany wprowadzone w tabeli?"), MessageResult::Cancel);
        // Changing the tab is what raises the question about the table.
        w.Zakladki()->setCurrentIndex(0);
    }
    EXPECT_EQ(office(0)->Kod, QString());

    // A row dragged to the top and an edit, then the window closed: applied in the order
    // shown and written.
    w.Zakladki()->setCurrentIndex(1);
    // moveSection only changes the visual order, while item() takes logical rows. The edit
    // therefore lands on Warszawa's row, and after the apply in the shown order Białystok,
    // Warszawa, Piaseczno, Warszawa sits at index 1.
    t->verticalHeader()->moveSection(2, 0);
    t->item(0, 2)->setText(QStringLiteral("00-950"));
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Zastosować zmiany wprowadzone w tabeli?"));
        w.close();
    }
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(NamesOnDisk(), (QStringList{kBialystok, kWarszawa, kPiaseczno}));
    EXPECT_EQ(office(1)->Kod, QStringLiteral("00-950"));

    // "Anuluj" drops the table's edits without asking.
    w.show();
    w.Zakladki()->setCurrentIndex(1);
    t->item(0, 2)->setText(QStringLiteral("99-999"));
    w.przycisk(QStringLiteral("Anuluj"))->click();
    EXPECT_EQ(office(0)->Kod, QString());
}

TEST_F(TaxOfficeWindowTest, ImportUpdatesOnASecondRunAndRejectsAMalformedFileWhole)
{
    // Columns: 1 id, 2 code, 3 name, 4 city, 5 -, 6 address, 7 -, 8 account, 9 -, 10 reach,
    // 11-13 -, 14 voivodeship, 15-17 -, 18 towns.
    const auto line = [](const char *code, const char *name, const char *city, const char *address,
                         const char *account, const char *reach, const char *voivodeship, const char *towns) {
        // The line starts with an id column "x". Empty columns are plain extra tabs, and each line
        // ends with CRLF.
        return QStringLiteral("x\t%1\t%2\t%3\t\t%4\t\t%5\t\t%6\t\t\t\t%7\t\t\t\t%8\r\n")
            .arg(QString::fromUtf8(code), QString::fromUtf8(name), QString::fromUtf8(city), QString::fromUtf8(address),
                 QString::fromUtf8(account), QString::fromUtf8(reach), QString::fromUtf8(voivodeship),
                 QString::fromUtf8(towns));
    };
    // The title, a blank line and a line of tabs only come before the data. The accounts have
    // three groups, as in "10101010-0164-222".
    const QString good = QStringLiteral("Wykaz urzędów skarbowych\r\n\r\n\t\t\t\t\t\t\t\r\n")
                         + line("05-500", "Urząd Skarbowy w Piasecznie", "PIASECZNO", "ul. Czajewicza 6/8",
                                "10101010-0164-222", "powiat<br>piaseczyński", "mazowieckie", "Piaseczno, Góra Kalwaria")
                         + line("05-400", "Urząd Skarbowy w Otwocku", "Otwock", "ul. Poniatowskiego 10",
                                "10101010-0170-223", "powiat otwocki", "mazowieckie", "Otwock");
    // The file is encoded in cp1250 before it is written, and the import reads it in that
    // encoding.
    const QString goodFile = writeFile(QStringLiteral("urzedy.txt"), cp1250::encode(good));
    QString chosen = goodFile;

    TeEdycjaUrzedow &w = open();
    // The chooser captures chosen by reference, so assigning a new path later switches the file
    // without installing a new chooser.
    w.setFileChooser([&](const QString &) { return chosen; });
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Zaimportowano wykaz urzędów skarbowych"));
        QTest::keyClick(&w, Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(script.shown().last().detail.contains(QStringLiteral("Nowych urzędów: 1, uaktualnionych: 1")))
            << script.shown().last().detail.toStdString();
    }
    // Otwock is new and is appended as index 3. Piaseczno is updated in place, which gives the
    // counts 1 new and 1 updated.
    ASSERT_EQ(ListaUrzedow()->Count(), 4);
    // The shipped Piaseczno (no account yet) is completed in place, found by name and city.
    TUrzadSkarbowy *p = office(1);
    EXPECT_EQ(p->Nazwa, QStringLiteral("Urząd Skarbowy w Piasecznie"));
    EXPECT_EQ(p->Kod, QStringLiteral("05-500"));
    EXPECT_EQ(p->Adres, QStringLiteral("ul. Czajewicza 6/8"));
    // Only the first two groups of "10101010-0164-222" are kept, and "<br>" in the reach becomes a
    // space.
    EXPECT_EQ(p->Konto, QStringLiteral("10101010-0164-"));
    EXPECT_EQ(p->Zasieg, QStringLiteral("powiat piaseczyński"));
    EXPECT_EQ(p->Wojewodztwo, QStringLiteral("mazowieckie"));
    EXPECT_EQ(p->MiastaGminy, QStringLiteral("Piaseczno, Góra Kalwaria"));
    EXPECT_EQ(p->PrefiksNip1, QStringLiteral("123")) << "the prefixes are not the import's";
    EXPECT_TRUE(bool(p->Zaimportowany));
    EXPECT_EQ(office(3)->Konto, QStringLiteral("10101010-0170-"));
    EXPECT_EQ(w.Lista()->count(), 4);

    // The same file again updates both (by city and account now).
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Zaimportowano wykaz urzędów skarbowych"));
        w.ImportClick();
        EXPECT_TRUE(script.shown().last().detail.contains(QStringLiteral("Nowych urzędów: 0, uaktualnionych: 2")));
    }
    EXPECT_EQ(ListaUrzedow()->Count(), 4);

    // A cut line anywhere stops the whole import with its number; nothing changes.
    chosen = writeFile(
        QStringLiteral("zle.txt"),
        cp1250::encode(line("00-001", "Urząd Skarbowy Nowy", "Nowe", "", "", "", "", "")
                       + QStringLiteral("x\t05-500\tUrząd\tPiaseczno\r\n")));
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("wiersz 2 jest nieprawidłowy"));
        w.przycisk(QStringLiteral("Import"))->click();
        EXPECT_TRUE(script.shown().last().detail.contains(QStringLiteral("Nie zaimportowano niczego.")));
    }
    EXPECT_EQ(ListaUrzedow()->Count(), 4);
    EXPECT_EQ(Names().filter(QStringLiteral("Nowy")), QStringList());

    // A line without a city is malformed too.
    EXPECT_THROW(ImportujUrzedy(cp1250::encode(line("00-001", "Urząd", "", "", "", "", "", ""))), QorError);
    EXPECT_EQ(ListaUrzedow()->Count(), 4);

    {
        ScriptedMessages script;
        // Answering No closes without writing, so the file still holds the fixture names.
        script.expect(QStringLiteral("Zachować zmiany"), MessageResult::No);
        w.close();
    }
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(NamesOnDisk(), (QStringList{kWarszawa, kPiaseczno, kBialystok})) << "the import alone saves nothing";
}

TEST_F(TaxOfficeWindowTest, AssignsANipAndShowsTheExceptionList)
{
    // The exceptions file is removed so the list starts out empty.
    QFile::remove(NipExceptionsPath());
    TeEdycjaUrzedow &w = open();
    w.Wybierz(2);
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Lista wyjątków jest pusta!"));
        w.przycisk(QStringLiteral("Lista wyjątków..."))->click();
    }
    {
        ScriptedMessages script;
        // The NIP is typed with dashes, and the confirmation shows it as the plain ten digits.
        script.expectInput(QStringLiteral("Podaj NIP, który mam na stałe przypisać dla tego urzędu"),
                           QStringLiteral("525-000-77-38"));
        script.expect(QStringLiteral("Czy ustawić NIP 5250007738 na stałe dla tego urzędu skarbowego?"));
        w.przycisk(QStringLiteral("Dodaj NIP..."))->click();
        EXPECT_EQ(script.shown().last().detail, kBialystok + QStringLiteral("\nBiałystok"));
    }
    // Warszawa's prefix is 525, yet the lookup returns Białystok, so an assigned NIP takes
    // precedence over the prefix.
    EXPECT_EQ(UrzadDlaNipu(QStringLiteral("5250007738")), office(2));
    {
        ScriptedMessages script;
        // Each of the three clicks uses one input. The first is a duplicate, the second differs
        // from the accepted NIP only in its last digit and is refused, and the third is empty and
        // ends the action without a message.
        script.expectInput(QStringLiteral("Przypisz NIP"), QStringLiteral("5250007738"));
        script.expect(QStringLiteral("Ten NIP jest już przypisany dla tego urzędu!"));
        script.expectInput(QStringLiteral("Przypisz NIP"), QStringLiteral("5250007739"));
        script.expect(QStringLiteral("Nieprawidłowy NIP!"));
        script.expectInput(QStringLiteral("Przypisz NIP"), QString()); // cancelled: nothing
        for (int i = 0; i < 3; ++i)
            w.przycisk(QStringLiteral("Dodaj NIP..."))->click();
    }
    {
        ScriptedMessages script;
        // The list entry reads "NIP=name|city", and picking item 0 closes it.
        script.expectPick(QStringLiteral("5250007738=URZĄD SKARBOWY W BIAŁYMSTOKU|Białystok"), 0);
        w.przycisk(QStringLiteral("Lista wyjątków..."))->click();
    }
    w.close();
}

TEST_F(TaxOfficeWindowTest, LauncherOpensTheWindow)
{
    BindReferenceWindows();
    TeMain main;
    main.show();
    auto *command = main.commandLabel("Pokaż wykaz urzędów...");
    ASSERT_TRUE(command);
    EXPECT_TRUE(command->isEnabled());
    bool opened = false;
    // The click runs the dialog modally and blocks. The zero timer fires inside that nested event
    // loop, checks the active modal window and rejects it, so mouseClick can return.
    QTimer::singleShot(0, [&] {
        auto *w = qobject_cast<TeEdycjaUrzedow *>(QApplication::activeModalWidget());
        opened = w && w->Lista()->count() == 3;
        if (w)
            w->reject();
    });
    QTest::mouseClick(command, Qt::LeftButton);
    EXPECT_TRUE(opened);
}

TEST_F(TaxOfficeWindowTest, FormEditsAreNeverDroppedWithoutAQuestion)
{
    TeEdycjaUrzedow &w = open();
    w.Wybierz(1);
    // A comment typed, Esc to the list, another office chosen: asked; "Anuluj" stays on it.
    retype(w.pole("eKomentarz"), QStringLiteral("kasa czynna do 14"));
    QTest::keyClick(w.pole("eKomentarz"), Qt::Key_Escape);
    EXPECT_TRUE(w.Lista()->hasFocus());
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Zastosować zmiany wprowadzone w danych urzędu?\n") + kPiaseczno,
                      MessageResult::Cancel);
        // Choosing another row raises the question. Cancelling keeps Piaseczno selected and keeps
        // the typed comment.
        w.Lista()->setCurrentRow(2);
    }
    EXPECT_EQ(w.Wybrany(), office(1));
    EXPECT_EQ(w.pole("eKomentarz")->text(), QStringLiteral("kasa czynna do 14"));
    // "Tak" applies the comment to the office it was typed for.
    {
        ScriptedMessages script;
        // Ok applies the comment to Piaseczno, the office it was typed for, and only then selects
        // the next office.
        script.expect(QStringLiteral("Zastosować zmiany wprowadzone w danych urzędu?"), MessageResult::Ok);
        w.Lista()->setCurrentRow(2);
    }
    EXPECT_EQ(office(1)->Opis, QStringLiteral("kasa czynna do 14"));
    EXPECT_EQ(w.Wybrany(), office(2));

    // Closing with an edit of the form: "Anuluj" stays, "Tak" applies and writes the file.
    retype(w.pole("eKomentarz"), QStringLiteral("nowy komentarz"));
    {
        ScriptedMessages script;
        // Cancel leaves the window open with the pending edit. The next close, by Escape, answers
        // Ok and writes both comments.
        script.expect(QStringLiteral("Zachować zmiany w bazie urzędów skarbowych?"), MessageResult::Cancel);
        w.close();
    }
    EXPECT_TRUE(w.isVisible());
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Zachować zmiany w bazie urzędów skarbowych?"), MessageResult::Ok);
        QTest::keyClick(w.Lista(), Qt::Key_Escape);
    }
    EXPECT_FALSE(w.isVisible());
    tQorGenericLIst onDisk;
    ASSERT_TRUE(onDisk.LoadFromFile(RememberedDatabasePath(db::UrzedySkarbowe)));
    EXPECT_EQ(onDisk.ItemAt<TUrzadSkarbowy>(1)->Opis, QStringLiteral("kasa czynna do 14"));
    EXPECT_EQ(onDisk.ItemAt<TUrzadSkarbowy>(2)->Opis, QStringLiteral("nowy komentarz"));
}

TEST_F(TaxOfficeWindowTest, AnAccountThatCannotBeAnOfficesIsRefused)
{
    TeEdycjaUrzedow &w = open();
    w.Wybierz(1);
    // All three accounts are refused: one too short, one differing from the account accepted at
    // the end only in the sort code's last digit, and one not digits at all.
    for (const char *typed : {"12345", "10101141-6666", "konto"}) {
        retype(w.pole("eKonto"), QString::fromLatin1(typed));
        ScriptedMessages script;
        script.expect(QStringLiteral("Nieprawidłowe konto urzędu skarbowego: ") + QString::fromLatin1(typed));
        QTest::keyClick(w.pole("eKonto"), Qt::Key_Return, Qt::ControlModifier);
        EXPECT_EQ(office(1)->Konto, QString()) << typed; // nothing of the office changed
    }
    // The table refuses it too, naming the row, and changes nothing.
    retype(w.pole("eKonto"), QString());
    w.Zakladki()->setCurrentIndex(1);
    // Row 1 is Piaseczno and column 4 is the account. The message names the row counting from 1.
    w.Tabela()->item(1, 4)->setText(QStringLiteral("12345"));
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("(wiersz 2 tabeli)"));
        w.przycisk(QStringLiteral("Zastosuj i zachowaj"))->click();
    }
    EXPECT_EQ(office(1)->Konto, QString());
    // A sort code with its check digit and the account's digits is taken.
    w.Tabela()->item(1, 4)->setText(QStringLiteral("10101140-6666"));
    w.przycisk(QStringLiteral("Zastosuj i zachowaj"))->click();
    EXPECT_EQ(office(1)->Konto, QStringLiteral("10101140-6666"));
}
