/*
 * Shows a cash report in the modal "Kasa" window. The grid shows either the current report or one
 * archived report, with commands that add, edit, delete and reprint documents, print the report or
 * close it into the archive, plus a quick KP form. raport() returns the loaded archive when
 * m_archive holds one and the current report otherwise, and the commands and Odswiez read through
 * it. Commands that change data are collected in m_changing and disabled while an archive is
 * shown. Odswiez rebuilds the grid and m_rows, which maps grid rows to list indices of report
 * entries, so it runs after anything that changes the report or the archive choice.
 */
#include "payments/ui/cashwindow.h"

#include "base/messages.h"
#include "base/qorerror.h"
#include "base/settings.h"
#include "base/ui/windowhelpers.h"
#include "journal/journal.h"
#include "journal/ui/journalentryeditor.h"
#include "parties/partyrecord.h"
#include "parties/partyselection.h"
#include "payments/cashdocuments.h"
#include "payments/cashreport.h"
#include "payments/ui/cashdocumentwindow.h"
#include "payments/ui/entryfields.h"
#include "platform/processes.h"
#include "rules/amounts.h"
#include "storage/databases.h"
#include "storage/qoritem.h"
#include "storage/qorlist.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Settings section holding the quick KP form's amount, client and title between openings.
const QString kSekcja = QStringLiteral("Zetorek\\NowyPrzelew");
// First item of the report combo; reportChosen treats index 0 (or no index) as the current report,
// and otworzArchiwum keeps the one opened archive at index 1.
const QString kBiezacy = QStringLiteral("bieżący raport kasowy");
const QString kZaznaczWiersz = QStringLiteral("Zaznacz wiersz zawierający raport kasowy!");

} // namespace

