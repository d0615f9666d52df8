#include "printing/report.h"

#include "base/documentfonts.h"
#include "base/messages.h"
#include "base/qorerror.h"
#include "printing/dprinter.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

// ---- canvas ------------------------------------------------------------------------------

ReportCanvas::ReportCanvas(QPainter *painter, QPointF bandOriginMm) : m_painter(painter), m_origin(bandOriginMm) {}

QPoint ReportCanvas::point(double xMm, double yMm) const
{
    // Measured from the paper's edge as a whole, so that rounding never adds up.
    const DpPage &g = dpPage();
    return QPoint(int(std::lround((m_origin.x() + xMm) * g.dpiX / 25.4)) - g.offset.x(),
                  int(std::lround((m_origin.y() + yMm) * g.dpiY / 25.4)) - g.offset.y());
}

QRect ReportCanvas::rect(const QRectF &mm) const
{
    const QPoint tl = point(mm.left(), mm.top());
    const QPoint br = point(mm.left() + mm.width(), mm.top() + mm.height());
    return QRect(tl.x(), tl.y(), br.x() - tl.x(), br.y() - tl.y());
}

int ReportCanvas::widthX(double mm) const
{
    return int(std::lround(mm * dpPage().dpiX / 25.4));
}

int ReportCanvas::widthY(double mm) const
{
    return int(std::lround(mm * dpPage().dpiY / 25.4));
}

// ---- items -------------------------------------------------------------------------------

void ReportLabel::draw(const ReportCanvas &canvas) const
{
    QPainter *p = canvas.painter();
    const QFontMetrics fm(font, p->device());
    QRect box = canvas.rect(geometry);
    if (autoSize)
        box.setSize(QSize(fm.horizontalAdvance(text), fm.height()));
    p->save();
    if (!transparent)
        p->fillRect(box, background);
    p->setFont(font);
    p->setPen(fontColour);
    int flags = int(alignment) | Qt::TextDontClip;
    flags |= wordWrap && !autoSize ? Qt::TextWordWrap : Qt::TextSingleLine;
    p->drawText(box, flags, text);
    p->restore();
}

void ReportVerticalLabel::draw(const ReportCanvas &canvas) const
{
    QPainter *p = canvas.painter();
    const QFontMetrics fm(font, p->device());
    const QPoint tl = canvas.point(geometry.left(), geometry.top());
    const int length = fm.horizontalAdvance(text);
    p->save();
    p->setFont(font);
    p->setPen(fontColour);
    // The text runs upwards from the bottom of its box.
    p->translate(tl.x(), tl.y() + length);
    p->rotate(-90);
    p->drawText(QRect(0, 0, length, fm.height()), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
    p->restore();
}

void ReportMemo::draw(const ReportCanvas &canvas) const
{
    QPainter *p = canvas.painter();
    p->save();
    p->setFont(font);
    p->setPen(fontColour);
    int flags = int(alignment) | Qt::TextDontClip;
    if (wordWrap)
        flags |= Qt::TextWordWrap;
    p->drawText(canvas.rect(geometry), flags, lines.join(u'\n'));
    p->restore();
}

void ReportShape::draw(const ReportCanvas &canvas) const
{
    QPainter *p = canvas.painter();
    p->save();
    QPen line(pen, qMax(1, canvas.widthX(penWidthMm)), penStyle, Qt::FlatCap);
    p->setPen(line);
    p->setBrush(filled ? QBrush(brush) : QBrush(Qt::NoBrush));
    const QRect r = canvas.rect(geometry);
    switch (kind) {
    case Kind::HorizontalLine: p->drawLine(r.left(), r.top(), r.left() + r.width(), r.top()); break;
    case Kind::VerticalLine: p->drawLine(r.left(), r.top(), r.left(), r.top() + r.height()); break;
    case Kind::Rectangle: p->drawRect(r); break;
    case Kind::Circle: p->drawEllipse(r); break;
    }
    p->restore();
}

// ---- band and report -------------------------------------------------------------------

void ReportBand::draw(QPainter *painter, QPointF originMm) const
{
    if (!painter)
        return;
    const ReportCanvas canvas(painter, originMm);
    for (const auto &item : m_items)
        if (item->visible)
            item->draw(canvas);
}

std::vector<Report::Placement> Report::layout(int bandCount, double paperHeightMm) const
{
    std::vector<Placement> out;
    int page = 0;
    double y = marginsMm.top();
    const double bottom = paperHeightMm - marginsMm.bottom();
    for (int i = 0; i < bandCount; ++i) {
        // A band that does not fit goes to the next page, unless it is the first on its page.
        if (y + band.size.height() > bottom + 1e-6 && y > marginsMm.top()) {
            ++page;
            y = marginsMm.top();
        }
        out.push_back({page, QPointF(marginsMm.left(), y)});
        y += band.size.height();
    }
    return out;
}

bool Report::print(int bandCount, const std::function<void(int band)> &prepare)
{
    if (bandCount <= 0)
        return false;
    dpOrientacja = DpOrientacja::Pionowa;
    // The report forms fix the printer and the copies: the user sees the reduced dialog
    // under the report's title and chooses only between printing and the preview.
    DpJob job(title, false, false, false, DpDialog::DialogDrukarkiProsty);
    try {
        const DpPage &g = dpPage();
        const double paperHeight = g.paper.height() * 25.4 / g.dpiY;
        const std::vector<Placement> places = layout(bandCount, paperHeight);
        int page = 0;
        for (int i = 0; i < bandCount; ++i) {
            if (places[size_t(i)].page != page) {
                dpNewPage();
                page = places[size_t(i)].page;
            }
            if (prepare)
                prepare(i);
            band.draw(dpCanvas(), places[size_t(i)].origin);
        }
    } catch (const QorError &error) {
        if (!dpPreviewOpen)
            throw;
        // The preview is abandoned (the job aborts as the scope ends) and the user is told.
        Inform(QStringLiteral("!Nie udało się wygenerować podglądu.\nSpróbuj zamknąć inne programy, aby zwolnić "
                              "zasoby systemowe. W niektórych systemach (np. XP) podgląd w trybie EMF po prostu nie "
                              "jest dostępny.\n")
               + error.text());
        return false;
    }
    job.end();
    // After a preview the engine leaves dpPrinted clear unless the pages were printed from
    // the preview itself.
    return dpPrinted && !dpPreview;
}

QFont ReportFont(const QStringList &faces, double points, bool bold, bool italic)
{
    QFont f(FirstInstalledFace(faces));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferOutline);
    return f;
}
