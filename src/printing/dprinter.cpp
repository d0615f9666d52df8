/*
 * Runs one print job at a time over a PrintTarget that the current PrintFrontend chooses.
 * dpBeginDoc (or a DpJob) asks the front end for an output, computes the page geometry, sets up
 * the painter and draws punch marks. The dp* drawing calls then place mark-up, text and lines in
 * device units, and dpNewPage moves on to the next page. dpEndDoc finishes the output or hands a
 * preview to the front end, and dpAbortDoc drops it. One static Engine holds the open target, the
 * page, the saved canvas and the lazily loaded options, and the global dp* flags report the job's
 * state to callers. Drawing calls test canDraw, so a cancelled printer job still measures and
 * advances positions without painting.
 */
#include "printing/dprinter.h"

#include "base/markup.h"
#include "base/messages.h"
#include "base/qorerror.h"
#include "base/settings.h"
#include "buildinfo.h"

#include <QFontMetrics>
#include <QCursor>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QRegularExpression>

#include <cmath>
#include <optional>
#include <utility>

// Set in dpBeginDoc from the target's isPreview, and cleared when the front end reports that a
// preview was printed.
bool dpPreview = false;
// Outcome of the last finished job: finish() of a real output, or showPreview returning true.
bool dpPrinted = false;
// Passed as keepChoice in each OutputRequest; PdfFileFrontend writes the file instead of a preview
// when it is set.
bool dpKeepChoice = false;
bool dpInvoiceStyle = false;
bool dpUseMarginSettings = false;
bool dpPunchMarks = true;
bool dpPrintingToPrinter = false;
bool dpPreviewOpen = false;
// A request for the next job only: every path through dpBeginDoc, dpEndDoc and dpAbortDoc resets
// it to Dowolna.
DpOrientacja dpOrientacja = DpOrientacja::Dowolna;
// Taken by dpBeginDoc with std::exchange, so a paper request never outlives the job that follows
// it.
DpPapier dpPapier;

namespace {

// Painter state carried across a page break by dpSaveCanvas and dpRestoreCanvas; it also keeps the
// background and its mode, which dpNewPage does not.
struct SavedCanvas
{
    QFont font;
    QPen pen;
    QBrush brush;
    QBrush background;
    Qt::BGMode mode = Qt::TransparentMode;
};

// State of the single open job; a non-null target is what dpCheckIdle treats as "a job is open".
struct Engine
{
    std::unique_ptr<PrintTarget> target;
    DpPage page;
    bool jobPunchMarks = false;
    bool cursorSet = false;
    std::optional<SavedCanvas> saved;
    std::optional<DocumentPrintOptions> options;
    int numberedPage = 0;   // the last page that got its page number
    int imprintedPage = 0;  // the last page that got the imprint
};

// Function-local static, built on first use.
Engine &engine()
{
    static Engine e;
    return e;
}

// Set by SetPrintFrontend or by a PdfFileFrontend for its lifetime; dpBeginDoc stops when it is
// null.
PrintFrontend *g_frontend = nullptr;

// Declared ahead because drawPunchMarks uses it before its definition.
bool punchMarksOn();

int right(const QRect &r) { return r.x() + r.width(); }
int bottom(const QRect &r) { return r.y() + r.height(); }

// Tenths of a millimetre to device pixels, 254 tenths per inch: 100 (10 mm) at 300 dpi gives
// 100·300/254 = 118.1, rounded to 118.
int toDevice(double tenthsMm, int dpi)
{
    return int(std::lround(tenthsMm * dpi / 254.0));
}

// Undoes only an override cursor this engine set, so other overrides stay stacked; without a GUI
// application nothing is touched.
void restoreCursor()
{
    Engine &e = engine();
    if (e.cursorSet && qGuiApp)
        QGuiApplication::restoreOverrideCursor();
    e.cursorSet = false;
}

// Default state of every page: the job style's text font, a white solid brush and a black cosmetic
// pen (width 0).
void setupCanvas(QPainter *p)
{
    p->setRenderHint(QPainter::Antialiasing);
    p->setRenderHint(QPainter::TextAntialiasing);
    p->setBackgroundMode(Qt::TransparentMode);
    p->setFont(dpInvoiceStyle ? dpOptions().fonts.FakturaTextFont : dpOptions().fonts.TextFont);
    p->setBrush(QBrush(Qt::white, Qt::SolidPattern));
    p->setPen(QPen(Qt::black, 0, Qt::SolidLine));
}

// Punch marks on every page start, when the job wants them and the option is on: two
// circles and three short lines on the left edge, placed from the paper's edge.
void drawPunchMarks()
{
    Engine &e = engine();
    QPainter *p = dpCanvas();
    if (!p || !e.jobPunchMarks || !punchMarksOn())
        return;
    const DpPage &g = e.page;
    // x0 is 12 mm from the paper's left edge; yMid is the paper's middle in painter coordinates,
    // whose origin is the printable area's corner.
    const int x0 = dpMmXFromPaper(120);
    const int yMid = g.paper.height() / 2 - g.offset.y();
    p->save();
    p->setPen(QPen(Qt::black, qMax(1, toDevice(2, g.dpiX))));
    p->setBrush(Qt::NoBrush);
    // Circles about 40 mm above and 41 mm below the middle, each drawn in a 5 mm square from 2 mm
    // before to 3 mm after the point.
    for (int y : {yMid - dpMmY(400), yMid + dpMmY(410)})
        p->drawEllipse(QRect(QPoint(x0 - dpMmX(20), y - dpMmY(20)), QPoint(x0 + dpMmX(30), y + dpMmY(30))));
    // Short ticks between 4 and 5 mm from the edge, at the middle and 49.5 mm above and below it.
    for (int y : {yMid, yMid - dpMmY(495), yMid + dpMmY(495)})
        p->drawLine(dpMmXFromPaper(40), y, dpMmXFromPaper(50), y);
    p->restore();
}

// A preview is always drawable; a printer output stops being drawable once it reports abortion.
bool canDraw()
{
    Engine &e = engine();
    return e.target && e.target->painter() && (dpPreviewOpen || !e.target->aborted());
}

// Falls back to the painter's current font, then the options' text font; a size of zero or less
// keeps the font's own point size.
QFont fontFor(const QFont *font, int fontSize)
{
    QFont f = font ? *font : (dpCanvas() ? dpCanvas()->font() : dpOptions().fonts.TextFont);
    if (fontSize > 0)
        f.setPointSize(fontSize);
    return f;
}

// Both readers fill one struct: the general print options first, then the invoice ones.
DocumentPrintOptions loadOptions()
{
    DocumentPrintOptions o;
    OpcjeDrukuWczytaj(o);
    OpcjeFakturWczytaj(o);
    return o;
}

// Punch marks of the job's kind: invoices have their own switch.
bool punchMarksOn()
{
    return dpInvoiceStyle ? dpOptions().invoicePunchMarks : dpOptions().punchMarks;
}

} // namespace

