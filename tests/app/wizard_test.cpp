#include "base/qorerror.h"
#include "base/ui/wizard.h"
#include "support/scriptedmessages.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
// A three-page wizard whose second page refuses an empty name.
class ThreePages : public TqorWizard
{
public:
    QLineEdit *name = new QLineEdit;
    QLineEdit *city = new QLineEdit;
    QLineEdit *amount = new QLineEdit;
    int finished = 0;
    QList<int> shown;

    ThreePages()
    {
        auto page = [](QWidget *a, QWidget *b = nullptr) {
            auto *w = new QWidget;
            auto *l = new QVBoxLayout(w);
            l->addWidget(a);
            if (b)
                l->addWidget(b);
            return w;
        };
        addPage(page(new QLabel("Witaj")), "Start|Ten kreator przygotuje przelew");
        addPage(page(name, city), "Płatnik|Kto płaci?");
        addPage(page(amount), "Kwota<Ile płacisz?");
    }

protected:
    void validatePage(int index) override
    {
        if (index == 1 && name->text().isEmpty())
            StopWith("Podaj nazwę płatnika!");
    }
    void finish() override
    {
        ++finished;
        accept();
    }
    void pageShown(int index) override { shown << index; }
};
} // namespace

TEST(Wizard, ButtonCaptionsFollowThePagesAndBackOnTheFirstPageCloses)
{
    ThreePages w;
    w.show();
    struct Step { int page; const char *next; const char *back; const char *info; };
    EXPECT_EQ(w.nextButton()->text(), "&Start >");
    EXPECT_EQ(w.backButton()->text(), "Anuluj");
    EXPECT_EQ(w.infoLabel()->text(), "Ten kreator przygotuje przelew");
    EXPECT_EQ(w.stepList()->stepText(0), "» Start");
    EXPECT_EQ(w.stepList()->stepText(1), "Płatnik");

    QTest::mouseClick(w.nextButton(), Qt::LeftButton);
    EXPECT_EQ(w.currentPage(), 1);
    EXPECT_EQ(w.nextButton()->text(), "&Dalej >");
    EXPECT_EQ(w.backButton()->text(), "<< &Wstecz!");
    EXPECT_EQ(w.infoLabel()->text(), "Kto płaci?");
    EXPECT_EQ(w.stepList()->stepText(1), "» Płatnik");

    QTest::keyClicks(w.name, "Jan Kowalski");
    QTest::mouseClick(w.nextButton(), Qt::LeftButton);
    EXPECT_EQ(w.currentPage(), 2);
    EXPECT_EQ(w.nextButton()->text(), "&Zakończ");
    EXPECT_EQ(w.infoLabel()->text(), "Ile płacisz?");

    QTest::mouseClick(w.backButton(), Qt::LeftButton);
    QTest::mouseClick(w.backButton(), Qt::LeftButton);
    EXPECT_EQ(w.currentPage(), 0);
    EXPECT_EQ(w.shown, QList<int>({1, 2, 1, 0}));
    QTest::mouseClick(w.backButton(), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.finished, 0);
}

TEST(Wizard, FailedCheckKeepsThePageAndShowsTheMessage)
{
    ThreePages w;
    w.show();
    QTest::mouseClick(w.nextButton(), Qt::LeftButton);
    {
        ScriptedMessages messages;
        messages.expect("Podaj nazwę płatnika!");
        QTest::mouseClick(w.nextButton(), Qt::LeftButton);
    }
    EXPECT_EQ(w.currentPage(), 1);
    EXPECT_EQ(w.nextButton()->text(), "&Dalej >");
    // Ctrl+Tab leaves the page forward, so it is checked too.
    {
        ScriptedMessages messages;
        messages.expect("Podaj nazwę płatnika!");
        QTest::keyClick(w.name, Qt::Key_Tab, Qt::ControlModifier);
    }
    EXPECT_EQ(w.currentPage(), 1);
}

TEST(Wizard, KeyboardMovesBetweenControlsAndPagesAndFinishes)
{
    ThreePages w;
    w.show();
    QApplication::setActiveWindow(&w);
    w.setCurrentPage(1);
    w.name->setFocus();
    QTest::keyClicks(w.name, "Anna Nowak");
    QTest::keyClick(w.name, Qt::Key_Return); // Enter moves on, it does not finish
    EXPECT_TRUE(w.city->hasFocus());
    EXPECT_TRUE(w.isVisible());

    QTest::keyClick(w.city, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(w.currentPage(), 2);
    QTest::keyClick(w.amount, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w.currentPage(), 1);
    QTest::keyClick(w.city, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(w.nextButton()->text(), "&Zakończ");

    QTest::mouseClick(w.nextButton(), Qt::LeftButton);
    EXPECT_EQ(w.finished, 1);
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST(Wizard, PageCaptionsSplitAtBarOrLessThan)
{
    EXPECT_EQ(PageCaptionShort("Płatnik|Kto płaci?"), "Płatnik");
    EXPECT_EQ(PageCaptionLong("Płatnik|Kto płaci?"), "Kto płaci?");
    EXPECT_EQ(PageCaptionShort("Kwota<Ile?"), "Kwota");
    EXPECT_EQ(PageCaptionLong("Kwota<Ile?"), "Ile?");
    EXPECT_EQ(PageCaptionShort("Sam"), "Sam");
    EXPECT_EQ(PageCaptionLong("Sam"), "");
}
