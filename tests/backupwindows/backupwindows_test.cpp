// The backup options window, the restore window, the data sets window and the launcher's
// caption, driven offscreen.
#include "app/ui/launcherwindow.h"
#include "base/messages.h"
#include "base/settings.h"
#include "base/switches.h"
#include "base/ui/launchercommands.h"
#include "base/ui/markuplistbox.h"
#include "storage/backuptest.h"
#include "storage/ui/backupoptionswindow.h"
#include "storage/ui/datasetwindow.h"
#include "storage/ui/restorewindow.h"
#include "storage/ui/storagewindows.h"
#include "support/modal.h"
#include "support/widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

void grab(QWidget *w, const char *name)
{
    if (const QByteArray dir = qgetenv("WELORAT_SCREENSHOTS"); !dir.isEmpty())
        w->grab().save(QString::fromLocal8Bit(dir) + u'/' + QString::fromUtf8(name) + QStringLiteral(".png"));
}

QRadioButton *radio(QWidget *w, const QString &text)
{
    for (QRadioButton *b : w->findChildren<QRadioButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

QString option(const char *name)
{
    return RegReadString(QStringLiteral("Kopie zapasowe"), QString::fromUtf8(name), QString());
}

} // namespace

class BackupWindowsTest : public BackupTest
{
protected:
    void SetUp() override
    {
        BackupTest::SetUp();
        // The windows read the options from the registry.
        RegWriteString(QStringLiteral("Kopie zapasowe"), QStringLiteral("Ścieżka kopii zapasowych"), backups);
    }
    void TearDown() override
    {
        BackupTest::TearDown();
        BindLauncherCommand(LauncherCommand::EdycjaBazDanych, {});
    }
};

TEST_F(BackupWindowsTest, OptionsWindowShowsTheStoredOptionsAndWritesWhatItShowsOnClosing)
{
    RegWriteString(QStringLiteral("Kopie zapasowe"), QStringLiteral("Wykonuj małe kopie"), QStringLiteral("nie"));
    RegWriteString(QStringLiteral("Kopie zapasowe"), QStringLiteral("Kasuj duże kopie zapytaj"), QStringLiteral("NIE"));
    RegWriteInt(QStringLiteral("Kopie zapasowe"), QStringLiteral("Duże kopie co dni"), 7);
    RegWriteString(QStringLiteral("Kopie zapasowe"), QStringLiteral("Ścieżka kopii zapasowych"), backups);

    TeOpcjeKopiiZapasowych window(false);
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Opcje kopii zapasowych"));
    EXPECT_EQ(window.zakladki()->currentWidget(), window.duze());
    EXPECT_EQ(window.duze()->eLokalizacja()->text(), QDir::toNativeSeparators(backups));
    EXPECT_TRUE(window.findChild<QCheckBox *>(QStringLiteral("cbDuzeKopie"))->isChecked());
    EXPECT_FALSE(window.findChild<QCheckBox *>(QStringLiteral("cbMaleKopie"))->isChecked());
    EXPECT_EQ(window.findChild<QSpinBox *>(QStringLiteral("eCoDni"))->text(), QStringLiteral("twórz nową kopię zapasową co 7 dni"));
    EXPECT_TRUE(radio(window.duze(), QStringLiteral("&nie usuwaj starych kopii"))->isChecked());
    EXPECT_FALSE(window.findChild<QSpinBox *>(QStringLiteral("eStarszeNiz"))->isEnabled());
    grab(&window, "opcje_kopii_duze");

    // The user asks before deleting old backups, older than 30 days, and switches small ones on.
    radio(window.duze(), QStringLiteral("&zapytaj, czy usunąć stare kopie"))->click();
    auto *age = window.findChild<QSpinBox *>(QStringLiteral("eStarszeNiz"));
    EXPECT_TRUE(age->isEnabled());
    age->setValue(30);
    window.findChild<QCheckBox *>(QStringLiteral("cbMaleKopie"))->setChecked(true);
    window.duze()->eLokalizacja()->setText(QDir::toNativeSeparators(data.chopped(1)));
    QTest::keyClick(&window, Qt::Key_Escape); // however the window closes, it writes
    EXPECT_EQ(option("Kasuj duże kopie zapytaj"), QStringLiteral("TAK"));
    EXPECT_EQ(option("Kasuj duże kopie automatycznie"), QStringLiteral("NIE"));
    EXPECT_EQ(option("Kasuj duże kopie po dniach"), QStringLiteral("30"));
    EXPECT_EQ(option("Wykonuj małe kopie"), QStringLiteral("TAK"));
    EXPECT_EQ(option("Ścieżka kopii zapasowych"), data);
    EXPECT_EQ(BackupDir(), data);
}

TEST_F(BackupWindowsTest, RestoreTabListsTheBackupsAndRestoresFromTheChosenOne)
{
    openWorkingSix(QStringLiteral("x"));
    WriteFile(backups + QStringLiteral("qorKopiaZapasowa_20260307_101112.qor"), "a");
    WriteFile(backups + QStringLiteral("starsza qorKopia.cab"), "b");
    WriteFile(backups + QStringLiteral("qorKopiaZapasowa_20260307_101112.qor.Xy12Ab"), "przerwana");
    WriteFile(backups + QStringLiteral("<i>qorKopia.qor"), "c");
    QStringList opened;
    SetRestoreWindowOpener([&opened](const QString &a) {
        opened << a;
        return false;
    });

    TeOpcjeKopiiZapasowych window(true);
    window.show();
    EXPECT_EQ(window.zakladki()->currentWidget(), window.odtwarzanie());
    EXPECT_EQ(window.odtwarzanie()->lNaglowek()->text(),
              QStringLiteral("Kopie zapasowe dostępne w <b>") + QDir::toNativeSeparators(backups) + QStringLiteral("</b>"));
    const QStringList lines = window.odtwarzanie()->lista()->lines();
    ASSERT_EQ(lines.size(), 3); // the interrupted write is not offered
    EXPECT_TRUE(lines.at(0).startsWith(QDir::toNativeSeparators(backups) + QStringLiteral("starsza qorKopia.cab<br><b>")));
    EXPECT_TRUE(lines.at(1).startsWith(QDir::toNativeSeparators(backups) + QStringLiteral("&lt;i&gt;qorKopia.qor<br>")));
    EXPECT_TRUE(lines.at(2).contains(QStringLiteral("Odtwórz z tej kopii")));
    EXPECT_TRUE(markup::PlainText(lines.at(2)).contains(QStringLiteral(", 1 B")));
    grab(&window, "opcje_kopii_odtwarzanie");

    window.odtwarzanie()->cbKopiaPrzed()->setChecked(false);
    window.odtwarzanie()->lista()->setCurrentRow(2);
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Czy spróbować odtworzyć dane z kopii zapasowej?"))
            .expect(QStringLiteral("Wykonać kopię zapasową aktualnie istniejących danych"), MessageResult::Cancel);
        QTest::keyClick(window.odtwarzanie()->lista(), Qt::Key_Return);
    }
    EXPECT_EQ(opened, QStringList{backups + QStringLiteral("qorKopiaZapasowa_20260307_101112.qor")});
}

