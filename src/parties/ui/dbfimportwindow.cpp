/*
 * A three-page wizard that copies records of a dBase file into the users' or the contractors'
 * database. The first page takes the file and the target. Leaving it opens the table, which fills
 * one column list per import field (with guesses) and the DbfTableModel view on the second page.
 * Leaving the second page reads the rows with the chosen columns and code-page options into
 * m_rows. The third page copies them into an editable preview where rows can be deleted, moved or
 * corrected, and finish() reads the preview back, imports it into the target list, shows that list
 * and saves everything.
 */
#include "parties/ui/dbfimportwindow.h"

#include "base/messages.h"
#include "base/qorerror.h"
#include "base/status.h"
#include "base/ui/clickablelabel.h"
#include "base/ui/windowhelpers.h"
#include "parties/partyselection.h"
#include "platform/dbftable.h"
#include "storage/databases.h"
#include "storage/qorlist.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

// The dBase table itself on the fields page, read record by record as the view needs it,
// in the code page the options choose. Records marked deleted are grey.
class DbfTableModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The model only borrows the table, which the window owns. The options are copied, so any
    // change of options must call this again to be seen; the reset makes the view ask for every
    // cell afresh.
    void setTable(const DbfTable *table, const DbfImportOptions &options)
    {
        beginResetModel();
        m_table = table;
        m_options = options;
        endResetModel();
    }
    int rowCount(const QModelIndex &parent = {}) const override
    {
        // A flat table: only the invisible root has rows, one per record, deleted ones included.
        return parent.isValid() || !m_table ? 0 : m_table->recordCount();
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() || !m_table ? 0 : int(m_table->columns().size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!m_table || !index.isValid())
            return {};
        if (role == Qt::DisplayRole)
            return DbfCellText(*m_table, index.row(), index.column(), m_options);
        if (role == Qt::ForegroundRole && m_table->isDeleted(index.row()))
            return QColor(Qt::gray);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole || !m_table)
            return {};
        if (orientation == Qt::Horizontal)
            return m_table->columns().value(section).name;
        // Records are numbered from 1 in the vertical header.
        return section + 1;
    }

private:
    const DbfTable *m_table = nullptr;
    DbfImportOptions m_options;
};

namespace {

// A radio button with a caption in mark-up beside it; a click on the caption chooses it.
QRadioButton *markupChoice(QBoxLayout *layout, const QString &caption, const QString &name)
{
    auto *row = new QHBoxLayout;
    auto *button = new QRadioButton;
    button->setObjectName(name);
    // The accessible name is the caption without its bold tags, so a screen reader gets plain
    // words.
    button->setAccessibleName(QString(caption).remove(QStringLiteral("<b>")).remove(QStringLiteral("</b>")));
    auto *label = new TqorClickableLabel(caption);
    label->setTextFormat(Qt::RichText);
    // Clicking the caption checks the button, the same as clicking the button itself.
    QObject::connect(label, &TqorClickableLabel::clicked, button, [button] { button->setChecked(true); });
    row->addWidget(button);
    row->addWidget(label, 1);
    layout->addLayout(row); // as a child layout, so that the page owns and shows both
    return button;
}

} // namespace

TeImportzDbf::TeImportzDbf(DbfImportTarget target, QWidget *parent) : TqorWizard(parent)
{
    setObjectName(QStringLiteral("TeImportzDbf"));
    setWindowTitle(QStringLiteral("Import bazy z DBF"));
    addPage(buildFilePage(), QStringLiteral(" Baza |Wybierz bazę danych"));
    addPage(buildFieldsPage(), QStringLiteral(" Pola |Wybierz pola, które chcesz importować"));
    addPage(buildPreviewPage(), QStringLiteral(" Treść |Sprawdź importowane dane, nanieś poprawki"));
    stepList()->setSteps({QStringLiteral("Wybierz bazę danych"), QStringLiteral("Wybierz pola, które chcesz importować"),
                          QStringLiteral("Sprawdź importowane dane, nanieś poprawki")});
    (target == DbfImportTarget::Users ? m_users : m_contractors)->setChecked(true);
    resize(820, 560);
    setCurrentPage(0);
    m_file->setFocus();
}

TeImportzDbf::~TeImportzDbf() = default;

// ---------------------------------------------------------------- pages

