// TeEdycjaDziennikItem — "Edytuj wpis Dziennika Zetorka": the journal entry editor.
#pragma once
// The journal entry editor "Edytuj wpis Dziennika Zetorka" (`EdytujWpis`).
#include "base/ui/windowhelpers.h"
#include "storage/tdane.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TDziennikItem;
class TqorPoleDaty;
class TqorPoleKwoty;

class TeEdycjaDziennikItem : public QDialog
{
    Q_OBJECT
public:
    TeEdycjaDziennikItem(TDziennikItem &record, QWidget *parent = nullptr);

    QCheckBox *cbZbiorowka() const { return m_collective; }
    QCheckBox *cbPotwierdzony() const { return m_confirmed; }
    QCheckBox *cbGotowkowy() const { return m_cash; }
    QCheckBox *cbEliksir() const { return m_elixir; }
    QCheckBox *cbDrukujDate() const { return m_printDate; }
    QCheckBox *cbDrukujKwote() const { return m_printAmount; }
    TqorPoleDaty *eData() const { return m_date; }
    TqorPoleKwoty *eKwota() const { return m_amount; }
    TqorPoleKwoty *ePobranie() const { return m_cod; }
    TqorPoleKwoty *eOplata() const { return m_fee; }
    QLineEdit *eNumer() const { return m_number; }
    QPlainTextEdit *eTresc() const { return m_title; }
    QLineEdit *eDodatkowy() const { return m_extra; }
    QLabel *lUwaga() const { return m_note; }
    QPushButton *bOK() const { return m_ok; }
    QPushButton *bZmienWystawce() const { return m_changePayer; }
    QPushButton *bZmienOdbiorce() const { return m_changeRecipient; }
    QLabel *lWystawca() const { return m_payerLabel; }

    // Reads every field back into the record (raising the message of a field that is not
    // valid, with nothing written) and closes with OK.
    void bOKClick();
    // Esc, the close button, "Anuluj": edits are not dropped without a question.
    void reject() override;

private:
    void changeParty(bool payer);
    void showParties();

    TDziennikItem &m_record;
    TDane m_payer;     // the parties as edited, written back on OK
    TDane m_recipient;
    QLabel *m_payerLabel;
    QLabel *m_recipientLabel;
    QCheckBox *m_collective, *m_confirmed, *m_cash, *m_elixir, *m_printDate, *m_printAmount;
    TqorPoleDaty *m_date;
    TqorPoleKwoty *m_amount, *m_cod, *m_fee;
    QLineEdit *m_number, *m_extra;
    QPlainTextEdit *m_title;
    QLabel *m_note;
    QPushButton *m_ok;
    QPushButton *m_changePayer;
    QPushButton *m_changeRecipient;
    bool m_partiesChanged = false;
    EditSnapshot m_edits{this};
};

// Opens the editor on the record; true when it closed with OK.
bool EdytujWpis(TDziennikItem &record, QWidget *parent = nullptr);
