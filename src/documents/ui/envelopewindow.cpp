/*
 * A dialog that prints either an envelope or an address page, chosen by the selected tab. The
 * sender is picked from the users. The addressee fields are filled from a contractor or a tax
 * office, or typed by hand. While the lists and the saved settings are loaded, m_wypelnianie is
 * true, which stops the handlers from overwriting fields. Settings are restored in the constructor
 * and written back in done, so every way of closing saves them. "Drukuj!" works out who the
 * shipment goes to and who it is from, prints, optionally records the shipment, and accepts only
 * after a successful print.
 */
#include "documents/ui/envelopewindow.h"

#include "base/messages.h"
#include "base/qorerror.h"
#include "base/settings.h"
#include "base/ui/clickablelabel.h"
#include "base/ui/markuplistbox.h"
#include "base/ui/windowhelpers.h"
#include "documents/envelopes.h"
#include "documents/ui/envelopewidgets.h"
#include "parties/partyrecord.h"
#include "parties/partysearch.h"
#include "parties/partyselection.h"
#include "printing/dprinter.h"
#include "printing/ui/printerdialog.h"
#include "reference/taxoffices.h"
#include "storage/databases.h"
#include "storage/qoritem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The one settings section that every read and write of the dialog uses, including the first paper
// size read in drukarkaZmieniona.
const QString kSekcja = QStringLiteral("Koperta");

// Creates a line edit with the given object name; the caller places it in a layout.
QLineEdit *pole(const QString &name)
{
    auto *e = new QLineEdit;
    e->setObjectName(name);
    return e;
}

} // namespace

TeDrukowanieKopert::TeDrukowanieKopert(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TeDrukowanieKopert"));
    setWindowTitle(QStringLiteral("Drukowanie kopert"));
    auto *root = new QVBoxLayout(this);
    auto *gora = new QHBoxLayout;
    auto *lewa = new QVBoxLayout;
    lewa->addWidget(budujNadawce());
    lewa->addWidget(budujAdresata());
    gora->addLayout(lewa, 1);
    auto *prawa = new QVBoxLayout;
    prawa->addWidget(budujDrukarke());
    pcStrony = new QTabWidget;
    pcStrony->setObjectName(QStringLiteral("pcStrony"));
    pcStrony->addTab(budujKoperte(), QStringLiteral("Koperta"));
    pcStrony->addTab(budujStroneAdresowa(), QStringLiteral("Strona adresowa"));
    prawa->addWidget(pcStrony, 1);
    gora->addLayout(prawa, 1);
    root->addLayout(gora, 1);

    cbZwrotna = new QCheckBox(QStringLiteral("przesyłka zwrotna (czyli kontrahent do użytkownika)"));
    cbDoZbiorowki = new QCheckBox(QStringLiteral("dodaj tę przesyłkę do bieżącej zbiorówki"));
    root->addWidget(cbZwrotna);
    root->addWidget(cbDoZbiorowki);
    auto *buttons = OkCancelButtons(this, QStringLiteral("Drukuj!"), QStringLiteral("&Zamknij"));
    bDrukuj = buttons->button(QDialogButtonBox::Ok);
    // "Drukuj!" prints and closes only when the page reached the printer.
    disconnect(buttons, &QDialogButtonBox::accepted, this, nullptr);
    // Errors raised while printing are shown by RunShowingErrors, and the dialog stays open.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { RunShowingErrors([this] { bDrukujClick(); }); });
    root->addWidget(buttons);

    // While this is true, the contractor, office, printer and name handlers do nothing, so filling
    // the combos and restoring settings does not overwrite the saved address or title.
    m_wypelnianie = true;
    wypelnijUzytkownikow();
    wypelnijKontrahentow();
    QList<WierszUrzedu> urzedy;
    // m_urzedy is filled in the same order as the cbUrzedy rows, so a row index selects the
    // office.
    WypelnijListeUrzedow(urzedy, true);
    for (const WierszUrzedu &w : urzedy) {
        m_urzedy << w.urzad;
        cbUrzedy->addItem(w.tekst);
    }
    cbUrzedy->setCurrentIndex(-1);
    // The PDF entry comes after every installed printer.
    cbDrukarki->addItems(QPrinterInfo::availablePrinterNames());
    cbDrukarki->addItem(TeQorPrinterDialog::pdfEntry());
    wczytajUstawienia();
    m_wypelnianie = false;
    // The printer handler was skipped while loading, so the envelope sizes are built here once,
    // for the restored printer.
    drukarkaZmieniona();
}

