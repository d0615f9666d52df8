/*
 * Runs the four-page wizard that turns recent payments into a collective transfer list and prints
 * it. The constructor builds the pages, then picks the current user, sets today's date and loads
 * the saved options. validatePage carries data forward: leaving the first page fills lbPrzelewy
 * from ZbierzKandydatow, and leaving the second writes the lines of the checked candidates into
 * mLista, whose text drives the total in lbSuma. m_kandydaci and the rows of lbPrzelewy share one
 * order, so the check state of row i stands for candidate i. finish packs the user's party, the
 * texts and the checked records into one ZbiorowkaDoDruku, stores the options, and closes the
 * window only when WystawZbiorowke returns Wydrukowana.
 */
#include "payments/ui/collectivelistwindow.h"

#include "base/messages.h"
#include "base/qorerror.h"
#include "base/settings.h"
#include "base/ui/windowhelpers.h"
#include "journal/journal.h"
#include "parties/partyrecord.h"
#include "parties/partyselection.h"
#include "payments/ui/entryfields.h"
#include "printing/paymentorder.h"
#include "printing/ui/printoptionswindows.h"
#include "storage/databases.h"
#include "storage/qoritem.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Settings section read by loadSettings and written by saveSettings.
const QString kSekcja = QStringLiteral("Zetorek\\NowyPrzelew");
// Cover text put in mPrzewodni when the page is built, and the fallback when nothing is stored.
const QString kPrzewodniDomyslny = QStringLiteral("Prosimy o wykonanie następujących przelewów z "
                                                  "naszego rachunku bankowego:");

// Named, optionally pre-checked check box; the object name is the one the settings keys and
// lookups use.
QCheckBox *checkBox(const QString &name, const QString &text, bool on)
{
    auto *c = new QCheckBox(text);
    c->setObjectName(name);
    c->setChecked(on);
    return c;
}

// Making the field the label's buddy lets the & mnemonic in the label text move focus to that
// field.
QLabel *labelFor(const QString &text, QWidget *buddy)
{
    auto *l = new QLabel(text);
    l->setBuddy(buddy);
    return l;
}

} // namespace

TeNowaZbiorowka::TeNowaZbiorowka(QWidget *parent) : TqorWizard(parent)
{
    setObjectName(QStringLiteral("TeNowaZbiorowka"));
    setWindowTitle(QStringLiteral("Nowa zbiorówka"));
    addPage(buildWhoPage(), QStringLiteral("Kto, kiedy?|Dane zleceniodawcy przelewów, data zbiorówki"));
    addPage(buildPlanPage(), QStringLiteral(" Plan |Przelewy zaplanowane na dany dzień"));
    addPage(buildListPage(), QStringLiteral(" Zbiorówka |Data zbiorówki i zlecający"));
    addPage(buildPrintPage(), QStringLiteral(" Drukuj |Drukuj zbiorówkę"));
    stepList()->setSteps({QStringLiteral("Dane zleceniodawcy przelewów, data zbiorówki"),
                          QStringLiteral("Przelewy zaplanowane na dany dzień"),
                          QStringLiteral("Data zbiorówki i zlecający"), QStringLiteral("Drukuj zbiorówkę")});
    fillUsers();
    // The logged-in user is preselected only if the Uzytkownicy database lists it; this index
    // change also fires the userChanged connection made in buildWhoPage.
    if (tQorItem *user = CurrentUser(); user && m_users.contains(user))
        cbUser->setCurrentIndex(int(m_users.indexOf(user)));
    // Explicit call so the account label matches the combo even when no index change fired above.
    userChanged();
    deData->setData(QorDateTime::today());
    // Runs after the pages are built because it overwrites their defaults; setChecked does not
    // emit clicked, so no list is built here.
    loadSettings();
    // Shows the total of the still empty list from the start.
    listChanged();
    setCurrentPage(0);
}

