/*
 * Implements the payment editor: three kind pages (ordinary, tax, ZUS) in a tab widget, a payer
 * and a recipient panel, the title with a print preview, and the common date, amount and marks.
 * The constructor loads every page from the record, whatever its kind. zapisz then checks and
 * writes back only the current page, stopping through StopWith at the first bad field before
 * anything in the record changes. accept branches on the mode. The three entry points at the end
 * prepare the record (the record itself, a copy for the plan, or a copy or a new record for
 * printing) and run the editor modally.
 */
#include "payments/ui/paymenteditor.h"

#include "base/messages.h"
#include "base/qorerror.h"
#include "base/ui/windowhelpers.h"
#include "parties/partyselection.h"
#include "parties/ui/partywindows.h"
#include "payments/taxtransfer.h"
#include "payments/ui/entryfields.h"
#include "reference/banks.h"
#include "reference/postalcodes.h"
#include "reference/taxoffices.h"
#include "rules/amounts.h"
#include "rules/identifiers.h"
#include "rules/taxforms.h"
#include "rules/textutil.h"
#include "storage/databases.h"
#include "storage/qoritem.h"
#include "storage/qorlist.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The bank of an account; a name the directory does not know keeps the one given.
QString bankFor(const QString &account, const QString &previous)
{
    // A blank account gives an empty bank name without a directory look-up.
    if (account.trimmed().isEmpty())
        return QString();
    const QString name = NazwaBanku(account);
    // A directory answer that starts with » keeps `previous`, so an earlier bank name is not
    // replaced by that answer.
    return name.startsWith(QStringLiteral("»")) ? previous : name;
}

QComboBox *list(const QString &name, const QStringList &entries)
{
    QComboBox *c = NowaLista(name, false);
    c->addItems(entries);
    return c;
}

QChar letterOf(const QComboBox *c)
{
    const QString text = c->currentText();
    // An empty current entry maps to a space; otherwise the entry's first character serves as its
    // code letter.
    return text.isEmpty() ? QLatin1Char(' ') : text.at(0);
}

} // namespace

// ---------------------------------------------------------------- a party's fields

PanelStrony::PanelStrony(tQorList *list, bool withNip, QWidget *parent) : QWidget(parent), m_list(list)
{
    auto *form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    eNazwa = NowaLista(QStringLiteral("eNazwa"), true);
    eAdres = NowePole(QStringLiteral("eAdres"));
    eKod = NowePole(QStringLiteral("eKod"), 6);
    eMiasto = NowePole(QStringLiteral("eMiasto"));
    eKonto = NowePole(QStringLiteral("eKonto"), 50);
    lBank = new QLabel;
    lBank->setObjectName(QStringLiteral("lBank"));
    // Without a NIP the pointer stays null; ustaw, dane and the layout below test it before use.
    eNip = withNip ? NowePole(QStringLiteral("eNip"), 13) : nullptr;
    if (list)
        FillPartyControl(eNazwa, list, true);
    // No entry is selected at start, so the name comes from ustaw rather than from the first party
    // of the list.
    eNazwa->setCurrentIndex(-1);
    form->addRow(QStringLiteral("&Nazwa:"), eNazwa);
    form->addRow(QStringLiteral("Adres:"), eAdres);
    auto *town = new QHBoxLayout;
    town->addWidget(eKod);
    town->addWidget(eMiasto, 1);
    form->addRow(QStringLiteral("Kod, miasto:"), town);
    form->addRow(QStringLiteral("Konto:"), eKonto);
    form->addRow(QStringLiteral("Bank:"), lBank);
    if (eNip)
        form->addRow(QStringLiteral("NIP:"), eNip);
    eKod->setMaximumWidth(70);

    // activated fires only on a user's choice, not on setCurrentIndex or setEditText, so loading a
    // record never calls choose.
    connect(eNazwa, qOverload<int>(&QComboBox::activated), this, [this](int i) { choose(i); });
    connect(eKod, &QLineEdit::textEdited, this, [this](const QString &code) {
        // The town is filled from the code only while it is blank, so a town typed by hand is
        // never overwritten.
        if (eMiasto->text().trimmed().isEmpty())
            eMiasto->setText(MiastoDlaKodu(code));
    });
    connect(eKonto, &QLineEdit::textChanged, this, [this](const QString &account) {
        // textChanged also reacts to ustaw, so the bank label follows loaded accounts, unlike the
        // town, which reacts only to typing.
        lBank->setText(account.trimmed().isEmpty() ? QString() : NazwaBanku(account));
    });
}

