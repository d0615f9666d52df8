/*
 * Widgets shared by the envelope windows. TqorWyborKoperty lists the envelope formats and six
 * window positions. Its odswiez disables positions the format lacks, moves the choice to the
 * window actually printed, redraws the optional TqorRysunekKoperty and emits zmieniono.
 * TqorRysunekKoperty draws sizes given in millimetres at one scale. TqorPodgladTekstu renders
 * mark-up with the fonts of the print settings.
 */
#include "documents/ui/envelopewidgets.h"

#include "base/markup.h"
#include "base/ui/markuplistbox.h"
#include "printing/dprinter.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>

// ---------------------------------------------------------------- drawing

TqorRysunekKoperty::TqorRysunekKoperty(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pbKoperta"));
    setMinimumSize(200, 150);
}

void TqorRysunekKoperty::pokaz(FormatKoperty format, int okienko)
{
    // Stores the format and window and schedules a repaint; nothing is drawn immediately.
    m_format = format;
    m_okienko = okienko;
    update();
}

void TqorRysunekKoperty::paintEvent(QPaintEvent *)
{
    const OpisKoperty &o = OpisFormatu(m_format);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The largest envelope (B4) fits the widget; the others are drawn to the same scale.
    const double skala = qMin((width() - 10) / 353.0, (height() - 10) / 353.0);
    const QSizeF koperta(o.kopertaMm.width() * skala, o.kopertaMm.height() * skala);
    const QRectF k(QPointF((width() - koperta.width()) / 2, (height() - koperta.height()) / 2), koperta);
    p.setPen(QPen(QColor(120, 100, 60), 1));
    p.setBrush(QColor(236, 222, 180));
    p.drawRect(k);
    // The folded page is A4 wide (210 mm) and as tall as the format's folded height. It is centred
    // on the envelope, so the window is placed relative to the page.
    const QSizeF strona(210 * skala, o.zlozonaMm * skala);
    const QRectF s(QPointF(k.center().x() - strona.width() / 2, k.center().y() - strona.height() / 2), strona);
    p.setPen(QPen(Qt::gray, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(s);
    // The window, 45 × 23 at 10 from the folded page's edges, placed by its code.
    const double w = 45 * skala, h = 23 * skala, d = 10 * skala;
    // The codes follow the radio buttons: left top, middle and bottom come first, then the right
    // ones. code % 3 picks the row. For example, code 4 is on the right, and 4 % 3 = 1 centres it
    // vertically.
    const bool lewe = m_okienko <= LeweDolne;
    const double x = lewe ? s.left() + d : s.right() - d - w;
    const int wiersz = m_okienko % 3;
    // Row 0 sits d below the top, row 1 is centred and row 2 sits d above the bottom of the folded
    // page.
    const double y = wiersz == 0 ? s.top() + d : wiersz == 1 ? s.top() + (s.height() - h) / 2 : s.bottom() - d - h;
    p.setPen(QPen(QColor(120, 100, 60), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(x, y, w, h), 3, 3);
}

// ---------------------------------------------------------------- choice

TqorWyborKoperty::TqorWyborKoperty(bool zRysunkiem, QWidget *parent) : QWidget(parent)
{
    auto *root = new QGridLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(new QLabel(QStringLiteral("Koperta:")), 0, 0);
    cbKoperta = new TqorHTMListbox(this);
    cbKoperta->setObjectName(QStringLiteral("cbKoperta"));
    QStringList lines;
    for (const OpisKoperty &o : FormatyKopert())
        lines << o.wpis;
    cbKoperta->setLines(lines);
    cbKoperta->setMinimumHeight(170);
    root->addWidget(cbKoperta, 1, 0);

    auto *okienka = new QWidget(this);
    auto *grid = new QGridLayout(okienka);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Okienko:")), 0, 0, 1, 2);
    // Button i goes to grid row 1 + i % 3 and column i / 3. This puts the left windows in the
    // first column, matching the code order used by the drawing.
    static const char *const nazwy[] = {"lewe górne", "lewe środek", "lewe dolne",
                                        "prawe górne", "prawe środek", "prawe dolne"};
    for (int i = 0; i < 6; ++i) {
        rbOkienko[i] = new QRadioButton(QString::fromUtf8(nazwy[i]), okienka);
        rbOkienko[i]->setObjectName(QStringLiteral("rbOkienko%1").arg(i));
        grid->addWidget(rbOkienko[i], 1 + i % 3, i / 3);
        // Only the button being switched on triggers a refresh, so a change between two buttons
        // refreshes once instead of twice.
        connect(rbOkienko[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                odswiez();
        });
    }
    root->addWidget(okienka, 2, 0);
    // Without the drawing, rysunek stays null, which odswiez checks before redrawing.
    if (zRysunkiem) {
        rysunek = new TqorRysunekKoperty(this);
        root->addWidget(rysunek, 0, 1, 3, 1);
    }
    connect(cbKoperta, &QListWidget::currentRowChanged, this, [this] { odswiez(); });
    // Both setters end in odswiez, so the buttons are enabled and zmieniono is emitted during
    // construction.
    setFormat(kDomyslnyFormat);
    setWybraneOkienko(LeweSrodek);
}

FormatKoperty TqorWyborKoperty::format() const
{
    const int row = cbKoperta->currentRow();
    const QList<OpisKoperty> &formaty = FormatyKopert();
    // When no row is selected, the default format is returned.
    return row >= 0 && row < formaty.size() ? formaty.at(row).format : kDomyslnyFormat;
}

void TqorWyborKoperty::setFormat(FormatKoperty format)
{
    const QList<OpisKoperty> &formaty = FormatyKopert();
    // A format not in the list leaves the current row unchanged, but the widget is still
    // refreshed.
    for (int i = 0; i < formaty.size(); ++i)
        if (formaty.at(i).format == format)
            cbKoperta->setCurrentRow(i);
    odswiez();
}

int TqorWyborKoperty::wybraneOkienko() const
{
    for (int i = 0; i < 6; ++i)
        if (rbOkienko[i]->isChecked())
            return i;
    // When no button is checked, PraweDolne is returned.
    return PraweDolne;
}

void TqorWyborKoperty::setWybraneOkienko(int kod)
{
    // A code outside 0..5 is ignored, and the refresh still runs.
    if (kod >= 0 && kod < 6)
        rbOkienko[kod]->setChecked(true);
    odswiez();
}

void TqorWyborKoperty::odswiez()
{
    const FormatKoperty f = format();
    // OkienkoDozwolone decides per format which of the six positions can be chosen.
    for (int i = 0; i < 6; ++i)
        rbOkienko[i]->setEnabled(OkienkoDozwolone(f, i));
    // A window the envelope does not have gives way to the one the page is printed for.
    const int kod = okienko();
    // Checking the mapped button unchecks the previous one, so wybraneOkienko then returns the
    // printed window. The blocker stops the new button's toggled(true) from calling odswiez again,
    // and the old button's toggled(false) is ignored by the handler.
    if (!rbOkienko[kod]->isChecked()) {
        const QSignalBlocker block(rbOkienko[kod]);
        rbOkienko[kod]->setChecked(true);
    }
    if (rysunek)
        rysunek->pokaz(f, kod);
    // Emitted on every refresh, including those caused by the setters.
    emit zmieniono();
}

// ---------------------------------------------------------------- preview

TqorPodgladTekstu::TqorPodgladTekstu(QWidget *parent) : QWidget(parent)
{
    // A white window background, filled automatically, stands for the paper.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setMinimumHeight(90);
}

void TqorPodgladTekstu::setText(const QString &text)
{
    m_text = text;
    update();
}

void TqorPodgladTekstu::paintEvent(QPaintEvent *)
{
    // The stored text is copied, so dpPrepareText changes only the copy used for this paint.
    QString t = m_text;
    dpPrepareText(t, true);
    QPainter p(this);
    // The text is inset 4 px on the left, top and right, while the bottom edge is kept.
    markup::Render(&p, nullptr, rect().adjusted(4, 4, -4, 0), t, dpOptions().fonts.TextFont, Qt::black);
}