// Geometry of the last job begun; it stays as it was after the job ends.
const DpPage &dpPage()
{
    return engine().page;
}

// Loaded from the settings once, on first use; later changes reach the job only through
// dpReloadOptions.
DocumentPrintOptions &dpOptions()
{
    Engine &e = engine();
    if (!e.options)
        e.options = loadOptions();
    return *e.options;
}

void dpReloadOptions()
{
    engine().options = loadOptions();
}

// The border is the unprintable strip on each side, and the margins start from it and are only
// ever raised. Invoice and settings margins are whole millimetres (×10 to tenths); otherwise half
// an inch is the floor. Punch marks need at least 0.8 inch on the left. Example at 300 dpi: border
// left 50 px, invoice left margin 15 mm → toDevice(150) = 177; with punch marks 0.8·300 = 240, so
// the left margin is 240.
DpPage dpComputePage(int dpiX, int dpiY, const QSize &paper, const QRect &printable,
                     const DocumentPrintOptions &options, bool invoiceStyle, bool useMarginSettings,
                     bool punchMarks)
{
    DpPage g;
    g.dpiX = dpiX;
    g.dpiY = dpiY;
    g.offset = printable.topLeft();
    g.paper = paper;
    g.border = QMargins(printable.left(), printable.top(), paper.width() - printable.width() - printable.left(),
                        paper.height() - printable.height() - printable.top());
    QMargins m = g.border;
    auto raise = [&](const QMargins &mm) {
        m = QMargins(qMax(m.left(), toDevice(mm.left() * 10, dpiX)), qMax(m.top(), toDevice(mm.top() * 10, dpiY)),
                     qMax(m.right(), toDevice(mm.right() * 10, dpiX)),
                     qMax(m.bottom(), toDevice(mm.bottom() * 10, dpiY)));
    };
    if (invoiceStyle)
        raise(options.invoiceMargins);
    else if (useMarginSettings)
        raise(options.margins);
    else
        m = QMargins(qMax(m.left(), dpiX / 2), qMax(m.top(), dpiY / 2), qMax(m.right(), dpiX / 2),
                     qMax(m.bottom(), dpiY / 2));
    if (punchMarks)
        m.setLeft(qMax(m.left(), int(std::lround(0.8 * dpiX))));
    g.margins = m;
    // Margins are measured from the paper's edge, but the painter's origin is the printable
    // corner, so the offset is subtracted.
    const int left = m.left() - g.offset.x();
    const int top = m.top() - g.offset.y();
    g.TextRect = QRect(left, top, paper.width() - m.left() - m.right(), paper.height() - m.top() - m.bottom());
    // The whole sheet, starting at a negative origin when the paper has an unprintable border.
    g.PageRect = QRect(-g.offset.x(), -g.offset.y(), paper.width(), paper.height());
    return g;
}

// ---- front ends --------------------------------------------------------------------

void SetPrintFrontend(PrintFrontend *frontend)
{
    // Replaces the front end without keeping the previous one, unlike PdfFileFrontend.
    g_frontend = frontend;
}

PrintFrontend *CurrentPrintFrontend()
{
    return g_frontend;
}

PaperSetup PaperForJob(PaperSetup paper, const DpPapier &papier)
{
    // A valid job paper size replaces the front end's paper, and its border becomes zero;
    // otherwise the paper is returned unchanged.
    if (papier.rozmiar.isValid()) {
        paper.paperMm = papier.rozmiar.size(QPageSize::Millimeter);
        paper.borderMm = QMarginsF();
    }
    return paper;
}

// Becomes the current front end and remembers the previous one, which the destructor puts back, so
// nested instances must end in reverse order.
PdfFileFrontend::PdfFileFrontend(const QString &path, const PaperSetup &paper)
    : m_path(path), m_paper(paper), m_previous(g_frontend)
{
    g_frontend = this;
}

PdfFileFrontend::~PdfFileFrontend()
{
    g_frontend = m_previous;
}

