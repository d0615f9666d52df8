/*
 * Turns a print request into somewhere to draw: a physical printer wrapped in PrinterPrintTarget,
 * a PDF file, or an on-screen preview. DesktopPrintFrontend::chooseOutputFor either reuses the
 * last choice or opens TeQorPrinterDialog, and for PDF output also a save dialog. Between jobs it
 * remembers the printer, PDF path, copies and orientation. A PrinterPrintTarget is used in the
 * order begin, drawing with newPage between pages, then finish or abort; its painter exists only
 * between begin and finish or abort. The free helpers derive the default PDF path, the paper of a
 * printer and a landscape paper setup.
 */
#include "printing/ui/desktopprint.h"

#include "base/qorerror.h"
#include "base/ui/windowhelpers.h"
#include "printing/ui/previewwindow.h"
#include "printing/ui/printerdialog.h"

#include <QApplication>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QVBoxLayout>

// HighResolution makes the printer work at the device's own resolution, so the device-pixel
// rectangles below are in printer dots.
PrinterPrintTarget::PrinterPrintTarget(const QString &printerName, int copies, bool landscape)
    : m_printer(QPrinter::HighResolution)
{
    m_printer.setPrinterName(printerName);
    // With full-page mode off, the painter's origin is the top-left corner of the printable area
    // rather than the corner of the sheet.
    m_printer.setFullPage(false);
    // A copy count of zero or below is raised to one.
    m_printer.setCopyCount(qMax(1, copies));
    m_printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

PrinterPrintTarget::~PrinterPrintTarget()
{
    // A job that was begun but never finished or aborted is cancelled here rather than left open.
    if (m_painter && m_painter->isActive())
        abort();
}

QString PrinterPrintTarget::description() const
{
    return QStringLiteral("drukarka %1").arg(m_printer.printerName());
}

// On failure the painter is dropped before StopWith, so painter() returns null and finish()
// reports false.
void PrinterPrintTarget::begin(const QString &title)
{
    m_printer.setDocName(title);
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(&m_printer)) {
        m_painter.reset();
        StopWith(QStringLiteral("Nie można rozpocząć drukowania na drukarce %1.\nSprawdź, czy drukarka "
                                "jest włączona i dostępna.").arg(m_printer.printerName()));
    }
    // Once painting has begun, the first page exists; newPage() counts only the pages after it.
    m_pages = 1;
}

void PrinterPrintTarget::newPage()
{
    // A page is counted only when QPrinter accepts it. For example, three accepted calls give
    // pageCount() == 4.
    if (m_printer.newPage())
        ++m_pages;
}

// Returns false when begin never succeeded or the job was already finished or aborted. Otherwise
// it returns true only if ending the painter worked and the printer is in neither the Error nor
// the Aborted state. The painter is released in every case, so a second call returns false.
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
    // The printer is cancelled first, so ending a still-active painter afterwards does not send
    // the pages it drew.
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
    // This is the whole sheet in printer dots, while printableRect() is the area inside the
    // printer's margins.
    return m_printer.paperRect(QPrinter::DevicePixel).size().toSize();
}

QRect PrinterPrintTarget::printableRect() const
{
    return m_printer.pageRect(QPrinter::DevicePixel).toRect();
}

