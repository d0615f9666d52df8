// TeModulZestawyDanych — "Zestawy danych": the active data set and switching between data sets.
#pragma once
#include <QDialog>

#include <functional>

class QLabel;
class QMenu;
class QPushButton;

// What a data set is, the active one with its file's description, and the commands: use
// another data set, switch off, use an empty one, show the current data (the database
// browser), and in "inne opcje..." also a backup of the current data.
class TeModulZestawyDanych : public QDialog
{
    Q_OBJECT
public:
    explicit TeModulZestawyDanych(QWidget *parent = nullptr);

    QLabel *lBiezacy() const { return m_current; }
    QMenu *menu() const { return m_menu; }
    QPushButton *bPokazDane() const { return m_browse; }

    // Shows the active data set again (after any command).
    void refresh();

private:
    void run(const std::function<void()> &command);

    QLabel *m_current;
    QLabel *m_description;
    QMenu *m_menu;
    QPushButton *m_browse;
};
