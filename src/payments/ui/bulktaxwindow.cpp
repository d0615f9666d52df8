/*
 * Prints one tax slip per row of a series built from chosen parties, letting the user type each
 * row's amount first. The rows live in `m_rows`, and the grid is only their picture: `fillGrid`
 * rebuilds it after a row is removed or a list is read, and the amount column writes its edits
 * straight back into `m_rows`. The form symbol and account kind decide which cells a slip needs,
 * so changing either repaints the yellow marks and the status line. `m_filling` keeps the grid's
 * own item changes from being taken for typing. Printing gathers the parameters, asks about each
 * doubtful cell, runs the series under a progress dialog and closes the window only after a
 * complete series.
 */
#include "payments/ui/bulktaxwindow.h"

#include "base/messages.h"
#include "base/paths.h"
#include "base/qorerror.h"
#include "base/ui/launchercommands.h"
#include "base/ui/rememberedvalues.h"
#include "base/ui/windowhelpers.h"
#include "base/ui/wizard.h"
#include "parties/partyselection.h"
#include "rules/amounts.h"
#include "rules/taxforms.h"
#include "storage/qoritem.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace {

// Registry section where the full/short layout switch is remembered.
const QString kSection = QStringLiteral("WplataPodatkowa\\Hurtowe");

// A label whose Alt mnemonic moves the focus to `buddy`.
QLabel *buddyLabel(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setBuddy(buddy);
    return l;
}

} // namespace

