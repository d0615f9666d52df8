#include "parties/ui/partytablewindow.h"

#include "base/messages.h"
#include "base/paths.h"
#include "base/qorerror.h"
#include "base/ui/windowhelpers.h"
#include "base/ui/wizard.h"
#include "parties/partyrecord.h"
#include "parties/partyselection.h"
#include "parties/typicalcontractors.h"
#include "storage/qoritem.h"
#include "storage/qorlist.h"

#include <algorithm>

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TeDaneTabela::TeDaneTabela(tQorList *list, QWidget *parent) : QDialog(parent), m_list(list)
{
    setWindowTitle(QStringLiteral("Dane"));
    m_choose = [this](bool save, const QString &title, const QString &initial, const QString &filter) {
        return save ? QFileDialog::getSaveFileName(this, title, initial, filter)
                    : QFileDialog::getOpenFileName(this, title, initial, filter);
    };
    auto *root = new QVBoxLayout(this);
    auto *menu = new QMenuBar;
    QMenu *save = menu->addMenu(QStringLiteral("&Zapisz do pliku"));
    const std::pair<const char *, PartyGridFormat> formats[] = {
        {"tekstowego...", PartyGridFormat::Text}, {"separowanego CSV...", PartyGridFormat::Csv},
        {"Worda 97...", PartyGridFormat::Word},   {"Excela 97...", PartyGridFormat::Excel},
        {"Html...", PartyGridFormat::Html},
    };
    for (const auto &[caption, format] : formats)
        save->addAction(QString::fromUtf8(caption), this, [this, f = format] { RunShowingErrors([this, f] { saveGrid(f); }); });
    menu->addAction(QStringLiteral("&Wydrukuj tabelę..."), this, [this] { RunShowingErrors([this] { printGrid(); }); });
    menu->addAction(QStringLiteral("&Eksport do pliku CSV..."), this, [this] { RunShowingErrors([this] { exportParties(); }); });
    menu->addAction(QStringLiteral("&Import z pliku CSV..."), this, [this] { RunShowingErrors([this] { importParties(); }); });
    root->setMenuBar(menu);

    root->addWidget(new QLabel(QStringLiteral("<b>Edycja bazy w tabeli...</b>")));
    const QStringList titles = PartyTableTitles();
    m_grid = new QTableWidget(0, int(titles.size()));
    m_grid->setHorizontalHeaderLabels(titles);
    m_grid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                            | QAbstractItemView::EditKeyPressed);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->installEventFilter(this);
    root->addWidget(m_grid, 1);
    for (tQorItem *party : PartiesOf(list))
        addRow(party);
    addRow(nullptr);
    m_grid->setWordWrap(false);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 8);
    m_grid->resizeColumnsToContents();
    for (int c = 0; c < m_grid->columnCount(); ++c)
        m_grid->setColumnWidth(c, qBound(90, m_grid->columnWidth(c), 260));
    m_grid->setCurrentCell(0, 0);
    connect(m_grid, &QTableWidget::cellChanged, this, [this](int row, int) { cellChanged(row); });
    // Enter that closes a cell's editor moves on to the next cell.
    connect(m_grid->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget *, QAbstractItemDelegate::EndEditHint hint) {
                if (hint == QAbstractItemDelegate::SubmitModelCache)
                    moveToNextCell();
            });

    QDialogButtonBox *buttons = OkCancelButtons(this, QStringLiteral("OK"), QStringLiteral("Anuluj"), [this] { apply(); });
    // Enter moves between the cells; it never ends the editing of the table.
    for (QAbstractButton *b : buttons->buttons()) {
        if (auto *push = qobject_cast<QPushButton *>(b)) {
            push->setAutoDefault(false);
            push->setDefault(false);
        }
    }
    root->addWidget(buttons);
    resize(980, 560);
    m_grid->setFocus();
    m_edits.take();
}

void TeDaneTabela::reject()
{
    if (CloseWithoutEdits(m_edits.changed(), QStringLiteral("?Zapisać zmiany wprowadzone w tabeli?"), [this] { apply(); }))
        QDialog::reject();
}

TeDaneTabela::~TeDaneTabela() = default;

void TeDaneTabela::addRow(tQorItem *party, int at)
{
    const QSignalBlocker block(m_grid);
    const int row = at < 0 ? m_grid->rowCount() : at;
    m_grid->insertRow(row);
    const QStringList cells = party ? PartyTableRow(party->Party) : QStringList();
    for (int c = 0; c < m_grid->columnCount(); ++c)
        m_grid->setItem(row, c, new QTableWidgetItem(c < cells.size() ? cells.at(c) : QString()));
    m_rowParty.insert(row, party);
}

void TeDaneTabela::cellChanged(int row)
{
    if (row < 0 || row >= m_rowParty.size() || m_rowParty.at(row))
        return;
    // The first edit of a row without a party gives it a new party; the grid keeps one empty
    // row at its end for the next one.
    m_new.push_back(std::make_unique<tQorItem>());
    m_rowParty[row] = m_new.back().get();
    if (row == m_grid->rowCount() - 1)
        addRow(nullptr);
}

