#include "printing/dprinter.h"
#include "printing/slipcells.h"
#include "support/pdfjobs.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// A field of 100-pixel cells, 100 pixels tall, drawn on an image in pixels.
constexpr int kCell = 100;
const QColor kLine(255, 0, 0);

QImage cells(const QString &mask, OpcjePolaNaWplacie options, int count, const QString &text = QString(),
             const QColor &background = Qt::white)
{
    QImage img(count * kCell + 40, kCell + 40, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(30);
    p.setPen(Qt::black);
    dpCells(&p, QRect(20, 20, count * kCell, kCell), f, false, false, options, mask, text, kLine, background, count,
            1.0, kCell);
    return img;
}

bool red(const QImage &img, int x, int y)
{
    const QColor c = img.pixelColor(x, y);
    return c.red() > 200 && c.green() < 80 && c.blue() < 80;
}

// What stands at every cell edge: 'F' a full-height tick, 'S' a short one, '-' none.
QString ticks(const QImage &img, int count)
{
    QString out;
    for (int i = 0; i <= count; ++i) {
        const int x = 20 + i * kCell;
        if (red(img, x, 20 + 45)) // above the blanked lower half under a comma, below the comma
            out += u'F';
        else if (red(img, x, 20 + kCell - 5))
            out += u'S';
        else
            out += u'-';
    }
    return out;
}

} // namespace

TEST(DpCells, TicksFollowMaskLettersAndOptions)
{
    struct Case { const char *mask; OpcjePolaNaWplacie options; int count; const char *edges; };
    const Case cases[] = {
        {"_LJUx", {opwKwadraciki}, 5, "SFSFF-"},
        {"_LJUx", {}, 5, "-F-FF-"},                    // short ticks only with opwKwadraciki
        {"", {opwSkrajneKrawedzie, opwKwadraciki}, 5, "FSSSSF"},
        {"", {opwSkrajneKrawedzie}, 5, "F----F"},
        {"zzzzgg", {opwKwadraciki}, 6, "SSSSFSS"},     // letters in any case
        {"MMRRRR", {opwKwadraciki}, 6, "FSFSSSF"},
        {"__", {opwKwadraciki}, 4, "SSSSS"},           // past the mask: plain cells
        {"L ", {}, 2, "F--"},                          // a space has no ticks
    };
    for (const Case &c : cases) {
        const QImage img = cells(QString::fromUtf8(c.mask), c.options, c.count);
        EXPECT_EQ(ticks(img, c.count).toStdString(), c.edges) << c.mask;
    }
}

TEST(DpCells, LinesOverAndUnderCellsButNotOverSpaces)
{
    const QImage img = cells(QStringLiteral("_ _"), {opwLinieGorne, opwLinieDolne, opwKratkiMiedzyLiterami}, 3);
    EXPECT_TRUE(red(img, 20 + 50, 20));                     // top of the first cell
    EXPECT_TRUE(red(img, 20 + 50, 20 + kCell - 1));         // its bottom
    EXPECT_FALSE(red(img, 20 + 150, 20));                   // the space cell has none
    EXPECT_TRUE(red(img, 20 + 250, 20 + kCell - 1));
    EXPECT_TRUE(red(img, 20 + kCell, 20 + 50));             // full-height lines between cells
    const QImage plain = cells(QStringLiteral("___"), {}, 3);
    EXPECT_FALSE(red(plain, 20 + 50, 20));
    EXPECT_FALSE(red(plain, 20 + kCell, 20 + 50));
}

TEST(DpCells, DecimalCommaBetweenZlotyAndGrosze)
{
    const auto dark = [](const QImage &img, int x0, int x1, int y0, int y1) {
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y)
                if (img.pixelColor(x, y).lightness() < 100)
                    return true;
        return false;
    };
    const int edge = 20 + 4 * kCell;
    // A black comma on the edge after the fourth Z, the lower half of the full tick blanked
    // white for it; no comma anywhere else.
    const QImage black = cells(QStringLiteral("ZZZZGG"), {}, 6, QStringLiteral("123456"));
    EXPECT_TRUE(red(black, edge, 20 + 10));
    EXPECT_FALSE(red(black, edge + 5, 20 + kCell - 3));
    EXPECT_TRUE(dark(black, edge - 12, edge + 12, 20, 20 + kCell - 1));
    // The digits are centred in their cells: nothing dark on the other edges.
    EXPECT_FALSE(dark(black, 20 + 2 * kCell - 5, 20 + 2 * kCell + 5, 20, 20 + kCell - 1));
    // The white comma (for a coloured form) leaves the tick whole and is white on grey.
    const QImage white = cells(QStringLiteral("ZZZZGG"), {opwBialyPrzecinek}, 6, QStringLiteral("123456"), Qt::gray);
    EXPECT_TRUE(red(white, edge, 20 + kCell - 3));
    bool whitePixel = false;
    for (int x = edge - 12; x <= edge + 12 && !whitePixel; ++x)
        for (int y = 20; y < 20 + kCell && !whitePixel; ++y)
            whitePixel = white.pixelColor(x, y) == QColor(Qt::white);
    EXPECT_TRUE(whitePixel);
}