std::unique_ptr<PrintTarget> PdfFileFrontend::chooseOutputFor(const OutputRequest &request)
{
    // Through chooseOutput, which front ends built on this one may override.
    m_lastRequest = request;
    // The job paper is held only for the duration of the call, so overrides of chooseOutput see it
    // through PaperForJob and the next request starts clean.
    m_jobPaper = request.papier;
    std::unique_ptr<PrintTarget> target = chooseOutput(request.title, request.keepChoice);
    m_jobPaper = DpPapier{};
    return target;
}

std::unique_ptr<PrintTarget> PdfFileFrontend::chooseOutput(const QString &, bool keepChoice)
{
    // A null result is what dpBeginDoc reports as the user's cancel.
    if (m_cancel)
        return nullptr;
    PaperSetup paper = PaperForJob(m_paper, m_jobPaper);
    const bool wide = paper.paperMm.width() > paper.paperMm.height();
    // The sheet is turned only when the request disagrees with its shape: A4 at 210×297 mm asked
    // as Pozioma becomes 297×210. The border turns with it, the old top becoming the left.
    if ((dpOrientacja == DpOrientacja::Pozioma && !wide) || (dpOrientacja == DpOrientacja::Pionowa && wide)) {
        paper.paperMm.transpose();
        paper.borderMm = QMarginsF(paper.borderMm.top(), paper.borderMm.right(), paper.borderMm.bottom(),
                                   paper.borderMm.left());
    }
    // A preview unless the job asked to keep the choice.
    if (m_preview && !keepChoice)
        return std::make_unique<PreviewPrintTarget>(paper);
    return std::make_unique<PdfPrintTarget>(m_path, paper);
}

bool PdfFileFrontend::showPreview(PreviewPrintTarget &pages)
{
    // Records the page count and reports not printed, so a preview through this front end never
    // sets dpPrinted.
    m_previewPages = pages.pageCount();
    return false;
}

// ---- units ---------------------------------------------------------------------------

int dpMmX(int tenthsMm)
{
    // Uses the dpi of the last job's page.
    return toDevice(tenthsMm, engine().page.dpiX);
}

int dpMmY(int tenthsMm)
{
    return toDevice(tenthsMm, engine().page.dpiY);
}

int dpMmXFromPaper(int tenthsMm)
{
    // Converts a distance measured from the paper's left edge into painter coordinates.
    return dpMmX(tenthsMm) - engine().page.offset.x();
}

// ---- job control ---------------------------------------------------------------------

QPainter *dpCanvas()
{
    // Null while no job is open.
    Engine &e = engine();
    return e.target ? e.target->painter() : nullptr;
}

QPaintDevice *dpDevice()
{
    Engine &e = engine();
    return e.target ? e.target->device() : nullptr;
}

bool dpCheckIdle()
{
    // True when no job is open; otherwise the leftover job is aborted before the message, leaving
    // the engine without a target.
    if (!engine().target)
        return true;
    dpAbortDoc();
    StopWith(QStringLiteral("Drukarka twierdzi, że już drukuje.\nPrawdopodobnie jest jakiś problem ze "
                            "sterownikiem drukarki. Gdy uruchomisz program ponownie, powinno być wszystko ok."));
}

bool dpBeginDoc(const QString &title, bool punchMarks, bool invoiceStyle, bool useMarginSettings,
                DpDialog dialog)
{
    // A preview chosen for an earlier job never carries over to this one.
    dpPrinted = false;
    // Cleared first, so a job that fails to begin reports neither preview nor printed.
    dpPreview = false;
    // Taken before anything can fail, so even a failed job consumes the paper request.
    const DpPapier papier = std::exchange(dpPapier, DpPapier{}); // this job's only
    // dpCheckIdle aborts a leftover job, and dpAbortDoc resets the orientation; saving and
    // restoring it keeps this job's request.
    const DpOrientacja orientacja = dpOrientacja; // a job left open must not take it away
    dpCheckIdle();
    dpOrientacja = orientacja;
    dpInvoiceStyle = invoiceStyle;
    dpUseMarginSettings = useMarginSettings;
    dpPunchMarks = punchMarks;
    if (!g_frontend) {
        dpOrientacja = DpOrientacja::Dowolna;
        StopWith(QStringLiteral("Drukowanie nie jest dostępne w tym programie."));
    }
    std::unique_ptr<PrintTarget> target;
    // Any exception from the front end clears the orientation request before it propagates, so it
    // cannot reach a later job.
    try {
        target = g_frontend->chooseOutputFor(OutputRequest{title, dpKeepChoice, dialog, papier});
    } catch (...) {
        dpOrientacja = DpOrientacja::Dowolna;
        throw;
    }
    dpOrientacja = DpOrientacja::Dowolna; // taken by this job's output
    // The user's own choice: told calmly, never as an error.
    if (!target)
        throw QorError(QStringLiteral("*Przerwano drukowanie."));
    // Begun before it is stored: if begin raises, the local target is destroyed and the engine
    // stays idle.
    target->begin(title); // raises when the output cannot be opened
    Engine &e = engine();
    e.target = std::move(target);
    e.saved.reset();
    e.numberedPage = 0;
    e.imprintedPage = 0;
    dpPreview = e.target->isPreview();
    dpPreviewOpen = dpPreview;
    dpPrintingToPrinter = !dpPreview;
    // The geometry reserves the punch-mark margin only when the job asks for marks and the
    // matching option is on.
    const bool marks = punchMarks && punchMarksOn();
    e.page = dpComputePage(e.target->dpiX(), e.target->dpiY(), e.target->paperSize(),
                           e.target->printableRect(), dpOptions(), invoiceStyle, useMarginSettings, marks);
    // One wait cursor per job; restoreCursor pops it at the job's end.
    if (qGuiApp && !e.cursorSet) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        e.cursorSet = true;
    }
    setupCanvas(e.target->painter());
    // The job's request is kept as given; drawPunchMarks checks the option again on every page.
    e.jobPunchMarks = punchMarks;
    drawPunchMarks();
    return true;
}

