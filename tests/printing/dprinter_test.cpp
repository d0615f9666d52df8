#include "base/markup.h"
#include "base/qorerror.h"
#include "base/settings.h"
#include "printing/dprinter.h"
#include "support/pdfjobs.h"
#include "support/pdfreadback.h"
#include "support/scriptedmessages.h"
#include "support/testprofile.h"

#include <QFile>
#include <QPainter>
#include <gtest/gtest.h>


TEST(DpGeometry, MarginsFollowBorderSettingsAndPunchMarks)
{
    DocumentPrintOptions o; // 25/25/15/15 mm, invoice the same
    o.invoiceMargins = QMargins(30, 20, 10, 12);
    const QSize a4at600(4961, 7016);
    struct Case {
        const char *what; QRect printable; bool invoice, settings, punch;
        QMargins margins; QRect text;
    };
    const Case cases[] = {
        {"document margins", QRect(100, 120, 4761, 6776), false, true, false,
         QMargins(591, 591, 354, 354), QRect(491, 471, 4016, 6071)},
        {"half an inch, punch marks raise the left", QRect(100, 120, 4761, 6776), false, false, true,
         QMargins(480, 300, 300, 300), QRect(380, 180, 4181, 6416)},
        {"invoice margins", QRect(0, 0, 4961, 7016), true, true, false,
         QMargins(709, 472, 236, 283), QRect(709, 472, 4016, 6261)},
        {"a border wider than the margin wins", QRect(700, 0, 4161, 7016), false, true, false,
         QMargins(700, 591, 354, 354), QRect(0, 591, 3907, 6071)},
    };
    for (const Case &c : cases) {
        const DpPage g = dpComputePage(600, 600, a4at600, c.printable, o, c.invoice, c.settings, c.punch);
        EXPECT_EQ(g.margins, c.margins) << c.what;
        EXPECT_EQ(g.TextRect, c.text) << c.what;
        EXPECT_EQ(g.PageRect, QRect(-c.printable.left(), -c.printable.top(), 4961, 7016)) << c.what;
    }
}

TEST(DpPrepareText, ExpandsTagsInOrder)
{
    PdfJobs jobs;
    ASSERT_TRUE(dpBeginDoc("t", false, false, true));
    const DpPage &g = dpPage();
    const QString title = dpFontTag(dpOptions().fonts.TitleFont);
    struct Case { const char *in; bool single; QString out; };
    const Case cases[] = {
        {"a<hr>\r\nb", false, "a<hr>\nb"},
        {"a<HR>b", false, "a<hr>\nb"},
        {"a<hr>\nb", true, "a<hr>b"},
        {"x<br>_y<br>.z\n.w", false, "x<br>   y<br>   z<br>   w"},
        {"<Center>a<RIGHT>b<left>", false, "<p align=\"alCenter\">a<p align=\"alRight\">b<p align=\"alLeft\">"},
        {"a<newpage>b", false, "a\n<newpage>\nb"},
        {"a\n<newpage>\nb", false, "a\n<newpage>\nb"},
        {"a<br><halfpage><br>b", false, "a<br><halfpage><br>b"},
        {"<lefthalf>L<righthalf>R</half>", false, "<half>\nL|R\n</half>"},
        {"<Titlefont>T", false, title + "T"},
        {"a\nb", true, "a<br>b"},
        {"<ind x=\"50%\">", false, QString("<ind x=\"%1\">").arg(qRound(g.textWidth() / 2.0))},
        {"<proc=\"96\">", false, QString("<ind x=\"%1\">").arg(g.dpiX)},
        {"<ind x=\"abc\">", false, "<ind x=\"abc\">"},
        {"<ind x=\"-5\">", false, "<ind x=\"-5\">"},
        {"<ind      x=\"                  96\">", false, "<ind      x=\"                  96\">"},
    };
    for (const Case &c : cases) {
        QString t = QString::fromUtf8(c.in);
        dpPrepareText(t, c.single);
        EXPECT_EQ(t, c.out) << c.in;
    }
    // dpFontTag: face, size and every style switched explicitly.
    QFont f("DejaVu Sans");
    f.setPointSize(9);
    f.setItalic(true);
    EXPECT_EQ(dpFontTag(f), "<font face=\"DejaVu Sans\" size=\"9\"><i></b></u>");
    dpAbortDoc();
}