QWidget *TeImportzDbf::buildFilePage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *prompt = new QLabel(QStringLiteral("Wybierz zewnętrzną bazę danych, z której chcesz importować dane:"));
    layout->addWidget(prompt);
    auto *fileRow = new QHBoxLayout;
    m_file = new QLineEdit;
    m_file->setObjectName(QStringLiteral("eNazwaPliku"));
    prompt->setBuddy(m_file);
    fileRow->addWidget(m_file, 1);
    CommandButton(page, fileRow, QStringLiteral("..."), [this] { chooseFile(); })->setToolTip(QStringLiteral("Wybierz plik"));
    layout->addLayout(fileRow);
    layout->addSpacing(16);
    layout->addWidget(new QLabel(QStringLiteral("Do której z podręcznych baz skopiować dane?")));
    m_users = markupChoice(layout, QStringLiteral("do bazy <b>użytkowników</b> czyli wystawców dokumentów"),
                           QStringLiteral("rbUzytkownicy"));
    m_contractors = markupChoice(layout, QStringLiteral("do bazy <b>kontrahentów</b> czyli odbiorców dokumentów"),
                                 QStringLiteral("rbKontrahenci"));
    layout->addStretch();
    return page;
}

QWidget *TeImportzDbf::buildFieldsPage()
{
    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);
    auto *left = new QVBoxLayout;
    auto *form = new QFormLayout;
    // One combo box per import field, in the order of DbfImportFields. options() relies on that
    // order: the box at position f chooses the column for field f.
    for (const DbfImportField &f : DbfImportFields()) {
        auto *list = new QComboBox;
        list->setObjectName(QStringLiteral("cb") + f.key);
        form->addRow(f.label, list);
        m_columnLists << list;
    }
    left->addLayout(form);
    m_cp852 = new QCheckBox(QStringLiteral("przekształć polskie litery z DOS (CP 852) na Windows (CP 1250)"));
    m_mazovia = new QCheckBox(QStringLiteral("stary DOS (Mazovia)"));
    m_properCase = new QCheckBox(QStringLiteral("duże/małe litery"));
    for (QCheckBox *option : {m_cp852, m_mazovia, m_properCase}) {
        left->addWidget(option);
        // A change of code page or letter case rebuilds the raw view at once, but only when a
        // table has been opened.
        connect(option, &QCheckBox::toggled, this, [this] {
            if (m_model && m_table)
                m_model->setTable(m_table.get(), options());
        });
    }
    left->addStretch();
    layout->addLayout(left);
    m_model = new DbfTableModel(this);
    m_tableView = new QTableView;
    m_tableView->setModel(m_model);
    m_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Row height of one line of text plus a little margin, so long tables stay compact.
    m_tableView->verticalHeader()->setDefaultSectionSize(m_tableView->fontMetrics().height() + 4);
    layout->addWidget(m_tableView, 1);
    return page;
}

QWidget *TeImportzDbf::buildPreviewPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *hint = new QLabel(QStringLiteral("Usuń te wiersze, których nie chcesz importować. Możesz poprawić ręcznie drobne "
                                           "błędy. Albo cofnij się i zmień ustawienia importu."));
    hint->setWordWrap(true);
    layout->addWidget(hint);
    m_preview = new QTableWidget;
    m_preview->setObjectName(QStringLiteral("sgPodglad"));
    QStringList titles{QStringLiteral("lp")};
    for (const DbfImportField &f : DbfImportFields())
        titles << f.title;
    // Column 0 is the read-only "lp" row number, and the fields follow from column 1 on.
    m_preview->setColumnCount(int(titles.size()));
    m_preview->setHorizontalHeaderLabels(titles);
    m_preview->verticalHeader()->hide();
    m_preview->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_preview->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                               | QAbstractItemView::AnyKeyPressed);
    layout->addWidget(m_preview, 1);
    auto shortcut = [this](const QKeySequence &keys, std::function<void()> action) {
        // WidgetShortcut makes Delete and Ctrl+Up/Down act only while the preview has focus. Each
        // action runs through RunShowingErrors, like the buttons below, so a stop shows its
        // message.
        auto *s = new QShortcut(keys, m_preview, nullptr, nullptr, Qt::WidgetShortcut);
        connect(s, &QShortcut::activated, this, [action] { RunShowingErrors(action); });
    };
    shortcut(QKeySequence(Qt::Key_Delete), [this] { deleteSelectedRows(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Up), [this] { moveCurrentRow(-1); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Down), [this] { moveCurrentRow(1); });
    auto *commands = new QHBoxLayout;
    CommandButton(page, commands, QStringLiteral("Usuń wiersze"), [this] { RunShowingErrors([this] { deleteSelectedRows(); }); });
    CommandButton(page, commands, QStringLiteral(" < w górę "), [this] { RunShowingErrors([this] { moveCurrentRow(-1); }); });
    CommandButton(page, commands, QStringLiteral(" w dół > "), [this] { RunShowingErrors([this] { moveCurrentRow(1); }); });
    commands->addStretch();
    layout->addLayout(commands);
    return page;
}

// ---------------------------------------------------------------- page 1

