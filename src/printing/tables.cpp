/*
 * Draws ruled tables into the open print job. TableLayout splits each row string at "|", measures
 * every cell with markup::MeasureOn, lets dpFitColumns fit the natural widths to the area, and
 * measures row heights again at the fitted widths. draw then reserves boxes for the title and the
 * footer, writes the texts before the table, the rows and the texts after it. When a row does not
 * fit, newPage starts a new page, rebuilds the area from the text rectangle and calls decorate.
 * printCopies places several tables on halves or thirds of one sheet, and the public dpPrint*
 * functions each wrap one job.
 */
#include "printing/tables.h"

#include "base/markup.h"
#include "base/qorerror.h"
#include "printing/dprinter.h"

#include <QAbstractItemModel>
#include <QPainter>

#include <cmath>

// The message shown by doesNotFit when dpFitColumns cannot make the columns fit. It is exported so
// that other code can recognise this stop.
const char *const kTabelaNieDajeSieWydrukowac =
    "Tabela nie daje się wydrukować!\nZmniejsz czcionkę albo wydrukuj w poziomie.";

namespace {

// Declared noreturn, so the dpFitColumns branches that call it need no value or code after the
// call.
[[noreturn]] void doesNotFit()
{
    StopWith(QString::fromUtf8(kTabelaNieDajeSieWydrukowac));
}

// One past the last pixel (x + width). QRect::right() and bottom() return one less than this, so
// these helpers are used for adjoining boxes.
int rightOf(const QRect &r) { return r.x() + r.width(); }
int bottomOf(const QRect &r) { return r.y() + r.height(); }

struct TableFonts
{
    QFont title, text, opis;
};

// With dpInvoiceStyle set, the invoice fonts are used. Otherwise the general document fonts are
// used, in the order title, text, description.
TableFonts tableFonts()
{
    const DocumentFonts &f = dpOptions().fonts;
    if (dpInvoiceStyle)
        return {f.FakturaTitleFont, f.FakturaTextFont, f.FakturaOpisFont};
    return {f.TitleFont, f.TextFont, f.OpisFont};
}

// An empty text stays empty, so the isEmpty tests in draw still skip it. A non-empty one gains its
// starting font tag: "Sum" becomes "<textfont>Sum".
QString prefixed(const char *tag, const QString &text)
{
    return text.isEmpty() ? text : QLatin1String(tag) + text;
}

// Runs dpPrepareText on a copy and returns that copy, so the caller's string is left as it was.
QString prepared(QString text)
{
    dpPrepareText(text, true);
    return text;
}

// Everything one drawing of a table needs, measured once.
class TableLayout
{
public:
    // Keeps a reference to the table, so the table must outlive the layout. dpDrawTable meets this
    // by building a temporary layout for each call.
    TableLayout(const DpTable &t, const QRect &area) : t(t), area(area), fonts(tableFonts()) {}

    void draw(int *callerY);

private:
    const QFont &rowFont(int i) const
    {
        // In a one-row table, row 0 is also the last row, so either flag makes it small.
        if ((i == 0 && t.headerSmall) || (i == int(cells.size()) - 1 && t.lastRowSmall))
            return fonts.opis;
        return fonts.text;
    }
    QRect cellBox(int x, int y, int j, int i) const
    {
        // The padding is kept inside the cell, and the text is clipped at the area's right edge.
        // Example: x = 100, width 200, padding 10 gives a text box from 110 to 290. The width is
        // at least 1 and the height is the row height minus the top padding.
        const int padH = dpMmX(t.paddingH);
        const int left = x + padH;
        const int right = qMin(x + widths[j] - padH, rightOf(area));
        return QRect(left, y + dpMmY(t.paddingV), qMax(1, right - left), qMax(0, heights[i] - dpMmY(t.paddingV)));
    }
    // A cell listed as (column, row) gets none of its four lines. Its neighbours still draw their
    // own lines, including the ones along the shared edge.
    bool listed(int j, int i) const { return t.cellsWithoutLines.contains(QPoint(j, i)); }
    void measure();
    void drawRow(int i, int y);
    void decorate();
    void newPage(int *y, int *callerY);

