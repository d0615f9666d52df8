#include "payments/ui/taxtransferwindow.h"

#include "base/messages.h"
#include "base/qorerror.h"
#include "base/settings.h"
#include "base/ui/windowhelpers.h"
#include "parties/partyedit.h"
#include "parties/partyrecord.h"
#include "parties/partysearch.h"
#include "parties/partyselection.h"
#include "payments/ui/entryfields.h"
#include "payments/ui/slipfieldpreview.h"
#include "printing/dprinter.h"
#include "printing/paymentorder.h"
#include "printing/printoptions.h"
#include "printing/taxslips.h"
#include "printing/ui/printoptionswindows.h"
#include "reference/banks.h"
#include "reference/interestratesfile.h"
#include "reference/postalcodes.h"
#include "reference/taxoffices.h"
#include "reference/ui/taxofficewindow.h"
#include "rules/amounts.h"
#include "rules/amountwords.h"
#include "rules/identifiers.h"
#include "rules/microaccount.h"
#include "rules/periods.h"
#include "rules/taxforms.h"
#include "rules/textutil.h"
#include "storage/databases.h"
#include "storage/qoritem.h"
#include "storage/qorlist.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
const QString kSekcja = QStringLiteral("Zetorek\\NowyPrzelew");
} // namespace

TeNowyPrzelewPodatki::TeNowyPrzelewPodatki(QWidget *parent) : TqorWizard(parent)
{
    setObjectName(QStringLiteral("TeNowyPrzelewPodatki"));
    setWindowTitle(QStringLiteral("Nowy przelew podatkowy"));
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
    const QorDateTime today = QorDateTime::today();
    cbOkres->addItems(OkresyPodatkowe());
    const OkresDomyslny okres = OkresPoprzedniegoMiesiaca(today);
    cbOkres->setCurrentIndex(okres.indeks);
    cbRok->addItems(LataOkresu(today));
    cbRok->setCurrentText(QString::number(okres.rok));
    fillOffices();
    fillPayers();
    fillContractors();
    QStringList quick;
    WypelnijSzybkiePlatnosci(quick, m_quickCodes);
    cbSzybkaPlatnosc->addItems(quick);
    // The values the window remembers between openings, one row each.
    m_remembered = std::make_unique<RememberedValues>(
        kSekcja, QList<RememberedValue>{
                     Remember(QStringLiteral("cbDrukujKwote"), cbDrukujKwote, true),
                     Remember(QStringLiteral("cbDrukujDate"), cbDrukujDate, true),
                     Remember(QStringLiteral("ceKwota"), ceKwota),
                     RememberSwitch(QStringLiteral("rbGotowkowy"), rbBezgotowkowy, rbGotowkowy, false),
                     RememberChoice(QStringLiteral("Uklad"), {rbFormularzSkrocony, rbFormularz, rbCzystaKartka}, 0),
                     RememberText(QStringLiteral("cbFormularz"), cbFormularz),
                     RememberText(QStringLiteral("cbOkres"), cbOkres, cbOkres->currentText()),
                     RememberText(QStringLiteral("cbRok"), cbRok, cbRok->currentText()),
                     RememberIndex(QStringLiteral("cbRodzajID"), cbRodzajID, 0),
                     RememberText(QStringLiteral("cbZobow"), cbZobow),
                     Remember(QStringLiteral("eID"), eID),
                     Remember(QStringLiteral("eNIP"), eNIP),
                     RememberIndex(QStringLiteral("cbKonto"), cbKonto, kDomyslnyRodzajKonta),
                     Remember(QStringLiteral("cbOdsetki"), cbOdsetki, true),
                     RememberIndex(QStringLiteral("cbSzybkaPlatnosc"), cbSzybkaPlatnosc, 0),
                     Remember(QStringLiteral("ceKwotaZobow"), ceKwotaZobow),
                     RememberSwitch(QStringLiteral("rbKontrahent"), rbUrzadSkarbowy, rbKontrahent, false),
                 });
    m_remembered->load();
    if (tQorItem *user = CurrentUser(); user && m_payers.contains(user))
        eNazwaDluznika->setCurrentIndex(int(m_payers.indexOf(user)));
    m_updating = false;
    setCurrentPage(0);
}

// ---------------------------------------------------------------- lists

