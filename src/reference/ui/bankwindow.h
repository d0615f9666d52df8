// TeModulBazaBankow — "Baza banków": the bank directory window.
#pragma once
#include <QDialog>
#include <QTimer>

#include <functional>

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;

// "Baza banków": the bank list with filters by town, name and sort code; saves the shown
// rows as text, rebuilds the list from the clearing house's file or from the national
// bank's directory, and rebuilds the short list used for bank names.
class TeModulBazaBankow : public QDialog
{
    Q_OBJECT
public:
    explicit TeModulBazaBankow(QWidget *parent = nullptr);

    // Asks for a file: (save?, dialog title, initial path, name filter) -> path or empty.
    // The file dialogs by default; tests stand in their own.
    using FileChooser = std::function<QString(bool save, const QString &title, const QString &initial,
                                              const QString &filter)>;
    void setFileChooser(FileChooser chooser) { m_choose = std::move(chooser); }

    QLineEdit *eMiasto() const { return m_city; }
    QLineEdit *eNazwa() const { return m_name; }
    QLineEdit *eNumer() const { return m_number; }
    QTableWidget *Grid() const { return m_grid; }
    QLabel *lPodsumowanie() const { return m_summary; }
    QMenu *Menu() const { return m_menu; }

    void Odswiez();

private:
    void ZapiszDoPlikuClick();
    void WczytajKIRClick();
    void WczytajNBPClick();
    void ZapiszOddzialyClick();

    QLineEdit *m_city;
    QLineEdit *m_name;
    QLineEdit *m_number;
    QTimer m_filterTimer; // the list follows typing in the filters after a short pause
    QTableWidget *m_grid;
    QLabel *m_summary;
    QMenu *m_menu;
    QPushButton *m_menuButton;
    FileChooser m_choose;
};
