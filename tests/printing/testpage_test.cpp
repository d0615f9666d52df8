#include "printing/testpage.h"
#include "support/pdfjobs.h"

#include <gtest/gtest.h>

// The test page on A4 without a printer border: plain margins of half an inch and no punch
// marks, so the text area runs from 12.7 mm to 197.3 mm across and 12.7 mm to 284.3 mm down.
// The page is rendered at 254 pixels per inch: one pixel is 0.1 mm.
TEST(ArkuszTestowy, RulersAndRegistrationMarksWhereTheyBelong)
{
    PdfJobs jobs;
    ASSERT_TRUE(ArkuszTestowy());
    const QImage img = RenderPdfPage(jobs.path, 1, 254);
    ASSERT_FALSE(img.isNull());
    auto dark = [&](double xMm, double yMm) {
        for (double dx : {-0.1, 0.0, 0.1})
            if (img.pixelColor(int(std::lround((xMm + dx) * 10)), int(std::lround(yMm * 10))).lightness() < 128)
                return true;
        return false;
    };
    auto darkV = [&](double xMm, double yMm) {
        for (double dy : {-0.1, 0.0, 0.1})
            if (img.pixelColor(int(std::lround(xMm * 10)), int(std::lround((yMm + dy) * 10))).lightness() < 128)
                return true;
        return false;
    };
    const double edge = 12.7;
    // Ticks of the top ruler hang from the text area's top: 5 mm at tens, 3.5 mm at fives,
    // 2 mm otherwise; the side ruler's reach right from its left edge the same way.
    struct Tick { int n; double length; };
    for (const Tick t : {Tick{40, 5.0}, Tick{45, 3.5}, Tick{47, 2.0}, Tick{120, 5.0}, Tick{155, 3.5}}) {
        EXPECT_TRUE(dark(t.n, edge + t.length - 0.3)) << t.n;
        EXPECT_FALSE(dark(t.n, edge + t.length + 0.4)) << t.n;
        EXPECT_TRUE(darkV(edge + t.length - 0.3, t.n)) << t.n;
        EXPECT_FALSE(darkV(edge + t.length + 0.4, t.n)) << t.n;
    }
    // Between ticks the paper stays white.
    EXPECT_FALSE(dark(40.5, edge + 1));
    // The numbers of the top ruler end at their tick, just under it; those of the side ruler
    // stand just above theirs.
    const PdfText pdf = jobs.text();
    int topNumbers = 0, sideNumbers = 0;
    for (const PdfWord &w : pdf.words) {
        bool ok = false;
        const int n = w.text.toInt(&ok);
        if (!ok || n < 30 || n % 10)
            continue;
        if (std::abs(w.right - n) < 0.4 && w.top > edge + 4.5 && w.top < edge + 6.5)
            ++topNumbers;
        if (std::abs(w.bottom - n) < 1.0 && w.left > edge + 5 && w.left < edge + 6.5)
            ++sideNumbers;
    }
    EXPECT_EQ(topNumbers, 19); // 30 … 210: the numbers that end on the paper
    EXPECT_GE(sideNumbers, 26); // 30 … 280 within the paper's height
    // Registration marks 10 mm inside each corner of the text area: a ring of 5 mm with a
    // cross through its centre, white between.
    for (double cx : {edge + 10, 210 - edge - 10})
        for (double cy : {edge + 10, 297 - edge - 10}) {
            EXPECT_TRUE(dark(cx + 5, cy) || dark(cx + 4.9, cy)) << cx << " " << cy;
            EXPECT_TRUE(darkV(cx, cy - 5) || darkV(cx, cy - 4.9)) << cx << " " << cy;
            EXPECT_TRUE(dark(cx, cy + 2)) << cx << " " << cy;
            EXPECT_TRUE(darkV(cx + 2, cy)) << cx << " " << cy;
            EXPECT_TRUE(darkV(cx + 7, cy)) << cx << " " << cy;
            EXPECT_FALSE(dark(cx + 2.5, cy + 2.5)) << cx << " " << cy;
        }
    // Colour strips: the full cyan square, the grey scale and the coverage numbers.
    const QColor cyan = img.pixelColor(int((edge + 22.5) * 10), int((edge + 40 + 6) * 10));
    EXPECT_LT(cyan.red(), 40);
    EXPECT_GT(cyan.green(), 200);
    EXPECT_TRUE(pdf.find("cyan") && pdf.find("magenta") && pdf.find("yellow") && pdf.find("black"));
    EXPECT_NEAR((pdf.find("cyan")->left + pdf.find("cyan")->right) / 2, edge + 45, 0.5);
    EXPECT_TRUE(pdf.find("Linijka"));
    EXPECT_GT(pdf.find("Linijka")->top, edge + 120);
}

TEST(ArkuszTestowy, CancelledDialogPrintsNothingQuietly)
{
    PdfJobs jobs;
    jobs.frontend.setCancel(true);
    EXPECT_FALSE(ArkuszTestowy());
    EXPECT_FALSE(QFile::exists(jobs.path));
}
