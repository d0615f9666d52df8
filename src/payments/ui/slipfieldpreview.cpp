#include "payments/ui/slipfieldpreview.h"

#include "printing/slipcells.h"

#include <QPainter>

namespace {
constexpr int kCellWidth = 16;
constexpr int kHeight = 22;
} // namespace

TqorPodgladPola::TqorPodgladPola(int cells, QWidget *parent) : QWidget(parent), m_cells(std::max(1, cells))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(QStringLiteral("podgląd pola na wydruku"));
}

void TqorPodgladPola::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    setToolTip(text);
    update();
}

QSize TqorPodgladPola::sizeHint() const
{
    return {m_cells * kCellWidth + 1, kHeight};
}

void TqorPodgladPola::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QFont font(QStringLiteral("Courier New"));
    font.setPixelSize(14);
    font.setBold(true);
    const OpcjePolaNaWplacie options{opwSkrajneKrawedzie, opwKratkiMiedzyLiterami, opwLinieDolne,
                                     opwLinieGorne, opwWielkieLitery};
    dpCells(&p, QRect(0, 0, m_cells * kCellWidth, kHeight - 1), font, false, false, options, QString(),
            m_text, QColor(0xFF, 0x80, 0x80), Qt::white, m_cells, 1.0, kCellWidth);
}