void dpAbortDoc()
{
    // Clears the per-job requests too; with no job open, only the flags and the cursor are reset.
    dpOrientacja = DpOrientacja::Dowolna;
    dpPapier = DpPapier{};
    Engine &e = engine();
    if (e.target) {
        e.target->abort();
        e.target.reset();
    }
    dpPrintingToPrinter = false;
    dpPreviewOpen = false;
    dpPrinted = false;
    restoreCursor();
}

bool PrzerwanoDrukowanie(const QorError &error)
{
    // Compares against the exact text thrown by dpBeginDoc when the front end returns no output.
    return error.text() == QLatin1String("*Przerwano drukowanie.");
}

void dpEndDoc()
{
    dpOrientacja = DpOrientacja::Dowolna;
    Engine &e = engine();
    if (!e.target)
        return;
    // Moved out first, so the engine is idle before the preview dialog runs or an error is raised.
    std::unique_ptr<PrintTarget> target = std::move(e.target);
    dpPrintingToPrinter = false;
    dpPreviewOpen = false;
    restoreCursor();
    // A preview is finished and shown; an error raised by the preview is shown as a message rather
    // than passed on, and only a preview the front end reports as printed sets dpPrinted.
    if (target->isPreview()) {
        target->finish();
        bool printed = false;
        try {
            if (g_frontend)
                printed = g_frontend->showPreview(static_cast<PreviewPrintTarget &>(*target));
        } catch (const QorError &err) {
            MessageRequest r;
            SplitMessage(err.text(), &r.headline, &r.detail);
            ShowMessageDialog(r);
        }
        if (printed) {
            dpPreview = false;
            dpPrinted = true;
        }
        return;
    }
    // An output aborted during drawing is dropped and reported, never finished.
    if (target->aborted()) {
        target->abort();
        dpPrinted = false;
        StopWith(QStringLiteral("Przerwano drukowanie."));
    }
    // The outcome of finish becomes dpPrinted; a failed finish names the output's description in
    // the message.
    dpPrinted = target->finish();
    if (!dpPrinted)
        StopWith(QStringLiteral("Wydruk nie został zakończony.\nDokument nie dotarł do celu (%1). Sprawdź "
                                "drukarkę lub miejsce zapisu i spróbuj ponownie.").arg(target->description()));
}

void dpNewPage()
{
    Engine &e = engine();
    if (!e.target)
        return;
    // setupCanvas resets the font, pen and brush, so they are read first and put back on the new
    // page.
    QPainter *p = e.target->painter();
    const QFont font = p->font();
    const QPen pen = p->pen();
    const QBrush brush = p->brush();
    e.target->newPage();
    // Fetched again because the target may paint the new page with another painter.
    p = e.target->painter();
    setupCanvas(p);
    p->setFont(font);
    p->setPen(pen);
    p->setBrush(brush);
    drawPunchMarks();
}

int dpPageCount()
{
    Engine &e = engine();
    return e.target ? e.target->pageCount() : 0;
}

void dpSaveCanvas(QPainter *canvas)
{
    if (!canvas)
        return;
    // One slot only: a second save replaces the first, and dpBeginDoc clears it.
    engine().saved = SavedCanvas{canvas->font(), canvas->pen(), canvas->brush(), canvas->background(),
                                 canvas->backgroundMode()};
}

void dpRestoreCanvas(QPainter *canvas)
{
    const auto &s = engine().saved;
    // Does nothing when nothing was saved or there is no canvas.
    if (!canvas || !s)
        return;
    canvas->setFont(s->font);
    canvas->setPen(s->pen);
    canvas->setBrush(s->brush);
    canvas->setBackground(s->background);
    canvas->setBackgroundMode(s->mode);
}

DpJob::DpJob(const QString &title, bool punchMarks, bool invoiceStyle, bool useMarginSettings, DpDialog dialog)
{
    // If dpBeginDoc throws, the constructor throws and the destructor never runs.
    dpBeginDoc(title, punchMarks, invoiceStyle, useMarginSettings, dialog);
    m_open = true;
}

DpJob::~DpJob()
{
    // A job left open, as when an exception unwinds past it, is aborted rather than finished.
    if (m_open)
        dpAbortDoc();
}

void DpJob::end()
{
    if (!m_open)
        return;
    // Cleared before dpEndDoc, so an error raised while ending is not followed by an abort in the
    // destructor; a second end does nothing.
    m_open = false;
    dpEndDoc();
}

// ---- mark-up ---------------------------------------------------------------------------

