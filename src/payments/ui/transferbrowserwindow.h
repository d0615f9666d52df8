// TeModulPrzelewy — "Przelewy": the planned and the printed payments together.
#pragma once
// "Przelewy": the plan's and the journal's payments in one grid, with the list choice, the
// filters by date and text, the grouping, and the commands on the selected payment.
#include "payments/transferplan.h"

#include <QDialog>
#include <QMap>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class TqorPoleDaty;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTableWidget;

class TeModulPrzelewy : public QDialog
{
    Q_OBJECT
public:
    // `lista`: the choice shown first (the remembered one when none is given).
    explicit TeModulPrzelewy(QWidget *parent = nullptr, std::optional<ListaPrzelewow> lista = std::nullopt);
    ~TeModulPrzelewy() override;

    QRadioButton *rbPlanowane, *rbWszystkie, *rbWydrukowane, *rbPotwierdzone;
    QGroupBox *gbDaty, *gbTekst, *gbGrupowanie; // a filter works while its panel is open
    QComboBox *cbOkres;
    TqorPoleDaty *deOd, *deDo;
    QLineEdit *eTytulem, *eWystawca, *eOdbiorca;
    QComboBox *cbGrupujWedlug;
    QCheckBox *cbSortuj;
    QTableWidget *Grid;
    QLabel *lPodsumowanie;
    QMenu *mPrzelewy; // the menu "Przelewy", also the grid's pop-up menu

    // The button of a side-panel command by its caption.
    QPushButton *polecenie(const QString &caption) const;
    void Odswiez();
    // The row under the cursor, or nullptr.
    const WierszPrzelewu *Zaznaczony() const;
    const WidokPrzelewow &widok() const { return m_view; }
    FiltrPrzelewow filtr() const;

    // The commands.
    void wydrukujPonownie(bool dzisiaj);
    void zaplanujTakiSam();
    void sklonuj();
    void wydrukujNowy();
    void edytuj();
    void oznaczPotwierdzony();
    void usun();
    void pokazWszystkie();

protected:
    void done(int result) override;

private:
    void addCommand(QLayout *layout, const QString &caption, const QString &menuCaption,
                    const std::function<void()> &command);
    void addBoundCommand(QLayout *layout, const QString &caption, const QString &menuCaption,
                         std::function<void()> handler, const QString &missing);
    void select(const TDziennikItem *record);

    WidokPrzelewow m_view;
    QMap<QString, QPushButton *> m_commands;
    bool m_loading = true;
};

// Opens the window ("Przelewy..." in the launcher, "Edycja danych... »" of the plan's tab).
void ShowTransferBrowser(QWidget *parent, std::optional<ListaPrzelewow> lista = std::nullopt);
// Binds the launcher's "Przelewy...", the plan's editor in the database browser and the
// journal window's payment editor.
void BindTransferWindows();
