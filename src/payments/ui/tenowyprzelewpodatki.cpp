/*
 * Runs a four-page wizard dialog for one tax payment. The pages cover the slip layout and payment
 * mode, the payer, the recipient (a tax office or a contractor), and the amount and slip fields.
 * The constructor builds the pages, then fills them from the user, office and contractor databases
 * and from saved settings while m_updating holds back the handler chains. The handlers recompute
 * dependent fields in chains: a NIP change picks the office and the identifier, which feeds
 * recipientChanged for the recipient account, which feeds accountChanged for the bank name. finish
 * checks every page through validatePage, builds the payment with przelew and passes it to
 * DrukujPodatek; it journals the payment only when a real print, not a preview, succeeded. Failed
 * checks and actions surface as QorError, which run shows as a message and finish passes on.
 */
#include "payments/ui/tenowyprzelewpodatki.h"

#include "app/messages.h"
#include "app/qorerror.h"
#include "app/settings.h"
#include "app/ui/launchercommands.h"
#include "app/ui/qorclickablelabel.h"
#include "parties/partyedit.h"
#include "parties/partyrecord.h"
#include "parties/partysearch.h"
#include "parties/partyselection.h"
#include "payments/ui/slipfieldpreview.h"
#include "printing/dprinter.h"
#include "printing/paymentorder.h"
#include "printing/printoptions.h"
#include "printing/taxslips.h"
#include "printing/ui/printoptionswindows.h"
#include "reference/banks.h"
#include "reference/postalcodes.h"
#include "reference/taxoffices.h"
#include "reference/ui/teedycjaurzedow.h"
#include "rules/amounts.h"
#include "rules/amountwords.h"
#include "rules/identifiers.h"
#include "rules/periods.h"
#include "rules/taxforms.h"
#include "storage/databases.h"
#include "storage/qoritem.h"
#include "storage/qorlist.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The settings section for every field; loadSettings and saveSettings must use the same key names
// under it.
const QString kSekcja = QStringLiteral("Zetorek\\NowyPrzelew");
// The "no date" marker. It is also the minimum of every date edit, so dateOf turns it into a null
// QorDateTime and setDateOf turns a null back into it.
const QDate kBrakDaty(1899, 12, 30);

// Builds a calendar-popup date edit that starts at the no-date marker. When optional is set,
// QDateEdit shows "(brak)" while the value equals the minimum, that is, until a real date is
// picked.
QDateEdit *dateEdit(const QString &name, bool optional)
{
    auto *e = new QDateEdit;
    e->setObjectName(name);
    e->setCalendarPopup(true);
    e->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    e->setMinimumDate(kBrakDaty);
    e->setDate(kBrakDaty); // no date until one is chosen
    if (optional)
        e->setSpecialValueText(QStringLiteral("(brak)"));
    return e;
}

// Lets the handlers tell "not chosen" apart from a real date: the marker reads as a null
// QorDateTime.
QorDateTime dateOf(const QDateEdit *e)
{
    return e->date() == kBrakDaty ? QorDateTime() : QorDateTime::fromDate(e->date());
}

void setDateOf(QDateEdit *e, QorDateTime d)
{
    e->setDate(d.isNull() ? kBrakDaty : d.date());
}

QLineEdit *lineEdit(const QString &name, int maxLength = 0)
{
    auto *e = new QLineEdit;
    e->setObjectName(name);
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

QComboBox *combo(const QString &name, bool editable)
{
    auto *c = new QComboBox;
    c->setObjectName(name);
    c->setEditable(editable);
    if (editable)
        c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

// Yellow background for content that is not accepted; an empty style sheet restores the normal
// look.
void setColour(QWidget *w, bool ok)
{
    w->setStyleSheet(ok ? QString() : QStringLiteral("background-color: yellow;"));
}

// Never raises. Text that does not parse gives a default Kwota, so the value getters can be called
// at any time.
Kwota amountIn(const QLineEdit *e)
{
    const std::optional<Kwota> k = OdczytajKwote(e->text());
    return k ? *k : Kwota();
}

// An amount typed into an amount field: none, or one from 0 to 2 147 483 647 zł.
Kwota checkedAmount(const QLineEdit *e, const QString &what)
{
    // Empty text is accepted and gives a default Kwota; only text that is present but wrong stops
    // the check.
    if (e->text().trimmed().isEmpty())
        return Kwota();
    const std::optional<Kwota> k = OdczytajKwote(e->text());
    // Text that is not a number stops the check with a message naming the field.
    if (!k)
        StopWith(QStringLiteral("%1 nie jest liczbą!\n%2").arg(e->text(), what));
    // The sign is tested on units() and the ceiling in whole zloty. For example "0" passes, "-1"
    // fails, and 2 147 483 647,01 zł is over the ceiling and fails.
    if (k->units() < 0 || *k > Kwota::fromZlote(2147483647))
        StopWith(QStringLiteral("Nieprawidłowa kwota: %1\n%2 musi być liczbą od 0 do 2 147 483 647 zł.")
                     .arg(e->text(), what));
    return *k;
}

// A word-wrapped label, used for the indented notes under the radio buttons.
QLabel *note(const QString &text)
{
    auto *l = new QLabel(text);
    l->setWordWrap(true);
    return l;
}

} // namespace

TeNowyPrzelewPodatki::TeNowyPrzelewPodatki(QWidget *parent) : TqorWizard(parent)
{
    setObjectName(QStringLiteral("TeNowyPrzelewPodatki"));
    setWindowTitle(QStringLiteral("Nowy przelew podatkowy"));
    // The pages are added in this order. validatePage relies on it: index 1 is the payer, 2 the
    // recipient and 3 the payment.
    addPage(buildFormPage(), QStringLiteral(" Formularz |Wybierz rodzaj formularza"));
    addPage(buildPayerPage(), QStringLiteral(" Płatnik |Dane do przelewu"));
    addPage(buildOfficePage(), QStringLiteral(" Urząd |Nazwa i dane urzędu skarbowego, urzędu gminy"));
    addPage(buildPaymentPage(), QStringLiteral(" Przelew|Kwota, drukowanie"));
    stepList()->setSteps({QStringLiteral("Wybierz rodzaj formularza"), QStringLiteral("Dane do przelewu"),
                          QStringLiteral("Nazwa i dane urzędu skarbowego, urzędu gminy"),
                          QStringLiteral("Kwota, drukowanie")});
    backButton()->setText(QStringLiteral("Anuluj"));

    // Opening: the period of the month before today, the offices, payers, contractors and
    // quick payments.
    m_updating = true;
    // m_updating was set just above, so filling the combos and loading settings do not start the
    // nipChanged, recipientChanged and recalculateInterest chains half-built. showEvent runs them
    // once later.
    const QorDateTime today = QorDateTime::today();
    cbOkres->addItems(OkresyPodatkowe());
    // The default is an index into the period list plus a year, both taken from the month before
    // today.
    const OkresDomyslny okres = OkresPoprzedniegoMiesiaca(today);
    cbOkres->setCurrentIndex(okres.indeks);
    cbRok->addItems(LataOkresu(today));
    // cbRok is editable, so setCurrentText puts the year into its edit text even when LataOkresu
    // did not list it.
    cbRok->setCurrentText(QString::number(okres.rok));
    fillOffices();
    fillPayers();
    fillContractors();
    QStringList quick;
    // Fills the visible names and m_quickCodes side by side. quickPaymentChosen depends on combo
    // row i matching code i.
    WypelnijSzybkiePlatnosci(quick, m_quickCodes);
    cbSzybkaPlatnosc->addItems(quick);
    // Runs after every list is filled, so the saved indices are clamped against the real counts.
    loadSettings();
    // Only selects the current user's row when that user is among the payers. The payer's details
    // are copied later, in showEvent.
    if (tQorItem *user = CurrentUser(); user && m_payers.contains(user))
        eNazwaDluznika->setCurrentIndex(int(m_payers.indexOf(user)));
    m_updating = false;
    setCurrentPage(0);
}

// ---------------------------------------------------------------- pages

QWidget *TeNowyPrzelewPodatki::buildFormPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *uklad = new QGroupBox(QStringLiteral("Rodzaj wydruku"));
    auto *ul = new QVBoxLayout(uklad);
    rbFormularzSkrocony = new QRadioButton(QStringLiteral("P2: wydruk na gotowym na formularzu skróconym"));
    rbFormularz = new QRadioButton(QStringLiteral("P4: wydruk na gotowym formularzu pełnym"));
    rbCzystaKartka = new QRadioButton(QStringLiteral("wydruk na czystej kartce formatu A4"));
    rbFormularzSkrocony->setObjectName(QStringLiteral("rbFormularzSkrocony"));
    rbFormularz->setObjectName(QStringLiteral("rbFormularz"));
    rbCzystaKartka->setObjectName(QStringLiteral("rbCzystaKartka"));
    // These defaults apply only until loadSettings and showEvent override them.
    rbFormularzSkrocony->setChecked(true);
    ul->addWidget(rbFormularzSkrocony);
    ul->addWidget(note(QStringLiteral("      dwie części, płatność w systemie Elixir")));
    ul->addWidget(rbFormularz);
    ul->addWidget(rbCzystaKartka);
    ul->addWidget(note(QStringLiteral("      niezalecane: dwie kartki A4, potrzebna drukarka kolorowa")));
    // Each choice has its own button group, so the three layout buttons exclude one another but do
    // not affect the payment-mode buttons.
    auto *g1 = new QButtonGroup(page);
    g1->addButton(rbFormularzSkrocony);
    g1->addButton(rbFormularz);
    g1->addButton(rbCzystaKartka);

    auto *tryb = new QGroupBox(QStringLiteral("Sposób zapłaty"));
    auto *tl = new QVBoxLayout(tryb);
    rbBezgotowkowy = new QRadioButton(QStringLiteral("przelew bezgotówkowy"));
    rbGotowkowy = new QRadioButton(QStringLiteral("płatność gotówkowa"));
    rbBezgotowkowy->setObjectName(QStringLiteral("rbBezgotowkowy"));
    rbGotowkowy->setObjectName(QStringLiteral("rbGotowkowy"));
    rbBezgotowkowy->setChecked(true);
    auto *g2 = new QButtonGroup(page);
    g2->addButton(rbBezgotowkowy);
    g2->addButton(rbGotowkowy);
    tl->addWidget(rbBezgotowkowy);
    tl->addWidget(rbGotowkowy);
    // Two information marks: the mark opens the explanation, the text beside it names it.
    auto infoLine = [tl](const QString &text, const QString &information) {
        auto *row = new QHBoxLayout;
        row->addWidget(new TQorInfoLabel(information));
        row->addWidget(new QLabel(text), 1);
        tl->addLayout(row);
    };
    infoLine(QStringLiteral("podatki firmy płać z rachunku firmowego"),
             QStringLiteral("Podatki związane z działalnością gospodarczą trzeba płacić z rachunku firmowego, "
                            "zgłoszonego w urzędzie skarbowym."));
    infoLine(QStringLiteral("podatnik VAT nie może płacić VAT gotówką"),
             QStringLiteral("Podatnik VAT nie może płacić podatku VAT gotówką: tylko przelewem ze swojego "
                            "rachunku."));
    // Pre-printed forms are ordered through the launcher's command, when the program has it.
    auto *order = new TqorClickableLabel(QStringLiteral("<u>Zamów formularze przelewu</u>"));
    order->setObjectName(QStringLiteral("lZamowFormularze"));
    // The handler tests false when the launcher has no such command. The label is then disabled
    // and its tooltip changed, and the click lambda checks again before calling.
    const LauncherHandler orderForms = LauncherCommandHandler(LauncherCommand::ZamowFormularze);
    order->setEnabled(bool(orderForms));
    order->setToolTip(orderForms ? QStringLiteral("Zamów gotowe formularze przelewu podatkowego.")
                                 : QStringLiteral("Zamawianie formularzy nie jest dostępne w tej wersji programu."));
    connect(order, &TqorClickableLabel::clicked, this, [orderForms] {
        if (orderForms)
            orderForms();
    });
    layout->addWidget(uklad);
    layout->addWidget(tryb);
    layout->addWidget(order);
    layout->addStretch();
    // Only one button is connected: in a two-button exclusive group, either choice toggles
    // rbBezgotowkowy.
    connect(rbBezgotowkowy, &QRadioButton::toggled, this, [this] { paymentModeChanged(); });
    return page;
}

