#pragma once
#include "printing/report.h"
#include "printing/slipcells.h"

#include <functional>

// The printable character-cell field of the report forms: a row of cells of the Polish
// slip, one character in each (or the whole text in the row), drawn with dpCells.
class TqorQRCustomPoleNaWplacie : public ReportItem
{
public:
    TqorQRCustomPoleNaWplacie();

    // Properties, each with its setter; a setter that changes the value calls the change
    // hook (a view on screen repaints from it).
    int IloscPol() const { return m_iloscPol; }
    void setIloscPol(int cells); // 0 (or less) is stored as 1
    QColor KolorCzerwony() const { return m_kolorCzerwony; } // cell lines and ticks
    void setKolorCzerwony(const QColor &colour);
    QString Tekst() const { return m_tekst; }
    void setTekst(const QString &text);
    QFont Font() const { return m_font; }
    void setFont(const QFont &font);
    QColor FontColor() const { return m_fontColour; } // the colour of the text
    void setFontColor(const QColor &colour);
    bool ParentFont() const { return m_parentFont; } // the report's font instead of Font
    void setParentFont(bool parent);
    QColor Color() const { return m_color; } // cell background
    void setColor(const QColor &colour);
    bool Transparent() const { return m_transparent; } // no background fill
    void setTransparent(bool transparent);
    QString Maska() const { return m_maska; }
    void setMaska(const QString &mask);
    OpcjePolaNaWplacie Opcje() const { return m_opcje; }
    void setOpcje(OpcjePolaNaWplacie options);
    bool Zwyczajne() const { return m_zwyczajne; } // the text as one left-aligned string
    void setZwyczajne(bool plain);

    std::function<void()> onChanged;
    // The report's font, used with ParentFont.
    QFont parentFont;

    // On the open print job, at its place in the band.
    void draw(const ReportCanvas &canvas) const override;
    // On screen: in (0, 0, width - 1, height - 1) of the painter, the font scaled by the zoom
    // (percent).
    void drawOnScreen(QPainter *painter, QSize size, int zoomPercent) const;

private:
    void changed();
    void paint(QPainter *painter, const QRect &rect, double fontScale) const;

    int m_iloscPol = 8;
    QColor m_kolorCzerwony;
    QString m_tekst = QStringLiteral("12345678");
    QFont m_font;
    QColor m_fontColour = Qt::black;
    bool m_parentFont = false;
    QColor m_color = Qt::white;
    bool m_transparent = true;
    QString m_maska;
    OpcjePolaNaWplacie m_opcje{opwBialyPrzecinek, opwLinieDolne, opwLinieGorne};
    bool m_zwyczajne = false;
};

class TqorQRPoleNaWplacie : public TqorQRCustomPoleNaWplacie
{
};
