#include "base/qorerror.h"
#include "printing/dprinter.h"
#include "printing/paymentorder.h"
#include "printing/slipreadback.h"
#include "printing/taxslips.h"
#include "printing/teqr.h"
#include "printing/ui/desktopprint.h"
#include "printing/ui/previewwindow.h"
#include "printing/ui/printerdialog.h"
#include "printing/zusslips.h"
#include "support/modal.h"
#include "support/pdfreadback.h"
#include "support/testprofile.h"
#include "support/widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The report-based slips ask with the reduced printer dialog of the desktop program: the
// real dialog is driven offscreen, and what it chose is checked in the job's result and in
// the PDF file that was written.

namespace {

// Runs `action` on the window of type T once it is the active modal window. The window may
// open only after the one before it has closed and the document has been drawn, so this
// waits for it (up to ten seconds) instead of taking the next modal window at once.
template <class T>
void WhenWindowOpens(std::function<void(T *)> action)
{
    auto *timer = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, clock, action] {
        if (T *w = qobject_cast<T *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            action(w);
            return;
        }
        if (clock->elapsed() > 10000) {
            ADD_FAILURE() << "the window did not open";
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
}

// Fails the test and closes any modal window that opens while it lives.
struct NoWindowOpens
{
    QTimer timer;
    NoWindowOpens()
    {
        QObject::connect(&timer, &QTimer::timeout, [] {
            if (QWidget *w = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "a window opened: " << w->windowTitle().toStdString();
                w->close();
            }
        });
        timer.start(10);
    }
};

// Chooses the file in the save dialog that printing to a PDF file opens.
void SaveAs(const QString &path)
{
    WhenWindowOpens<QFileDialog>([path](QFileDialog *d) {
        d->selectFile(path);
        QMetaObject::invokeMethod(d, "accept"); // as the dialog's "Save" button does
    });
}

struct DesktopPrinting
{
    TestProfile profile;
    DesktopPrintFrontend frontend;
    PrintFrontend *previous = CurrentPrintFrontend();
    RealDialogs dialogs;
    DesktopPrinting()
    {
        dpReloadOptions();
        dpKeepChoice = false;
        dpCashPayment = false;
        SetPrintFrontend(&frontend);
    }
    ~DesktopPrinting()
    {
        dpKeepChoice = false;
        SetPrintFrontend(previous);
    }
};

TDane osoba(const QString &nazwa, const QString &konto)
{
    TDane d;
    d.Nazwa = nazwa;
    d.Adres = QStringLiteral("ul. Długa 5/7");
    d.Kod = QStringLiteral("80-001");
    d.Miasto = QStringLiteral("Gdańsk");
    d.Konto = konto;
    return d;
}

const QString kKonto = QStringLiteral("69101000712222525300066500");
const TDane kPlatnik = osoba(QStringLiteral("Jan Kowalski"), QStringLiteral("10101140-6666-222-3"));
const TDane kOdbiorca = osoba(QStringLiteral("Anna Nowak"), kKonto);
const QorDateTime kData = QorDateTime::fromDate(QDate(2026, 3, 5));

// One report form: its kind, the title its dialog shows and a print of a small payment.
struct Forma
{
    int rodzaj;
    const char *tytul;
    std::function<bool()> drukuj;
};

const QList<Forma> &formy()
{
    static const QList<Forma> list = {
        {0, "Nowy druk przelewu",
         [] { return DrukujTeQr(kPlatnik, kOdbiorca, "123,45", "Czynsz", "05.03.2026", "sto dwadzieścia trzy 45/100"); }},
        {22, "Nowy druk przelewu",
         [] { return DrukujTeQrPN(kPlatnik, kOdbiorca, "123,45", "Czynsz", "05.03.2026", "sto dwadzieścia trzy 45/100"); }},
        {36, "Przelew podatkowy",
         [] {
             return DrukujPodatek(36, kPlatnik, osoba(QStringLiteral("Urząd Skarbowy Gdańsk"), kKonto), kKonto,
                                  "VAT7", "26M02", true, true, kData, Kwota::fromUnits(1234500), QString(), u'N',
                                  "5260001246");
         }},
        {3, "Wpłata na ZUS",
         [] {
             DaneZus zus;
             UstawKwoteZus(zus, 51, Kwota::fromUnits(12345000));
             zus.TypIdUzup = u'R';
             zus.IdUzup = QStringLiteral("012345678");
             zus.TypWplaty = u'S';
             zus.NrDeklaracji = QStringLiteral("01");
             zus.Okres = QStringLiteral("202602");
             return DrukujZus(3, kPlatnik, zus, true, kData);
         }},
    };
    return list;
}

// The reduced form: the title of the slip, the printer and the copies shown but fixed, no
// printer options and no orientation; the print settings, print, preview and cancel stay.
void expectReduced(QWidget *w, const QString &tytul, const std::string &what)
{
    auto *d = qobject_cast<TeQorPrinterDialog *>(w);
    ASSERT_TRUE(d) << what;
    EXPECT_EQ(d->windowTitle(), "Drukowanie") << what;
    EXPECT_EQ(d->documentTitle(), tytul) << what;
    EXPECT_FALSE(d->printers()->isEnabled()) << what;
    EXPECT_FALSE(d->findChild<QSpinBox *>()->isEnabled()) << what;
    EXPECT_EQ(d->findChild<QSpinBox *>()->value(), 1) << what;
    EXPECT_TRUE(ButtonWithText(d, "Opcje d&rukarki...")->isHidden()) << what;
    for (QRadioButton *r : d->findChildren<QRadioButton *>())
        EXPECT_TRUE(r->isHidden()) << what << " " << r->text().toStdString();
    for (const char *b : {"&Ustawienia drukowania... >", "&Wydrukuj", "&Podgląd...", "&Anuluj"})
        EXPECT_TRUE(ButtonWithText(d, b)->isVisibleTo(d) && ButtonWithText(d, b)->isEnabled()) << what << " " << b;
    EXPECT_FALSE(d->printerInfo().isEmpty()) << what;
}

} // namespace

// Each form asks with the reduced dialog under its own title. Cancelling stops the print as
// every document does; the preview shows the slip and gives false with dpPrinted clear.
TEST(DialogDrukarkiProsty, EachReportFormAsksUnderItsTitle)
{
    DesktopPrinting printing;
    const QString keep = qEnvironmentVariable("WELORAT_KEEP_PRINTS");
    for (const Forma &f : formy()) {
        const std::string what = "kind " + std::to_string(f.rodzaj);
        WhenModalOpens([&](QWidget *w) {
            expectReduced(w, QString::fromUtf8(f.tytul), what);
            // WELORAT_KEEP_PRINTS=<folder> keeps a picture of the dialog, to look at.
            if (!keep.isEmpty())
                w->grab().save(keep + QStringLiteral("/dialog-prosty-%1.png").arg(f.rodzaj));
            QTest::keyClick(w, Qt::Key_Escape);
        });
        try {
            f.drukuj();
            ADD_FAILURE() << what << ": a cancelled dialog must stop the print";
        } catch (const QorError &e) {
            // The user's own choice: information, never the red stop of an error.
            EXPECT_EQ(e.text(), "*Przerwano drukowanie.") << what;
            EXPECT_TRUE(PrzerwanoDrukowanie(e)) << what;
        }
        EXPECT_FALSE(dpPrinted) << what;

        int pages = 0;
        WhenModalOpens([&](QWidget *w) {
            expectReduced(w, QString::fromUtf8(f.tytul), what);
            QTest::mouseClick(ButtonWithText(w, "&Podgląd..."), Qt::LeftButton);
            WhenWindowOpens<TeDPrinter>([&](TeDPrinter *preview) {
                pages = preview->pageIndicator().contains(" z 2") ? 2 : 1;
                preview->reject();
            });
        });
        EXPECT_FALSE(f.drukuj()) << what;
        EXPECT_TRUE(dpPreview) << what;
        EXPECT_FALSE(dpPrinted) << what;
        // Four parts on two pages, or two bands on one page.
        EXPECT_EQ(pages, f.rodzaj == 0 || f.rodzaj == 36 ? 2 : 1) << what;
    }
}

// "&Wydrukuj" sends the slip to the output chosen before, which the reduced dialog cannot
// change; with dpKeepChoice the next slip goes there without any dialog.
TEST(DialogDrukarkiProsty, PrintsToTheChosenOutputAndKeepChoiceAsksNothing)
{
    DesktopPrinting printing;
    const QString first = printing.profile.root() + "pierwszy.pdf";
    const QString slip = printing.profile.root() + "przelew.pdf";

    // An ordinary document chooses the PDF file in the whole dialog.
    WhenModalOpens([&](QWidget *w) {
        auto *d = qobject_cast<TeQorPrinterDialog *>(w);
        ASSERT_TRUE(d);
        EXPECT_TRUE(d->printers()->isEnabled());
        d->printers()->setCurrentIndex(d->printers()->findText(TeQorPrinterDialog::pdfEntry()));
        QTest::mouseClick(ButtonWithText(d, "&Wydrukuj"), Qt::LeftButton);
        SaveAs(first);
    });
    ASSERT_TRUE(dpPrintText("Pismo", "Treść pisma"));
    ASSERT_TRUE(QFile::exists(first));

    WhenModalOpens([&](QWidget *w) {
        expectReduced(w, "Nowy druk przelewu", "kind 0");
        EXPECT_EQ(qobject_cast<TeQorPrinterDialog *>(w)->printers()->currentText(), TeQorPrinterDialog::pdfEntry());
        QTest::keyClick(w, Qt::Key_Return); // the default button: "&Wydrukuj"
        SaveAs(slip);
    });
    EXPECT_TRUE(formy().at(0).drukuj());
    EXPECT_TRUE(dpPrinted);
    EXPECT_FALSE(dpPreview);
    const PdfText wp = ReadPdfText(slip);
    ASSERT_EQ(wp.pages.size(), 2);
    EXPECT_EQ(TekstWPolu(wp, 1, QRectF(10 + 15.6, 30 + 3.7, 134.9, 6.1)), "ANNANOWAK");

    // A series: no dialog, the file chosen last.
    QFile::remove(slip);
    dpKeepChoice = true;
    {
        NoWindowOpens none;
        EXPECT_TRUE(formy().at(3).drukuj());
    }
    EXPECT_TRUE(dpPrinted);
    const PdfText zus = ReadPdfText(slip);
    ASSERT_EQ(zus.pages.size(), 1);
    EXPECT_TRUE(BezSpacji(TekstWPolu(zus, 1, QRectF(0, 0, 210, 297))).contains("012345678"));
}