QWidget *TeNowyPrzelewPodatki::buildPayerPage()
{
    auto *page = new QWidget;
    auto *form = new QGridLayout(page);
    // Editable, so a new payer name can be typed. combo() sets NoInsert, so typing never adds
    // rows, which keeps the rows aligned with m_payers.
    eNazwaDluznika = combo(QStringLiteral("eNazwaDluznika"), true);
    eDluznikAdres = lineEdit(QStringLiteral("eDluznikAdres"));
    eDluznikKod = lineEdit(QStringLiteral("eDluznikKod"), 10);
    eDluznikMiasto = lineEdit(QStringLiteral("eDluznikMiasto"));
    eDluznikKonto = lineEdit(QStringLiteral("eDluznikKonto"));
    lbDluznikBank = new QLabel(QStringLiteral("(bank)"));
    lbDluznikBank->setObjectName(QStringLiteral("lbDluznikBank"));
    bDluznikZastosuj = new QPushButton(QStringLiteral("Dodaj do bazy"));
    bDluznikZastosuj->setObjectName(QStringLiteral("bDluznikZastosuj"));
    bEdycjaBazyDluznikow = new QPushButton(QStringLiteral("Edycja bazy..."));
    bEdycjaBazyDluznikow->setObjectName(QStringLiteral("bEdycjaBazyDluznikow"));
    bSzukajDluznika = new QPushButton(QStringLiteral("Szukaj..."));
    bSzukajDluznika->setObjectName(QStringLiteral("bSzukajDluznika"));
    eNIP = lineEdit(QStringLiteral("eNIP"), 20);
    lbNazwaurzedu = new QLabel(QStringLiteral("nie rozpoznany NIP"));
    lbNazwaurzedu->setObjectName(QStringLiteral("lbNazwaurzedu"));
    lbNazwaurzedu->setWordWrap(true);
    cbRodzajID = combo(QStringLiteral("cbRodzajID"), false);
    // Kinds are added in RodzajeIdentyfikatorow order; nipChanged indexes that same list by
    // cbRodzajID's index.
    for (const RodzajIdentyfikatora &r : RodzajeIdentyfikatorow())
        cbRodzajID->addItem(r.wpis);
    eID = lineEdit(QStringLiteral("eID"), 20);
    // The slip previews are sized in cells: one for the kind letter and 14 for the identifier.
    // nipChanged cuts the identifier to pID->cells().
    pRodzajID = new TqorPodgladPola(1);
    pID = new TqorPodgladPola(14);

    int row = 0;
    // Puts a label with its buddy in column 0 of the current row. It does not advance row; the
    // caller does that.
    auto label = [&](const QString &text, QWidget *buddy) {
        auto *l = new QLabel(text);
        l->setBuddy(buddy);
        form->addWidget(l, row, 0);
    };
    label(QStringLiteral("&Dłużnik (płatnik):"), eNazwaDluznika);
    form->addWidget(eNazwaDluznika, row, 1, 1, 2);
    form->addWidget(bSzukajDluznika, row++, 3);
    label(QStringLiteral("&Adres:"), eDluznikAdres);
    form->addWidget(eDluznikAdres, row++, 1, 1, 3);
    label(QStringLiteral("&Kod, miasto:"), eDluznikKod);
    form->addWidget(eDluznikKod, row, 1);
    form->addWidget(eDluznikMiasto, row++, 2, 1, 2);
    eDluznikKod->setMaximumWidth(90);
    label(QStringLiteral("&Rachunek:"), eDluznikKonto);
    // Takes back the label that label() just placed at (row, 0), so paymentModeChanged can hide it
    // with the account field. It must stay before row++.
    lbDluznikKonto = static_cast<QLabel *>(form->itemAtPosition(row, 0)->widget());
    form->addWidget(eDluznikKonto, row++, 1, 1, 3);
    form->addWidget(lbDluznikBank, row++, 1, 1, 3);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(bDluznikZastosuj);
    buttons->addWidget(bEdycjaBazyDluznikow);
    buttons->addStretch();
    form->addLayout(buttons, row++, 1, 1, 3);
    label(QStringLiteral("&NIP:"), eNIP);
    form->addWidget(eNIP, row, 1);
    form->addWidget(lbNazwaurzedu, row++, 2, 1, 2);
    eNIP->setMaximumWidth(170);
    form->addWidget(new QLabel(QStringLiteral("Identyfikator zobowiązanego na wydruku:")), row++, 0, 1, 4);
    label(QStringLiteral("&Identyfikator:"), cbRodzajID);
    form->addWidget(cbRodzajID, row, 1);
    form->addWidget(eID, row++, 2);
    cbRodzajID->setMaximumWidth(170);
    auto *previews = new QHBoxLayout;
    previews->addWidget(pRodzajID);
    previews->addWidget(pID);
    previews->addStretch();
    form->addLayout(previews, row++, 1, 1, 3);
    form->setRowStretch(row, 1);
    form->setColumnStretch(2, 1);

    // activated fires only on a user choice, not on programmatic index changes, so list refreshes
    // do not reload the payer's details. run turns a QorError into a message.
    connect(eNazwaDluznika, &QComboBox::activated, this, [this] { run([this] { payerChosen(); }); });
    // Fires on every keystroke and on programmatic edit-text changes, so the add/apply button
    // label always matches whether a row is still chosen.
    connect(eNazwaDluznika, &QComboBox::editTextChanged, this, [this] { payerTextChanged(); });
    // textEdited rather than textChanged: only typing triggers the city lookup, not setText from
    // payerChosen.
    connect(eDluznikKod, &QLineEdit::textEdited, this, [this] { postalCodeTyped(); });
    connect(eDluznikKonto, &QLineEdit::textChanged, this, [this] { payerAccountChanged(); });
    connect(bDluznikZastosuj, &QPushButton::clicked, this, [this] { run([this] { applyPayer(); }); });
    connect(bEdycjaBazyDluznikow, &QPushButton::clicked, this, [this] { run([this] { editPayers(); }); });
    connect(bSzukajDluznika, &QPushButton::clicked, this, [this] { run([this] { findPayer(); }); });
    // All three identifier inputs go to nipChanged with their source, which decides the direction
    // of copying between NIP, kind and identifier.
    connect(eNIP, &QLineEdit::textChanged, this, [this] { nipChanged(Zrodlo::Nip); });
    connect(cbRodzajID, &QComboBox::currentIndexChanged, this, [this] { nipChanged(Zrodlo::Rodzaj); });
    connect(eID, &QLineEdit::textChanged, this, [this] { nipChanged(Zrodlo::Id); });
    return page;
}

