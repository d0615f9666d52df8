#include "printing/slipcells.h"

#include "printing/dprinter.h"
#include "printing/printoptions.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace {

QChar typeAt(const QString &mask, int i, int count, bool outerEdges)
{
    if (i >= 0 && i < mask.size())
        return mask.at(i).toUpper();
    if (outerEdges && i == 0)
        return u'L';
    if (outerEdges && i == count - 1)
        return u'J';
    return u'_';
}

} // namespace

void dpCells(QPainter *canvas, const QRect &rect, const QFont &font, bool wholeText, bool noBackground,
             OpcjePolaNaWplacie options, const QString &mask, const QString &text,
             const QColor &lineColour, const QColor &backgroundColour, int cellCount, double fontScale,
             double cellWidth)
{
    if (!canvas)
        return;
    const int count = qMax(1, cellCount);
    canvas->save();
    const QColor textColour = canvas->pen().color(); // the font colour of the caller
    canvas->setPen(QPen(lineColour, 1, Qt::SolidLine));
    canvas->setBrush(QBrush(backgroundColour, Qt::SolidPattern));
    canvas->setBackgroundMode(Qt::TransparentMode);
    if (!noBackground)
        canvas->fillRect(rect, backgroundColour);

    const QString t = options.has(opwWielkieLitery) || dpOptions().CzerwoneWielkieLitery ? text.toUpper() : text;
    QFont f = font;
    if (fontScale > 0 && fontScale != 1.0) {
        if (f.pointSizeF() > 0)
            f.setPointSizeF(f.pointSizeF() * fontScale);
        else if (f.pixelSize() > 0)
            f.setPixelSize(qMax(1, int(std::lround(f.pixelSize() * fontScale))));
    }
    QFont bold = f;
    bold.setBold(true);

    const int top = rect.top();
    const int bottom = rect.top() + rect.height(); // the bottom edge, exclusive
    const int h = rect.height();
    const double w = cellWidth;
    const auto edge = [&](int i) { return rect.left() + int(std::lround(i * w)); };
    const int tickW = qMax(1, int(std::lround(0.2 * w)));
    const auto tick = [&](int x, bool full) {
        if (!full && !options.has(opwKwadraciki))
            return;
        const int th = full ? h : qMax(1, int(std::lround(h / 5.0)));
        canvas->fillRect(QRect(x - tickW / 2, bottom - th, tickW, th), lineColour);
    };
    const bool outer = options.has(opwSkrajneKrawedzie);

    QChar previous = u'_';
    bool commaDone = false;
    for (int i = 0; i < count; ++i) {
        const QChar type = typeAt(mask, i, count, outer);
        const QChar next = typeAt(mask, i + 1, count, outer);
        const int l = edge(i), r = edge(i + 1);
        const QRect cell(l, top, r - l, h);

        if (options.has(opwKratkiMiedzyLiterami)) {
            canvas->setPen(QPen(lineColour, 1));
            canvas->drawLine(l, top, l, bottom - 1);
            canvas->drawLine(r, top, r, bottom - 1);
        }

        switch (type.unicode()) {
        case u'_': tick(l, false); tick(r, false); break;
        case u'L': tick(l, true); tick(r, false); break;
        case u'J': tick(l, false); tick(r, true); break;
        case u'U': tick(l, true); tick(r, true); break;
        case u'Z': tick(l, false); tick(r, next != u'Z'); break;
        case u'G': tick(l, previous != u'G'); tick(r, false); break;
        case u'M': case u'R': tick(l, previous != type); tick(r, next != type); break;
        default: break;
        }

        if (type == u'G' && previous == u'Z' && !commaDone) {
            commaDone = true;
            const bool white = options.has(opwBialyPrzecinek);
            if (!white)
                canvas->fillRect(QRect(l - int(std::lround(0.1 * w)), top + h / 2, int(std::lround(0.3 * w)) + 1,
                                       bottom - (top + h / 2)),
                                 Qt::white);
            canvas->setFont(bold);
            canvas->setPen(white ? QColor(Qt::white) : textColour);
            canvas->drawText(QRect(l - r + l, top, 2 * (r - l), h), Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip,
                             QStringLiteral(","));
        }

        if (type != u' ') {
            canvas->setPen(QPen(lineColour, 1));
            if (options.has(opwLinieGorne))
                canvas->drawLine(l, top, r, top);
            if (options.has(opwLinieDolne))
                canvas->drawLine(l, bottom - 1, r, bottom - 1);
        }

        const QString ch = i < t.size() ? t.mid(i, 1) : QString();
        const bool empty = ch.isEmpty() || ch == u' ';
        if (empty && (type == u'Z' || type == u'G' || type == u'M' || type == u'R')) {
            canvas->setFont(f);
            canvas->setPen(lineColour);
            const QString placeholder = type == u'Z' ? QStringLiteral("zł")
                                      : type == u'G' ? QStringLiteral("gr") : QString(type);
            canvas->drawText(cell, Qt::AlignCenter | Qt::TextDontClip, placeholder);
        }
        if (!wholeText && !empty) {
            canvas->setFont(f);
            canvas->setPen(textColour);
            canvas->drawText(cell, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, ch);
        }
        previous = type;
    }
    if (wholeText && !t.isEmpty()) {
        canvas->setFont(f);
        canvas->setPen(textColour);
        canvas->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                         QStringLiteral(" ") + t);
    }
    canvas->restore();
}

