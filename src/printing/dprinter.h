#pragma once
#include "base/documentfonts.h"
#include "printing/printoptions.h"
#include "printing/printtarget.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QMargins>
#include <QPageSize>
#include <QPen>
#include <QRect>
#include <QSize>

class QorError;
#include <QString>

#include <memory>

class QPainter;

// The print engine. Every printed document goes through it: a generator opens the one job
// that may exist at a time (dpBeginDoc), draws with the primitives below or hands over a whole
// mark-up text (dpPrintText), and closes the job (dpEndDoc). Generators pass positions and
// sizes in tenths of a millimetre through dpMmX / dpMmY; the primitives take device units of
// the current output. Everything runs on the user-interface thread.

// ---- job state (module-wide) ----------------------------------------------------------
extern bool dpPreview;          // the job went to the preview (the journal records nothing)
extern bool dpPrinted;          // the last job really reached the printer (or the PDF file)
extern bool dpKeepChoice;       // series printing: no dialog, the last chosen printer, no preview
extern bool dpInvoiceStyle;     // invoice fonts and margins
extern bool dpUseMarginSettings; // the document margins of the settings
extern bool dpPunchMarks;       // punch marks wanted for this job
extern bool dpPrintingToPrinter; // a printer (or PDF) job is open
extern bool dpPreviewOpen;      // a preview job is open

// The orientation a layout needs for its next job (pre-printed forms, slip quarters). The
// front ends turn the paper accordingly; dpBeginDoc hands it to the job's output and sets it
// back to Dowolna, whether the output was chosen or not.
enum class DpOrientacja { Dowolna, Pionowa, Pozioma };
extern DpOrientacja dpOrientacja;

// The printer and paper a layout asks for its next job (an envelope on its own paper, a
// parcel label on the label printer). The front ends use them for that job only, so the
// printer settings of the other documents stay as they were; dpBeginDoc hands them to the
// job's output and clears them, whether the output was chosen or not.
struct DpPapier
{
    // The printer preselected for the job: the one of this name, else the first whose name
    // contains the text (letter case aside); empty or not found: the usual choice.
    QString drukarka;
    QPageSize rozmiar;  // the paper; invalid: the printer's own
};
extern DpPapier dpPapier;
// The paper of a job that asks for its own (an envelope): that size without a border;
// otherwise `paper` as it is.
PaperSetup PaperForJob(PaperSetup paper, const DpPapier &papier);

// Page geometry of the current output, device units. The canvas origin is the printable
// origin of the page.
struct DpPage
{
    int dpiX = 96, dpiY = 96;
    QPoint offset;         // left and top unprintable border
    QSize paper;           // physical paper
    QMargins border;       // the paper the printer cannot reach
    QMargins margins;      // margins in use
    QRect TextRect;        // the text area, canvas coordinates
    QRect PageRect;        // the physical paper, canvas coordinates
    int textCentre() const { return TextRect.center().x(); }
    int textWidth() const { return TextRect.width(); }
    int textHeight() const { return TextRect.height(); }
};
const DpPage &dpPage();

// ---- print options the engine reads ----------------------------------------------------
// The engine reads its margins, punch-mark switches and fonts from the print options of the
// run (printoptions.h), read from "-Druki" and "-Faktury" on first use and at start.
using DocumentPrintOptions = PrintOptions;
DocumentPrintOptions &dpOptions();
// Replaces the options of the run with the defaults and reads both sections again.
void dpReloadOptions();

// Computes the margins and the text area for a page of the given output (see dpBeginDoc).
DpPage dpComputePage(int dpiX, int dpiY, const QSize &paper, const QRect &printable,
                     const DocumentPrintOptions &options, bool invoiceStyle, bool useMarginSettings,
                     bool punchMarks);

// ---- where a job goes ----------------------------------------------------------------
// Which form of the printer dialog a job asks for: the whole dialog, or the reduced one of
// the report-based slips, where the printer and the number of copies are fixed and neither
// the system's printer options nor the orientation are offered.
enum class DpDialog { DialogDrukarki, DialogDrukarkiProsty };

