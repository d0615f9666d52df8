#include "parties/ui/partyeditor.h"

#include "base/messages.h"
#include "base/qorerror.h"
#include "base/ui/clickablelabel.h"
#include "base/ui/wizard.h"
#include "parties/partyedit.h"
#include "parties/partyselection.h"
#include "parties/taxdata.h"
#include "parties/ui/taxdatawindow.h"
#include "reference/postalcodes.h"
#include "rules/ui/valuefields.h"
#include "rules/textutil.h"
#include "storage/databases.h"
#include "storage/qoritem.h"
#include "storage/qorlist.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr int kOptionalTag = 555;

QFormLayout *formIn(QWidget *w)
{
    auto *form = new QFormLayout(w);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    return form;
}

} // namespace

int TeEdycjaDanych::offsetOf(QString TDane::*member)
{
    static const TDane probe;
    return int(reinterpret_cast<const char *>(&(probe.*member)) - reinterpret_cast<const char *>(&probe));
}

QColor TeEdycjaDanych::warningColour()
{
    return QColor(Qt::yellow);
}

QLineEdit *TeEdycjaDanych::addField(QFormLayout *form, const QString &label, QString TDane::*member, bool optional,
                                    QWidget *button)
{
    auto *edit = new QLineEdit;
    edit->setText(m_original.*member);
    if (optional)
        edit->setProperty("tag", kOptionalTag);
    auto *caption = new QLabel(label);
    caption->setBuddy(edit);
    if (button) {
        auto *row = new QWidget;
        auto *h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(edit, 1);
        h->addWidget(button);
        form->addRow(caption, row);
        edit->setProperty("row", QVariant::fromValue<QObject *>(row));
    } else {
        form->addRow(caption, edit);
    }
    edit->setProperty("caption", QVariant::fromValue<QObject *>(caption));
    m_edits.insert(offsetOf(member), edit);
    return edit;
}