// `m_rows` is a copy of the rows passed in, so removing rows or reading a list never touches the
// caller's list.
TeDrukowaniePrzelewowPodatkowych::TeDrukowaniePrzelewowPodatkowych(const QList<WierszHurtowy> &wiersze, QWidget *parent)
    : QDialog(parent), m_rows(wiersze)
{
    setObjectName(QStringLiteral("TeDrukowaniePrzelewowPodatkowych"));
    setWindowTitle(QStringLiteral("Drukowanie przelewów podatkowych"));
    resize(1100, 560);
    // The default chooser uses the standard file dialogs limited to text files; `setFileChooser`
    // replaces it.
    m_choose = [this](bool save, const QString &title, const QString &initial) {
        const QString filter = QStringLiteral("Pliki tekstowe (*.txt)");
        return save ? QFileDialog::getSaveFileName(this, title, initial, filter)
                    : QFileDialog::getOpenFileName(this, title, initial, filter);
    };

    auto *layout = new QVBoxLayout(this);
    auto *top = new QGridLayout;
    m_form = new QComboBox(this);
    m_form->setObjectName(QStringLiteral("cbFormularz"));
    m_form->setEditable(true);
    m_form->addItems(SymboleFormularzyZbiorczych());
    // No form is chosen at the start, so the form text is empty until the user picks or types a
    // symbol.
    m_form->setCurrentIndex(-1);
    m_period = new QComboBox(this);
    m_period->setObjectName(QStringLiteral("cbOkres"));
    m_period->setEditable(true);
    m_period->addItems(OkresyHurtowe(QorDateTime::today()));
    m_period->setCurrentIndex(0);
    // The period field takes at most seven characters, whether typed or picked from the list.
    m_period->lineEdit()->setMaxLength(7);
    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("cbKonto"));
    for (const RodzajKonta &k : RodzajeKontZbiorczych())
        m_kind->addItem(k.wpis);
    // The third account kind is the starting choice until a form symbol chooses another through
    // `KontoDlaSymbolu`.
    m_kind->setCurrentIndex(2);
    top->addWidget(buddyLabel(QStringLiteral("&Formularz:"), m_form, this), 0, 0);
    top->addWidget(m_form, 1, 0);
    top->addWidget(buddyLabel(QStringLiteral("&Okres:"), m_period, this), 0, 1);
    top->addWidget(m_period, 1, 1);
    top->addWidget(buddyLabel(QStringLiteral("&Konto:"), m_kind, this), 0, 2);
    top->addWidget(m_kind, 1, 2);
    m_short = new QRadioButton(QStringLiteral("na formularzu &skróconym"), this);
    m_short->setObjectName(QStringLiteral("rbSkrocony"));
    m_full = new QRadioButton(QStringLiteral("na formularzu &pełnym"), this);
    m_full->setObjectName(QStringLiteral("rbPelny"));
    // The layout is remembered as soon as it is chosen.
    auto remembered = std::make_shared<RememberedValues>(
        kSection, QList<RememberedValue>{RememberSwitch(QStringLiteral("rbPelny"), m_short, m_full, false)});
    // The switch is loaded before `toggled` is connected, so restoring it does not store it
    // straight back; the lambda's copy of the shared pointer keeps `remembered` alive as long as
    // the connection.
    remembered->load();
    connect(m_full, &QRadioButton::toggled, this, [remembered] { remembered->store(); });
    top->addWidget(m_short, 0, 3);
    top->addWidget(m_full, 1, 3);
    m_fast = new QCheckBox(QStringLiteral("s&zybkie drukowanie seryjne, po pierwszym formularzu kolejne już bez "
                                          "zatrzymywania"),
                           this);
    m_fast->setObjectName(QStringLiteral("cbSzybkieBezPodgladu"));
    top->addWidget(m_fast, 2, 0, 1, 4);
    top->setColumnStretch(0, 3);
    layout->addLayout(top);

    // The account kind follows the form symbol; both change the status line.
    connect(m_form, &QComboBox::currentTextChanged, this, [this](const QString &text) {
        // At most six characters typed by hand; a chosen entry stays whole.
        if (m_form->findText(text) < 0 && text.size() > 6) {
            // The shortened text comes back through this handler, which then updates the account
            // kind; returning here keeps that from being done twice. For example, a typed
            // "ABCDEFG" that matches no entry becomes "ABCDEF".
            m_form->lineEdit()->setText(text.left(6));
            return;
        }
        m_kind->setCurrentIndex(KontoDlaSymbolu(text));
        paintRows();
        refreshStatus();
    });
    connect(m_kind, &QComboBox::currentIndexChanged, this, [this] {
        paintRows();
        refreshStatus();
    });

    m_grid = new QTableWidget(this);
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->setColumnCount(kkKolumn);
    m_grid->setHorizontalHeaderLabels(KolumnyPrzelewowHurtowych());
    m_grid->verticalHeader()->hide();
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                            | QAbstractItemView::EditKeyPressed);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    m_grid->installEventFilter(this);
    // The status text depends on the current column as well as the row, so it follows every move
    // of the current cell.
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this] { refreshStatus(); });
    connect(m_grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        // Changes made while filling or painting, changes to other columns and rows beyond
        // `m_rows` are ignored.
        if (m_filling || item->column() != kkKwota || item->row() >= m_rows.size())
            return;
        // A typed amount is shown as it will be printed ("99,9" becomes "99,90"); a text that
        // is not an amount stays as typed, marked, and the status line says why.
        QString text = item->text().trimmed();
        // Only an amount above zero is rewritten; zero or a negative amount is kept as typed, like
        // any other text.
        if (const std::optional<Kwota> amount = OdczytajKwotePola(text).kwota; amount && *amount > Kwota()) {
            text = KwotaDwaMiejsca(*amount);
            // `m_filling` is raised so that writing the formatted text does not come back into
            // this handler.
            m_filling = true;
            item->setText(text);
            m_filling = false;
        }
        // The row keeps the amount as text; it is checked as an amount only when printing, by
        // `SprawdzKwotyWierszy`.
        m_rows[item->row()].kwota = text;
        paintRow(item->row());
        refreshStatus();
    });
    // Enter that ends typing an amount goes on to the next row's amount.
    connect(m_grid->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget *, QAbstractItemDelegate::EndEditHint hint) {
                // The default delegate closes its editor with `SubmitModelCache` when Enter is
                // pressed, so other ways out of the editor (Tab, Esc, a click) leave the current
                // cell where it is.
                if (hint != QAbstractItemDelegate::SubmitModelCache)
                    return;
                // The move is deferred until the view has finished closing the editor. The last
                // row stays current, and with no current row `row` is 0 and nothing moves.
                QTimer::singleShot(0, this, [this] {
                    const int row = m_grid->currentRow() + 1;
                    if (row > 0 && row < m_grid->rowCount())
                        m_grid->setCurrentCell(row, kkKwota);
                });
            });
    layout->addWidget(m_grid, 1);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lbBiezacy"));
    // Leaves room for two lines of status text, so a status that wraps does not change the height
    // of the bottom row.
    m_status->setMinimumHeight(2 * m_status->fontMetrics().height() + 4);

    m_menu = new QMenu(this);
    m_menu->addAction(QStringLiteral("Zachowaj listę adresów do pliku..."), this,
                      [this] { RunShowingErrors([this] { ZachowajListeClick(); }); });
    m_menu->addAction(QStringLiteral("Odczytaj listę z pliku..."), this, [this] { RunShowingErrors([this] { OdczytajListeClick(); }); });
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { m_menu->popup(m_grid->viewport()->mapToGlobal(p)); });
    auto *menuButton = new QPushButton(QStringLiteral("&Menu"), this);
    menuButton->setMenu(m_menu);
    menuButton->setAutoDefault(false);
    m_print = new QPushButton(QStringLiteral("&Wydrukuj!"), this);
    // Neither button is auto-default, so Enter is left to the grid's own handling instead of
    // pressing a button.
    m_print->setAutoDefault(false);
    connect(m_print, &QPushButton::clicked, this, [this] { RunShowingErrors([this] { WydrukujClick(); }); });
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_status, 1);
    bottom->addWidget(menuButton);
    bottom->addWidget(m_print);
    layout->addLayout(bottom);

    fillGrid();
    m_grid->setFocus();
    // The snapshot is taken last, once the grid is filled and the remembered switch loaded, so
    // `reject` asks only about edits made after the window opened.
    m_edits.take();
}