void PanelStrony::choose(int index)
{
    // The entry's item data are read back as a tQorItem pointer; an entry without one leaves the
    // fields as they are.
    auto *party = static_cast<tQorItem *>(eNazwa->itemData(index).value<void *>());
    if (!party)
        return;
    ustaw(party->Party);
    // The editor sets wybrano to pass the chosen payer on to the tax and ZUS pages.
    if (wybrano)
        wybrano(*party);
}

void PanelStrony::ustaw(const TDane &d)
{
    eNazwa->setEditText(d.Nazwa);
    eAdres->setText(d.Adres);
    eKod->setText(d.Kod);
    eMiasto->setText(d.Miasto);
    eKonto->setText(d.Konto);
    if (eNip)
        eNip->setText(d.NIP);
}

TDane PanelStrony::dane(TDane d) const
{
    d.Nazwa = eNazwa->currentText().trimmed();
    d.Adres = eAdres->text().trimmed();
    d.Kod = eKod->text().trimmed();
    d.Miasto = eMiasto->text().trimmed();
    // The stored bank serves as the fallback only while the account is unchanged. For example,
    // with stored Konto "123" and field "123" the old Bank is kept when the directory does not
    // know it; with a new account the fallback is empty. This must run before Konto is overwritten
    // on the next line.
    d.Bank = bankFor(eKonto->text(), d.Konto == eKonto->text().trimmed() ? d.Bank : QString());
    d.Konto = eKonto->text().trimmed();
    if (eNip)
        d.NIP = eNip->text().trimmed();
    return d;
}

// ---------------------------------------------------------------- the pages

StronaZwykla::StronaZwykla(QWidget *parent) : QWidget(parent)
{
    auto *form = new QFormLayout(this);
    cbRodzajWP = list(QStringLiteral("cbRodzajWP"), UkladyWP());
    form->addRow(QStringLiteral("&Rodzaj druku:"), cbRodzajWP);
}

StronaPodatkowa::StronaPodatkowa(QWidget *parent) : QWidget(parent)
{
    auto *form = new QFormLayout(this);
    cbUklad = list(QStringLiteral("cbUklad"), UkladyPodatkowe());
    QStringList kinds;
    for (const RodzajIdentyfikatora &k : RodzajeIdentyfikatorow())
        kinds << k.wpis;
    cbRodzajId = list(QStringLiteral("cbRodzajId"), kinds);
    eId = NowePole(QStringLiteral("eId"), kDlugoscIdentyfikatora);
    eOkres = NowePole(QStringLiteral("eOkres"), 7);
    eSymbol = NowePole(QStringLiteral("eSymbol"), 6);
    eZobowiazanie = NowePole(QStringLiteral("eZobowiazanie"), 21);
    cbUrzad = NowaLista(QStringLiteral("cbUrzad"), true);
    QList<WierszUrzedu> offices;
    WypelnijListeUrzedow(offices, true);
    for (const WierszUrzedu &w : offices)
        cbUrzad->addItem(w.tekst, QVariant::fromValue<void *>(w.urzad));
    cbUrzad->setCurrentIndex(-1);
    eUrzadAdres = NowePole(QStringLiteral("eUrzadAdres"), 50);
    eUrzadKonto = NowePole(QStringLiteral("eUrzadKonto"), 50);
    tKonto = new QTabBar;
    // The tabs follow RodzajeKontZbiorczych by index; wybierzUrzad reads the account kind at the
    // current tab index.
    for (const RodzajKonta &k : RodzajeKontZbiorczych())
        tKonto->addTab(k.wpis.section(QLatin1Char(':'), 0, 0));
    tKonto->setCurrentIndex(1);
    lKonto = NowaUwaga(QString());
    form->addRow(QStringLiteral("&Druk:"), cbUklad);
    auto *id = new QHBoxLayout;
    id->addWidget(cbRodzajId);
    id->addWidget(eId, 1);
    form->addRow(QStringLiteral("&Identyfikator:"), id);
    form->addRow(QStringLiteral("&Okres:"), eOkres);
    form->addRow(QStringLiteral("&Symbol formularza:"), eSymbol);
    form->addRow(QStringLiteral("Identyfikacja &zobowiązania:"), eZobowiazanie);
    form->addRow(QStringLiteral("&Urząd skarbowy:"), cbUrzad);
    form->addRow(QStringLiteral("Adres urzędu:"), eUrzadAdres);
    form->addRow(QString(), tKonto);
    form->addRow(QStringLiteral("&Rachunek:"), eUrzadKonto);
    form->addRow(QString(), lKonto);
    connect(cbUrzad, qOverload<int>(&QComboBox::activated), this, [this] { wybierzUrzad(); });
    // Switching the account tab recomputes the account only while the typed text still names a
    // listed office.
    connect(tKonto, &QTabBar::currentChanged, this, [this] {
        if (urzad())
            wybierzUrzad();
    });
}