QList<QStringList> TeDaneTabela::gridRows() const
{
    QList<QStringList> rows;
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < m_grid->columnCount(); ++c) {
            const QTableWidgetItem *item = m_grid->item(r, c);
            cells << (item ? item->text() : QString());
        }
        rows << cells;
    }
    return rows;
}

void TeDaneTabela::apply()
{
    const QList<QStringList> rows = gridRows();
    for (int r = 0; r < rows.size(); ++r) {
        tQorItem *party = m_rowParty.at(r);
        if (party)
            SetPartyFromTableRow(party->Party, rows.at(r));
    }
    // The list follows the grid: its parties stay in their rows' order, and the new rows'
    // parties follow them. A new row emptied again adds nothing.
    for (int r = 0; r < rows.size(); ++r) {
        tQorItem *party = m_rowParty.at(r);
        auto owned = std::find_if(m_new.begin(), m_new.end(), [party](const auto &p) { return p.get() == party; });
        if (!party || owned == m_new.end() || IsEmptyTableRow(rows.at(r)))
            continue;
        m_list->Add(std::move(*owned));
    }
    m_new.clear();
    SavePartyList(m_list);
    accept();
}

void TeDaneTabela::saveGrid(PartyGridFormat format)
{
    // Word and Excel documents are refused before a file is chosen.
    if (format == PartyGridFormat::Word || format == PartyGridFormat::Excel)
        PartyGridBytes(format, {}, {});
    const QString file = m_choose(true, QStringLiteral("Zapisz tabelę do pliku"),
                                  QDir(ProgramDir()).filePath(PartyGridFileName(format)), PartyGridFileFilter(format));
    if (file.isEmpty())
        return;
    WritePartyGridFile(file, format, PartyTableTitles(), gridRows());
}

void TeDaneTabela::printGrid()
{
    DrukujTabeleDanych(PartyTableTitles(), gridRows());
}

void TeDaneTabela::exportParties()
{
    QList<TDane> parties;
    const QList<QStringList> rows = gridRows();
    for (int r = 0; r < rows.size(); ++r) {
        const tQorItem *party = m_rowParty.at(r);
        if (!party || IsEmptyTableRow(rows.at(r)))
            continue;
        // What the grid shows, with the fields it does not show taken from the party.
        TDane d = party->Party;
        SetPartyFromTableRow(d, rows.at(r));
        parties << d;
    }
    const QString file = m_choose(true, QStringLiteral("Eksport do pliku CSV"),
                                  QDir(ProgramDir()).filePath(QStringLiteral("eksport.csv")),
                                  QStringLiteral("Pliki tekstowe (*.csv *.txt)"));
    if (file.isEmpty())
        return;
    WritePartiesCsvFile(file, parties);
    Inform(QStringLiteral("*Zapisałem %1 pozycji do pliku:\r\n%2").arg(parties.size()).arg(file));
}

void TeDaneTabela::importParties()
{
    const QString file = m_choose(false, QStringLiteral("Import z pliku CSV"), ProgramDir(),
                                  QStringLiteral("Pliki tekstowe (*.csv *.txt);;Wszystkie pliki (*)"));
    if (file.isEmpty())
        return;
    const bool edited = m_edits.changed();
    const QList<TDane> read = ReadPartiesCsvFile(file);
    if (read.isEmpty()) {
        Inform(QStringLiteral("*W pliku nie ma żadnych danych:\r\n") + file);
        return;
    }
    tQorGenericLIst imported;
    for (const TDane &d : read) {
        auto item = std::make_unique<tQorItem>();
        item->Party = d;
        imported.Add(std::move(item));
    }
    // The user may look the new parties over, and drop some, before they are added.
    ShowPartyList(&imported, QStringLiteral("Import z pliku"));
    if (imported.Count() == 0 || !Ask(QStringLiteral("Czy dodać wszystkie wybrane elementy do listy?")))
        return;
    while (imported.Count() > 0) {
        std::unique_ptr<QorPersistent> taken = imported.Take(0);
        auto *party = dynamic_cast<tQorItem *>(taken.get());
        m_list->Add(std::move(taken));
        if (party)
            addRow(party, m_grid->rowCount() - 1); // before the empty row at the end
    }
    SavePartyList(m_list);
    // The imported rows are saved already: they are not edits to ask about.
    if (!edited)
        m_edits.take();
}

void TeDaneTabela::moveToNextCell()
{
    int row = m_grid->currentRow();
    int column = m_grid->currentColumn() + 1;
    if (column >= m_grid->columnCount()) {
        column = 0;
        ++row;
    }
    if (row < m_grid->rowCount())
        m_grid->setCurrentCell(row, column);
}

bool TeDaneTabela::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // While a cell is edited its editor gets the keys; here Enter only moves on.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
            moveToNextCell();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool ShowPartyTable(tQorList *list, QWidget *parent)
{
    if (!list)
        return false;
    TeDaneTabela window(list, parent);
    return window.exec() == QDialog::Accepted;
}