TEST(DpPrepareText, InvoiceStyleUsesInvoiceFonts)
{
    PdfJobs jobs;
    dpOptions().fonts.FakturaTitleFont.setPointSize(17);
    ASSERT_TRUE(dpBeginDoc("t", false, true, true));
    QString t = "<titlefont>F";
    dpPrepareText(t, false);
    EXPECT_EQ(t, dpFontTag(dpOptions().fonts.FakturaTitleFont) + "F");
    EXPECT_TRUE(t.contains("size=\"17\""));
    dpAbortDoc();
}

TEST(DpPrintText, PositionsAlignmentIndentPagesAndImprint)
{
    PdfJobs jobs;
    dpOptions().margins = QMargins(25, 25, 25, 15); // a 160 mm text width on A4
    QString text = "Pierwsza linia<br><right>Prawa<br>Dalej prawa<br><left>Znowu lewa<br>"
                   "Start<ind x=\"50%\">Polowa<br>Cal<ind x=\"96\">Jeden<br>";
    for (int i = 1; i <= 80; ++i)
        text += QString("Wiersz%1<br>").arg(i);
    // A PDF file is a printed copy: the call reports the document as printed.
    ASSERT_TRUE(dpPrintText("Dokument", text, nullptr, true));
    EXPECT_TRUE(dpPrinted);
    EXPECT_FALSE(dpPreview);
    EXPECT_FALSE(dpPrintingToPrinter);

    const PdfText pdf = jobs.text();
    ASSERT_GE(pdf.pages.size(), 2);
    auto at = [&](const char *t) {
        const PdfWord *w = pdf.find(t);
        EXPECT_TRUE(w) << t;
        return w ? *w : PdfWord{};
    };
    EXPECT_NEAR(at("Pierwsza").left, 25, 0.5);
    EXPECT_NEAR(at("Pierwsza").top, 25, 0.5);
    // <right> holds for the following lines until <left>.
    EXPECT_NEAR(at("Prawa").right, 185, 0.5);
    EXPECT_NEAR(at("prawa").right, 185, 0.5);
    EXPECT_NEAR(at("Znowu").left, 25, 0.5);
    // 50 % of a 160 mm text width is 80 mm from its left edge; 96 is one inch.
    EXPECT_NEAR(at("Polowa").left, 105, 0.5);
    EXPECT_NEAR(at("Jeden").left, 25 + 25.4, 0.5);

    const double textBottom = 297 - 15;
    int next = 1;
    for (int page = 1; page <= pdf.pages.size(); ++page) {
        bool imprint = false, number = false;
        for (const PdfWord &w : pdf.onPage(page)) {
            if (w.text.startsWith("Wiersz")) {
                EXPECT_EQ(w.text, QString("Wiersz%1").arg(next)) << "lines keep their order over pages";
                ++next;
                EXPECT_LE(w.bottom, textBottom + 0.2) << w.text.toStdString();
            }
            if (w.text == "Welorat") {
                imprint = true;
                EXPECT_GE(w.top, textBottom); // under the text area, never over text
                EXPECT_LE(w.bottom, textBottom + 10);
            }
            if (w.text == QString::number(page) && w.top >= textBottom) {
                EXPECT_FALSE(number) << "one page number per page";
                number = true;
                EXPECT_NEAR(w.right, 185, 0.5);
                EXPECT_LE(w.bottom, textBottom + 10);
            }
        }
        EXPECT_TRUE(imprint) << "page " << page;
        EXPECT_EQ(number, page > 1) << "page " << page;
    }
    EXPECT_EQ(next, 81);
    // The page number is drawn once, not once per line.
    EXPECT_EQ(words(pdf, 2).count(QString(" 2 ")) + words(pdf, 2).endsWith(" 2"), 1);
}