QWidget *TeNowaZbiorowka::buildWhoPage()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    cbUser = NowaLista(QStringLiteral("cbUser"), false);
    bEdycjaBazy = new QPushButton(QStringLiteral("&Edycja bazy..."));
    bEdycjaBazy->setObjectName(QStringLiteral("bEdycjaBazy"));
    bEdycjaBazy->setAutoDefault(false);
    lbKonto = new QLabel;
    lbKonto->setObjectName(QStringLiteral("lbKonto"));
    // Account and bank come from party data and are shown literally, never as markup.
    lbKonto->setTextFormat(Qt::PlainText);
    deData = NowaData(QStringLiteral("deData"), false);
    cbDrukujDate = checkBox(QStringLiteral("cbDrukujDate"), QStringLiteral("Drukuj datę na dokumencie..."), true);
    grid->addWidget(labelFor(QStringLiteral("&Zleceniodawca:"), cbUser), 0, 0);
    grid->addWidget(cbUser, 0, 1);
    grid->addWidget(bEdycjaBazy, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Rachunek i bank:")), 1, 0);
    grid->addWidget(lbKonto, 1, 1, 1, 2);
    grid->addWidget(labelFor(QStringLiteral("&Data zbiorówki:"), deData), 2, 0);
    grid->addWidget(deData, 2, 1);
    grid->addWidget(cbDrukujDate, 3, 1, 1, 2);
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(1, 1);
    // Each combo change refreshes the account label; editUsers reloads the combo after the user
    // database is edited.
    connect(cbUser, &QComboBox::currentIndexChanged, this, [this] { RunShowingErrors([this] { userChanged(); }); });
    connect(bEdycjaBazy, &QPushButton::clicked, this, [this] { RunShowingErrors([this] { editUsers(); }); });
    return page;
}

QWidget *TeNowaZbiorowka::buildPlanPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    lbPrzelewy = new QListWidget;
    lbPrzelewy->setObjectName(QStringLiteral("lbPrzelewy"));
    // The two actions added below become the list's right-click menu.
    lbPrzelewy->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *all = new QAction(QStringLiteral("Zaznacz wszystkie"), lbPrzelewy);
    auto *none = new QAction(QStringLiteral("Odznacz wszystkie"), lbPrzelewy);
    lbPrzelewy->addActions({all, none});
    connect(all, &QAction::triggered, this, [this] { zaznaczWszystkie(true); });
    connect(none, &QAction::triggered, this, [this] { zaznaczWszystkie(false); });
    cbNumeryRachunkow = checkBox(QStringLiteral("cbNumeryRachunkow"),
                                 QStringLiteral("podawaj na zbiorówce numery &rachunków"), true);
    cbTylkoNowe = checkBox(QStringLiteral("cbTylkoNowe"),
                           QStringLiteral("pokaż tylko te przelewy, których jeszcze &nie było na zbiorówce"), true);
    cbOstatniTydzien = checkBox(QStringLiteral("cbOstatniTydzien"),
                                QStringLiteral("pokaż tylko przelewy z ostatniego &tygodnia"), true);
    layout->addWidget(labelFor(QStringLiteral("&Przelewy (spacja zaznacza, prawy przycisk myszy: wszystkie):"),
                               lbPrzelewy));
    layout->addWidget(lbPrzelewy, 1);
    // Each option rebuilds the candidate list on a user click; clicked is not emitted by
    // setChecked, so code that changes these boxes must call zbudujListe itself.
    for (QCheckBox *c : {cbNumeryRachunkow, cbTylkoNowe, cbOstatniTydzien}) {
        layout->addWidget(c);
        connect(c, &QCheckBox::clicked, this, [this] { RunShowingErrors([this] { zbudujListe(); }); });
    }
    return page;
}

QWidget *TeNowaZbiorowka::buildListPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    mLista = new QPlainTextEdit;
    mLista->setObjectName(QStringLiteral("mLista"));
    // Tab moves to the next field instead of putting a tab character into the text.
    mLista->setTabChangesFocus(true);
    lbSuma = new QLabel;
    lbSuma->setObjectName(QStringLiteral("lbSuma"));
    lbSuma->setTextFormat(Qt::RichText);
    layout->addWidget(labelFor(QStringLiteral("&Lista przelewów (rachunek|kwota albo sama kwota, jeden w linii):"),
                               mLista));
    layout->addWidget(mLista, 1);
    layout->addWidget(lbSuma);
    // Every edit of the list text recomputes the total.
    connect(mLista, &QPlainTextEdit::textChanged, this, [this] { listChanged(); });
    return page;
}