// ---------------------------------------------------------------- building

QWidget *TeDrukowanieKopert::budujNadawce()
{
    auto *box = new QGroupBox(QStringLiteral("Nadawca"));
    auto *l = new QVBoxLayout(box);
    cbDrukujNadawce = new QCheckBox(QStringLiteral("drukuj dane nadawcy:"));
    cbDrukujNadawce->setChecked(true);
    l->addWidget(cbDrukujNadawce);
    auto *row = new QHBoxLayout;
    cbUzytkownicy = new QComboBox;
    cbUzytkownicy->setObjectName(QStringLiteral("cbUzytkownicy"));
    row->addWidget(cbUzytkownicy, 1);
    // After editing, wypelnijUzytkownikow reloads the list and keeps the previous choice if it
    // still exists.
    CommandButton(box, row, QStringLiteral("edytuj"), [this] {
        RunShowingErrors([this] {
            ShowPartyList(Database(db::Uzytkownicy), QStringLiteral("Użytkownicy"));
            SaveAll();
            wypelnijUzytkownikow();
        });
    });
    CommandButton(box, row, QStringLiteral("znajdź"), [this] {
        RunShowingErrors([this] {
            // A found user is selected only if it is in the loaded list; otherwise the choice
            // stays as it is.
            if (tQorItem *p = FindUser(); p && m_uzytkownicy.contains(p))
                cbUzytkownicy->setCurrentIndex(int(m_uzytkownicy.indexOf(p)));
        });
    });
    l->addLayout(row);
    connect(cbUzytkownicy, &QComboBox::currentIndexChanged, this, [this] { uzytkownikWybrany(); });
    return box;
}

