#pragma once
#include <QColor>
#include <QFont>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QPainter;

// A small banded report: one detail band holding labels, rotated labels, shapes, memos and
// character-cell fields, printed once per part of a document and flowed onto A4 pages from
// the top page margin down. Everything is drawn through the print engine (dprinter.h), so
// the printer, the PDF file and the preview get the same pages as every other document.
//
// Geometry is in millimetres: a band's items from the band's top-left corner, the page
// margins from the paper's edges.

class ReportBand;

// Where a band is being drawn: its top-left corner on the paper, in millimetres, and the
// conversion to the device units of the open print job.
class ReportCanvas
{
public:
    ReportCanvas(QPainter *painter, QPointF bandOriginMm);
    QPainter *painter() const { return m_painter; }
    // A point or rectangle of the band in device units of the canvas.
    QPoint point(double xMm, double yMm) const;
    QRect rect(const QRectF &mm) const;
    int widthX(double mm) const;  // a length along x in device units
    int widthY(double mm) const;

private:
    QPainter *m_painter;
    QPointF m_origin;
};

// What every item of a band has: a name to find it by, its box, a tag that the colour
// theming of a form reads, and whether it is printed.
class ReportItem
{
public:
    virtual ~ReportItem() = default;
    QString name;
    QRectF geometry; // millimetres from the band's top-left corner
    int tag = 0;
    bool visible = true;
    // Draws the item; called only for visible items.
    virtual void draw(const ReportCanvas &canvas) const = 0;
};

// A line of text. With autoSize the box takes the text's width and height from its top-left
// corner; otherwise the text is aligned in the box (and wrapped with wordWrap).
class ReportLabel : public ReportItem
{
public:
    QString text;
    QFont font;
    QColor fontColour = Qt::black;
    QColor background = Qt::white;
    bool transparent = true; // no background fill
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool autoSize = true;
    bool wordWrap = false;
    void draw(const ReportCanvas &canvas) const override;
};

// A label written upwards: it starts at the bottom of its box, which the text's width makes
// tall and its height makes wide, with the top-left corner at the item's position.
class ReportVerticalLabel : public ReportItem
{
public:
    QString text;
    QFont font;
    QColor fontColour = Qt::black;
    void draw(const ReportCanvas &canvas) const override;
};

// Several lines of text in a box.
class ReportMemo : public ReportItem
{
public:
    QStringList lines;
    QFont font;
    QColor fontColour = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = true;
    void draw(const ReportCanvas &canvas) const override;
};

// A line, a rectangle or a circle. A horizontal line lies on the box's top edge and runs its
// width; a vertical line lies on its left edge and runs its height.
class ReportShape : public ReportItem
{
public:
    enum class Kind { HorizontalLine, VerticalLine, Rectangle, Circle };
    Kind kind = Kind::Rectangle;
    QColor pen = Qt::black;
    double penWidthMm = 0.2;
    Qt::PenStyle penStyle = Qt::SolidLine; // Qt::DotLine for the cut lines
    QColor brush = Qt::white;
    bool filled = true;
    void draw(const ReportCanvas &canvas) const override;
};

class ReportBand
{
public:
    QSizeF size; // millimetres
    // Adds an item with its name and box (x, y, width, height in millimetres); the band
    // owns it.
    template <class T>
    T *add(const QString &name, double x, double y, double w = 0, double h = 0)
    {
        auto item = std::make_unique<T>();
        item->name = name;
        item->geometry = QRectF(x, y, w, h);
        T *raw = item.get();
        m_items.push_back(std::move(item));
        return raw;
    }
    // The items in the order they were added (the order they are drawn in).
    const std::vector<std::unique_ptr<ReportItem>> &items() const { return m_items; }
    // The item of the type with the name, or nullptr.
    template <class T>
    T *find(const QString &itemName) const
    {
        for (const auto &item : m_items)
            if (item->name == itemName)
                if (T *t = dynamic_cast<T *>(item.get()))
                    return t;
        return nullptr;
    }
    // Every item of the type, for the colour theming of a form.
    template <class T, class F>
    void each(F &&visit) const
    {
        for (const auto &item : m_items)
            if (T *t = dynamic_cast<T *>(item.get()))
                visit(*t);
    }
    // Draws the visible items with the band's top-left corner at the point of the paper.
    void draw(QPainter *painter, QPointF originMm) const;

private:
    std::vector<std::unique_ptr<ReportItem>> m_items;
};

class Report
{
public:
    QString title;
    QMarginsF marginsMm; // page margins: left, top, right, bottom
    ReportBand band;

    // Prints the band `bandCount` times in one print job named by the title: `prepare` is
    // called before each band with its number (from 0) to set the band's texts, and the
    // bands are flowed from the top margin down, a new page when the next band would cross
    // the bottom margin. Nothing is printed for no bands. True only when the document really
    // went to the printer or the PDF file; a preview gives false and leaves dpPrinted clear.
    // Unless dpKeepChoice is set, the user is asked with the reduced printer dialog (the
    // printer and the copies fixed) under the report's title; cancelling it raises
    // "Przerwano drukowanie." like every document. A failure while the preview is built
    // tells the user that the preview could not be made and gives false.
    bool print(int bandCount, const std::function<void(int band)> &prepare);
    // The band's top-left corner on the paper for every band of a print, in millimetres
    // (page number from 0 and the point), with the paper's height in millimetres.
    struct Placement
    {
        int page = 0;
        QPointF origin;
    };
    std::vector<Placement> layout(int bandCount, double paperHeightMm) const;
};

// A font of the forms: the first installed face of the list (or its stand-in) at the size.
QFont ReportFont(const QStringList &faces, double points, bool bold = false, bool italic = false);