void TeImportzDbf::chooseFile()
{
    // The dialog starts from whatever path is typed; cancelling it leaves the text unchanged.
    const QString chosen = QFileDialog::getOpenFileName(this, QStringLiteral("Wybierz bazę danych"), m_file->text(),
                                                        QStringLiteral("Pliki dbf (*.dbf *.DBF)"));
    if (!chosen.isEmpty())
        m_file->setText(chosen);
}

void TeImportzDbf::openTable()
{
    QString path = m_file->text().trimmed();
    if (path.isEmpty())
        StopWith(QStringLiteral("Wybierz jakiś plik bazy danych!"));
    // A name typed without an extension gets ".dbf" added when only that file exists:
    // "C:/dane/klienci" becomes "C:/dane/klienci.dbf".
    if (!QFileInfo(path).isFile() && QFileInfo(path).suffix().isEmpty() && QFileInfo(path + QStringLiteral(".dbf")).isFile())
        path += QStringLiteral(".dbf");
    if (!QFileInfo(path).isFile())
        StopWith(QStringLiteral("Wybierz jakiś plik bazy danych!\nNie ma pliku ") + path);
    auto table = std::make_unique<DbfTable>(path); // a table refused leaves the one before
    // The field is set to the path actually opened, with ".dbf" if it was added.
    m_file->setText(path);

    // The columns and their guesses; a table with the same columns as the one before (the
    // same file opened again) keeps the choices made for it.
    const QStringList names = table->columnNames();
    // Reopening a file with the same column names keeps the column choices; any other table gets
    // fresh guesses.
    const bool same = m_table && m_table->columnNames() == names;
    // Detaches the model before the old table is freed by the move, so the view never reads a
    // freed table.
    m_model->setTable(nullptr, options());
    m_table = std::move(table);
    if (!same) {
        const QList<int> guesses = GuessDbfColumns(names);
        for (qsizetype f = 0; f < m_columnLists.size(); ++f) {
            QComboBox *list = m_columnLists.at(f);
            list->clear();
            // Entry 0 of every list means "no column", so the table's columns start at index 1.
            list->addItem(DbfNoColumn());
            list->addItems(names);
            // A guess of -1 (no column found) selects the "no column" entry; a guess of 2 selects
            // the table's third column.
            list->setCurrentIndex(guesses.at(f) + 1);
        }
    }
    m_model->setTable(m_table.get(), options());
}

DbfImportOptions TeImportzDbf::options() const
{
    DbfImportOptions o;
    for (QComboBox *list : m_columnLists)
        o.columns << list->currentIndex() - 1;
    o.cp852 = m_cp852->isChecked();
    o.mazovia = m_mazovia->isChecked();
    o.properCase = m_properCase->isChecked();
    return o;
}

void TeImportzDbf::validatePage(int index)
{
    if (index == 0) {
        // Opening the table is the check of the first page, so the wizard moves on only with a
        // readable table.
        openTable();
    } else if (index == 1) {
        const DbfImportOptions o = options();
        // Every field set to "no column" stops the wizard on the fields page.
        if (std::all_of(o.columns.begin(), o.columns.end(), [](int c) { return c < 0; }))
            StopWith(QStringLiteral("Wybierz przynajmniej jedno pole do importu!"));
        // Rows are read here, when leaving the fields page, so the preview always reflects the
        // last column and option choices.
        m_rows = ReadDbfImportRows(*m_table, o);
    }
}

void TeImportzDbf::pageShown(int index)
{
    if (index == 1)
        m_columnLists.first()->setFocus();
    // Only the preview page needs filling; it is rebuilt from m_rows each time it is shown,
    // discarding earlier edits in it.
    if (index != 2)
        return;
    fillPreview();
    // A table that gave no rows sends the user back to choose another file.
    if (m_preview->rowCount() == 0) {
        Inform(QStringLiteral("Ale niestety nie ma w tej bazie żadnych danych..."));
        setCurrentPage(0);
        m_file->setFocus();
        return;
    }
    m_preview->setFocus();
    // Column 1 is the first field, since column 0 holds only the row number.
    m_preview->setCurrentCell(0, 1);
}

// ---------------------------------------------------------------- page 3

void TeImportzDbf::fillPreview()
{
    m_preview->clearContents();
    // Old items and rows are dropped before the new count is set, so no stale cell survives a
    // refill.
    m_preview->setRowCount(0);
    const int rows = int(m_rows.size());
    StatusProgress progress(QStringLiteral("Przygotowuję podgląd..."), rows);
    // Repainting is held off while thousands of items may be added, and turned back on at the end.
    m_preview->setUpdatesEnabled(false);
    m_preview->setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        auto *lp = new QTableWidgetItem;
        // The number cell cannot be edited; renumber() writes its text.
        lp->setFlags(lp->flags() & ~Qt::ItemIsEditable);
        m_preview->setItem(r, 0, lp);
        const QStringList &cells = m_rows.at(r);
        for (int c = 0; c < cells.size(); ++c)
            m_preview->setItem(r, c + 1, new QTableWidgetItem(cells.at(c)));
        progress.step(r + 1);
    }
    renumber();
    m_preview->resizeColumnsToContents();
    m_preview->setUpdatesEnabled(true);
}