QWidget *TeDrukowanieKopert::budujAdresata()
{
    auto *box = new QGroupBox(QStringLiteral("Adresat"));
    auto *l = new QVBoxLayout(box);
    rbKontrahent = new QRadioButton(QStringLiteral("wybierz adresata z bazy kontrahentów:"));
    rbKontrahent->setChecked(true);
    l->addWidget(rbKontrahent);
    auto *row = new QHBoxLayout;
    cbKontrahenci = new QComboBox;
    cbKontrahenci->setObjectName(QStringLiteral("cbKontrahenci"));
    row->addWidget(cbKontrahenci, 1);
    CommandButton(box, row, QStringLiteral("znajdź"), [this] {
        RunShowingErrors([this] {
            if (tQorItem *p = FindContractor(); p && m_kontrahenci.contains(p))
                cbKontrahenci->setCurrentIndex(int(m_kontrahenci.indexOf(p)));
        });
    });
    l->addLayout(row);
    rbUrzad = new QRadioButton(QStringLiteral("urząd skarbowy:"));
    l->addWidget(rbUrzad);
    auto *row2 = new QHBoxLayout;
    cbUrzedy = new QComboBox;
    cbUrzedy->setObjectName(QStringLiteral("cbUrzedy"));
    row2->addWidget(cbUrzedy, 1);
    lbZnajdzPoNipie = new TqorClickableLabel(QStringLiteral("<u>znajdź po NIPie</u>"));
    lbZnajdzPoNipie->setFocusPolicy(Qt::StrongFocus);
    row2->addWidget(lbZnajdzPoNipie);
    l->addLayout(row2);

    auto *form = new QFormLayout;
    cbTytul = new QComboBox;
    cbTytul->setObjectName(QStringLiteral("cbTytul"));
    cbTytul->setEditable(true);
    cbTytul->addItems(TytulyGrzecznosciowe());
    cbTytul->setCurrentIndex(-1);
    eImieNazwisko = pole(QStringLiteral("eImieNazwisko"));
    eFirma = pole(QStringLiteral("eFirma"));
    eAdres = pole(QStringLiteral("eAdres"));
    eKod = pole(QStringLiteral("eKod"));
    eMiasto = pole(QStringLiteral("eMiasto"));
    form->addRow(QStringLiteral("&tytuł:"), cbTytul);
    form->addRow(QStringLiteral("&imię i nazwisko:"), eImieNazwisko);
    form->addRow(QStringLiteral("&firma:"), eFirma);
    form->addRow(QStringLiteral("&adres:"), eAdres);
    form->addRow(QStringLiteral("&kod:"), eKod);
    form->addRow(QStringLiteral("&miasto:"), eMiasto);
    l->addLayout(form);
    cbWielkieLitery = new QCheckBox(QStringLiteral("zawsze WIELKIMI LITERAMI"));
    l->addWidget(cbWielkieLitery);

    connect(cbKontrahenci, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_wypelnianie)
            kontrahentWybrany();
    });
    connect(cbUrzedy, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_wypelnianie)
            urzadWybrany();
    });
    connect(lbZnajdzPoNipie, &TqorClickableLabel::clicked, this, [this] { RunShowingErrors([this] { znajdzPoNipie(); }); });
    // Typing a name suggests a title from it through TytulDlaImienia. This is skipped while
    // loading, so the saved title survives the restored name.
    connect(eImieNazwisko, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!m_wypelnianie)
            cbTytul->setEditText(TytulDlaImienia(text));
    });
    // The equality check stops recursion: setText raises textChanged again, and that second call
    // finds the text already upper case. The cursor position is kept so typing continues in place.
    const auto wielkie = [this] {
        if (cbWielkieLitery->isChecked() && eMiasto->text() != eMiasto->text().toUpper()) {
            const int pos = eMiasto->cursorPosition();
            eMiasto->setText(eMiasto->text().toUpper());
            eMiasto->setCursorPosition(pos);
        }
    };
    connect(eMiasto, &QLineEdit::textChanged, this, wielkie);
    connect(cbWielkieLitery, &QCheckBox::toggled, this, wielkie);
    return box;
}

QWidget *TeDrukowanieKopert::budujDrukarke()
{
    auto *box = new QGroupBox(QStringLiteral("Drukarka"));
    auto *form = new QFormLayout(box);
    cbDrukarki = new QComboBox;
    cbDrukarki->setObjectName(QStringLiteral("cbDrukarki"));
    form->addRow(QStringLiteral("&drukarka:"), cbDrukarki);
    // Changing the printer rebuilds the list of envelope sizes it supports.
    connect(cbDrukarki, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_wypelnianie)
            drukarkaZmieniona();
    });
    return box;
}

QWidget *TeDrukowanieKopert::budujKoperte()
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    cbKopertyDrukarki = new QComboBox;
    cbKopertyDrukarki->setObjectName(QStringLiteral("cbKopertyDrukarki"));
    form->addRow(QStringLiteral("&rozmiar koperty:"), cbKopertyDrukarki);
    rbPionowo = new QRadioButton(QStringLiteral("w pionie"));
    rbPoziomo = new QRadioButton(QStringLiteral("w poziomie (zalecana)"));
    rbPoziomo->setChecked(true);
    auto *orientacja = new QHBoxLayout;
    orientacja->addWidget(rbPionowo);
    orientacja->addWidget(rbPoziomo);
    form->addRow(QStringLiteral("orientacja:"), orientacja);
    eNotaPrawa = new QPlainTextEdit;
    eNotaPrawa->setObjectName(QStringLiteral("eNotaPrawa"));
    eNotaPrawa->setTabChangesFocus(true);
    eNotaPrawa->setMaximumHeight(60);
    eNotaLewa = new QPlainTextEdit;
    eNotaLewa->setObjectName(QStringLiteral("eNotaLewa"));
    eNotaLewa->setTabChangesFocus(true);
    eNotaLewa->setMaximumHeight(60);
    form->addRow(QStringLiteral("dopisek w &prawym górnym rogu:"), eNotaPrawa);
    form->addRow(QStringLiteral("dopisek w &lewym dolnym rogu:"), eNotaLewa);
    return page;
}