QWidget *TeNowyPrzelewPodatki::buildOfficePage()
{
    auto *page = new QWidget;
    auto *form = new QGridLayout(page);
    rbUrzadSkarbowy = new QRadioButton(QStringLiteral("płatność dla &urzędu skarbowego"));
    rbUrzadSkarbowy->setObjectName(QStringLiteral("rbUrzadSkarbowy"));
    rbUrzadSkarbowy->setChecked(true);
    rbKontrahent = new QRadioButton(QStringLiteral("płatność dla jednego z &kontrahentów"));
    rbKontrahent->setObjectName(QStringLiteral("rbKontrahent"));
    auto *group = new QButtonGroup(page);
    group->addButton(rbUrzadSkarbowy);
    group->addButton(rbKontrahent);
    // Not editable, so its rows stay aligned with m_offices; wybranyUrzad relies on this.
    cbUrzedy = combo(QStringLiteral("cbUrzedy"), false);
    cbUrzedy->setAccessibleName(QStringLiteral("urząd skarbowy"));
    lbUrzad = new QLabel;
    lbUrzad->setObjectName(QStringLiteral("lbUrzad"));
    lbUrzad->setTextFormat(Qt::RichText);
    cbKonto = combo(QStringLiteral("cbKonto"), false);
    for (const RodzajKonta &k : RodzajeKont())
        cbKonto->addItem(k.wpis);
    // Starts at the default account kind; loadSettings and quick payments may change it.
    cbKonto->setCurrentIndex(kDomyslnyRodzajKonta);
    cbKontrahenci = combo(QStringLiteral("cbKontrahenci"), false);
    cbKontrahenci->setAccessibleName(QStringLiteral("kontrahent"));
    lbKontrahent = new QLabel;
    lbKontrahent->setObjectName(QStringLiteral("lbKontrahent"));
    // Holds the recipient account shown and printed. The initial text is replaced as soon as
    // recipientChanged first runs from showEvent.
    lbKonto = lineEdit(QStringLiteral("lbKonto"));
    lbKonto->setText(QStringLiteral("Tak wyglądać będzie to pole na wydruku."));
    lbRodzajRachunku = new QLabel;
    lbRodzajRachunku->setObjectName(QStringLiteral("lbRodzajRachunku"));
    lbRodzajRachunku->setStyleSheet(QStringLiteral("font-weight: bold;"));
    // Offered only when a microaccount is possible; recipientChanged shows or hides it.
    cbRachunekUrzedu = new QCheckBox(QStringLiteral("wpłać na rachunek &urzędu zamiast na mikrorachunek"));
    cbRachunekUrzedu->setObjectName(QStringLiteral("cbRachunekUrzedu"));
    lbBank = new QLabel;
    lbBank->setObjectName(QStringLiteral("lbBank"));
    bSzukajUrzedu = new QPushButton(QStringLiteral("Szukaj..."));
    bSzukajUrzedu->setObjectName(QStringLiteral("bSzukajUrzedu"));
    bSzukajKontrahenta = new QPushButton(QStringLiteral("Szukaj..."));
    bSzukajKontrahenta->setObjectName(QStringLiteral("bSzukajKontrahenta"));
    bUstawNaStale = new QPushButton(QStringLiteral("Ustaw ten urząd na stałe dla tego NIPu"));
    bUstawNaStale->setObjectName(QStringLiteral("bUstawNaStale"));
    bEdycjaUrzedow = new QPushButton(QStringLiteral("[ edycja danych ]"));
    bEdycjaUrzedow->setObjectName(QStringLiteral("bEdycjaUrzedow"));
    bEdycjaUrzedow->setFlat(true);
    bEdycjaUrzedow->setToolTip(QStringLiteral("Edycja danych urzędów skarbowych"));

    int row = 0;
    form->addWidget(rbUrzadSkarbowy, row++, 0, 1, 3);
    form->addWidget(cbUrzedy, row, 0, 1, 2);
    form->addWidget(bSzukajUrzedu, row++, 2);
    form->addWidget(lbUrzad, row++, 0, 1, 3);
    auto *kontoLabel = new QLabel(QStringLiteral("Rodzaj &rachunku:"));
    kontoLabel->setBuddy(cbKonto);
    form->addWidget(kontoLabel, row, 0);
    form->addWidget(cbKonto, row++, 1, 1, 2);
    auto *officeButtons = new QHBoxLayout;
    officeButtons->addWidget(bUstawNaStale);
    officeButtons->addWidget(bEdycjaUrzedow);
    officeButtons->addStretch();
    form->addLayout(officeButtons, row++, 0, 1, 3);
    form->addWidget(rbKontrahent, row++, 0, 1, 3);
    form->addWidget(cbKontrahenci, row, 0, 1, 2);
    form->addWidget(bSzukajKontrahenta, row++, 2);
    form->addWidget(lbKontrahent, row++, 0, 1, 3);
    auto *accountLabel = new QLabel(QStringLiteral("Rachunek &odbiorcy:"));
    accountLabel->setBuddy(lbKonto);
    form->addWidget(accountLabel, row, 0);
    form->addWidget(lbKonto, row++, 1, 1, 2);
    form->addWidget(lbRodzajRachunku, row, 1);
    form->addWidget(lbBank, row++, 2);
    form->addWidget(cbRachunekUrzedu, row++, 1, 1, 2);
    form->setRowStretch(row, 1);
    form->setColumnStretch(1, 1);

    // A change in the office, contractor or account-kind combo recomputes the recipient account.
    for (QComboBox *c : {cbUrzedy, cbKontrahenci, cbKonto})
        connect(c, &QComboBox::currentIndexChanged, this, [this, c] { recipientChanged(c); });
    // Choosing in a picker chooses its kind of recipient too.
    connect(cbUrzedy, &QComboBox::activated, this, [this] { rbUrzadSkarbowy->setChecked(true); });
    connect(cbKontrahenci, &QComboBox::activated, this, [this] { rbKontrahent->setChecked(true); });
    // Only the button being turned on reacts, so one switch of recipient kind gives one recompute
    // instead of two.
    for (QRadioButton *r : {rbUrzadSkarbowy, rbKontrahent})
        connect(r, &QRadioButton::toggled, this, [this, r](bool on) {
            if (on)
                recipientChanged(r);
        });
    connect(cbRachunekUrzedu, &QCheckBox::toggled, this, [this] { recipientChanged(cbRachunekUrzedu); });
    // Every change to the recipient account, typed or set by code, refreshes the bank name beside
    // it.
    connect(lbKonto, &QLineEdit::textChanged, this, [this] { accountChanged(); });
    connect(bUstawNaStale, &QPushButton::clicked, this, [this] { run([this] { assignNip(); }); });
    connect(bSzukajUrzedu, &QPushButton::clicked, this, [this] { run([this] { findOffice(); }); });
    connect(bSzukajKontrahenta, &QPushButton::clicked, this, [this] { run([this] { findContractor(); }); });
    connect(bEdycjaUrzedow, &QPushButton::clicked, this, [this] { run([this] { editOffices(); }); });
    return page;
}

