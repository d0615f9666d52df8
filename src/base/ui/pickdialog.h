// TqorSelectForm — "Wybierz": the pick-from-a-list dialog.
#pragma once
#include "base/messages.h"

#include <QDialog>

class QLabel;
class QPushButton;
class TqorHTMListbox;

// The pick dialog: a list of mark-up lines, an optional title line, "&OK" (enabled while a
// line is selected; a double click also chooses), "Anuluj" and "wyszukaj...". For a multiple
// choice, lines are added with Ctrl or Shift and a click, or Ctrl+A for all.
class TqorSelectForm : public QDialog
{
    Q_OBJECT
public:
    explicit TqorSelectForm(const PickRequest &request, QWidget *parent = nullptr);
    int selectedIndex() const;
    // Every selected line in list order.
    QList<int> selectedIndexes() const;
    TqorHTMListbox *list() const { return m_list; }

    // Runs the dialog: the chosen index, or -1 on Cancel.
    static int pick(const PickRequest &request, QWidget *parent = nullptr);
    // Runs a multiple choice: the chosen indexes, empty on Cancel.
    static QList<int> pickMany(const PickRequest &request, QWidget *parent = nullptr);

private:
    void search();

    TqorHTMListbox *m_list;
    QPushButton *m_ok;
};