QWidget *TeDrukowanieKopert::budujStroneAdresowa()
{
    auto *page = new QWidget;
    auto *l = new QVBoxLayout(page);
    // No drawing on this tab; only the format and window choice.
    wyborKoperty = new TqorWyborKoperty(false, page);
    l->addWidget(wyborKoperty);
    auto *label = new QLabel(QStringLiteral("dopisek na stronie adresowej (nad adresem):"));
    eDopisek = pole(QStringLiteral("eDopisek"));
    label->setBuddy(eDopisek);
    l->addWidget(label);
    l->addWidget(eDopisek);
    return page;
}

// ---------------------------------------------------------------- lists

void TeDrukowanieKopert::wypelnijUzytkownikow()
{
    // The flag is saved and restored because this runs both during construction (flag set) and
    // from the edit button (flag clear). Holding it keeps uzytkownikWybrany from changing the
    // current user while the list is refilled.
    const bool was = m_wypelnianie;
    m_wypelnianie = true;
    tQorItem *wybrany = wybranyUzytkownik();
    if (!wybrany)
        wybrany = CurrentUser();
    cbUzytkownicy->clear();
    m_uzytkownicy = PartiesOf(Database(db::Uzytkownicy));
    for (tQorItem *p : m_uzytkownicy)
        cbUzytkownicy->addItem(PartyControlLine(p->Party, PartyControlKind::LookupCombo));
    // The previous choice, or the current user, is reselected; if neither is in the new list,
    // indexOf gives -1 and nothing is selected.
    cbUzytkownicy->setCurrentIndex(int(m_uzytkownicy.indexOf(wybrany)));
    m_wypelnianie = was;
}

void TeDrukowanieKopert::wypelnijKontrahentow()
{
    // Not signal-blocked. clear() and the -1 index lead only to kontrahentWybrany's early return,
    // so the typed address fields are not changed.
    cbKontrahenci->clear();
    m_kontrahenci = PartiesOf(Database(db::Kontrahenci));
    for (tQorItem *p : m_kontrahenci)
        cbKontrahenci->addItem(PartyControlLine(p->Party, PartyControlKind::LookupCombo));
    cbKontrahenci->setCurrentIndex(-1);
}

tQorItem *TeDrukowanieKopert::wybranyUzytkownik() const
{
    const int i = cbUzytkownicy->currentIndex();
    return i >= 0 && i < m_uzytkownicy.size() ? m_uzytkownicy.at(i) : nullptr;
}

// ---------------------------------------------------------------- presets and handlers

void TeDrukowanieKopert::ustawAdresata(const TDane &strona)
{
    // Only the name and address fields are set from the party; the title is left as it is.
    const TDane d = AdresPocztowy(strona);
    eImieNazwisko->setText(d.ImieNazwisko);
    eFirma->setText(d.Firma);
    eAdres->setText(d.Adres);
    eKod->setText(d.Kod);
    eMiasto->setText(d.Miasto);
}

// Each preset applies only if the item is in its list. Selecting the contractor fills the address
// fields through kontrahentWybrany.
void TeDrukowanieKopert::ustawStrony(tQorItem *uzytkownik, tQorItem *kontrahent)
{
    if (uzytkownik && m_uzytkownicy.contains(uzytkownik))
        cbUzytkownicy->setCurrentIndex(int(m_uzytkownicy.indexOf(uzytkownik)));
    if (kontrahent && m_kontrahenci.contains(kontrahent)) {
        rbKontrahent->setChecked(true);
        cbKontrahenci->setCurrentIndex(int(m_kontrahenci.indexOf(kontrahent)));
    }
}

