#include "printing/dprinter.h"
#include "printing/ui/desktopprint.h"
#include "printing/ui/previewwindow.h"
#include "support/pdfreadback.h"
#include "support/scriptedmessages.h"
#include "support/testprofile.h"
#include "support/widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A preview front end that drives the real preview window offscreen.
class PreviewFrontend : public PrintFrontend
{
public:
    std::function<void(TeDPrinter &)> drive;
    PrintFrontend *previous = CurrentPrintFrontend();
    PreviewFrontend() { SetPrintFrontend(this); }
    ~PreviewFrontend() override { SetPrintFrontend(previous); }
    std::unique_ptr<PrintTarget> chooseOutput(const QString &, bool) override
    {
        return std::make_unique<PreviewPrintTarget>();
    }
    bool showPreview(PreviewPrintTarget &pages) override
    {
        TeDPrinter window(pages);
        QTimer::singleShot(0, [&] {
            // WELORAT_KEEP_PRINTS=<folder> keeps a picture of the window, to look at.
            if (const QString keep = qEnvironmentVariable("WELORAT_KEEP_PRINTS"); !keep.isEmpty())
                window.grab().save(keep + "/podglad.png");
            drive(window);
            if (window.isVisible())
                window.reject();
        });
        window.exec();
        return window.printed();
    }
};

} // namespace

TEST(TeDPrinter, PagesZoomKeysAndSaving)
{
    TestProfile profile;
    dpReloadOptions();
    PreviewFrontend frontend;
    bool driven = false;
    frontend.drive = [&](TeDPrinter &w) {
        driven = true;
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        EXPECT_EQ(w.windowTitle(), "Podgląd wydruku");
        // The two-page example, first page shown.
        EXPECT_EQ(w.pageIndicator(), "  strona 1 z 2  ");
        EXPECT_EQ(w.previousCaption(), " ");
        EXPECT_EQ(w.nextCaption(), " > 2    ");
        ASSERT_TRUE(ButtonWithText(&w, "  strona 1 z 2  "));
        ASSERT_TRUE(ButtonWithText(&w, " > 2    "));
        EXPECT_TRUE(ButtonWithText(&w, "&Drukuj")->isDefault());
        // The bar shows no empty buttons: nothing before the first page, nothing after the last.
        const auto blankButtonShown = [&w] {
            for (QPushButton *b : w.findChildren<QPushButton *>())
                if (b->text().trimmed().isEmpty() && b->isVisible())
                    return true;
            return false;
        };
        EXPECT_FALSE(blankButtonShown());
        // Zoom: the page grows with the percentage.
        EXPECT_EQ(w.zoom(), 100);
        const QSize full = w.pageWidgetSize();
        auto *zoom = w.findChild<QComboBox *>();
        ASSERT_TRUE(zoom);
        EXPECT_EQ(zoom->count(), 12);
        zoom->setCurrentText("50%");
        EXPECT_EQ(w.zoom(), 50);
        EXPECT_NEAR(w.pageWidgetSize().width(), full.width() / 2, 1);
        zoom->setCurrentText("200%");
        EXPECT_NEAR(w.pageWidgetSize().height(), full.height() * 2, 1);
        // Keys: Page Down, Page Up; the ends stop.
        QTest::keyClick(&w, Qt::Key_PageDown);
        EXPECT_EQ(w.pageIndicator(), "  strona 2 z 2  ");
        EXPECT_EQ(w.previousCaption(), "    1 < ");
        EXPECT_EQ(w.nextCaption(), " ");
        EXPECT_FALSE(blankButtonShown());
        QTest::keyClick(&w, Qt::Key_PageDown);
        EXPECT_EQ(w.currentPage(), 1);
        QTest::mouseClick(ButtonWithText(&w, "    1 < "), Qt::LeftButton);
        EXPECT_EQ(w.currentPage(), 0);
        QTest::mouseClick(ButtonWithText(&w, "  strona 1 z 2  "), Qt::LeftButton); // the indicator turns on
        EXPECT_EQ(w.currentPage(), 1);
        QTest::keyClick(&w, Qt::Key_PageUp);
        EXPECT_EQ(w.currentPage(), 0);
        // Saving: PDF of all pages, PNG and SVG of the shown page.
        w.saveAsPdf(profile.root() + "podglad.pdf");
        w.saveAsPng(profile.root() + "podglad.png");
        w.saveAsSvg(profile.root() + "podglad.svg");
        // Printing from the preview to a PDF printer stretches every page over it.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(profile.root() + "zpodgladu.pdf");
        EXPECT_TRUE(w.printTo(printer));
        // Esc closes without printing.
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
    };
    EXPECT_FALSE(dpPrintText("Podgląd", "Pierwsza strona<newpage>Druga strona", nullptr, false));
    EXPECT_TRUE(driven);
    EXPECT_TRUE(dpPreview);
    EXPECT_FALSE(dpPrinted);

    // The saved PDF holds both pages with the text where the engine put it (25 mm margins).
    const PdfText pdf = ReadPdfText(profile.root() + "podglad.pdf");
    ASSERT_EQ(pdf.pages.size(), 2);
    EXPECT_NEAR(pdf.pages[0].width(), 210, 0.5);
    const PdfWord *first = pdf.find("Pierwsza", 1);
    const PdfWord *second = pdf.find("Druga", 2);
    ASSERT_TRUE(first && second);
    EXPECT_NEAR(first->left, 25, 0.5);
    EXPECT_NEAR(first->top, 25, 0.5);
    EXPECT_NEAR(second->left, 25, 0.5);
    const PdfText printed = ReadPdfText(profile.root() + "zpodgladu.pdf");
    EXPECT_EQ(printed.pages.size(), 2);
    EXPECT_TRUE(printed.find("Druga", 2));

    // The PNG is the first page 1:1 at the preview's resolution, with dark text at 25 mm.
    QImage png(profile.root() + "podglad.png");
    ASSERT_FALSE(png.isNull());
    const double pxPerMm = png.dotsPerMeterX() / 1000.0;
    EXPECT_NEAR(png.width(), 210 * pxPerMm, 2);
    int dark = 0;
    for (int y = int(25 * pxPerMm); y < int(30 * pxPerMm); ++y)
        for (int x = int(25 * pxPerMm); x < int(45 * pxPerMm); ++x)
            dark += png.pixelColor(x, y).lightness() < 100;
    EXPECT_GT(dark, 10);
    EXPECT_GT(QFile(profile.root() + "podglad.svg").size(), 100);
}