TEST_F(BackupWindowsTest, RestoreWindowRestoresOneLineOrTheTickedOnesAndThenEndsTheProgram)
{
    const QList<tQorList *> lists = openWorkingSix(QStringLiteral("stare"));
    const QString archive = backups + QStringLiteral("qorKopiaZapasowa_20260307_101112.qor");
    WriteFilesArchive(archive, {lists.at(0)->FileName, lists.at(1)->FileName});
    WriteFile(backups + QStringLiteral("obca.qor"),
              BuildCabinet({{QStringLiteral("Kontrahenci.dat"), ReadFile(lists.at(1)->FileName), {}},
                            {QStringLiteral("cudzy.dat"), "x", {}}}));
    const QByteArray oldUsers = ReadFile(lists.at(0)->FileName);
    fill(lists.at(0), QStringLiteral("nowe"), 4);
    ASSERT_TRUE(lists.at(0)->Save());
    int ended = 0;
    SetEndProgramHandler([&ended] { ++ended; });

    {
        TeQorCabRozpakuj window(std::make_unique<CabinetReader>(backups + QStringLiteral("obca.qor")));
        window.show();
        QTreeWidget *list = window.lista();
        ASSERT_EQ(list->topLevelItemCount(), 2);
        EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("Kontrahenci.dat"));
        EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("tts_Kontrahenci"));
        EXPECT_EQ(list->topLevelItem(0)->text(4), QDir::toNativeSeparators(lists.at(1)->FileName));
        EXPECT_EQ(list->topLevelItem(1)->text(4), QStringLiteral("(plik nie należy do żadnej bazy)"));
        EXPECT_FALSE(list->topLevelItem(1)->flags() & Qt::ItemIsUserCheckable);
        grab(&window, "odtwarzanie_plikow");
        {
            ScriptedMessages script;
            script.expect(QStringLiteral("zakmnij je teraz")).expect(QStringLiteral("Wybierz jakieś pliki do odtworzenia!"));
            ButtonWithText(&window, QStringLiteral("Odtwórz &zaznaczone pliki"))->click();
        }
        // One line: restored, and the window stays.
        list->setCurrentItem(list->topLevelItem(0));
        {
            ScriptedMessages script;
            script.expect(QStringLiteral("zakmnij je teraz"))
                .expect(QStringLiteral("Czy odtworzyć plik z kopii zapasowej?"))
                .expect(QStringLiteral("Plik odtworzono pomyślnie."));
            QTest::keyClick(list, Qt::Key_Return);
        }
        EXPECT_TRUE(window.restoredByLine());
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(ended, 0);
    }

    TeQorCabRozpakuj window(std::make_unique<CabinetReader>(archive));
    window.show();
    window.lista()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    {
        ScriptedMessages script;
        script.expect(QStringLiteral("zakmnij je teraz"))
            .expect(QStringLiteral("Czy odtworzyć plik z kopii zapasowej?"))
            .expect(QStringLiteral("Liczba odtworzonych plików: 1"));
        ButtonWithText(&window, QStringLiteral("Odtwórz &zaznaczone pliki"))->click();
    }
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(ReadFile(lists.at(0)->FileName), oldUsers);
}