void TeDrukowanieKopert::uzytkownikWybrany()
{
    if (m_wypelnianie)
        return;
    // Choosing a user here also makes that user the program's current user.
    if (tQorItem *p = wybranyUzytkownik())
        SetCurrentUser(p);
}

void TeDrukowanieKopert::kontrahentWybrany()
{
    const int i = cbKontrahenci->currentIndex();
    // Index -1, for example after the list is cleared, is ignored.
    if (i < 0 || i >= m_kontrahenci.size())
        return;
    rbKontrahent->setChecked(true);
    ustawAdresata(m_kontrahenci.at(i)->Party);
}

void TeDrukowanieKopert::urzadWybrany()
{
    const int i = cbUrzedy->currentIndex();
    if (i < 0 || i >= m_urzedy.size())
        return;
    const TUrzadSkarbowy *u = m_urzedy.at(i);
    rbUrzad->setChecked(true);
    // An office has no title or personal name; its name goes into the company field.
    cbTytul->setEditText(QString());
    const bool was = m_wypelnianie;
    m_wypelnianie = true; // clearing the name must not set a title again
    eImieNazwisko->clear();
    m_wypelnianie = was;
    eFirma->setText(u->Nazwa);
    eAdres->setText(u->Adres);
    eKod->setText(u->Kod);
    eMiasto->setText(u->Miasto);
}

void TeDrukowanieKopert::znajdzPoNipie()
{
    // Empty input, for example a cancelled prompt, returns without a message.
    const QString nip = InputText(QStringLiteral("Znadź urząd po NIPie"), QStringLiteral("NIP:"), QString()).trimmed();
    if (nip.isEmpty())
        return;
    TUrzadSkarbowy *u = UrzadDlaNipu(nip);
    // The message adds the office name found for the NIP when that office is not in the list.
    if (!u || !m_urzedy.contains(u))
        StopWith(QStringLiteral("Nie znalazłem urzędu skarbowego dla NIP-u %1!\n%2").arg(nip, NazwaUrzeduDlaNipu(nip)));
    // Changing the row fills the address through urzadWybrany, since the flag is clear after
    // construction.
    cbUrzedy->setCurrentIndex(int(m_urzedy.indexOf(u)));
}

void TeDrukowanieKopert::drukarkaZmieniona()
{
    const QString drukarka = cbDrukarki->currentText();
    // The current size id is kept across the rebuild. On the first call, the list is still empty,
    // so the saved "Papier" value is used, or DL if nothing is saved.
    const int rozmiar = cbKopertyDrukarki->count() ? cbKopertyDrukarki->currentData().toInt()
                                                   : RegReadInt(kSekcja, QStringLiteral("Papier"), QPageSize::EnvelopeDL);
    cbKopertyDrukarki->clear();
    QList<QPageSize> rozmiary;
    if (drukarka != TeQorPrinterDialog::pdfEntry())
        rozmiary = QPrinterInfo::printerInfo(drukarka).supportedPageSizes();
    // A printer reporting no sizes is treated like the PDF entry and offered the envelope paper
    // sizes.
    if (rozmiary.isEmpty()) // a PDF file takes every envelope
        for (const OpisKoperty &o : FormatyKopert())
            rozmiary << QPageSize(o.papier);
    for (const QPageSize &r : rozmiary)
        cbKopertyDrukarki->addItem(r.name(), int(r.id()));
    // For example, if the printer lacks the remembered DL, findData gives -1 and qMax selects the
    // first size.
    cbKopertyDrukarki->setCurrentIndex(qMax(0, cbKopertyDrukarki->findData(rozmiar)));
}

QString TeDrukowanieKopert::tekstAdresata() const
{
    // The envelope text is built from the typed fields, title included.
    return TekstAdresata(cbTytul->currentText(), eImieNazwisko->text(), eFirma->text(), eAdres->text(), eKod->text(),
                         eMiasto->text());
}

