#include "base/messages.h"
#include "base/qorerror.h"
#include "base/ui/markuplistbox.h"
#include "base/ui/messagedialog.h"
#include "support/modal.h"
#include "support/scriptedmessages.h"
#include "support/typing.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

const QStringList kOffices = {"<b>Pierwszy Urząd Skarbowy</b> w Krakowie", "Urząd Skarbowy w Łodzi &amp; okolicy",
                              "Drugi Urząd Skarbowy Warszawa-Śródmieście"};
} // namespace

TEST(PickDialog, EmptyListStopsWithTheCaption)
{
    try {
        PickFromList({}, "Urzędy", "", -1);
        FAIL() << "no error";
    } catch (const QorError &e) {
        EXPECT_EQ(e.text(), "%Niestety, nie ma z czego wybierać. Lista jest pusta!\r\nUrzędy");
    }
}

TEST(PickDialog, KeyboardChoiceDoubleClickAndCancel)
{
    RealDialogs dialogs;
    WhenModalOpens([](QWidget *w) {
        auto *list = w->findChild<QListWidget *>("xSelectList");
        auto *ok = w->findChild<QPushButton *>("bOK");
        EXPECT_EQ(w->windowTitle(), "Wybierz!");
        EXPECT_FALSE(ok->isEnabled()); // nothing selected yet
        QTest::keyClick(list, Qt::Key_Home);
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_TRUE(ok->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    EXPECT_EQ(PickFromList(kOffices, "", "", -1), 1);

    WhenModalOpens([](QWidget *w) {
        auto *list = w->findChild<QListWidget *>("xSelectList");
        list->doItemsLayout();
        const QRect r = list->visualItemRect(list->item(2));
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
    });
    EXPECT_EQ(PickFromList(kOffices, "Urzędy", "Wybierz urząd", 0), 2);

    // Cancel returns -1, whatever was preselected.
    WhenModalOpens([](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_EQ(PickFromList(kOffices, "Urzędy", "", 1), -1);
    WhenModalOpens([](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_EQ(PickTextFromList(kOffices, "Urzędy", "", kOffices[1]), kOffices[1]);
    WhenModalOpens([](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_EQ(PickTextFromList(kOffices, "Urzędy", "", "nie ma"), "");
}

TEST(PickDialog, SearchFindsALineIgnoringCaseAndMarkup)
{
    RealDialogs dialogs;
    WhenModalOpens([](QWidget *picker) {
        auto *list = picker->findChild<QListWidget *>("xSelectList");
        // The search asks for the text in the input box.
        WhenModalOpens([](QWidget *box) {
            auto *field = box->findChild<QLineEdit *>("eTekst");
            field->clear();
            TypeText(field, "ŁODZI & OK");
            QTest::keyClick(field, Qt::Key_Return);
        });
        QTest::mouseClick(picker->findChild<QPushButton *>("bSzukaj"), Qt::LeftButton);
        EXPECT_EQ(list->currentRow(), 1);
        QTest::keyClick(picker, Qt::Key_Return);
    });
    EXPECT_EQ(PickFromList(kOffices, "Urzędy", "", -1), 1);
    EXPECT_EQ(markup::PlainText(kOffices[0]), "Pierwszy Urząd Skarbowy w Krakowie");
    EXPECT_EQ(markup::PlainText("a<z>ukryte</z>b"), "ab");
}

TEST(InputBox, TypedTextDefaultOnCancelAndHiddenConfirmation)
{
    RealDialogs dialogs;
    WhenModalOpens([](QWidget *w) {
        auto *field = w->findChild<QLineEdit *>("eTekst");
        EXPECT_EQ(field->text(), "Kraków");
        EXPECT_EQ(field->echoMode(), QLineEdit::Normal);
        field->selectAll();
        TypeText(field, "Gdańsk");
        QTest::keyClick(field, Qt::Key_Return);
    });
    EXPECT_EQ(InputText("Miasto", "Podaj miasto", "Kraków"), "Gdańsk");

    WhenModalOpens([](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_EQ(InputText("Miasto", "Podaj miasto", "Kraków"), "Kraków");

    WhenModalOpens([](QWidget *w) {
        auto *field = w->findChild<QLineEdit *>("eTekst");
        EXPECT_EQ(field->echoMode(), QLineEdit::Password);
        TypeText(field, "usuń");
        QTest::keyClick(field, Qt::Key_Return);
    });
    EXPECT_NO_THROW(ConfirmByTyping("Usuwanie", "Wpisz słowo USUŃ", "USUŃ"));

    WhenModalOpens([](QWidget *w) {
        QTest::keyClicks(w->findChild<QLineEdit *>("eTekst"), "nie");
        QTest::keyClick(w->findChild<QLineEdit *>("eTekst"), Qt::Key_Return);
    });
    EXPECT_THROW(ConfirmByTyping("Usuwanie", "Wpisz słowo USUŃ", "USUŃ"), QorError);
}