    const DpTable &t;
    QRect area;
    TableFonts fonts;
    QString title, footer;
    QRect titleBox, footerBox;
    QList<QStringList> cells;   // prepared mark-up, [row][column]
    int columns = 0;
    QList<int> widths, heights;
};

// Short rows are padded with empty cells, so every row has `columns` cells and cells[i][j] is
// always valid. An empty row list gives no cells, no columns and no widths.
void TableLayout::measure()
{
    QPaintDevice *dev = dpDevice();
    for (const QString &row : *t.rows) {
        QStringList fields = row.split(QLatin1Char('|'));
        for (QString &f : fields)
            f = prepared(f);
        columns = qMax(columns, int(fields.size()));
        cells.append(fields);
    }
    for (QStringList &fields : cells)
        while (fields.size() < columns)
            fields.append(QString());
    widths = QList<int>(columns, 0);
    const int padH = dpMmX(t.paddingH);
    for (int i = 0; i < cells.size(); ++i)
        for (int j = 0; j < columns; ++j) {
            const QSize s = markup::MeasureOn(dev, QRect(area.left(), area.top(), area.width(), 0), cells[i][j],
                                              rowFont(i));
            // The natural width is the widest text plus four horizontal paddings.
            widths[j] = qMax(widths[j], s.width() + 4 * padH);
        }
    // Heights are measured only after fitting, because narrower columns make the text wrap into
    // taller rows.
    widths = dpFitColumns(widths, area.width(), t.percentWidths, t.flexibleColumn, t.fixedColumns);
    heights = QList<int>(cells.size(), 0);
    const int padV = dpMmY(t.paddingV);
    for (int i = 0; i < cells.size(); ++i) {
        int x = area.left();
        for (int j = 0; j < columns; ++j) {
            const QRect box = cellBox(x, 0, j, i);
            // Only the left edge and width of cellBox matter here. heights[i] is still 0 at this
            // point, so the box height is 0.
            const int h = markup::MeasureOn(dev, QRect(box.left(), 0, box.width(), 0), cells[i][j], rowFont(i)).height();
            // The stored height includes the padding above and below the text.
            heights[i] = qMax(heights[i], h + 2 * padV);
            x += widths[j];
        }
    }
}

void TableLayout::drawRow(int i, int y)
{
    QPainter *p = dpCanvas();
    if (!p)
        return;
    // Lines go only where the flags ask. A left line is drawn for the first column when
    // outerVertical is set and for the other columns when innerVertical is set, and right lines
    // follow the same rule. Inner boundaries are therefore drawn twice, at the same x. Bottom
    // lines go under inner rows when horizontal is set and under the last row when bottomLine is
    // set.
    const int last = columns - 1;
    const int lastRow = int(cells.size()) - 1;
    const int h = heights[i];
    int x = area.left();
    // save and restore keep the caller's pen, which the 1-pixel line pen replaces.
    p->save();
    for (int j = 0; j < columns; ++j) {
        const int w = widths[j];
        markup::Render(p, nullptr, cellBox(x, y, j, i), cells[i][j], rowFont(i), Qt::black);
        if (!listed(j, i)) {
            p->setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap));
            if ((t.innerVertical && j > 0) || (t.outerVertical && j == 0))
                p->drawLine(x, y, x, y + h);
            if ((t.innerVertical && j != last) || (t.outerVertical && j == last))
                p->drawLine(x + w, y, x + w, y + h);
            if (t.horizontal)
                p->drawLine(x, y, x + w, y);
            if ((t.horizontal && i != lastRow) || (t.bottomLine && i == lastRow))
                p->drawLine(x, y + h, x + w, y + h);
        }
        x += w;
    }
    p->restore();
}

