#pragma once
#include <QMarginsF>
#include <QPicture>
#include <QRect>
#include <QSizeF>
#include <QString>

#include <memory>

class QPainter;
class QPaintDevice;
class QPdfWriter;

// One output of a print job: a printer, a PDF file or the preview. The print engine draws
// on `painter()`, whose origin is the printable origin of the page (the first point the
// output can reach); sizes are the output's device units.
class PrintTarget
{
public:
    virtual ~PrintTarget() = default;

    virtual bool isPreview() const { return false; }
    // A short description for messages ("plik …", "drukarka …").
    virtual QString description() const = 0;

    // Starts the document. Raises a stop message when the output cannot be opened.
    virtual void begin(const QString &title) = 0;
    virtual QPainter *painter() = 0;
    virtual QPaintDevice *device() = 0;
    virtual void newPage() = 0;
    // Ends the document; true when the output took it whole.
    virtual bool finish() = 0;
    // Ends the document without output (after an error inside the job).
    virtual void abort() = 0;
    // The user (or the system) aborted the job while it was drawn.
    virtual bool aborted() const { return false; }
    // Pages begun so far (1 after begin).
    virtual int pageCount() const = 0;

    virtual int dpiX() const = 0;
    virtual int dpiY() const = 0;
    // The physical paper, device units.
    virtual QSize paperSize() const = 0;
    // The area the output can print on, relative to the paper's top-left corner.
    virtual QRect printableRect() const = 0;
};

// The paper of a PDF or preview output: its size and the border the printer cannot reach,
// in millimetres. A4 without a border by default.
struct PaperSetup
{
    QSizeF paperMm = QSizeF(210, 297);
    QMarginsF borderMm;
};

// A PDF file written with vector text. Counts as a printer: the file is the printed copy.
class PdfPrintTarget : public PrintTarget
{
public:
    explicit PdfPrintTarget(const QString &path, const PaperSetup &paper = {}, int dpi = 1200);
    ~PdfPrintTarget() override;

    QString description() const override;
    void begin(const QString &title) override;
    QPainter *painter() override;
    QPaintDevice *device() override;
    void newPage() override;
    bool finish() override;
    void abort() override;
    int pageCount() const override { return m_pages; }
    int dpiX() const override { return m_dpi; }
    int dpiY() const override { return m_dpi; }
    QSize paperSize() const override;
    QRect printableRect() const override;

private:
    QString m_path;
    QString m_tempPath;
    PaperSetup m_paper;
    int m_dpi;
    int m_pages = 0;
    std::unique_ptr<QPdfWriter> m_writer;
    std::unique_ptr<QPainter> m_painter;
};

// The preview: every page is recorded as a vector page (a QPicture in paper coordinates) at
// the resolution of the screen, so a long document costs little memory.
class PreviewPrintTarget : public PrintTarget
{
public:
    explicit PreviewPrintTarget(const PaperSetup &paper = {});
    ~PreviewPrintTarget() override;

    bool isPreview() const override { return true; }
    QString description() const override;
    void begin(const QString &title) override;
    QPainter *painter() override { return m_painter.get(); }
    QPaintDevice *device() override;
    void newPage() override;
    bool finish() override;
    void abort() override;
    int pageCount() const override { return int(m_pages.size()); }
    int dpiX() const override;
    int dpiY() const override;
    QSize paperSize() const override;
    QRect printableRect() const override;

    QString title() const { return m_title; }
    // The recorded pages, in paper coordinates of the preview resolution.
    const QList<QPicture> &pages() const { return m_pages; }
    // Plays one page onto a painter scaled so that the paper fills `target`.
    void playPage(int index, QPainter *painter, const QRectF &target) const;
    // Writes every page to a PDF file (vector text); raises a stop message on failure.
    void saveAsPdf(const QString &path) const;

private:
    void openPage();
    void closePage();

    PaperSetup m_paper;
    QString m_title;
    QList<QPicture> m_pages;
    std::unique_ptr<QPicture> m_current;
    std::unique_ptr<QPainter> m_painter;
};
