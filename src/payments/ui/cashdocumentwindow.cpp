/*
 * A two-page wizard that issues a cash document: money paid into (KP) or out of (KW) the till. The
 * first page sets the kind, number, date, cashier and place in the cash report, and the second the
 * client, title and amount. Cashiers and clients come from the users' and contractors' databases
 * and are kept in `m_cashiers` and `m_clients`, in the same order as their combo entries, so a
 * combo index is also a list index. Field values are read from the registry when the window is
 * built and written back when it closes, unless `ustaw` filled them. `issue` checks every page,
 * hands `dokument()` to `WystawDokumentKasowy` and closes the window unless the result was a
 * preview.
 */
#include "payments/ui/cashdocumentwindow.h"

#include "base/messages.h"
#include "base/qorerror.h"
#include "base/settings.h"
#include "base/ui/windowhelpers.h"
#include "parties/partyrecord.h"
#include "parties/partyselection.h"
#include "payments/cashreport.h"
#include "payments/ui/entryfields.h"
#include "printing/ui/numberingwindow.h"
#include "reference/postalcodes.h"
#include "rules/amounts.h"
#include "rules/amountwords.h"
#include "rules/identifiers.h"
#include "storage/databases.h"
#include "storage/qoritem.h"
#include "storage/qorlist.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <climits>

namespace {

// Registry section holding the window's remembered field values.
const QString kSekcja = QStringLiteral("Zetorek\\NoweKasowe");

// The index of the party whose block is the same as `d`, or -1.
int indexOfParty(const QList<tQorItem *> &parties, const TDane &d)
{
    for (int i = 0; i < parties.size(); ++i)
        if (PartyOneLine(parties.at(i)->Party) == PartyOneLine(d) && parties.at(i)->Party.Nazwa == d.Nazwa)
            return i;
    return -1;
}

// A spin box from `minimum` up to the largest int.
QSpinBox *numberEdit(const QString &name, int minimum)
{
    auto *e = new QSpinBox;
    e->setObjectName(name);
    e->setRange(minimum, INT_MAX);
    return e;
}

} // namespace

TeNoweKasowe::TeNoweKasowe(QWidget *parent) : TqorWizard(parent)
{
    setObjectName(QStringLiteral("TeNoweKasowe"));
    setWindowTitle(QStringLiteral("Nowy dokument kasowy"));
    addPage(buildDocumentPage(), QStringLiteral(" Dokument |KP czy KW, numer, data i kasjer"));
    addPage(buildPaymentPage(),
            QStringLiteral(" Wpłata |Wpłacający / wypłacający, tytuł i kwota; Zakończ drukuje dokument"));
    stepList()->setSteps({QStringLiteral("KP czy KW, numer, data i kasjer"),
                          QStringLiteral("Wpłacający / wypłacający, tytuł i kwota")});
    backButton()->setText(QStringLiteral("Anuluj"));
    // Filled before `loadSettings` runs, so a remembered client name is only typed text over a
    // filled list. The date starts at today, and `loadSettings` may then move it back to a date
    // chosen earlier the same day.
    fillCashiers();
    fillClients();
    deData->setData(QorDateTime::today());
    loadSettings();
    // The signed-in user becomes the cashier only when found among the users; otherwise no cashier
    // is chosen and the first page refuses to go on.
    if (tQorItem *user = CurrentUser(); user && m_cashiers.contains(user))
        cbKasjer->setCurrentIndex(int(m_cashiers.indexOf(user)));
    setCurrentPage(0);
}