TUrzadSkarbowy *StronaPodatkowa::urzad() const
{
    const int i = cbUrzad->currentIndex();
    // Typing in the editable box keeps the index of the last choice, so the office counts only
    // while the edit text equals that entry's text; a name changed by hand gives nullptr.
    if (i < 0 || cbUrzad->itemText(i) != cbUrzad->currentText())
        return nullptr;
    return static_cast<TUrzadSkarbowy *>(cbUrzad->itemData(i).value<void *>());
}

void StronaPodatkowa::wybierzUrzad()
{
    TUrzadSkarbowy *u = urzad();
    if (!u)
        return;
    cbUrzad->setEditText(u->Nazwa);
    eUrzadAdres->setText(AdresPodatkowy(u->Adres, u->Kod, u->Miasto));
    const QString kind = RodzajeKontZbiorczych().at(tKonto->currentIndex()).przyrostek;
    // The account depends on the tab's kind, the form symbol, the identifier kind and the
    // identifier. It is computed only when an office is chosen or the tab changes, not when those
    // fields are edited later.
    const KontoPrzelewu k = KontoDlaUrzedu(u, kind, eSymbol->text(), letterOf(cbRodzajId), eId->text());
    eUrzadKonto->setText(k.konto);
    lKonto->setText(k.opis);
}

void StronaPodatkowa::ustaw(const TDziennikItem &r)
{
    // The tax fields are decoded from the record's Blok225.
    const DanePodatkowe d = OdczytajBlokPodatkowy(r.Blok225);
    cbUklad->setCurrentIndex(UkladPodatkowyDlaRodzaju(r.Rodzaj()));
    QStringList kinds;
    for (int i = 0; i < cbRodzajId->count(); ++i)
        kinds << cbRodzajId->itemText(i);
    // A block with no identifier kind selects the entry for the letter N.
    cbRodzajId->setCurrentIndex(WpisDlaLitery(kinds, d.RodzajIdentyfikatora.isNull() ? QLatin1Char('N') : d.RodzajIdentyfikatora));
    eId->setText(d.Identyfikator);
    eOkres->setText(d.Okres);
    eSymbol->setText(d.Symbol);
    eZobowiazanie->setText(d.Zobowiazanie);
    // An empty office name or account in the block falls back to the record's recipient name and
    // account.
    cbUrzad->setEditText(d.Nazwa.isEmpty() ? r.Odbiorca.Nazwa : d.Nazwa);
    eUrzadAdres->setText(d.Adres);
    eUrzadKonto->setText(d.Konto.isEmpty() ? r.Odbiorca.Konto : d.Konto);
}

DanePodatkowe StronaPodatkowa::dane() const
{
    DanePodatkowe d;
    d.RodzajIdentyfikatora = letterOf(cbRodzajId);
    d.Identyfikator = eId->text().trimmed();
    d.Okres = eOkres->text().trimmed();
    d.Symbol = eSymbol->text().trimmed();
    d.Zobowiazanie = eZobowiazanie->text().trimmed();
    d.Nazwa = cbUrzad->currentText().trimmed();
    d.Adres = eUrzadAdres->text().trimmed();
    d.Konto = eUrzadKonto->text().trimmed();
    return d;
}