TEST(DpPrintText, SingleDocumentPageHasNoNumber)
{
    PdfJobs jobs;
    ASSERT_TRUE(dpPrintText("Krótki", "Jedna linia<br>Druga linia"));
    const PdfText pdf = jobs.text();
    ASSERT_EQ(pdf.pages.size(), 1);
    EXPECT_FALSE(pdf.find("1"));
    EXPECT_TRUE(pdf.find("Welorat"));
}

TEST(DpPrintText, BreaksExactlyAtTheBottomOfTheTextArea)
{
    // A line that ends exactly on the bottom stays; one device unit lower goes to a new page.
    for (int extra : {0, 1}) {
        PdfJobs jobs;
        ASSERT_TRUE(dpBeginDoc("Krawędź", false, false, true));
        const DpPage &g = dpPage();
        const int h = dpMeasureHtml("Ostatnia", QRect(g.TextRect.left(), 0, g.TextRect.width(), 0)).height();
        const int y = g.TextRect.top() + g.TextRect.height() - h + extra;
        EXPECT_TRUE(dpPrintText("", "Ostatnia", nullptr, false, y));
        dpEndDoc();
        const PdfText pdf = jobs.text();
        ASSERT_EQ(pdf.pages.size(), 1 + extra) << extra;
        const PdfWord *w = pdf.find("Ostatnia");
        ASSERT_TRUE(w);
        EXPECT_EQ(w->page, 1 + extra);
        if (extra)
            EXPECT_NEAR(w->top, 25, 0.5);
        else
            EXPECT_NEAR(w->bottom, 282, 0.5);
    }
}

TEST(DpPrintText, NewPageAndHalfPage)
{
    PdfJobs jobs;
    QString text = "Strona1<newpage>Strona2<br><halfpage>Dolna<newpage>";
    for (int i = 0; i < 40; ++i)
        text += QString("Gora%1<br>").arg(i);
    text += "<halfpage>Po<br>";
    ASSERT_TRUE(dpPrintText("Połówki", text, nullptr, false));
    const PdfText pdf = jobs.text();
    ASSERT_EQ(pdf.pages.size(), 4);
    const PdfWord *p1 = pdf.find("Strona1"), *p2 = pdf.find("Strona2");
    ASSERT_TRUE(p1 && p2);
    EXPECT_EQ(p1->page, 1);
    EXPECT_EQ(p2->page, 2);
    // "<newpage>" leaves one empty line at the top of the new page.
    const double line = p1->bottom - p1->top;
    EXPECT_GT(p2->top, 25 + line * 0.8);
    EXPECT_LT(p2->top, 25 + line * 1.6);
    // "<halfpage>" moves to the middle of the text area (plus 1 mm and its own empty line).
    const PdfWord *lower = pdf.find("Dolna");
    ASSERT_TRUE(lower);
    EXPECT_EQ(lower->page, 2);
    const double middle = 25 + (297 - 25 - 15) / 2.0;
    EXPECT_GT(lower->top, middle + 1);
    EXPECT_LT(lower->top, middle + 1 + 2 * line);
    // Past the middle, "<halfpage>" starts a new page instead of printing over the text.
    const PdfWord *after = pdf.find("Po");
    ASSERT_TRUE(after);
    EXPECT_EQ(after->page, 4);
    EXPECT_LT(after->top, 25 + 2 * line);
    for (const PdfWord &w : pdf.onPage(3))
        EXPECT_TRUE(w.text.startsWith("Gora") || w.text == "Welorat" || w.text == "Plus" || w.text == "1.0.0" || w.text == "3")
            << w.text.toStdString();
}

