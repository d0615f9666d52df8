// The program user's contact grid: read from the registry when created, written back when
// the focus leaves it and when it is destroyed.
#include "base/settings.h"
#include "parties/ui/usercontactgrid.h"
#include "parties/usercontact.h"
#include "support/typing.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(UserContact, GridReadsTheRegistryAndWritesBackWhenLeftAndWhenDestroyed)
{
    const QStringList names = UserContactNames();
    ASSERT_EQ(names.size(), 14);
    RegWriteString("Dane użytkownika", "Nazwisko", "Kowalski");
    RegWriteString("Dane użytkownika", "Numer konta", "12 1050 0000");

    TeDaneUzytkownika window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    TqorUserData *grid = window.grid();
    ASSERT_EQ(grid->rowCount(), 14);
    EXPECT_EQ(grid->columnCount(), 2);
    EXPECT_EQ(grid->item(1, 0)->text(), "Nazwisko");
    EXPECT_EQ(grid->item(1, 1)->text(), "Kowalski");
    EXPECT_EQ(grid->item(11, 1)->text(), "12 1050 0000");
    EXPECT_FALSE(grid->item(0, 0)->flags() & Qt::ItemIsEditable); // the labels stay
    window.grab().save(QDir::temp().filePath("tedaneuzytkownika.png"));

    TypeInCell(grid, 0, 1, "Jan");
    TypeInCell(grid, 6, 1, "jan@example.pl");
    EXPECT_EQ(UserContactValue("Imię"), ""); // still in the grid
    // Leaving the grid writes.
    window.findChild<QPushButton *>()->setFocus();
    EXPECT_EQ(UserContactValue("Imię"), "Jan");
    EXPECT_EQ(UserContactValue("E-mail"), "jan@example.pl");
    EXPECT_EQ(ReadUserContact().at(1), "Kowalski");
    EXPECT_EQ(UserContactValue("Hasło"), ""); // not one of the names

    // Destroying the grid writes what it holds, also a value still in a cell's editor.
    grid->setFocus();
    grid->setCurrentCell(9, 1);
    QTest::keyClick(grid, Qt::Key_F2);
    ASSERT_NE(qobject_cast<QLineEdit *>(QApplication::focusWidget()), nullptr);
    TypeText(QApplication::focusWidget(), "22 111 22 33");
    delete grid;
    EXPECT_EQ(UserContactValue("Faks"), "22 111 22 33");
    EXPECT_EQ(RegReadString("Dane użytkownika", "Faks", "?"), "22 111 22 33");
}
