// TeDrukowaniePrzelewowPodatkowych — "Drukowanie przelewów podatkowych": bulk tax transfers.
#pragma once
#include "base/ui/windowhelpers.h"
#include "payments/bulktaxprint.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QTableWidget;
class tQorItem;

// "Drukowanie przelewów podatkowych": one tax slip per chosen payer, printed as a series.
// Keys: in the grid type the amount, Enter goes to the next row's amount, Delete removes
// the current row; Alt+W prints ("&Wydrukuj!"). The cells a row's slip needs are marked
// yellow while they are empty (an amount that is not an amount too).
class TeDrukowaniePrzelewowPodatkowych : public QDialog
{
    Q_OBJECT
public:
    explicit TeDrukowaniePrzelewowPodatkowych(const QList<WierszHurtowy> &wiersze, QWidget *parent = nullptr);

    // Opens the window for the parties; stops with "Drukowanie przelewów podatkowych możliwe
    // jest wyłącznie dla uprzednio grupy kontrahentów!" for none. True when it closed with
    // OK (after a complete series).
    static bool Otworz(const QList<tQorItem *> &strony, QWidget *parent = nullptr);

    // Asks for the address list file: (save?, title, initial path) -> path or empty. The file
    // dialogs by default; tests stand in their own.
    using FileChooser = std::function<QString(bool save, const QString &title, const QString &initial)>;
    void setFileChooser(FileChooser chooser) { m_choose = std::move(chooser); }

    QComboBox *cbFormularz() const { return m_form; }
    QComboBox *cbOkres() const { return m_period; }
    QComboBox *cbKonto() const { return m_kind; }
    QRadioButton *rbPelny() const { return m_full; }
    QRadioButton *rbSkrocony() const { return m_short; }
    QCheckBox *cbSzybkieBezPodgladu() const { return m_fast; }
    QLabel *lbBiezacy() const { return m_status; }
    QTableWidget *Grid() const { return m_grid; }
    QMenu *Menu() const { return m_menu; }
    QPushButton *bWydrukuj() const { return m_print; }
    const QList<WierszHurtowy> &Wiersze() const { return m_rows; }

    void WydrukujClick();
    void ZachowajListeClick();
    void OdczytajListeClick();
    void UsunWierszClick();

    // Esc, the close button: typed amounts that were not printed are not dropped without a
    // question.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillGrid();
    void paintRow(int row);
    void paintRows();
    void refreshStatus();
    ParametrySeriiPodatkowej parameters() const;

    QList<WierszHurtowy> m_rows;
    QComboBox *m_form;
    QComboBox *m_period;
    QComboBox *m_kind;
    QRadioButton *m_full;
    QRadioButton *m_short;
    QCheckBox *m_fast;
    QLabel *m_status;
    QTableWidget *m_grid;
    QMenu *m_menu;
    QPushButton *m_print;
    bool m_filling = false;
    FileChooser m_choose;
    EditSnapshot m_edits{this};
};

// Binds "Hurtowe przelewy podatkowe..." of the launcher: the multiple party picker, then the
// window for the chosen parties.
void BindBulkTaxWindows();