QWidget *TeNoweKasowe::buildDocumentPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *kind = new QGroupBox(QStringLiteral("Rodzaj dokumentu"));
    auto *kl = new QVBoxLayout(kind);
    rbKP = new QRadioButton(QStringLiteral("KP: wpłata do kasy"));
    rbKW = new QRadioButton(QStringLiteral("KW: wypłata z kasy"));
    rbKP->setObjectName(QStringLiteral("rbKP"));
    rbKW->setObjectName(QStringLiteral("rbKW"));
    // KP is the default; `loadSettings` switches to KW when that was last used.
    rbKP->setChecked(true);
    auto *group = new QButtonGroup(page);
    group->addButton(rbKP);
    group->addButton(rbKW);
    kl->addWidget(rbKP);
    kl->addWidget(rbKW);
    layout->addWidget(kind);

    auto *grid = new QGridLayout;
    int row = 0;
    // `row` is captured by reference, so each label goes into the row being built; the last widget
    // of each row increments it.
    auto label = [&](const QString &text, QWidget *buddy) {
        auto *l = new QLabel(text);
        l->setBuddy(buddy);
        grid->addWidget(l, row, 0);
    };
    eNumer = numberEdit(QStringLiteral("eNumer"), 0);
    lbnumer = new QLabel;
    lbnumer->setObjectName(QStringLiteral("lbnumer"));
    // Plain text, so the formatted number is shown as it is, whatever characters the numbering
    // format puts in it.
    lbnumer->setTextFormat(Qt::PlainText);
    lbnumer->setStyleSheet(QStringLiteral("font-weight: bold;"));
    bInnyFormat = new QPushButton(QStringLiteral("&Inny format..."));
    bInnyFormat->setObjectName(QStringLiteral("bInnyFormat"));
    bInnyFormat->setAutoDefault(false);
    label(QStringLiteral("&Numer:"), eNumer);
    grid->addWidget(eNumer, row, 1);
    grid->addWidget(lbnumer, row, 2);
    grid->addWidget(bInnyFormat, row++, 3);

    deData = NowaData(QStringLiteral("deData"), false);
    cbDrukujDate = new QCheckBox(QStringLiteral("drukuj &datę"));
    cbDrukujDate->setObjectName(QStringLiteral("cbDrukujDate"));
    cbDrukujDate->setChecked(true);
    label(QStringLiteral("Da&ta:"), deData);
    grid->addWidget(deData, row, 1);
    grid->addWidget(cbDrukujDate, row++, 2);

    cbKasjer = NowaLista(QStringLiteral("cbKasjer"), false);
    bEdycjaKasjerow = new QPushButton(QStringLiteral("&Edycja bazy..."));
    bEdycjaKasjerow->setObjectName(QStringLiteral("bEdycjaKasjerow"));
    bEdycjaKasjerow->setAutoDefault(false);
    label(QStringLiteral("&Kasjer:"), cbKasjer);
    grid->addWidget(cbKasjer, row, 1, 1, 2);
    grid->addWidget(bEdycjaKasjerow, row++, 3);
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);

    auto *report = new QGroupBox(QStringLiteral("Raport kasowy"));
    auto *rl = new QHBoxLayout(report);
    cbWRaporcie = new QCheckBox(QStringLiteral("W &raporcie kasowym"));
    cbWRaporcie->setObjectName(QStringLiteral("cbWRaporcie"));
    cbWRaporcie->setChecked(true);
    eRaport = numberEdit(QStringLiteral("eRaport"), 0);
    ePozycja = numberEdit(QStringLiteral("ePozycja"), 0);
    auto *lr = new QLabel(QStringLiteral("raport nr"));
    lr->setBuddy(eRaport);
    auto *lp = new QLabel(QStringLiteral("poz."));
    lp->setBuddy(ePozycja);
    rl->addWidget(cbWRaporcie);
    rl->addWidget(lr);
    rl->addWidget(eRaport);
    rl->addWidget(lp);
    rl->addWidget(ePozycja);
    rl->addStretch();
    layout->addWidget(report);
    layout->addStretch();

    // In the exclusive group, `rbKP` toggles both when it is checked and when KW is chosen, so
    // this one connection covers both kinds.
    connect(rbKP, &QRadioButton::toggled, this, [this] { kindChanged(); });
    connect(eNumer, &QSpinBox::valueChanged, this, [this] { numberChanged(); });
    // The number shown depends on the date as well, so both the number and the date refresh it.
    connect(deData, &TqorPoleDaty::dataZmieniona, this, [this] { numberChanged(); });
    connect(bInnyFormat, &QPushButton::clicked, this, [this] { RunShowingErrors([this] { otherFormat(); }); });
    connect(bEdycjaKasjerow, &QPushButton::clicked, this, [this] { RunShowingErrors([this] { editCashiers(); }); });
    // `on` is captured by value, since the inner lambda runs inside `RunShowingErrors` after the
    // slot's argument.
    connect(cbWRaporcie, &QCheckBox::toggled, this, [this](bool on) { RunShowingErrors([=, this] { reportToggled(on); }); });
    return page;
}

