// FontChoice, OffsetEdit — controls shared by the print options windows.
#pragma once
#include "printing/calibration.h"
#include "printing/printoptions.h"

#include <QFont>
#include <QLabel>
#include <QList>
#include <QWidget>

class QCheckBox;
class QDoubleSpinBox;
class QFontComboBox;
class QGridLayout;
class QPushButton;
class QSpinBox;
class QVBoxLayout;

// Controls shared by the print options windows.

// A font row: its caption, the installed faces, the size in points and a sample drawn with
// the choice. Double-clicking the sample tells the face, size and style in words.
class FontChoice : public QWidget
{
    Q_OBJECT
public:
    FontChoice(const QString &caption, const QString &sample, int minSize, int maxSize, QWidget *parent = nullptr);
    void setChoice(const QFont &font);
    // The font with the chosen face and size (other properties from `base`).
    QFont choice(const QFont &base) const;
    void setItalic(bool italic);
    QFontComboBox *faces() const { return m_faces; }
    QSpinBox *size() const { return m_size; }
    QLabel *sample() const { return m_sample; }

signals:
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    QFontComboBox *m_faces;
    QSpinBox *m_size;
    QLabel *m_sample;
    QFont m_font;
};

// What a double-click on a font sample tells: "Verdana 10 pogrubiony (ąćęłńóśźż)".
QString FontDescription(const QFont &font);

// The two edits of a calibration offset, in millimetres with one decimal ("mm w prawo",
// "mm w dół"), limited to ±150 mm.
class OffsetEdit : public QWidget
{
    Q_OBJECT
public:
    explicit OffsetEdit(QWidget *parent = nullptr);
    void setOffset(Przesuniecie tenths);
    Przesuniecie offset() const;
    QDoubleSpinBox *x() const { return m_x; }
    QDoubleSpinBox *y() const { return m_y; }

private:
    QDoubleSpinBox *m_x;
    QDoubleSpinBox *m_y;
};

// A whole-millimetre margin edit: '"od góry "0" mm"', 0 … 200.
QSpinBox *MarginEdit(const QString &prefix, QWidget *parent = nullptr);

// The "Anuluj" / "Ustaw opcje!" buttons of an options window, at the bottom of `layout`.
// "Ustaw opcje!" is the default button and accepts the dialog; "Anuluj" and Esc reject it.
QPushButton *AddOptionsButtons(QWidget *dialog, QVBoxLayout *layout);

// "Wydrukuj arkusz testowy drukarki": prints the test page (a failure is shown).
QPushButton *TestPageButton(QWidget *parent = nullptr);

// A check box bound to a boolean option.
struct BoundCheck
{
    bool PrintOptions::*field;
    QCheckBox *box;
};
// A check box for the option, named by its settings key, added to `layout` and to `list`.
QCheckBox *BoundCheckBox(QList<BoundCheck> &list, QVBoxLayout *layout, bool PrintOptions::*field, const char *key,
                         const QString &caption);
// Every bound check box takes its option's value, or gives it back.
void LoadChecks(const QList<BoundCheck> &list, const PrintOptions &options);
void StoreChecks(const QList<BoundCheck> &list, PrintOptions &options);

// A word-wrapped explanation.
QLabel *OptionNote(const QString &text);