QWidget *TeNowaZbiorowka::buildPrintPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    mPrzewodni = new QPlainTextEdit;
    mPrzewodni->setObjectName(QStringLiteral("mPrzewodni"));
    mPrzewodni->setTabChangesFocus(true);
    mPrzewodni->setPlainText(kPrzewodniDomyslny);
    cbZapamietaj = checkBox(QStringLiteral("cbZapamietaj"),
                            QStringLiteral("&zapamiętaj, które przelewy były już na zbiorówce"), true);
    bOpcjeWydrukow = new QPushButton(QStringLiteral("Dodatkowe &opcje wydruków..."));
    bOpcjeWydrukow->setObjectName(QStringLiteral("bOpcjeWydrukow"));
    bOpcjeWydrukow->setAutoDefault(false);
    layout->addWidget(labelFor(QStringLiteral("&treść tekstu przewodniego:"), mPrzewodni));
    layout->addWidget(mPrzewodni, 1);
    layout->addWidget(cbZapamietaj);
    layout->addWidget(bOpcjeWydrukow, 0, Qt::AlignLeft);
    connect(bOpcjeWydrukow, &QPushButton::clicked, this, [] { RunShowingErrors([] { UstawieniaDrukowania(); }); });
    return page;
}

void TeNowaZbiorowka::fillUsers()
{
    // The chosen user is remembered as a pointer before the combo is cleared.
    tQorItem *chosen = wybranyUzytkownik();
    // Blocks currentIndexChanged while the combo is emptied and refilled, so userChanged does not
    // run on the transient indexes; callers run it afterwards.
    const QSignalBlocker block(cbUser);
    cbUser->clear();
    m_users = PartiesOf(Database(db::Uzytkownicy));
    for (tQorItem *p : m_users)
        cbUser->addItem(PartyControlLine(p->Party, PartyControlKind::LookupCombo));
    // If the remembered user is gone from the reloaded list, indexOf gives -1 and the combo shows
    // no choice.
    cbUser->setCurrentIndex(chosen ? int(m_users.indexOf(chosen)) : -1);
}

tQorItem *TeNowaZbiorowka::wybranyUzytkownik() const
{
    const int i = cbUser->currentIndex();
    // An index of -1 or one past m_users (combo and list out of step) both give nullptr.
    return i >= 0 && i < m_users.size() ? m_users.at(i) : nullptr;
}

void TeNowaZbiorowka::userChanged()
{
    const tQorItem *user = wybranyUzytkownik();
    // The account and the bank are trimmed and put on two lines; with no user the label is
    // emptied.
    lbKonto->setText(user ? QStringList({user->Party.Konto.trimmed(), user->Party.Bank.trimmed()}).join(u'\n')
                          : QString());
}

void TeNowaZbiorowka::editUsers()
{
    ShowPartyList(Database(db::Uzytkownicy), QStringLiteral("Baza użytkowników"));
    fillUsers();
    userChanged();
}

OpcjeZbiorowki TeNowaZbiorowka::opcje() const
{
    OpcjeZbiorowki o;
    o.data = deData->data();
    o.numeryRachunkow = cbNumeryRachunkow->isChecked();
    o.tylkoNowe = cbTylkoNowe->isChecked();
    o.ostatniTydzien = cbOstatniTydzien->isChecked();
    return o;
}

void TeNowaZbiorowka::zbudujListe()
{
    // Options come from the widgets as they stand: date, account numbers, only new, last week.
    const KandydaciZbiorowki k = ZbierzKandydatow(opcje());
    m_kandydaci = k.pozycje;
    lbPrzelewy->clear();
    for (const KandydatZbiorowki &c : m_kandydaci) {
        const TDziennikItem &r = *c.wpis;
        // Each row reads "line   dd-MM-yyyy   recipient, title", with the title's inner whitespace
        // collapsed to single spaces.
        auto *item = new QListWidgetItem(QStringLiteral("%1   %2   %3, %4")
                                             .arg(c.linia, r.Data().date().toString(QStringLiteral("dd-MM-yyyy")),
                                                  NazwaKrotka(r.Odbiorca), r.Tytul().simplified()));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Every rebuild starts all rows unchecked, so earlier checks are lost.
        item->setCheckState(Qt::Unchecked);
        lbPrzelewy->addItem(item);
    }
    // The message about k.przycieto is shown at most once per open window, however many rebuilds
    // follow.
    if (k.przycieto && !m_toldTooMany) {
        m_toldTooMany = true;
        AskOnce(KomunikatZaDuzo(), QStringLiteral("TYlko350na zbior"));
    }
}

