// TeDaneTabela — "Dane" (Edycja bazy w tabeli...): the parties of a list as a grid.
#pragma once
// "Dane" – "Edycja bazy w tabeli...": the parties of a list as an editable grid, one row per
// party and an empty row for a new one, with the grid's file formats, its printout, and
// the export and import of the file of parties. Nothing reaches the list before OK, except
// parties imported with the user's consent, which are added and saved at once.
#include "base/ui/windowhelpers.h"
#include "parties/partytable.h"

#include <QDialog>
#include <QList>

#include <functional>
#include <memory>
#include <vector>

class QTableWidget;
class tQorItem;
class tQorList;

class TeDaneTabela : public QDialog
{
    Q_OBJECT
public:
    explicit TeDaneTabela(tQorList *list, QWidget *parent = nullptr);
    ~TeDaneTabela() override;

    QTableWidget *grid() const { return m_grid; }
    // The file dialogs; tests answer them with a function.
    using FileChooser = std::function<QString(bool save, const QString &title, const QString &initial,
                                              const QString &filter)>;
    void setFileChooser(FileChooser chooser) { m_choose = std::move(chooser); }

    // The cells of every grid row, top to bottom.
    QList<QStringList> gridRows() const;

    // The commands (also in the menu).
    void apply();                       // OK
    void saveGrid(PartyGridFormat format); // "Zapisz do pliku"
    void printGrid();                   // "Wydrukuj tabelę..."
    void exportParties();               // "Eksport do pliku CSV..."
    void importParties();               // "Import z pliku CSV..."
    // Esc, the close button, "Anuluj": the grid's edits are not dropped without a question.
    void reject() override;

private:
    // A row for the party (nullptr: an empty row) at the index, or at the end.
    void addRow(tQorItem *party, int at = -1);
    void cellChanged(int row);
    bool eventFilter(QObject *watched, QEvent *event) override;
    void moveToNextCell();

    tQorList *m_list;
    QTableWidget *m_grid;
    QList<tQorItem *> m_rowParty;                  // nullptr: a row without a party yet
    std::vector<std::unique_ptr<tQorItem>> m_new;  // parties of new rows, until OK
    FileChooser m_choose;
    EditSnapshot m_edits{this};
};

// Shows the table window over the list; true when it closed with OK.
bool ShowPartyTable(tQorList *list, QWidget *parent = nullptr);
