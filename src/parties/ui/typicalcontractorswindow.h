// TeTypowiKontrahenci — "Typowi kontrahenci": the typical contractors as a check list.
#pragma once
// "Typowi kontrahenci": the typical contractors as a check list; the ticked ones are added
// to the contractors (each only once), and the list itself is edited in the party list
// window.
#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

class TeTypowiKontrahenci : public QDialog
{
    Q_OBJECT
public:
    explicit TeTypowiKontrahenci(QWidget *parent = nullptr);
    QListWidget *checkList() const { return m_list; }

    // "Dodaj zaznaczonych do kontrahentów": returns the number added.
    int addTicked();
    // "Edycja listy typowych...": the party list window over the typical contractors.
    void editList();

private:
    void refill();

    QListWidget *m_list;
    QLabel *m_empty;
    QPushButton *m_add;
};
