#pragma once
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class QAbstractItemModel;

// Ruled tables on the pages of the print engine. A table is a list of rows, one string per
// row, its cells separated by "|" (cell j is field j + 1; a row with fewer fields has empty
// cells at its end); cells hold the program's mark-up. The columns are measured, fitted to
// the area (percent columns, one flexible column, fixed columns), the table is broken across
// pages and ruled, and framed by a title, a footer, label/value blocks and free texts.
// There is no limit on the number of rows or columns.

struct DpTable
{
    std::optional<QStringList> rows;   // absent: only the texts are printed
    bool headerSmall = false;          // row 0 in the description font
    bool lastRowSmall = false;         // the last row in the description font
    QString title;                     // top of the area, first page (its space on every page)
    QString footer;                    // bottom of the area, every page
    QString subtitle;                  // once, under the title, before the table
    QString closing;                   // once, after the table
    QString label1, value1;            // between the subtitle and the table
    QString label2, value2;            // between the table and the closing text
    int labelShare1 = 50, labelShare2 = 50; // percent of the width for the labels
    bool ruleAfterSubtitle = false;
    bool ruleBeforeClosing = false;
    bool innerVertical = true;         // lines between columns
    bool outerVertical = true;         // the left and right border
    bool horizontal = true;            // over every row and under every row but the last
    bool bottomLine = true;            // under the last row
    bool titleOnFirstPage = true;
    bool repeatHeader = false;         // row 0 again at the top of every following page
    QList<int> percentWidths;          // > 0: column j is that percent of the area width
    QList<QPoint> cellsWithoutLines;   // (column, row): no lines drawn around the cell
    int flexibleColumn = -1;           // takes up the difference to the area width; -1 none
    QSet<int> fixedColumns;            // keep their width when the table must shrink
    int paddingH = 0;                  // 0.1 mm, left and right of a cell's text
    int paddingV = 0;                  // 0.1 mm, above and below it
};

// A plain text as a table cell: the mark-up characters escaped and "|", which would start
// the next cell, printed as a broken bar.
QString dpTableCell(QString text);

// The error of a table whose columns cannot fit the area.
extern const char *const kTabelaNieDajeSieWydrukowac;

// The column widths (device units) a table gets in an area of the given width, from the
// natural widths of its columns. Raises the "does not fit" stop message when the columns
// other than the flexible one need more than the width, or when the fixed columns alone
// leave nothing for the others.
QList<int> dpFitColumns(QList<int> widths, int areaWidth, const QList<int> &percentWidths, int flexibleColumn,
                        const QSet<int> &fixedColumns);

// Draws the table and its texts into the open job, in `area` (device units), continuing on
// new pages as needed. y: where the table starts on the current page (the area's top when
// null); on return the y under everything drawn.
void dpDrawTable(int *y, const QRect &area, const DpTable &table);

// A whole table document: opens a job (punch marks, margin settings), draws the table in the
// text area with every kind of grid line, closes the job. True when it went to the printer.
bool dpPrintTable(const QString &jobTitle, DpTable table);

// Two or three small documents (a cash slip with its copies) on one sheet: each copy starts
// at the next half (third) of the text area, or on a new page when the copy before ran past
// it; a cut line across the paper between copies when wanted. Titles and footers are not
// used. The job is invoice-styled (the invoice fonts and margins).
bool dpPrintTableTwoCopies(const QString &jobTitle, const DpTable &copy1, const DpTable &copy2, bool cutLines);
bool dpPrintTableThreeCopies(const QString &jobTitle, const DpTable &copy1, const DpTable &copy2,
                             const DpTable &copy3, bool cutLines);

// Appends one row string per row of the grid, top to bottom (with the column headers first
// when withHeader): the displayed texts of its columns joined with "|".
void dpGridToRows(const QAbstractItemModel &grid, QStringList &rows, bool withHeader = true);
