#include "printing/ui/printerdialog.h"

#include "base/messages.h"
#include "printing/ui/desktopprint.h"
#include "printing/ui/printoptionswindows.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

QString TeQorPrinterDialog::pdfEntry()
{
    return QStringLiteral("Plik PDF");
}

QString TeQorPrinterDialog::InfoText(bool colour, const QSizeF &paperMm)
{
    return QStringLiteral("%1,  papier %2x%3 mm")
        .arg(colour ? QStringLiteral("może drukować w kolorze") : QStringLiteral("drukarka czarno-biała!"))
        .arg(int(std::lround(paperMm.width())))
        .arg(int(std::lround(paperMm.height())));
}

TeQorPrinterDialog::TeQorPrinterDialog(const QString &title, const QString &lastPrinter, bool reduced,
                                       QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Drukowanie"));
    auto *form = new QFormLayout;
    m_title = new QLabel(title.isEmpty() ? QStringLiteral("Wydruk z programu") : title);
    m_title->setAutoFillBackground(true);
    m_title->setStyleSheet(QStringLiteral("background: white; padding: 2px;"));
    form->addRow(QStringLiteral("nazwa wydruku:"), m_title);

    m_printers = new QComboBox;
    m_printers->addItems(QPrinterInfo::availablePrinterNames());
    m_printers->addItem(pdfEntry());
    int start = m_printers->findText(lastPrinter);
    if (start < 0)
        start = qMax(0, m_printers->findText(QPrinterInfo::defaultPrinterName()));
    m_printers->setCurrentIndex(start);
    auto *printerLabel = new QLabel(QStringLiteral("&nazwa drukarki:"));
    printerLabel->setBuddy(m_printers);
    form->addRow(printerLabel, m_printers);
    m_info = new QLabel;
    form->addRow(QString(), m_info);

    m_copies = new QSpinBox;
    m_copies->setRange(1, 999);
    m_copies->setSuffix(QStringLiteral(" egz."));
    auto *copiesLabel = new QLabel(QStringLiteral("&ilość egzemplarzy:"));
    copiesLabel->setBuddy(m_copies);
    form->addRow(copiesLabel, m_copies);

    m_portrait = new QRadioButton(QStringLiteral("pi&onowo"));
    m_landscape = new QRadioButton(QStringLiteral("po&ziomo"));
    m_portrait->setChecked(true);
    auto *orientation = new QHBoxLayout;
    orientation->addWidget(m_portrait);
    orientation->addWidget(m_landscape);
    orientation->addStretch();
    form->addRow(QString(), orientation);

    auto *extras = new QHBoxLayout;
    auto *options = new QPushButton(QStringLiteral("Opcje d&rukarki..."));
    auto *settings = new QPushButton(QStringLiteral("&Ustawienia drukowania... >"));
    extras->addWidget(options);
    extras->addWidget(settings);
    extras->addStretch();

    auto *buttons = new QDialogButtonBox(this);
    m_print = buttons->addButton(QStringLiteral("&Wydrukuj"), QDialogButtonBox::AcceptRole);
    QPushButton *preview = buttons->addButton(QStringLiteral("&Podgląd..."), QDialogButtonBox::ActionRole);
    QPushButton *cancel = buttons->addButton(QStringLiteral("&Anuluj"), QDialogButtonBox::RejectRole);
    m_print->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(extras);
    layout->addWidget(buttons);

    connect(m_printers, &QComboBox::currentIndexChanged, this, [this] { printerChanged(); });
    connect(options, &QPushButton::clicked, this, [this] { printerOptions(); });
    connect(settings, &QPushButton::clicked, this, [this] { printSettings(); });
    connect(m_print, &QPushButton::clicked, this, [this] { m_choice = Print; accept(); });
    connect(preview, &QPushButton::clicked, this, [this] { m_choice = Preview; accept(); });
    connect(cancel, &QPushButton::clicked, this, [this] { m_choice = Cancelled; reject(); });

    if (reduced) {
        m_printers->setEnabled(false);
        m_copies->setEnabled(false);
        options->hide();
        m_portrait->hide();
        m_landscape->hide();
    }
    printerChanged();
}

QString TeQorPrinterDialog::documentTitle() const
{
    return m_title->text();
}

QString TeQorPrinterDialog::printerName() const
{
    const QString t = m_printers->currentText();
    return t == pdfEntry() ? QString() : t;
}

int TeQorPrinterDialog::copies() const
{
    return m_copies->value();
}

bool TeQorPrinterDialog::landscape() const
{
    return m_landscape->isChecked();
}

QString TeQorPrinterDialog::printerInfo() const
{
    return m_info->text();
}

void TeQorPrinterDialog::printerChanged()
{
    m_print->setEnabled(m_printers->count() > 0);
    const QString printer = printerName();
    if (printer.isEmpty()) {
        // A PDF file: colour, A4, one file whatever the number of copies.
        m_info->setText(InfoText(true, PaperSetup().paperMm));
        m_copies->setValue(1);
        m_copies->setEnabled(false);
        return;
    }
    m_copies->setEnabled(isEnabled() && m_printers->isEnabled());
    QPrinter p(QPrinter::HighResolution);
    p.setPrinterName(printer);
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer);
    const bool colour = info.supportedColorModes().contains(QPrinter::Color);
    const QSizeF paper = p.pageLayout().fullRect(QPageLayout::Millimeter).size();
    m_info->setText(InfoText(colour, paper));
    const bool landscape = p.pageLayout().orientation() == QPageLayout::Landscape;
    m_landscape->setChecked(landscape);
    m_portrait->setChecked(!landscape);
}

void TeQorPrinterDialog::printerOptions()
{
    const QString name = printerName();
    QPrinter printer(QPrinter::HighResolution);
    if (!name.isEmpty())
        printer.setPrinterName(name);
    else
        printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setCopyCount(m_copies->value());
    printer.setPageOrientation(m_landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
    PrepareSystemPrintDialog(printer, documentTitle());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int index = m_printers->findText(printer.printerName());
    if (index >= 0)
        m_printers->setCurrentIndex(index);
    printerChanged();
    m_copies->setValue(qMax(1, printer.copyCount()));
    const bool landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
    m_landscape->setChecked(landscape);
    m_portrait->setChecked(!landscape);
}

void TeQorPrinterDialog::printSettings()
{
    if (!UstawieniaDrukowania())
        return;
    if (Ask(QStringLiteral("?Nowe opcje będą aktywne przy następnym drukowaniu.\nZamknąć okienko? Będziesz mógł "
                           "jeszcze raz uruchomić drukowanie tak, by uwględniono nowe opcje."))) {
        m_choice = Cancelled;
        reject();
    }
}