TEST_F(BackupWindowsTest, DataSetsWindowSwitchesAndTheLauncherCaptionFollows)
{
    openWorkingSix(QStringLiteral("A"));
    TeMain launcher;
    EXPECT_EQ(launcher.windowTitle(), ApplicationTitle());

    const QString archive = data + QStringLiteral("Firma A.qor");
    SetDataSetFileChooser([&](const FileChoice &c) {
        EXPECT_EQ(c.caption, QStringLiteral("Zapisz zestaw danych"));
        return archive;
    });
    TeModulZestawyDanych window;
    window.show();
    EXPECT_EQ(window.lBiezacy()->text(), QStringLiteral("(brak)"));
    // Without the database browser its commands wait, saying why.
    EXPECT_FALSE(window.bPokazDane()->isEnabled());
    EXPECT_FALSE(window.bPokazDane()->toolTip().isEmpty());
    grab(&window, "zestawy_danych");

    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Czy na pewno użyć pustego zestawu danych?"))
            .expect(QStringLiteral("Czy chcesz zmienić zestaw danych?"))
            .expect(QStringLiteral("Czy na pewno opróżnić wszystkie bazy?"), MessageResult::Cancel);
        ButtonWithText(&window, QStringLiteral("Użyj &pustego zestawu danych..."))->click();
    }
    EXPECT_EQ(window.lBiezacy()->text(), QDir::toNativeSeparators(archive));
    EXPECT_EQ(launcher.windowTitle(), ApplicationTitle() + QStringLiteral("    [Firma A.qor]"));

    {
        ScriptedMessages script;
        script.expect(QStringLiteral("Czy wyłączyć zestaw danych?"));
        ButtonWithText(&window, QStringLiteral("&Wyłącz zestaw danych..."))->click();
    }
    EXPECT_EQ(window.lBiezacy()->text(), QStringLiteral("(brak)"));
    EXPECT_EQ(launcher.windowTitle(), ApplicationTitle());

    int browsed = 0;
    BindLauncherCommand(LauncherCommand::EdycjaBazDanych, [&browsed] { ++browsed; });
    TeModulZestawyDanych withBrowser;
    ASSERT_TRUE(withBrowser.bPokazDane()->isEnabled());
    withBrowser.bPokazDane()->click();
    EXPECT_EQ(browsed, 1);
}

TEST_F(BackupWindowsTest, LauncherCommandsAndTheOneShotSwitchOpenTheWindows)
{
    BindStorageWindows();
    ASSERT_TRUE(LauncherCommandHandler(LauncherCommand::OpcjeKopiiZapasowych));
    ASSERT_TRUE(LauncherCommandHandler(LauncherCommand::ZestawyDanych));
    QString caption;
    WhenModalOpens([&caption](QWidget *w) {
        caption = w->windowTitle();
        w->close();
    });
    RunOneShot(OneShotAction::KopieZapasowe);
    EXPECT_EQ(caption, QStringLiteral("Opcje kopii zapasowych"));
    WhenModalOpens([&caption](QWidget *w) {
        caption = w->windowTitle();
        w->close();
    });
    LauncherCommandHandler(LauncherCommand::ZestawyDanych)();
    EXPECT_EQ(caption, QStringLiteral("Zestawy danych"));
}
