// TeOpcjeNumeracji — "Numeracja dokumentów": the number patterns and last numbers of every numbered document.
#pragma once
#include <QDialog>
#include <QList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// One row per numbered document type: the prefix pattern ("przed"), the last number given
// out, the suffix pattern ("po") and the number as it would print today. "Ustaw opcje!"
// stores them with the year-turn option and writes "-Faktury"; "Anuluj" changes nothing.
class TeOpcjeNumeracji : public QDialog
{
    Q_OBJECT
public:
    explicit TeOpcjeNumeracji(QWidget *parent = nullptr);

    struct Wiersz
    {
        QLineEdit *przed;
        QSpinBox *ostatni;
        QLineEdit *po;
        QLabel *wydruk; // "numer na wydruku:"
    };
    // In the order of RodzajeNumeracji() (RodzajDokumentu).
    const QList<Wiersz> &wiersze() const { return m_rows; }
    QCheckBox *cbZeruj() const { return m_reset; }

    void store();

private:
    void load();
    void refresh();
    QList<Wiersz> m_rows;
    QCheckBox *m_reset;
};

// Opens the window modally; true when confirmed.
bool OpcjeNumeracji();
