// Typical contractors: the check list, and ticked ones added to the contractors once.
#include "parties/typicalcontractors.h"
#include "parties/ui/typicalcontractorswindow.h"
#include "partyfixture.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

class TypicalContractorsTest : public PartyDatabases
{
protected:
    void SetUp() override
    {
        PartyDatabases::SetUp();
        typical = OpenDatabase(db::TypowiKontrahenci, std::make_unique<tQorGenericLIst>());
    }
    tQorList *typical = nullptr;
};

} // namespace

TEST_F(TypicalContractorsTest, StartsEmptyAndAddsTickedOnesWithoutDuplicates)
{
    ASSERT_NE(typical, nullptr);
    {
        TeTypowiKontrahenci window;
        window.show();
        EXPECT_EQ(window.checkList()->count(), 0); // nothing is made up
        window.grab().save(QDir::temp().filePath("tetypowikontrahenci_pusta.png"));
    }
    tQorItem *energy = add(typical, "Energia", "Zakład Energetyczny", "Opole");
    energy->Party.Konto = "12 1050 0000 0000 0001 2345 6789";
    energy->Party.Bank = "Bank";
    energy->Default = true;
    add(typical, "Woda", "Wodociągi", "Opole");
    add(typical, "Gaz", "Gazownia", "Opole");
    ASSERT_TRUE(SaveTypicalContractors());
    add(contractors, "Woda", "Wodociągi", "Opole"); // already a contractor

    TeTypowiKontrahenci window;
    window.show();
    QListWidget *list = window.checkList();
    ASSERT_EQ(list->count(), 3);
    EXPECT_TRUE(list->item(0)->text().contains("konto 12 1050")); // the account in a check list
    window.grab().save(QDir::temp().filePath("tetypowikontrahenci.png"));
    // Tick the first two with the keyboard.
    list->setFocus();
    for (int row : {0, 1}) {
        list->setCurrentRow(row);
        QTest::keyClick(list, Qt::Key_Space);
    }
    ASSERT_EQ(list->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(window.addTicked(), 1); // "Woda" is there already
    ASSERT_EQ(contractors->Count(), 2);
    auto *added = contractors->ItemAt<tQorItem>(1);
    EXPECT_EQ(added->Party.id, "Energia");
    EXPECT_FALSE(added->Default); // not the default contractor because it was the default typical one
    EXPECT_NE(added, energy);    // a copy: each list owns its own
    EXPECT_EQ(window.addTicked(), 0);
    EXPECT_EQ(contractors->Count(), 2);
    // Saved: the file has both.
    tQorGenericLIst reread;
    ASSERT_TRUE(reread.LoadFromFile(contractors->FileName));
    EXPECT_EQ(reread.Count(), 2);

    // The button says what happened.
    ScriptedMessages script;
    script.expect("Nic nie dodałem");
    for (auto *b : window.findChildren<QPushButton *>())
        if (b->text() == "&Dodaj zaznaczonych do kontrahentów")
            QTest::mouseClick(b, Qt::LeftButton);
}
