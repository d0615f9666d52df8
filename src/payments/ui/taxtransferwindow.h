// TeNowyPrzelewPodatki — "Nowy przelew podatkowy": one tax payment in four pages.
#pragma once
// "Nowy przelew podatkowy": one tax payment in four pages (layout and payment mode, payer,
// recipient office or contractor, amount and slip fields), printed on the tax slip and
// filed in the print journal.
#include "base/ui/wizard.h"
#include "payments/taxtransfer.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TqorPodgladPola;
class TUrzadSkarbowy;
class tQorItem;

class TeNowyPrzelewPodatki : public TqorWizard
{
    Q_OBJECT
public:
    explicit TeNowyPrzelewPodatki(QWidget *parent = nullptr);

    // Page "Formularz"
    QRadioButton *rbFormularzSkrocony, *rbFormularz, *rbCzystaKartka;
    QRadioButton *rbBezgotowkowy, *rbGotowkowy;
    // Page "Płatnik"
    QComboBox *eNazwaDluznika;
    QLineEdit *eDluznikAdres, *eDluznikKod, *eDluznikMiasto, *eDluznikKonto;
    QLabel *lbDluznikKonto, *lbDluznikBank;
    QPushButton *bDluznikZastosuj, *bEdycjaBazyDluznikow, *bSzukajDluznika;
    QLineEdit *eNIP;
    QLabel *lbNazwaurzedu;
    QComboBox *cbRodzajID;
    QLineEdit *eID;
    TqorPodgladPola *pRodzajID, *pID;
    // Page "Urząd"
    QRadioButton *rbUrzadSkarbowy, *rbKontrahent;
    QComboBox *cbUrzedy, *cbKonto, *cbKontrahenci;
    QLabel *lbUrzad, *lbKontrahent;
    QPushButton *bSzukajUrzedu, *bSzukajKontrahenta, *bUstawNaStale, *bEdycjaUrzedow;
    QLineEdit *lbKonto;
    QLabel *lbRodzajRachunku, *lbBank;
    // Page "Przelew"
    QComboBox *cbFormularz, *cbOkres, *cbRok, *cbZobow;
    TqorPodgladPola *pFormularz, *pOkres, *pZobow;
    QComboBox *cbSzybkaPlatnosc;
    QLineEdit *ceKwotaZobow;
    QDateEdit *deTermin;
    QCheckBox *cbOdsetki;
    QComboBox *cbStawkaOdsetek;
    QLabel *lbMaleOdsetki;
    QLineEdit *ceKwota;
    QLabel *lbKwotaSlownie;
    QCheckBox *cbDrukujKwote, *cbDrukujDate;
    QDateEdit *deData;
    QPushButton *bUstawieniaWydruku;

    // The values of the window (for the handlers and tests).
    Kwota kwota() const;
    Kwota kwotaZobowiazania() const;
    int rodzaj() const;
    tQorItem *wybranyPlatnik() const;
    TUrzadSkarbowy *wybranyUrzad() const;
    tQorItem *wybranyKontrahent() const;
    bool identyfikatorPrzyjety() const { return m_idPrzyjety; }
    // The payment as it would be handed to the slip printer now.
    PlatnoscPodatku przelew() const;

    // Switches remembering off for this opening (when opened with preset values).
    void setRemember(bool on) { m_remember = on; }

protected:
    void validatePage(int index) override;
    void finish() override;
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    QWidget *buildFormPage();
    QWidget *buildPayerPage();
    QWidget *buildOfficePage();
    QWidget *buildPaymentPage();
    void fillPayers();
    void fillOffices();
    void fillContractors();
    void loadSettings();
    void saveSettings();

    // Handlers.
    void paymentModeChanged();
    void payerChosen();
    void payerTextChanged();
    void applyPayer();
    void editPayers();
    void findPayer();
    void postalCodeTyped();
    void payerAccountChanged();
    enum class Zrodlo { Brak, Nip, Rodzaj, Id };
    void nipChanged(Zrodlo zrodlo);
    void recipientChanged(QObject *sender);
    void accountChanged();
    void assignNip();
    void editOffices();
    void findOffice();
    void findContractor();
    void previewsChanged();
    void amountChanged();
    void quickPaymentChosen();
    void recalculateInterest();
    StawkaPodatkowa wybranaStawka() const;
    void printSettings();

    bool m_remember = true;
    bool m_shownOnce = false;
    bool m_updating = false;
    bool m_idPrzyjety = false;
    QList<tQorItem *> m_payers;
    QList<TUrzadSkarbowy *> m_offices;
    QList<tQorItem *> m_contractors;
    QList<int> m_quickCodes;
};

// Opens the window modally; true when it closed with OK.
bool NowyPrzelewPodatkowy(QWidget *parent = nullptr);
