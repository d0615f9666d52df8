#include "base/qorerror.h"
#include "printing/tables.h"
#include "support/pdfjobs.h"

#include <QStandardItemModel>
#include <gtest/gtest.h>

// A4 PDF without a printer border: margins 25/25/15/15 mm, so the text area runs from
// 25 to 195 mm across and from 25 to 282 mm down; 1 mm = 1200 / 25.4 device units.

namespace {

double toMm(int units) { return units * 25.4 / 1200.0; }

QList<const PdfWord *> all(const PdfText &pdf, const QString &text)
{
    QList<const PdfWord *> out;
    for (const PdfWord &w : pdf.words)
        if (w.text == text)
            out << &w;
    return out;
}

bool darkAt(const QImage &img, double xMm, double yMm)
{
    for (double dy : {-0.1, 0.0, 0.1})
        if (img.pixelColor(int(xMm * 10), int((yMm + dy) * 10)).lightness() < 160)
            return true;
    return false;
}

} // namespace

TEST(DpFitColumns, RulesOfFitting)
{
    struct Case {
        const char *what;
        QList<int> widths; int area; QList<int> percent; int flexible; QSet<int> fixed;
        QList<int> expected;
    };
    const Case cases[] = {
        {"narrow, flexible column stretched", {100, 200, 300}, 1000, {}, 1, {}, {100, 600, 300}},
        {"narrow, no flexible column: flush left", {100, 200, 300}, 1000, {}, -1, {}, {100, 200, 300}},
        {"flexible column out of range counts as none", {100, 200, 300}, 1000, {}, 7, {}, {100, 200, 300}},
        {"10 % too wide, others 80 %: only the flexible shrinks", {400, 400, 300}, 1000, {}, 2, {}, {400, 400, 200}},
        {"others at 95 %: every non-fixed column shrinks", {500, 450, 150}, 1000, {}, 2, {0},
         {500, 450 * 500 / 600, 150 * 500 / 600}},
        {"no flexible: proportional outside the fixed set", {600, 300, 300}, 1000, {}, -1, {0}, {600, 200, 200}},
        {"percent width before fitting", {10, 10}, 1600, {0, 30}, -1, {}, {10, 480}},
        {"percent rounds halves up", {10, 10}, 1001, {50}, -1, {}, {501, 10}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(dpFitColumns(c.widths, c.area, c.percent, c.flexible, c.fixed), c.expected) << c.what;

    // Tables that cannot fit end with the table's own message, never with a division by zero
    // or negative widths.
    struct Bad { const char *what; QList<int> widths; int flexible; QSet<int> fixed; };
    const Bad bad[] = {
        {"every column fixed", {600, 600}, -1, {0, 1}},
        {"fixed columns wider than the area", {1200, 100, 100}, -1, {0}},
        {"fixed columns exactly the area", {1000, 100}, -1, {0}},
        {"flexible column but the others too wide", {700, 700, 100}, 2, {0, 1}},
    };
    for (const Bad &b : bad) {
        try {
            dpFitColumns(b.widths, 1000, {}, b.flexible, b.fixed);
            ADD_FAILURE() << b.what;
        } catch (const QorError &e) {
            EXPECT_EQ(e.text(), "%Tabela nie daje się wydrukować!\nZmniejsz czcionkę albo wydrukuj w poziomie.")
                << b.what;
        }
    }
    // No fixed limit on the number of columns.
    const QList<int> many = dpFitColumns(QList<int>(300, 10), 6000, {}, -1, {});
    EXPECT_EQ(many.size(), 300);
    EXPECT_EQ(many.last(), 10);
}

TEST(DpTable, ColumnsLinesAndSmallHeaderReadBack)
{
    PdfJobs jobs;
    DpTable t;
    t.rows = QStringList{"Lp|Nazwa|Kwota", "1|Alfa|<right>10,00", "2"};
    t.headerSmall = true;
    t.flexibleColumn = 1;
    t.paddingH = 10; // 1 mm
    t.paddingV = 10;
    t.title = "<titlefont>Wykaz";
    t.subtitle = "Podtytuł";
    t.closing = "Koniec";
    ASSERT_TRUE(dpPrintTable("Tabela", t));
    const PdfText pdf = jobs.text();
    ASSERT_EQ(pdf.pages.size(), 1);
    const PdfWord *lp = pdf.find("Lp"), *one = pdf.find("1"), *two = pdf.find("2");
    const PdfWord *nazwa = pdf.find("Nazwa"), *alfa = pdf.find("Alfa"), *kwota = pdf.find("10,00");
    const PdfWord *wykaz = pdf.find("Wykaz"), *sub = pdf.find("Podtytuł"), *koniec = pdf.find("Koniec");
    ASSERT_TRUE(lp && one && two && nazwa && alfa && kwota && wykaz && sub && koniec);
    // Every column starts one padding right of its left line; the first at the text area.
    EXPECT_NEAR(lp->left, 26.0, 0.4);
    EXPECT_NEAR(one->left, 26.0, 0.4);
    EXPECT_NEAR(two->left, 26.0, 0.4);
    EXPECT_NEAR(nazwa->left, alfa->left, 0.2);
    // The flexible column makes the table fill the width: the right-aligned amount ends one
    // padding before the area's right edge.
    EXPECT_NEAR(kwota->right, 194.0, 0.5);
    // Title, subtitle, rows and closing text from top to bottom; the header row is smaller.
    EXPECT_LT(wykaz->bottom, sub->top);
    EXPECT_LT(sub->bottom, lp->top);
    EXPECT_LT(lp->bottom, one->top);
    EXPECT_LT(one->bottom, two->top);
    EXPECT_LT(two->bottom, koniec->top);
    EXPECT_LT(lp->bottom - lp->top, (one->bottom - one->top) * 0.85);
    // The short last row keeps all its lines: the left border, the line between its empty
    // cells and the right border, and the line under it.
    const QImage img = RenderPdfPage(jobs.path, 1, 254);
    const double rowMid = (two->top + two->bottom) / 2;
    EXPECT_TRUE(darkAt(img, 25.0, rowMid) || darkAt(img, 25.1, rowMid));
    EXPECT_TRUE(darkAt(img, 195.0, rowMid) || darkAt(img, 194.9, rowMid));
    EXPECT_FALSE(darkAt(img, 110.0, rowMid));
    const double under = two->bottom + 1.0 + 0.2; // the cell's bottom padding, then the line
    bool line = false;
    for (double y = two->bottom; y < two->bottom + 3.0; y += 0.1)
        line = line || darkAt(img, 110.0, y);
    EXPECT_TRUE(line) << under;
}

TEST(DpTable, WrapsLongCellsAndBreaksPagesWithMarks)
{
    PdfJobs jobs;
    QStringList rows{"Naglowek|Opis"};
    rows << "w0|" + QString("słowo ").repeated(40).trimmed();
    for (int i = 1; i < 70; ++i)
        rows << QStringLiteral("w%1|x").arg(i);
    for (bool repeat : {false, true}) {
        DpTable t;
        t.rows = rows;
        t.percentWidths = {0, 30};
        t.title = "Tytuł";
        t.footer = "Stopka";
        t.repeatHeader = repeat;
        t.paddingH = 10;
        ASSERT_TRUE(dpPrintTable("Długa", t));
        const PdfText pdf = jobs.text();
        ASSERT_EQ(pdf.pages.size(), 2) << repeat;
        // The long cell wraps inside its 30 % column and the next row starts under it.
        const QList<const PdfWord *> slowa = all(pdf, "słowo");
        ASSERT_EQ(slowa.size(), 40);
        double lastTop = 0, maxRight = 0;
        for (const PdfWord *w : slowa) {
            lastTop = qMax(lastTop, w->top);
            maxRight = qMax(maxRight, w->right);
        }
        EXPECT_GT(lastTop, slowa.first()->top + 10);
        EXPECT_LT(maxRight, pdf.find("w0")->left + 170 * 0.3 + 170);
        EXPECT_GT(pdf.find("w1")->top, lastTop);
        // Every row printed once, in order; page 1 ends with ">>", page 2 has its number.
        double previousTop = 0;
        int previousPage = 1;
        for (int i = 0; i < 70; ++i) {
            const QList<const PdfWord *> found = all(pdf, QStringLiteral("w%1").arg(i));
            ASSERT_EQ(found.size(), 1) << i;
            if (found[0]->page == previousPage) {
                EXPECT_GT(found[0]->top, previousTop) << i;
            }
            previousPage = found[0]->page;
            previousTop = found[0]->top;
        }
        const PdfWord *more = pdf.find(">>", 1), *number = pdf.find("2", 2);
        ASSERT_TRUE(more && number);
        EXPECT_NEAR(more->right, 195.0, 0.5);
        EXPECT_GT(more->top, 282.0);
        EXPECT_NEAR(number->right, 195.0, 0.5);
        // The title only on page 1, its space kept on page 2; the footer on both.
        EXPECT_TRUE(pdf.find("Tytuł", 1)) << words(pdf, 1).left(200).toStdString();
        EXPECT_FALSE(pdf.find("Tytuł", 2));
        EXPECT_TRUE(pdf.find("Stopka", 1) && pdf.find("Stopka", 2));
        const QList<PdfWord> page2 = pdf.onPage(2);
        double firstRowTop = 1000;
        for (const PdfWord &w : page2)
            if (w.text.startsWith('w') || w.text == "Naglowek")
                firstRowTop = qMin(firstRowTop, w.top);
        ASSERT_TRUE(pdf.find("Naglowek", 1)) << words(pdf, 1).left(300).toStdString();
        EXPECT_NEAR(firstRowTop, pdf.find("Naglowek", 1)->top - 1.5, 0.3);
        // The header row is repeated on the next page only when asked.
        EXPECT_EQ(pdf.find("Naglowek", 2) != nullptr, repeat);
        if (repeat) {
            EXPECT_NEAR(pdf.find("Naglowek", 2)->top, firstRowTop, 0.2);
        }
    }
}

TEST(DpTable, MoreRowsThanAnyFixedLimit)
{
    PdfJobs jobs;
    QStringList rows;
    for (int i = 0; i < 2700; ++i)
        rows << QStringLiteral("r%1|%2").arg(i).arg(i * 7);
    DpTable t;
    t.rows = rows;
    t.paddingH = 10;
    ASSERT_TRUE(dpPrintTable("Wiele", t));
    const PdfText pdf = jobs.text();
    EXPECT_GT(pdf.pages.size(), 20);
    EXPECT_TRUE(pdf.find("r2699"));
    EXPECT_TRUE(pdf.find("18893"));
}

TEST(DpTable, TableThatDoesNotFitPrintsNothing)
{
    PdfJobs jobs;
    DpTable t;
    t.rows = QStringList{QString("bardzo-długie-pole-").repeated(8) + "|" + QString("drugie-pole-").repeated(8)};
    t.fixedColumns = {0, 1};
    t.subtitle = "Podtytuł";
    try {
        dpPrintTable("Za szeroka", t);
        FAIL() << "no error";
    } catch (const QorError &e) {
        EXPECT_TRUE(e.text().startsWith("%Tabela nie daje się wydrukować!"));
    }
    EXPECT_FALSE(QFile::exists(jobs.path));
    EXPECT_FALSE(dpPrintingToPrinter);
    // Without rows only the texts are printed.
    DpTable texts;
    texts.subtitle = "Tylko";
    texts.label1 = "Etykieta";
    texts.value1 = "Wartość";
    texts.closing = "Zamknięcie";
    ASSERT_TRUE(dpPrintTable("Teksty", texts));
    const PdfText pdf = jobs.text();
    ASSERT_TRUE(pdf.find("Tylko") && pdf.find("Etykieta") && pdf.find("Wartość") && pdf.find("Zamknięcie"));
    EXPECT_NEAR(pdf.find("Wartość")->left, 25 + 170 * 0.5, 0.5);
}

TEST(DpTable, TwoAndThreeCopiesPerSheet)
{
    PdfJobs jobs;
    auto slip = [](const QString &name, int rows) {
        DpTable t;
        t.subtitle = name;
        QStringList r{"Kto|Ile"};
        for (int i = 0; i < rows; ++i)
            r << QStringLiteral("%1-%2|1,00").arg(name).arg(i);
        t.rows = r;
        t.flexibleColumn = 0;
        return t;
    };
    const double top = 25, bottom = 282;
    // Two short copies: the second starts as far below the middle as the first below the
    // top of the printable area; the cut line across the paper at the middle.
    ASSERT_TRUE(dpPrintTableTwoCopies("KP", slip("Pierwsza", 2), slip("Druga", 2), true));
    {
        const PdfText pdf = jobs.text();
        ASSERT_EQ(pdf.pages.size(), 1);
        const double mid = (top + bottom) / 2;
        EXPECT_NEAR(pdf.find("Pierwsza")->top, top, 0.6);
        EXPECT_NEAR(pdf.find("Druga")->top, mid + top, 0.6);
        const QImage img = RenderPdfPage(jobs.path, 1, 254);
        EXPECT_TRUE(darkAt(img, 5.0, mid));
        EXPECT_TRUE(darkAt(img, 205.0, mid));
        EXPECT_FALSE(darkAt(img, 5.0, mid + 5));
    }
    // Three copies: each at the top of its third, the cut lines on the borders of the thirds.
    ASSERT_TRUE(dpPrintTableThreeCopies("KP3", slip("Pierwsza", 2), slip("Druga", 2), slip("Trzecia", 2), true));
    {
        const PdfText pdf = jobs.text();
        ASSERT_EQ(pdf.pages.size(), 1);
        const double third = toMm(dpMmY(2570) / 3);
        EXPECT_NEAR(pdf.find("Druga")->top, top + third, 0.6);
        EXPECT_NEAR(pdf.find("Trzecia")->top, top + 2 * third, 0.6);
        const QImage img = RenderPdfPage(jobs.path, 1, 254);
        for (int k : {1, 2})
            EXPECT_TRUE(darkAt(img, 5.0, top + k * third)) << k;
        // No cut line runs through the first copy's rows.
        EXPECT_FALSE(darkAt(img, 5.0, third));
    }
    // A first copy that runs past the middle sends the second to a new page, without a cut line.
    ASSERT_TRUE(dpPrintTableTwoCopies("KP", slip("Pierwsza", 45), slip("Druga", 2), true));
    {
        const PdfText pdf = jobs.text();
        ASSERT_EQ(pdf.pages.size(), 2);
        EXPECT_NEAR(pdf.find("Druga", 2)->top, top, 0.6);
        const QImage img = RenderPdfPage(jobs.path, 1, 254);
        EXPECT_FALSE(darkAt(img, 5.0, (top + bottom) / 2));
    }
}

TEST(DpGridToRows, DisplayedTextsJoinedWithBars)
{
    QStandardItemModel grid(2, 3);
    grid.setHorizontalHeaderLabels({"A", "B", "C"});
    grid.setItem(0, 1, new QStandardItem("x"));
    grid.setItem(0, 2, new QStandardItem("y"));
    grid.setItem(1, 0, new QStandardItem("z"));
    QStringList rows{"przed"};
    dpGridToRows(grid, rows);
    EXPECT_EQ(rows, QStringList({"przed", "A|B|C", "|x|y", "z||"}));
    QStringList bare;
    dpGridToRows(grid, bare, false);
    EXPECT_EQ(bare, QStringList({"|x|y", "z||"}));
}