void TeNowyPrzelewPodatki::fillPayers()
{
    const QString text = eNazwaDluznika->currentText();
    const bool was = m_updating;
    m_updating = true;
    eNazwaDluznika->clear();
    m_payers = PartiesOf(Database(db::Uzytkownicy));
    for (tQorItem *p : m_payers)
        eNazwaDluznika->addItem(PartyControlLine(p->Party, PartyControlKind::LookupCombo));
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
    m_offices.clear();
    for (const WierszUrzedu &w : lines) {
        m_offices << w.urzad;
        cbUrzedy->addItem(w.tekst);
    }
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
    cbKontrahenci->setCurrentIndex(-1);
    m_updating = was;
}

// ---------------------------------------------------------------- values

Kwota TeNowyPrzelewPodatki::kwota() const
{
    return ceKwota->kwota().value_or(Kwota());
}

Kwota TeNowyPrzelewPodatki::kwotaZobowiazania() const
{
    return ceKwotaZobow->kwota().value_or(Kwota());
}

int TeNowyPrzelewPodatki::rodzaj() const
{
    return RodzajDlaUkladu(rbFormularz->isChecked() ? 1 : rbCzystaKartka->isChecked() ? 2 : 0);
}

tQorItem *TeNowyPrzelewPodatki::wybranyPlatnik() const
{
    const int i = eNazwaDluznika->currentIndex();
    if (i < 0 || i >= m_payers.size() || eNazwaDluznika->currentText() != eNazwaDluznika->itemText(i))
        return nullptr;
    return m_payers.at(i);
}

TUrzadSkarbowy *TeNowyPrzelewPodatki::wybranyUrzad() const
{
    const int i = cbUrzedy->currentIndex();
    return i >= 0 && i < m_offices.size() ? m_offices.at(i) : nullptr;
}

tQorItem *TeNowyPrzelewPodatki::wybranyKontrahent() const
{
    const int i = cbKontrahenci->currentIndex();
    return i >= 0 && i < m_contractors.size() ? m_contractors.at(i) : nullptr;
}

PlatnoscPodatku TeNowyPrzelewPodatki::przelew() const
{
    PlatnoscPodatku p;
    p.rodzaj = rodzaj();
    p.platnik.Nazwa = eNazwaDluznika->currentText().trimmed();
    p.platnik.Adres = eDluznikAdres->text();
    p.platnik.Kod = eDluznikKod->text();
    p.platnik.Miasto = eDluznikMiasto->text();
    p.platnik.NIP = eNIP->text();
    p.platnik.Konto = eDluznikKonto->text();
    p.platnik.Bank = lbDluznikBank->text();
    if (rbUrzadSkarbowy->isChecked()) {
        if (TUrzadSkarbowy *u = wybranyUrzad())
            p.odbiorca = UrzadJakoDane(u);
    } else if (tQorItem *k = wybranyKontrahent()) {
        p.odbiorca = k->Party;
    }
    p.konto = lbKonto->text().trimmed();
    p.symbol = pFormularz->text();
    p.okres = pOkres->text();
    p.zobowiazanie = pZobow->text();
    p.rodzajId = LiteraRodzaju(cbRodzajID->currentText());
    p.identyfikator = pID->text();
    p.kwota = kwota();
    p.data = deData->data();
    p.drukujKwote = cbDrukujKwote->isChecked();
    p.drukujDate = cbDrukujDate->isChecked();
    p.gotowka = rbGotowkowy->isChecked();
    return p;
}

// ---------------------------------------------------------------- handlers

void TeNowyPrzelewPodatki::showEvent(QShowEvent *event)
{
    TqorWizard::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    if (dpOptions().FormularzeDomyslnie)
        rbFormularz->setChecked(true);
    deData->setDate(QDate::currentDate());
    paymentModeChanged();
    nipChanged(Zrodlo::Brak);
    recipientChanged(nullptr);
    amountChanged();
    previewsChanged();
    recalculateInterest();
    if (wybranyPlatnik())
        RunShowingErrors([this] { payerChosen(); });
    else
        payerTextChanged();
    RunShowingErrors([this] { quickPaymentChosen(); });
    m_edits.take(); // what the window opened with is not an edit
}

void TeNowyPrzelewPodatki::done(int result)
{
    if (m_remember)
        m_remembered->store();
    TqorWizard::done(result);
}

