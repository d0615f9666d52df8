/*
 * A four-page wizard that prints an A4 address page for a window envelope, with a letter under the
 * address. The contractor combo is filled from the contractor database, and m_kontrahenci holds
 * the same items in the same order, so a combo row indexes that list directly. Changes to the
 * contractor or to the note redraw the address preview. Edits to the body redraw the body preview,
 * which is also rebuilt when its page is shown. finish checks the addressee, prints through
 * DrukujStroneAdresowa and records the shipment only after a successful print.
 */
#include "documents/ui/addresspagewindow.h"

#include "base/qorerror.h"
#include "base/ui/markuplistbox.h"
#include "base/ui/windowhelpers.h"
#include "documents/envelopes.h"
#include "documents/templates.h"
#include "documents/ui/envelopewidgets.h"
#include "parties/partyrecord.h"
#include "parties/partyselection.h"
#include "printing/dprinter.h"
#include "storage/databases.h"
#include "storage/qoritem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

// The pages are built before anything is filled or refreshed, because the combo, the previews and
// the body editor only exist once their page builders have run.
TeNowaStronaADresowa::TeNowaStronaADresowa(QWidget *parent) : TqorWizard(parent)
{
    setObjectName(QStringLiteral("TeNowaStronaADresowa"));
    setWindowTitle(QStringLiteral("Strona adresowa do koperty z okienkiem"));
    addPage(budujWprowadzenie(), QStringLiteral(" Wprowadzenie |Strona adresowa do koperty z okienkiem"));
    addPage(budujRodzajKoperty(), QStringLiteral(" Rodzaj koperty|Koperta i położenie okienka"));
    addPage(budujAdresata(), QStringLiteral(" Adresat |Komu wysyłasz?"));
    addPage(budujTresc(), QStringLiteral(" Dodatkowa treść |Treść pod adresem"));
    stepList()->setSteps({QStringLiteral("Wprowadzenie"), QStringLiteral("Koperta i położenie okienka"),
                          QStringLiteral("Komu wysyłasz?"), QStringLiteral("Treść pod adresem")});
    backButton()->setText(QStringLiteral("Anuluj"));
    // Filling blocks the combo's signals, so the address preview is refreshed explicitly further
    // down instead of by the selection signal.
    wypelnijKontrahentow();
    // If the current contractor is not in the freshly loaded list, indexOf gives -1 and the combo
    // is left without a selection.
    if (tQorItem *k = CurrentContractor())
        wybierzKontrahenta(k);
    odswiezAdres();
    odswiezTresc();
    setCurrentPage(0);
}

// The lines are joined with newlines. The empty QString becomes a blank line between "Pozdrawiam,"
// and the sender's name. The bracketed fields are filled by WypelnijSzablon for both the preview
// and the printout.
QString TeNowaStronaADresowa::domyslnaTresc()
{
    return QStringList{QStringLiteral("<right>[DATA]<br><left>"),
                       QStringLiteral("[KIMIENAZWISKO]"),
                       QStringLiteral("[KFIRMA]<br>"),
                       QStringLiteral("[KMIASTO]<br><br>"),
                       QStringLiteral("Z przyjemnością przesyłamy Panu zamówione materiały."),
                       QStringLiteral("Pozdrawiam,"),
                       QString(),
                       QStringLiteral("[UIMIENAZWISKO]")}
        .join(QLatin1Char('\n'));
}

// ---------------------------------------------------------------- pages

QWidget *TeNowaStronaADresowa::budujWprowadzenie()
{
    auto *page = new QWidget;
    auto *l = new QVBoxLayout(page);
    auto *text = new QLabel(QStringLiteral(
        "<b>Strona adresowa</b> to kartka A4 z adresem odbiorcy wydrukowanym tak, by po złożeniu "
        "był widoczny w okienku koperty. Pod adresem możesz wydrukować list.<br><br>"
        "Wybierz rodzaj koperty i położenie okienka, adresata z bazy kontrahentów i treść. "
        "W treści możesz użyć pól, np. [KIMIENAZWISKO] (adresat), [UIMIENAZWISKO] (nadawca) "
        "czy [DATA] (dzisiejsza data)."));
    text->setWordWrap(true);
    l->addWidget(text);
    l->addStretch();
    return page;
}

QWidget *TeNowaStronaADresowa::budujRodzajKoperty()
{
    auto *page = new QWidget;
    auto *l = new QVBoxLayout(page);
    // The envelope choice is created with its drawing here, unlike in the envelope dialog.
    wyborKoperty = new TqorWyborKoperty(true, page);
    l->addWidget(wyborKoperty);
    return page;
}