QWidget *TeNowyPrzelewPodatki::buildPaymentPage()
{
    auto *page = new QWidget;
    auto *form = new QGridLayout(page);
    cbFormularz = combo(QStringLiteral("cbFormularz"), true);
    cbFormularz->addItems(SymboleFormularzy());
    cbFormularz->setToolTip(QString::fromUtf16(kPodpowiedzSymbolu));
    cbOkres = combo(QStringLiteral("cbOkres"), true);
    cbRok = combo(QStringLiteral("cbRok"), true);
    cbZobow = combo(QStringLiteral("cbZobow"), true);
    // The first liability entry is empty, so "no liability" can be chosen from the list.
    cbZobow->addItem(QString());
    cbZobow->addItems(ZobowiazaniaGotowe());
    cbZobow->setToolTip(QString::fromUtf16(kPodpowiedzZobowiazania));
    // The liability text is limited to the number of preview cells, so it always fits on the slip.
    cbZobow->lineEdit()->setMaxLength(kDlugoscZobowiazania);
    pFormularz = new TqorPodgladPola(kDlugoscSymbolu);
    pOkres = new TqorPodgladPola(kDlugoscOkresu);
    pZobow = new TqorPodgladPola(kDlugoscZobowiazania);
    cbSzybkaPlatnosc = combo(QStringLiteral("cbSzybkaPlatnosc"), false);
    ceKwotaZobow = lineEdit(QStringLiteral("ceKwotaZobow"));
    // The due date is optional and shows "(brak)" until set. The payment date is not optional and
    // gets today's date in showEvent.
    deTermin = dateEdit(QStringLiteral("deTermin"), true);
    cbOdsetki = new QCheckBox(QStringLiteral("dolicz odsetki za przeterminowaną płatność"));
    cbOdsetki->setObjectName(QStringLiteral("cbOdsetki"));
    cbOdsetki->setChecked(true);
    cbStawkaOdsetek = combo(QStringLiteral("cbStawkaOdsetek"), false);
    // The order of these items matters. recalculateInterest maps index 1 to the reduced rate,
    // index 2 to the raised rate and anything else to the basic rate.
    cbStawkaOdsetek->addItems({QStringLiteral("stawka podstawowa"), QStringLiteral("stawka obniżona (50%)"),
                               QStringLiteral("stawka podwyższona (150%)")});
    cbStawkaOdsetek->setToolTip(QStringLiteral(
        "Obniżona i podwyższona stawka obowiązują tylko w warunkach, które określa Ordynacja podatkowa; "
        "wybierz je tylko wtedy, gdy Cię dotyczą."));
    lbMaleOdsetki = new QLabel;
    lbMaleOdsetki->setObjectName(QStringLiteral("lbMaleOdsetki"));
    // Hidden until recalculateInterest reports a note to show.
    lbMaleOdsetki->setVisible(false);
    ceKwota = lineEdit(QStringLiteral("ceKwota"));
    lbKwotaSlownie = new QLabel(QStringLiteral("-"));
    lbKwotaSlownie->setObjectName(QStringLiteral("lbKwotaSlownie"));
    lbKwotaSlownie->setWordWrap(true);
    cbDrukujKwote = new QCheckBox(QStringLiteral("Drukuj kwotę..."));
    cbDrukujKwote->setObjectName(QStringLiteral("cbDrukujKwote"));
    cbDrukujKwote->setChecked(true);
    cbDrukujDate = new QCheckBox(QStringLiteral("Drukuj datę na dokumencie..."));
    cbDrukujDate->setObjectName(QStringLiteral("cbDrukujDate"));
    cbDrukujDate->setChecked(true);
    deData = dateEdit(QStringLiteral("deData"), false);
    bUstawieniaWydruku = new QPushButton(QStringLiteral("Dodatkowe opcje wydruków..."));
    bUstawieniaWydruku->setObjectName(QStringLiteral("bUstawieniaWydruku"));

    int row = 0;
    // Unlike the payer page's helper, this one advances row itself and can place an extra widget
    // in column 2.
    auto line = [&](const QString &text, QWidget *field, QWidget *extra = nullptr) {
        auto *l = new QLabel(text);
        l->setBuddy(field);
        form->addWidget(l, row, 0);
        form->addWidget(field, row, 1);
        if (extra)
            form->addWidget(extra, row, 2);
        ++row;
    };
    line(QStringLiteral("&Symbol formularza:"), cbFormularz, pFormularz);
    auto *okres = new QHBoxLayout;
    okres->addWidget(cbOkres, 1);
    okres->addWidget(cbRok);
    auto *okresLabel = new QLabel(QStringLiteral("&Okres, rok:"));
    okresLabel->setBuddy(cbOkres);
    form->addWidget(okresLabel, row, 0);
    form->addLayout(okres, row, 1);
    form->addWidget(pOkres, row++, 2);
    line(QStringLiteral("&Identyfikacja zobowiązania:"), cbZobow);
    // The liability preview takes its own row below the combo, spanning two columns.
    form->addWidget(pZobow, row++, 1, 1, 2);
    line(QStringLiteral("Szybka &płatność:"), cbSzybkaPlatnosc);
    line(QStringLiteral("Kwota &zobowiązania:"), ceKwotaZobow);
    line(QStringLiteral("&Termin płatności:"), deTermin);
    form->addWidget(cbOdsetki, row, 1);
    form->addWidget(cbStawkaOdsetek, row++, 2);
    form->addWidget(lbMaleOdsetki, row++, 1, 1, 2);
    line(QStringLiteral("&Kwota:"), ceKwota, cbDrukujKwote);
    form->addWidget(lbKwotaSlownie, row++, 1, 1, 2);
    line(QStringLiteral("&Data zapłaty:"), deData, cbDrukujDate);
    form->addWidget(bUstawieniaWydruku, row++, 1);
    form->setRowStretch(row, 1);
    form->setColumnStretch(1, 1);

    // editTextChanged also fires on setEditText, so quick payments, loaded settings and interest
    // results refresh the previews too.
    for (QComboBox *c : {cbFormularz, cbOkres, cbRok, cbZobow})
        connect(c, &QComboBox::editTextChanged, this, [this] { previewsChanged(); });
    // The form symbol also takes part in choosing the office account, so it recomputes the
    // recipient as well.
    connect(cbFormularz, &QComboBox::editTextChanged, this, [this] { recipientChanged(cbFormularz); });
    connect(cbSzybkaPlatnosc, &QComboBox::activated, this, [this] { run([this] { quickPaymentChosen(); }); });
    // Any input of the interest calculation triggers a recalculation: liability amount, both
    // dates, the on/off box and the rate.
    connect(ceKwotaZobow, &QLineEdit::textChanged, this, [this] { recalculateInterest(); });
    connect(deTermin, &QDateEdit::dateChanged, this, [this] { recalculateInterest(); });
    connect(deData, &QDateEdit::dateChanged, this, [this] { recalculateInterest(); });
    connect(cbOdsetki, &QCheckBox::toggled, this, [this] { recalculateInterest(); });
    connect(cbStawkaOdsetek, &QComboBox::currentIndexChanged, this, [this] { recalculateInterest(); });
    // The amount in words follows both the typed amount and the choice to print it.
    connect(ceKwota, &QLineEdit::textChanged, this, [this] { amountChanged(); });
    connect(cbDrukujKwote, &QCheckBox::toggled, this, [this] { amountChanged(); });
    connect(bUstawieniaWydruku, &QPushButton::clicked, this, [this] { run([this] { printSettings(); }); });
    return page;
}