TEST(DpJob, CancelErrorsAndTheNextJob)
{
    PdfJobs jobs;
    // Cancel in the choice of output.
    jobs.frontend.setCancel(true);
    try {
        dpBeginDoc("x", false, false, true);
        FAIL() << "no error";
    } catch (const QorError &e) {
        EXPECT_TRUE(e.text().contains("Przerwano drukowanie.")) << e.what();
    }
    EXPECT_FALSE(dpPrintingToPrinter);
    jobs.frontend.setCancel(false);

    // An error inside a job aborts it: the next job starts cleanly and the file stays as it was.
    try {
        DpJob job("Błędny", false, false, true);
        dpTextOut(100, 100, "Nigdy");
        StopWith("Coś poszło nie tak");
    } catch (const QorError &) {
    }
    EXPECT_FALSE(dpPrintingToPrinter);
    EXPECT_FALSE(dpPrinted);
    EXPECT_FALSE(QFile::exists(jobs.path));
    ASSERT_TRUE(dpPrintText("Dobry", "Treść"));
    EXPECT_TRUE(jobs.text().find("Treść"));

    // A job left open by a generator is ended at the next start, and the user is told.
    ASSERT_TRUE(dpBeginDoc("porzucony", false, false, true));
    try {
        dpBeginDoc("następny", false, false, true);
        FAIL() << "no error";
    } catch (const QorError &e) {
        EXPECT_TRUE(e.text().contains("Drukarka twierdzi, że już drukuje.")) << e.what();
    }
    EXPECT_TRUE(dpCheckIdle());

    // An output that cannot be written: an error, and nothing counts as printed.
    jobs.frontend.setPath(jobs.profile.root() + "brak/folderu/plik.pdf");
    EXPECT_THROW(dpPrintText("x", "y"), QorError);
    EXPECT_FALSE(dpPrinted);
    EXPECT_TRUE(dpCheckIdle());
}

TEST(DpJob, PreviewIsClearedAtEveryJobAndNeverCountsAsPrinted)
{
    PdfJobs jobs;
    jobs.frontend.setPreview(true);
    EXPECT_FALSE(dpPrintText("Podgląd", "a<newpage>b"));
    EXPECT_TRUE(dpPreview);
    EXPECT_FALSE(dpPrinted);
    EXPECT_EQ(jobs.frontend.previewPageCount(), 2);
    // The next job goes to the file: the earlier preview does not carry over.
    jobs.frontend.setPreview(false);
    EXPECT_TRUE(dpPrintText("Plik", "c"));
    EXPECT_FALSE(dpPreview);
    EXPECT_TRUE(dpPrinted);
    // Series printing never goes to the preview.
    jobs.frontend.setPreview(true);
    dpKeepChoice = true;
    EXPECT_TRUE(dpPrintText("Seria", "d"));
    EXPECT_FALSE(dpPreview);
    dpKeepChoice = false;
}

