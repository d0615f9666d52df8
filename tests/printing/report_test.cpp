#include "base/qorerror.h"
#include "printing/dprinter.h"
#include "printing/report.h"
#include "printing/reportfield.h"
#include "printing/slipreadback.h"
#include "support/pdfjobs.h"
#include "support/scriptedmessages.h"

#include <QFile>
#include <gtest/gtest.h>

// The banded report: bands flowed onto A4 pages, items at their places in millimetres from
// the band's corner, read back from the PDF.

TEST(Report, BandsFlowOntoPagesBetweenTheMargins)
{
    struct Case
    {
        const char *what;
        QMarginsF margins;
        double bandHeight;
        int bands;
        QList<int> pages;
        QList<double> tops;
    };
    const Case cases[] = {
        {"two slips a page", QMarginsF(10, 30, 20, 15), 105, 4, {0, 0, 1, 1}, {30, 135, 30, 135}},
        {"a band ending on the bottom margin still fits", QMarginsF(0, 15, 0, 72), 105, 3, {0, 0, 1}, {15, 120, 15}},
        {"a band taller than the page gets a page of its own", QMarginsF(0, 10, 0, 10), 300, 2, {0, 1}, {10, 10}},
        {"one band", QMarginsF(5, 5, 5, 5), 50, 1, {0}, {5}},
    };
    for (const Case &c : cases) {
        Report r;
        r.marginsMm = c.margins;
        r.band.size = QSizeF(100, c.bandHeight);
        const auto places = r.layout(c.bands, 297);
        ASSERT_EQ(int(places.size()), c.bands) << c.what;
        for (int i = 0; i < c.bands; ++i) {
            EXPECT_EQ(places[size_t(i)].page, c.pages.at(i)) << c.what << " band " << i;
            EXPECT_DOUBLE_EQ(places[size_t(i)].origin.y(), c.tops.at(i)) << c.what << " band " << i;
            EXPECT_DOUBLE_EQ(places[size_t(i)].origin.x(), c.margins.left()) << c.what << " band " << i;
        }
    }
}

TEST(Report, ItemsArePrintedAtTheirPlacesInEveryBand)
{
    PdfJobs jobs;
    Report r;
    r.title = QStringLiteral("Próba");
    r.marginsMm = QMarginsF(20, 30, 10, 10);
    r.band.size = QSizeF(150, 120);
    ReportLabel *label = r.band.add<ReportLabel>(QStringLiteral("numer"), 10, 5);
    label->font = ReportFont({QStringLiteral("Arial")}, 10);
    ReportLabel *hidden = r.band.add<ReportLabel>(QStringLiteral("ukryta"), 10, 50);
    hidden->text = QStringLiteral("niewidoczna");
    hidden->visible = false;
    ReportVerticalLabel *up = r.band.add<ReportVerticalLabel>(QStringLiteral("pion"), 140, 20);
    up->text = QStringLiteral("pionowo");
    up->font = ReportFont({QStringLiteral("Arial")}, 10);
    ReportShape *frame = r.band.add<ReportShape>(QString(), 0, 0, 150, 120);
    frame->filled = false;
    auto *cells = r.band.add<TqorQRPoleNaWplacie>(QStringLiteral("pole"), 10, 30, 50, 6);
    cells->setIloscPol(10);
    cells->setFont(ReportFont({QStringLiteral("Arial")}, 10));

    int prepared = 0;
    ASSERT_TRUE(r.print(3, [&](int band) {
        ++prepared;
        label->text = QStringLiteral("Odcinek-%1").arg(band + 1);
        cells->setTekst(QStringLiteral("A%1C").arg(band + 1));
    }));
    EXPECT_EQ(prepared, 3);
    const PdfText pdf = jobs.text();
    ASSERT_EQ(pdf.pages.size(), 2); // 30 + 2 × 120 ends past the bottom margin (287 mm)
    const double tops[] = {30, 150, 30};
    for (int band = 0; band < 3; ++band) {
        const int page = band < 2 ? 1 : 2;
        const std::string what = "band " + std::to_string(band);
        const PdfWord *w = pdf.find(QStringLiteral("Odcinek-%1").arg(band + 1), page);
        ASSERT_NE(w, nullptr) << what;
        EXPECT_NEAR(w->left, 30, 0.5) << what;
        EXPECT_NEAR(w->top, tops[band] + 5, 1.0) << what;
        ZnakiWKomorkach(pdf, page, QRectF(30, tops[band] + 30, 50, 6), 10, QStringLiteral("A%1C").arg(band + 1),
                        what + " cells");
        // Written upwards: a tall, narrow word whose box starts at the label's place.
        const QList<PdfWord> onPage = pdf.onPage(page);
        const PdfWord *v = nullptr;
        for (const PdfWord &x : onPage)
            if (x.text == "pionowo" && std::abs(x.top - (tops[band] + 20)) < 1.0)
                v = &x;
        ASSERT_NE(v, nullptr) << what;
        EXPECT_NEAR(v->left, 160, 1.0) << what;
        EXPECT_GT(v->bottom - v->top, 3 * (v->right - v->left)) << what;
    }
    EXPECT_EQ(pdf.find("niewidoczna"), nullptr);

    // No bands, no document.
    QFile::remove(jobs.path);
    EXPECT_FALSE(r.print(0, nullptr));
    EXPECT_FALSE(QFile::exists(jobs.path));
}

TEST(Report, CellFieldPropertiesAndDefaults)
{
    TqorQRPoleNaWplacie f;
    EXPECT_EQ(f.IloscPol(), 8);
    EXPECT_EQ(f.KolorCzerwony(), QColor(255, 128, 128)); // 8421631 as a Windows colour
    EXPECT_EQ(f.Tekst(), "12345678");
    EXPECT_EQ(f.Maska(), QString());
    EXPECT_TRUE(f.Opcje() == (OpcjePolaNaWplacie{opwBialyPrzecinek, opwLinieDolne, opwLinieGorne}));
    EXPECT_TRUE(f.Transparent());
    EXPECT_FALSE(f.Zwyczajne());
    EXPECT_NEAR(f.geometry.height(), 5.03, 0.01); // 19 pixels of the design screen

    int changes = 0;
    f.onChanged = [&] { ++changes; };
    f.setIloscPol(0);
    EXPECT_EQ(f.IloscPol(), 1);
    f.setIloscPol(1);  // no change, no repaint
    f.setTekst(QStringLiteral("12345678"));
    f.setMaska(QStringLiteral("LJ"));
    f.setOpcje({opwKwadraciki});
    f.setOpcje({opwKwadraciki});
    EXPECT_EQ(changes, 3);
}

// A failure while a band is drawn: on the printer it aborts the job and reaches the caller;
// in the preview the user is told the preview could not be made, and the answer is false.
TEST(Report, AFailureWhileDrawingIsNeverAPrint)
{
    PdfJobs jobs;
    Report r;
    r.title = QStringLiteral("Próba");
    r.band.size = QSizeF(100, 50);
    const auto failing = [](int band) {
        if (band == 1)
            StopWith(QStringLiteral("Brak danych do odcinka."));
    };
    EXPECT_THROW(r.print(2, failing), QorError);
    EXPECT_FALSE(QFile::exists(jobs.path));
    EXPECT_TRUE(dpCheckIdle());

    jobs.frontend.setPreview(true);
    ScriptedMessages messages;
    messages.expect("Nie udało się wygenerować podglądu.");
    EXPECT_FALSE(r.print(2, failing));
    EXPECT_FALSE(dpPrinted);
    EXPECT_TRUE(dpCheckIdle());
}
