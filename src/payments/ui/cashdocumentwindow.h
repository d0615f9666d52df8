// TeNoweKasowe — "Nowy dokument kasowy": one KP or KW, numbered, printed (or only saved) and filed.
#pragma once
// "Nowy dokument kasowy": a KP or KW in two pages (the document with its number, date,
// cashier and place in the cash report; the client, the title and the amount), printed on
// the cash slip by "Zakończ" or saved without printing by "Zapisz, nie drukuj", and filed in
// the print journal and the cash report.
#include "base/ui/wizard.h"
#include "payments/cashdocuments.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class tQorItem;

class TeNoweKasowe : public TqorWizard
{
    Q_OBJECT
public:
    explicit TeNoweKasowe(QWidget *parent = nullptr);

    // Page "Dokument"
    QRadioButton *rbKP, *rbKW;
    QSpinBox *eNumer;
    QLabel *lbnumer;
    QPushButton *bInnyFormat;
    QDateEdit *deData;
    QCheckBox *cbDrukujDate;
    QComboBox *cbKasjer;
    QPushButton *bEdycjaKasjerow;
    QCheckBox *cbWRaporcie;
    QSpinBox *eRaport, *ePozycja;
    // Page "Wpłata"
    QComboBox *cbKlient;
    QPushButton *bKlientZastosuj;
    QLineEdit *eAdres, *eKod, *eMiasto, *eNIP;
    QLabel *lbNIP;
    QComboBox *cbTytul;
    QLineEdit *ceKwota;
    QLabel *lbKwotaSlownie;
    QCheckBox *cbDrukujKwote;
    QPushButton *bZapiszNieDrukuj;

    // The document as it would be issued now (the amount of a text that is no amount is 0).
    DokumentKasowy dokument() const;
    tQorItem *wybranyKasjer() const;
    tQorItem *wybranyKlient() const;
    // What the last issue did (nothing before one).
    const WystawionyDokument &wystawiony() const { return m_wystawiony; }

    // Presets of a document opened for a payment: remembered values are loaded first and
    // remembering is switched off for this opening; the cashier whose party block is `user`,
    // the client's fields from `client` (and the contractor with that block chosen when there
    // is one), the title, the amount when not 0, the date when given.
    void ustaw(const TDane *user, const TDane *client, const QString &title, Kwota amount, QorDateTime date);
    void setKP(bool kp);

protected:
    void validatePage(int index) override;
    void finish() override;
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    QWidget *buildDocumentPage();
    QWidget *buildPaymentPage();
    void fillCashiers();
    void fillClients();
    void loadSettings();
    void saveSettings();

    void kindChanged();
    void numberChanged();
    void otherFormat();
    void reportToggled(bool on);
    void clientChosen();
    void clientTextChanged();
    void applyClient();
    void editCashiers();
    void postalCodeTyped();
    void nipChanged();
    void amountChanged();
    void issue(bool print);

    bool m_remember = true;
    bool m_shownOnce = false;
    QList<tQorItem *> m_cashiers;
    QList<tQorItem *> m_clients;
    WystawionyDokument m_wystawiony;
};

// Opens the window modally for a KP or a KW; true when a document was issued.
bool NoweKasowe(bool kp, QWidget *parent = nullptr);
