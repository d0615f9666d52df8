#include "base/inifile.h"
#include "base/paths.h"
#include "base/settings.h"
#include "base/ui/launchercommands.h"
#include "printing/dprinter.h"
#include "printing/printoptions.h"
#include "printing/documentnumbers.h"
#include "printing/ui/invoiceoptionswindow.h"
#include "printing/ui/numberingwindow.h"
#include "printing/ui/optionwidgets.h"
#include "printing/ui/printerdialog.h"
#include "printing/ui/printingwindows.h"
#include "printing/ui/printoptionswindows.h"
#include "support/modal.h"
#include "support/scriptedmessages.h"
#include "support/testprofile.h"
#include "support/typing.h"
#include "support/widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString iniValue(const QString &section, const QString &key)
{
    IniFile ini(IniFilePath());
    ini.load();
    return DecodeIniValue(ini.value(section, key));
}

// Replaces a spin box's text with typed text, as a user does.
void typeInto(QAbstractSpinBox *spin, const QString &text)
{
    spin->setFocus();
    spin->selectAll();
    QTest::keyClick(spin, Qt::Key_Delete);
    TypeText(spin, text);
    QTest::keyClick(spin, Qt::Key_Tab);
}

struct Options
{
    TestProfile profile;
    Options()
    {
        ZapomnijOdczytOpcji();
        dpReloadOptions();
    }
};

} // namespace

TEST(TeOpcjePrzelewow, TypedOffsetsAndCheckBoxesAreStoredAndShownAgain)
{
    Options options;
    {
        TeOpcjePrzelewow w;
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        EXPECT_EQ(w.windowTitle(), "Opcje druków");
        w.tabs()->setCurrentIndex(2);
        OffsetEdit *lg = w.offset(FormularzKalibracji::OgolnePelne, CzescFormularza::LG);
        OffsetEdit *skladanka = w.offset(FormularzKalibracji::Samokopiujace, CzescFormularza::Calosc);
        ASSERT_TRUE(lg && skladanka);
        typeInto(lg->x(), "-2,5");
        typeInto(lg->y(), "3,1");
        typeInto(skladanka->y(), "-2000"); // the digit that would pass -150 mm is refused
        w.tabs()->setCurrentIndex(0);
        // IBANciurkiem is kept like every other box; the markers' sub-option follows them.
        QCheckBox *iban = w.check("IBANciurkiem");
        QCheckBox *bank = w.check("ZnacznikiTylkoDlaBanku");
        ASSERT_TRUE(iban && bank);
        EXPECT_FALSE(bank->isEnabled());
        iban->setFocus();
        QTest::keyClick(iban, Qt::Key_Space);
        QTest::keyClick(w.check("DrukujZnaczniki"), Qt::Key_Space);
        EXPECT_TRUE(bank->isEnabled());
        QTest::mouseClick(ButtonWithText(&w, "Ustaw opcje!"), Qt::LeftButton);
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    const PrintOptions &o = dpOptions();
    EXPECT_EQ(o.przesuniecie(FormularzKalibracji::OgolnePelne, CzescFormularza::LG), (Przesuniecie{-25, 31}));
    EXPECT_EQ(o.przesuniecie(FormularzKalibracji::Samokopiujace, CzescFormularza::Calosc).y, -200);
    EXPECT_TRUE(o.IBANciurkiem);
    EXPECT_TRUE(o.DrukujZnaczniki);
    EXPECT_EQ(iniValue("-Druki", "Przesuniecie.LG.X"), "-25");
    EXPECT_EQ(iniValue("-Druki", "IBANciurkiem"), "True");
    EXPECT_FALSE(OpcjeZapisano("-Druki").isEmpty());

    // Shown again as millimetres; Esc leaves everything as it was.
    {
        TeOpcjePrzelewow w;
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        OffsetEdit *lg = w.offset(FormularzKalibracji::OgolnePelne, CzescFormularza::LG);
        EXPECT_DOUBLE_EQ(lg->x()->value(), -2.5);
        EXPECT_EQ(lg->x()->text(), "-2,5 mm w prawo");
        EXPECT_TRUE(w.check("IBANciurkiem")->isChecked());
        w.check("IBANciurkiem")->setChecked(false);
        typeInto(lg->x(), "7");
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_EQ(w.result(), QDialog::Rejected);
    }
    EXPECT_TRUE(dpOptions().IBANciurkiem);
    EXPECT_EQ(dpOptions().przesuniecie(FormularzKalibracji::OgolnePelne, CzescFormularza::LG).x, -25);
}

TEST(TeOpcjeDruku, RateMarginsAndFontsAreStored)
{
    Options options;
    TeOpcjeDruku w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.stawka()->text(), "24,00% rocznie");
    typeInto(w.stawka(), "11,5");
    w.tabs()->setCurrentIndex(1);
    EXPECT_EQ(w.margin(0)->text(), "od góry 25 mm");
    typeInto(w.margin(0), "40");
    typeInto(w.margin(1), "300"); // the digit that would pass 200 is refused
    w.tabs()->setCurrentIndex(2);
    typeInto(w.font(1)->size(), "14");
    w.kursywa()->setChecked(false);
    EXPECT_FALSE(w.font(2)->sample()->font().italic());
    EXPECT_EQ(FontDescription(w.font(0)->sample()->font()),
              w.font(0)->sample()->font().family() + " 12 pogrubiony (ąćęłńóśźż)");
    QTest::mouseClick(ButtonWithText(&w, "Ustaw opcje!"), Qt::LeftButton);
    const PrintOptions &o = dpOptions();
    EXPECT_EQ(o.StawkaOdsetek, 115000);
    EXPECT_EQ(o.margins.top(), 40);
    EXPECT_EQ(o.margins.left(), 30);
    EXPECT_EQ(o.fonts.TextFont.pointSize(), 14);
    EXPECT_FALSE(o.fonts.OpisFont.italic());
    // The rate is written back in hundredths of a percent, as it is read.
    EXPECT_EQ(iniValue("-Druki", "StawkaOdsetek"), "1150");
    EXPECT_EQ(iniValue("-Druki", "GornyMargines"), "40");
    EXPECT_EQ(iniValue("-Druki", "OpisFontKursywa"), "False");
}