void TeDrukowaniePrzelewowPodatkowych::reject()
{
    // The window closes only when `CloseWithoutEdits` returns true. It gets whether anything
    // changed, the question, and `WydrukujClick` to run when the answer is to print; a complete
    // print closes the window itself through `accept`.
    if (CloseWithoutEdits(m_edits.changed(),
                          QStringLiteral("?Przelewy nie zostały wydrukowane. Wydrukować je przed zamknięciem okna?\n"
                                         "Nie: okno zostanie zamknięte, a wpisane kwoty przepadną."),
                          [this] { WydrukujClick(); }))
        QDialog::reject();
}

bool TeDrukowaniePrzelewowPodatkowych::Otworz(const QList<tQorItem *> &strony, QWidget *parent)
{
    // Fails before any window is built when no row comes from the given parties.
    const QList<WierszHurtowy> rows = WierszeZeStron(strony);
    if (rows.isEmpty())
        throw QorError(QStringLiteral("Drukowanie przelewów podatkowych możliwe jest wyłącznie dla uprzednio grupy "
                                      "kontrahentów!"));
    TeDrukowaniePrzelewowPodatkowych window(rows, parent);
    return window.exec() == QDialog::Accepted;
}

// ---- the grid

void TeDrukowaniePrzelewowPodatkowych::fillGrid()
{
    m_filling = true;
    // Setting the count to zero first drops every old item, so no cell of a previous list survives
    // into the new one.
    m_grid->setRowCount(0);
    m_grid->setRowCount(int(m_rows.size()));
    for (int r = 0; r < m_rows.size(); ++r) {
        for (int c = 0; c < kkKolumn; ++c) {
            // The ordinal column is numbered here from the position in the grid and is not read
            // from the row.
            auto *item = new QTableWidgetItem(c == kkLp ? QString::number(r + 1) : m_rows.at(r).komorka(c));
            // Only the amount column stays editable; every other cell is for reading.
            if (c != kkKwota)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            else
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_grid->setItem(r, c, item);
        }
        paintRow(r);
    }
    m_filling = false;
    m_grid->resizeColumnsToContents();
    for (int c = 0; c < kkKolumn; ++c)
        m_grid->setColumnWidth(c, std::min(m_grid->columnWidth(c), 260));
    m_grid->setColumnWidth(kkKwota, std::max(m_grid->columnWidth(kkKwota), 90));
    // The first row's amount becomes current, so typing can start at once.
    if (!m_rows.isEmpty())
        m_grid->setCurrentCell(0, kkKwota);
    refreshStatus();
}

