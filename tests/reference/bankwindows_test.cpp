// The NIP tester and the bank database window, driven with keys offscreen.
#include "app/ui/launcherwindow.h"
#include "bankfixture.h"
#include "base/cp1250.h"
#include "base/paths.h"
#include "base/qorerror.h"
#include "base/ui/clickablelabel.h"
#include "base/ui/launchercommands.h"
#include "reference/banks.h"
#include "reference/nipcheck.h"
#include "reference/ui/bankwindow.h"
#include "reference/ui/niptesterwindow.h"
#include "reference/ui/referencewindows.h"
#include "storage/databases.h"
#include "storage/qorlist.h"
#include "storage/qortypes.h"
#include "support/scriptedmessages.h"
#include "support/testprofile.h"
#include "support/typing.h"
#include "support/widgets.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QAction *menuAction(QMenu *menu, const QString &text)
{
    for (QAction *a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

class BankWindowTest : public ShippedBanksTest
{
};

} // namespace

TEST(NipTester, AnswersAsTheNumberIsTyped)
{
    UstawWyszukiwanieUrzeduNipu({});
    TeTestujNIP window;
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tester... Sprawdź NIP!"));
    EXPECT_TRUE(window.lWynik()->text().startsWith(QStringLiteral("<b>Wpisz numer NIP</b>")));
    TypeText(window.eNIP(), QStringLiteral("123-456-32-1"));
    EXPECT_TRUE(window.lWynik()->text().contains(QStringLiteral("przynajmniej 10 cyfr")));
    TypeText(window.eNIP(), QStringLiteral("9"));
    EXPECT_TRUE(window.lWynik()->text().startsWith(QStringLiteral("<b>Błędny numer NIP!</b>")));
    QTest::keyClick(window.eNIP(), Qt::Key_Backspace);
    TypeText(window.eNIP(), QStringLiteral("8"));
    EXPECT_TRUE(window.lWynik()->text().startsWith(QStringLiteral("Numer jest poprawny.")));
    EXPECT_TRUE(window.lWynik()->text().contains(QStringLiteral("1234563218")));

    // With the tax office directory in place: the issuing office, or the link to add it.
    UstawWyszukiwanieUrzeduNipu([](const QString &nip) -> std::optional<UrzadNipu> {
        if (nip.startsWith(QStringLiteral("123")))
            return std::nullopt;
        return UrzadNipu{QStringLiteral("Urząd Skarbowy Warszawa-Śródmieście"), QStringLiteral("ul. Lindleya 14"),
                         QStringLiteral("02-013"), QStringLiteral("Warszawa"), QStringLiteral("konto"),
                         QStringLiteral("Śródmieście"), QStringLiteral("Warszawa")};
    });
    QString added;
    UstawDodawanieUrzedu([&](const QString &nip) { added = nip; });
    TypeText(window.eNIP(), QStringLiteral(" "));
    EXPECT_TRUE(window.lWynik()->text().contains(QStringLiteral("nieznany urząd skarbowy")));
    emit window.lWynik()->linkActivated(QStringLiteral("DODAJ_US"));
    EXPECT_EQ(added, QStringLiteral("123-456-32-18 "));
    window.eNIP()->clear();
    TypeText(window.eNIP(), QStringLiteral("5253000665"));
    EXPECT_TRUE(window.lWynik()->text().contains(QStringLiteral("<b>Urząd Skarbowy Warszawa-Śródmieście</b>")));
    KeepScreenshot(&window, QStringLiteral("tetestujnip"));
    QTest::keyClick(window.eNIP(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    UstawWyszukiwanieUrzeduNipu({});
    UstawDodawanieUrzedu({});
}

TEST_F(BankWindowTest, FiltersAsTypedOrWithEnterAndKeepsTheSelectedRow)
{
    TeModulBazaBankow window;
    window.show();
    EXPECT_EQ(window.Grid()->rowCount(), 3153);
    EXPECT_EQ(window.lPodsumowanie()->text(), QStringLiteral("<b>3153</b> banków, 3153 ogółem w bazie."));

    TypeText(window.eMiasto(), QStringLiteral("gdańsk"));
    QTest::keyClick(window.eMiasto(), Qt::Key_Return);
    EXPECT_TRUE(window.isVisible()) << "Enter refreshes, it does not close the window";
    const int inGdansk = window.Grid()->rowCount();
    ASSERT_GT(inGdansk, 10);
    for (int r = 0; r < inGdansk; ++r)
        ASSERT_TRUE(window.Grid()->item(r, 7)->text().contains(QStringLiteral("Gdańsk"))); // Starogard Gdański too

    // The name filter also matches the central bank's name.
    TypeText(window.eNazwa(), QStringLiteral("narodowy"));
    QTest::keyClick(window.eNazwa(), Qt::Key_Return);
    ASSERT_EQ(window.Grid()->rowCount(), 1);
    EXPECT_EQ(window.Grid()->item(0, 1)->text(), QStringLiteral("10101140"));
    EXPECT_EQ(window.Grid()->item(0, 2)->text(), QStringLiteral("Narodowy Bank Polski"));
    EXPECT_EQ(window.Grid()->item(0, 8)->text(), QString());
    KeepScreenshot(&window, QStringLiteral("temodulbazabankow"));

    window.eNazwa()->clear();
    QTest::keyClick(window.eNazwa(), Qt::Key_Return);
    EXPECT_EQ(window.Grid()->rowCount(), inGdansk);
    EXPECT_EQ(window.Grid()->item(window.Grid()->currentRow(), 1)->text(), QStringLiteral("10101140"));

    // Typing alone filters after a short pause, without Enter.
    TypeText(window.eNumer(), QStringLiteral("1240"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.Grid()->rowCount() < inGdansk; }, 2000));
    ASSERT_GT(window.Grid()->rowCount(), 0);
    for (int r = 0; r < window.Grid()->rowCount(); ++r)
        ASSERT_TRUE(window.Grid()->item(r, 1)->text().contains(QStringLiteral("1240")));
    EXPECT_TRUE(window.lPodsumowanie()->text().endsWith(QStringLiteral("3153 ogółem w bazie.")));
}

TEST_F(BankWindowTest, MenuSavesTheRowsAndRebuildsTheLists)
{
    TeModulBazaBankow window;
    window.show();
    TypeText(window.eNumer(), QStringLiteral("1010114"));
    QTest::keyClick(window.eNumer(), Qt::Key_Return);
    ASSERT_EQ(window.Grid()->rowCount(), 1);

    const QString out = DefaultDataDir() + QStringLiteral("moje banki.txt");
    QString kirFile;
    window.setFileChooser([&](bool save, const QString &title, const QString &, const QString &) {
        if (save) {
            EXPECT_EQ(title, QStringLiteral("Baza banków"));
            return out;
        }
        EXPECT_EQ(title, QStringLiteral("KIR"));
        return kirFile;
    });
    {
        ScriptedMessages script;
        script.expect("Zapisałem do pliku moje banki.txt");
        menuAction(window.Menu(), QStringLiteral("Zapisz do pliku tekstowego..."))->trigger();
    }
    EXPECT_EQ(TestProfile::readFile(out),
              cp1250::encode(QStringLiteral("lp\tnumer\tbank\tskrót\tnazwa\tulica\tkod\tmiasto\trozlicza przez\r\n"
                                            "1\t10101140\tNarodowy Bank Polski\tNBP\tO. Okręgowy w Gdańsku\t"
                                            "ul. Okopowa 1\t80-958\tGdańsk\t\r\n")));

    // A broken clearing house file: the message names the line and the grid stays.
    kirFile = DefaultDataDir() + QStringLiteral("kir.txt");
    {
        QFile f(kirFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1010114X\t1\t2\t3\t4\t5\r\n");
    }
    {
        ScriptedMessages script;
        script.expect("Plik KIR: wiersz 1 jest nieprawidłowy");
        menuAction(window.Menu(), QStringLiteral("Wczytaj z bazy KIR..."))->trigger();
        EXPECT_TRUE(script.shown().first().detail.contains("1010114X")) << script.shown().first().detail.toStdString();
    }
    EXPECT_EQ(window.lPodsumowanie()->text(), QStringLiteral("<b>1</b> banków, 3153 ogółem w bazie."));

    {
        ScriptedMessages script;
        script.expect("Zapisałem plik Oddzialy.dat: 3153 oddziałów.");
        menuAction(window.Menu(), QStringLiteral("Zapisz plik oddzialy.dat"))->trigger();
    }
}

TEST(BankLauncher, NipCheckAndBankWindowAreReachable)
{
    BindReferenceWindows();
    TeMain main;
    main.show();
    ASSERT_TRUE(main.commandLabel("Sprawdź NIP..."));
    EXPECT_TRUE(main.commandLabel("Sprawdź NIP...")->isEnabled());
    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto *w = qobject_cast<TeTestujNIP *>(QApplication::activeModalWidget());
        opened = w != nullptr;
        if (w)
            QTest::keyClick(w, Qt::Key_Escape);
    });
    QTest::mouseClick(main.commandLabel("Sprawdź NIP..."), Qt::LeftButton);
    EXPECT_TRUE(opened);

    QMenu *bazy = nullptr;
    for (QAction *a : main.popupMenu()->actions())
        if (a->text() == QStringLiteral("Bazy danych"))
            bazy = a->menu();
    ASSERT_TRUE(bazy);
    QAction *banki = menuAction(bazy, QStringLiteral("Banki..."));
    ASSERT_TRUE(banki);
    EXPECT_TRUE(banki->isEnabled());
}
