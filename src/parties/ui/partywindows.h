#pragma once
// The party list window "Dane", the single-party picker "Wybierz:  ..." and the
// multiple-party picker "Wybierz kontrahentów", and their binding to the launcher and to
// the selection rules.
#include <QDialog>
#include <QList>

class QComboBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QListWidget;
class TqorHTMListbox;
class tQorItem;
class tQorList;

// "Dane": the parties of a list, one row each, with the commands that edit the list.
class TeDane : public QDialog
{
    Q_OBJECT
public:
    TeDane(tQorList *list, const QString &title, QWidget *parent = nullptr);

    TqorHTMListbox *grid() const { return m_grid; }
    QLabel *positionLabel() const { return m_position; }
    tQorItem *selectedParty() const;
    void selectParty(const tQorItem *party);

    // The commands (also on the buttons and the pop-up menu).
    void edit();
    void addNew();
    void addCopy();
    void remove();
    void sort();
    void move(int step);
    void search();
    void removeClones();
    void showTable(); // "Pokaż jako tabelę..."

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void done(int result) override;

private:
    void rebuild(const tQorItem *select);
    void rowChanged();
    void run(const std::function<void()> &command);
    void save();
    bool isContractors() const;

    tQorList *m_list;
    TqorHTMListbox *m_grid;
    QLabel *m_position;
    QLabel *m_details;
    QString m_lastSearch;
};

// "Wybierz:  <title>...": picks one party of a list.
class TeWybierzKontrahenta : public QDialog
{
    Q_OBJECT
public:
    TeWybierzKontrahenta(tQorList *list, tQorItem *preselected, const QString &title, QWidget *parent = nullptr);
    tQorItem *selectedParty() const;
    QTableWidget *table() const { return m_table; }
    QLineEdit *filter() const { return m_filter; }
    QLabel *details() const { return m_details; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void rebuild(const tQorItem *select);
    void rowChanged();
    void removeSelected();

    tQorList *m_list;
    QString m_title;
    QList<tQorItem *> m_rows;
    QTableWidget *m_table;
    QLineEdit *m_filter;
    QLabel *m_details;
    QLabel *m_position;
};

// "Wybierz kontrahentów": several parties in the order chosen.
class TeWybierzKontrahentow : public QDialog
{
    Q_OBJECT
public:
    explicit TeWybierzKontrahentow(QWidget *parent = nullptr);
    TqorHTMListbox *source() const { return m_source; }
    TqorHTMListbox *chosen() const { return m_chosen; }
    QComboBox *groups() const { return m_groups; }
    QCheckBox *withUsers() const { return m_withUsers; }
    QPushButton *button(int index) const { return m_buttons[index]; } // add, add all, remove, remove all
    QList<tQorItem *> chosenParties() const { return m_chosenParties; }

private:
    void refillGroups();
    void refreshSource();
    void moveEntries(bool toChosen, bool all);
    void updateButtons();

    QComboBox *m_groups;
    QCheckBox *m_withUsers;
    TqorHTMListbox *m_source;
    TqorHTMListbox *m_chosen;
    QPushButton *m_buttons[4];
    QList<tQorItem *> m_sourceParties;
    QList<tQorItem *> m_chosenParties;
};

// Fills a combo box, list box or check list with the parties of a list and selects the
// party selected before, else the last default party, else the first entry.
void FillPartyControl(QWidget *control, tQorList *list, bool clearFirst);

// Installs the windows for the selection rules and binds "użytkownicy..." and
// "kontrahenci..." in the launcher.
void BindPartyWindows();