void TeNowyPrzelewPodatki::reject()
{
    // "Nie" closes without printing; the window remembers its values as on every close.
    if (CloseWithoutEdits(m_edits.changed(),
                          QStringLiteral("?Wpisany przelew nie został wydrukowany. Wydrukować go przed zamknięciem "
                                         "okna?\nNie: okno zostanie zamknięte bez drukowania."),
                          [this] {
                              if (printPayment())
                                  accept();
                          }))
        TqorWizard::reject();
}

void TeNowyPrzelewPodatki::paymentModeChanged()
{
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
    payerTextChanged();
    tQorItem *p = wybranyPlatnik();
    if (!p)
        return;
    const TDane &d = p->Party;
    eDluznikAdres->setText(d.Adres);
    eDluznikKod->setText(d.Kod);
    eDluznikMiasto->setText(d.Miasto);
    eNIP->setText(d.NIP);
    if (!d.NIP.trimmed().isEmpty()) {
        const bool was = m_updating;
        m_updating = true;
        cbRodzajID->setCurrentIndex(0);
        eID->setText(d.NIP);
        m_updating = was;
    }
    nipChanged(Zrodlo::Brak);
    eDluznikKonto->setText(d.Konto);
}

void TeNowyPrzelewPodatki::postalCodeTyped()
{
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
    bool added = false;
    tQorItem *p = StronaDoZapisania(db::Uzytkownicy, wybranyPlatnik(), &added);
    if (!p)
        return;
    p->Party.Nazwa = eNazwaDluznika->currentText().trimmed();
    p->Party.Adres = eDluznikAdres->text();
    p->Party.Kod = eDluznikKod->text();
    p->Party.Miasto = eDluznikMiasto->text();
    p->Party.NIP = eNIP->text();
    p->Party.Konto = eDluznikKonto->text();
    p->Party.Bank = NazwaBanku(eDluznikKonto->text());
    SetCurrentUser(p);
    if (added)
        PowiedzOZapisanejStronie(db::Uzytkownicy, QStringLiteral("Baza jest wspólna dla wszystkich naszych programów. "
                                                                 "Jeśli sięgniesz po Zetorka 2000, znajdziesz w nim te same dane."));
    SaveAll();
    fillPayers();
    eNazwaDluznika->setCurrentIndex(int(m_payers.indexOf(p)));
    payerTextChanged();
}

void TeNowyPrzelewPodatki::editPayers()
{
    ShowPartyList(Database(db::Uzytkownicy), QStringLiteral("Baza dłużników..."));
    SaveAll();
    fillPayers();
    payerTextChanged();
}

void TeNowyPrzelewPodatki::findPayer()
{
    if (tQorItem *p = FindUser(); p && m_payers.contains(p)) {
        eNazwaDluznika->setCurrentIndex(int(m_payers.indexOf(p)));
        payerChosen();
    }
}

void TeNowyPrzelewPodatki::nipChanged(Zrodlo zrodlo)
{
    if (m_updating)
        return;
    m_updating = true;
    // 1. The office that serves the NIP.
    TUrzadSkarbowy *urzad = nullptr;
    if (zrodlo == Zrodlo::Brak || zrodlo == Zrodlo::Nip) {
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
            if (!id.isEmpty() || zrodlo == Zrodlo::Rodzaj)
                eID->setText(id);
        }
    // 4. The identifier by its kind, and the previews.
    const QList<RodzajIdentyfikatora> kinds = RodzajeIdentyfikatorow();
    const int k = std::clamp(cbRodzajID->currentIndex(), 0, int(kinds.size()) - 1);
    m_idPrzyjety = IdentyfikatorPrzyjety(kinds.at(k), eID->text());
    KolorPola(eID, m_idPrzyjety);
    const QChar litera = LiteraRodzaju(cbRodzajID->currentText());
    pRodzajID->setText(QString(litera));
    pID->setText(IdentyfikatorNaDruk(litera, eID->text()).left(pID->cells()));
    m_updating = false;
    recipientChanged(nullptr);
}