TeEdycjaDanych::TeEdycjaDanych(tQorItem *item, const TDane &party, bool hideOptional, QWidget *parent)
    : QDialog(parent), m_item(item), m_original(party), m_taxBlock(item ? item->TaxBlock : TSkarboweDane())
{
    setWindowTitle(QStringLiteral("Edycja danych"));
    auto *root = new QVBoxLayout(this);

    // Upper panel: short name and the three names.
    auto *upper = new QWidget;
    auto *uf = formIn(upper);
    QLineEdit *id = addField(uf, QStringLiteral("Skrót:"), &TDane::id);
    id->setMaxLength(32);
    QFont bold = id->font();
    bold.setBold(true);
    id->setFont(bold);
    auto *person = new TqorClickableLabel(QStringLiteral("Użytkownik prywatny"));
    auto *firm = new TqorClickableLabel(QStringLiteral("Firma"));
    QLineEdit *imie = addField(uf, QStringLiteral("Imię i nazwisko:"), &TDane::ImieNazwisko);
    QLineEdit *firma = addField(uf, QStringLiteral("Firma lub instytucja:"), &TDane::Firma);
    QLineEdit *nazwa = addField(uf, QStringLiteral("Nazwa do przelewów i faktur:"), &TDane::Nazwa);
    auto *copyRow = new QHBoxLayout;
    copyRow->addWidget(new QLabel(QStringLiteral("Nazwa jak:")));
    copyRow->addWidget(person);
    copyRow->addWidget(firm);
    copyRow->addStretch();
    uf->addRow(copyRow);
    connect(person, &TqorClickableLabel::clicked, this, [imie, nazwa] { nazwa->setText(imie->text()); });
    connect(firm, &TqorClickableLabel::clicked, this, [firma, nazwa] { nazwa->setText(firma->text()); });
    connect(imie, &QLineEdit::textEdited, this, &TeEdycjaDanych::nameSourceChanged);
    connect(firma, &QLineEdit::textEdited, this, &TeEdycjaDanych::nameSourceChanged);
    root->addWidget(upper);

    if (item) {
        auto *groupBox = new QWidget;
        auto *gl = new QHBoxLayout(groupBox);
        gl->setContentsMargins(0, 0, 0, 0);
        m_group = new QComboBox;
        m_group->setEditable(true);
        m_group->addItems(HistoriaGrup());
        m_group->setCurrentText(item->Texts[9]);
        auto *groupLabel = new QLabel(QStringLiteral("Grupa:"));
        groupLabel->setBuddy(m_group);
        m_default = new QCheckBox(QStringLiteral("domyślny"));
        m_default->setChecked(bool(item->Default));
        auto *taxData = new QPushButton(QStringLiteral("Dane skarbowe... >"));
        taxData->setAutoDefault(false);
        connect(taxData, &QPushButton::clicked, this, [this] {
            RunShowingErrors([this] {
                // A party without taxpayer data starts from what this window shows now.
                const DaneSkarbowe fromParty =
                    DaneSkarboweZeStrony(this->party(), m_birthDate ? m_birthDate->data() : QorDateTime());
                if (EditTaxData(&m_taxBlock, fromParty, this))
                    m_taxBlockEdited = true;
            });
        });
        gl->addWidget(groupLabel);
        gl->addWidget(m_group, 1);
        gl->addWidget(m_default);
        gl->addWidget(taxData);
        root->addWidget(groupBox);
    }

    m_tabs = new QTabWidget;
    auto *address = new QWidget;
    auto *columns = new QHBoxLayout(address);
    auto *left = new QWidget;
    auto *right = new QWidget;
    columns->addWidget(left);
    columns->addWidget(right);
    auto *lf = formIn(left);
    auto *rf = formIn(right);

    QLineEdit *nip = addField(lf, QStringLiteral("NIP:"), &TDane::NIP);
    m_nipLabel = new QLabel;
    // The office's name wraps under the field instead of widening the window.
    m_nipLabel->setWordWrap(true);
    m_nipLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lf->addRow(QString(), m_nipLabel);
    QLineEdit *regon = addField(lf, QStringLiteral("Regon:"), &TDane::Regon, true);
    QLineEdit *pesel = addField(lf, QStringLiteral("Pesel:"), &TDane::PEsel, true);
    addField(lf, QStringLiteral("Adres:   (ulica/wieś i nr domu)"), &TDane::Adres);
    QLineEdit *kod = addField(lf, QStringLiteral("Kod pocztowy:"), &TDane::Kod);
    QLineEdit *miasto = addField(lf, QStringLiteral("Miejscowość:"), &TDane::Miasto);
    auto *recognise = new QPushButton(QStringLiteral("Rozpoznaj po kodzie"));
    lf->addRow(QString(), recognise);
    addField(lf, QStringLiteral("Paszport:"), &TDane::Paszport, true);
    if (item) {
        m_invoicePlace = new QLineEdit(item->Texts[2]);
        m_parents = new QLineEdit(item->Texts[1]);
        m_birthPlace = new QLineEdit(item->Texts[3]);
        m_birthDate = new TqorPoleDaty(true);
        m_birthDate->setData(item->Dates[0]);
        lf->addRow(QStringLiteral("Miejsce wystawienia faktury:"), m_invoicePlace);
        lf->addRow(QStringLiteral("Imiona rodziców:"), m_parents);
        auto *birth = new QHBoxLayout;
        birth->addWidget(m_birthDate);
        birth->addWidget(new QLabel(QStringLiteral("miejsce:")));
        birth->addWidget(m_birthPlace);
        lf->addRow(QStringLiteral("Data urodzenia:"), birth);
    }
    rf->addRow(new QLabel(QStringLiteral("Adres wysyłkowy (wpisz tylko jeśli inny niż normalny adres):")));
    addField(rf, QStringLiteral("Adres:"), &TDane::AdresWysylki, true);
    QLineEdit *kodW = addField(rf, QStringLiteral("Kod pocztowy:"), &TDane::KodWysylki, true);
    QLineEdit *miastoW = addField(rf, QStringLiteral("Miejscowość:"), &TDane::MiastoWysylki, true);
    QLineEdit *konto = addField(rf, QStringLiteral("Konto:"), &TDane::Konto);
    auto *setBank = new QPushButton(QStringLiteral("Ustaw automatycznie"));
    rf->addRow(QString(), setBank);
    addField(rf, QStringLiteral("Bank:"), &TDane::Bank);
    m_bankHint = new QLabel;
    rf->addRow(QString(), m_bankHint);

    // Contact fields with their buttons.
    auto withButton = [&](QFormLayout *form, const QString &label, QString TDane::*member, const QString &caption,
                          auto action) {
        auto *button = new QPushButton(caption);
        button->setAutoDefault(false);
        QLineEdit *edit = addField(form, label, member, true, button);
        connect(button, &QPushButton::clicked, this, action);
        return edit;
    };
    auto dial = [](QLineEdit *edit) {
        return [edit] {
            const QString number = TylkoCyfry(edit->text());
            if (number.isEmpty())
                StopWith(QStringLiteral("Wpisz numer telefonu!"));
            QDesktopServices::openUrl(QUrl(QStringLiteral("tel:") + number));
        };
    };
    for (auto [label, member] : {std::pair{QStringLiteral("Komórka:"), &TDane::komorka},
                                 std::pair{QStringLiteral("Faks:"), &TDane::faks},
                                 std::pair{QStringLiteral("Telefon:"), &TDane::telefon}}) {
        auto *b = new QPushButton(QStringLiteral("Zadzwoń"));
        b->setAutoDefault(false);
        QLineEdit *edit = addField(rf, label, member, true, b);
        connect(b, &QPushButton::clicked, this, [d = dial(edit)] {
            try { d(); } catch (const QorError &e) { ShowErrorMessage(e.text()); }
        });
    }
    withButton(rf, QStringLiteral("Email:"), &TDane::email, QStringLiteral("Napisz"), &TeEdycjaDanych::openMail);
    withButton(rf, QStringLiteral("WWW:"), &TDane::www, QStringLiteral("Otwórz"), &TeEdycjaDanych::openWww);
    addField(lf, QStringLiteral("Dowód osobisty:"), &TDane::Dowod, true);
    addField(lf, QStringLiteral("Wydany przez:"), &TDane::dowodWystawca, true);
    addField(lf, QStringLiteral("Data wydania:"), &TDane::dowodDataW, true);
    addField(lf, QStringLiteral("Numer rejestracyjny pojazdu:"), &TDane::samochod, true);
    m_tabs->addTab(address, QStringLiteral(" Dane adresowe "));

    if (item) {
        auto *sales = new QWidget;
        auto *sf = formIn(sales);
        const char *levels[] = {"standardowy", "cena 2", "cena 3"};
        auto *priceRow = new QHBoxLayout;
        for (int i = 0; i < 3; ++i) {
            m_price[i] = new QRadioButton(QString::fromUtf8(levels[i]));
            priceRow->addWidget(m_price[i]);
        }
        m_price[item->Flags[1] ? 1 : item->Flags[2] ? 2 : 0]->setChecked(true);
        sf->addRow(QStringLiteral("Poziom cen:"), priceRow);
        auto spin = [](int value) {
            auto *s = new QSpinBox;
            s->setRange(0, 100000);
            s->setValue(value);
            return s;
        };
        m_discount = spin(item->ConstDiscount);
        m_margin = spin(item->ConstMargin);
        m_paymentDays = spin(item->PaymentDays);
        sf->addRow(QStringLiteral("Stały rabat:"), m_discount);
        sf->addRow(QStringLiteral("Stała marża:"), m_margin);
        m_vat = new QCheckBox(QStringLiteral("złożył upoważnienie VAT"));
        m_vat->setChecked(bool(item->Flags[3]));
        sf->addRow(QString(), m_vat);
        m_remarks = new QPlainTextEdit(item->Texts[10]);
        sf->addRow(QStringLiteral("Uwagi:"), m_remarks);
        auto *days = new QHBoxLayout;
        days->addWidget(m_paymentDays);
        days->addWidget(new QLabel(QStringLiteral("zero jeśli brak")));
        sf->addRow(QStringLiteral("Stały termin płatności:"), days);
        m_tabs->addTab(sales, QStringLiteral(" Opcje sprzedaży "));
    } else {
        m_tabs->tabBar()->hide();
    }
    root->addWidget(m_tabs, 1);

    // "Ustaw litery po ludzku" on the left, apart from the buttons that close the window.
    auto *bottom = new QHBoxLayout;
    auto *letters = new QPushButton(QStringLiteral("Ustaw litery po ludzku"));
    letters->setAutoDefault(false);
    bottom->addWidget(letters);
    bottom->addStretch();
    QDialogButtonBox *buttons =
        OkCancelButtons(this, QStringLiteral("Zastosuj i zamknij"), QStringLiteral("Anuluj"), [this] { bZastosujClick(); });
    buttons->button(QDialogButtonBox::Cancel)->setAutoDefault(false);
    bottom->addWidget(buttons);
    root->addLayout(bottom);
    connect(letters, &QPushButton::clicked, this, &TeEdycjaDanych::humanLetters);

    for (QLineEdit *e : {nip, regon, pesel})
        connect(e, &QLineEdit::textChanged, this, &TeEdycjaDanych::checkIdentifiers);
    if (m_invoicePlace)
        connect(m_invoicePlace, &QLineEdit::textChanged, this, &TeEdycjaDanych::checkIdentifiers);
    connect(kod, &QLineEdit::textChanged, this, [this, kod, miasto] { postalCodeChanged(kod, miasto); });
    connect(kodW, &QLineEdit::textChanged, this, [this, kodW, miastoW] { postalCodeChanged(kodW, miastoW); });
    connect(recognise, &QPushButton::clicked, this, [kod, miasto, kodW, miastoW] {
        if (const QString t = MiastoDlaKodu(kod->text()); !t.isEmpty())
            miasto->setText(t);
        if (const QString t = MiastoDlaKodu(kodW->text()); !t.isEmpty())
            miastoW->setText(t);
    });
    connect(konto, &QLineEdit::textEdited, this, &TeEdycjaDanych::accountEdited);
    connect(konto, &QLineEdit::textChanged, this, &TeEdycjaDanych::checkIdentifiers);
    connect(setBank, &QPushButton::clicked, this, &TeEdycjaDanych::setBankFromAccount);

    // Enter in a one-line field moves on, as in every entry window.
    for (QWidget *w : findChildren<QWidget *>())
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QCheckBox *>(w))
            w->installEventFilter(this);

    if (hideOptional)
        for (QLineEdit *e : m_edits)
            if (e->property("tag").toInt() == kOptionalTag) {
                e->hide();
                for (const char *name : {"caption", "row"})
                    if (auto *w = qobject_cast<QWidget *>(e->property(name).value<QObject *>()))
                        w->hide();
            }
    checkIdentifiers();
    m_bankHint->setText(UwagaOBanku(konto->text()));
    id->setFocus();
    m_snapshot.take();
}

