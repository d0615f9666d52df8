// TeQorPrinterDialog — "Drukowanie": the printer dialog (whole or reduced).
#pragma once
#include <QDialog>
#include <QSizeF>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The program's printer dialog "Drukowanie": the document's title, the printer (or a PDF
// file), the paper and colour of the chosen printer, the number of copies, the orientation,
// the system's printer options and the print settings; "&Wydrukuj", "&Podgląd..." and
// "&Anuluj". The reduced form (for the report-based slips) fixes the printer and the copies
// and offers neither the system's printer options nor the orientation.
class TeQorPrinterDialog : public QDialog
{
    Q_OBJECT
public:
    enum Choice { Cancelled, Print, Preview };
    TeQorPrinterDialog(const QString &title, const QString &lastPrinter, bool reduced = false,
                       QWidget *parent = nullptr);

    Choice choice() const { return m_choice; }
    // The title shown under "nazwa wydruku:".
    QString documentTitle() const;
    // The chosen printer's name; empty for a PDF file.
    QString printerName() const;
    int copies() const;
    bool landscape() const;
    // The text of the information label ("może drukować w kolorze,  papier 210x297 mm").
    QString printerInfo() const;

    static QString pdfEntry();
    // "%s,  papier %dx%d mm" for a colour or black-and-white printer with that paper (mm,
    // whole millimetres of the physical page).
    static QString InfoText(bool colour, const QSizeF &paperMm);

    QComboBox *printers() const { return m_printers; }

private:
    void printerChanged();
    void printerOptions();
    void printSettings();

    QLabel *m_title;
    QComboBox *m_printers;
    QLabel *m_info;
    QSpinBox *m_copies;
    QRadioButton *m_portrait;
    QRadioButton *m_landscape;
    QPushButton *m_print;
    Choice m_choice = Cancelled;
};
