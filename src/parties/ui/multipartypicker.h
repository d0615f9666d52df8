// TeWybierzKontrahentow — "Wybierz kontrahentów": several parties in the order chosen.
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
