// The party editor and the list window driven with keys offscreen.
#include "base/ui/markuplistbox.h"
#include "parties/ui/multipartypicker.h"
#include "parties/ui/partyeditor.h"
#include "parties/ui/partylistwindow.h"
#include "parties/ui/partypicker.h"
#include "parties/ui/partywindows.h"
#include "partyfixture.h"
#include "support/modal.h"
#include "support/typing.h"
#include "support/widgets.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

class PartyWindowsTest : public PartyDatabases {};

bool isYellow(QLineEdit *e)
{
    return e->palette().color(QPalette::Base) == TeEdycjaDanych::warningColour();
}

} // namespace

TEST_F(PartyWindowsTest, EditorChecksIdentifiersAsTheyAreTypedAndWritesBackOnlyOnApply)
{
    tQorItem item;
    item.Party.Nazwa = "Stara";
    TeEdycjaDanych window(&item, item.Party, false);
    window.show();
    struct Case { QString TDane::*field; const char *typed; bool yellow; const char *label; };
    const Case cases[] = {
        {&TDane::NIP, "1234563218", false, ""},
        {&TDane::NIP, "1234563219", true, "BŁĘDNY NIP"},
        {&TDane::NIP, "", false, ""},
        {&TDane::Regon, "123456785", false, nullptr},
        {&TDane::Regon, "123456786", true, nullptr},
        {&TDane::PEsel, "44051401359", false, nullptr},
        {&TDane::PEsel, "44051401358", true, nullptr},
    };
    for (const Case &c : cases) {
        QLineEdit *e = window.field(c.field);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        TypeText(e, QString::fromUtf8(c.typed));
        EXPECT_EQ(isYellow(e), c.yellow) << c.typed;
        if (c.label) {
            EXPECT_EQ(window.nipLabel()->text(), QString::fromUtf8(c.label)) << c.typed;
        }
    }
    // Typing the firm names the party; Enter moves to the next field.
    QLineEdit *firma = window.field(&TDane::Firma);
    firma->setFocus();
    TypeText(firma, "Zakład Ślusarski");
    EXPECT_EQ(window.field(&TDane::Nazwa)->text(), "Zakład Ślusarski");
    QTest::keyClick(firma, Qt::Key_Return);
    EXPECT_FALSE(firma->hasFocus());

    // An account whose bank is unknown leaves the typed bank and says why beside it.
    window.field(&TDane::Bank)->setText("Mój bank");
    QLineEdit *konto = window.field(&TDane::Konto);
    konto->setFocus();
    TypeText(konto, "12 1020 1026 0000 0102 0000 0000");
    EXPECT_EQ(window.field(&TDane::Bank)->text(), "Mój bank");
    EXPECT_TRUE(window.bankHint()->text().startsWith("»"));

    EXPECT_TRUE(isYellow(konto)); // no check digits agree with it

    EXPECT_EQ(item.Party.Nazwa, "Stara"); // nothing written yet
    // Numbers that fail their checks are kept only when the user says so.
    {
        ScriptedMessages script;
        script.expect("Niekt", MessageResult::Cancel);
        QTest::mouseClick(ButtonWithText(&window, "Zastosuj i zamknij"), Qt::LeftButton);
    }
    EXPECT_TRUE(window.isVisible());
    {
        ScriptedMessages script;
        script.expect("PESEL 44051401358: błędna cyfra kontrolna.", MessageResult::Ok);
        QTest::mouseClick(ButtonWithText(&window, "Zastosuj i zamknij"), Qt::LeftButton);
    }
    EXPECT_EQ(window.result(), QDialog::Accepted);
    window.applyTo(item);
    EXPECT_EQ(item.Party.Nazwa, "Zakład Ślusarski");
    EXPECT_EQ(item.Party.PEsel, "44051401358");
    EXPECT_EQ(item.Party.Bank, "Mój bank");
}

TEST_F(PartyWindowsTest, EditorAsksBeforeApplyingWithoutNameOrAddress)
{
    TDane empty;
    TeEdycjaDanych window(nullptr, empty, true);
    window.show();
    EXPECT_FALSE(window.field(&TDane::Paszport)->isVisibleTo(&window)); // optional fields hidden
    {
        ScriptedMessages script;
        script.expect("Nie wprowadziłeś żadnych z ważnych danych", MessageResult::Cancel);
        QTest::mouseClick(ButtonWithText(&window, "Zastosuj i zamknij"), Qt::LeftButton);
    }
    EXPECT_TRUE(window.isVisible());
    window.field(&TDane::Bank)->setText("» nie rozpoznany bank");
    window.field(&TDane::Miasto)->setText("Radom");
    QTest::mouseClick(ButtonWithText(&window, "Zastosuj i zamknij"), Qt::LeftButton);
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(window.party().Bank, ""); // a directory marker is never stored
}

