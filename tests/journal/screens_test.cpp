// The journal under a real X server with a window manager (scripts/desktop-screenshots.sh
// runs it so, with WELORAT_SCREENSHOTS naming a folder): its save dialog, in Polish, comes in
// front of it and takes the focus; a picture of the whole screen is kept. Offscreen (the
// ordinary test run) it is skipped: there is no window manager there to stack windows.
#include "app/ui/desktopstartup.h"
#include "base/ui/launchercommands.h"
#include "journal/journaltest.h"
#include "journal/ui/journalwindow.h"
#include "support/modal.h"

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace {

class JournalScreens : public JournalTest
{
protected:
    void SetUp() override
    {
        folder = qEnvironmentVariable("WELORAT_SCREENSHOTS");
        if (folder.isEmpty() || QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server with a window manager and WELORAT_SCREENSHOTS";
        JournalTest::SetUp();
        openAll();
        for (int i = 0; i < 3; ++i) {
            NowyWpis w;
            w.rodzaj = i == 1 ? 7 : 40;
            w.data = QorDateTime::today();
            w.kwota = Kwota::fromZlote(120 * (i + 1));
            w.tytul = i == 1 ? QStringLiteral("utarg") : QStringLiteral("VAT7 26M04");
            DodajDoDziennika(w);
        }
        LoadQtTranslations(*qApp);
        BindJournalWindows();
    }
    // The whole screen as the window manager shows it.
    void shoot(const QString &name) const
    {
        QTest::qWait(700);
        const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
        EXPECT_TRUE(screen.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"))) << name.toStdString();
    }
    QString folder;
};

} // namespace

TEST_F(JournalScreens, TheSaveDialogComesInFrontOfTheJournalInPolish)
{
    bool checked = false;
    WhenModalOpens([&](QWidget *modal) {
        auto *journal = qobject_cast<TeDziennikZetorka *>(modal);
        ASSERT_NE(journal, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(journal));
        WhenModalOpens([&](QWidget *dialog) {
            ASSERT_NE(qobject_cast<QFileDialog *>(dialog), nullptr);
            // The window manager gives the dialog the focus: it is the one in front.
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
            EXPECT_EQ(QApplication::activeWindow(), dialog);
            EXPECT_EQ(dialog->windowHandle()->transientParent(), journal->windowHandle());
            shoot(QStringLiteral("dziennik-z-oknem-zapisu"));
            dialog->grab().save(folder + QStringLiteral("/okno-zapisu-pliku.png"));
            QStringList captions;
            for (const QPushButton *b : dialog->findChildren<QPushButton *>())
                captions << b->text();
            EXPECT_TRUE(captions.join(u'|').contains(QStringLiteral("Anuluj"))) << captions.join(u'|').toStdString();
            checked = true;
            qobject_cast<QDialog *>(dialog)->reject();
        });
        QTest::mouseClick(journal->bZachowaj(), Qt::LeftButton);
        journal->reject();
    });
    LauncherCommandHandler(LauncherCommand::Dziennik)();
    EXPECT_TRUE(checked);
}