namespace {

bool isBreakBefore(const QString &t, int pos)
{
    // A break precedes pos at the text's start, after a newline, or right after "<br>" in any
    // case.
    return pos == 0 || t.at(pos - 1) == QLatin1Char('\n')
           || (pos >= 4 && QStringView(t).mid(pos - 4, 4).compare(QLatin1String("<br>"), Qt::CaseInsensitive) == 0);
}

bool isBreakAfter(const QString &t, int pos)
{
    return pos >= t.size() || t.at(pos) == QLatin1Char('\n')
           || QStringView(t).mid(pos, 4).compare(QLatin1String("<br>"), Qt::CaseInsensitive) == 0;
}

// Puts every occurrence of the tag on a line of its own (breaks are added only where the
// tag does not already stand at a line's edge, so no empty lines appear).
void ownLine(QString &t, const QString &tag)
{
    // The search resumes past the inserted text, so the tag just placed is not found again:
    // "a<half>b" becomes "a\n<half>\nb".
    int i = 0;
    while ((i = t.indexOf(tag, i, Qt::CaseInsensitive)) >= 0) {
        QString rep = tag;
        if (!isBreakBefore(t, i))
            rep.prepend(QLatin1Char('\n'));
        if (!isBreakAfter(t, i + int(tag.size())))
            rep.append(QLatin1Char('\n'));
        t.replace(i, tag.size(), rep);
        i += int(rep.size());
    }
}

void expandPositionTags(QString &t)
{
    const DpPage &g = dpPage();
    int i = 0;
    while ((i = t.indexOf(QLatin1Char('<'), i)) >= 0) {
        // The whole tag, up to its ">", must fall within these 26 characters, or it is left as it
        // stands.
        const QString head = t.mid(i, 26).toUpper(); // "<" and the 25 characters after it
        if (head.startsWith(QLatin1String("<IND ")) || head.startsWith(QLatin1String("<PROC"))) {
            const int close = head.indexOf(QLatin1Char('>'));
            const int q1 = head.indexOf(QLatin1Char('"'));
            const int q2 = q1 >= 0 ? head.indexOf(QLatin1Char('"'), q1 + 1) : -1;
            if (close > 0 && q1 > 0 && q2 > q1 && q2 < close) {
                QString value = t.mid(i + q1 + 1, q2 - q1 - 1);
                int x = -1;
                bool ok = false;
                // A percentage is of the text area's width: "50%" with a width of 2000 px gives
                // 1000. A bare number is in 1/96-inch pixels: "48" at 300 dpi gives 48·300/96 =
                // 150.
                if (value.contains(QLatin1Char('%'))) {
                    value.remove(QLatin1Char('%'));
                    const int p = value.toInt(&ok);
                    if (ok && p > 0)
                        x = int(std::lround(double(p) * g.textWidth() / 100.0));
                } else {
                    const int n = value.toInt(&ok);
                    if (ok && n > 0)
                        x = int(std::lround(double(n) * g.dpiX / 96.0));
                }
                // Zero, negative or unparsable values leave the tag unchanged; a rewritten tag is
                // skipped past, so it is not read again.
                if (x > 0) {
                    const QString rep = QStringLiteral("<ind x=\"%1\">").arg(x);
                    t.replace(i, close + 1, rep);
                    i += int(rep.size());
                    continue;
                }
            }
        }
        ++i;
    }
}

} // namespace

void dpPrepareText(QString &t, bool singleBlock)
{
    const auto ci = Qt::CaseInsensitive;
    // CRLF is handled first, so only lone CRs remain for the next replacement.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // 1. A rule always ends its line.
    t.replace(QStringLiteral("<hr>\n"), QStringLiteral("<hr>"), ci);
    if (!singleBlock)
        t.replace(QStringLiteral("<hr>"), QStringLiteral("<hr>\n"), ci);
    // 2. A line beginning with "_" or "." is indented by three spaces.
    const QString indent = QStringLiteral("   ");
    // A lead character at the very start of the text has no break before it and keeps its place;
    // after a newline, the newline itself becomes "<br>".
    for (const char *lead : {"_", "."}) {
        t.replace(QStringLiteral("<br>") + QLatin1String(lead), QStringLiteral("<br>") + indent, ci);
        t.replace(QStringLiteral("<hr>") + QLatin1String(lead), QStringLiteral("<hr>") + indent, ci);
        t.replace(QLatin1Char('\n') + QLatin1String(lead), QStringLiteral("<br>") + indent);
    }
    // 3. Alignment.
    t.replace(QStringLiteral("<center>"), QStringLiteral("<p align=\"alCenter\">"), ci);
    t.replace(QStringLiteral("<right>"), QStringLiteral("<p align=\"alRight\">"), ci);
    t.replace(QStringLiteral("<left>"), QStringLiteral("<p align=\"alLeft\">"), ci);
    // 4. Halves and page commands.
    t.replace(QStringLiteral("<lefthalf>"), QStringLiteral("<half>"), ci);
    ownLine(t, QStringLiteral("<half>"));
    t.replace(QStringLiteral("<righthalf>"), QStringLiteral("|"), ci);
    ownLine(t, QStringLiteral("</half>"));
    ownLine(t, QStringLiteral("<newpage>"));
    ownLine(t, QStringLiteral("<halfpage>"));
    // 5. Invoice style uses the invoice fonts.
    if (dpInvoiceStyle) {
        // Renamed before step 6, so the invoice tags then resolve to the invoice fonts.
        t.replace(QStringLiteral("<opisfont>"), QStringLiteral("<fakturaopisfont>"), ci);
        t.replace(QStringLiteral("<textfont>"), QStringLiteral("<fakturatextfont>"), ci);
        t.replace(QStringLiteral("<titlefont>"), QStringLiteral("<fakturatitlefont>"), ci);
    }
    // 6. Font tags.
    const DocumentFonts &f = dpOptions().fonts;
    // Both "<fakturafont>" and "<fakturatextfont>" give the invoice text font.
    const struct { const char *tag; const QFont &font; } fonts[] = {
        {"<opisfont>", f.OpisFont},           {"<textfont>", f.TextFont},
        {"<titlefont>", f.TitleFont},         {"<kopertafont>", f.KopertaFont},
        {"<okienkofont>", f.OkienkoFont},     {"<fakturaopisfont>", f.FakturaOpisFont},
        {"<fakturafont>", f.FakturaTextFont}, {"<fakturatextfont>", f.FakturaTextFont},
        {"<fakturatitlefont>", f.FakturaTitleFont}};
    for (const auto &ft : fonts)
        t.replace(QLatin1String(ft.tag), dpFontTag(ft.font), ci);
    // 7. One block: line breaks become breaks of the mark-up.
    if (singleBlock)
        t.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    // 8. Position tags in device units.
    expandPositionTags(t);
}

