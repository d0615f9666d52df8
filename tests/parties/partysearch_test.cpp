// Finding and picking parties: the scripted questions of the logic, then the real input box
// and pick dialog driven with keys offscreen.
#include "base/paths.h"
#include "base/qorerror.h"
#include "base/ui/inputbox.h"
#include "base/ui/markuplistbox.h"
#include "base/ui/messagedialog.h"
#include "base/ui/pickdialog.h"
#include "parties/partysearch.h"
#include "partyfixture.h"
#include "storage/databases.h"
#include "storage/qoritem.h"
#include "storage/qorlist.h"
#include "storage/qortypes.h"
#include "support/modal.h"
#include "support/scriptedmessages.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The users' and contractors' lists in memory only: their files are not created.
class PartySearchTest : public PartyDatabases
{
protected:
    static tQorItem *add(tQorList *list, const QString &name, const QString &town)
    {
        auto item = std::make_unique<tQorItem>();
        item->Party.Nazwa = name;
        item->Party.Miasto = town;
        tQorItem *p = item.get();
        list->Add(std::move(item));
        return p;
    }
};

} // namespace

TEST_F(PartySearchTest, FindsByAnyFragmentLetterCaseAsideAndPicksAmongSeveral)
{
    tQorItem *capitals = add(contractors, "KOWALSKI JAN", "ŁÓDŹ");
    tQorItem *capitalised = add(contractors, "Kowalski Adam", "Łódź");
    tQorItem *other = add(contractors, "Nowak", "Kraków");
    add(users, "Zieliński", "Gdańsk");

    struct Case { const char *typed; int pick; tQorItem *expected; };
    const Case cases[] = {
        {"nowak", -2, other},        // one find: no pick list
        {"kowal", 1, capitalised},   // both spellings of the surname are offered
        {"łódź", 0, capitals},       // Polish letters compare without regard to case
        {"kowal", -1, nullptr},      // the pick list cancelled
        {"", -2, nullptr},           // nothing typed: nothing searched
    };
    for (const Case &c : cases) {
        ScriptedMessages script;
        script.expectInput("Znajdź kontrahenta\nSzukany tekst", QString::fromUtf8(c.typed));
        if (c.pick != -2)
            script.expectPick("Znalazłem!\nWybierz kontrahenta, którego mam zaznaczyć na liście\nKOWALSKI JAN", c.pick);
        EXPECT_EQ(FindContractor(), c.expected) << c.typed;
    }
    {
        ScriptedMessages script;
        script.expectInput("Znajdź użytkownika", "kowal");
        try {
            FindUser();
            ADD_FAILURE() << "a search without a find must stop";
        } catch (const QorError &e) {
            EXPECT_EQ(e.text(), "%Niestety, nic nie znalazłem!");
        }
    }
}

TEST_F(PartySearchTest, EmptyDatabasesStopWithTheirOwnText)
{
    ScriptedMessages script; // nothing is asked
    try {
        FindUser();
        ADD_FAILURE();
    } catch (const QorError &e) {
        EXPECT_EQ(e.text(), "%Baza użytkowników jest pusta!");
    }
    try {
        FindContractor();
        ADD_FAILURE();
    } catch (const QorError &e) {
        EXPECT_EQ(e.text(), "%Baza kontrahentów jest pusta!");
    }
}

TEST_F(PartySearchTest, PickedContractorBecomesCurrentUntilItLeavesTheList)
{
    add(contractors, "Alfa", "Radom");
    tQorItem *beta = add(contractors, "Beta", "Płock");
    {
        ScriptedMessages script;
        script.expectPick("Wybierz użytkownika\nKomu wystawić?\nAlfa | Radom<hr>\nBeta | Płock<hr>", 1);
        EXPECT_EQ(PickListedParty("Komu wystawić?"), beta);
    }
    EXPECT_EQ(CurrentContractor(), beta);
    {
        ScriptedMessages script;
        script.expectPick("Wybierz użytkownika", -1);
        try {
            PickListedParty("Komu wystawić?");
            ADD_FAILURE();
        } catch (const QorError &e) {
            EXPECT_EQ(e.text(), "%Nie wybrałeś użytkownika!");
        }
    }
    EXPECT_EQ(CurrentContractor(), beta); // a cancelled pick changes nothing
    contractors->Remove(1);
    EXPECT_EQ(CurrentContractor(), nullptr); // never a freed party
}

TEST_F(PartySearchTest, TheRealDialogsWorkWithTheKeyboard)
{
    add(contractors, "KOWALSKI JAN", "Łódź");
    tQorItem *adam = add(contractors, "Kowalski Adam", "Łódź");
    add(contractors, "Nowak", "Kraków");
    RealDialogs dialogs;
    QString inputCaption, pickCaption;
    int listed = 0;
    WhenModalOpens([&](QWidget *box) {
        inputCaption = box->windowTitle();
        auto *field = box->findChild<QLineEdit *>();
        ASSERT_NE(field, nullptr);
        QTest::keyClicks(field, "kowal");
        // The pick dialog opens after the input box closes.
        WhenModalOpens([&](QWidget *pick) {
            pickCaption = pick->windowTitle();
            auto *form = qobject_cast<TqorSelectForm *>(pick);
            ASSERT_NE(form, nullptr);
            listed = form->list()->count();
            QTest::keyClick(form->list(), Qt::Key_Down);
            QTest::keyClick(form->list(), Qt::Key_Return);
        });
        QTest::keyClick(field, Qt::Key_Return);
    });
    tQorItem *found = FindContractor();
    EXPECT_EQ(inputCaption, "Znajdź kontrahenta");
    EXPECT_EQ(pickCaption, "Znalazłem!");
    EXPECT_EQ(listed, 2);
    EXPECT_EQ(found, adam);
}
