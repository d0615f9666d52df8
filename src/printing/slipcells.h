#pragma once
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <initializer_list>

class QPainter;

// The character-cell fields of the payment slips: a row of equal cells, one character in
// each (or the whole text in the row), with the tick marks, lines and placeholders of the
// Polish slip form.

// The options of a cell field, in this order.
enum TqorOpcjaPolaNaWplacie {
    opwBialyPrzecinek,        // the decimal comma in white (on a coloured form)
    opwKwadraciki,            // short ticks between the cells too
    opwSkrajneKrawedzie,      // without a mask: full ticks at the outer edges
    opwKratkiMiedzyLiterami,  // full-height lines between the cells
    opwLinieDolne,            // a line under every cell
    opwLinieGorne,            // a line over every cell
    opwWielkieLitery,         // the text in capitals
};

// A set of the options above.
class OpcjePolaNaWplacie
{
public:
    constexpr OpcjePolaNaWplacie() = default;
    constexpr OpcjePolaNaWplacie(std::initializer_list<TqorOpcjaPolaNaWplacie> options)
    {
        for (TqorOpcjaPolaNaWplacie o : options)
            m_bits |= 1u << unsigned(o);
    }
    constexpr bool has(TqorOpcjaPolaNaWplacie o) const { return m_bits & (1u << unsigned(o)); }
    constexpr void add(TqorOpcjaPolaNaWplacie o) { m_bits |= 1u << unsigned(o); }
    constexpr bool operator==(const OpcjePolaNaWplacie &) const = default;

private:
    unsigned m_bits = 0;
};

// The mask letters (one per cell, any case): "_" a plain cell, "L" / "J" full tick on the
// left / right, "U" both, "Z" złoty digits, "G" grosze digits (a decimal comma between the
// last Z and the first G), "M" month and "R" year digits, " " a cell without lines; any
// other letter draws no ticks.
//
// Draws the field on the canvas in `rect` (device units) with `cellCount` cells (at least
// one) of `cellWidth` device units from the rectangle's left edge. With `wholeText` the text
// is written in one piece, left-aligned after a space, instead of a character per cell.
// The text is in capitals when opwWielkieLitery is set or the print option
// CzerwoneWielkieLitery is on. The font is `font` with its size times `fontScale`.
void dpCells(QPainter *canvas, const QRect &rect, const QFont &font, bool wholeText, bool noBackground,
             OpcjePolaNaWplacie options, const QString &mask, const QString &text,
             const QColor &lineColour, const QColor &backgroundColour, int cellCount, double fontScale,
             double cellWidth);

// The height of a slip field: 5.5 mm.
int dpWysokoscPola();

// A field of the open job: cellCount cells from x1 to x2 (device units), 5.5 mm tall from y,
// on a white background.
void dpDataField(int x1, int y, int x2, OpcjePolaNaWplacie options, const QColor &lineColour, bool wholeText,
                 const QFont &font, int cellCount, const QString &mask, const QString &text);

// A field of the red form: font CzerwoneDruki, lines in the form's line colour, white cells,
// lines over and under the cells unless withoutLines, a character per cell with perCell.
// With the option Inteligentny a text longer than the cells gets as many narrower cells.
void dpRedCells(int x1, int y, int x2, bool withoutLines, bool perCell, int cellCount, const QString &mask,
                const QString &text);
// The caption of a red-form field: CzerwoneDrukiOpis in the line colour on white, one line,
// 3 mm right of x1, its bottom on y.
void dpRedCaption(int x1, int y, int x2, const QString &caption);
// The field and its caption.
void dpRedField(int x1, int y, int x2, bool withoutLines, bool perCell, int cellCount, const QString &mask,
                const QString &text, const QString &caption);