QWidget *TeNoweKasowe::buildPaymentPage()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    int row = 0;
    auto label = [&](const QString &text, QWidget *buddy) {
        auto *l = new QLabel(text);
        l->setBuddy(buddy);
        grid->addWidget(l, row, 0);
    };
    cbKlient = NowaLista(QStringLiteral("cbKlient"), true);
    bKlientZastosuj = new QPushButton(QStringLiteral("Dodaj do bazy"));
    bKlientZastosuj->setObjectName(QStringLiteral("bKlientZastosuj"));
    bKlientZastosuj->setAutoDefault(false);
    label(QStringLiteral("&Wpłacający / wypłacający:"), cbKlient);
    grid->addWidget(cbKlient, row, 1, 1, 2);
    grid->addWidget(bKlientZastosuj, row++, 3);
    eAdres = NowePole(QStringLiteral("eAdres"));
    label(QStringLiteral("&Adres:"), eAdres);
    grid->addWidget(eAdres, row++, 1, 1, 3);
    eKod = NowePole(QStringLiteral("eKod"), 10);
    eKod->setMaximumWidth(90);
    eMiasto = NowePole(QStringLiteral("eMiasto"));
    label(QStringLiteral("K&od, miasto:"), eKod);
    grid->addWidget(eKod, row, 1);
    grid->addWidget(eMiasto, row++, 2, 1, 2);
    eNIP = NowePole(QStringLiteral("eNIP"), 20);
    lbNIP = new QLabel;
    lbNIP->setObjectName(QStringLiteral("lbNIP"));
    label(QStringLiteral("&NIP:"), eNIP);
    grid->addWidget(eNIP, row, 1);
    grid->addWidget(lbNIP, row++, 2, 1, 2);

    cbTytul = NowaLista(QStringLiteral("cbTytul"), true);
    label(QStringLiteral("&Tytułem:"), cbTytul);
    grid->addWidget(cbTytul, row++, 1, 1, 3);
    ceKwota = NowaKwota(QStringLiteral("ceKwota"));
    // The amount field takes at most thirty characters.
    ceKwota->setMaxLength(30);
    cbDrukujKwote = new QCheckBox(QStringLiteral("drukuj &kwotę"));
    cbDrukujKwote->setObjectName(QStringLiteral("cbDrukujKwote"));
    cbDrukujKwote->setChecked(true);
    label(QStringLiteral("K&wota:"), ceKwota);
    grid->addWidget(ceKwota, row, 1);
    grid->addWidget(cbDrukujKwote, row++, 2);
    lbKwotaSlownie = new QLabel(QStringLiteral("-"));
    lbKwotaSlownie->setObjectName(QStringLiteral("lbKwotaSlownie"));
    lbKwotaSlownie->setWordWrap(true);
    grid->addWidget(lbKwotaSlownie, row++, 1, 1, 3);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    // Issues the document without printing; `finish`, reached through the wizard's last step,
    // prints it.
    bZapiszNieDrukuj = CommandButton(this, buttons, QStringLiteral("Zapisz, &nie drukuj"),
                                     [this] { RunShowingErrors([this] { issue(false); }); });
    bZapiszNieDrukuj->setObjectName(QStringLiteral("bZapiszNieDrukuj"));
    grid->addLayout(buttons, row++, 0, 1, 4);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(2, 1);

    // `activated` fires only when an entry is picked from the list, so typing a name never fills
    // the address fields.
    connect(cbKlient, &QComboBox::activated, this, [this] { RunShowingErrors([this] { clientChosen(); }); });
    connect(cbKlient, &QComboBox::editTextChanged, this, [this] { clientTextChanged(); });
    connect(bKlientZastosuj, &QPushButton::clicked, this, [this] { RunShowingErrors([this] { applyClient(); }); });
    // The town is looked up only when editing of the postal code finishes, not at each keystroke.
    connect(eKod, &QLineEdit::editingFinished, this, [this] { postalCodeTyped(); });
    connect(eNIP, &QLineEdit::textChanged, this, [this] { nipChanged(); });
    connect(ceKwota, &QLineEdit::textChanged, this, [this] { amountChanged(); });
    connect(cbDrukujKwote, &QCheckBox::toggled, this, [this] { amountChanged(); });
    return page;
}

