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

    EXPECT_EQ(item.Party.Nazwa, "Stara"); // nothing written yet
    QTest::mouseClick(ButtonWithText(&window, "Zastosuj i zamknij"), Qt::LeftButton);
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
    EXPECT_EQ(many.source()->count(), 2);
    QTest::mouseClick(many.button(1), Qt::LeftButton);
    EXPECT_EQ(many.chosen()->count(), 2);
    EXPECT_FALSE(many.button(0)->isEnabled());
    EXPECT_FALSE(many.button(1)->isEnabled());
    EXPECT_TRUE(many.button(2)->isEnabled());
    EXPECT_EQ(many.chosenParties().at(1), b);
}
