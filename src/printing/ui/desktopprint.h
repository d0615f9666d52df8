#pragma once
#include "printing/dprinter.h"

#include <QDialog>
#include <QPrinter>

#include <memory>


// A real printer through Qt's printer support (CUPS on Linux, the spooler on Windows).
class PrinterPrintTarget : public PrintTarget
{
public:
    explicit PrinterPrintTarget(const QString &printerName, int copies = 1, bool landscape = false);
    ~PrinterPrintTarget() override;
    QPrinter &printer() { return m_printer; }

    QString description() const override;
    void begin(const QString &title) override;
    QPainter *painter() override { return m_painter.get(); }
    QPaintDevice *device() override { return &m_printer; }
    void newPage() override;
    bool finish() override;
    void abort() override;
    bool aborted() const override;
    int pageCount() const override { return m_pages; }
    int dpiX() const override { return m_printer.logicalDpiX(); }
    int dpiY() const override { return m_printer.logicalDpiY(); }
    QSize paperSize() const override;
    QRect printableRect() const override;

private:
    QPrinter m_printer;
    std::unique_ptr<QPainter> m_painter;
    int m_pages = 0;
};

// Before the system's print dialog opens for `printer`: the document's title, and for
// "print to file" a PDF named after it in the documents folder (not "print.pdf" in the home
// folder). A printer chosen already stays chosen.
void PrepareSystemPrintDialog(QPrinter &printer, const QString &title);
// The PDF file a document is saved to by default: its title (characters a file name cannot
// hold replaced) with ".pdf" in the documents folder; "Wydruk.pdf" without a title.
QString DefaultPdfPath(const QString &title);

// The paper of a printer (A4 without a border when the printer is not known), for a preview
// that shows what the printer would print.
PaperSetup PaperOfPrinter(const QString &printerName);

// The desktop front end: asks with the printer dialog TeQorPrinterDialog (a PDF file name
// through the save dialog), in its reduced form when the job asks for it, and shows the
// preview in TeDPrinter.
class DesktopPrintFrontend : public PrintFrontend
{
public:
    std::unique_ptr<PrintTarget> chooseOutput(const QString &title, bool keepChoice) override;
    std::unique_ptr<PrintTarget> chooseOutputFor(const OutputRequest &request) override;
    bool showPreview(PreviewPrintTarget &pages) override;

private:
    QString m_lastPrinter; // empty: none chosen yet
    QString m_lastPdf;
    int m_lastCopies = 1;
    bool m_lastLandscape = false;
};