// ---------------------------------------------------------------- lists

void TeNoweKasowe::fillCashiers()
{
    // The chosen cashier is kept by pointer; if it is no longer among the users after the refill,
    // the index becomes -1 and no cashier is chosen.
    tQorItem *chosen = wybranyKasjer();
    cbKasjer->clear();
    m_cashiers = PartiesOf(Database(db::Uzytkownicy));
    for (tQorItem *p : m_cashiers)
        cbKasjer->addItem(PartyControlLine(p->Party, PartyControlKind::LookupCombo));
    cbKasjer->setCurrentIndex(chosen ? int(m_cashiers.indexOf(chosen)) : -1);
}

void TeNoweKasowe::fillClients()
{
    const QString text = cbKlient->currentText();
    // Signals are blocked so that clearing and refilling neither counts as the user editing the
    // name nor relabels the button.
    const QSignalBlocker block(cbKlient);
    cbKlient->clear();
    m_clients = PartiesOf(Database(db::Kontrahenci));
    for (tQorItem *p : m_clients)
        cbKlient->addItem(PartyControlLine(p->Party, PartyControlKind::LookupCombo));
    cbKlient->setCurrentIndex(-1);
    // The typed name is put back with no entry chosen, so a name that matches an entry is still
    // not a chosen client until it is picked again.
    cbKlient->setEditText(text);
}

tQorItem *TeNoweKasowe::wybranyKasjer() const
{
    const int i = cbKasjer->currentIndex();
    return i >= 0 && i < m_cashiers.size() ? m_cashiers.at(i) : nullptr;
}

tQorItem *TeNoweKasowe::wybranyKlient() const
{
    const int i = cbKlient->currentIndex();
    // A picked entry counts only while the edit text still equals its text; editing the name after
    // picking makes it a new client, and the button offers "Dodaj do bazy".
    if (i < 0 || i >= m_clients.size() || cbKlient->currentText() != cbKlient->itemText(i))
        return nullptr;
    return m_clients.at(i);
}

// ---------------------------------------------------------------- values

DokumentKasowy TeNoweKasowe::dokument() const
{
    // Texts are trimmed. An amount that cannot be read becomes a zero amount, and `kasjer` stays
    // empty when no cashier is chosen, which `validatePage` stops on.
    DokumentKasowy d;
    d.kp = rbKP->isChecked();
    if (const tQorItem *k = wybranyKasjer())
        d.kasjer = k->Party;
    d.klient.Nazwa = cbKlient->currentText().trimmed();
    d.klient.Adres = eAdres->text().trimmed();
    d.klient.Kod = eKod->text().trimmed();
    d.klient.Miasto = eMiasto->text().trimmed();
    d.klient.NIP = eNIP->text().trimmed();
    d.tytul = cbTytul->currentText().trimmed();
    d.kwota = ceKwota->kwota().value_or(Kwota());
    d.data = deData->data();
    d.drukujDate = cbDrukujDate->isChecked();
    d.drukujKwote = cbDrukujKwote->isChecked();
    d.numer = eNumer->value();
    d.wRaporcie = cbWRaporcie->isChecked();
    d.raport = eRaport->value();
    d.pozycja = ePozycja->value();
    return d;
}

