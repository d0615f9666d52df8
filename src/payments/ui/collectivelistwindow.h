// TeNowaZbiorowka — "Nowa zbiorówka": a collective transfer list made from recent payments.
#pragma once
// Four pages: the ordering user and the list's date; the recent payments of the journal and
// the plan to pick from; the list text (one line per transfer) with its total; the cover text
// and the print, which files the list in the journal and marks the listed payments.
#include "base/ui/wizard.h"
#include "payments/collectivetransfers.h"

#include <QList>

class QCheckBox;
class QComboBox;
class TqorPoleDaty;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class tQorItem;

class TeNowaZbiorowka : public TqorWizard
{
    Q_OBJECT
public:
    explicit TeNowaZbiorowka(QWidget *parent = nullptr);

    // Page "Kto, kiedy?"
    QComboBox *cbUser;
    QLabel *lbKonto;
    QPushButton *bEdycjaBazy;
    TqorPoleDaty *deData;
    QCheckBox *cbDrukujDate;
    // Page "Plan"
    QListWidget *lbPrzelewy;
    QCheckBox *cbNumeryRachunkow, *cbTylkoNowe, *cbOstatniTydzien;
    // Page "Zbiorówka"
    QPlainTextEdit *mLista;
    QLabel *lbSuma;
    // Page "Drukuj"
    QPlainTextEdit *mPrzewodni;
    QCheckBox *cbZapamietaj;
    QPushButton *bOpcjeWydrukow;

    // The offered payments, in the order of the check list.
    const QList<KandydatZbiorowki> &kandydaci() const { return m_kandydaci; }
    // Builds the check list again from the journal and the plan with the options shown.
    void zbudujListe();
    // Checks or unchecks every offered payment.
    void zaznaczWszystkie(bool on);

protected:
    void validatePage(int index) override;
    void finish() override;

private:
    QWidget *buildWhoPage();
    QWidget *buildPlanPage();
    QWidget *buildListPage();
    QWidget *buildPrintPage();
    void fillUsers();
    void userChanged();
    void editUsers();
    void listChanged();
    void loadSettings();
    void saveSettings();
    tQorItem *wybranyUzytkownik() const;
    OpcjeZbiorowki opcje() const;

    QList<tQorItem *> m_users;
    QList<KandydatZbiorowki> m_kandydaci;
    bool m_toldTooMany = false;
};

// Opens the window modally; true when a list was printed.
bool NowaZbiorowka(QWidget *parent = nullptr);