TeModulKasa::TeModulKasa(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TeModulKasa"));
    setWindowTitle(QStringLiteral("Kasa"));
    auto *layout = new QHBoxLayout(this);

    auto *left = new QVBoxLayout;
    auto *top = new QHBoxLayout;
    m_reports = NowaLista(QStringLiteral("cbRaport"), false);
    m_reports->addItem(kBiezacy);
    auto *reportLabel = new QLabel(QStringLiteral("&Raport:"));
    reportLabel->setBuddy(m_reports);
    m_position = new QLabel;
    m_position->setObjectName(QStringLiteral("lbPozycja"));
    top->addWidget(reportLabel);
    top->addWidget(m_reports, 1);
    top->addWidget(m_position);
    left->addLayout(top);

    // Column count and headers both come from KolumnyRaportu, so the grid follows the report's
    // layout.
    m_grid = new QTableWidget(0, KolumnyRaportu().size());
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->setHorizontalHeaderLabels(KolumnyRaportu());
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setAlternatingRowColors(true);
    m_grid->setWordWrap(false);
    // Both the table and its viewport are filtered because key presses reach the table while mouse
    // double clicks reach the viewport; eventFilter handles both.
    m_grid->installEventFilter(this);
    m_grid->viewport()->installEventFilter(this);
    left->addWidget(m_grid, 1);

    auto *quick = new QGroupBox(QStringLiteral("Szybka wpłata..."));
    auto *ql = new QFormLayout(quick);
    m_quickClient = NowaLista(QStringLiteral("eSzybkiKlient"), true);
    m_quickTitle = NowePole(QStringLiteral("eSzybkiTytul"));
    m_quickAmount = NowePole(QStringLiteral("eSzybkaKwota"), 30);
    ql->addRow(QStringLiteral("Wpłata &od: "), m_quickClient);
    ql->addRow(QStringLiteral("   &tytułem: "), m_quickTitle);
    auto *amountRow = new QHBoxLayout;
    amountRow->addWidget(m_quickAmount);
    CommandButton(this, amountRow, QStringLiteral("Drukuj &KP!"), [this] { RunShowingErrors([this] { szybkieKP(); }); });
    auto *amountLabel = new QLabel(QStringLiteral("   k&wota:"));
    amountLabel->setBuddy(m_quickAmount);
    ql->addRow(amountLabel, amountRow);
    left->addWidget(quick);
    layout->addLayout(left, 1);

    auto *commands = new QVBoxLayout;
    // Each command runs under RunShowingErrors, so an error raised inside the action is shown
    // instead of leaving the click handler; buttons marked as changing go into m_changing, which
    // updateCommands disables for an archived report.
    auto command = [&](const QString &caption, void (TeModulKasa::*action)(), bool changing) {
        QPushButton *b = CommandButton(this, commands, caption, [this, action] { RunShowingErrors([this, action] {
                                                                                     (this->*action)();
                                                                                 }); });
        if (changing)
            m_changing << b;
        return b;
    };
    command(QStringLiteral("&Nowe KP/KW..."), &TeModulKasa::noweKasowe, true);
    m_openingBalance = command(QStringLiteral("Wprowadź &saldo otwarcia..."), &TeModulKasa::saldoOtwarcia, true);
    command(QStringLiteral("&Zmień dane wpisu..."), &TeModulKasa::zmienWpis, true);
    command(QStringLiteral("&Usuń dokument..."), &TeModulKasa::usunDokument, true);
    command(QStringLiteral("Wydrukuj ten dokument &jeszcze raz..."), &TeModulKasa::wydrukujPonownie, false);
    command(QStringLiteral("&Drukuj raport kasowy..."), &TeModulKasa::drukujRaport, false);
    command(QStringLiteral("Zamknij raport kasowy, przenieś do &archiwum i zacznij nowy"), &TeModulKasa::zamknijRaport,
            true);
    command(QStringLiteral("Otwórz archiwalny &raport kasowy..."), &TeModulKasa::otworzArchiwum, false);
    commands->addSpacing(12);
    CommandButton(this, commands, QStringLiteral("za&pisz wszystko"), [] {
        if (!SaveAll())
            ShowErrorMessage(QStringLiteral("!Nie udało się zapisać wszystkich baz danych.\n") + LastStorageError());
    });
    CommandButton(this, commands, QStringLiteral("ka&lkulator"), [] {
        if (!UruchomKalkulator())
            ShowErrorMessage(QStringLiteral("!Nie znalazłem w systemie programu kalkulatora."));
    });
    commands->addStretch();
    CommandButton(this, commands, QStringLiteral("Zamknij okienko"), [this] { accept(); });
    layout->addLayout(commands);

    connect(m_reports, &QComboBox::activated, this, [this] { reportChosen(); });
    connect(m_grid, &QTableWidget::itemSelectionChanged, this, [this] { selectionChanged(); });

    // Clients are filled before loadSettings so a remembered client text can be matched to its
    // list item; Odswiez comes last, once the grid, m_position and m_openingBalance exist.
    fillQuickClients();
    loadSettings();
    resize(980, 560);
    Odswiez();
}

TeModulKasa::~TeModulKasa() = default;

// ---------------------------------------------------------------- the shown report

tQorList &TeModulKasa::raport() const
{
    if (m_archive)
        return *m_archive;
    return BiezacyRaportKasowy();
}

bool TeModulKasa::archiwum() const
{
    return bool(m_archive);
}

int TeModulKasa::zaznaczonyIndeks() const
{
    const int row = m_grid->currentRow();
    // Grid rows past m_rows are the summary rows at the bottom and give -1, as does having no
    // current row.
    return row >= 0 && row < m_rows.size() ? m_rows.at(row) : -1;
}

TDziennikItem *TeModulKasa::Zaznaczony() const
{
    const int index = zaznaczonyIndeks();
    return index < 0 ? nullptr : WpisRaportu(raport(), index);
}