void TeNowyPrzelewPodatki::recipientChanged(QObject *sender)
{
    if (m_updating)
        return;
    m_updating = true;
    TUrzadSkarbowy *u = wybranyUrzad();
    lbUrzad->setText(u ? OpisUrzedu(u) : QString());
    if (rbUrzadSkarbowy->isChecked()) {
        const KontoPrzelewu k = KontoDlaUrzedu(u, cbKonto->currentText(), cbFormularz->currentText(),
                                               LiteraRodzaju(cbRodzajID->currentText()), eID->text());
        const bool noOffice = !u && !k.mikrorachunek;
        lbKonto->setText(k.konto.isEmpty() ? (noOffice ? k.opis : QString()) : k.konto);
        lbRodzajRachunku->setText(noOffice ? QString() : k.opis);
    } else if (tQorItem *c = wybranyKontrahent()) {
        lbKonto->setText(c->Party.Konto);
        lbRodzajRachunku->setText(QStringLiteral("rachunek kontrahenta"));
    } else {
        lbKonto->setText(QString::fromUtf16(kBrakKontrahenta));
        lbRodzajRachunku->clear();
    }
    const tQorItem *c = wybranyKontrahent();
    lbKontrahent->setText(c ? LiniaAdresu(c->Party.Adres, c->Party.Kod, c->Party.Miasto) : QString());
    m_updating = false;
    accountChanged();
}

void TeNowyPrzelewPodatki::accountChanged()
{
    lbBank->setText(NazwaBanku(lbKonto->text()));
}

void TeNowyPrzelewPodatki::assignNip()
{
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
    cbUrzedy->setCurrentIndex(cbUrzedy->findText(chosen));
    recipientChanged(nullptr);
}

void TeNowyPrzelewPodatki::findOffice()
{
    QStringList lines;
    for (TUrzadSkarbowy *u : m_offices)
        lines << OpisUrzedu(u);
    const int i = PickFromList(lines, QStringLiteral("Urzędy skarbowe"), QStringLiteral("Wybierz urząd skarbowy:"),
                               cbUrzedy->currentIndex());
    if (i < 0)
        return;
    cbUrzedy->setCurrentIndex(i);
    rbUrzadSkarbowy->setChecked(true);
}

void TeNowyPrzelewPodatki::findContractor()
{
    if (tQorItem *p = FindContractor(); p && m_contractors.contains(p)) {
        cbKontrahenci->setCurrentIndex(int(m_contractors.indexOf(p)));
        rbKontrahent->setChecked(true);
    }
}

void TeNowyPrzelewPodatki::previewsChanged()
{
    pFormularz->setText(SymbolNaDruk(cbFormularz->currentText()));
    pOkres->setText(OkresNaDruk(cbRok->currentText(), cbOkres->currentText()));
    pZobow->setText(ZobowiazanieNaDruk(cbZobow->currentText()));
}

void TeNowyPrzelewPodatki::amountChanged()
{
    // The words say what will be printed, or why nothing can be: never "zero" for a text
    // that is not an amount.
    const std::optional<Kwota> k = ceKwota->kwota();
    if (!k) {
        lbKwotaSlownie->setText(ceKwota->powod());
    } else if (*k < Kwota()) {
        OznaczPole(ceKwota, false, QStringLiteral("Kwota przelewu nie może być ujemna."));
        lbKwotaSlownie->setText(ceKwota->toolTip());
    } else {
        lbKwotaSlownie->setText(cbDrukujKwote->isChecked() ? KwotaSlownie(*k) : QStringLiteral("-"));
    }
}

void TeNowyPrzelewPodatki::quickPaymentChosen()
{
    const int i = cbSzybkaPlatnosc->currentIndex();
    const int kod = i >= 0 && i < m_quickCodes.size() ? m_quickCodes.at(i) : 0;
    const WyborSzybkiejPlatnosci w =
        WybierzSzybkaPlatnosc(kod, QorDateTime::today(), deTermin->data(), deData->data());
    const bool was = m_updating;
    m_updating = true;
    if (w.wypelniony) {
        deTermin->setData(w.termin);
        cbFormularz->setEditText(w.symbol);
        if (w.rodzajKonta >= 0)
            cbKonto->setCurrentIndex(w.rodzajKonta);
    }
    if (w.zmienDate)
        deData->setData(w.data);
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
    if (m_updating)
        return;
    const PrzeliczoneOdsetki w =
        PrzeliczOdsetki(kwotaZobowiazania(), deTermin->data(), deData->data(), cbOdsetki->isChecked(),
                        wybranaStawka(), cbZobow->currentText(), StawkiProgramu());
    cbZobow->setEditText(w.zobowiazanie);
    lbMaleOdsetki->setText(w.nota);
    lbMaleOdsetki->setVisible(w.notaWidoczna);
    if (w.zmienKwote)
        ceKwota->setKwota(w.kwota);
    previewsChanged();
}