void TeDrukowaniePrzelewowPodatkowych::paintRow(int row)
{
    // The old value of `m_filling` is put back at the end, because this runs both while filling
    // (already raised) and from the amount handler (lowered); setting a background also raises
    // `itemChanged`.
    const bool filling = m_filling;
    m_filling = true;
    const WierszHurtowy &w = m_rows.at(row);
    for (int c = kkNazwa; c < kkKolumn; ++c) {
        if (QTableWidgetItem *item = m_grid->item(row, c)) {
            // A cell is yellow only when the current form and account kind need it for this row
            // and its text does not pass `KomorkaPoprawna`; the ordinal and the columns before
            // `kkNazwa` are never marked.
            const bool fine = !KomorkaPotrzebna(w, c, m_form->currentText(), m_kind->currentText())
                              || KomorkaPoprawna(c, w.komorka(c));
            item->setBackground(fine ? QBrush() : QBrush(Qt::yellow));
        }
    }
    m_filling = filling;
}

void TeDrukowaniePrzelewowPodatkowych::paintRows()
{
    // Stops at the shorter of `m_rows` and the grid, so no row is painted that one of them lacks.
    for (int r = 0; r < m_rows.size() && r < m_grid->rowCount(); ++r)
        paintRow(r);
}

void TeDrukowaniePrzelewowPodatkowych::refreshStatus()
{
    const int row = m_grid->currentRow();
    if (row < 0 || row >= m_rows.size()) {
        m_status->setText(QString());
        return;
    }
    // The status shows the 1-based row number out of the total, the row, the current column and
    // the current form and account kind.
    m_status->setText(StatusWiersza(row + 1, int(m_rows.size()), m_rows.at(row), m_grid->currentColumn(),
                                    m_form->currentText(), m_kind->currentText()));
}

void TeDrukowaniePrzelewowPodatkowych::UsunWierszClick()
{
    const int row = m_grid->currentRow();
    if (row < 0 || row >= m_rows.size())
        return;
    m_rows.removeAt(row);
    // `fillGrid` moves the focus to the first row, so the current cell is then put back at the
    // same position, or on the new last row when the last one was removed. For example, removing
    // index 4 of 5 rows leaves index 3 current.
    fillGrid();
    if (!m_rows.isEmpty())
        m_grid->setCurrentCell(std::min(row, int(m_rows.size()) - 1), kkKwota);
}

// ---- printing

ParametrySeriiPodatkowej TeDrukowaniePrzelewowPodatkowych::parameters() const
{
    ParametrySeriiPodatkowej p;
    // The parameters are the texts shown in the controls, so a form symbol or period typed by hand
    // is used as typed.
    p.formularz = m_form->currentText();
    p.okres = m_period->currentText();
    p.rodzajKonta = m_kind->currentText();
    p.pelny = m_full->isChecked();
    p.szybko = m_fast->isChecked();
    return p;
}

