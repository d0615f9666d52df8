// TeWybierzKontrahenta — "Wybierz:  <title>...": picks one party of a list.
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