void StronaPodatkowa::ustawPlatnika(const TDane &payer)
{
    eId->setText(IdentyfikatorPlatnika(payer, letterOf(cbRodzajId)));
}

StronaZus::StronaZus(QWidget *parent) : QWidget(parent)
{
    auto *form = new QFormLayout(this);
    cbUklad = list(QStringLiteral("cbUklad"), UkladyZus());
    eNrDeklaracji = NowePole(QStringLiteral("eNrDeklaracji"), 2);
    eOkres = NowePole(QStringLiteral("eOkres"), 7);
    eOkres->setPlaceholderText(QStringLiteral("RRRR MM"));
    cbTypWplaty = list(QStringLiteral("cbTypWplaty"), TypyWplatZus());
    cbRodzajId = list(QStringLiteral("cbRodzajId"), RodzajeIdZus());
    eId = NowePole(QStringLiteral("eId"), kDlugoscIdentyfikatora);
    lUrzad = new QLabel;
    lUrzad->setObjectName(QStringLiteral("lUrzad"));
    const char *captions[3] = {"ubezpieczenie &społeczne:", "ubezpieczenie &zdrowotne:", "&Fundusz Pracy i FGŚP:"};
    form->addRow(QStringLiteral("&Druk:"), cbUklad);
    form->addRow(QStringLiteral("NIP płatnika:"), lUrzad);
    auto *id = new QHBoxLayout;
    id->addWidget(cbRodzajId);
    id->addWidget(eId, 1);
    form->addRow(QStringLiteral("&Identyfikator:"), id);
    form->addRow(QStringLiteral("Nr &deklaracji:"), eNrDeklaracji);
    form->addRow(QStringLiteral("Za &okres:"), eOkres);
    form->addRow(QStringLiteral("&Typ wpłaty:"), cbTypWplaty);
    for (int i = 0; i < 3; ++i) {
        eKwota[i] = NowaKwota(QStringLiteral("eKwota%1").arg(kKontaZus[i]));
        form->addRow(QString::fromUtf8(captions[i]), eKwota[i]);
    }
}

bool StronaZus::sprawdzNip(QLineEdit *nip)
{
    Qt::GlobalColor colour = Qt::white;
    // The verdict comes from the colour that SprawdzNipWPolu sets: yellow marks a NIP that is not
    // accepted. The label shows the returned text either way.
    lUrzad->setText(SprawdzNipWPolu(nip->text(), &colour));
    KolorPola(nip, colour != Qt::yellow);
    return colour != Qt::yellow;
}

void StronaZus::ustaw(const TDziennikItem &r)
{
    const EdycjaZus z = OdczytajEdycjeZus(r.Blok225);
    cbUklad->setCurrentIndex(UkladZusDlaRodzaju(r.Rodzaj()));
    eNrDeklaracji->setText(z.nrDeklaracji);
    // A six-digit period such as 202401 is shown as 2024 01; any other length is shown unchanged.
    eOkres->setText(z.okres.size() == 6 ? z.okres.left(4) + QLatin1Char(' ') + z.okres.mid(4) : z.okres);
    cbTypWplaty->setCurrentIndex(WpisDlaLitery(TypyWplatZus(), z.typWplaty));
    cbRodzajId->setCurrentIndex(WpisDlaLitery(RodzajeIdZus(), z.typId));
    eId->setText(z.id);
    for (int i = 0; i < 3; ++i)
        eKwota[i]->setText(z.kwoty[size_t(i)].isZero() ? QString() : KwotaDwaMiejsca(z.kwoty[size_t(i)]));
}

EdycjaZus StronaZus::dane() const
{
    EdycjaZus z;
    // Pads with zeros to two characters: 1 becomes 01, and an empty field becomes 00.
    z.nrDeklaracji = eNrDeklaracji->text().trimmed().rightJustified(2, QLatin1Char('0'));
    // Only the digits are kept, so 2024 01 goes back to 202401, the form that zapisz checks.
    z.okres = TylkoCyfry(eOkres->text());
    z.typWplaty = letterOf(cbTypWplaty);
    z.typId = letterOf(cbRodzajId);
    z.id = eId->text().trimmed();
    const QString names[3] = {QStringLiteral("ubezpieczenie społeczne"), QStringLiteral("ubezpieczenie zdrowotne"),
                              QStringLiteral("Fundusz Pracy i FGŚP")};
    for (int i = 0; i < 3; ++i)
        z.kwoty[size_t(i)] = eKwota[i]->sprawdzonaKwota(names[i], Kwota(), kNajwiekszaKwotaPrzelewu);
    return z;
}

