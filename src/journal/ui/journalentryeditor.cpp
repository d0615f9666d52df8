/*
 * Edits one journal record in a modal dialog. The constructor copies the record's payer and
 * recipient into the dialog and fills every field from the record; nothing is written back until
 * bOKClick. changeParty swaps those copies through the user or contractor pickers and redraws
 * their descriptions. Any other way of closing goes through reject, which asks about saving when a
 * field or a party has changed. EdytujWpis runs the dialog and reports whether it ended with OK.
 */
#include "journal/ui/journalentryeditor.h"

#include "base/qorerror.h"
#include "base/ui/wizard.h"
#include "journal/journal.h"
#include "parties/partyrecord.h"
#include "parties/partyselection.h"
#include "rules/amounts.h"
#include "rules/dates.h"
#include "rules/ui/valuefields.h"
#include "storage/databases.h"
#include "storage/qoritem.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {
// Removes every IMG tag, in any letter case, and keeps the rest of the mark-up.
QString withoutIconTags(QString text)
{
    static const QRegularExpression img(QStringLiteral("<IMG[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    return text.remove(img);
}
} // namespace

TeEdycjaDziennikItem::TeEdycjaDziennikItem(TDziennikItem &record, QWidget *parent)
    : QDialog(parent), m_record(record), m_payer(record.Wystawca), m_recipient(record.Odbiorca)
{
    setWindowTitle(QStringLiteral("Edytuj wpis Dziennika Zetorka"));
    auto *layout = new QVBoxLayout(this);
    // The record's own description, shown as rich text with its icons removed.
    auto *description = new QLabel(withoutIconTags(OpisWpisu(record)));
    description->setTextFormat(Qt::RichText);
    layout->addWidget(description);
    m_note = new QLabel(QStringLiteral("Uwaga: to tylko kopia niektórych informacji."));
    const int k = record.Rodzaj();
    // The note is shown only for kinds 10, 24 and 41; every other kind hides it.
    m_note->setVisible(k == 10 || k == 24 || k == 41);
    layout->addWidget(m_note);

    auto *parties = new QGridLayout;
    m_payerLabel = new QLabel;
    m_recipientLabel = new QLabel;
    for (QLabel *l : {m_payerLabel, m_recipientLabel}) {
        l->setTextFormat(Qt::RichText);
        l->setWordWrap(true);
    }
    auto *changePayer = m_changePayer = new QPushButton(QStringLiteral("z&mień"));
    auto *changeRecipient = m_changeRecipient = new QPushButton(QStringLiteral("zmi&eń"));
    parties->addWidget(new QLabel(QStringLiteral("Wystawca: (użytkownik)")), 0, 0);
    parties->addWidget(changePayer, 0, 1);
    parties->addWidget(m_payerLabel, 1, 0, 1, 2);
    parties->addWidget(new QLabel(QStringLiteral("Odbiorca: (kontrahent)")), 0, 2);
    parties->addWidget(changeRecipient, 0, 3);
    parties->addWidget(m_recipientLabel, 1, 2, 1, 2);
    layout->addLayout(parties);
    // Both labels are drawn from the copies made in the initializer list, so they show the
    // record's parties as loaded.
    showParties();

    auto *form = new QFormLayout;
    m_collective = new QCheckBox(QStringLiteral("było na &zbiorówce"));
    m_confirmed = new QCheckBox(QStringLiteral("&potwierdzony"));
    m_cash = new QCheckBox(QStringLiteral("&gotówkowy"));
    m_elixir = new QCheckBox(QStringLiteral("e&liksir"));
    m_printDate = new QCheckBox(QStringLiteral("Drukuj &datę:"));
    m_printAmount = new QCheckBox(QStringLiteral("Drukuj &kwotę:"));
    m_date = new TqorPoleDaty(true);
    m_date->setData(record.Data());
    // The exact stored amounts (up to four decimals) are shown and read back unchanged.
    const auto amountField = [](Kwota value) {
        auto *field = new TqorPoleKwoty;
        field->setMiejscPoPrzecinku(4);
        field->setText(KwotaDokladna(value));
        return field;
    };
    m_amount = amountField(record.KwotaWpisu());
    m_cod = amountField(record.Pobranie());
    m_fee = amountField(record.OplataPocztowa());
    m_number = new QLineEdit(record.Numer());
    m_title = new QPlainTextEdit(record.Tytul());
    m_title->setTabChangesFocus(true);
    m_title->setMaximumHeight(80);
    m_extra = new QLineEdit(record.DodatkowyTekst());
    m_collective->setChecked(record.BylNaZbiorowce());
    m_confirmed->setChecked(record.Potwierdzony());
    m_cash->setChecked(record.Gotowkowy());
    m_elixir->setChecked(record.Eliksir());
    m_printDate->setChecked(record.DrukujDate());
    m_printAmount->setChecked(record.DrukujKwote());
    auto *flags = new QHBoxLayout;
    for (QCheckBox *c : {m_collective, m_confirmed, m_cash, m_elixir})
        flags->addWidget(c);
    form->addRow(flags);
    form->addRow(m_printDate, m_date);
    form->addRow(m_printAmount, m_amount);
    form->addRow(QStringLiteral("po&branie:"), m_cod);
    form->addRow(QStringLiteral("opłata p&ocztowa:"), m_fee);
    form->addRow(QStringLiteral("&Numer:"), m_number);
    form->addRow(QStringLiteral("&Treść:"), m_title);
    form->addRow(QStringLiteral("Dodatkowy te&kst:"), m_extra);
    layout->addLayout(form);

    // OK runs bOKClick, which calls accept only after every field has been read without an error.
    QDialogButtonBox *buttons =
        OkCancelButtons(this, QStringLiteral("OK"), QStringLiteral("Anuluj"), [this] { bOKClick(); });
    m_ok = buttons->button(QDialogButtonBox::Ok);
    layout->addWidget(buttons);

    connect(changePayer, &QPushButton::clicked, this, [this] { changeParty(true); });
    connect(changeRecipient, &QPushButton::clicked, this, [this] { changeParty(false); });
    // Taken only after every field holds the record's values, so the comparison in reject starts
    // from the record as loaded and the filling above does not count as an edit.
    m_edits.take();
}

void TeEdycjaDziennikItem::reject()
{
    // A picked party counts as a change through m_partiesChanged, alongside the field edits. The
    // callback lets the question save through bOKClick, and QDialog::reject runs only when
    // CloseWithoutEdits returns true.
    if (CloseWithoutEdits(m_edits.changed() || m_partiesChanged, QStringLiteral("?Zapisać zmiany we wpisie?"),
                          [this] { bOKClick(); }))
        QDialog::reject();
}

void TeEdycjaDziennikItem::showParties()
{
    // Drawn from the edited copies, not from the record, so a picked party shows before OK.
    m_payerLabel->setText(PartyHtmlDescription(m_payer));
    m_recipientLabel->setText(PartyHtmlDescription(m_recipient));
}

void TeEdycjaDziennikItem::changeParty(bool payer)
{
    try {
        // The payer comes from the users and the recipient from the contractors. A null result
        // means nothing was chosen and changes nothing.
        tQorItem *picked = payer ? PickUser() : PickContractor();
        if (!picked)
            return;
        (payer ? m_payer : m_recipient) = picked->Party;
        m_partiesChanged = true;
        showParties();
    } catch (const QorError &e) {
        ShowErrorMessage(e.text());
    }
}

void TeEdycjaDziennikItem::bOKClick()
{
    // Every field is read first: a field that is not valid leaves the record untouched.
    const QorDateTime date = m_date->sprawdzonaData(QStringLiteral("Data"));
    const Kwota amount = m_amount->sprawdzonaKwota(QStringLiteral("Kwota"));
    const Kwota cod = m_cod->sprawdzonaKwota(QStringLiteral("Pobranie"));
    const Kwota fee = m_fee->sprawdzonaKwota(QStringLiteral("Opłata pocztowa"));

    // Flag indexes as written here: 0 eliksir, 1 cash, 2 print amount, 3 print date, 6 collective,
    // 7 confirmed. The journal window's collective button also sets index 6.
    m_record.Wystawca = m_payer;
    m_record.Odbiorca = m_recipient;
    m_record.Flags[6] = m_collective->isChecked();
    m_record.Flags[7] = m_confirmed->isChecked();
    m_record.Flags[1] = m_cash->isChecked();
    m_record.Flags[0] = m_elixir->isChecked();
    m_record.Flags[3] = m_printDate->isChecked();
    m_record.Flags[2] = m_printAmount->isChecked();
    // The amount goes through setKwota, while the cash-on-delivery and postal fee amounts are
    // stored straight into Amounts[1] and Amounts[2].
    m_record.setData(date);
    m_record.setKwota(amount);
    m_record.Amounts[1] = cod;
    m_record.Amounts[2] = fee;
    m_record.setNumer(m_number->text());
    m_record.setTytul(m_title->toPlainText());
    m_record.setDodatkowyTekst(m_extra->text());
    // Ends exec with Accepted, which EdytujWpis turns into true.
    accept();
}

bool EdytujWpis(TDziennikItem &record, QWidget *parent)
{
    // The dialog lives on the stack and is gone when this returns; the record it edited is the
    // caller's own object.
    TeEdycjaDziennikItem editor(record, parent);
    return editor.exec() == QDialog::Accepted;
}
