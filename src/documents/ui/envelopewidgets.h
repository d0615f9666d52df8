// TqorWyborKoperty, TqorRysunekKoperty, TqorPodgladTekstu — the envelope choice shared by the
// envelope windows, its drawing, and a preview of a mark-up text.
#pragma once
#include "documents/envelopes.h"

#include <QWidget>

class QRadioButton;
class TqorHTMListbox;

// A drawing of the chosen envelope lying flat, with the folded page centred on it and the
// window as a white rounded rectangle.
class TqorRysunekKoperty : public QWidget
{
    Q_OBJECT
public:
    explicit TqorRysunekKoperty(QWidget *parent = nullptr);
    void pokaz(FormatKoperty format, int okienko);
    QSize sizeHint() const override { return QSize(260, 190); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    FormatKoperty m_format = kDomyslnyFormat;
    int m_okienko = LeweSrodek;
};

// The window envelope (`cbKoperta`, the list of formats) and the position of its window
// (six radio buttons, those the format does not have disabled).
class TqorWyborKoperty : public QWidget
{
    Q_OBJECT
public:
    explicit TqorWyborKoperty(bool rysunek, QWidget *parent = nullptr);

    TqorHTMListbox *cbKoperta;
    QRadioButton *rbOkienko[6];
    TqorRysunekKoperty *rysunek = nullptr;

    FormatKoperty format() const;
    void setFormat(FormatKoperty format);
    // The window chosen with the radio buttons, and the one the page is printed for.
    int wybraneOkienko() const;
    void setWybraneOkienko(int kod);
    int okienko() const { return OkienkoDlaFormatu(format(), wybraneOkienko()); }
    int wysokosc() const { return OpisFormatu(format()).wysokosc; }

signals:
    void zmieniono();

private:
    void odswiez();
};

// A mark-up text drawn as the printed document draws it (fonts of the print settings).
class TqorPodgladTekstu : public QWidget
{
    Q_OBJECT
public:
    explicit TqorPodgladTekstu(QWidget *parent = nullptr);
    void setText(const QString &text);
    QString text() const { return m_text; }
    QSize sizeHint() const override { return QSize(320, 120); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};
