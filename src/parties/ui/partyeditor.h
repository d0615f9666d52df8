// TeEdycjaDanych — "Edycja danych" / "Nowe dane": the party editor.
#pragma once
// The party editor "Edycja danych": every field of a party block and, for a party item,
// its group, default flag, personal data and sales options. Nothing is written back until
// "Zastosuj i zamknij", which asks first about an account or identifier that fails its
// check; closing the window with edits asks whether to keep them.
#include "base/ui/windowhelpers.h"
#include "storage/qoritem.h"
#include "storage/tdane.h"

#include <QDialog>
#include <QHash>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class TqorPoleDaty;
class tQorItem;

class TeEdycjaDanych : public QDialog
{
    Q_OBJECT
public:
    // An item (all pages), or a bare block (`item` null): the extras are hidden, and with
    // `hideOptional` also the fields a bare address does not need.
    TeEdycjaDanych(tQorItem *item, const TDane &party, bool hideOptional, QWidget *parent = nullptr);

    TDane party() const;
    // Writes the block and the item's slots into the item.
    void applyTo(tQorItem &item) const;

    QLineEdit *field(QString TDane::*member) const { return m_edits.value(offsetOf(member)); }
    QLabel *nipLabel() const { return m_nipLabel; }
    QLabel *bankHint() const { return m_bankHint; }

    // The background of a field that failed its check.
    static QColor warningColour();

    // Esc, the close button and "Anuluj": edits are not dropped without a question.
    void reject() override;

private:
    static int offsetOf(QString TDane::*member);
    QLineEdit *addField(class QFormLayout *form, const QString &label, QString TDane::*member, bool optional = false,
                        QWidget *button = nullptr);
    void checkIdentifiers();
    void nameSourceChanged();
    void postalCodeChanged(QLineEdit *code, QLineEdit *town);
    void accountEdited();
    void setBankFromAccount();
    void humanLetters();
    void bZastosujClick();
    void openMail();
    void openWww();
    void setWarning(QLineEdit *edit, bool warn);
    bool eventFilter(QObject *watched, QEvent *event) override;

    tQorItem *m_item;
    QHash<int, QLineEdit *> m_edits;
    QLabel *m_nipLabel = nullptr;
    QLabel *m_bankHint = nullptr;
    QTabWidget *m_tabs = nullptr;
    QComboBox *m_group = nullptr;
    QCheckBox *m_default = nullptr;
    QLineEdit *m_invoicePlace = nullptr;
    QLineEdit *m_parents = nullptr;
    QLineEdit *m_birthPlace = nullptr;
    TqorPoleDaty *m_birthDate = nullptr;
    QRadioButton *m_price[3] = {};
    QSpinBox *m_discount = nullptr;
    QSpinBox *m_margin = nullptr;
    QCheckBox *m_vat = nullptr;
    QPlainTextEdit *m_remarks = nullptr;
    QSpinBox *m_paymentDays = nullptr;
    TDane m_original;
    TSkarboweDane m_taxBlock; // "Dane skarbowe... >", written with the rest on apply
    bool m_taxBlockEdited = false;
    EditSnapshot m_snapshot{this};
};

// Edits a party item; true (and the item changed) on "Zastosuj i zamknij".
bool EditParty(tQorItem *item, QWidget *parent = nullptr);
// A new party item ("Nowe dane"); nullptr on Cancel.
std::unique_ptr<tQorItem> NewParty(QWidget *parent = nullptr);
// Edits a bare block (not in a list); true and the block changed on OK.
bool EditPartyBlock(TDane &party, bool hideOptional, QWidget *parent = nullptr);
// Appends a new party to the contractors list, saves it and makes it the current
// contractor; nullptr on Cancel.
tQorItem *AddNewContractor(QWidget *parent = nullptr);