QString dpFontTag(const QFont &font)
{
    // Every style gets an explicit opening or closing tag, so a font tag also ends the previous
    // font's styles: bold 10 pt Arial gives <font face="Arial" size="10"></i><b></u>.
    return QStringLiteral("<font face=\"%1\" size=\"%2\">").arg(font.family()).arg(font.pointSize())
           + (font.italic() ? QStringLiteral("<i>") : QStringLiteral("</i>"))
           + (font.bold() ? QStringLiteral("<b>") : QStringLiteral("</b>"))
           + (font.underline() ? QStringLiteral("<u>") : QStringLiteral("</u>"));
}

QString dpImprintText()
{
    return QStringLiteral("%1 %2").arg(QString::fromUtf8(buildinfo::productName),
                                       QString::fromUtf8(buildinfo::fileVersion));
}

QFont dpImprintFont()
{
    // The description font at a fixed 6 pt, upright and not bold.
    QFont f = dpOptions().fonts.OpisFont;
    f.setItalic(false);
    f.setBold(false);
    f.setPointSize(6);
    return f;
}

namespace {

// The band under the text area, where the page number and the imprint stand.
QRect footBand()
{
    // A band 10 mm tall directly below the text area.
    const QRect &t = dpPage().TextRect;
    return QRect(t.left(), bottom(t), t.width(), dpMmY(100));
}

void drawPageNumber()
{
    Engine &e = engine();
    const int page = dpPageCount();
    // Page 1 is never numbered, and each later page once, though this runs after every printed
    // line.
    if (page <= 1 || e.numberedPage == page || !canDraw())
        return;
    e.numberedPage = page;
    QPainter *p = dpCanvas();
    p->save();
    QFont f = dpOptions().fonts.OpisFont;
    f.setItalic(false);
    p->setFont(f);
    p->setPen(Qt::black);
    p->drawText(footBand(), Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, QString::number(page));
    p->restore();
}

void drawImprint()
{
    Engine &e = engine();
    const int page = dpPageCount();
    // Once per page, the first included, left-aligned in grey in the foot band.
    if (e.imprintedPage == page || !canDraw())
        return;
    e.imprintedPage = page;
    QPainter *p = dpCanvas();
    p->save();
    p->setFont(dpImprintFont());
    p->setPen(QColor(64, 64, 64));
    p->drawText(footBand(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, dpImprintText());
    p->restore();
}

// The alignment a line sets itself: the last alignment paragraph in it, or -1.
int lineAlignment(const QString &line)
{
    // Values 0 left, 1 centre, 2 right; the last match wins, so "<p align=\"alRight\">x<p
    // align=\"alCenter\">" gives 1.
    static const QRegularExpression re(QStringLiteral("<p\\s[^>]*(alLeft|alCenter|alRight)"),
                                       QRegularExpression::CaseInsensitiveOption);
    int found = -1;
    auto it = re.globalMatch(line);
    while (it.hasNext()) {
        const QString a = it.next().captured(1).toLower();
        found = a == QLatin1String("alleft") ? 0 : a == QLatin1String("alcenter") ? 1 : 2;
    }
    return found;
}

bool isCommand(const QString &line, const char *command)
{
    // Only a line that is the command alone, ignoring surrounding spaces and case.
    return line.trimmed().compare(QLatin1String(command), Qt::CaseInsensitive) == 0;
}

} // namespace

void dpImprint()
{
    drawImprint();
}

bool dpPrintText(const QString &title, const QString &text, const QFont *font, bool punchMarks, int startY,
                 int lineSpacing, int fontSize)
{
    // With no start position, the function opens its own job using the settings' margins; a
    // positive startY continues an already open job from that y.
    std::optional<DpJob> job;
    if (startY <= 0)
        job.emplace(title, punchMarks, false, true);
    QPainter *p = dpCanvas();
    if (!p)
        InternalError(7101); // continuing a job that is not open
    p->setFont(fontFor(font, fontSize));
    const DpPage &g = dpPage();
    const QRect area = g.TextRect;
    int y = startY > 0 ? startY : area.top();

    QString t = text;
    dpPrepareText(t, false);
    static const QRegularExpression br(QStringLiteral("<br>"), QRegularExpression::CaseInsensitiveOption);
    // After preparation every break is a newline, so each element of lines is one printed line.
    t.replace(br, QStringLiteral("\n"));
    const QStringList lines = t.split(QLatin1Char('\n'));

    // <right> and <center> hold for the following lines until another alignment (<left>
    // returns to the left).
    int align = 0;
    static const QString alignTags[] = {QString(), QStringLiteral("<p align=\"alCenter\">"),
                                        QStringLiteral("<p align=\"alRight\">")};
    // Imprints the page being left; SavedCanvas carries the background and its mode, which
    // dpNewPage does not keep.
    auto startNewPage = [&] {
        drawImprint();
        dpSaveCanvas(p);
        dpNewPage();
        p = dpCanvas();
        dpRestoreCanvas(p);
        y = area.top();
    };
    for (QString line : lines) {
        // Alignment is sticky: a line without its own alignment gets the current alignment's tag
        // appended, and alignTags[0] is empty for left.
        const int own = lineAlignment(line);
        if (own >= 0)
            align = own;
        else if (align > 0)
            line += alignTags[align];
        // Half markers print nothing here.
        if (isCommand(line, "<half>") || isCommand(line, "</half>"))
            continue;
        const int h = markup::MeasureOn(dpDevice(), QRect(area.left(), y, area.width(), 0), line, p->font()).height();
        // A line that does not fit starts a page, unless y is already at the top: a line taller
        // than the whole area is printed there and overflows instead of breaking page after page.
        if (isCommand(line, "<newpage>") || (y + h > bottom(area) && y > area.top())) {
            startNewPage();
        } else if (isCommand(line, "<halfpage>")) {
            // Below the middle the second half starts a new page; otherwise y jumps to the middle,
            // a dashed rule marks it, and a 1 mm gap follows.
            const int middle = area.top() + area.height() / 2;
            if (y > middle) {
                // The first half ran past the middle: the second starts on a new page
                // instead of over the text already printed.
                startNewPage();
            } else {
                y = middle;
                if (canDraw()) {
                    p->save();
                    p->setPen(QPen(Qt::black, qMax(1, dpMmY(2)), Qt::DashLine));
                    p->drawLine(area.left(), y, right(area), y);
                    p->restore();
                }
                y += dpMmY(10);
            }
        }
        if (canDraw())
            markup::Render(p, nullptr, QRect(area.left(), y, area.width(), h), line, p->font(), p->pen().color());
        // lineSpacing is in tenths of a millimetre, added after each line's own height.
        y += h + dpMmY(lineSpacing);
        drawPageNumber();
    }
    drawImprint();
    // An own job reports success only when something was printed and not merely previewed; a
    // continued job always returns true.
    if (job) {
        job->end();
        return dpPrinted && !dpPreview;
    }
    return true;
}

QSize dpMeasureHtml(const QString &text, const QRect &rect, const QFont *font, int fontSize)
{
    QString t = text;
    // Prepared as one block, so newlines become breaks as they do when drawing.
    dpPrepareText(t, true);
    return markup::MeasureOn(dpDevice(), rect, t, fontFor(font, fontSize));
}

int dpDrawHtml(const QString &text, const QRect &rect, const QFont *font, int vAlign, int fontSize)
{
    QString t = text;
    dpPrepareText(t, true);
    const QFont f = fontFor(font, fontSize);
    // vAlign 0 keeps the top, 1 centres and 2 bottom-aligns: a height of 40 in a rect 100 tall
    // centres at top + 30. The height is returned even when nothing is painted.
    const int h = markup::MeasureOn(dpDevice(), rect, t, f).height();
    int top = rect.top();
    if (vAlign == 1)
        top += (rect.height() - h) / 2;
    else if (vAlign == 2)
        top += rect.height() - h;
    if (canDraw()) {
        QPainter *p = dpCanvas();
        markup::Render(p, nullptr, QRect(rect.left(), top, rect.width(), h), t, f, p->pen().color());
    }
    return h;
}

int dpDrawHtmlAt(int *y, const QString &text, const QRect &rect, int vAlign, int fontSize, const QFont *font)
{
    QRect r = rect;
    // A given y replaces the rect's top and advances by the drawn height.
    if (y)
        r.setTop(*y);
    const int h = dpDrawHtml(text, r, font, vAlign, fontSize);
    if (y)
        *y += h;
    return h;
}

void dpDrawLabelValue(int *y, const QString &label, const QString &value, bool valueRight, bool centreValue,
                      int labelVAlign, int fontSize, const QFont *font, int labelPercent, const QRect &rect)
{
    // The label's share is held between 20 and 80 percent: width 1000 at 30 puts the value at left
    // + 300 and ends the label 5 mm before that.
    const int percent = qBound(20, labelPercent, 80);
    const int split = rect.left() + int(std::lround(double(rect.width()) * percent / 100.0));
    const int top = y ? *y : rect.top();
    const QRect labelArea(QPoint(rect.left(), top), QPoint(split - dpMmX(50) - 1, top));
    const QRect valueArea(QPoint(split, top), QPoint(right(rect) - 1, top));
    const QString shownValue = valueRight ? QStringLiteral("<right>") + value : value;
    const int labelH = dpMeasureHtml(label, labelArea, font, fontSize).height();
    const int valueH = dpMeasureHtml(shownValue, valueArea, font, fontSize).height();
    // With centreValue, the value is centred within the label's height and y advances by that
    // height only, whatever the value needs.
    if (centreValue) {
        dpDrawHtml(label, QRect(labelArea.left(), top, labelArea.width(), labelH), font, labelVAlign, fontSize);
        dpDrawHtml(shownValue, QRect(valueArea.left(), top, valueArea.width(), labelH), font, 1, fontSize);
        if (y)
            *y += labelH;
        return;
    }
    // Otherwise both cells share the taller of the two heights, with the value at the top.
    const int h = qMax(labelH, valueH);
    dpDrawHtml(label, QRect(labelArea.left(), top, labelArea.width(), h), font, labelVAlign, fontSize);
    dpDrawHtml(shownValue, QRect(valueArea.left(), top, valueArea.width(), h), font, 0, fontSize);
    if (y)
        *y += h;
}

// ---- drawing primitives ----------------------------------------------------------------

namespace {

int qtFlags(unsigned format)
{
    int f = 0;
    // Centre wins over right, and bottom over vertical centre.
    f |= (format & DT_CENTER) ? Qt::AlignHCenter : (format & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
    f |= (format & DT_BOTTOM) ? Qt::AlignBottom : (format & DT_VCENTER) ? Qt::AlignVCenter : Qt::AlignTop;
    if (format & DT_WORDBREAK)
        f |= Qt::TextWordWrap;
    if (format & DT_SINGLELINE)
        f |= Qt::TextSingleLine;
    if (format & DT_EXPANDTABS)
        f |= Qt::TextExpandTabs;
    if (format & DT_NOCLIP)
        f |= Qt::TextDontClip;
    return f;
}

QSize boxText(int *y, const QRect &box, QSize *size, const QFont &font, unsigned format, const QString &text)
{
    format |= DT_NOPREFIX;
    // Measured with the device's metrics, so sizes match the output resolution; without a job the
    // screen's are used.
    QFontMetrics fm = dpDevice() ? QFontMetrics(font, dpDevice()) : QFontMetrics(font);
    const QRect measured = fm.boundingRect(box, qtFlags(format), text);
    const QSize result(measured.width(), measured.height());
    // DT_CALCRECT only measures; drawing never clips, and the painter's font is put back
    // afterwards.
    if (!(format & DT_CALCRECT) && canDraw()) {
        QPainter *p = dpCanvas();
        const QFont was = p->font();
        p->setFont(font);
        p->drawText(box, qtFlags(format | DT_NOCLIP), text);
        p->setFont(was);
    }
    if (size)
        *size = result;
    // y advances by the measured height even when nothing could be drawn.
    if (y)
        *y += result.height();
    return result;
}

} // namespace

int dpTextOut(int x, int y, const QString &text)
{
    QPainter *p = dpCanvas();
    const QFont font = p ? p->font() : dpOptions().fonts.TextFont;
    QFontMetrics fm = dpDevice() ? QFontMetrics(font, dpDevice()) : QFontMetrics(font);
    if (canDraw())
        p->drawText(QPoint(x, y + fm.ascent()), text);
    const int h = fm.height() + fm.leading();
    // Returns the line height, or the point size when the metrics give none.
    return h > 0 ? h : qMax(1, font.pointSize());
}

QSize dpTextBox(int *y, int x, int y0, QSize *size, const QFont *font, unsigned format, const QString &text,
                int rightEdge)
{
    // A box five inches tall; for bottom or vertical-centre alignment it ends at y0 instead of
    // starting there.
    const int tall = 5 * dpPage().dpiY;
    const bool fromBottom = format & (DT_BOTTOM | DT_VCENTER);
    const QRect box(x, fromBottom ? y0 - tall : y0, qMax(0, rightEdge - x), tall);
    // Empty text becomes a space, so the box still measures one line; a right edge left of x gives
    // zero width.
    return boxText(y, box, size, fontFor(font, -1), format, text.isEmpty() ? QStringLiteral(" ") : text);
}

QSize dpTextRect(int *y, const QRect &rect, QSize *size, const QFont *font, unsigned format, const QString &text)
{
    // Empty text is shown as "-".
    return boxText(y, rect, size, fontFor(font, -1), format, text.isEmpty() ? QStringLiteral("-") : text);
}

QSize dpTextLine(int *y, int x, int y0, QSize *size, int fontSize, unsigned format, const QString &text,
                 int rightEdge)
{
    // Two inches tall; only DT_BOTTOM places the box above y0.
    const int tall = 2 * dpPage().dpiY;
    const QRect box(x, (format & DT_BOTTOM) ? y0 - tall : y0, qMax(0, rightEdge - x), tall);
    return boxText(y, box, size, fontFor(nullptr, fontSize), format, text);
}

void dpVerticalText(const QRect &rect, const QString &text, const QFont *font, int fontSize)
{
    if (!canDraw())
        return;
    QPainter *p = dpCanvas();
    p->save();
    p->setFont(fontFor(font, fontSize));
    // Rotated about the rect's bottom-left corner, so the text reads upward, with width and height
    // swapped.
    p->translate(rect.left(), bottom(rect));
    p->rotate(-90);
    p->drawText(QRect(0, 0, rect.height(), rect.width()), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
    p->restore();
}

void dpLine(int *y, int x1, int spaceBefore, int penWidth, int x2, int spaceAfter, int yLine)
{
    // With y given, yLine is ignored: y moves by spaceBefore, the line is drawn there, and y moves
    // by spaceAfter (both in tenths of a millimetre), even when nothing is drawn.
    int at = yLine;
    if (y) {
        *y += dpMmY(spaceBefore);
        at = *y;
        *y += dpMmY(spaceAfter);
    }
    if (!canDraw())
        return;
    QPainter *p = dpCanvas();
    p->save();
    // Width is in device pixels, at least 1; flat caps end the line exactly at x1 and x2.
    p->setPen(QPen(p->pen().color(), qMax(1, penWidth), Qt::SolidLine, Qt::FlatCap));
    p->drawLine(x1, at, x2, at);
    p->restore();
}

void dpRegistrationMark(int x, int y, int r)
{
    if (!canDraw())
        return;
    // r is in tenths of a millimetre and the cross arms reach 1.5 r: r = 30 gives a 3 mm circle
    // crossed 4.5 mm each way.
    const int rx = dpMmX(r), ry = dpMmY(r);
    QPainter *p = dpCanvas();
    p->save();
    p->setBrush(Qt::NoBrush);
    p->setPen(QPen(Qt::black, qMax(1, dpMmX(1))));
    p->drawEllipse(QPoint(x, y), rx, ry);
    p->drawLine(x - rx * 3 / 2, y, x + rx * 3 / 2, y);
    p->drawLine(x, y - ry * 3 / 2, x, y + ry * 3 / 2);
    p->restore();
}
