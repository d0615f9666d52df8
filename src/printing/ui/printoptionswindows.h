// TeOpcjePrzelewow, TeOpcjeDruku, TeUstawieniaDrukowania — "Opcje druków": print options and their hub.
#pragma once
#include "printing/printoptions.h"
#include "printing/ui/optionwidgets.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QDoubleSpinBox;
class QSpinBox;
class QTabWidget;
class FontChoice;
class OffsetEdit;

// The options windows of the print settings. Each works on a copy of the options of the
// run; "Ustaw opcje!" moves every control back into the options and writes the section at
// once, "Anuluj" (or Esc) changes nothing.

// "Opcje druków" of the transfers: slip-filling rules, the red-form fonts and the
// calibration offsets of every pre-printed form.
class TeOpcjePrzelewow : public QDialog
{
    Q_OBJECT
public:
    explicit TeOpcjePrzelewow(QWidget *parent = nullptr);
    QTabWidget *tabs() const { return m_tabs; }
    QCheckBox *check(const char *key) const;   // by option key (the check box's object name)
    OffsetEdit *offset(FormularzKalibracji form, CzescFormularza part) const;
    FontChoice *czerwoneDruki() const { return m_red; }
    FontChoice *czerwoneDrukiOpis() const { return m_redCaption; }
    // Stores the controls into the options of the run and writes "-Druki".
    void store();

private:
    void load();
    QTabWidget *m_tabs;
    QList<BoundCheck> m_checks;
    struct BoundOffset { FormularzKalibracji form; CzescFormularza part; OffsetEdit *edit; };
    QList<BoundOffset> m_offsets;
    FontChoice *m_red;
    FontChoice *m_redCaption;
};

// "Opcje druków" of the other documents: interest rate, KP copies, margins, document and
// envelope fonts.
class TeOpcjeDruku : public QDialog
{
    Q_OBJECT
public:
    explicit TeOpcjeDruku(QWidget *parent = nullptr);
    QTabWidget *tabs() const { return m_tabs; }
    QDoubleSpinBox *stawka() const { return m_rate; }
    QCheckBox *kp3() const { return m_kp3; }
    QSpinBox *margin(int side) const { return m_margins[side]; } // 0 top, 1 left, 2 right, 3 bottom
    FontChoice *font(int i) const { return m_fonts[i]; } // Title, Text, Opis, Koperta, Okienko
    QCheckBox *kursywa() const { return m_italic; }
    void store();

private:
    void load();
    QTabWidget *m_tabs;
    QDoubleSpinBox *m_rate;
    QCheckBox *m_kp3;
    QCheckBox *m_punch;
    QCheckBox *m_italic;
    QCheckBox *m_plainAddress;
    QSpinBox *m_margins[4];
    FontChoice *m_fonts[5];
};

// The hub "Ustawienia drukowania".
class TeUstawieniaDrukowania : public QDialog
{
    Q_OBJECT
public:
    explicit TeUstawieniaDrukowania(QWidget *parent = nullptr);
    bool confirmed() const { return m_confirmed; }

private:
    bool m_confirmed = false;
};

// The windows as the program opens them (modal); true when confirmed.
bool UstawieniaDrukowania();
bool OpcjePrzelewow();
bool OpcjeDruku();
