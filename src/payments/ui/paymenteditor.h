// TeEdytujPrzelew — "Przelew": the payment editor of the transfer plan and the transfer browser.
#pragma once
// "Przelew": one payment record edited in place, planned again, or printed (a copy of one,
// or a new one whose kind is chosen on the page tabs). Ordinary, tax and ZUS payments each
// have a page; the payer, the date, the amount and the marks are common, the recipient and
// the title belong to ordinary payments.
#include "payments/transferplan.h"
#include "rules/ui/valuefields.h"

#include <QDialog>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class TqorPoleDaty;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;

class QPushButton;
class QTabBar;
class QTabWidget;
class TUrzadSkarbowy;
class tQorItem;
class tQorList;

// A party's fields with a look-up over a party list: the name (choosing a party of the list
// fills the others), address, postal code (a code typed while the town is empty fills the
// town), town, account (the bank is derived from it) and, when asked for, the NIP.
class PanelStrony : public QWidget
{
    Q_OBJECT
public:
    PanelStrony(tQorList *list, bool withNip, QWidget *parent = nullptr);

    QComboBox *eNazwa;
    QLineEdit *eAdres, *eKod, *eMiasto, *eKonto, *eNip;
    QLabel *lBank;

    // Shows the party block (the fields this panel has).
    void ustaw(const TDane &d);
    // The block with the panel's fields written over `d`; the bank follows the account.
    TDane dane(TDane d) const;
    // Called with the party chosen from the list.
    std::function<void(const tQorItem &party)> wybrano;

private:
    void choose(int index);
    tQorList *m_list;
};

// "Przelew" page: the layout of an ordinary payment.
class StronaZwykla : public QWidget
{
    Q_OBJECT
public:
    explicit StronaZwykla(QWidget *parent = nullptr);
    QComboBox *cbRodzajWP;
};

// "Podatkowy" page: the tax block and the office.
class StronaPodatkowa : public QWidget
{
    Q_OBJECT
public:
    explicit StronaPodatkowa(QWidget *parent = nullptr);
    QComboBox *cbUklad, *cbRodzajId, *cbUrzad;
    QLineEdit *eId, *eOkres, *eSymbol, *eZobowiazanie, *eUrzadAdres, *eUrzadKonto;
    QTabBar *tKonto; // "CIT", "VAT", "PIT"
    QLabel *lKonto;  // what the account is, or why there is none

    void ustaw(const TDziennikItem &r);
    DanePodatkowe dane() const;
    // The identifier of the chosen kind from the payer.
    void ustawPlatnika(const TDane &payer);
    // The office's address and the account of the chosen tab.
    void wybierzUrzad();

private:
    TUrzadSkarbowy *urzad() const;
};

// "ZUS" page: the ZUS block.
class StronaZus : public QWidget
{
    Q_OBJECT
public:
    explicit StronaZus(QWidget *parent = nullptr);
    QComboBox *cbUklad, *cbTypWplaty, *cbRodzajId;
    QLineEdit *eNrDeklaracji, *eOkres, *eId;
    QLabel *lUrzad;  // the office for the payer's NIP, or "BŁĘDNY NIP"
    TqorPoleKwoty *eKwota[3];

    void ustaw(const TDziennikItem &r);
    EdycjaZus dane() const;
    void ustawPlatnika(const TDane &payer);
    // Names the office of the payer's NIP field (yellow with "BŁĘDNY NIP" when it is not a
    // NIP); false for a wrong NIP.
    bool sprawdzNip(QLineEdit *nip);
    Kwota suma() const;
};

class TeEdytujPrzelew : public QDialog
{
    Q_OBJECT
public:
    // Edycja: the record itself is written; Planuj: a new record for the plan; Drukuj: a new
    // record printed (the editor closes only when it reached the printer).
    enum class Tryb { Edycja, Planuj, Drukuj };
    // `wyborRodzaju`: the page tabs are shown so that the kind can be chosen (a new payment).
    TeEdytujPrzelew(TDziennikItem &record, Tryb tryb, bool wyborRodzaju, QWidget *parent = nullptr);

    QTabWidget *Strony() const { return m_pages; }
    StronaZwykla *Zwykla() const { return m_plain; }
    StronaPodatkowa *Podatkowa() const { return m_tax; }
    StronaZus *Zus() const { return m_zus; }
    PanelStrony *Platnik() const { return m_payer; }
    PanelStrony *Odbiorca() const { return m_recipient; }
    QLineEdit *eTytul() const { return m_title; }
    QLabel *lTytulWydruk() const { return m_titlePreview; }
    QLineEdit *eKwota() const { return m_amount; }
    TqorPoleDaty *deData() const { return m_date; }
    QCheckBox *cbDrukujDate() const { return m_printDate; }
    QCheckBox *cbDrukujKwote() const { return m_printAmount; }
    QCheckBox *cbGotowkowy() const { return m_cash; }
    QCheckBox *cbPotwierdzony() const { return m_confirmed; }
    QPushButton *bOK() const { return m_ok; }
    // "Wydrukuj" of a planned payment being edited; none otherwise.
    QPushButton *bWydrukuj() const { return m_print; }

    // Checks the fields and writes them into `r` (raising the message of the first field
    // that is not right, with nothing written).
    void zapisz(TDziennikItem &r) const;

protected:
    void accept() override;

private:
    void pageChanged();
    void titleChanged();
    void wydrukujZPlanu();

    TDziennikItem &m_record;
    Tryb m_mode;
    QTabWidget *m_pages;
    StronaZwykla *m_plain;
    StronaPodatkowa *m_tax;
    StronaZus *m_zus;
    PanelStrony *m_payer;
    PanelStrony *m_recipient;
    QGroupBox *m_recipientBox;
    QGroupBox *m_titleBox;
    QLineEdit *m_title;
    QLabel *m_titlePreview;
    TqorPoleKwoty *m_amount;
    TqorPoleDaty *m_date;
    QCheckBox *m_printDate, *m_printAmount, *m_cash, *m_confirmed;
    QPushButton *m_ok;
    QPushButton *m_print = nullptr;
};

// The editor's entry points. Edit: the payment record itself (a record that is not a payment
// stops with "TYlko przelew"); true on OK. Plan: a copy of the payment goes to the end of
// the plan on OK ("TYlko klon!" for a record that is not a payment); the plan's new record or
// nullptr. Print: a copy of the payment, or a new one whose kind is chosen, printed; the
// printed record (filed in the journal as a copy) or nullptr.
bool EdytujPrzelew(TDziennikItem &record, QWidget *parent);
TDziennikItem *ZaplanujTakiSam(const TDziennikItem &record, QWidget *parent);
std::unique_ptr<TDziennikItem> WydrukujNowy(const TDziennikItem *source, QWidget *parent);