// What a new job asks its front end for.
struct OutputRequest
{
    QString title;           // the document's title: shown in the dialog, given to the job
    bool keepChoice = false; // dpKeepChoice: no dialog, the last chosen printer
    DpDialog dialog = DpDialog::DialogDrukarki;
    DpPapier papier;         // dpPapier of the job
};

// The desktop program installs a front end that asks the user (printer, PDF file or preview)
// and shows the preview window; tests and the command-line program install one that writes
// PDF files.
class PrintFrontend
{
public:
    virtual ~PrintFrontend() = default;
    // The output for a new job, or nullptr when the user cancelled. With keepChoice no
    // question is asked and the output is the last chosen printer, never the preview.
    virtual std::unique_ptr<PrintTarget> chooseOutput(const QString &title, bool keepChoice) = 0;
    // The same for a whole request; the engine asks through this one. A front end without a
    // dialog has nothing to reduce and answers as chooseOutput.
    virtual std::unique_ptr<PrintTarget> chooseOutputFor(const OutputRequest &request)
    {
        return chooseOutput(request.title, request.keepChoice);
    }
    // Shows the finished preview modally; true when its pages were printed from there and
    // that printer job ended normally.
    virtual bool showPreview(PreviewPrintTarget &pages) = 0;
};
void SetPrintFrontend(PrintFrontend *frontend); // not owned; nullptr: printing is not available
PrintFrontend *CurrentPrintFrontend();

// A front end that writes every job to one PDF file (or records a preview when asked).
class PdfFileFrontend : public PrintFrontend
{
public:
    explicit PdfFileFrontend(const QString &path, const PaperSetup &paper = {});
    ~PdfFileFrontend() override;
    void setPath(const QString &path) { m_path = path; }
    void setPaper(const PaperSetup &paper) { m_paper = paper; }
    // The next jobs go to the preview instead; the finished pages are kept (see lastPreview).
    void setPreview(bool preview) { m_preview = preview; }
    void setCancel(bool cancel) { m_cancel = cancel; }
    std::unique_ptr<PrintTarget> chooseOutput(const QString &title, bool keepChoice) override;
    // The paper a job asks for (DpPapier::rozmiar) replaces the file's paper for that job.
    std::unique_ptr<PrintTarget> chooseOutputFor(const OutputRequest &request) override;
    bool showPreview(PreviewPrintTarget &pages) override;
    int previewPageCount() const { return m_previewPages; }
    // What the last job asked for (its title, dialog and paper).
    const OutputRequest &lastRequest() const { return m_lastRequest; }

private:
    OutputRequest m_lastRequest;
    DpPapier m_jobPaper; // of the job being chosen
    QString m_path;
    PaperSetup m_paper;
    bool m_preview = false;
    bool m_cancel = false;
    int m_previewPages = -1;
    PrintFrontend *m_previous;
};

// ---- unit conversion ------------------------------------------------------------------
int dpMmX(int tenthsMm);
int dpMmY(int tenthsMm);
int dpMmXFromPaper(int tenthsMm);   // measured from the paper's left edge

// ---- job control ----------------------------------------------------------------------
// Opens a job; true when drawing may start. Raises "Przerwano drukowanie." when the user
// cancels the choice of output: information, not an error (PrzerwanoDrukowanie tells it).
// `dialog` is the form of the printer dialog the user sees (none with dpKeepChoice).
bool dpBeginDoc(const QString &title, bool punchMarks, bool invoiceStyle, bool useMarginSettings,
                DpDialog dialog = DpDialog::DialogDrukarki);
