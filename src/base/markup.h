#pragma once
#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;
class QPaintDevice;

// The program's own mark-up renderer. Every printed document and every mark-up list line is
// drawn here, so what a list shows and what the printer prints follow one contract:
//
//   <b> </b> <i> </i> <u> </u>       styles switched on and off (a bold base font is ended by </b>)
//   <font face="" size="" color="">  a new font (size in points); </font> returns to the previous one
//   <p align="alLeft|alCenter|alRight">  aligns the whole line that holds it, wherever in the line
//                                    it stands, and the following lines until another alignment
//                                    (or </p>, which returns to the left)
//   <br> or a line break             a new line
//   <hr>                             a rule across the rectangle on a line of its own
//   <ind x="N">                      the line continues N device units from the rectangle's left edge
//   &amp; &lt; &gt; &quot;           the characters & < > "
//
// Colours are "clBlack" … "clWhite" (the sixteen basic names), a few system names
// ("clWindowText", "clBtnFace"…) and "#RRGGBB", all without regard to letter case. Text wraps
// at words on the rectangle's right edge (a word wider than the rectangle is broken). Any other
// tag is skipped and prints nothing; a line that holds only such tags is one empty line of the
// current font. A break at the very end of the text does not add an empty line.
namespace markup {

// The colour of a name, or an invalid colour when the name is not known.
QColor ColorFromName(const QString &name);
// The text with the four entities read; any other "&" stays as it is.
QString DecodeEntities(const QString &text);

// Measures (painter == nullptr) or draws the mark-up in the rectangle and returns the width
// and height it needs, in the device units of `device` (the fonts are measured there). When
// drawing, the painter's device is used and `device` may be null. Only the rectangle's left,
// top and width matter: the text is not clipped at the bottom.
QSize Render(QPainter *painter, QPaintDevice *device, const QRect &rect, const QString &text,
             const QFont &font, const QColor &color = Qt::black);
inline QSize MeasureOn(QPaintDevice *device, const QRect &rect, const QString &text, const QFont &font)
{
    return Render(nullptr, device, rect, text, font);
}

} // namespace markup