void TeNoweKasowe::setKP(bool kp)
{
    (kp ? rbKP : rbKW)->setChecked(true);
    // Called explicitly because checking a button that is already checked emits no `toggled`, and
    // the number for the kind must still be fetched.
    kindChanged();
}

void TeNoweKasowe::ustaw(const TDane *user, const TDane *client, const QString &title, Kwota amount,
                         QorDateTime date)
{
    // Clears `m_remember`, so `done` does not save the values passed here over the remembered
    // ones.
    m_remember = false;
    if (user)
        cbKasjer->setCurrentIndex(indexOfParty(m_cashiers, *user));
    if (client) {
        // A client that is not in the contractors' database is still the document's client.
        cbKlient->setCurrentIndex(indexOfParty(m_clients, *client));
        // The edit text is set after the index, because choosing an index (or -1) replaces the
        // edit text of an editable combo.
        cbKlient->setEditText(client->Nazwa);
        eAdres->setText(client->Adres);
        eKod->setText(client->Kod);
        eMiasto->setText(client->Miasto);
        eNIP->setText(client->NIP);
    }
    cbTytul->setEditText(title);
    // A zero amount and a null date leave those fields with what the settings or the constructor
    // put there.
    if (!amount.isZero())
        ceKwota->setText(KwotaDwaMiejsca(amount));
    if (!date.isNull())
        deData->setData(date);
}

// ---------------------------------------------------------------- settings

void TeNoweKasowe::loadSettings()
{
    auto s = [](const char *name, const QString &def = QString()) {
        return RegReadString(kSekcja, QString::fromLatin1(name), def);
    };
    auto b = [](const char *name, bool def) { return RegReadBool(kSekcja, QString::fromLatin1(name), def); };
    cbDrukujDate->setChecked(b("cbDrukujDate", true));
    // A date chosen earlier the same day stays (a series of documents of one day); on another
    // day the document is dated today.
    const QDate day = QDate::fromString(s("deData"), Qt::ISODate);
    if (day.isValid() && s("deDataDnia") == QDate::currentDate().toString(Qt::ISODate))
        deData->setDate(day);
    // The client is restored as typed text only, with its address fields as they were, not looked
    // up again in the database.
    cbKlient->setEditText(s("cbKlient"));
    eAdres->setText(s("eAdres"));
    eKod->setText(s("eKod"));
    eMiasto->setText(s("eMiasto"));
    eNIP->setText(s("eNIP"));
    ceKwota->setText(s("ceKwota"));
    cbDrukujKwote->setChecked(b("cbDrukujKwote", true));
    const QString title = s("cbTytul");
    // A remembered title is also added to the list so it can be picked again; an empty one is not.
    if (!title.isEmpty())
        cbTytul->addItem(title);
    cbTytul->setEditText(title);
    (b("rbKW", false) ? rbKW : rbKP)->setChecked(true);
}

void TeNoweKasowe::saveSettings()
{
    const QList<QPair<QString, QString>> values = {
        {QStringLiteral("cbDrukujDate"), SettingBoolText(cbDrukujDate->isChecked())},
        {QStringLiteral("deData"), deData->date().toString(Qt::ISODate)},
        {QStringLiteral("deDataDnia"), QDate::currentDate().toString(Qt::ISODate)},
        {QStringLiteral("cbKlient"), cbKlient->currentText()},
        {QStringLiteral("eAdres"), eAdres->text()},
        {QStringLiteral("eKod"), eKod->text()},
        {QStringLiteral("eMiasto"), eMiasto->text()},
        {QStringLiteral("eNIP"), eNIP->text()},
        {QStringLiteral("ceKwota"), ceKwota->text()},
        {QStringLiteral("cbDrukujKwote"), SettingBoolText(cbDrukujKwote->isChecked())},
        {QStringLiteral("cbTytul"), cbTytul->currentText()},
        {QStringLiteral("rbKW"), SettingBoolText(rbKW->isChecked())},
    };
    for (const auto &[name, value] : values)
        RegWriteString(kSekcja, name, value);
}