TDane TeDrukowanieKopert::adresat() const
{
    TDane d;
    d.ImieNazwisko = eImieNazwisko->text().trimmed();
    d.Firma = eFirma->text().trimmed();
    // Nazwa is the company when there is one, otherwise the person's name.
    d.Nazwa = d.Firma.isEmpty() ? d.ImieNazwisko : d.Firma;
    d.Adres = eAdres->text().trimmed();
    d.Kod = eKod->text().trimmed();
    d.Miasto = eMiasto->text().trimmed();
    return d;
}

void TeDrukowanieKopert::bDrukujClick()
{
    // The stop ends the click when no sender is chosen; the user is dereferenced below.
    tQorItem *uzytkownik = wybranyUzytkownik();
    if (!uzytkownik)
        StopWith(QStringLiteral("Wybierz użytkownika, czyli nadawcę!"));
    SetCurrentUser(uzytkownik);
    const bool zwrotna = cbZwrotna->isChecked();
    const QString blokUzytkownika = BlokAdresowy(uzytkownik->Party);
    // A return shipment goes to the user whether or not the sender is printed.
    const QString doKogo = zwrotna ? blokUzytkownika : tekstAdresata();
    // For a normal shipment, the addressee is the typed address and the sender is the user's
    // block. For a return shipment, the two are swapped. Unchecking "drukuj dane nadawcy" leaves
    // the sender empty in both cases.
    const QString odKogo = !cbDrukujNadawce->isChecked() ? QString() : zwrotna ? tekstAdresata() : blokUzytkownika;
    // Tab 0 is the envelope; tab 1 is the address page.
    const bool naKopercie = pcStrony->currentIndex() == 0;
    const QString drukarka = cbDrukarki->currentText();
    dpPapier.drukarka = drukarka;
    bool wydrukowano = false;
    if (naKopercie) {
        // The page size comes from the id stored as item data in the size list, and the
        // orientation from the radio buttons.
        dpPapier.rozmiar = QPageSize(QPageSize::PageSizeId(cbKopertyDrukarki->currentData().toInt()));
        dpOrientacja = rbPoziomo->isChecked() ? DpOrientacja::Pozioma : DpOrientacja::Pionowa;
        Koperta k;
        k.adresat = doKogo;
        k.nadawca = odKogo;
        k.notaPrawa = eNotaPrawa->toPlainText();
        k.notaLewa = eNotaLewa->toPlainText();
        wydrukowano = DrukujKoperte(k);
    } else {
        StronaAdresowa s;
        s.wysokosc = wyborKoperty->wysokosc();
        s.okienko = wyborKoperty->okienko();
        s.tekstAdresata = doKogo;
        // Here the window frame is always printed.
        s.ramka = true;
        s.dopisek = eDopisek->text();
        wydrukowano = DrukujStroneAdresowa(s);
    }
    // On failure or cancel, the dialog stays open and nothing is recorded.
    if (!wydrukowano)
        return;
    if (cbDoZbiorowki->isChecked())
        ZapiszPrzesylke(naKopercie ? kRodzajKoperta : kRodzajStronaAdresowa, zwrotna ? uzytkownik->Party : adresat());
    accept();
}

// ---------------------------------------------------------------- settings