QWidget *TeNowaStronaADresowa::budujAdresata()
{
    auto *page = new QWidget;
    auto *l = new QVBoxLayout(page);
    auto *label = new QLabel(QStringLiteral("&adresat:"));
    cbKontrahenci = new QComboBox;
    cbKontrahenci->setObjectName(QStringLiteral("cbKontrahenci"));
    label->setBuddy(cbKontrahenci);
    l->addWidget(label);
    auto *row = new QHBoxLayout;
    row->addWidget(cbKontrahenci, 1);
    // The party list can add, change or remove contractors, so the selected item is remembered as
    // a pointer before the list opens. After reloading, the same item is reselected if it is still
    // in the list; otherwise the current contractor is reselected; otherwise nothing is selected.
    CommandButton(page, row, QStringLiteral("dodaj, zmień, usuń..."), [this] {
        RunShowingErrors([this] {
            tQorItem *was = wybranyKontrahent();
            ShowPartyList(Database(db::Kontrahenci), QStringLiteral("Baza odbiorców"));
            // The edits are saved before the combo is refilled from the database.
            SaveAll();
            wypelnijKontrahentow();
            if (was && m_kontrahenci.contains(was))
                wybierzKontrahenta(was);
            else if (tQorItem *k = CurrentContractor(); k && m_kontrahenci.contains(k))
                wybierzKontrahenta(k);
            // The refill blocked the combo's signals, so this call is the only refresh of the
            // preview after editing.
            odswiezAdres();
        });
    });
    l->addLayout(row);
    auto *note = new QLabel(QStringLiteral("&dopisek nad adresem:"));
    eDopisek = new QLineEdit;
    eDopisek->setObjectName(QStringLiteral("eDopisek"));
    note->setBuddy(eDopisek);
    l->addWidget(note);
    l->addWidget(eDopisek);
    cbDrukujObramowanie = new QCheckBox(QStringLiteral("drukuj obramowanie okienka"));
    cbDrukujObramowanie->setObjectName(QStringLiteral("cbDrukujObramowanie"));
    cbDrukujObramowanie->setChecked(true);
    l->addWidget(cbDrukujObramowanie);
    l->addWidget(new QLabel(QStringLiteral("W okienku koperty będzie widać:")));
    lbPodgladAdresu = new TqorPodgladTekstu(page);
    lbPodgladAdresu->setObjectName(QStringLiteral("lbPodgladAdresu"));
    l->addWidget(lbPodgladAdresu, 1);
    // Both the chosen contractor and the typed note feed the "W okienku koperty" preview.
    connect(cbKontrahenci, &QComboBox::currentIndexChanged, this, [this] { odswiezAdres(); });
    connect(eDopisek, &QLineEdit::textChanged, this, [this] { odswiezAdres(); });
    return page;
}

QWidget *TeNowaStronaADresowa::budujTresc()
{
    auto *page = new QWidget;
    auto *l = new QVBoxLayout(page);
    auto *label = new QLabel(QStringLiteral("&treść (pola w nawiasach kwadratowych zostaną wypełnione):"));
    mTresc = new QPlainTextEdit;
    mTresc->setObjectName(QStringLiteral("mTresc"));
    mTresc->setTabChangesFocus(true);
    // The default body is set before textChanged is connected at the end, so no refresh fires yet;
    // the constructor refreshes it once everything is built.
    mTresc->setPlainText(domyslnaTresc());
    label->setBuddy(mTresc);
    l->addWidget(label);
    l->addWidget(mTresc, 1);
    l->addWidget(new QLabel(QStringLiteral("Podgląd:")));
    lbPodgladTresci = new TqorHTMListbox(page);
    lbPodgladTresci->setObjectName(QStringLiteral("lbPodgladTresci"));
    l->addWidget(lbPodgladTresci, 1);
    connect(mTresc, &QPlainTextEdit::textChanged, this, [this] { odswiezTresc(); });
    return page;
}

// ---------------------------------------------------------------- values

void TeNowaStronaADresowa::wypelnijKontrahentow()
{
    // Blocking signals keeps clear() and addItem() from calling odswiezAdres while the combo and
    // m_kontrahenci are out of step; callers refresh afterwards.
    const QSignalBlocker block(cbKontrahenci);
    cbKontrahenci->clear();
    m_kontrahenci = PartiesOf(Database(db::Kontrahenci));
    for (tQorItem *p : m_kontrahenci)
        cbKontrahenci->addItem(PartyControlLine(p->Party, PartyControlKind::LookupCombo));
    // The combo starts with no row chosen, so an addressee has to be picked or preselected.
    cbKontrahenci->setCurrentIndex(-1);
}