// ---------------------------------------------------------------- handlers

void TeNoweKasowe::showEvent(QShowEvent *event)
{
    TqorWizard::showEvent(event);
    // The document and report numbers are fetched only on the first show, so showing the window
    // again does not overwrite numbers the user changed.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    // Reading the numbering and the cash report can fail, so these run under `RunShowingErrors`;
    // the remaining updates only refresh labels for the values loaded from the settings.
    RunShowingErrors([this] {
        kindChanged();
        reportToggled(cbWRaporcie->isChecked());
    });
    amountChanged();
    nipChanged();
    clientTextChanged();
}

void TeNoweKasowe::done(int result)
{
    // Settings are saved whatever the result, cancelled or accepted, unless `ustaw` filled the
    // window.
    if (m_remember)
        saveSettings();
    TqorWizard::done(result);
}

void TeNoweKasowe::kindChanged()
{
    // The number offered is the next of the chosen numbering, read afresh from the settings.
    eNumer->setValue(NastepnyNumer(NumeracjaDokumentuKasowego(rbKP->isChecked())));
    numberChanged();
}

void TeNoweKasowe::numberChanged()
{
    // The label shows the number formatted for the kind, the number and the date.
    lbnumer->setText(NumerDokumentuKasowego(rbKP->isChecked(), eNumer->value(), deData->data()));
}

void TeNoweKasowe::otherFormat()
{
    OpcjeNumeracji();
    // The numbering options may change the sequence, so the next number is fetched again.
    kindChanged();
}

void TeNoweKasowe::reportToggled(bool on)
{
    eRaport->setEnabled(on);
    ePozycja->setEnabled(on);
    // Turning the report on fetches the report number and the next position afresh, over whatever
    // was typed; turning it off only disables both fields and leaves their values in place.
    if (on) {
        eRaport->setValue(NumerRaportuKasowego());
        ePozycja->setValue(NastepnaPozycjaWRaporcie());
    }
}

void TeNoweKasowe::clientTextChanged()
{
    bKlientZastosuj->setText(wybranyKlient() ? QStringLiteral("Zastosuj zmiany") : QStringLiteral("Dodaj do bazy"));
}

void TeNoweKasowe::clientChosen()
{
    clientTextChanged();
    tQorItem *p = wybranyKlient();
    if (!p)
        return;
    // The address fields are overwritten with the database entry, whatever was typed in them.
    eAdres->setText(p->Party.Adres);
    eKod->setText(p->Party.Kod);
    eMiasto->setText(p->Party.Miasto);
    eNIP->setText(p->Party.NIP);
    SetCurrentContractor(p);
}

void TeNoweKasowe::applyClient()
{
    if (!Database(db::Kontrahenci))
        StopWith(QStringLiteral("Baza kontrahentów nie jest otwarta!"));
    if (cbKlient->currentText().trimmed().isEmpty())
        StopWith(QStringLiteral("Musisz podać nazwę kontrahenta!"));
    bool added = false;
    // `StronaDoZapisania` gives the entry to write: the chosen client, or a new one when `added`
    // comes back true; a null result ends with nothing changed.
    tQorItem *p = StronaDoZapisania(db::Kontrahenci, wybranyKlient(), &added);
    if (!p)
        return;
    p->Party.Nazwa = cbKlient->currentText().trimmed();
    p->Party.Adres = eAdres->text().trimmed();
    p->Party.Kod = eKod->text().trimmed();
    p->Party.Miasto = eMiasto->text().trimmed();
    p->Party.NIP = eNIP->text().trimmed();
    SetCurrentContractor(p);
    if (added)
        PowiedzOZapisanejStronie(db::Kontrahenci, QStringLiteral("Baza jest wspólna dla wszystkich naszych programów."));
    // After saving, both lists are rebuilt from the databases.
    SaveAll();
    fillCashiers();
    fillClients();
    // The new or updated entry is chosen with signals blocked, so it neither counts as a pick nor
    // refills the address fields; the button label is then refreshed by hand because the block
    // also stopped that.
    const QSignalBlocker block(cbKlient);
    cbKlient->setCurrentIndex(int(m_clients.indexOf(p)));
    clientTextChanged();
}

