#include "base/log.h"
#include "base/messageformat.h"
#include "base/messages.h"
#include "base/settings.h"
#include "base/ui/messagedialog.h"
#include "support/modal.h"
#include "support/scriptedmessages.h"
#include "support/testprofile.h"
#include "support/widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

TEST(MessageFormat, MarksChooseIconButtonsAndText)
{
    struct Case { const char *caption; const char *headline; MessageIcon icon; const char *shown; };
    const Case cases[] = {
        {"Welorat Plus", "*Zapisano.", MessageIcon::Information, "Zapisano."},
        {"Welorat Plus", "!Uwaga", MessageIcon::Exclamation, "Uwaga"},
        {"Welorat Plus", "!", MessageIcon::Exclamation, "!"},
        {"Welorat Plus", "%Brak pliku", MessageIcon::Stop, "Brak pliku"},
        {"Welorat Plus", "Czy usunąć?", MessageIcon::Question, "Czy usunąć?"},
        {"Welorat Plus", "?Zapisać zmiany?", MessageIcon::Question, "Zapisać zmiany?"}, // never a stray "?"
        {"Welorat Plus", "?", MessageIcon::Question, "?"},
        {"Welorat Plus", "!*%Plik uszkodzony!", MessageIcon::Exclamation, "Plik uszkodzony!"},
        {"%Błąd", "Nie można zapisać", MessageIcon::Stop, "Nie można zapisać"},
        {"Welorat Plus", "Zwykły tekst", MessageIcon::Information, "Zwykły tekst"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(MessageIconFor(c.caption, c.headline), c.icon) << c.headline;
        EXPECT_EQ(StripMessageMarks(c.headline), QString::fromUtf8(c.shown)) << c.headline;
    }
    EXPECT_EQ(MessageLabelText("!Plik\r\nuszkodzony", ""), "Plik<br>uszkodzony");
    EXPECT_EQ(MessageLabelText("?Zapisać?", "Zmiany\tprzepadną"), "<b>Zapisać?</b><br>   Zmiany przepadną");
    // The line that names the buttons names those the dialog has.
    EXPECT_EQ(PressToCloseText("", "Czy usunąć?", ""), "Naciśnij Tak lub Nie, aby zakończyć.");
    EXPECT_EQ(PressToCloseText("", "!Uwaga", "szczegóły"), "Naciśnij OK lub Anuluj, aby zakończyć.");
    EXPECT_EQ(PressToCloseText("", "*Zapisano", ""), "Naciśnij OK, aby zakończyć.");
    EXPECT_FALSE(MessageHasCancel("", "Zapisano", ""));
    EXPECT_TRUE(MessageHasCancel("", "Zapisano", "szczegóły"));
    EXPECT_TRUE(MessageHasCancel("", "Czy zapisać?", ""));
    EXPECT_EQ(CountdownText(610, 0), "okienko zniknie za 123 sek.\r\n(możesz zamknąć je sam)");
    EXPECT_EQ(CountdownText(610, 609), "okienko zniknie za 1 sek.\r\n(możesz zamknąć je sam)");
    // Questions wait for the user however long it takes.
    EXPECT_FALSE(MessageClosesItself("", "Czy usunąć?", "", 122));
    EXPECT_FALSE(MessageClosesItself("", "!Plik jest zmieniony", "Nadpisać?", 122));
    EXPECT_TRUE(MessageClosesItself("", "*Zapisano", "", 122));
    EXPECT_FALSE(MessageClosesItself("", "*Zapisano", "", 0));
}

TEST(MessageDialog, QuestionHasTakNieAndNoCountdownWhileAPlainMessageHasOnlyOk)
{
    MessageRequest question;
    question.headline = "Czy usunąć?";
    TeQorWarningDialog q(question);
    q.show();
    EXPECT_EQ(q.okCaption(), "&Tak");
    EXPECT_TRUE(q.cancelVisible());
    EXPECT_EQ(q.findChild<QPushButton *>("bAnuluj")->text(), "&Nie");
    EXPECT_FALSE(q.countdownRunning());
    EXPECT_EQ(q.ticks(), -1);
    QTest::mouseClick(q.findChild<QPushButton *>("bAnuluj"), Qt::LeftButton);
    EXPECT_EQ(q.result(), QDialog::Rejected);

    MessageRequest plain;
    plain.headline = "*Zapisano bazę";
    TeQorWarningDialog p(plain);
    p.show();
    EXPECT_EQ(p.okCaption(), "&OK");
    EXPECT_FALSE(p.cancelVisible());
    EXPECT_TRUE(p.countdownRunning());
    EXPECT_EQ(p.ticks(), 122 * 5);
    QTest::keyClick(&p, Qt::Key_Return);
    EXPECT_EQ(p.result(), QDialog::Accepted);
    EXPECT_FALSE(p.closedItself());
}

TEST(MessageDialog, UnansweredMessageClosesItselfAsOkAndIsLogged)
{
    TestProfile profile;
    MessageRequest r;
    r.caption = "Welorat Plus";
    r.headline = "!Kopia zapasowa jest stara";
    r.seconds = 1;
    TeQorWarningDialog d(r);
    d.show();
    for (int i = 0; i <= 7 && d.isVisible(); ++i)
        d.tick();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(d.closedItself());
    const QByteArray log = TestProfile::readFile(LogFilePath("!Stracone komunikaty.log"));
    EXPECT_TRUE(log.contains(" - Welorat Plus: Kopia zapasowa jest stara\r\n")) << log.toStdString();
}

TEST(MessageDialog, DoNotShowAgainIsRememberedAndAskOnceThenReturnsTrueSilently)
{
    TestProfile profile;
    RealDialogs dialogs;
    WhenModalOpens([](QWidget *w) {
        auto *box = w->findChild<QCheckBox *>();
        ASSERT_TRUE(box && box->isVisible());
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        QTest::mouseClick(w->findChild<QPushButton *>("bOK"), Qt::LeftButton);
    });
    EXPECT_TRUE(AskOnce("Czy drukować kolorowo?", "KolorDruku"));
    EXPECT_TRUE(RegReadBool("DontShowAgain", "KolorDruku", false));
    // Now nothing is shown: a dialog would block this test.
    EXPECT_TRUE(AskOnce("Czy drukować kolorowo?", "KolorDruku"));
}

TEST(MessageDialog, AskReturnsTheAnswerGivenWithTheKeyboard)
{
    RealDialogs dialogs;
    WhenModalOpens([](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_FALSE(Ask("Czy usunąć wpis?"));
    WhenModalOpens([](QWidget *w) { QTest::keyClick(w, Qt::Key_Return); });
    EXPECT_TRUE(Ask("Czy usunąć wpis?"));
}

TEST(MessageDialog, AQuestionWithThreeAnswersReturnsEachOfThem)
{
    RealDialogs dialogs;
    struct Case { const char *button; MessageResult result; };
    const Case cases[] = {{"bOK", MessageResult::Ok}, {"bNie", MessageResult::No}, {"bAnuluj", MessageResult::Cancel}};
    for (const Case &c : cases) {
        WhenModalOpens([&](QWidget *w) {
            auto *d = qobject_cast<TeQorWarningDialog *>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->labelText(), "<b>Zapisać zmiany?</b><br>   Inaczej przepadną.");
            EXPECT_EQ(w->findChild<QPushButton *>("bOK")->text(), "&Tak");
            EXPECT_EQ(w->findChild<QPushButton *>("bNie")->text(), "&Nie");
            EXPECT_EQ(w->findChild<QPushButton *>("bAnuluj")->text(), "&Anuluj");
            EXPECT_FALSE(d->countdownRunning());
            KeepScreenshot(w, QStringLiteral("pytanie-tak-nie-anuluj"));
            QTest::mouseClick(w->findChild<QPushButton *>(c.button), Qt::LeftButton);
        });
        EXPECT_EQ(AskYesNoCancel("Zapisać zmiany?\nInaczej przepadną."), c.result) << c.button;
    }
    // Esc is "Anuluj": the window stays as it was.
    WhenModalOpens([](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_EQ(AskYesNoCancel("Zapisać zmiany?"), MessageResult::Cancel);
}
