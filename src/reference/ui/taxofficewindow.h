// TeEdycjaUrzedow — "Edycja bazy urzędów skarbowych": the tax office editor.
#pragma once
#include "reference/taxofficeedit.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TQorInfoLabel;
class TUrzadSkarbowy;
class TqorClickableLabel;
class TqorHTMListbox;

// "Edycja bazy urzędów skarbowych": the office list with its form ("Edycja") and the whole
// directory as an editable table ("Tabela"). It works on the opened office list directly.
//
// Keys: in the list Enter goes to the form, Insert adds an office, Delete removes one,
// Ctrl+F searches; in the form Enter moves to the next field and Ctrl+Enter applies the
// form ("Zastosuj"); in the table Ctrl+Delete removes the current row and typing in the
// empty last row starts a new office; Ctrl+Shift+I imports an office list. Edits of the form
// are not dropped without a question when another office is chosen or the window closes.
class TeEdycjaUrzedow : public QDialog
{
    Q_OBJECT
public:
    explicit TeEdycjaUrzedow(QWidget *parent = nullptr);

    // Asks for the file of the maintenance import: (dialog title) -> path or empty. The open
    // dialog by default; tests stand in their own.
    using FileChooser = std::function<QString(const QString &title)>;
    void setFileChooser(FileChooser chooser) { m_choose = std::move(chooser); }

    QTabWidget *Zakladki() const { return m_tabs; }
    TqorHTMListbox *Lista() const { return m_list; }
    QTableWidget *Tabela() const { return m_grid; }
    QMenu *Menu() const { return m_menu; }
    QLineEdit *pole(const char *name) const; // eNazwa, eAdres, eKod, eMiasto, eWojewodztwo,
                                             // eKonto, ePrefiks1, ePrefiks2, eKomentarz,
                                             // eZasieg, eMiastaGminy
    QCheckBox *cbIban() const { return m_iban; }
    QLabel *lKonta() const { return m_accounts; }
    QLabel *lBank() const { return m_bank; }
    TQorInfoLabel *infoKonto() const { return m_infoAccount; }
    QPushButton *przycisk(const QString &text) const; // a button by its caption

    TUrzadSkarbowy *Wybrany() const; // the office selected in the list, or nullptr
    void Wybierz(int row);           // selects a line of the list (and fills the form)

    // The handlers of the window's commands (also what the buttons and keys run).
    void ZastosujClick();
    void NowyUrzadClick();
    void UsunClick();
    void SortujClick();
    void ZachowajClick();
    void WyszukajClick();
    void ListaWyjatkowClick();
    void DodajNipClick();
    void ImportClick();
    void TabelaZastosujClick(bool zamknij);
    void TabelaUsunWierszClick();

    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildEditPage();
    QWidget *buildTablePage();
    void tabChanged(int index);
    void fillList(const TUrzadSkarbowy *select);
    void fillForm();
    // The form as typed, and whether it differs from the office it shows.
    FormularzUrzedu formNow() const;
    bool formEdited() const;
    // Another office was selected: edits of the form shown are applied, dropped or kept
    // (the selection goes back) as the user answers.
    void officeChanged();
    void refreshAccounts();
    void fillGrid();
    void sortGrid(int column);
    void ensureEmptyLastRow();
    QList<WierszTabeliUrzedow> gridRows() const;
    // Offers to apply the table's unapplied edits; false when applying failed.
    bool applyTableFirst();

    QTabWidget *m_tabs;
    TqorHTMListbox *m_list;
    TqorClickableLabel *m_listHeader;
    QMenu *m_menu;
    QList<TUrzadSkarbowy *> m_shown; // the office of each list line
    TUrzadSkarbowy *m_formOffice = nullptr; // the office the form shows
    QList<QLineEdit *> m_fields;
    QCheckBox *m_iban;
    QLabel *m_accounts;
    QLabel *m_bank;
    TQorInfoLabel *m_infoAccount;
    TQorInfoLabel *m_infoPrefix;
    QTableWidget *m_grid;
    int m_sortColumn = -1;
    bool m_sortAscending = true;
    bool m_filling = false;
    bool m_unsaved = false;      // the list was changed in memory since it was last saved
    bool m_tableChanged = false; // the table holds edits (or an order) not applied yet
    FileChooser m_choose;
};

// Shows the tax office window modally (the launcher's "Pokaż wykaz urzędów...", the tax
// transfer window's "[ edycja danych ]").
void ShowTaxOfficeWindow(QWidget *parent);
