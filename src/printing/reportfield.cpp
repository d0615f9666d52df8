#include "printing/reportfield.h"

#include "printing/printoptions.h"

#include <QPainter>

namespace {

// The height of a new field: 19 pixels of the screen the forms were designed on.
constexpr double kDomyslnaWysokoscMm = 19 * 25.4 / 96;

template <class T>
bool ustaw(T &field, const T &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

TqorQRCustomPoleNaWplacie::TqorQRCustomPoleNaWplacie() : m_kolorCzerwony(KolorZUstawien(8421631))
{
    geometry = QRectF(0, 0, 40, kDomyslnaWysokoscMm);
}

void TqorQRCustomPoleNaWplacie::changed()
{
    if (onChanged)
        onChanged();
}

void TqorQRCustomPoleNaWplacie::setIloscPol(int cells)
{
    if (ustaw(m_iloscPol, qMax(1, cells)))
        changed();
}

void TqorQRCustomPoleNaWplacie::setKolorCzerwony(const QColor &colour)
{
    if (ustaw(m_kolorCzerwony, colour))
        changed();
}

void TqorQRCustomPoleNaWplacie::setTekst(const QString &text)
{
    if (ustaw(m_tekst, text))
        changed();
}

void TqorQRCustomPoleNaWplacie::setFont(const QFont &font)
{
    if (ustaw(m_font, font))
        changed();
}

void TqorQRCustomPoleNaWplacie::setFontColor(const QColor &colour)
{
    if (ustaw(m_fontColour, colour))
        changed();
}

void TqorQRCustomPoleNaWplacie::setParentFont(bool parent)
{
    if (ustaw(m_parentFont, parent))
        changed();
}

void TqorQRCustomPoleNaWplacie::setColor(const QColor &colour)
{
    if (ustaw(m_color, colour))
        changed();
}

void TqorQRCustomPoleNaWplacie::setTransparent(bool transparent)
{
    if (ustaw(m_transparent, transparent))
        changed();
}

void TqorQRCustomPoleNaWplacie::setMaska(const QString &mask)
{
    if (ustaw(m_maska, mask))
        changed();
}

void TqorQRCustomPoleNaWplacie::setOpcje(OpcjePolaNaWplacie options)
{
    if (m_opcje == options)
        return;
    m_opcje = options;
    changed();
}

void TqorQRCustomPoleNaWplacie::setZwyczajne(bool plain)
{
    if (ustaw(m_zwyczajne, plain))
        changed();
}

void TqorQRCustomPoleNaWplacie::paint(QPainter *painter, const QRect &rect, double fontScale) const
{
    painter->save();
    painter->setPen(m_fontColour); // dpCells writes the text in the pen's colour
    dpCells(painter, rect, m_parentFont ? parentFont : m_font, m_zwyczajne, m_transparent, m_opcje, m_maska, m_tekst,
            m_kolorCzerwony, m_color, m_iloscPol, fontScale, double(rect.width()) / m_iloscPol);
    painter->restore();
}

void TqorQRCustomPoleNaWplacie::draw(const ReportCanvas &canvas) const
{
    paint(canvas.painter(), canvas.rect(geometry), 1.0);
}

void TqorQRCustomPoleNaWplacie::drawOnScreen(QPainter *painter, QSize size, int zoomPercent) const
{
    paint(painter, QRect(0, 0, size.width() - 1, size.height() - 1), zoomPercent / 100.0);
}