// The imprint, the page number from page 2 on, the title on page 1 and the footer.
void TableLayout::decorate()
{
    // The band is the 10 mm strip below the text rectangle (dpMmY takes 0.1 mm units). The page
    // number is right-aligned in it.
    QPainter *p = dpCanvas();
    if (!p)
        return;
    dpImprint();
    const QRect &text = dpPage().TextRect;
    const QRect band(text.left(), bottomOf(text), text.width(), dpMmY(100));
    if (dpPageCount() > 1) {
        p->save();
        p->setFont(dpOptions().fonts.TextFont);
        p->setPen(Qt::black);
        p->drawText(band, Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, QString::number(dpPageCount()));
        p->restore();
    }
    // The title is drawn only while the job is on its first page. Its box is still subtracted from
    // the area on later pages.
    if (!title.isEmpty() && dpPageCount() == 1 && t.titleOnFirstPage)
        markup::Render(p, nullptr, titleBox, title, fonts.text, Qt::black);
    if (!footer.isEmpty())
        markup::Render(p, nullptr, footerBox, footer, fonts.opis, Qt::black);
}

void TableLayout::newPage(int *y, int *callerY)
{
    QPainter *p = dpCanvas();
    if (p && dpPageCount() == 1) {
        const QRect &text = dpPage().TextRect;
        p->save();
        p->setFont(dpOptions().fonts.TextFont);
        p->setPen(Qt::black);
        p->drawText(QRect(text.left(), bottomOf(text), text.width(), dpMmY(100)),
                    Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, QStringLiteral(">>"));
        p->restore();
    }
    dpSaveCanvas(p);
    dpNewPage();
    dpRestoreCanvas(dpCanvas());
    area = dpPage().TextRect;
    if (!title.isEmpty())
        area.setTop(bottomOf(titleBox));
    if (!footer.isEmpty())
        area.setBottom(footerBox.top() - 1);
    *y = area.top();
    if (callerY)
        *callerY = *y;
    decorate();
}

void TableLayout::draw(int *callerY)
{
    QPaintDevice *dev = dpDevice();
    // 1-2. The texts with their starting fonts; the title and the footer keep their space.
    title = prepared(prefixed("<textfont>", t.title));
    footer = prepared(prefixed("<opisfont>", t.footer));
    if (!title.isEmpty()) {
        const int h = markup::MeasureOn(dev, area, title, fonts.text).height() + dpMmY(20);
        titleBox = QRect(area.left(), area.top(), area.width(), h);
        area.setTop(bottomOf(titleBox));
    }
    if (!footer.isEmpty()) {
        const int h = markup::MeasureOn(dev, area, footer, fonts.opis).height() + dpMmY(20);
        footerBox = QRect(area.left(), bottomOf(area) - h, area.width(), h);
        area.setBottom(footerBox.top() - 1);
    }
    // 3-8. Cells, widths and heights; an error here leaves the page untouched.
    if (t.rows)
        measure();

    const QString subtitle = prefixed("<textfont>", t.subtitle);
    const QString label1 = prefixed("<textfont>", t.label1), value1 = prefixed("<textfont>", t.value1);
    const QString label2 = prefixed("<textfont>", t.label2), value2 = prefixed("<textfont>", t.value2);
    const QString closing = prefixed("<textfont>", t.closing);

    // A caller-given y also moves the area's top, so page-break tests and rules start from there.
    int y = area.top();
    if (callerY) {
        y = *callerY;
        area.setTop(y);
    }
    if (!subtitle.isEmpty())
        dpDrawHtmlAt(&y, subtitle, area, 0, -1, &fonts.title);
    if (!subtitle.isEmpty() && t.ruleAfterSubtitle && (!label1.isEmpty() || !value1.isEmpty())) {
        dpLine(nullptr, area.left(), 0, 1, rightOf(area), 0, y);
        y += dpMmY(10);
    }
    if (!label1.isEmpty() || !value1.isEmpty())
        dpDrawLabelValue(&y, label1, value1, false, false, 0, -1, &fonts.title, t.labelShare1, area);
    // A 1.5 mm gap between the texts above and the first row.
    y += dpMmY(15);

    // Decorates the current page. Later pages are decorated by newPage.
    decorate();
    for (int i = 0; i < cells.size(); ++i) {
        // The test `y > area.top()` means a row taller than the whole area is drawn on a fresh
        // page and overflows it. Without it, that row would start new pages forever.
        if (y + heights[i] > bottomOf(area) && y > area.top()) {
            newPage(&y, callerY);
            // The header is repeated only when a data row begins the page. Row 0 itself never
            // repeats.
            if (t.repeatHeader && i > 0) {
                drawRow(0, y);
                y += heights[0];
            }
        }
        drawRow(i, y);
        y += heights[i];
    }

    if (!label2.isEmpty() || !value2.isEmpty())
        dpDrawLabelValue(&y, label2, value2, false, false, 0, -1, &fonts.text, t.labelShare2, area);
    if (!closing.isEmpty() && t.ruleBeforeClosing && (!label2.isEmpty() || !value2.isEmpty())) {
        dpLine(nullptr, area.left(), 0, 1, rightOf(area), 0, y);
        y += dpMmY(10);
    }
    if (!closing.isEmpty())
        dpDrawHtmlAt(&y, closing, area, 0, -1, &fonts.opis);
    // The caller gets the y under the closing text, on whichever page the table ended.
    if (callerY)
        *callerY = y;
}