// Read back from PDF: characters in their cells, placeholders, plain mode, upper case and
// the growing red field.
TEST(DpCells, TextInCellsPlaceholdersPlainModeAndGrowth)
{
    PdfJobs jobs;
    dpOptions().CzerwoneWielkieLitery = false;
    ASSERT_TRUE(dpBeginDoc("pola", false, false, false));
    const auto x = [](double mm) { return dpMmXFromPaper(int(std::lround(mm * 10))); };
    const auto y = [](double mm) { return dpMmY(int(std::lround(mm * 10))) - dpPage().offset.y(); };
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSize(10);
    // 1) six 10 mm cells at 20 mm: "   12" in ZZZZGG.
    dpCells(dpCanvas(), QRect(x(20), y(20), x(80) - x(20), y(25.5) - y(20)), f, false, false, {}, "ZZZZGG", "   12",
            kLine, Qt::white, 6, 1.0, (x(80) - x(20)) / 6.0);
    // 2) a long account part in plain mode over 27 cells at 40 mm.
    dpCells(dpCanvas(), QRect(x(20), y(40), x(150) - x(20), y(45.5) - y(40)), f, true, false, {}, QString(),
            "69 1010 0071 2222 5253 0006 6500", kLine, Qt::white, 27, 1.0, (x(150) - x(20)) / 27.0);
    // 3) capitals by option, per cell, at 60 mm.
    dpCells(dpCanvas(), QRect(x(20), y(60), x(50) - x(20), y(65.5) - y(60)), f, false, false, {opwWielkieLitery},
            QString(), "ąbć", kLine, Qt::white, 3, 1.0, (x(50) - x(20)) / 3.0);
    // 4) lower case kept without either option, at 70 mm.
    dpCells(dpCanvas(), QRect(x(20), y(70), x(50) - x(20), y(75.5) - y(70)), f, true, false, {}, QString(), "ąbć",
            kLine, Qt::white, 3, 1.0, (x(50) - x(20)) / 3.0);
    // 5) "Inteligentny": 30 characters in a 27-cell red field from 10 to 145 mm at 80 mm.
    dpOptions().Inteligentny = true;
    dpRedCells(x(10), y(80), x(145), false, true, 27, QString(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234");
    dpEndDoc();

    const PdfText pdf = jobs.text();
    const auto inRow = [&](double top) {
        QList<PdfWord> row;
        for (const PdfWord &w : pdf.onPage(1))
            if (w.top >= top - 0.5 && w.bottom <= top + 6.0)
                row << w;
        std::sort(row.begin(), row.end(), [](const PdfWord &a, const PdfWord &b) { return a.left < b.left; });
        return row;
    };
    const auto centre = [](const PdfWord &w) { return (w.left + w.right) / 2; };

    QStringList texts;
    for (const PdfWord &w : inRow(20))
        texts << w.text;
    EXPECT_EQ(texts.join(' '), "zł zł zł 1 , 2 gr");
    for (const PdfWord &w : inRow(20)) {
        if (w.text == ",") {
            EXPECT_NEAR(centre(w), 60, 0.7); // on the edge between the last Z and the first G
        } else if (w.text == "1") {
            EXPECT_NEAR(centre(w), 55, 0.5);
        } else if (w.text == "gr") {
            EXPECT_NEAR(centre(w), 75, 0.5);
        }
    }

    const QList<PdfWord> account = inRow(40);
    ASSERT_EQ(account.size(), 7);
    EXPECT_EQ(account.first().text, "69");
    EXPECT_LT(account.first().left, 23);           // written from the left, not per cell
    EXPECT_LT(account.last().right, 150.5);
    EXPECT_LT(account.at(1).left - account.at(0).right, 3.0);

    texts.clear();
    for (const PdfWord &w : inRow(60))
        texts << w.text;
    EXPECT_EQ(texts.join(""), "ĄBĆ");
    ASSERT_EQ(inRow(70).size(), 1);
    EXPECT_EQ(inRow(70).first().text, "ąbć");

    QString grown;
    for (const PdfWord &w : inRow(80))
        grown += w.text;
    EXPECT_EQ(grown, "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234");
    // The last character sits in the 30th of 30 cells of 4.5 mm.
    const PdfWord *last = pdf.find("4");
    ASSERT_NE(last, nullptr);
    EXPECT_NEAR(centre(*last), 10 + 29.5 * 4.5, 0.5);
}

TEST(DpCells, FontScaleAndAtLeastOneCell)
{
    // The height of the dark glyph pixels of "W" drawn with the scale.
    const auto glyphHeight = [](double scale, int count) {
        QImage img(300, 140, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(20);
        p.setPen(Qt::black);
        dpCells(&p, QRect(20, 20, 100, 100), f, false, true, {}, QString(), "W", kLine, Qt::white, count, scale, 100);
        p.end();
        int top = 1000, bottom = -1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y).lightness() < 100) {
                    top = qMin(top, y);
                    bottom = qMax(bottom, y);
                }
        return bottom - top;
    };
    const int normal = glyphHeight(1.0, 1);
    EXPECT_GT(normal, 10);
    EXPECT_NEAR(glyphHeight(2.0, 1), 2 * normal, 3);
    EXPECT_EQ(glyphHeight(1.0, 0), normal); // no cells still means one cell
}