void TeEdycjaDanych::reject()
{
    if (CloseWithoutEdits(m_snapshot.changed() || m_taxBlockEdited, QStringLiteral("?Zapisać zmiany w danych?"),
                          [this] { bZastosujClick(); }))
        QDialog::reject();
}

bool TeEdycjaDanych::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
            if (auto *combo = qobject_cast<QComboBox *>(watched); combo && combo->view()->isVisible())
                return false;
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TeEdycjaDanych::setWarning(QLineEdit *edit, bool warn)
{
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, warn ? warningColour() : QColor(Qt::white));
    edit->setPalette(p);
}

void TeEdycjaDanych::checkIdentifiers()
{
    QLineEdit *regon = field(&TDane::Regon);
    QLineEdit *pesel = field(&TDane::PEsel);
    QLineEdit *nip = field(&TDane::NIP);
    setWarning(regon, !RegonWEdycjiPoprawny(regon->text()));
    setWarning(pesel, !PeselWEdycjiPoprawny(pesel->text()));
    const NipWEdycji n = SprawdzNipWEdycji(nip->text());
    setWarning(nip, !n.ok);
    m_nipLabel->setText(n.label);
    setWarning(field(&TDane::Konto), !KontoWEdycjiPoprawne(field(&TDane::Konto)->text()));
}

