#include "app/ui/launcherwindow.h"
#include "base/settings.h"
#include "base/ui/clickablelabel.h"
#include "base/ui/launchercommands.h"
#include "support/testprofile.h"

#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

TEST(Launcher, CommandsUnderHeadingsDisabledUntilBoundAndClickRunsThem)
{
    TestProfile profile;
    int journalOpened = 0;
    BindLauncherCommand(LauncherCommand::Dziennik, [&] { ++journalOpened; });
    TeMain main;
    main.show();

    ASSERT_TRUE(main.commandLabel("Dziennik..."));
    EXPECT_TRUE(main.commandLabel("Dziennik...")->isEnabled());
    EXPECT_FALSE(main.commandLabel("Pokaż wykaz urzędów...")->isEnabled());
    EXPECT_TRUE(main.commandLabel("Inne funkcje")->isEnabled());
    QTest::mouseClick(main.commandLabel("Dziennik..."), Qt::LeftButton);
    EXPECT_EQ(journalOpened, 1);
    // The keyboard reaches a command too.
    main.commandLabel("Dziennik...")->setFocus();
    QTest::keyClick(main.commandLabel("Dziennik..."), Qt::Key_Space);
    EXPECT_EQ(journalOpened, 2);
    BindLauncherCommand(LauncherCommand::Dziennik, {});
}

TEST(Launcher, PopupMenuHoldsTheRestOfTheProgramAndTheStripsOpenIt)
{
    TestProfile profile;
    TeMain main;
    main.show();
    QStringList top;
    for (QAction *a : main.popupMenu()->actions())
        top << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(top, QStringList({"Bazy danych", "Dziennik...", "-", "&Przelewy", "D&okumenty", "&Kasa...", "Ustawienia",
                                "Pomo&c", "Zamówienia", "-", "Zamknij"}));

    for (const char *strip : {"lTytul", "lDol"}) {
        main.popupMenu()->hide();
        auto *label = main.findChild<TqorClickableLabel *>(strip);
        ASSERT_TRUE(label) << strip;
        QTest::mouseClick(label, Qt::LeftButton);
        EXPECT_TRUE(main.popupMenu()->isVisible()) << strip;
    }
    main.popupMenu()->hide();
    QTest::mouseClick(main.commandLabel("Inne funkcje"), Qt::LeftButton);
    EXPECT_TRUE(main.popupMenu()->isVisible());
    main.popupMenu()->hide();
}

TEST(Launcher, PlacementIsRememberedAndTheDateLineIsPolish)
{
    TestProfile profile;
    {
        TeMain main;
        main.show();
        main.move(123, 77);
        main.close();
    }
    EXPECT_FALSE(RegReadString("Welorat\\Main", "Placement", "").isEmpty());
    EXPECT_EQ(LauncherDateLine(QDate(2026, 12, 12)), "sobota, 12 grudnia 2026");
    EXPECT_EQ(LauncherDateLine(QDate(2002, 10, 31)), "czwartek, 31 października 2002");
}