// Copies at the start of each part of the text area (halves or thirds).
bool printCopies(const QString &jobTitle, const QList<const DpTable *> &copies, bool cutLines)
{
    // Each copy is drawn from a copy of its table with the title and the footer cleared.
    DpJob job(jobTitle, true, true, true);
    const QRect text = dpPage().TextRect;
    const int parts = int(copies.size());
    // The height of one part of the text area. It is used for three copies, since two copies take
    // the exact middle.
    const int part = text.height() / parts;
    int y = text.top();
    for (int k = 0; k < parts; ++k) {
        DpTable copy = *copies[k];
        copy.title.clear();
        copy.footer.clear();
        if (k > 0) {
            // Where this copy may begin: the previous one must have ended above it.
            const int boundary = parts == 2 ? (text.top() + bottomOf(text)) / 2 : text.top() + k * part;
            // The previous copy ran past this copy's boundary, so this copy starts at the top of a
            // new page, with no cut line.
            if (boundary < y) {
                dpNewPage();
                y = text.top();
            } else {
                // The cut line runs from the paper's left edge (minus the page offset) to the
                // page's right edge at the boundary. Example for two copies: text from 50 to 1050
                // gives a boundary of 550, and the second copy starts at 600.
                if (cutLines)
                    dpLine(nullptr, -dpPage().offset.x(), 0, 1, dpPage().PageRect.right(), 0, boundary);
                // Two copies: the second starts as far below the middle as the first starts
                // below the top of the printable area. Three: each at the top of its third.
                y = parts == 2 ? boundary + text.top() : boundary;
            }
        }
        dpDrawTable(&y, text, copy);
    }
    job.end();
    // True only when the job reached the printer. A preview returns false.
    return dpPrinted && !dpPreview;
}

} // namespace