void TeDrukowaniePrzelewowPodatkowych::WydrukujClick()
{
    // A cell still being edited counts with what it shows.
    // (Leaving the editor commits it.)
    m_grid->setFocus();
    const ParametrySeriiPodatkowej p = parameters();
    SprawdzParametrySerii(p);
    SprawdzKwotyWierszy(m_rows);
    for (const auto &[row, column] : NiepoprawneKomorki(m_rows, p.formularz, p.rodzajKonta)) {
        // Making the cell current refreshes the status line first, so the question quotes the
        // status for that very cell. Any "no" leaves without printing anything.
        m_grid->setCurrentCell(row, column);
        if (!Ask(PytanieONiepoprawnejKomorce(column, m_rows.at(row).komorka(column), m_status->text())))
            return;
    }
    // An empty list gets through the checks but prints nothing.
    if (m_rows.isEmpty())
        return;

    // The progress counts rows. It is window-modal and shows at once, so the window cannot be
    // edited during the series.
    QProgressDialog progress(QStringLiteral("Drukuję kolejne przelewy..."), QStringLiteral("&Przerwij"), 0,
                             int(m_rows.size()), this);
    progress.setWindowTitle(windowTitle());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    const WynikSeriiPodatkowej result = DrukujSeriePodatkowa(m_rows, p, [&progress](int done, int total) {
        progress.setValue(done);
        // The label names the slip now being printed: after 3 of 10 it shows "4 z 10", and the
        // count is capped at the total once all are done.
        progress.setLabelText(QStringLiteral("Drukuję kolejne przelewy... %1 z %2").arg(std::min(done + 1, total)).arg(total));
        // Processing events lets a click on "Przerwij" be noticed; the callback's false result
        // asks the series to stop.
        QApplication::processEvents();
        return !progress.wasCanceled();
    });
    progress.reset();
    if (result.nieudana)
        throw QorError(QStringLiteral("Nie udało się wydrukować!"));
    // An interrupted series leaves the window open with its rows, and the message says how many
    // slips were already filed in the journal.
    if (result.przerwana) {
        Inform(QStringLiteral("*Przerwano drukowanie.\nWydrukowano %1 z %2 przelewów; są zapisane w Dzienniku "
                              "Zetorka.")
                   .arg(result.wydrukowane)
                   .arg(m_rows.size()));
        return;
    }
    accept();
}

// ---- the address list file

void TeDrukowaniePrzelewowPodatkowych::ZachowajListeClick()
{
    // Offers "adresy.txt" in the documents folder; an empty path means the user cancelled.
    const QString file = m_choose(true, QStringLiteral("Zachowaj bazę danych"), MyDocumentsDir() + QStringLiteral("adresy.txt"));
    if (file.isEmpty())
        return;
    ZapiszListeAdresowDoPliku(file, m_rows);
}

void TeDrukowaniePrzelewowPodatkowych::OdczytajListeClick()
{
    const QString file = m_choose(false, QStringLiteral("Odczytaj bazę danych"), MyDocumentsDir());
    if (file.isEmpty())
        return;
    // The list read from the file replaces every row, amounts typed so far included, and the grid
    // is rebuilt from it.
    m_rows = OdczytajListeAdresowZPliku(file);
    fillGrid();
}

bool TeDrukowaniePrzelewowPodatkowych::eventFilter(QObject *watched, QEvent *event)
{
    // Keys reach the grid itself only while no amount is being typed.
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Enter on the last row changes nothing but is still consumed.
        if (enter) {
            // Enter goes down the amounts, so a list of amounts is typed without the mouse.
            const int row = m_grid->currentRow() + 1;
            if (row < m_grid->rowCount())
                m_grid->setCurrentCell(row, kkKwota);
            return true;
        }
        // Delete removes the current row without asking.
        if (key->key() == Qt::Key_Delete) {
            UsunWierszClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void BindBulkTaxWindows()
{
    // Cancelling the picker opens nothing; otherwise each picked party's item becomes a page
    // passed to `Otworz`, whose result is not used here.
    BindLauncherCommand(LauncherCommand::HurtowePrzelewy, [] {
        QList<PickedParty> chosen;
        if (!PickParties(chosen))
            return;
        QList<tQorItem *> parties;
        for (const PickedParty &p : chosen)
            parties.append(p.party);
        TeDrukowaniePrzelewowPodatkowych::Otworz(parties, DialogParent());
    });
}
