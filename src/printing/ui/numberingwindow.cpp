/*
 * Builds the "Numeracja dokumentów" dialog: one grid row for each entry of RodzajeNumeracji().
 * Each row holds a prefix pattern, the last number and a suffix pattern. It also shows a live
 * preview that NumerDokumentu builds from them with today's date. load() fills the rows from
 * dpOptions().numeracja and OstatniNumer. store(), run only on acceptance, writes them back by
 * index with the year-turn option and calls OpcjeFakturZapisz.
 */
#include "printing/ui/numberingwindow.h"

#include "printing/documentnumbers.h"
#include "printing/dprinter.h"
#include "printing/printoptions.h"
#include "printing/ui/optionwidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <climits>

TeOpcjeNumeracji::TeOpcjeNumeracji(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TeOpcjeNumeracji"));
    setWindowTitle(QStringLiteral("Numeracja dokumentów"));
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    int row = 0;
    // The five column headings are bold; the first column, which holds the row labels, has no
    // heading.
    const QStringList heads = {QString(), QStringLiteral("przed"), QStringLiteral("ostatni numer:"),
                               QStringLiteral("po"), QStringLiteral("numer na wydruku:")};
    for (int c = 0; c < heads.size(); ++c)
        grid->addWidget(new QLabel(QStringLiteral("<b>%1</b>").arg(heads.at(c))), row, c);
    ++row;
    for (const RodzajNumeracji &r : RodzajeNumeracji()) {
        const QString caption = QString::fromUtf8(r.etykieta);
        // The two kinds of letters are one group of rows.
        if (caption == QLatin1String("przychodząca:"))
            grid->addWidget(new QLabel(QStringLiteral("Korespondencja:")), row++, 0);
        Wiersz w;
        w.przed = new QLineEdit;
        // The object names are the option keys of the entry, so each field can be found by its
        // key.
        w.przed->setObjectName(QString::fromLatin1(r.kluczPrzed));
        w.ostatni = new QSpinBox;
        w.ostatni->setRange(0, INT_MAX);
        w.ostatni->setObjectName(QString::fromLatin1(r.kluczOstatni));
        w.po = new QLineEdit;
        w.po->setObjectName(QString::fromLatin1(r.kluczPo));
        w.wydruk = new QLabel;
        // Plain text keeps a pattern's output from being read as rich text in the preview.
        w.wydruk->setTextFormat(Qt::PlainText);
        w.wydruk->setMinimumWidth(160);
        auto *label = new QLabel(caption);
        label->setBuddy(w.przed);
        grid->addWidget(label, row, 0);
        grid->addWidget(w.przed, row, 1);
        grid->addWidget(w.ostatni, row, 2);
        grid->addWidget(w.po, row, 3);
        grid->addWidget(w.wydruk, row, 4);
        connect(w.przed, &QLineEdit::textChanged, this, &TeOpcjeNumeracji::refresh);
        connect(w.po, &QLineEdit::textChanged, this, &TeOpcjeNumeracji::refresh);
        // Any change in the row updates every preview.
        connect(w.ostatni, &QSpinBox::valueChanged, this, &TeOpcjeNumeracji::refresh);
        m_rows.append(w);
        ++row;
    }
    layout->addLayout(grid);
    m_reset = new QCheckBox(QStringLiteral("zeruj numerację na przełomie roku - zacznij wszystko od numeru 1"));
    layout->addWidget(m_reset);
    auto *help = new QLabel(QStringLiteral("<b>d</b> to dzień miesiąca<br><b>m</b> to numer miesiąca<br>"
                                           "<b>mmm</b> to nazwa miesiąca<br><b>yy</b> to rok dwucyfrowo<br>"
                                           "<b>yyyy</b> to rok czterocyfrowo<br>inne teksty umieść w cudzysłowie, "
                                           "np \"Abra/kadabra\""));
    help->setWordWrap(true);
    layout->addWidget(help);
    AddOptionsButtons(this, layout);
    connect(this, &QDialog::accepted, this, &TeOpcjeNumeracji::store);
    load();
}

void TeOpcjeNumeracji::load()
{
    const PrintOptions &o = dpOptions();
    for (int i = 0; i < m_rows.size(); ++i) {
        // Rows beyond the stored list show a default NumeracjaDokumentu.
        const NumeracjaDokumentu n = i < o.numeracja.size() ? o.numeracja.at(i) : NumeracjaDokumentu();
        m_rows[i].przed->setText(n.przed);
        m_rows[i].po->setText(n.po);
        // The row index is cast to RodzajDokumentu, so the rows must stay in the order of that
        // enum.
        m_rows[i].ostatni->setValue(OstatniNumer(RodzajDokumentu(i)));
    }
    m_reset->setChecked(o.ZerujNumeracjeNaPrzelomieRoku);
    refresh();
}

void TeOpcjeNumeracji::refresh()
{
    const QorDateTime today = QorDateTime::today();
    for (const Wiersz &w : m_rows)
        w.wydruk->setText(NumerDokumentu(w.przed->text(), w.ostatni->text(), w.po->text(), today));
}

void TeOpcjeNumeracji::store()
{
    PrintOptions &o = dpOptions();
    // When the stored list is the wrong length it is first replaced by the defaults, so every
    // index below exists. Each row's three fields then overwrite the defaults.
    if (o.numeracja.size() != m_rows.size())
        o.numeracja = PrintOptions::domyslnaNumeracja();
    for (int i = 0; i < m_rows.size(); ++i) {
        o.numeracja[i].przed = m_rows.at(i).przed->text();
        o.numeracja[i].po = m_rows.at(i).po->text();
        o.numeracja[i].ostatni = m_rows.at(i).ostatni->value();
    }
    o.ZerujNumeracjeNaPrzelomieRoku = m_reset->isChecked();
    OpcjeFakturZapisz();
}

bool OpcjeNumeracji()
{
    TeOpcjeNumeracji w(QApplication::activeWindow());
    return w.exec() == QDialog::Accepted;
}
