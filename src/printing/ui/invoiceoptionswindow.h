// TeOpcjeFaktur — "Opcje faktur": the invoice options, fonts and margins of "-Faktury".
#pragma once
#include "printing/ui/optionwidgets.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;
class QTabWidget;

// Four tabs: " Podstawowe ", " Wydruki ", " Czcionki ", " Dodatki ". "Ustaw opcje!" moves
// every control back into the options of the run and writes "-Faktury"; the three e-mail
// footers stay in memory for this run only.
class TeOpcjeFaktur : public QDialog
{
    Q_OBJECT
public:
    explicit TeOpcjeFaktur(QWidget *parent = nullptr);

    QTabWidget *tabs() const { return m_tabs; }
    QCheckBox *check(const char *key) const; // by option key
    QComboBox *nazwaSWW() const { return m_sww; }
    QSpinBox *ileKopii() const { return m_copies; }
    QSpinBox *margin(int side) const { return m_margins[side]; } // 0 top, 1 bottom, 2 left, 3 right
    FontChoice *font(int i) const { return m_fonts[i]; }         // title, text, description
    QCheckBox *kursywa() const { return m_italic; }
    // The radio pairs of the address page: "okienko lewe" / "prawe", "okienko w połowie
    // wysokości" / "… w dolnej części koperty", "koperta DL …" / "koperta B5/C5 …".
    QRadioButton *pair(int i, int button = 0) const { return m_pairs[i][button]; }
    QPlainTextEdit *stopka(int i) const { return m_footers[i]; } // order, invoice, payment

    void store();

private:
    void load();
    QTabWidget *m_tabs;
    QList<BoundCheck> m_checks;
    QComboBox *m_sww;
    QSpinBox *m_copies;
    QSpinBox *m_margins[4];
    FontChoice *m_fonts[3];
    QCheckBox *m_italic;
    QRadioButton *m_pairs[3][2];
    QPlainTextEdit *m_footers[3];
};

// Opens the window modally; true when confirmed.
bool OpcjeFaktur();