StawkaPodatkowa TeNowyPrzelewPodatki::wybranaStawka() const
{
    return cbStawkaOdsetek->currentIndex() == 1   ? StawkaPodatkowa::Obnizona
           : cbStawkaOdsetek->currentIndex() == 2 ? StawkaPodatkowa::Podwyzszona
                                                  : StawkaPodatkowa::Podstawowa;
}

void TeNowyPrzelewPodatki::printSettings()
{
    UstawieniaDrukowania();
}

// ---------------------------------------------------------------- checks and printing

void TeNowyPrzelewPodatki::validatePage(int index)
{
    switch (index) {
    case 1:
        SprawdzPlatnika(eNazwaDluznika->currentText(), m_idPrzyjety);
        break;
    case 2: {
        const bool urzad = rbUrzadSkarbowy->isChecked();
        // A municipality's tax is no tax office payment.
        SprawdzSymbol(cbFormularz->currentText(), deData->data().date(), urzad);
        SprawdzOdbiorce(urzad ? wybranyUrzad() != nullptr : wybranyKontrahent() != nullptr);
        const bool micro = urzad && PlatnoscNaMikrorachunek(cbFormularz->currentText(), cbKonto->currentText());
        // An account that cannot be made stops here with the reason, never with an incomplete
        // number on the slip: the micro-account without a NIP or PESEL, an office without one.
        if (micro)
            MikrorachunekPlatnika(LiteraRodzaju(cbRodzajID->currentText()), eID->text());
        else if (lbKonto->text().trimmed().isEmpty() && urzad)
            KontoDlaPodatku(wybranyUrzad(), cbKonto->currentText());
        break;
    }
    case 3: {
        ceKwotaZobow->sprawdzonaKwota(QStringLiteral("Kwota zobowiązania"), Kwota(), kNajwiekszaKwotaPrzelewu);
        deTermin->sprawdzonaData(QStringLiteral("Termin płatności"));
        ceKwota->sprawdzonaKwota(QStringLiteral("Kwota przelewu"), Kwota(), kNajwiekszaKwotaPrzelewu);
        deData->sprawdzonaData(QStringLiteral("Data zapłaty"));
        SprawdzPrzelew(cbFormularz->currentText(), cbOkres->currentText(), cbRok->currentText());
        SprawdzSymbol(cbFormularz->currentText(), deData->data().date(), rbUrzadSkarbowy->isChecked());
        SprawdzOkres(pOkres->text());
        const PrzeliczoneOdsetki odsetki = PrzeliczOdsetki(kwotaZobowiazania(), deTermin->data(), deData->data(),
                                                           cbOdsetki->isChecked(), wybranaStawka(),
                                                           cbZobow->currentText(), StawkiProgramu());
        if (!odsetki.blad.isEmpty())
            StopWith(odsetki.blad);
        break;
    }
    default:
        break;
    }
}

bool TeNowyPrzelewPodatki::printPayment()
{
    // Every page is checked, whichever way the last page was reached; a page that fails is
    // shown with its message.
    for (int i = 0; i < pageCount(); ++i) {
        try {
            validatePage(i);
        } catch (const QorError &) {
            if (currentPage() != i)
                setCurrentPage(i);
            throw;
        }
    }
    const PlatnoscPodatku p = przelew();
    // Tax declared in whole złoty with grosze: a warning; the user decides.
    if (const QString question = PytanieOGroszach(p.symbol, p.kwota); !question.isEmpty() && !Ask(question))
        return false;
    for (const QString &question : PytaniaPrzedWydrukiem(p, cbRok->currentText(), cbOkres->currentText()))
        if (!Ask(question))
            return false;
    if (!DrukujPodatek(p)) {
        if (!dpPreview)
            StopWith(QString::fromUtf16(kNieUdaloSieWydrukowac));
        return false;
    }
    if (dpPreview)
        return false;
    ZapiszPrzelewWDzienniku(p);
    if (m_remember)
        m_remembered->store();
    m_edits.take(); // printed: nothing is lost when the window closes now
    return true;
}

void TeNowyPrzelewPodatki::finish()
{
    if (printPayment() && Ask(QString::fromUtf16(kWydrukowanoPoprawnie)))
        setCurrentPage(0);
}

bool NowyPrzelewPodatkowy(QWidget *parent)
{
    TeNowyPrzelewPodatki w(parent);
    return w.exec() == QDialog::Accepted;
}