void TeNowaZbiorowka::zaznaczWszystkie(bool on)
{
    // The check list is the only state changed; mLista is written later, when page 1 is left.
    for (int i = 0; i < lbPrzelewy->count(); ++i)
        lbPrzelewy->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

void TeNowaZbiorowka::listChanged()
{
    lbSuma->setText(OpisSumyZbiorowki(PoliczSumeZbiorowki(mLista->toPlainText())));
}

void TeNowaZbiorowka::validatePage(int index)
{
    if (index == 0) {
        // StopWith reports the missing user before any list is built.
        if (!wybranyUzytkownik())
            StopWith(QStringLiteral("Musisz podać nazwę dłużnika!\r\nDłużnik to ten, kto składa przelew - czyli płaci."));
        zbudujListe();
        // Everything recent was listed already: offer it again rather than an empty page.
        if (m_kandydaci.isEmpty() && cbTylkoNowe->isChecked()) {
            // setChecked emits no clicked signal, so the list is rebuilt explicitly.
            cbTylkoNowe->setChecked(false);
            zbudujListe();
        }
    } else if (index == 1) {
        // Example: with three candidates and rows 0 and 2 checked, mLista gets their two lines,
        // replacing any text typed there before.
        QStringList lines;
        for (int i = 0; i < lbPrzelewy->count(); ++i)
            if (lbPrzelewy->item(i)->checkState() == Qt::Checked)
                lines << m_kandydaci.at(i).linia;
        mLista->setPlainText(lines.join(u'\n'));
    }
}

void TeNowaZbiorowka::finish()
{
    const tQorItem *user = wybranyUzytkownik();
    if (!user) {
        // Goes back to the first page so the message appears next to the user field.
        setCurrentPage(0);
        StopWith(QStringLiteral("Musisz podać nazwę dłużnika!\r\nDłużnik to ten, kto składa przelew - czyli płaci."));
    }
    ZbiorowkaDoDruku z;
    z.zleceniodawca = user->Party;
    z.data = deData->data();
    z.drukujDate = cbDrukujDate->isChecked();
    z.przewodni = mPrzewodni->toPlainText();
    z.lista = mLista->toPlainText();
    z.zapamietaj = cbZapamietaj->isChecked();
    // Journal records of the checked rows, matched by index against m_kandydaci.
    for (int i = 0; i < lbPrzelewy->count(); ++i)
        if (lbPrzelewy->item(i)->checkState() == Qt::Checked)
            z.zaznaczone << m_kandydaci.at(i).wpis;
    // Saved before printing, so the options are kept even when the print does not succeed.
    saveSettings();
    // Any other result leaves the window open on the last page.
    if (WystawZbiorowke(z) == WynikZbiorowki::Wydrukowana)
        accept();
}

void TeNowaZbiorowka::loadSettings()
{
    // Only the cover text and the three plan options are stored; cbDrukujDate and cbZapamietaj
    // start checked each time.
    mPrzewodni->setPlainText(RegReadString(kSekcja, QStringLiteral("TekstPrzewodni"), kPrzewodniDomyslny));
    cbNumeryRachunkow->setChecked(RegReadBool(kSekcja, QStringLiteral("cbNumeryRachunkow"), true));
    cbTylkoNowe->setChecked(RegReadBool(kSekcja, QStringLiteral("cbTylkoNowe"), true));
    cbOstatniTydzien->setChecked(RegReadBool(kSekcja, QStringLiteral("cbOstatniTydzien"), true));
}

void TeNowaZbiorowka::saveSettings()
{
    RegWriteString(kSekcja, QStringLiteral("TekstPrzewodni"), mPrzewodni->toPlainText());
    RegWriteBool(kSekcja, QStringLiteral("cbNumeryRachunkow"), cbNumeryRachunkow->isChecked());
    RegWriteBool(kSekcja, QStringLiteral("cbTylkoNowe"), cbTylkoNowe->isChecked());
    RegWriteBool(kSekcja, QStringLiteral("cbOstatniTydzien"), cbOstatniTydzien->isChecked());
}

bool NowaZbiorowka(QWidget *parent)
{
    // Lives on the stack for the modal run; true only when the wizard was accepted.
    TeNowaZbiorowka w(parent);
    return w.exec() == QDialog::Accepted;
}