// ---------------------------------------------------------------- lists

void TeNowyPrzelewPodatki::fillPayers()
{
    // The typed text is kept so a refresh does not lose what the user entered.
    const QString text = eNazwaDluznika->currentText();
    // The previous guard value is restored rather than cleared, so a call from inside a guarded
    // section stays guarded.
    const bool was = m_updating;
    m_updating = true;
    eNazwaDluznika->clear();
    m_payers = PartiesOf(Database(db::Uzytkownicy));
    for (tQorItem *p : m_payers)
        eNazwaDluznika->addItem(PartyControlLine(p->Party, PartyControlKind::LookupCombo));
    // No row is selected after a refresh; callers that want a payer set the index themselves.
    eNazwaDluznika->setCurrentIndex(-1);
    eNazwaDluznika->setEditText(text);
    m_updating = was;
}

void TeNowyPrzelewPodatki::fillOffices()
{
    const bool was = m_updating;
    m_updating = true;
    cbUrzedy->clear();
    QList<WierszUrzedu> lines;
    WypelnijListeUrzedow(lines, true);
    // m_offices is rebuilt in step with the combo rows, one office per line.
    m_offices.clear();
    for (const WierszUrzedu &w : lines) {
        m_offices << w.urzad;
        cbUrzedy->addItem(w.tekst);
    }
    // Starts with no office chosen; nipChanged or a saved NIP may select one.
    cbUrzedy->setCurrentIndex(-1);
    m_updating = was;
}

void TeNowyPrzelewPodatki::fillContractors()
{
    const bool was = m_updating;
    m_updating = true;
    cbKontrahenci->clear();
    m_contractors = PartiesOf(Database(db::Kontrahenci));
    for (tQorItem *p : m_contractors)
        cbKontrahenci->addItem(PartyControlLine(p->Party, PartyControlKind::LookupCombo));
    // As with offices, no contractor is selected after filling.
    cbKontrahenci->setCurrentIndex(-1);
    m_updating = was;
}

// ---------------------------------------------------------------- values

Kwota TeNowyPrzelewPodatki::kwota() const
{
    return amountIn(ceKwota);
}

Kwota TeNowyPrzelewPodatki::kwotaZobowiazania() const
{
    return amountIn(ceKwotaZobow);
}

int TeNowyPrzelewPodatki::rodzaj() const
{
    // Layout numbers 0 = short form, 1 = full form, 2 = blank A4, the same numbering stored under
    // "Uklad". RodzajDlaUkladu maps them to the printer's kind.
    return RodzajDlaUkladu(rbFormularz->isChecked() ? 1 : rbCzystaKartka->isChecked() ? 2 : 0);
}

tQorItem *TeNowyPrzelewPodatki::wybranyPlatnik() const
{
    const int i = eNazwaDluznika->currentIndex();
    // A row counts as chosen only while the edit text still equals that row's text. For example,
    // after picking a payer and then editing the name, the index remains but the texts differ, so
    // nullptr comes back and the button offers to add a new entry.
    if (i < 0 || i >= m_payers.size() || eNazwaDluznika->currentText() != eNazwaDluznika->itemText(i))
        return nullptr;
    return m_payers.at(i);
}

TUrzadSkarbowy *TeNowyPrzelewPodatki::wybranyUrzad() const
{
    const int i = cbUrzedy->currentIndex();
    // Gives nullptr for the -1 index left by fillOffices.
    return i >= 0 && i < m_offices.size() ? m_offices.at(i) : nullptr;
}

tQorItem *TeNowyPrzelewPodatki::wybranyKontrahent() const
{
    const int i = cbKontrahenci->currentIndex();
    return i >= 0 && i < m_contractors.size() ? m_contractors.at(i) : nullptr;
}

// Builds the payment from the current widget contents without checking them; finish calls it only
// after every page passed validatePage.
PrzelewPodatkowy TeNowyPrzelewPodatki::przelew() const
{
    PrzelewPodatkowy p;
    p.rodzaj = rodzaj();
    p.platnik.Nazwa = eNazwaDluznika->currentText().trimmed();
    p.platnik.Adres = eDluznikAdres->text();
    p.platnik.Kod = eDluznikKod->text();
    p.platnik.Miasto = eDluznikMiasto->text();
    p.platnik.NIP = eNIP->text();
    p.platnik.Konto = eDluznikKonto->text();
    // The bank text comes from the label, which payerAccountChanged keeps in step with the account
    // field.
    p.platnik.Bank = lbDluznikBank->text();
    // The recipient follows the radio choice; with nothing chosen, odbiorca keeps its default.
    if (rbUrzadSkarbowy->isChecked()) {
        if (TUrzadSkarbowy *u = wybranyUrzad())
            p.odbiorca = UrzadJakoDane(u);
    } else if (tQorItem *k = wybranyKontrahent()) {
        p.odbiorca = k->Party;
    }
    // Taken from the editable field, so a hand-edited account is what gets printed.
    p.konto = lbKonto->text().trimmed();
    // Symbol, period, liability and identifier come from the previews, that is, the text as
    // formatted for the slip, not the raw combo text.
    p.symbol = pFormularz->text();
    p.okres = pOkres->text();
    p.zobowiazanie = pZobow->text();
    p.rodzajId = LiteraRodzaju(cbRodzajID->currentText());
    p.identyfikator = pID->text();
    p.kwota = kwota();
    p.data = dateOf(deData);
    p.drukujKwote = cbDrukujKwote->isChecked();
    p.drukujDate = cbDrukujDate->isChecked();
    p.gotowka = rbGotowkowy->isChecked();
    return p;
}

// ---------------------------------------------------------------- settings