void TeDrukowanieKopert::wczytajUstawienia()
{
    // Small readers for the "Koperta" section, each with a default used when the key is missing.
    auto s = [](const char *name, const QString &def = QString()) {
        return RegReadString(kSekcja, QString::fromLatin1(name), def);
    };
    auto b = [](const char *name, bool def) { return RegReadBool(kSekcja, QString::fromLatin1(name), def); };
    auto i = [](const char *name, int def) { return RegReadInt(kSekcja, QString::fromLatin1(name), def); };
    const int drukarka = cbDrukarki->findText(s("Drukarka", QPrinterInfo::defaultPrinterName()));
    // A saved printer that is no longer installed falls back to the first entry.
    cbDrukarki->setCurrentIndex(drukarka >= 0 ? drukarka : 0);
    eNotaPrawa->setPlainText(s("NotaPrawa", QStringLiteral("Opłata pocztowa skredytowana\n<i>(umowa z RUP ... z dnia ...)")));
    cbWielkieLitery->setChecked(b("WielkieLitery", false));
    cbTytul->setEditText(s("Tytul"));
    FormatKoperty format = kDomyslnyFormat;
    FormatZNazwy(s("Format", OpisFormatu(kDomyslnyFormat).nazwa), &format);
    wyborKoperty->setFormat(format);
    wyborKoperty->setWybraneOkienko(i("Okienko", LeweSrodek));
    // A saved tab outside 0..1 is clamped; for example, 5 becomes 1.
    pcStrony->setCurrentIndex(std::clamp(i("Strona", 0), 0, 1));
    (b("Pionowo", false) ? rbPionowo : rbPoziomo)->setChecked(true);
    cbDrukujNadawce->setChecked(b("DrukujNadawce", true));
    cbDoZbiorowki->setChecked(b("DoZbiorowki", false));
    cbZwrotna->setChecked(b("Zwrotna", false));
    // The address fields are restored after the title. The name handler is suppressed, so the
    // saved title is not replaced by a suggestion.
    eImieNazwisko->setText(s("ImieNazwisko"));
    eFirma->setText(s("Firma"));
    eAdres->setText(s("Adres"));
    eKod->setText(s("Kod"));
    eMiasto->setText(s("Miasto"));
    (b("UrzadSkarbowy", false) ? rbUrzad : rbKontrahent)->setChecked(true);
}

void TeDrukowanieKopert::zapiszUstawienia()
{
    const auto flag = [](bool on) { return SettingBoolText(on); };
    const QList<QPair<QString, QString>> values = {
        {QStringLiteral("Drukarka"), cbDrukarki->currentText()},
        {QStringLiteral("Papier"), QString::number(cbKopertyDrukarki->currentData().toInt())},
        {QStringLiteral("NotaPrawa"), eNotaPrawa->toPlainText()},
        {QStringLiteral("WielkieLitery"), flag(cbWielkieLitery->isChecked())},
        {QStringLiteral("Tytul"), cbTytul->currentText()},
        {QStringLiteral("Format"), OpisFormatu(wyborKoperty->format()).nazwa},
        {QStringLiteral("Okienko"), QString::number(wyborKoperty->wybraneOkienko())},
        {QStringLiteral("Strona"), QString::number(pcStrony->currentIndex())},
        {QStringLiteral("Pionowo"), flag(rbPionowo->isChecked())},
        {QStringLiteral("DrukujNadawce"), flag(cbDrukujNadawce->isChecked())},
        {QStringLiteral("DoZbiorowki"), flag(cbDoZbiorowki->isChecked())},
        {QStringLiteral("Zwrotna"), flag(cbZwrotna->isChecked())},
        {QStringLiteral("ImieNazwisko"), eImieNazwisko->text()},
        {QStringLiteral("Firma"), eFirma->text()},
        {QStringLiteral("Adres"), eAdres->text()},
        {QStringLiteral("Kod"), eKod->text()},
        {QStringLiteral("Miasto"), eMiasto->text()},
        {QStringLiteral("UrzadSkarbowy"), flag(rbUrzad->isChecked())},
    };
    // Every value is written as a string, booleans included, through SettingBoolText.
    for (const auto &[name, value] : values)
        RegWriteString(kSekcja, name, value);
}

void TeDrukowanieKopert::done(int result)
{
    // Settings are saved before the dialog closes, on "Drukuj!" as well as on "Zamknij" or the
    // window's close button.
    zapiszUstawienia();
    QDialog::done(result);
}

bool DrukujKoperty(QWidget *parent, const TDane *adresat)
{
    TeDrukowanieKopert window(parent);
    // The preset is applied after the constructor has restored the saved fields, so it replaces
    // the saved address.
    if (adresat)
        window.ustawAdresata(*adresat);
    return window.exec() == QDialog::Accepted;
}