TEST(TeOpcjeNumeracji, EveryRowShowsItsNumberAndConfirmingWritesTheSection)
{
    Options options;
    SetSettingInt(kSekcjaFaktury, QStringLiteral("OstatniNumerKP"), 41);
    const QString year = QString::number(QDate::currentDate().year());
    {
        TeOpcjeNumeracji w;
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        ASSERT_EQ(w.wiersze().size(), RodzajeNumeracji().size());
        const TeOpcjeNumeracji::Wiersz &kp = w.wiersze().at(int(RodzajDokumentu::KP));
        EXPECT_EQ(kp.ostatni->value(), 41); // the last number as the settings hold it now
        EXPECT_EQ(kp.wydruk->text(), "KP/41/" + year);
        EXPECT_EQ(w.wiersze().at(int(RodzajDokumentu::KorespondencjaWychodzaca)).wydruk->text(), "Kor/W/0/" + year);
        // Every change shows at once.
        const TeOpcjeNumeracji::Wiersz &fa = w.wiersze().at(int(RodzajDokumentu::FakturaVat));
        fa.przed->setFocus();
        fa.przed->selectAll();
        TypeText(fa.przed, "\"Fa/\"");
        fa.po->setFocus();
        fa.po->selectAll();
        TypeText(fa.po, "/yy");
        typeInto(fa.ostatni, "17");
        EXPECT_EQ(fa.wydruk->text(), "Fa/17/" + year.right(2));
        w.cbZeruj()->setChecked(false);
        QTest::mouseClick(ButtonWithText(&w, "Ustaw opcje!"), Qt::LeftButton);
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    EXPECT_EQ(iniValue("-Faktury", "NumerFaPrzed"), "\"Fa/\"");
    EXPECT_EQ(iniValue("-Faktury", "NumerFaPo"), "/yy");
    EXPECT_EQ(iniValue("-Faktury", "OstatniNumerFa"), "17");
    EXPECT_EQ(iniValue("-Faktury", "OstatniNumerKP"), "41");
    EXPECT_EQ(iniValue("-Faktury", "ZerujNumeracjeNaPrzelomieRoku"), "False");

    // "Anuluj" changes nothing.
    TeOpcjeNumeracji w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    typeInto(w.wiersze().at(0).ostatni, "99");
    QTest::mouseClick(ButtonWithText(&w, "Anuluj"), Qt::LeftButton);
    EXPECT_EQ(dpOptions().numeracja.at(0).ostatni, 17);
    EXPECT_EQ(iniValue("-Faktury", "OstatniNumerFa"), "17");
}

TEST(TeOpcjeFaktur, FootersStartEmptyAndConfirmingStoresEveryTab)
{
    Options options;
    const QString footer = QStringLiteral("Dziękujemy za zamówienie, zapraszamy ponownie.");
    {
        TeOpcjeFaktur w;
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(w.stopka(i)->toPlainText().isEmpty());
        EXPECT_EQ(w.ileKopii()->text(), "ilość kopii faktury: 1");
        EXPECT_TRUE(w.check("Pouczenia")->isChecked());
        EXPECT_EQ(w.nazwaSWW()->currentText(), "SWW/PKWiU");
        // The address page's layout pairs: DL is the first button; they wait for the page.
        EXPECT_TRUE(w.pair(2)->isChecked());
        EXPECT_FALSE(w.pair(2)->isEnabled());
        w.check("StronaAdresowa")->setChecked(true);
        EXPECT_TRUE(w.pair(2)->isEnabled());

        typeInto(w.ileKopii(), "3");
        w.check("Pouczenia")->setChecked(false);
        w.nazwaSWW()->setCurrentText("PKWiU");
        typeInto(w.margin(0), "30");
        w.kursywa()->setChecked(false);
        w.pair(2, 1)->setChecked(true); // "koperta B5/C5"
        w.stopka(1)->setPlainText(footer);
        QTest::mouseClick(ButtonWithText(&w, "Ustaw opcje!"), Qt::LeftButton);
    }
    const PrintOptions &o = dpOptions();
    EXPECT_EQ(o.IleKopii, 3);
    EXPECT_EQ(o.invoiceMargins.top(), 30);
    EXPECT_FALSE(o.fonts.FakturaOpisFont.italic());
    EXPECT_FALSE(o.StronaAdresowaDL);
    EXPECT_EQ(o.stopkaFaktury, footer);
    EXPECT_EQ(iniValue("-Faktury", "IleKopii"), "3");
    EXPECT_EQ(iniValue("-Faktury", "2GornyMarginesFaktury"), "30");
    EXPECT_EQ(iniValue("-Faktury", "Pouczenia"), "False");
    EXPECT_EQ(iniValue("-Faktury", "NazwaSWW"), "PKWiU");
    EXPECT_EQ(iniValue("-Faktury", "StronaAdresowa"), "True");
    EXPECT_EQ(iniValue("-Faktury", "StronaAdresowaDL"), "False");
    EXPECT_EQ(iniValue("-Faktury", "FakturyOpisFontKursywa"), "False");
    // The footers live for this run only.
    QFile ini(IniFilePath());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_FALSE(ini.readAll().contains("zapraszamy"));
}

TEST(TeUstawieniaDrukowania, HubOpensTheWindowsAndSavesAll)
{
    Options options;
    BindPrintingWindows();
    ASSERT_TRUE(LauncherCommandHandler(LauncherCommand::UstawieniaDrukowania));
    bool confirmed = false;
    WhenModalOpens([](QWidget *hub) {
        EXPECT_EQ(hub->windowTitle(), "Ustawienia drukowania");
        EXPECT_TRUE(ButtonWithText(hub, "Opcje &faktur... >")->isEnabled());
        // The numbering window opens from the hub; closing it with Esc confirms nothing.
        WhenModalOpens([](QWidget *window) {
            EXPECT_EQ(window->windowTitle(), "Numeracja dokumentów");
            QTest::keyClick(window, Qt::Key_Escape);
        });
        QTest::mouseClick(ButtonWithText(hub, "&Numeracja dokumentów... >"), Qt::LeftButton);
        WhenModalOpens([](QWidget *window) {
            EXPECT_EQ(window->windowTitle(), "Opcje druków");
            QTest::keyClick(window, Qt::Key_Return); // the default button: "Ustaw opcje!"
        });
        QTest::mouseClick(ButtonWithText(hub, "Opcje &przelewów... >"), Qt::LeftButton);
        QTest::mouseClick(ButtonWithText(hub, "&Zapisz wszystkie opcje"), Qt::LeftButton);
    });
    confirmed = UstawieniaDrukowania();
    EXPECT_TRUE(confirmed);
    EXPECT_FALSE(OpcjeZapisano("-Faktury").isEmpty());
}

TEST(TeQorPrinterDialog, ChoicesInfoAndReducedForm)
{
    Options options;
    EXPECT_EQ(TeQorPrinterDialog::InfoText(false, QSizeF(209.9, 297.04)), "drukarka czarno-biała!,  papier 210x297 mm");
    EXPECT_EQ(TeQorPrinterDialog::InfoText(true, QSizeF(210, 297)), "może drukować w kolorze,  papier 210x297 mm");
    struct Case { Qt::Key key; Qt::KeyboardModifiers mods; TeQorPrinterDialog::Choice choice; };
    for (const Case c : {Case{Qt::Key_unknown, Qt::NoModifier, TeQorPrinterDialog::Preview},
                         Case{Qt::Key_Return, Qt::NoModifier, TeQorPrinterDialog::Print},
                         Case{Qt::Key_Escape, Qt::NoModifier, TeQorPrinterDialog::Cancelled}}) {
        TeQorPrinterDialog d(QString(), TeQorPrinterDialog::pdfEntry());
        d.show();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        EXPECT_EQ(d.windowTitle(), "Drukowanie");
        EXPECT_TRUE(d.findChildren<QLabel *>().size() > 0);
        EXPECT_EQ(d.printerName(), QString()); // the PDF file
        EXPECT_EQ(d.printerInfo(), "może drukować w kolorze,  papier 210x297 mm");
        if (c.key == Qt::Key_unknown)
            QTest::mouseClick(ButtonWithText(&d, "&Podgląd..."), Qt::LeftButton);
        else
            QTest::keyClick(&d, c.key, c.mods);
        EXPECT_EQ(d.choice(), c.choice);
    }
    TeQorPrinterDialog reduced("Raport", QString(), true);
    EXPECT_FALSE(reduced.printers()->isEnabled());
    EXPECT_TRUE(ButtonWithText(&reduced, "Opcje d&rukarki...")->isHidden());
}

TEST(TeQorPrinterDialog, ConfirmedSettingsOfferToCloseTheDialog)
{
    Options options;
    ScriptedMessages script;
    script.expect("Nowe opcje będą aktywne przy następnym drukowaniu.", MessageResult::Ok);
    TeQorPrinterDialog d("Wydruk", TeQorPrinterDialog::pdfEntry());
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    WhenModalOpens([](QWidget *hub) {
        WhenModalOpens([](QWidget *window) { QTest::keyClick(window, Qt::Key_Return); });
        QTest::mouseClick(ButtonWithText(hub, "Opcje &innych druków... >"), Qt::LeftButton);
        QTest::keyClick(hub, Qt::Key_Escape);
    });
    QTest::mouseClick(ButtonWithText(&d, "&Ustawienia drukowania... >"), Qt::LeftButton);
    EXPECT_EQ(d.choice(), TeQorPrinterDialog::Cancelled);
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(script.pending(), 0);
}