TEST(DpPunchMarks, DrawnWhereDocumentedAndOnlyWhenWanted)
{
    PdfJobs jobs;
    ASSERT_TRUE(dpPrintText("Dziurki", "a<newpage>b", nullptr, true));
    // At 254 pixels per inch one pixel is 0.1 mm.
    auto dark = [](const QImage &img, double xMm, double yMm) {
        const QColor c = img.pixelColor(int(xMm * 10), int(yMm * 10));
        return c.lightness() < 128;
    };
    for (int page : {1, 2}) {
        const QImage img = RenderPdfPage(jobs.path, page, 254);
        ASSERT_FALSE(img.isNull());
        const double mid = 297 / 2.0;
        // Circles of 5 mm around (12.5 mm, mid - 39.5 mm) and (12.5 mm, mid + 41.5 mm): the
        // ring is dark, the centre is white.
        for (double cy : {mid - 39.5, mid + 41.5}) {
            EXPECT_TRUE(dark(img, 10.0, cy) || dark(img, 10.05, cy) || dark(img, 9.95, cy)) << page << " " << cy;
            EXPECT_TRUE(dark(img, 15.0, cy) || dark(img, 14.95, cy) || dark(img, 15.05, cy)) << page << " " << cy;
            EXPECT_FALSE(dark(img, 12.5, cy));
        }
        // Short lines from 4 to 5 mm at the middle and 49.5 mm above and below it.
        for (double ly : {mid, mid - 49.5, mid + 49.5}) {
            EXPECT_TRUE(dark(img, 4.5, ly - 0.1) || dark(img, 4.5, ly) || dark(img, 4.5, ly + 0.1)) << page << " " << ly;
            EXPECT_FALSE(dark(img, 6.5, ly));
        }
    }
    // Switched off by the option: nothing at the circle.
    SetSettingBool("-Druki", "Dziurki Dziurkacza", false);
    dpReloadOptions();
    ASSERT_TRUE(dpPrintText("Bez dziurek", "a", nullptr, true));
    const QImage img = RenderPdfPage(jobs.path, 1, 254);
    EXPECT_FALSE(dark(img, 10.0, 297 / 2.0 - 39.5));
    EXPECT_FALSE(dark(img, 4.5, 297 / 2.0));
}

TEST(DpPrimitives, TextBoxesAndLinesLandWhereTheyAreDrawn)
{
    PdfJobs jobs;
    {
        DpJob job("Prymitywy", false, false, false);
        // A word at 30 mm x 40 mm from the paper's corner.
        dpTextOut(dpMmXFromPaper(300), dpMmY(400), "Nadawca");
        // A right-aligned text in a box from 20 to 120 mm: its right edge at 120 mm.
        int y = dpMmY(800);
        QSize size;
        dpTextRect(&y, QRect(dpMmXFromPaper(200), y, dpMmX(1000), dpMmY(100)), &size, nullptr, DT_RIGHT | DT_SINGLELINE,
                   "Kwota");
        // A centred text in the same box: its middle at 70 mm.
        int y2 = dpMmY(1000);
        dpTextRect(&y2, QRect(dpMmXFromPaper(200), y2, dpMmX(1000), dpMmY(100)), &size, nullptr,
                   DT_CENTER | DT_SINGLELINE, "Środek");
        // A 0.5 mm line from 20 to 120 mm at 150 mm.
        dpLine(nullptr, dpMmXFromPaper(200), 0, dpMmX(5), dpMmXFromPaper(1200), 0, dpMmY(1500));
        job.end();
    }
    const PdfText pdf = jobs.text();
    const PdfWord *sender = pdf.find("Nadawca");
    ASSERT_TRUE(sender);
    EXPECT_NEAR(sender->left, 30.0, 0.5);
    EXPECT_NEAR(sender->top, 40.0, 1.0); // the box's top includes the font's ascent gap
    const PdfWord *amount = pdf.find("Kwota");
    ASSERT_TRUE(amount);
    EXPECT_NEAR(amount->right, 120.0, 0.5);
    const PdfWord *centre = pdf.find("Środek");
    ASSERT_TRUE(centre);
    EXPECT_NEAR((centre->left + centre->right) / 2, 70.0, 0.5);

    const QImage img = RenderPdfPage(jobs.path, 1, 254); // one pixel is 0.1 mm
    auto dark = [&](double xMm, double yMm) { return img.pixelColor(int(xMm * 10), int(yMm * 10)).lightness() < 128; };
    EXPECT_TRUE(dark(25.0, 150.0) || dark(25.0, 150.1));
    EXPECT_TRUE(dark(115.0, 150.0) || dark(115.0, 150.1));
    EXPECT_FALSE(dark(125.0, 150.0));
    EXPECT_FALSE(dark(25.0, 152.0));
}