void TeNowyPrzelewPodatki::loadSettings()
{
    // Each reader returns def when the key is absent from kSekcja.
    auto s = [](const char *name, const QString &def = QString()) {
        return RegReadString(kSekcja, QString::fromLatin1(name), def);
    };
    auto b = [](const char *name, bool def) { return RegReadBool(kSekcja, QString::fromLatin1(name), def); };
    auto i = [](const char *name, int def) { return RegReadInt(kSekcja, QString::fromLatin1(name), def); };
    cbDrukujKwote->setChecked(b("cbDrukujKwote", true));
    cbDrukujDate->setChecked(b("cbDrukujDate", true));
    ceKwota->setText(s("ceKwota"));
    (b("rbGotowkowy", false) ? rbGotowkowy : rbBezgotowkowy)->setChecked(true);
    const int uklad = i("Uklad", 0);
    (uklad == 1 ? rbFormularz : uklad == 2 ? rbCzystaKartka : rbFormularzSkrocony)->setChecked(true);
    cbFormularz->setEditText(s("cbFormularz"));
    // Period and year default to the constructor's choice, so a missing key keeps the month before
    // today.
    cbOkres->setEditText(s("cbOkres", cbOkres->currentText()));
    cbRok->setEditText(s("cbRok", cbRok->currentText()));
    // Saved indices are clamped to the current list. For example, a saved 7 with five entries
    // becomes 4, and -1 becomes 0.
    cbRodzajID->setCurrentIndex(std::clamp(i("cbRodzajID", 0), 0, cbRodzajID->count() - 1));
    cbZobow->setEditText(s("cbZobow"));
    eID->setText(s("eID"));
    eNIP->setText(s("eNIP"));
    cbKonto->setCurrentIndex(std::clamp(i("cbKonto", kDomyslnyRodzajKonta), 0, cbKonto->count() - 1));
    cbOdsetki->setChecked(b("cbOdsetki", true));
    cbSzybkaPlatnosc->setCurrentIndex(std::clamp(i("cbSzybkaPlatnosc", 0), 0, cbSzybkaPlatnosc->count() - 1));
    ceKwotaZobow->setText(s("ceKwotaZobow"));
    (b("rbKontrahent", false) ? rbKontrahent : rbUrzadSkarbowy)->setChecked(true);
}

void TeNowyPrzelewPodatki::saveSettings()
{
    // Every value goes through RegWriteString, so flags are written as the texts SettingBoolText
    // gives.
    const QString t = SettingBoolText(true), f = SettingBoolText(false);
    auto flag = [&](bool on) { return on ? t : f; };
    // The same layout numbering that loadSettings reads back into the radio buttons.
    const int uklad = rbFormularz->isChecked() ? 1 : rbCzystaKartka->isChecked() ? 2 : 0;
    // Each key here must match its name in loadSettings, or the value is lost on the next opening.
    const QList<QPair<QString, QString>> values = {
        {QStringLiteral("cbDrukujKwote"), flag(cbDrukujKwote->isChecked())},
        {QStringLiteral("cbDrukujDate"), flag(cbDrukujDate->isChecked())},
        {QStringLiteral("ceKwota"), ceKwota->text()},
        {QStringLiteral("rbGotowkowy"), flag(rbGotowkowy->isChecked())},
        {QStringLiteral("Uklad"), QString::number(uklad)},
        {QStringLiteral("cbFormularz"), cbFormularz->currentText()},
        {QStringLiteral("cbOkres"), cbOkres->currentText()},
        {QStringLiteral("cbRok"), cbRok->currentText()},
        {QStringLiteral("cbRodzajID"), QString::number(cbRodzajID->currentIndex())},
        {QStringLiteral("cbZobow"), cbZobow->currentText()},
        {QStringLiteral("eID"), eID->text()},
        {QStringLiteral("eNIP"), eNIP->text()},
        {QStringLiteral("cbKonto"), QString::number(cbKonto->currentIndex())},
        {QStringLiteral("cbOdsetki"), flag(cbOdsetki->isChecked())},
        {QStringLiteral("cbSzybkaPlatnosc"), QString::number(cbSzybkaPlatnosc->currentIndex())},
        {QStringLiteral("ceKwotaZobow"), ceKwotaZobow->text()},
        {QStringLiteral("rbKontrahent"), flag(rbKontrahent->isChecked())},
    };
    for (const auto &[name, value] : values)
        RegWriteString(kSekcja, name, value);
}

// ---------------------------------------------------------------- handlers

void TeNowyPrzelewPodatki::run(const std::function<void()> &work)
{
    // Runs an action and turns a QorError into an error message, so a failed button action leaves
    // the window open. Page checks in finish are not wrapped this way.
    try {
        work();
    } catch (const QorError &e) {
        ShowErrorMessage(e.text());
    }
}

void TeNowyPrzelewPodatki::showEvent(QShowEvent *event)
{
    TqorWizard::showEvent(event);
    // The derived fields are set up only on the first show; later shows keep what the user
    // changed.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    // The printer option for ready-made forms overrides the saved layout with the full form.
    if (dpOptions().FormularzeDomyslnie)
        rbFormularz->setChecked(true);
    // The payment date is not among the saved settings; it starts at today on each opening.
    deData->setDate(QDate::currentDate());
    // Derived fields are computed once, in dependency order: payer account visibility, office and
    // identifier from the NIP, then the recipient account, amount in words, previews and interest.
    paymentModeChanged();
    nipChanged(Zrodlo::Brak);
    recipientChanged(nullptr);
    amountChanged();
    previewsChanged();
    recalculateInterest();
    // A payer preselected in the constructor has its details copied now; otherwise only the button
    // label is set.
    if (wybranyPlatnik())
        run([this] { payerChosen(); });
    else
        payerTextChanged();
    // Applied last, so the chosen quick payment can set dates, symbol and account kind over the
    // loaded values.
    run([this] { quickPaymentChosen(); });
}

void TeNowyPrzelewPodatki::done(int result)
{
    // Settings are saved on every close, whether OK or cancel, unless setRemember switched
    // remembering off.
    if (m_remember)
        saveSettings();
    TqorWizard::done(result);
}

void TeNowyPrzelewPodatki::paymentModeChanged()
{
    // Cash payment hides the payer's account, its label and bank. The values are kept and still go
    // into przelew.
    const bool transfer = rbBezgotowkowy->isChecked();
    eDluznikKonto->setVisible(transfer);
    lbDluznikKonto->setVisible(transfer);
    lbDluznikBank->setVisible(transfer);
}

void TeNowyPrzelewPodatki::payerTextChanged()
{
    bDluznikZastosuj->setText(wybranyPlatnik() ? QStringLiteral("Zastosuj zmiany") : QStringLiteral("Dodaj do bazy"));
}

void TeNowyPrzelewPodatki::payerChosen()
{
    // The button label is updated first, so it is right even when no payer is chosen.
    payerTextChanged();
    tQorItem *p = wybranyPlatnik();
    if (!p)
        return;
    const TDane &d = p->Party;
    eDluznikAdres->setText(d.Adres);
    eDluznikKod->setText(d.Kod);
    eDluznikMiasto->setText(d.Miasto);
    eNIP->setText(d.NIP);
    // With a NIP on record, the kind is reset to index 0 and the identifier set to the NIP under
    // the guard. This keeps the cbRodzajID and eID signals from running nipChanged halfway; the
    // nipChanged call below then recomputes everything once.
    if (!d.NIP.trimmed().isEmpty()) {
        const bool was = m_updating;
        m_updating = true;
        cbRodzajID->setCurrentIndex(0);
        eID->setText(d.NIP);
        m_updating = was;
    }
    nipChanged(Zrodlo::Brak);
    // Set last. Its textChanged refreshes the bank name through payerAccountChanged.
    eDluznikKonto->setText(d.Konto);
}

void TeNowyPrzelewPodatki::postalCodeTyped()
{
    // Only fills an empty city; a city already there is never overwritten.
    if (!eDluznikMiasto->text().trimmed().isEmpty())
        return;
    const QString city = MiastoDlaKodu(eDluznikKod->text());
    if (!city.isEmpty())
        eDluznikMiasto->setText(city);
}

void TeNowyPrzelewPodatki::payerAccountChanged()
{
    lbDluznikBank->setText(NazwaBanku(eDluznikKonto->text()));
}