void TeModulKasa::Odswiez()
{
    // The current row is remembered so the same position is reselected after the rebuild, clamped
    // to the entries: previous row 7 with 5 entries selects row 4, and no previous row (-1)
    // selects row 0.
    const int previous = m_grid->currentRow();
    tQorList &list = raport();
    const QList<QStringList> rows = WierszeRaportu(list);
    // The blocker lives to the end of the method, so neither the rebuild nor selectRow emits
    // itemSelectionChanged; selectionChanged is therefore called directly at the end.
    const QSignalBlocker block(m_grid);
    m_grid->clearContents();
    m_grid->setRowCount(int(rows.size()));
    m_rows.clear();
    // Only list items for which WpisRaportu returns an entry get an index, and grid row r is taken
    // to show list item m_rows[r]; the rows from WierszeRaportu after them are summaries.
    for (int i = 0; i < list.Count(); ++i)
        if (WpisRaportu(list, i))
            m_rows << i;
    for (int r = 0; r < rows.size(); ++r) {
        // The last kWierszyPodsumowania rows are summaries and are set in bold; with 10 rows and 2
        // summary rows, rows 8 and 9.
        const bool sum = r >= rows.size() - kWierszyPodsumowania;
        for (int c = 0; c < rows.at(r).size(); ++c) {
            auto *item = new QTableWidgetItem(rows.at(r).at(c));
            if (KolumnaKwot(c) || c == 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (sum) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            m_grid->setItem(r, c, item);
        }
    }
    m_grid->resizeColumnsToContents();
    // A long name leaves room for the title.
    m_grid->setColumnWidth(5, std::min(m_grid->columnWidth(5), 200));
    // With no entries nothing is selected, so a summary row never becomes the selection here.
    if (!m_rows.isEmpty())
        m_grid->selectRow(std::clamp(previous, 0, int(m_rows.size()) - 1));
    selectionChanged();
    updateCommands();
}

void TeModulKasa::selectionChanged()
{
    const int row = m_grid->currentRow();
    // The position is 1-based and a summary row or no row gives 0; the third of 10 entries gives
    // PozycjaWRaporcie(3, 10).
    m_position->setText(
        PozycjaWRaporcie(row >= 0 && row < m_rows.size() ? row + 1 : 0, int(m_rows.size())));
}

void TeModulKasa::updateCommands()
{
    for (QPushButton *b : m_changing)
        b->setEnabled(!archiwum());
    // The opening balance can be entered only in the current report and only while MaSaldoOtwarcia
    // says it has none.
    m_openingBalance->setEnabled(!archiwum() && !MaSaldoOtwarcia(raport()));
}

void TeModulKasa::reportChosen()
{
    // Choosing the first item returns to the current report by dropping the loaded archive;
    // choosing the archive item while one is already loaded keeps it without reading.
    if (m_reports->currentIndex() <= 0) {
        m_archive.reset();
    } else if (!m_archive) {
        // The archive chosen earlier is read again.
        auto archive = std::make_unique<tQorGenericLIst>();
        if (!RunShowingErrors([&] { WczytajArchiwumRaportu(m_archivePath, *archive); })) {
            // A failed read sends the combo back to the current report, so the combo and the grid
            // agree.
            m_reports->setCurrentIndex(0);
        } else {
            m_archive = std::move(archive);
        }
    }
    Odswiez();
}

// ---------------------------------------------------------------- commands

void TeModulKasa::noweKasowe()
{
    TeNoweKasowe w(this);
    w.exec();
    Odswiez();
    // The last entry is selected after the window closes, whether or not a document was issued.
    if (!m_rows.isEmpty())
        m_grid->selectRow(int(m_rows.size()) - 1);
}

void TeModulKasa::saldoOtwarcia()
{
    // Always the current report, since this command is disabled while an archive is shown.
    if (ZapytajOSaldoOtwarcia(BiezacyRaportKasowy(), QorDateTime::today()))
        Odswiez();
}

void TeModulKasa::zmienWpis()
{
    TDziennikItem *w = Zaznaczony();
    if (!w)
        StopWith(kZaznaczWiersz);
    // The edit is kept by saving the whole shown report; nothing is saved when EdytujWpis returns
    // false.
    if (EdytujWpis(*w, this)) {
        if (!raport().Save())
            StopWith(QStringLiteral("Nie udało się zapisać raportu kasowego!\n") + LastStorageError());
        Odswiez();
    }
}

void TeModulKasa::usunDokument()
{
    // The index is -1 when no entry row is selected and is passed on unchanged.
    if (UsunZRaportu(BiezacyRaportKasowy(), zaznaczonyIndeks()))
        Odswiez();
}

void TeModulKasa::wydrukujPonownie()
{
    const TDziennikItem *w = Zaznaczony();
    if (!w)
        StopWith(kZaznaczWiersz);
    DrukujPonownieDokumentKasowy(*w);
}

void TeModulKasa::drukujRaport()
{
    // An archived report is printed with its file name as the description, the current one with an
    // empty description.
    const QString opis = archiwum() ? QStringLiteral("Archiwalny raport kasowy: ") + QFileInfo(m_archivePath).fileName()
                                    : QString();
    DrukujRaportKasowy(raport(), QorDateTime::today(), opis);
}

void TeModulKasa::zamknijRaport()
{
    tQorList &current = BiezacyRaportKasowy();
    if (!Ask(QStringLiteral("?Czy zamknąć bieżący raport kasowy, przenieść go do archiwum i zacząć nowy?")))
        return;
    // The balance is read before closing because afterwards the same list holds the new report; it
    // is offered below as the new opening balance.
    const Kwota saldo = ObrotyRaportuKasowego(current).saldo();
    // When m_clock is set it supplies the time instead of the system clock, and the same moment
    // dates both the archive and the opening balance.
    const QDateTime now = m_clock ? m_clock() : QDateTime::currentDateTime();
    const QString archive = ZamknijRaportKasowy(current, QorDateTime::fromDateTime(now));
    SaveAll();
    // After closing, the view returns to the current report, which is now the new one.
    m_archive.reset();
    m_reports->setCurrentIndex(0);
    Odswiez();
    Inform(QStringLiteral("*Raport kasowy zamknięty i zapisany w archiwum:\n") + archive);
    // The new report begins with its opening balance; the closing balance of the old one is
    // offered, but it is the user's to confirm.
    ZapytajOSaldoOtwarcia(current, QorDateTime::fromDateTime(now), saldo);
    Odswiez();
}

void TeModulKasa::otworzArchiwum()
{
    // The file dialog starts in the folder of the current report's file.
    const QString folder = QFileInfo(BiezacyRaportKasowy().FileName).absolutePath();
    const QString title = QStringLiteral("Otwórz archiwalny raport kasowy");
    const QString filter = QStringLiteral("raporty kasowe (raport kasowy*.dat)");
    // When m_choose is set it replaces the file dialog; an empty path means nothing was chosen.
    const QString path = m_choose ? m_choose(title, folder, filter)
                                  : QFileDialog::getOpenFileName(this, title, folder, filter);
    if (path.isEmpty())
        return;
    // Picking the current report's own file only switches to the current view instead of loading
    // that file as an archive.
    if (QFileInfo(path).absoluteFilePath() == QFileInfo(BiezacyRaportKasowy().FileName).absoluteFilePath()) {
        m_archive.reset();
        m_reports->setCurrentIndex(0);
        Odswiez();
        return;
    }
    auto archive = std::make_unique<tQorGenericLIst>();
    // On failure any archive shown before is dropped too, the view returns to the current report,
    // and the error is rethrown for the caller's RunShowingErrors to show.
    try {
        WczytajArchiwumRaportu(path, *archive);
    } catch (const QorError &) {
        m_archive.reset();
        m_reports->setCurrentIndex(0);
        Odswiez();
        throw;
    }
    m_archive = std::move(archive);
    m_archivePath = path;
    // The combo keeps at most one archive item, at index 1, so the newly opened archive replaces
    // any earlier one.
    while (m_reports->count() > 1)
        m_reports->removeItem(1);
    m_reports->insertItem(1, QFileInfo(path).fileName());
    m_reports->setCurrentIndex(1);
    Odswiez();
}

void TeModulKasa::szybkieKP()
{
    tQorItem *user = RequireCurrentUser();
    TDane klient;
    // A listed contractor is used only when the typed text still matches the chosen item (see
    // quickClient); otherwise the typed text becomes the name with no other party data.
    if (tQorItem *c = quickClient())
        klient = c->Party;
    else
        klient.Nazwa = m_quickClient->currentText().trimmed();
    const Kwota kwota = KwotaZTekstuLubBlad(m_quickAmount->text());
    const WystawionyDokument w = SzybkieKP(user->Party, klient, m_quickTitle->text().trimmed(), kwota,
                                           QorDateTime::today());
    // A preview issues no document, so the view is left as it is.
    if (w.wynik == WynikWystawienia::Podglad)
        return;
    // The document goes into the current report, so an archive view is left in order to show it.
    if (archiwum()) {
        m_archive.reset();
        m_reports->setCurrentIndex(0);
    }
    Odswiez();
    if (!m_rows.isEmpty())
        m_grid->selectRow(int(m_rows.size()) - 1);
}

// ---------------------------------------------------------------- quick KP's client

void TeModulKasa::fillQuickClients()
{
    m_quickClient->clear();
    m_clients = PartiesOf(Database(db::Kontrahenci));
    for (tQorItem *p : m_clients)
        m_quickClient->addItem(PartyControlLine(p->Party, PartyControlKind::LookupCombo));
    m_quickClient->setCurrentIndex(-1);
}

tQorItem *TeModulKasa::quickClient() const
{
    const int i = m_quickClient->currentIndex();
    // Editing the combo text can leave the old current index in place, so an index counts only
    // while the text still equals that item's text.
    if (i < 0 || i >= m_clients.size() || m_quickClient->currentText() != m_quickClient->itemText(i))
        return nullptr;
    return m_clients.at(i);
}

void TeModulKasa::loadSettings()
{
    m_quickAmount->setText(RegReadString(kSekcja, QStringLiteral("SzybkaKwota"), QString()));
    m_quickClient->setEditText(RegReadString(kSekcja, QStringLiteral("SzybkiKlient"), QString()));
    // A remembered text equal to a client line reselects that client, so quickClient returns it.
    m_quickClient->setCurrentIndex(m_quickClient->findText(m_quickClient->currentText()));
    m_quickTitle->setText(RegReadString(kSekcja, QStringLiteral("SzybkiTytul"), QString()));
}

void TeModulKasa::saveSettings()
{
    RegWriteString(kSekcja, QStringLiteral("SzybkaKwota"), m_quickAmount->text());
    RegWriteString(kSekcja, QStringLiteral("SzybkiKlient"), m_quickClient->currentText());
    RegWriteString(kSekcja, QStringLiteral("SzybkiTytul"), m_quickTitle->text());
}

void TeModulKasa::done(int result)
{
    // Settings are saved on every close, accept or reject, since both go through done.
    saveSettings();
    QDialog::done(result);
}

bool TeModulKasa::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        // A double click on a record edits it; anywhere else it starts a new document.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const int row = m_grid->rowAt(mouse->position().toPoint().y());
        // In an archive view double clicks are consumed and do nothing.
        if (archiwum())
            return true;
        // Summary rows count as "anywhere else" and start a new document.
        if (row >= 0 && row < m_rows.size()) {
            m_grid->selectRow(row);
            RunShowingErrors([this] { zmienWpis(); });
        } else {
            RunShowingErrors([this] { noweKasowe(); });
        }
        return true;
    }
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Delete and Return/Enter are handled only for the current report; other keys, and these
        // keys in an archive view, go to the default handling.
        if (key->key() == Qt::Key_Delete && !archiwum()) {
            RunShowingErrors([this] { usunDokument(); });
            return true;
        }
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !archiwum()) {
            RunShowingErrors([this] { zmienWpis(); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ModulKasa(QWidget *parent)
{
    // exec blocks until the window is closed.
    TeModulKasa w(parent);
    w.exec();
}