TEST_F(PartyWindowsTest, ListWindowDeleteKeyRemovesAndForgetsTheCurrentContractor)
{
    add(contractors, "A", "Alfa", "Gdańsk");
    tQorItem *b = add(contractors, "B", "Beta", "Kraków", true);
    SetCurrentContractor(b);
    TeDane window(contractors, "Kontrahenci");
    window.show();
    EXPECT_EQ(window.selectedParty(), b); // opens on the current contractor
    EXPECT_EQ(window.positionLabel()->text(), "element 2 z 2");
    window.grab().save(QDir::temp().filePath("tedane.png"));
    {
        ScriptedMessages script;
        script.expect("Czy chcesz usunąć ten element z bazy?");
        QTest::keyClick(window.grid(), Qt::Key_Delete);
    }
    EXPECT_EQ(contractors->Count(), 1);
    EXPECT_EQ(window.selectedParty()->Party.id, "A");
    EXPECT_EQ(CurrentContractor(), window.selectedParty()); // selecting a row makes it current
    QTest::keyClick(window.grid(), Qt::Key_Up);
    {
        ScriptedMessages script;
        script.expect("Nie było klonów.");
        window.removeClones();
    }
}

TEST_F(PartyWindowsTest, PickerFiltersAndMultiplePickerDisablesEmptySides)
{
    add(contractors, "A", "Alfa", "Gdańsk");
    tQorItem *b = add(contractors, "B", "Beta", "Kraków");
    TeWybierzKontrahenta picker(contractors, nullptr, "Kontrahenci");
    picker.show();
    picker.filter()->setFocus();
    TypeText(picker.filter(), "kraK");
    EXPECT_EQ(picker.table()->rowCount(), 1);
    EXPECT_EQ(picker.selectedParty(), b);
    EXPECT_TRUE(picker.details()->text().contains("Beta"));
    picker.grab().save(QDir::temp().filePath("picker.png"));

    TeWybierzKontrahentow many;
    many.show();
    // Every button shows its whole caption ("« ...w&szystko" was cut off), however small the window.
    many.resize(200, 200);
    QApplication::processEvents();
    for (int i = 0; i < 4; ++i)
        EXPECT_GE(many.button(i)->width(), many.button(i)->sizeHint().width()) << i;
    KeepScreenshot(&many, QStringLiteral("tewybierzkontrahentow"));
    EXPECT_EQ(many.source()->count(), 2);
    QTest::mouseClick(many.button(1), Qt::LeftButton);
    EXPECT_EQ(many.chosen()->count(), 2);
    EXPECT_FALSE(many.button(0)->isEnabled());
    EXPECT_FALSE(many.button(1)->isEnabled());
    EXPECT_TRUE(many.button(2)->isEnabled());
    EXPECT_EQ(many.chosenParties().at(1), b);
}