void TeNowyPrzelewPodatki::applyPayer()
{
    tQorList *users = Database(db::Uzytkownicy);
    if (!users)
        StopWith(QStringLiteral("Baza użytkowników nie jest otwarta!"));
    tQorItem *p = wybranyPlatnik();
    // No chosen payer means a new entry, which needs the user's consent first.
    const bool added = !p;
    if (added) {
        if (!Ask(QStringLiteral("?Nie zaznaczyłeś na liście żadnego użytkownika. Czy chcesz zatem dodać nowego "
                                "użytkownika do bazy?")))
            return;
        // The new item is moved into the users list, which then holds it; p stays a plain pointer
        // to it for the updates below.
        auto item = std::make_unique<tQorItem>();
        p = item.get();
        users->Add(std::move(item));
    }
    // The same fields are written whether the payer was new or existing.
    p->Party.Nazwa = eNazwaDluznika->currentText().trimmed();
    p->Party.Adres = eDluznikAdres->text();
    p->Party.Kod = eDluznikKod->text();
    p->Party.Miasto = eDluznikMiasto->text();
    p->Party.NIP = eNIP->text();
    p->Party.Konto = eDluznikKonto->text();
    // The bank is derived from the account again rather than copied from the label.
    p->Party.Bank = NazwaBanku(eDluznikKonto->text());
    SetCurrentUser(p);
    if (added) {
        MessageRequest r;
        r.headline = QStringLiteral("*Zapisałem dane w bazie użytkowników.");
        r.detail = QStringLiteral("Baza jest wspólna dla wszystkich naszych programów. Jeśli sięgniesz po "
                                  "Zetorka 2000, znajdziesz w nim te same dane.");
        // The note can be switched off by the user, who is offered that choice.
        r.dontShowKey = QStringLiteral("nowyPrzelewDodalemQorItem");
        r.offerDontShow = true;
        ShowMessageDialog(r);
    }
    // Saved before the refresh. fillPayers leaves no row selected, so the payer is selected again
    // by pointer.
    SaveAll();
    fillPayers();
    eNazwaDluznika->setCurrentIndex(int(m_payers.indexOf(p)));
    payerTextChanged();
}

void TeNowyPrzelewPodatki::editPayers()
{
    // The editor may add, change or remove payers, so the list is reloaded; the typed text
    // survives but no row is selected.
    ShowPartyList(Database(db::Uzytkownicy), QStringLiteral("Baza dłużników..."));
    SaveAll();
    fillPayers();
    payerTextChanged();
}

void TeNowyPrzelewPodatki::findPayer()
{
    // Only a payer that is in the current list is accepted. payerChosen is called directly because
    // setCurrentIndex does not emit activated.
    if (tQorItem *p = FindUser(); p && m_payers.contains(p)) {
        eNazwaDluznika->setCurrentIndex(int(m_payers.indexOf(p)));
        payerChosen();
    }
}

void TeNowyPrzelewPodatki::nipChanged(Zrodlo zrodlo)
{
    // Re-entry guard. Setting cbUrzedy, cbRodzajID and eID below emits signals that would come
    // back here and into recipientChanged; those calls return at once, and recipientChanged runs
    // once at the end, after the guard is cleared.
    if (m_updating)
        return;
    m_updating = true;
    // 1. The office that serves the NIP.
    TUrzadSkarbowy *urzad = nullptr;
    if (zrodlo == Zrodlo::Brak || zrodlo == Zrodlo::Nip) {
        // The description fills the label, and the serving office is returned through the pointer.
        lbNazwaurzedu->setText(OpisUrzeduDlaNipu(eNIP->text(), &urzad));
        if (urzad && m_offices.contains(urzad)) {
            cbUrzedy->setCurrentIndex(int(m_offices.indexOf(urzad)));
        }
    }
    // 2. A valid NIP typed in its field becomes the identifier.
    if ((zrodlo == Zrodlo::Brak || zrodlo == Zrodlo::Nip) && SprawdzNip(eNIP->text())) {
        cbRodzajID->setCurrentIndex(0);
        eID->setText(eNIP->text());
    }
    // 3. Another kind takes the payer's own identifier of that kind.
    if (zrodlo == Zrodlo::Rodzaj || zrodlo == Zrodlo::Brak)
        if (tQorItem *p = wybranyPlatnik()) {
            const QString id = IdentyfikatorPlatnika(p->Party, LiteraRodzaju(cbRodzajID->currentText()));
            // An empty payer identifier replaces the field only when the user changed the kind. On
            // a general refresh a typed identifier is kept; on a kind switch a stale one is
            // cleared.
            if (!id.isEmpty() || zrodlo == Zrodlo::Rodzaj)
                eID->setText(id);
        }
    // 4. The identifier by its kind, and the previews.
    const QList<RodzajIdentyfikatora> kinds = RodzajeIdentyfikatorow();
    // Clamps the -1 index to 0, so a kind entry always exists to check against.
    const int k = std::clamp(cbRodzajID->currentIndex(), 0, int(kinds.size()) - 1);
    // Stored for validatePage, which passes it to SprawdzPlatnika on the payer page.
    m_idPrzyjety = IdentyfikatorPrzyjety(kinds.at(k), eID->text());
    setColour(eID, m_idPrzyjety);
    const QChar litera = LiteraRodzaju(cbRodzajID->currentText());
    pRodzajID->setText(QString(litera));
    // The slip text is cut to the preview's 14 cells.
    pID->setText(IdentyfikatorNaDruk(litera, eID->text()).left(pID->cells()));
    m_updating = false;
    recipientChanged(nullptr);
}

void TeNowyPrzelewPodatki::recipientChanged(QObject *sender)
{
    // The same guard as nipChanged. It also ignores index changes fired while lists are filled
    // under m_updating.
    if (m_updating)
        return;
    m_updating = true;
    TUrzadSkarbowy *u = wybranyUrzad();
    lbUrzad->setText(u ? OpisUrzedu(u) : QString());
    bool micro = false;
    if (rbUrzadSkarbowy->isChecked()) {
        const KontoPrzelewu k = KontoDlaUrzedu(u, cbKonto->currentText(), cbFormularz->currentText(),
                                               LiteraRodzaju(cbRodzajID->currentText()), eID->text(),
                                               cbRachunekUrzedu->isChecked());
        micro = MikrorachunekMozliwy(cbKonto->currentText(), cbFormularz->currentText(),
                                     LiteraRodzaju(cbRodzajID->currentText()), eID->text());
        // For an office, the found account is shown. When none is found, the field stays empty if
        // an office is chosen, or shows k.opis as a prompt if none is. validatePage relies on the
        // empty field for a chosen office.
        lbKonto->setText(k.konto.isEmpty() ? (u ? QString() : k.opis) : k.konto);
        lbRodzajRachunku->setText(k.konto.isEmpty() && !u ? QString() : k.opis);
    } else if (tQorItem *c = wybranyKontrahent()) {
        lbKonto->setText(c->Party.Konto);
        lbRodzajRachunku->setText(QStringLiteral("rachunek kontrahenta"));
    } else {
        // Neither an office kind nor a chosen contractor: a prompt replaces the account and the
        // kind label is cleared.
        lbKonto->setText(QString::fromUtf16(kBrakKontrahenta));
        lbRodzajRachunku->clear();
    }
    const tQorItem *c = wybranyKontrahent();
    lbKontrahent->setText(c ? QStringLiteral("%1, %2 %3").arg(c->Party.Adres, c->Party.Kod, c->Party.Miasto)
                            : QString());
    // The checkbox appears only when paying an office and a microaccount is possible for the
    // account kind, symbol and identifier.
    cbRachunekUrzedu->setVisible(rbUrzadSkarbowy->isChecked() && micro);
    m_updating = false;
    accountChanged();
}

void TeNowyPrzelewPodatki::accountChanged()
{
    lbBank->setText(NazwaBanku(lbKonto->text()));
}

void TeNowyPrzelewPodatki::assignNip()
{
    // Binds the NIP to the chosen office. nipChanged then reads it back, so the label and office
    // choice show the new binding.
    PrzypiszNip(eNIP->text(), wybranyUrzad());
    nipChanged(Zrodlo::Nip);
}

void TeNowyPrzelewPodatki::editOffices()
{
    // The editor may change or remove offices: the list is filled again and the office
    // chosen before is found again by its line.
    const QString chosen = cbUrzedy->currentText();
    ShowTaxOfficeWindow(this);
    fillOffices();
    // findText gives -1 when the office is gone, which leaves no office chosen.
    cbUrzedy->setCurrentIndex(cbUrzedy->findText(chosen));
    recipientChanged(nullptr);
}

