#include "printing/ui/desktopprint.h"

#include "app/qorerror.h"
#include "printing/ui/tedprinter.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

PrinterPrintTarget::PrinterPrintTarget(const QString &printerName) : m_printer(QPrinter::HighResolution)
{
    m_printer.setPrinterName(printerName);
    m_printer.setFullPage(false);
}

PrinterPrintTarget::~PrinterPrintTarget()
{
    if (m_painter && m_painter->isActive())
        abort();
}

QString PrinterPrintTarget::description() const
{
    return QStringLiteral("drukarka %1").arg(m_printer.printerName());
}

void PrinterPrintTarget::begin(const QString &title)
{
    m_printer.setDocName(title);
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(&m_printer)) {
        m_painter.reset();
        StopWith(QStringLiteral("Nie można rozpocząć drukowania na drukarce %1.\nSprawdź, czy drukarka "
                                "jest włączona i dostępna.").arg(m_printer.printerName()));
    }
    m_pages = 1;
}

void PrinterPrintTarget::newPage()
{
    if (m_printer.newPage())
        ++m_pages;
}

bool PrinterPrintTarget::finish()
{
    if (!m_painter)
        return false;
    const bool ended = m_painter->end();
    m_painter.reset();
    return ended && m_printer.printerState() != QPrinter::Error && m_printer.printerState() != QPrinter::Aborted;
}

void PrinterPrintTarget::abort()
{
    m_printer.abort();
    if (m_painter && m_painter->isActive())
        m_painter->end();
    m_painter.reset();
}

bool PrinterPrintTarget::aborted() const
{
    return m_printer.printerState() == QPrinter::Aborted;
}

QSize PrinterPrintTarget::paperSize() const
{
    return m_printer.paperRect(QPrinter::DevicePixel).size().toSize();
}

QRect PrinterPrintTarget::printableRect() const
{
    return m_printer.pageRect(QPrinter::DevicePixel).toRect();
}

PaperSetup PaperOfPrinter(const QString &printerName)
{
    PaperSetup paper;
    if (printerName.isEmpty())
        return paper;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(printerName);
    if (!printer.isValid())
        return paper;
    const QPageLayout layout = printer.pageLayout();
    paper.paperMm = layout.fullRect(QPageLayout::Millimeter).size();
    paper.borderMm = layout.margins(QPageLayout::Millimeter);
    return paper;
}

// ---------------------------------------------------------------------------------------

QString TeWyborWydruku::pdfEntry()
{
    return QStringLiteral("Plik PDF");
}

TeWyborWydruku::TeWyborWydruku(const QString &title, const QString &lastChoice, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Drukowanie"));
    auto *form = new QFormLayout;
    auto *name = new QLabel(title.isEmpty() ? QStringLiteral("Wydruk z programu") : title);
    name->setAutoFillBackground(true);
    name->setStyleSheet(QStringLiteral("background: white; padding: 2px;"));
    form->addRow(QStringLiteral("nazwa wydruku:"), name);
    m_printers = new QComboBox;
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    m_printers->addItems(printers);
    m_printers->addItem(pdfEntry());
    int start = m_printers->findText(lastChoice);
    if (start < 0)
        start = qMax(0, m_printers->findText(QPrinterInfo::defaultPrinterName()));
    m_printers->setCurrentIndex(start);
    auto *label = new QLabel(QStringLiteral("&nazwa drukarki:"));
    label->setBuddy(m_printers);
    form->addRow(label, m_printers);

    auto *buttons = new QDialogButtonBox;
    QPushButton *print = buttons->addButton(QStringLiteral("&Wydrukuj"), QDialogButtonBox::AcceptRole);
    QPushButton *preview = buttons->addButton(QStringLiteral("&Podgląd..."), QDialogButtonBox::ActionRole);
    buttons->addButton(QStringLiteral("&Anuluj"), QDialogButtonBox::RejectRole);
    print->setDefault(true);
    connect(print, &QPushButton::clicked, this, [this] { m_choice = Print; accept(); });
    connect(preview, &QPushButton::clicked, this, [this] { m_choice = Preview; accept(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { m_choice = Cancelled; reject(); });

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

QString TeWyborWydruku::printerName() const
{
    const QString t = m_printers->currentText();
    return t == pdfEntry() ? QString() : t;
}

std::unique_ptr<PrintTarget> DesktopPrintFrontend::chooseOutput(const QString &title, bool keepChoice)
{
    if (keepChoice && !m_lastPrinter.isEmpty()) {
        if (m_lastPrinter == TeWyborWydruku::pdfEntry())
            return std::make_unique<PdfPrintTarget>(m_lastPdf);
        return std::make_unique<PrinterPrintTarget>(m_lastPrinter);
    }
    TeWyborWydruku dialog(title, m_lastPrinter);
    if (dialog.exec() != QDialog::Accepted || dialog.choice() == TeWyborWydruku::Cancelled)
        return nullptr;
    const QString printer = dialog.printerName();
    if (dialog.choice() == TeWyborWydruku::Preview)
        return std::make_unique<PreviewPrintTarget>(PaperOfPrinter(printer));
    if (printer.isEmpty()) {
        const QString start = m_lastPdf.isEmpty()
                                  ? QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                        .filePath((title.isEmpty() ? QStringLiteral("Wydruk") : title) + ".pdf")
                                  : m_lastPdf;
        const QString path = QFileDialog::getSaveFileName(nullptr, QStringLiteral("Zapisz wydruk do pliku"), start,
                                                          QStringLiteral("pdf: Dokumenty PDF (*.pdf)"));
        if (path.isEmpty())
            return nullptr;
        m_lastPrinter = TeWyborWydruku::pdfEntry();
        m_lastPdf = path;
        return std::make_unique<PdfPrintTarget>(path);
    }
    m_lastPrinter = printer;
    return std::make_unique<PrinterPrintTarget>(printer);
}

bool DesktopPrintFrontend::showPreview(PreviewPrintTarget &pages)
{
    TeDPrinter window(pages);
    window.setWindowState(Qt::WindowMaximized);
    window.exec();
    return window.printed();
}