void StronaZus::ustawPlatnika(const TDane &payer)
{
    eId->setText(IdentyfikatorPlatnika(payer, letterOf(cbRodzajId)));
}

Kwota StronaZus::suma() const
{
    Kwota total;
    for (const TqorPoleKwoty *e : eKwota)
        total += ZaokraglijKwote(e->kwota().value_or(Kwota()));
    return total;
}

// ---------------------------------------------------------------- the editor

TeEdytujPrzelew::TeEdytujPrzelew(TDziennikItem &record, Tryb tryb, bool wyborRodzaju, QWidget *parent)
    : QDialog(parent), m_record(record), m_mode(tryb)
{
    setObjectName(QStringLiteral("TeEdytujPrzelew"));
    setWindowTitle(QStringLiteral("Przelew"));
    auto *root = new QVBoxLayout(this);

    m_pages = new QTabWidget;
    m_plain = new StronaZwykla;
    m_tax = new StronaPodatkowa;
    m_zus = new StronaZus;
    m_pages->addTab(m_plain, QStringLiteral("Przelew"));
    m_pages->addTab(m_tax, QStringLiteral("Podatkowy"));
    m_pages->addTab(m_zus, QStringLiteral("ZUS"));
    // The tab order above must match StronaPrzelewu, because this line and zapisz convert between
    // the two by index.
    m_pages->setCurrentIndex(int(StronaDlaRodzaju(record.Rodzaj())));
    // Without a kind choice, the bar is hidden and every other tab is made invisible, so the
    // editor stays on the record's kind.
    if (!wyborRodzaju) {
        m_pages->tabBar()->hide();
        for (int i = 0; i < m_pages->count(); ++i)
            m_pages->setTabVisible(i, i == m_pages->currentIndex());
    }

    auto *payerBox = new QGroupBox(QStringLiteral("Zleceniodawca (płatnik)"));
    // The payer is looked up among the users and gets the NIP field; the recipient is looked up
    // among the contractors and has none.
    m_payer = new PanelStrony(Database(db::Uzytkownicy), true);
    (new QVBoxLayout(payerBox))->addWidget(m_payer);
    m_recipientBox = new QGroupBox(QStringLiteral("Odbiorca"));
    m_recipient = new PanelStrony(Database(db::Kontrahenci), false);
    (new QVBoxLayout(m_recipientBox))->addWidget(m_recipient);
    auto *parties = new QHBoxLayout;
    parties->addWidget(payerBox);
    parties->addWidget(m_recipientBox);

    m_titleBox = new QGroupBox(QStringLiteral("Tytułem"));
    auto *titleLayout = new QVBoxLayout(m_titleBox);
    m_title = NowePole(QStringLiteral("eTytul"), 140);
    m_titlePreview = new QLabel;
    m_titlePreview->setObjectName(QStringLiteral("lTytulWydruk"));
    m_titlePreview->setStyleSheet(QStringLiteral("font-family: monospace; color: #203080;"));
    titleLayout->addWidget(m_title);
    titleLayout->addWidget(m_titlePreview);

    auto *common = new QGridLayout;
    m_date = NowaData(QStringLiteral("deData"), true);
    m_printDate = new QCheckBox(QStringLiteral("Drukuj &datę na dokumencie..."));
    m_amount = NowaKwota(QStringLiteral("eKwota"));
    m_printAmount = new QCheckBox(QStringLiteral("Drukuj &kwotę..."));
    m_cash = new QCheckBox(QStringLiteral("operacja &gotówkowa"));
    m_confirmed = new QCheckBox(QStringLiteral("&potwierdzony przez bank"));
    common->addWidget(m_printDate, 0, 0);
    common->addWidget(m_date, 0, 1);
    common->addWidget(m_printAmount, 1, 0);
    common->addWidget(m_amount, 1, 1);
    common->addWidget(m_cash, 0, 2);
    common->addWidget(m_confirmed, 1, 2);

    root->addWidget(m_pages);
    root->addLayout(parties);
    root->addWidget(m_titleBox);
    root->addLayout(common);

    const QString okCaption = tryb == Tryb::Planuj   ? QStringLiteral("&Zaplanuj")
                              : tryb == Tryb::Drukuj ? QStringLiteral("&Wydrukuj")
                                                     : QStringLiteral("&OK");
    QDialogButtonBox *buttons = OkCancelButtons(this, okCaption);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    // Only a planned record opened for editing gets the extra print button.
    if (tryb == Tryb::Edycja && WPlanie(&record)) {
        m_print = buttons->addButton(QStringLiteral("&Wydrukuj"), QDialogButtonBox::ActionRole);
        // Errors raised by the print are shown through RunShowingErrors.
        connect(m_print, &QPushButton::clicked, this, [this] { RunShowingErrors([this] { wydrukujZPlanu(); }); });
    }
    root->addWidget(buttons);

    // The record's values.
    m_payer->ustaw(record.Wystawca);
    m_recipient->ustaw(record.Odbiorca);
    m_title->setText(record.Tytul());
    m_date->setData(record.Data());
    m_printDate->setChecked(record.DrukujDate());
    m_printAmount->setChecked(record.DrukujKwote());
    m_amount->setText(KwotaDwaMiejsca(record.KwotaWpisu()));
    m_cash->setChecked(record.Gotowkowy());
    m_confirmed->setChecked(record.Potwierdzony());
    // Every page is loaded from the same record, so a new payment switched to another tab starts
    // that page from the record's data.
    m_plain->cbRodzajWP->setCurrentIndex(UkladWPDlaRodzaju(record.Rodzaj()));
    m_tax->ustaw(record);
    m_zus->ustaw(record);

    // Choosing a payer from the list refills the identifier on both the tax and the ZUS page,
    // whichever is shown.
    m_payer->wybrano = [this](const tQorItem &party) {
        m_tax->ustawPlatnika(party.Party);
        m_zus->ustawPlatnika(party.Party);
    };
    connect(m_pages, &QTabWidget::currentChanged, this, [this] { pageChanged(); });
    // The NIP is checked as it is typed only while the ZUS page is shown; pageChanged clears the
    // mark on the other pages.
    connect(m_payer->eNip, &QLineEdit::textChanged, this, [this] {
        if (m_pages->currentWidget() == m_zus)
            m_zus->sprawdzNip(m_payer->eNip);
    });
    connect(m_title, &QLineEdit::textChanged, this, [this] { titleChanged(); });
    for (QLineEdit *e : m_zus->eKwota)
        connect(e, &QLineEdit::textChanged, this, [this] {
            if (m_pages->currentWidget() == m_zus)
                m_amount->setText(KwotaDwaMiejsca(m_zus->suma()));
        });
    // Both run once by hand because the connections fire only on later changes: this sets the box
    // visibility, the ZUS total and NIP mark, and the first preview.
    pageChanged();
    titleChanged();
}