void TeNowyPrzelewPodatki::findOffice()
{
    QStringList lines;
    // Lines follow m_offices order, so the picked index is also the combo row.
    for (TUrzadSkarbowy *u : m_offices)
        lines << OpisUrzedu(u);
    const int i = PickFromList(lines, QStringLiteral("Urzędy skarbowe"), QStringLiteral("Wybierz urząd skarbowy:"),
                               cbUrzedy->currentIndex());
    // A negative result means the pick was cancelled; nothing changes.
    if (i < 0)
        return;
    cbUrzedy->setCurrentIndex(i);
    // Picking an office means paying an office. setCurrentIndex does not emit activated, so the
    // radio is set here.
    rbUrzadSkarbowy->setChecked(true);
}

void TeNowyPrzelewPodatki::findContractor()
{
    // As with payers, only a contractor in the current list is taken, and the radio is set by
    // hand.
    if (tQorItem *p = FindContractor(); p && m_contractors.contains(p)) {
        cbKontrahenci->setCurrentIndex(int(m_contractors.indexOf(p)));
        rbKontrahent->setChecked(true);
    }
}

void TeNowyPrzelewPodatki::previewsChanged()
{
    // Each preview shows the field converted to its slip form.
    pFormularz->setText(SymbolNaDruk(cbFormularz->currentText()));
    pOkres->setText(OkresNaDruk(cbRok->currentText(), cbOkres->currentText()));
    pZobow->setText(ZobowiazanieNaDruk(cbZobow->currentText()));
}

void TeNowyPrzelewPodatki::amountChanged()
{
    const std::optional<Kwota> k = OdczytajKwote(ceKwota->text());
    // Yellow only for text that is present but unparseable or negative. For example "" and "12,50"
    // stay plain, while "-5" and "abc" turn yellow.
    setColour(ceKwota, ceKwota->text().trimmed().isEmpty() || (k && k->units() >= 0));
    // The words show only when the amount is printed; unparseable text gives the words for a
    // default Kwota.
    lbKwotaSlownie->setText(cbDrukujKwote->isChecked() ? KwotaSlownie(k ? *k : Kwota()) : QStringLiteral("-"));
}

void TeNowyPrzelewPodatki::quickPaymentChosen()
{
    const int i = cbSzybkaPlatnosc->currentIndex();
    // Maps the row to its code, with 0 when the index is outside m_quickCodes, for example when
    // the list is empty.
    const int kod = i >= 0 && i < m_quickCodes.size() ? m_quickCodes.at(i) : 0;
    // The result says which fields to change: the filled set (due date, symbol, account kind), the
    // payment date, and the period.
    const WyborSzybkiejPlatnosci w =
        WybierzSzybkaPlatnosc(kod, QorDateTime::today(), dateOf(deTermin), dateOf(deData));
    const bool was = m_updating;
    // Guarded so the settings below do not recompute halfway; the three calls after the block
    // recompute everything once.
    m_updating = true;
    if (w.wypelniony) {
        setDateOf(deTermin, w.termin);
        cbFormularz->setEditText(w.symbol);
        // A negative account kind means the current kind stays.
        if (w.rodzajKonta >= 0)
            cbKonto->setCurrentIndex(w.rodzajKonta);
    }
    if (w.zmienDate)
        setDateOf(deData, w.data);
    if (w.zmienOkres) {
        cbRok->setEditText(w.rok);
        cbOkres->setEditText(w.okres);
    }
    m_updating = was;
    recipientChanged(nullptr);
    previewsChanged();
    recalculateInterest();
}

void TeNowyPrzelewPodatki::recalculateInterest()
{
    // Skipped while guarded. quickPaymentChosen and showEvent call it again after their changes.
    if (m_updating)
        return;
    const StawkaPodatkowa stawka = cbStawkaOdsetek->currentIndex() == 1   ? StawkaPodatkowa::Obnizona
                                   : cbStawkaOdsetek->currentIndex() == 2 ? StawkaPodatkowa::Podwyzszona
                                                                          : StawkaPodatkowa::Podstawowa;
    // Takes the liability amount, both dates, the on/off choice, the rate, the current liability
    // text and the program's rates. It returns the new liability text, the note, and possibly a
    // new amount.
    const PrzeliczoneOdsetki w =
        PrzeliczOdsetki(kwotaZobowiazania(), dateOf(deTermin), dateOf(deData), cbOdsetki->isChecked(), stawka,
                        cbZobow->currentText(), StawkiProgramu());
    // This emits editTextChanged and so refreshes the previews. cbZobow is not connected to this
    // method, so no loop arises.
    cbZobow->setEditText(w.zobowiazanie);
    lbMaleOdsetki->setText(w.nota);
    lbMaleOdsetki->setVisible(w.notaWidoczna);
    // The typed amount is replaced only when the calculation asks for it; setText then updates the
    // amount in words.
    if (w.zmienKwote)
        ceKwota->setText(KwotaTekstem(w.kwota));
    previewsChanged();
}

void TeNowyPrzelewPodatki::printSettings()
{
    UstawieniaDrukowania();
}

// ---------------------------------------------------------------- checks and printing

void TeNowyPrzelewPodatki::validatePage(int index)
{
    // Indices follow the addPage order; the layout page has nothing to check.
    switch (index) {
    case 1:
        SprawdzPlatnika(eNazwaDluznika->currentText(), m_idPrzyjety);
        break;
    case 2: {
        const bool urzad = rbUrzadSkarbowy->isChecked();
        // Checks that the chosen kind of recipient actually has a selection.
        SprawdzOdbiorce(urzad, urzad ? wybranyUrzad() != nullptr : wybranyKontrahent() != nullptr);
        // An office whose account cannot be made stops here with the reason, never with an
        // incomplete number on the slip.
        if (lbKonto->text().trimmed().isEmpty() && urzad)
            KontoDlaPodatku(wybranyUrzad(), cbKonto->currentText());
        break;
    }
    case 3:
        // Both amounts are checked, and either may be empty.
        checkedAmount(ceKwotaZobow, QStringLiteral("Kwota zobowiązania"));
        checkedAmount(ceKwota, QStringLiteral("Kwota przelewu"));
        SprawdzPrzelew(cbFormularz->currentText(), cbOkres->currentText(), cbRok->currentText());
        break;
    default:
        break;
    }
}

void TeNowyPrzelewPodatki::finish()
{
    // Every page is checked, whichever way the last page was reached; a page that fails is
    // shown with its message.
    for (int i = 0; i < pageCount(); ++i) {
        try {
            validatePage(i);
        } catch (const QorError &) {
            // Shows the page that failed, then rethrows so the caller reports the message.
            if (currentPage() != i)
                setCurrentPage(i);
            throw;
        }
    }
    const PrzelewPodatkowy p = przelew();
    // The cash flag goes to the printer through dpCashPayment before printing.
    dpCashPayment = p.gotowka;
    if (DrukujPodatek(p.rodzaj, p.platnik, p.odbiorca, p.konto, p.symbol, p.okres, p.drukujDate, p.drukujKwote,
                      p.data, p.kwota, p.zobowiazanie, p.rodzajId, p.identyfikator)) {
        // In preview mode nothing is journaled or saved, and a failed preview raises no error.
        if (!dpPreview) {
            ZapiszPrzelewWDzienniku(p);
            if (m_remember)
                saveSettings();
            // After a good print the user is asked; agreeing returns to the first page for another
            // payment.
            if (Ask(QString::fromUtf16(kWydrukowanoPoprawnie)))
                setCurrentPage(0);
        }
    } else if (!dpPreview) {
        // A failed real print stops with a message and the window stays open.
        StopWith(QString::fromUtf16(kNieUdaloSieWydrukowac));
    }
}

bool NowyPrzelewPodatkowy(QWidget *parent)
{
    // The window lives on the stack and exec runs it modally; done saves the settings before exec
    // returns.
    TeNowyPrzelewPodatki w(parent);
    return w.exec() == QDialog::Accepted;
}