tQorItem *TeNowaStronaADresowa::wybranyKontrahent() const
{
    const int i = cbKontrahenci->currentIndex();
    // Index -1 (no selection) or any row outside the list gives nullptr, which odswiezAdres,
    // validatePage and trescPoPodstawieniu all check.
    return i >= 0 && i < m_kontrahenci.size() ? m_kontrahenci.at(i) : nullptr;
}

void TeNowaStronaADresowa::wybierzKontrahenta(tQorItem *kontrahent)
{
    // An item not in the list gives indexOf -1, which clears the selection rather than keeping the
    // old one.
    cbKontrahenci->setCurrentIndex(int(m_kontrahenci.indexOf(kontrahent)));
}

QString TeNowaStronaADresowa::trescPoPodstawieniu() const
{
    tQorItem *u = CurrentUser();
    tQorItem *k = wybranyKontrahent();
    // The user is read at call time, so the preview and the printout both follow whichever user is
    // current at that moment.
    return WypelnijSzablon(mTresc->toPlainText(), u ? &u->Party : nullptr, k ? &k->Party : nullptr);
}

void TeNowaStronaADresowa::odswiezAdres()
{
    tQorItem *k = wybranyKontrahent();
    if (!k) {
        lbPodgladAdresu->setText(QStringLiteral("Dodaj nowego adresata!"));
        return;
    }
    // The note is escaped, so a "<" typed in it prints as written. A horizontal rule separates it
    // from the contractor's address block.
    lbPodgladAdresu->setText(eDopisek->text().toHtmlEscaped() + QStringLiteral("<hr>") + BlokAdresowy(k->Party));
}

// For example, "a<br><BR>b" splits into "a", "" and "b". The empty part keeps the blank line, and
// the case-insensitive match also catches "<BR>".
void TeNowaStronaADresowa::odswiezTresc()
{
    // Line by line as the page prints them: alignment and fonts of the print settings.
    QStringList lines = PrzygotujTresc(trescPoPodstawieniu()).split(QStringLiteral("<br>"), Qt::KeepEmptyParts,
                                                                     Qt::CaseInsensitive);
    for (QString &line : lines)
        dpPrepareText(line, true);
    lbPodgladTresci->setLines(lines);
}

// ---------------------------------------------------------------- wizard

void TeNowaStronaADresowa::pageShown(int index)
{
    // Page 3 is the body page. The body preview is only connected to edits of the text, so an
    // addressee changed on page 2 reaches the preview here.
    if (index == 3)
        odswiezTresc();
}

void TeNowaStronaADresowa::validatePage(int index)
{
    // Page 2 is the addressee page; leaving it without a selected contractor stops with the
    // message.
    if (index == 2 && !wybranyKontrahent())
        StopWith(QStringLiteral("Wybierz adresata!\nWybierz go z listy albo dodaj nowego przyciskiem "
                                "\"dodaj, zmień, usuń...\"."));
}

void TeNowaStronaADresowa::finish()
{
    // The check is repeated because kontrahent is dereferenced a few lines below. The code relies
    // on this check ending finish when no addressee is chosen.
    validatePage(2);
    tQorItem *kontrahent = wybranyKontrahent();
    RequireCurrentUser();
    StronaAdresowa s;
    s.wysokosc = wyborKoperty->wysokosc();
    s.okienko = wyborKoperty->okienko();
    s.adresat = &kontrahent->Party;
    s.ramka = cbDrukujObramowanie->isChecked();
    s.dopisek = eDopisek->text();
    // The body is substituted again from the current text, not taken from the preview.
    s.tresc = trescPoPodstawieniu();
    // If printing fails or is cancelled, the wizard stays open and nothing is recorded.
    if (!DrukujStroneAdresowa(s))
        return;
    ZapiszPrzesylke(kRodzajStronaAdresowa, kontrahent->Party);
    accept();
}

bool NowaStronaAdresowa(QWidget *parent)
{
    // The wizard runs modally on the stack. Only finish calls accept, and only after printing, so
    // a true result means the page was printed.
    TeNowaStronaADresowa window(parent);
    return window.exec() == QDialog::Accepted;
}
