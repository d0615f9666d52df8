// TeDrukowanieKopert — "Drukowanie kopert": an envelope or an address page for one addressee.
#pragma once
#include "storage/tdane.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TqorClickableLabel;
class TqorWyborKoperty;
class TUrzadSkarbowy;
class tQorItem;

// The sender (a user, its address block printed or not), the addressee (a contractor, a tax
// office, or typed), the printer with its envelope sizes, and two pages: "Koperta" (the
// envelope itself: paper, orientation, notes) and "Strona adresowa" (an A4 page for a window
// envelope). "Drukuj!" prints the page shown; a shipment that reached the printer may be
// filed in the journal, and the window closes.
class TeDrukowanieKopert : public QDialog
{
    Q_OBJECT
public:
    explicit TeDrukowanieKopert(QWidget *parent = nullptr);

    // Sender
    QCheckBox *cbDrukujNadawce;
    QComboBox *cbUzytkownicy;
    // Addressee
    QRadioButton *rbKontrahent, *rbUrzad;
    QComboBox *cbKontrahenci, *cbUrzedy;
    TqorClickableLabel *lbZnajdzPoNipie;
    QComboBox *cbTytul;
    QLineEdit *eImieNazwisko, *eFirma, *eAdres, *eKod, *eMiasto;
    QCheckBox *cbWielkieLitery;
    // Printer
    QComboBox *cbDrukarki;
    // Pages
    QTabWidget *pcStrony;
    QComboBox *cbKopertyDrukarki;
    QRadioButton *rbPionowo, *rbPoziomo;
    QPlainTextEdit *eNotaPrawa, *eNotaLewa;
    TqorWyborKoperty *wyborKoperty;
    QLineEdit *eDopisek;
    QCheckBox *cbZwrotna, *cbDoZbiorowki;
    QPushButton *bDrukuj;

    // Presets: the addressee fields from a party (its correspondence address), or the
    // combos on a user and a contractor.
    void ustawAdresata(const TDane &strona);
    void ustawStrony(tQorItem *uzytkownik, tQorItem *kontrahent);

    // The addressee's mark-up as printed, and the party filed in the journal.
    QString tekstAdresata() const;
    TDane adresat() const;
    void bDrukujClick();

protected:
    void done(int result) override;

private:
    QWidget *budujNadawce();
    QWidget *budujAdresata();
    QWidget *budujDrukarke();
    QWidget *budujKoperte();
    QWidget *budujStroneAdresowa();
    void wypelnijUzytkownikow();
    void wypelnijKontrahentow();
    void wczytajUstawienia();
    void zapiszUstawienia();
    void drukarkaZmieniona();
    void uzytkownikWybrany();
    void kontrahentWybrany();
    void urzadWybrany();
    void znajdzPoNipie();
    tQorItem *wybranyUzytkownik() const;

    QList<tQorItem *> m_uzytkownicy;
    QList<tQorItem *> m_kontrahenci;
    QList<TUrzadSkarbowy *> m_urzedy;
    bool m_wypelnianie = false;
};

// Opens the window modally; with a party, the addressee is taken from it. True when an
// envelope or page was printed.
bool DrukujKoperty(QWidget *parent = nullptr, const TDane *adresat = nullptr);