void TeImportzDbf::renumber()
{
    for (int r = 0; r < m_preview->rowCount(); ++r)
        m_preview->item(r, 0)->setText(QString::number(r + 1));
}

void TeImportzDbf::deleteSelectedRows()
{
    QList<int> rows;
    // A selection of several cells in one row counts that row once.
    for (const QModelIndex &i : m_preview->selectionModel()->selectedIndexes())
        if (!rows.contains(i.row()))
            rows << i.row();
    // With nothing selected, Delete removes the row of the current cell.
    if (rows.isEmpty() && m_preview->currentRow() >= 0)
        rows << m_preview->currentRow();
    // Removing from the highest row down keeps the lower row numbers valid; rows 2 and 5 are
    // removed as 5 then 2.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    // Taken before removal, and never the number column.
    const int column = std::max(1, m_preview->currentColumn());
    for (int r : rows)
        m_preview->removeRow(r);
    renumber();
    if (m_preview->rowCount() > 0 && !rows.isEmpty())
        m_preview->setCurrentCell(std::min(rows.last(), m_preview->rowCount() - 1), column);
}

void TeImportzDbf::moveCurrentRow(int step)
{
    const int from = m_preview->currentRow();
    const int to = from + step;
    // Moving the first row up or the last row down does nothing.
    if (from < 0 || to < 0 || to >= m_preview->rowCount())
        return;
    // Swaps cell by cell from column 1, leaving the number column in place so the numbering stays
    // 1, 2, 3... takeItem detaches each item so setItem does not delete it.
    for (int c = 1; c < m_preview->columnCount(); ++c) {
        QTableWidgetItem *a = m_preview->takeItem(from, c);
        QTableWidgetItem *b = m_preview->takeItem(to, c);
        m_preview->setItem(from, c, b);
        m_preview->setItem(to, c, a);
    }
    m_preview->setCurrentCell(to, std::max(1, m_preview->currentColumn()));
}

QList<QStringList> TeImportzDbf::previewRows() const
{
    QList<QStringList> rows;
    for (int r = 0; r < m_preview->rowCount(); ++r) {
        QStringList cells;
        // Column 0, the row number, is not part of the imported data.
        for (int c = 1; c < m_preview->columnCount(); ++c) {
            const QTableWidgetItem *item = m_preview->item(r, c);
            // A cell without an item reads as empty.
            cells << (item ? item->text() : QString());
        }
        rows << cells;
    }
    return rows;
}

tQorList *TeImportzDbf::targetList() const
{
    return Database(m_users->isChecked() ? db::Uzytkownicy : db::Kontrahenci);
}

void TeImportzDbf::finish()
{
    // A cell still being edited is committed when the current cell changes.
    const QModelIndex here = m_preview->currentIndex();
    m_preview->setCurrentIndex(QModelIndex());
    m_preview->setCurrentIndex(here);
    const QList<QStringList> rows = previewRows();
    // Rows that DbfRowHasContent finds empty do not count; if no row has content, nothing is
    // imported.
    if (std::none_of(rows.begin(), rows.end(), DbfRowHasContent))
        StopWith(QStringLiteral("Nie ma czego importować!"));
    if (!Ask(QStringLiteral("Czy na pewno zaimportować wyświetlone dane?")))
        StopWith(QStringLiteral("Przerwano."));
    tQorList *list = targetList();
    // The chosen database must be open; otherwise the import stops before any row is added.
    if (!list)
        StopWith(QStringLiteral("Baza danych, do której miały trafić dane, nie jest otwarta."));
    // The count is kept in m_imported so it is known after the wizard closes.
    m_imported = ImportDbfRows(list, rows);
    Inform(QStringLiteral("*Ilość zaimportowanych danych: %1").arg(m_imported));
    ShowPartyList(list, m_users->isChecked() ? QStringLiteral("Użytkownicy") : QStringLiteral("Kontrahenci"));
    // Saved only after the list has been shown, and accept() closes the wizard only when the
    // import got this far.
    SaveAll();
    accept();
}

bool ImportPartiesFromDbf(QWidget *parent, DbfImportTarget target)
{
    TeImportzDbf window(target, parent);
    // True only when finish() reached accept(), whatever the number of rows imported.
    return window.exec() == QDialog::Accepted;
}