void TeNoweKasowe::editCashiers()
{
    ShowPartyList(Database(db::Uzytkownicy), QStringLiteral("Użytkownicy"));
    SaveAll();
    // Rebuilding the list keeps the chosen cashier if it is still among the users.
    fillCashiers();
}

void TeNoweKasowe::postalCodeTyped()
{
    // Only an empty town is filled in; an unknown code leaves it empty.
    if (!eMiasto->text().trimmed().isEmpty())
        return;
    const QString city = MiastoDlaKodu(eKod->text());
    if (!city.isEmpty())
        eMiasto->setText(city);
}

void TeNoweKasowe::nipChanged()
{
    // An empty NIP shows no description.
    lbNIP->setText(eNIP->text().trimmed().isEmpty() ? QString() : OpisNip(eNIP->text()));
}

void TeNoweKasowe::amountChanged()
{
    // The words say what will be printed, or why nothing can be (the field marks it too).
    const std::optional<Kwota> k = ceKwota->kwota();
    if (!k)
        lbKwotaSlownie->setText(ceKwota->powod());
    else
        lbKwotaSlownie->setText(cbDrukujKwote->isChecked() ? KwotaSlownie(*k) : QStringLiteral("-"));
}

// ---------------------------------------------------------------- checks and issuing

void TeNoweKasowe::validatePage(int index)
{
    // A check fails by throwing `QorError`, which `issue` relies on to find the page that failed.
    const DokumentKasowy d = dokument();
    switch (index) {
    case 0:
        if (!d.kasjer)
            StopWith(QStringLiteral("Musisz wybrać kasjera!"));
        // A date text is checked first, so a mistyped date gets its own message rather than "Podaj
        // datę dokumentu!".
        if (!deData->text().trimmed().isEmpty())
            deData->sprawdzonaData(QStringLiteral("Data")); // a text that is no date says why
        if (d.data.isNull())
            StopWith(QStringLiteral("Podaj datę dokumentu!"));
        break;
    case 1:
        // The amount field is checked before the whole document, so an unreadable amount is
        // reported as such.
        ceKwota->sprawdzonaKwota(QStringLiteral("Kwota"));
        SprawdzDokumentKasowy(d);
        break;
    default:
        break;
    }
}

void TeNoweKasowe::finish()
{
    issue(true);
}

void TeNoweKasowe::issue(bool print)
{
    // Every page is checked, whichever way the button was reached; a page that fails is
    // shown with its message.
    for (int i = 0; i < pageCount(); ++i) {
        try {
            validatePage(i);
        } catch (const QorError &) {
            // Switching to the failing page before rethrowing makes the message appear over the
            // fields it is about.
            if (currentPage() != i)
                setCurrentPage(i);
            throw;
        }
    }
    // A title typed by hand stays on the list for the rest of this opening.
    if (cbTytul->findText(cbTytul->currentText()) < 0)
        cbTytul->addItem(cbTytul->currentText());
    // The result is kept in `m_wystawiony`; `dokument()` is read again here, after the checks,
    // with the title as typed.
    m_wystawiony = WystawDokumentKasowy(dokument(), print);
    // After a preview the window stays, ready to print.
    if (m_wystawiony.wynik != WynikWystawienia::Podglad)
        accept();
}

bool NoweKasowe(bool kp, QWidget *parent)
{
    TeNoweKasowe w(parent);
    // The kind is set before `exec`, so the first number offered belongs to the chosen kind; the
    // result is true for any issue that was not a preview.
    w.setKP(kp);
    return w.exec() == QDialog::Accepted;
}