TEST_F(PartyWindowsTest, EditorAsksAboutAWrongAccountOrNipBeforeSaving)
{
    struct Case { const char *konto; const char *nip; const char *named; };
    const Case cases[] = {
        {"61 1090 1014 0000 0712 1981 2875", "", "Konto 61 1090 1014 0000 0712 1981 2875"}, // a digit off
        {"12345", "", "to nie jest pełny numer rachunku"},
        {"", "1234563219", "NIP 1234563219: BŁĘDNY NIP."},
    };
    for (const Case &c : cases) {
        tQorItem item;
        item.Party.Nazwa = "Firma";
        item.Party.Konto = QString::fromUtf8(c.konto);
        item.Party.NIP = QString::fromUtf8(c.nip);
        TeEdycjaDanych window(&item, item.Party, false);
        window.show();
        ScriptedMessages script;
        script.expect(QString::fromUtf8(c.named), MessageResult::Cancel);
        QTest::mouseClick(ButtonWithText(&window, "Zastosuj i zamknij"), Qt::LeftButton);
        EXPECT_TRUE(window.isVisible()) << c.named; // "Nie": the window stays to correct it
    }
    // A correct account and NIP are saved without a word.
    tQorItem item;
    item.Party.Nazwa = "Firma";
    item.Party.Konto = "61 1090 1014 0000 0712 1981 2874";
    item.Party.NIP = "1234563218";
    TeEdycjaDanych window(&item, item.Party, false);
    window.show();
    QTest::mouseClick(ButtonWithText(&window, "Zastosuj i zamknij"), Qt::LeftButton);
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST_F(PartyWindowsTest, ClosingTheEditorWithEditsAsksToSaveDropOrStay)
{
    // A new contractor typed and escaped; an existing party edited and closed.
    struct Case { MessageResult answer; bool added; };
    const Case cases[] = {{MessageResult::Cancel, false}, {MessageResult::No, false}, {MessageResult::Ok, true}};
    for (const Case &c : cases) {
        const int before = contractors->Count();
        bool stayed = false;
        WhenModalOpens([&](QWidget *w) {
            auto *editor = qobject_cast<TeEdycjaDanych *>(w);
            ASSERT_NE(editor, nullptr);
            editor->field(&TDane::Nazwa)->setText("Nowy Kontrahent");
            editor->field(&TDane::Miasto)->setText("Kraków");
            {
                ScriptedMessages script;
                script.expect("Zapisać zmiany w danych?", c.answer);
                QTest::keyClick(editor, Qt::Key_Escape);
            }
            stayed = editor->isVisible();
            if (stayed) {
                EXPECT_EQ(editor->field(&TDane::Nazwa)->text(), "Nowy Kontrahent"); // nothing lost
                ScriptedMessages script;
                script.expect("Zapisać zmiany w danych?", MessageResult::No);
                editor->close(); // the window's close button asks the same
            }
        });
        tQorItem *added = AddNewContractor();
        EXPECT_EQ(stayed, c.answer == MessageResult::Cancel);
        EXPECT_EQ(added != nullptr, c.added);
        EXPECT_EQ(contractors->Count(), before + (c.added ? 1 : 0));
    }
    // An existing party: "Tak" writes the edit back, nothing edited closes silently.
    tQorItem *party = add(contractors, "S", "Stara", "Radom");
    WhenModalOpens([](QWidget *w) {
        auto *editor = qobject_cast<TeEdycjaDanych *>(w);
        ASSERT_NE(editor, nullptr);
        editor->field(&TDane::Adres)->setText("ul. Nowa 1");
        ScriptedMessages script;
        script.expect("Zapisać zmiany w danych?", MessageResult::Ok);
        editor->close();
    });
    EXPECT_TRUE(EditParty(party));
    EXPECT_EQ(party->Party.Adres, "ul. Nowa 1");
    WhenModalOpens([](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_FALSE(EditParty(party));
}

TEST_F(PartyWindowsTest, RemovingClonesKeepsTheLastOfEachAndPutsKeptOnesBackWhereTheyStood)
{
    // A, X, B, X, C, B: the first X and the first B are the clones that go.
    const char *ids[] = {"A", "X", "B", "X", "C", "B"};
    struct Case { MessageResult answer; QList<int> remaining; };
    const Case cases[] = {
        {MessageResult::Ok, {0, 3, 4, 5}},
        {MessageResult::Cancel, {0, 1, 2, 3, 4, 5}}, // kept: every party in its own place
    };
    for (const Case &c : cases) {
        while (contractors->Count() > 0)
            contractors->Remove(0);
        QList<tQorItem *> parties;
        for (const char *id : ids)
            parties << add(contractors, QString::fromLatin1(id), QStringLiteral("Firma ") + id, "Radom");
        TeDane window(contractors, "Kontrahenci");
        window.show();
        {
            ScriptedMessages script;
            script.expect("Przed kompaktowaniem w bazie było 6 pozycji, teraz jest 4.", c.answer);
            if (c.answer == MessageResult::Ok)
                script.expect("Na wszelki wypadek usunięte elementy zapisałem w pliku");
            window.removeClones();
        }
        QList<tQorItem *> expected;
        for (int i : c.remaining)
            expected << parties.at(i);
        QList<tQorItem *> now;
        for (int i = 0; i < contractors->Count(); ++i)
            now << contractors->ItemAt<tQorItem>(i);
        EXPECT_EQ(now, expected) << int(c.answer);
        // The list as it stands is what its file holds.
        tQorGenericLIst reread;
        ASSERT_TRUE(reread.LoadFromFile(contractors->FileName));
        ASSERT_EQ(reread.Count(), int(expected.size()));
        for (int i = 0; i < reread.Count(); ++i)
            EXPECT_EQ(reread.ItemAt<tQorItem>(i)->Party.id, expected.at(i)->Party.id);
    }
}

TEST_F(PartyWindowsTest, TheOfficeOfANipWrapsUnderItsFieldInsteadOfWideningTheWindow)
{
    tQorItem item;
    TeEdycjaDanych window(&item, item.Party, false);
    window.show();
    const int width = window.sizeHint().width();
    window.nipLabel()->setText(QString(200, QLatin1Char('W')));
    QApplication::processEvents();
    EXPECT_EQ(window.sizeHint().width(), width);
    window.field(&TDane::NIP)->setText("5253000665");
    KeepScreenshot(&window, QStringLiteral("teedycjadanych-nip"));
}