// Whether the error is the user's cancel of the printer dialog ("Przerwano drukowanie.").
bool PrzerwanoDrukowanie(const QorError &error);
// Closes the job: ends the printer document, or shows the preview and discards it. Raises
// when the output did not take the document.
void dpEndDoc();
// Ends an open job without output (after an error inside the job); does nothing when idle.
void dpAbortDoc();
void dpNewPage();
int dpPageCount();
// True when no job is open. A job left open is ended and the user is told.
bool dpCheckIdle();
QPainter *dpCanvas();                 // the canvas of the open job, or nullptr
QPaintDevice *dpDevice();             // its device (for measuring)
void dpSaveCanvas(QPainter *canvas);
void dpRestoreCanvas(QPainter *canvas);

// Opens a job for its lifetime: when the scope is left by an error, the job is aborted so
// the next job starts cleanly. Call end() when the drawing is complete.
class DpJob
{
public:
    DpJob(const QString &title, bool punchMarks, bool invoiceStyle, bool useMarginSettings,
          DpDialog dialog = DpDialog::DialogDrukarki);
    ~DpJob();
    void end();
    DpJob(const DpJob &) = delete;
    DpJob &operator=(const DpJob &) = delete;

private:
    bool m_open = false;
};

// ---- mark-up --------------------------------------------------------------------------
void dpPrepareText(QString &text, bool singleBlock);
QString dpFontTag(const QFont &font);
// Prints a whole document. startY == 0 opens and closes its own job; startY > 0 continues
// the open job on the current page at that y (device units). lineSpacing: extra space after
// every line, 0.1 mm; fontSize: points, or -1 for the font's own size.
bool dpPrintText(const QString &title, const QString &text, const QFont *font = nullptr,
                 bool punchMarks = true, int startY = 0, int lineSpacing = 0, int fontSize = -1);
int dpDrawHtml(const QString &text, const QRect &rect, const QFont *font = nullptr, int vAlign = 0,
               int fontSize = -1);
int dpDrawHtmlAt(int *y, const QString &text, const QRect &rect, int vAlign = 0, int fontSize = -1,
                 const QFont *font = nullptr);
void dpDrawLabelValue(int *y, const QString &label, const QString &value, bool valueRight,
                      bool centreValue, int labelVAlign, int fontSize, const QFont *font,
                      int labelPercent, const QRect &rect);
// Measures mark-up on the current output (as dpDrawHtml would draw it).
QSize dpMeasureHtml(const QString &text, const QRect &rect, const QFont *font = nullptr, int fontSize = -1);
// The imprint under every printed document page: its text, and drawing it in the band under
// the text area of the current page (once per page).
QString dpImprintText();
QFont dpImprintFont();
void dpImprint();

// ---- drawing primitives (device units) --------------------------------------------------
// Format flags of the text primitives (the values of the classic DrawText flags).
enum DpFormat : unsigned {
    DT_LEFT = 0x0, DT_CENTER = 0x1, DT_RIGHT = 0x2, DT_VCENTER = 0x4, DT_BOTTOM = 0x8,
    DT_WORDBREAK = 0x10, DT_SINGLELINE = 0x20, DT_EXPANDTABS = 0x40, DT_NOCLIP = 0x100,
    DT_CALCRECT = 0x400, DT_NOPREFIX = 0x800,
};

int dpTextOut(int x, int y, const QString &text);
QSize dpTextBox(int *y, int x, int y0, QSize *size, const QFont *font, unsigned format,
                const QString &text, int right);
QSize dpTextRect(int *y, const QRect &rect, QSize *size, const QFont *font, unsigned format,
                 const QString &text);
QSize dpTextLine(int *y, int x, int y0, QSize *size, int fontSize, unsigned format,
                 const QString &text, int right);
void dpVerticalText(const QRect &rect, const QString &text, const QFont *font, int fontSize);
// A horizontal line from x1 to x2 with the pen width in device units: at *y after
// spaceBefore when y is given (y then grows by spaceBefore and spaceAfter, 0.1 mm), else at
// yLine.
void dpLine(int *y, int x1, int spaceBefore, int penWidth, int x2, int spaceAfter, int yLine);
void dpRegistrationMark(int x, int y, int r);