int dpWysokoscPola()
{
    return dpMmY(55);
}

void dpDataField(int x1, int y, int x2, OpcjePolaNaWplacie options, const QColor &lineColour, bool wholeText,
                 const QFont &font, int cellCount, const QString &mask, const QString &text)
{
    const int count = qMax(1, cellCount);
    dpCells(dpCanvas(), QRect(x1, y, x2 - x1, dpWysokoscPola()), font, wholeText, false, options, mask, text,
            lineColour, Qt::white, count, 1.0, double(x2 - x1) / count);
}

void dpRedCells(int x1, int y, int x2, bool withoutLines, bool perCell, int cellCount, const QString &mask,
                const QString &text)
{
    int count = qMax(1, cellCount);
    if (dpOptions().Inteligentny && text.size() > count)
        count = int(text.size());
    OpcjePolaNaWplacie options;
    if (!withoutLines) {
        options.add(opwLinieGorne);
        options.add(opwLinieDolne);
    }
    dpCells(dpCanvas(), QRect(x1, y, x2 - x1, dpWysokoscPola()), dpOptions().fonts.CzerwoneDruki, !perCell, false,
            options, mask, text, KolorZUstawien(dpOptions().CzerwoneLinie), Qt::white, count, 1.0,
            double(x2 - x1) / count);
}

void dpRedCaption(int x1, int y, int x2, const QString &caption)
{
    QPainter *p = dpCanvas();
    if (!p || caption.isEmpty())
        return;
    p->save();
    const QFont &font = dpOptions().fonts.CzerwoneDrukiOpis;
    p->setFont(font);
    const QFontMetrics fm(font, dpDevice());
    const int left = x1 + dpMmX(30);
    const int width = qMin(fm.horizontalAdvance(caption) + fm.averageCharWidth(), qMax(1, x2 - left));
    const QRect box(left, y - fm.height(), width, fm.height());
    p->fillRect(box, Qt::white);
    p->setPen(KolorZUstawien(dpOptions().CzerwoneLinie));
    p->drawText(box, Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine | Qt::TextDontClip, caption);
    p->restore();
}

void dpRedField(int x1, int y, int x2, bool withoutLines, bool perCell, int cellCount, const QString &mask,
                const QString &text, const QString &caption)
{
    dpRedCells(x1, y, x2, withoutLines, perCell, cellCount, mask, text);
    dpRedCaption(x1, y, x2, caption);
}
