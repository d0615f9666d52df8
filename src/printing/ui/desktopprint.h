#pragma once
#include "printing/dprinter.h"

#include <QDialog>
#include <QPrinter>

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

// A real printer through Qt's printer support (CUPS on Linux, the spooler on Windows).
class PrinterPrintTarget : public PrintTarget
{
public:
    explicit PrinterPrintTarget(const QString &printerName);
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

// The paper of a printer (A4 without a border when the printer is not known), for a preview
// that shows what the printer would print.
PaperSetup PaperOfPrinter(const QString &printerName);

// The plain choice of output until the program's printer dialog takes its place: the title,
// the printers and "Plik PDF", and the buttons "&Wydrukuj", "&Podgląd..." and "&Anuluj".
class TeWyborWydruku : public QDialog
{
    Q_OBJECT
public:
    enum Choice { Cancelled, Print, Preview };
    explicit TeWyborWydruku(const QString &title, const QString &lastChoice, QWidget *parent = nullptr);
    Choice choice() const { return m_choice; }
    // The chosen printer name, or empty for a PDF file.
    QString printerName() const;
    static QString pdfEntry();

private:
    QComboBox *m_printers;
    Choice m_choice = Cancelled;
};

// The desktop front end: asks with TeWyborWydruku (a PDF file name through the save dialog)
// and shows the preview in TeDPrinter.
class DesktopPrintFrontend : public PrintFrontend
{
public:
    std::unique_ptr<PrintTarget> chooseOutput(const QString &title, bool keepChoice) override;
    bool showPreview(PreviewPrintTarget &pages) override;

private:
    QString m_lastPrinter; // empty: none chosen yet
    QString m_lastPdf;
};
