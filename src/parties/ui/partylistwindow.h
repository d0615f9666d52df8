// TeDane — "Dane": the parties of a list, one row each, with the commands that edit the list.
#pragma once
#include <QDialog>
#include <QList>

#include <functional>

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
    void save();
    bool isContractors() const;

    tQorList *m_list;
    TqorHTMListbox *m_grid;
    QLabel *m_position;
    QLabel *m_details;
    QString m_lastSearch;
};
