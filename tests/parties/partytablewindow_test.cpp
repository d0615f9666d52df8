// The table window "Edycja bazy w tabeli..." driven with keys offscreen: editing and OK,
// the export and import of the file of parties, and the printout read back from the PDF.
#include "base/cp1250.h"
#include "base/ui/markuplistbox.h"
#include "parties/partytable.h"
#include "parties/ui/multipartypicker.h"
#include "parties/ui/partylistwindow.h"
#include "parties/ui/partypicker.h"
#include "parties/ui/partytablewindow.h"
#include "parties/ui/partywindows.h"
#include "partyfixture.h"
#include "support/modal.h"
#include "support/pdfjobs.h"
#include "support/typing.h"
#include "support/widgets.h"

#include <QFile>
#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

class PartyTableWindowTest : public PartyDatabases
{
protected:
    // Answers the window's file dialogs with the path.
    static void answerFiles(TeDaneTabela &window, const QString &path)
    {
        window.setFileChooser([path](bool, const QString &, const QString &, const QString &) { return path; });
    }
    static QByteArray readAll(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void writeAll(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QString temp(const QString &name) { return QDir(DefaultDataDir()).filePath(name); }
};

} // namespace

TEST_F(PartyTableWindowTest, EditedCellsAndNewRowsReachTheListOnlyOnOk)
{
    tQorItem *alfa = add(contractors, "A", "Alfa", "Gdańsk");
    alfa->Party.samochod = "GD 1"; // a field the table does not show
    add(contractors, "B", "Beta", "Kraków");
    {
        TeDaneTabela window(contractors);
        window.show();
        EXPECT_EQ(window.grid()->rowCount(), 3); // two parties and the empty row
        EXPECT_EQ(window.grid()->columnCount(), 21);
        TypeInCell(window.grid(), 0, 1, "Alfa Nowa");
        EXPECT_EQ(window.grid()->currentColumn(), 2); // Enter moved on
        ScriptedMessages script; // the edit is not dropped without a question
        script.expect("Zapisać zmiany wprowadzone w tabeli?", MessageResult::No);
        QTest::mouseClick(ButtonWithText(&window, "Anuluj"), Qt::LeftButton);
    }
    EXPECT_EQ(alfa->Party.Nazwa, "Alfa");

    TeDaneTabela window(contractors);
    window.show();
    TypeInCell(window.grid(), 0, 1, "Alfa | Nowa");
    TypeInCell(window.grid(), 2, 0, "C");           // the empty row gets a party...
    EXPECT_EQ(window.grid()->rowCount(), 4);         // ...and a new empty row follows
    TypeInCell(window.grid(), 2, 6, "Łódź");
    TypeInCell(window.grid(), 3, 0, "D");           // a new row emptied again adds nothing
    TypeInCell(window.grid(), 3, 0, "");
    QTest::mouseClick(ButtonWithText(&window, "OK"), Qt::LeftButton);
    EXPECT_EQ(window.result(), QDialog::Accepted);

    ASSERT_EQ(contractors->Count(), 3);
    EXPECT_EQ(contractors->ItemAt<tQorItem>(0), alfa);
    EXPECT_EQ(alfa->Party.Nazwa, "Alfa | Nowa");
    EXPECT_EQ(alfa->Party.samochod, "GD 1");
    EXPECT_EQ(contractors->ItemAt<tQorItem>(2)->Party.id, "C");
    EXPECT_EQ(contractors->ItemAt<tQorItem>(2)->Party.Miasto, "Łódź");
    // Saved: the file holds the same three parties.
    tQorGenericLIst reread;
    ASSERT_TRUE(reread.LoadFromFile(contractors->FileName));
    ASSERT_EQ(reread.Count(), 3);
    EXPECT_EQ(reread.ItemAt<tQorItem>(2)->Party.Miasto, "Łódź");
}

TEST_F(PartyTableWindowTest, ExportWritesEveryPartyAndImportBringsThemBack)
{
    tQorItem *a = add(contractors, "A", "Alfa; \"S\"", "Gdańsk");
    a->Party.Adres = "ul. Długa 5\nII piętro";
    a->Party.dowodWystawca = "Prezydent";
    add(contractors, "B", "Beta", "Kraków");
    const QString file = temp("eksport.csv");
    {
        TeDaneTabela window(contractors);
        answerFiles(window, file);
        ScriptedMessages script;
        script.expect("Zapisałem 2 pozycji do pliku");
        window.exportParties();
    }
    const QByteArray bytes = readAll(file);
    EXPECT_TRUE(bytes.startsWith("A\tAlfa; \"S\"\t\tAlfa; \"S\"\t\"ul. D\xb3uga 5\nII pi\xeatro\"\t\tGda\xf1sk\t"));
    EXPECT_TRUE(bytes.endsWith("\r\nB\tBeta\t\tBeta\t\t\tKrak\xf3w" + QByteArray(15, '\t') + "\t\t\t\r\n"));

    // Imported into the users: the list window shows them first, then the question.
    int listShown = 0;
    SetPartyListWindow([&](tQorList *list, const QString &title) {
        ++listShown;
        EXPECT_EQ(title, "Import z pliku");
        EXPECT_EQ(list->Count(), 2);
        return true;
    });
    TeDaneTabela window(users);
    answerFiles(window, file);
    {
        ScriptedMessages script;
        script.expect("Czy dodać wszystkie wybrane elementy do listy?");
        window.importParties();
    }
    EXPECT_EQ(listShown, 1);
    ASSERT_EQ(users->Count(), 2);
    EXPECT_TRUE(SameParty(users->ItemAt<tQorItem>(0)->Party, a->Party));
    EXPECT_EQ(users->ItemAt<tQorItem>(0)->Party.Adres, "ul. Długa 5\nII piętro");
    EXPECT_EQ(window.grid()->rowCount(), 3); // the two imported rows and the empty one
    EXPECT_EQ(window.grid()->item(1, 0)->text(), "B");
    // Answering no adds nothing.
    {
        ScriptedMessages script;
        script.expect("Czy dodać wszystkie wybrane elementy do listy?", MessageResult::Cancel);
        window.importParties();
    }
    EXPECT_EQ(users->Count(), 2);
}

TEST_F(PartyTableWindowTest, MalformedImportNamesTheLineAndAddsNothing)
{
    const QString file = temp("zly.csv");
    writeAll(file, "A\tAlfa\r\nB\tBeta\r\nC\t\"Gamma\r\n");
    bool listShown = false;
    SetPartyListWindow([&](tQorList *, const QString &) { return listShown = true; });
    TeDaneTabela window(contractors);
    answerFiles(window, file);
    window.show();
    {
        ScriptedMessages script;
        script.expect("Błędny wiersz 3 pliku zly.csv");
        for (QAction *a : window.findChild<QMenuBar *>()->actions())
            if (a->text() == "&Import z pliku CSV...")
                a->trigger();
    }
    EXPECT_FALSE(listShown);
    EXPECT_EQ(contractors->Count(), 0);
    EXPECT_EQ(window.grid()->rowCount(), 1);
}

TEST_F(PartyTableWindowTest, PrintedTableShowsTheGridOnLandscapePages)
{
    PdfJobs jobs;
    for (int i = 0; i < 80; ++i)
        add(contractors, QStringLiteral("K%1").arg(i), QStringLiteral("Firma %1").arg(i), "Zielona Góra");
    tQorItem *bar = add(contractors, "Pion", "A|B", "Łódź");
    bar->Party.NIP = "123-456-32-18";
    TeDaneTabela window(contractors);
    window.show();
    TypeInCell(window.grid(), 0, 4, "ul. <b>Nowa</b>"); // printed as typed, not yet applied
    window.grab().save(QDir::temp().filePath("tedanetabela.png"));
    window.printGrid();
    const PdfText pdf = jobs.text();
    ASSERT_GE(pdf.pages.size(), 2);
    EXPECT_GT(pdf.pages.at(0).width(), pdf.pages.at(0).height()); // landscape
    for (int page : {1, 2}) // the header on every page
        EXPECT_NE(pdf.find("identyfikator", page), nullptr) << page;
    EXPECT_NE(pdf.find("komórka", 1), nullptr);
    EXPECT_NE(pdf.find("<b>Nowa</b>", 1), nullptr);
    EXPECT_NE(pdf.find("A\u00a6B"), nullptr);
    EXPECT_NE(pdf.find("123-456-32-18"), nullptr);
    // Each party's cells stay on its line: its NIP is level with its short name.
    const PdfWord *id = pdf.find("Pion");
    const PdfWord *nip = pdf.find("123-456-32-18");
    ASSERT_TRUE(id && nip);
    EXPECT_EQ(id->page, nip->page);
    EXPECT_NEAR(id->top, nip->top, 1.0);
    EXPECT_LT(id->left, nip->left);
}

TEST_F(PartyTableWindowTest, ListWindowOpensTheTableAndShowsItsChanges)
{
    add(contractors, "A", "Alfa", "Gdańsk");
    TeDane list(contractors, "Kontrahenci");
    list.show();
    WhenModalOpens([](QWidget *w) {
        auto *table = qobject_cast<TeDaneTabela *>(w);
        ASSERT_NE(table, nullptr);
        TypeInCell(table->grid(), 0, 6, "Sopot");
        QTest::mouseClick(ButtonWithText(table, "OK"), Qt::LeftButton);
    });
    QTest::mouseClick(ButtonWithText(&list, "Pokaż jako tabelę..."), Qt::LeftButton);
    EXPECT_EQ(contractors->ItemAt<tQorItem>(0)->Party.Miasto, "Sopot");
    EXPECT_TRUE(list.grid()->item(0)->text().contains("Sopot"));
    list.grab().save(QDir::temp().filePath("tedane_kontrahenci.png"));
}

TEST_F(PartyTableWindowTest, SaveToFileWritesTheGridOrSaysWhatItCannotWrite)
{
    add(contractors, "A", "Alfa & <syn>", "Gdańsk");
    TeDaneTabela window(contractors);
    int asked = 0;
    QString initial;
    const QString file = temp("tabela.htm");
    window.setFileChooser([&](bool save, const QString &, const QString &start, const QString &) {
        ++asked;
        EXPECT_TRUE(save);
        initial = start;
        return file;
    });
    {
        ScriptedMessages script;
        script.expect("Ten program nie zapisuje dokumentów Worda.");
        for (QAction *a : window.findChildren<QAction *>())
            if (a->text() == "Worda 97...")
                a->trigger();
    }
    EXPECT_EQ(asked, 0); // refused before a file is chosen
    window.saveGrid(PartyGridFormat::Html);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(initial.endsWith("/eksport.htm"));
    const QString html = QString::fromUtf8(readAll(file));
    EXPECT_TRUE(html.contains("<th>identyfikator</th>"));
    EXPECT_TRUE(html.contains("<td>Alfa &amp; &lt;syn&gt;</td>"));
}