TEST(TeDPrinter, PrintQuestionDeclinedKeepsThePreview)
{
    TestProfile profile;
    dpReloadOptions();
    ScriptedMessages script;
    script.expect("Czy mimo wszystko wydrukować?", MessageResult::Cancel);
    PreviewFrontend frontend;
    frontend.drive = [&](TeDPrinter &w) {
        QApplication::setActiveWindow(&w);
        QTest::mouseClick(ButtonWithText(&w, "&Drukuj"), Qt::LeftButton);
        EXPECT_TRUE(w.isVisible());
        EXPECT_FALSE(w.printed());
    };
    EXPECT_FALSE(dpPrintText("Podgląd", "Tekst", nullptr, false));
    EXPECT_FALSE(dpPrinted);
    ASSERT_EQ(script.shown().size(), 1);
    const MessageRequest &r = script.shown().first();
    EXPECT_TRUE(r.detail.startsWith("Wydruk z podglądu powtarza zapisany obraz stron"));
    // The question names the buttons its dialog has.
    EXPECT_TRUE(r.headline.contains("Naciśnij Nie, zamknij podgląd"));
    EXPECT_TRUE(r.offerDontShow);
    const int day = int(QDate(1899, 12, 30).daysTo(QDate::currentDate()));
    EXPECT_EQ(r.dontShowKey, QString::number(day / 50) + "_drukzpodgladu");
}

TEST(SystemPrintDialog, ProposesAPdfNamedAfterTheDocumentInTheDocumentsFolder)
{
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    struct Case { const char *title; const char *file; };
    const Case cases[] = {
        {"Przelew VAT7 26M04", "Przelew VAT7 26M04.pdf"},
        {"Raport: 1/2026?", "Raport_ 1_2026_.pdf"}, // characters a file name cannot hold
        {"   ", "Wydruk.pdf"},
    };
    for (const Case &c : cases) {
        QPrinter printer;
        PrepareSystemPrintDialog(printer, QString::fromUtf8(c.title));
        EXPECT_EQ(printer.outputFileName(), documents.filePath(QString::fromUtf8(c.file))) << c.title;
        EXPECT_EQ(printer.docName(), QString::fromUtf8(c.title));
    }
    // A file chosen before is kept.
    QPrinter printer;
    printer.setOutputFileName(QStringLiteral("/tmp/moj.pdf"));
    PrepareSystemPrintDialog(printer, QStringLiteral("Przelew"));
    EXPECT_EQ(printer.outputFileName(), QStringLiteral("/tmp/moj.pdf"));
}