QString DefaultPdfPath(const QString &title)
{
    QString name = title.trimmed();
    // The pattern matches backslash, slash, colon, asterisk, question mark, double quote, angle
    // brackets, pipe and control characters 0–31. Each match becomes one underscore, so "Faktura
    // 12/03" gives "Faktura 12_03.pdf".
    static const QRegularExpression forbidden(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    name.replace(forbidden, QStringLiteral("_"));
    // This catches only a title that was empty or all whitespace. A title made wholly of forbidden
    // characters becomes underscores instead.
    if (name.isEmpty())
        name = QStringLiteral("Wydruk");
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(name + QStringLiteral(".pdf"));
}

void PrepareSystemPrintDialog(QPrinter &printer, const QString &title)
{
    printer.setDocName(title);
    // The format and printer name are read before setOutputFileName, because naming a file changes
    // both of them.
    const QPrinter::OutputFormat format = printer.outputFormat();
    const QString chosen = printer.printerName();
    // A file name that is already set is left alone, so an earlier choice of file survives.
    if (printer.outputFileName().isEmpty())
        printer.setOutputFileName(DefaultPdfPath(title));
    // Naming the file switches the printer to PDF output; a real printer chosen before is
    // kept as the dialog's choice.
    if (format == QPrinter::NativeFormat && !chosen.isEmpty()) {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(chosen);
    }
}

PaperSetup PaperOfPrinter(const QString &printerName)
{
    PaperSetup paper;
    // A default PaperSetup is returned when no name is given or the printer is not valid.
    // Otherwise the full sheet and its margins, in millimetres, come from the printer's current
    // page layout.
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

namespace {

PaperSetup oriented(PaperSetup paper, bool landscape)
{
    // Only portrait paper is turned, and only when landscape is asked for; paper that is already
    // landscape is never turned back. The margins rotate with the sheet. For example, 210×297 with
    // left 5, top 10, right 15, bottom 20 becomes 297×210 with left 10, top 15, right 20, bottom
    // 5.
    if (landscape && paper.paperMm.width() < paper.paperMm.height()) {
        paper.paperMm.transpose();
        paper.borderMm = QMarginsF(paper.borderMm.top(), paper.borderMm.right(), paper.borderMm.bottom(),
                                   paper.borderMm.left());
    }
    return paper;
}

// The installed printer a job asks for: the one of that name, else the first whose name
// contains the text (letter case aside); empty when none fits.
QString requestedPrinter(const QString &wanted)
{
    // An empty name and the PDF entry pass through unchanged, so they are never matched against
    // installed printers.
    if (wanted.isEmpty() || wanted == TeQorPrinterDialog::pdfEntry())
        return wanted;
    const QStringList names = QPrinterInfo::availablePrinterNames();
    for (const QString &name : names)
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return name;
    // An exact match is tried in a first pass, so "Etykiety" picks a printer called "etykiety"
    // over "Etykiety 2" even when the latter is listed first.
    for (const QString &name : names)
        if (name.contains(wanted, Qt::CaseInsensitive))
            return name;
    return QString();
}

std::unique_ptr<PrintTarget> printerFor(const QString &printer, int copies, bool landscape, const DpPapier &papier)
{
    auto target = std::make_unique<PrinterPrintTarget>(printer, copies, landscape);
    // The job's own page size is applied only when it is valid; otherwise the printer's default
    // size stays.
    if (papier.rozmiar.isValid())
        target->printer().setPageSize(papier.rozmiar);
    return target;
}

} // namespace

std::unique_ptr<PrintTarget> DesktopPrintFrontend::chooseOutput(const QString &title, bool keepChoice)
{
    // This is a plain request: the full dialog and no paper demands.
    return chooseOutputFor(OutputRequest{title, keepChoice, DpDialog::DialogDrukarki, {}});
}

std::unique_ptr<PrintTarget> DesktopPrintFrontend::chooseOutputFor(const OutputRequest &request)
{
    // A layout that needs one orientation (a pre-printed form) gets it whatever was chosen.
    const auto wanted = [](bool chosen) {
        return dpOrientacja == DpOrientacja::Dowolna ? chosen : dpOrientacja == DpOrientacja::Pozioma;
    };
    // The reduced dialog fixes the copies: its documents are printed once, and the copies
    // chosen in the whole dialog stay for the documents that offer them.
    const bool reduced = request.dialog == DpDialog::DialogDrukarkiProsty;
    const DpPapier &papier = request.papier;
    // A job that asks for its own printer (a label printer) takes it for this job only: the
    // printer of the other documents stays the one chosen last for them.
    const QString ownPrinter = requestedPrinter(papier.drukarka);
    // keepChoice skips the dialog only when there is a printer to reuse. The first keepChoice job
    // of a run therefore still opens the dialog.
    if (request.keepChoice && !(ownPrinter.isEmpty() ? m_lastPrinter : ownPrinter).isEmpty()) {
        const QString printer = ownPrinter.isEmpty() ? m_lastPrinter : ownPrinter;
        if (printer == TeQorPrinterDialog::pdfEntry())
            return std::make_unique<PdfPrintTarget>(
                m_lastPdf, oriented(PaperForJob(PaperSetup(), papier), wanted(m_lastLandscape)));
        // The reduced dialog always prints one copy, whatever count was remembered from the full
        // dialog.
        return printerFor(printer, reduced ? 1 : m_lastCopies, wanted(m_lastLandscape), papier);
    }
    // The dialog preselects the job's own printer, or else the one chosen last.
    TeQorPrinterDialog dialog(request.title, ownPrinter.isEmpty() ? m_lastPrinter : ownPrinter, reduced,
                              DialogParent());
    dialog.activateWindow();
    // Both a rejected dialog and the Cancelled choice give null, so the caller has no target and
    // prints nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.choice() == TeQorPrinterDialog::Cancelled)
        return nullptr;
    const QString printer = dialog.printerName();
    const bool landscape = wanted(dialog.landscape());
    // A preview shows the chosen printer's paper and records nothing from the dialog.
    if (dialog.choice() == TeQorPrinterDialog::Preview)
        return std::make_unique<PreviewPrintTarget>(oriented(PaperForJob(PaperOfPrinter(printer), papier), landscape));
    const int copies = reduced ? 1 : dialog.copies();
    // The raw dialog orientation is stored, not the value of wanted(), so a layout that forces one
    // orientation does not overwrite the user's choice for other documents.
    if (!reduced) {
        m_lastCopies = copies;
        m_lastLandscape = dialog.landscape();
    }
    // An empty printer name from the dialog means "print to file".
    if (printer.isEmpty()) {
        const QString &title = request.title;
        const QString start = m_lastPdf.isEmpty() ? DefaultPdfPath(title) : m_lastPdf;
        const QString path = QFileDialog::getSaveFileName(DialogParent(), QStringLiteral("Zapisz wydruk do pliku"),
                                                          start, QStringLiteral("pdf: Dokumenty PDF (*.pdf)"));
        // If the save dialog is cancelled, the remembered printer and path stay unchanged,
        // although copies and orientation were already stored above.
        if (path.isEmpty())
            return nullptr;
        // A job that brought its own printer does not change the printer remembered for other
        // documents; the PDF path is remembered in either case.
        if (ownPrinter.isEmpty())
            m_lastPrinter = TeQorPrinterDialog::pdfEntry();
        m_lastPdf = path;
        // The PDF paper starts from a default PaperSetup shaped by the job's paper, not from any
        // printer.
        return std::make_unique<PdfPrintTarget>(path, oriented(PaperForJob(PaperSetup(), papier), landscape));
    }
    if (ownPrinter.isEmpty())
        m_lastPrinter = printer;
    return printerFor(printer, copies, landscape, papier);
}

bool DesktopPrintFrontend::showPreview(PreviewPrintTarget &pages)
{
    // The preview is modal and maximized. The result says whether the pages were printed from
    // inside it.
    TeDPrinter window(pages, DialogParent());
    window.setWindowState(Qt::WindowMaximized);
    window.exec();
    return window.printed();
}