void TeEdycjaDanych::nameSourceChanged()
{
    const QString firma = field(&TDane::Firma)->text();
    field(&TDane::Nazwa)->setText(firma.isEmpty() ? field(&TDane::ImieNazwisko)->text() : firma);
}

void TeEdycjaDanych::postalCodeChanged(QLineEdit *code, QLineEdit *town)
{
    if (code->text().size() == 6 && town->text().isEmpty())
        if (const QString t = MiastoDlaKodu(code->text()); !t.isEmpty())
            town->setText(t);
}

void TeEdycjaDanych::accountEdited()
{
    // Only while the user types in the account field (textEdited), never on a preset.
    setBankFromAccount();
}

void TeEdycjaDanych::setBankFromAccount()
{
    const QString account = field(&TDane::Konto)->text();
    // A name the directory does not know leaves the typed bank as it is; the directory's
    // explanation is shown beside the field, never stored.
    if (const QString bank = RozpoznanyBank(account); !bank.isEmpty())
        field(&TDane::Bank)->setText(bank);
    m_bankHint->setText(UwagaOBanku(account));
}

void TeEdycjaDanych::humanLetters()
{
    TDane d = party();
    UstawLiteryPoLudzku(d);
    for (auto it = m_edits.begin(); it != m_edits.end(); ++it) {
        const QString *value = reinterpret_cast<const QString *>(reinterpret_cast<const char *>(&d) + it.key());
        it.value()->setText(*value);
    }
}