void TeEdytujPrzelew::pageChanged()
{
    // Recipient and title are edited only for ordinary payments; tax and ZUS records get their
    // recipient in zapisz.
    const bool plain = m_pages->currentWidget() == m_plain;
    m_recipientBox->setVisible(plain);
    m_titleBox->setVisible(plain);
    // A ZUS payment's amount is the sum of its three accounts.
    const bool zus = m_pages->currentWidget() == m_zus;
    // On ZUS the amount is derived and so read-only; leaving ZUS makes it editable again with the
    // last sum still in it.
    m_amount->setReadOnly(zus);
    if (zus) {
        m_amount->setText(KwotaDwaMiejsca(m_zus->suma()));
        m_zus->sprawdzNip(m_payer->eNip);
    } else {
        // Off the ZUS page the NIP is not required, so a yellow mark left from ZUS is cleared.
        KolorPola(m_payer->eNip, true);
    }
    // The dialog is resized to fit the boxes just shown or hidden.
    adjustSize();
}

void TeEdytujPrzelew::titleChanged()
{
    // The title is upper-cased and split by DwieLinie. Escaping comes before each newline is
    // turned into <br>, so a character such as < in the title shows as text, not markup.
    const auto [first, second] = DwieLinie(m_title->text().toUpper());
    m_titlePreview->setText((first + QLatin1Char('\n') + second).toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
}

void TeEdytujPrzelew::zapisz(TDziennikItem &r) const
{
    // The page kind comes from the tab index, which relies on the tab order set in the
    // constructor.
    const StronaPrzelewu page = StronaPrzelewu(m_pages->currentIndex());
    // The panel's fields are written over the record's current payer, so members the panel does
    // not show are kept.
    const TDane payer = m_payer->dane(r.Wystawca);
    if (payer.Nazwa.isEmpty())
        StopWith(QStringLiteral("Musisz podać nazwę dłużnika!\r\nDłużnik to ten, kto składa przelew - czyli płaci."));
    // The amount is checked on every page, ZUS included, where it holds the sum of the three
    // accounts.
    const Kwota amount = m_amount->sprawdzonaKwota(QStringLiteral("kwota"), Kwota(), kNajwiekszaKwotaPrzelewu);
    // Off the ordinary page the recipient starts as the record's own; on ZUS it is replaced below,
    // and on tax pages it is left to ZapiszPodatek.
    TDane recipient = r.Odbiorca;
    if (page == StronaPrzelewu::Przelew) {
        recipient = m_recipient->dane(r.Odbiorca);
        if (recipient.Nazwa.isEmpty())
            StopWith(QStringLiteral("Musisz podać nazwę wierzyciela!\r\nWierzyciel to ten, kto otrzymuje przelew - czyli "
                                    "beneficjent."));
        if (recipient.Konto.isEmpty())
            StopWith(QStringLiteral("Musisz podać numer konta i bank wierzyciela!"));
        if (m_title->text().trimmed().isEmpty())
            StopWith(QStringLiteral("Musisz podać tytuł płatności!\r\nMoże to być numer faktury, określenie zobowiązania "
                                    "itd."));
    }
    EdycjaZus zus;
    DanePodatkowe tax;
    if (page == StronaPrzelewu::Podatkowy) {
        tax = m_tax->dane();
        if (tax.Nazwa.isEmpty() || tax.Konto.isEmpty())
            StopWith(QStringLiteral("Wybierz urząd skarbowy i jego rachunek!"));
    } else if (page == StronaPrzelewu::Zus) {
        zus = m_zus->dane();
        if (!m_zus->sprawdzNip(m_payer->eNip))
            StopWith(QStringLiteral("Musisz podać NIP płatnika!"));
        // Six digits with a month of 1 to 12 are needed. For example, 202413 gives month 13 and
        // stops, and 2024 1 leaves five digits and stops.
        if (zus.okres.size() != 6 || zus.okres.mid(4).toInt() < 1 || zus.okres.mid(4).toInt() > 12)
            StopWith(QStringLiteral("Podaj okres jako rok i miesiąc, na przykład 2024 01."));
        // At least one of the three amounts must round to a non-zero value.
        if (std::all_of(zus.kwoty.begin(), zus.kwoty.end(), [](Kwota k) { return ZaokraglijKwote(k).isZero(); }))
            StopWith(QStringLiteral("Wpisz kwotę składek na poszczególne konta!"));
    }

    // Everything is right: the record is written.
    r.Wystawca = payer;
    // Flags 1, 2, 3 and 7 hold the cash, print-amount, print-date and confirmed marks.
    // WydrukujNowy and ZaplanujTakiSam preset flags 2, 3 and 7.
    r.Flags[1] = m_cash->isChecked();
    r.Flags[2] = m_printAmount->isChecked();
    r.Flags[3] = m_printDate->isChecked();
    r.Flags[7] = m_confirmed->isChecked();
    r.setData(m_date->data());
    r.setKwota(amount);
    switch (page) {
    case StronaPrzelewu::Przelew:
        r.Odbiorca = recipient;
        r.setTytul(m_title->text().trimmed());
        r.setRodzaj(RodzajUkladuWP(m_plain->cbRodzajWP->currentIndex()));
        break;
    case StronaPrzelewu::Podatkowy:
        ZapiszPodatek(r, tax, m_tax->cbUklad->currentIndex());
        break;
    case StronaPrzelewu::Zus: {
        TDane zusRecipient; // as the journal names the recipient of a ZUS payment
        // Only the id is set, so every other member of the ZUS recipient is empty.
        zusRecipient.id = QStringLiteral("ZUS");
        r.Odbiorca = zusRecipient;
        ZapiszZus(r, zus, m_zus->cbUklad->currentIndex());
        break;
    }
    }
}

void TeEdytujPrzelew::accept()
{
    RunShowingErrors([this] {
        // Edycja and Planuj close as soon as the record is written; a stop raised in zapisz leaves
        // the dialog open.
        if (m_mode != Tryb::Drukuj) {
            zapisz(m_record);
            QDialog::accept();
            return;
        }
        // The record is the caller's new one: it is written, then printed; only a print that
        // reached the printer closes the editor (a preview leaves it open, nothing filed).
        zapisz(m_record);
        if (DrukujNowyPrzelew(m_record))
            QDialog::accept();
    });
}

void TeEdytujPrzelew::wydrukujZPlanu()
{
    // An edited copy is printed; the plan's record changes only by leaving the plan.
    const std::unique_ptr<TDziennikItem> copy = KopiaWpisu(m_record);
    zapisz(*copy);
    if (DrukujNowyPrzelew(*copy, &m_record))
        done(QDialog::Accepted);
}

// ---------------------------------------------------------------- entry points

bool EdytujPrzelew(TDziennikItem &record, QWidget *parent)
{
    // Only payment kinds are edited; any other kind stops before a dialog is built.
    if (!RodzajPlatnosc(record.Rodzaj()))
        StopWith(QStringLiteral("TYlko przelew"));
    TeEdytujPrzelew editor(record, TeEdytujPrzelew::Tryb::Edycja, false, parent);
    return editor.exec() == QDialog::Accepted;
}

TDziennikItem *ZaplanujTakiSam(const TDziennikItem &record, QWidget *parent)
{
    if (!RodzajPlatnosc(record.Rodzaj()))
        StopWith(QStringLiteral("TYlko klon!"));
    tQorList *plan = Database(db::PlanZetorka);
    if (!plan)
        StopWith(QStringLiteral("Plan Zetorka nie jest otwarty."));
    // The plan gets a copy, so the source record stays as it was even when the editor is
    // cancelled.
    std::unique_ptr<TDziennikItem> copy = KopiaWpisu(record);
    copy->Flags[7] = false; // a new payment is not confirmed yet
    TeEdytujPrzelew editor(*copy, TeEdytujPrzelew::Tryb::Planuj, false, parent);
    if (editor.exec() != QDialog::Accepted)
        return nullptr;
    // The pointer is read before the move because `copy` is empty afterwards; the plan takes the
    // record.
    TDziennikItem *planned = copy.get();
    plan->Add(std::move(copy));
    // The save runs after the record has been appended, so a failed save stops with the record
    // already in the plan's list.
    if (!plan->Save())
        StopWith(QStringLiteral("Nie udało się zapisać Planu Zetorka."));
    return planned;
}

std::unique_ptr<TDziennikItem> WydrukujNowy(const TDziennikItem *source, QWidget *parent)
{
    // A source record is copied, so the record passed in is not changed here.
    std::unique_ptr<TDziennikItem> record = source ? KopiaWpisu(*source) : std::make_unique<TDziennikItem>();
    if (!source) {
        // A new payment: the current user pays the current contractor, today.
        record->setRodzaj(26);
        if (const tQorItem *user = PreselectedParty(Database(db::Uzytkownicy)))
            record->Wystawca = user->Party;
        if (const tQorItem *contractor = PreselectedParty(Database(db::Kontrahenci)))
            record->Odbiorca = contractor->Party;
        // Both print marks start switched on for a new payment.
        record->Flags[2] = record->Flags[3] = true;
        record->setData(QorDateTime::fromDay(QorDateTime::today().day()));
    }
    record->Flags[7] = false;
    // Tab choice is offered only for a new payment; a copy keeps its kind.
    TeEdytujPrzelew editor(*record, TeEdytujPrzelew::Tryb::Drukuj, source == nullptr, parent);
    if (editor.exec() != QDialog::Accepted)
        return nullptr;
    // The caller takes ownership of the printed record.
    return record;
}
