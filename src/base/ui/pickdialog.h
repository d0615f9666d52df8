// TqorSelectForm — "Wybierz": the pick-from-a-list dialog.
#pragma once
#include "base/messages.h"

#include <QDialog>

class QLabel;
class QPushButton;
class TqorHTMListbox;

// The pick dialog: a list of mark-up lines, an optional title line, "&OK" (enabled while a
// line is selected; a double click also chooses), "Anuluj" and "wyszukaj...".
class TqorSelectForm : public QDialog
{
    Q_OBJECT
public:
    explicit TqorSelectForm(const PickRequest &request, QWidget *parent = nullptr);
    int selectedIndex() const;
    TqorHTMListbox *list() const { return m_list; }

    // Runs the dialog: the chosen index, or -1 on Cancel.
    static int pick(const PickRequest &request, QWidget *parent = nullptr);

private:
    void search();

    TqorHTMListbox *m_list;
    QPushButton *m_ok;
};