void TeEdycjaDanych::openMail()
{
    const QString mail = field(&TDane::email)->text().trimmed();
    if (!PoprawnyAdresEmail(mail)) {
        ShowErrorMessage(QStringLiteral("%Wpisz poprawny adres email!"));
        return;
    }
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + mail));
}

void TeEdycjaDanych::openWww()
{
    const QString www = field(&TDane::www)->text().trimmed();
    if (!PoprawnyAdresWww(www)) {
        ShowErrorMessage(QStringLiteral("%Wpisz poprawny adres strony internetowej!"));
        return;
    }
    QDesktopServices::openUrl(QUrl(AdresWwwDoOtwarcia(www)));
}

TDane TeEdycjaDanych::party() const
{
    TDane d = m_original;
    for (auto it = m_edits.begin(); it != m_edits.end(); ++it) {
        QString *value = reinterpret_cast<QString *>(reinterpret_cast<char *>(&d) + it.key());
        *value = it.value()->text();
    }
    // A directory marker kept from older data is not a bank's name.
    if (JestZnacznikiemBanku(d.Bank))
        d.Bank.clear();
    return d;
}

void TeEdycjaDanych::applyTo(tQorItem &item) const
{
    item.Party = party();
    if (!m_group)
        return;
    item.TaxBlock = m_taxBlock;
    item.Texts[9] = m_group->currentText().trimmed();
    item.Default = m_default->isChecked();
    item.Texts[1] = m_parents->text();
    item.Texts[2] = m_invoicePlace->text();
    item.Texts[3] = m_birthPlace->text();
    item.Dates[0] = m_birthDate->data();
    item.Flags[1] = m_price[1]->isChecked();
    item.Flags[2] = m_price[2]->isChecked();
    item.Flags[3] = m_vat->isChecked();
    item.ConstDiscount = m_discount->value();
    item.ConstMargin = m_margin->value();
    item.PaymentDays = m_paymentDays->value();
    item.Texts[10] = m_remarks->toPlainText();
}

void TeEdycjaDanych::bZastosujClick()
{
    if (m_birthDate)
        m_birthDate->sprawdzonaData(QStringLiteral("Data urodzenia"));
    // A wrong account sends money astray: such numbers are kept only when the user says so.
    if (const QStringList faults = BledneNumery(party()); !faults.isEmpty()
        && !Ask(QStringLiteral("Niektóre numery są błędne. Czy mimo to zapisać dane?\n") + faults.join(QLatin1Char('\n'))))
        return;
    if (BrakWaznychDanych(party())
        && !Ask(QStringLiteral("Nie wprowadziłeś żadnych z ważnych danych. Czy na pewno chcesz kontynuować?\r\n"
                               "Dane kontrahenta powinny zawierać przynajmniej nazwę i adres.")))
        return;
    if (m_group)
        DodajDoHistoriiGrup(m_group->currentText());
    accept();
}

bool EditParty(tQorItem *item, QWidget *parent)
{
    if (!item)
        return false;
    TeEdycjaDanych window(item, item->Party, false, parent);
    if (window.exec() != QDialog::Accepted)
        return false;
    window.applyTo(*item);
    return true;
}

std::unique_ptr<tQorItem> NewParty(QWidget *parent)
{
    auto item = std::make_unique<tQorItem>();
    TeEdycjaDanych window(item.get(), item->Party, false, parent);
    window.setWindowTitle(QStringLiteral("Nowe dane"));
    if (window.exec() != QDialog::Accepted)
        return nullptr;
    window.applyTo(*item);
    return item;
}

bool EditPartyBlock(TDane &party, bool hideOptional, QWidget *parent)
{
    TeEdycjaDanych window(nullptr, party, hideOptional, parent);
    if (hideOptional)
        window.setWindowTitle(QStringLiteral("Nowe dane"));
    if (window.exec() != QDialog::Accepted)
        return false;
    party = window.party();
    return true;
}

tQorItem *AddNewContractor(QWidget *parent)
{
    tQorList *list = Database(db::Kontrahenci);
    if (!list)
        return nullptr;
    std::unique_ptr<tQorItem> item = NewParty(parent);
    if (!item)
        return nullptr;
    tQorItem *party = item.get();
    list->Add(std::move(item));
    list->Save();
    SetCurrentContractor(party);
    return party;
}