QList<int> dpFitColumns(QList<int> widths, int areaWidth, const QList<int> &percentWidths, int flexibleColumn,
                        const QSet<int> &fixedColumns)
{
    // Percent columns replace their natural width, rounded half up: 25% of 1000 gives 250. A
    // flexible column index outside 0..n-1 counts as none. The sums are qint64 so that products of
    // width and width cannot overflow int.
    const int n = int(widths.size());
    for (int j = 0; j < n && j < percentWidths.size(); ++j)
        if (percentWidths[j] > 0)
            widths[j] = int(std::floor(double(percentWidths[j]) * areaWidth / 100.0 + 0.5));
    const int f = flexibleColumn >= 0 && flexibleColumn < n ? flexibleColumn : -1;
    const qint64 W = areaWidth;
    qint64 T = 0;
    for (int w : widths)
        T += w;
    if (T > W) {
        // When the other columns need under 90% of the width, the flexible column alone gives way.
        // Example: widths 200, 300, 700 with column 2 flexible and W 1000 give T 1200, others 500,
        // so column 2 becomes 500.
        if (f >= 0 && double(T - widths[f]) < 0.9 * double(W)) {
            widths[f] = int(W - (T - widths[f]));
        } else {
            qint64 F = 0;
            for (int j = 0; j < n; ++j)
                if (fixedColumns.contains(j))
                    F += widths[j];
            // Fixed columns that alone fill the width (or every column fixed) leave nothing
            // to share out.
            if (F >= W || T - F <= 0)
                doesNotFit();
            // Proportional shrink of the non-fixed columns, with the flexible one among them.
            // Example: widths 300 (fixed), 500, 400 with W 1000 give F 300 and T 1200. Then 500 ×
            // 700 / 900 = 388 and 400 × 700 / 900 = 311, with integer division truncating.
            for (int j = 0; j < n; ++j)
                if (!fixedColumns.contains(j))
                    widths[j] = int(qint64(widths[j]) * (W - F) / (T - F));
        }
    } else if (f >= 0) {
        // A table narrower than the area widens its flexible column to fill it exactly.
        widths[f] = int(W - (T - widths[f]));
    }
    // A negative width can only come from the flexible column. Other columns summing beyond the
    // width also stop the table.
    qint64 others = 0;
    for (int j = 0; j < n; ++j) {
        if (widths[j] < 0)
            doesNotFit();
        if (j != f)
            others += widths[j];
    }
    if (others > W)
        doesNotFit();
    return widths;
}

void dpDrawTable(int *y, const QRect &area, const DpTable &table)
{
    // Raises internal error 7201 when there is no canvas, which is the case when no job is open.
    if (!dpCanvas())
        InternalError(7201); // a table needs an open job
    TableLayout(table, area).draw(y);
}

QString dpTableCell(QString text)
{
    // "&" is escaped first so that the entities added afterwards are not escaped again. Example:
    // "a|b<c" becomes "a¦b&lt;c".
    text.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    text.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    text.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    text.replace(QLatin1Char('|'), QChar(0x00A6));
    return text;
}

bool dpPrintTable(const QString &jobTitle, DpTable table)
{
    DpJob job(jobTitle, true, false, true);
    // The table is taken by value, so every grid line is forced on a copy. A null y starts the
    // table at the top of the text area.
    table.innerVertical = table.outerVertical = table.horizontal = table.bottomLine = true;
    dpDrawTable(nullptr, dpPage().TextRect, table);
    job.end();
    return dpPrinted && !dpPreview;
}

bool dpPrintTableTwoCopies(const QString &jobTitle, const DpTable &copy1, const DpTable &copy2, bool cutLines)
{
    return printCopies(jobTitle, {&copy1, &copy2}, cutLines);
}

bool dpPrintTableThreeCopies(const QString &jobTitle, const DpTable &copy1, const DpTable &copy2,
                             const DpTable &copy3, bool cutLines)
{
    return printCopies(jobTitle, {&copy1, &copy2, &copy3}, cutLines);
}

void dpGridToRows(const QAbstractItemModel &grid, QStringList &rows, bool withHeader)
{
    // The displayed texts are joined unescaped, so a "|" or mark-up inside a text is read as table
    // syntax when the rows are split.
    const int columns = grid.columnCount();
    if (withHeader) {
        QStringList fields;
        for (int c = 0; c < columns; ++c)
            fields << grid.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        rows << fields.join(QLatin1Char('|'));
    }
    for (int r = 0; r < grid.rowCount(); ++r) {
        QStringList fields;
        for (int c = 0; c < columns; ++c)
            fields << grid.data(grid.index(r, c), Qt::DisplayRole).toString();
        rows << fields.join(QLatin1Char('|'));
    }
}
