#include "parties/ui/partywindows.h"

#include "app/messages.h"
#include "app/paths.h"
#include "app/qorerror.h"
#include "app/ui/launchercommands.h"
#include "app/ui/qorhtmllistbox.h"
#include "app/ui/qorwizard.h"
#include "parties/partyrecord.h"
#include "parties/partyselection.h"
#include "parties/typicalcontractors.h"
#include "parties/ui/tedanetabela.h"
#include "parties/ui/tetypowikontrahenci.h"
#include "parties/ui/tqoruserdata.h"
#include "parties/ui/teedycjadanych.h"
#include "rules/textutil.h"
#include "storage/databases.h"
#include "storage/qoritem.h"
#include "storage/qorlist.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QPushButton *commandButton(QWidget *parent, QLayout *layout, const QString &caption, std::function<void()> action)
{
    auto *b = new QPushButton(caption, parent);
    b->setAutoDefault(false);
    layout->addWidget(b);
    QObject::connect(b, &QPushButton::clicked, parent, std::move(action));
    return b;
}

int indexOf(tQorList *list, const tQorItem *party)
{
    for (int i = 0; i < list->Count(); ++i)
        if (list->At(i) == party)
            return i;
    return -1;
}

int pickSortField()
{
    return PickFromList(PartySortFieldNames(), QStringLiteral("Sortowanie"), QStringLiteral("Sortuj według:"), 0);
}

} // namespace

// ---------------------------------------------------------------- TeDane

TeDane::TeDane(tQorList *list, const QString &title, QWidget *parent) : QDialog(parent), m_list(list)
{
    setWindowTitle(QStringLiteral("Dane"));
    auto *root = new QVBoxLayout(this);
    auto *heading = new QLabel(QStringLiteral("<b>%1...</b>").arg(title.toHtmlEscaped()));
    root->addWidget(heading);
    auto *middle = new QHBoxLayout;
    m_grid = new TqorHTMListbox;
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    middle->addWidget(m_grid, 3);
    auto *commands = new QVBoxLayout;
    commandButton(this, commands, QStringLiteral("Edycja..."), [this] { run([this] { edit(); }); });
    commandButton(this, commands, QStringLiteral("Dodaj nowego..."), [this] { run([this] { addNew(); }); });
    commandButton(this, commands, QStringLiteral("Dodaj kopię..."), [this] { run([this] { addCopy(); }); });
    commandButton(this, commands, QStringLiteral("Usuń"), [this] { run([this] { remove(); }); });
    commandButton(this, commands, QStringLiteral("Sortuj..."), [this] { run([this] { sort(); }); });
    commandButton(this, commands, QStringLiteral(" < w górę "), [this] { run([this] { move(-1); }); });
    commandButton(this, commands, QStringLiteral(" w dół > "), [this] { run([this] { move(1); }); });
    commandButton(this, commands, QStringLiteral("Wyszukaj"), [this] { run([this] { search(); }); });
    commandButton(this, commands, QStringLiteral("Usuń zbędne klony"), [this] { run([this] { removeClones(); }); });
    commandButton(this, commands, QStringLiteral("Pokaż jako tabelę..."), [this] { run([this] { showTable(); }); });
    if (isContractors())
        commandButton(this, commands, QStringLiteral("Typowi kontrahenci..."), [this] {
            run([this] {
                TeTypowiKontrahenci window(this);
                window.exec();
                rebuild(selectedParty());
            });
        });
    if (m_list == Database(db::Uzytkownicy))
        commandButton(this, commands, QStringLiteral("Dane kontaktowe..."), [this] {
            TeDaneUzytkownika window(this);
            window.exec();
        });
    commands->addStretch();
    commandButton(this, commands, QStringLiteral("Zamknij"), [this] { accept(); });
    middle->addLayout(commands);
    root->addLayout(middle, 1);
    m_position = new QLabel;
    m_details = new QLabel;
    m_details->setWordWrap(true);
    root->addWidget(m_position);
    root->addWidget(m_details);

    connect(m_grid, &QListWidget::currentRowChanged, this, &TeDane::rowChanged);
    connect(m_grid, &QListWidget::itemDoubleClicked, this, [this] { run([this] { edit(); }); });
    connect(m_grid, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        QMenu menu(this);
        menu.addAction(QStringLiteral("Nowy"), this, [this] { run([this] { addNew(); }); });
        menu.addAction(QStringLiteral("Dodaj kopię"), this, [this] { run([this] { addCopy(); }); });
        menu.addAction(QStringLiteral("Usuń"), this, [this] { run([this] { remove(); }); });
        menu.addAction(QStringLiteral("Sortuj"), this, [this] { run([this] { sort(); }); });
        menu.addAction(QStringLiteral("Przenieś w górę listy"), this, [this] { run([this] { move(-1); }); });
        menu.addAction(QStringLiteral("Przenieś w dół listy"), this, [this] { run([this] { move(1); }); });
        menu.addAction(QStringLiteral("Zamknij"), this, &QDialog::accept);
        menu.exec(m_grid->viewport()->mapToGlobal(at));
    });
    rebuild(isContractors() ? CurrentContractor() : m_list == Database(db::Uzytkownicy) ? CurrentUser() : nullptr);
    resize(760, 520);
    m_grid->setFocus();
}

bool TeDane::isContractors() const
{
    return m_list == Database(db::Kontrahenci);
}

void TeDane::run(const std::function<void()> &command)
{
    try {
        command();
    } catch (const QorError &e) {
        ShowErrorMessage(e.text());
    }
}

void TeDane::save()
{
    SavePartyList(m_list);
}

tQorItem *TeDane::selectedParty() const
{
    const int row = m_grid->currentRow();
    return row >= 0 && row < m_list->Count() ? dynamic_cast<tQorItem *>(m_list->At(row)) : nullptr;
}

void TeDane::selectParty(const tQorItem *party)
{
    const int row = party ? indexOf(m_list, party) : -1;
    m_grid->setCurrentRow(row >= 0 ? row : (m_list->Count() > 0 ? 0 : -1));
}

void TeDane::rebuild(const tQorItem *select)
{
    QStringList lines;
    for (int i = 0; i < m_list->Count(); ++i) {
        auto *party = dynamic_cast<tQorItem *>(m_list->At(i));
        lines << (party ? PartyListRow(*party) : QStringLiteral("-"));
    }
    const QSignalBlocker block(m_grid);
    m_grid->setLines(lines);
    for (int i = 0; i < m_grid->count(); ++i) {
        auto *party = dynamic_cast<tQorItem *>(m_list->At(i));
        if (party && party->Default)
            m_grid->item(i)->setBackground(QColor(Qt::yellow));
    }
    selectParty(select);
    rowChanged();
}

void TeDane::rowChanged()
{
    tQorItem *party = selectedParty();
    m_position->setText(QStringLiteral("element %1 z %2").arg(m_grid->currentRow() + 1).arg(m_list->Count()));
    m_details->setText(party ? PartyHtmlDescription(party->Party) + QStringLiteral("<br><hr><br>")
                                   + PartyHtmlContacts(party->Party)
                             : QString());
    if (party && isContractors())
        SetCurrentContractor(party);
    else if (party && m_list == Database(db::Uzytkownicy))
        SetCurrentUser(party);
}

void TeDane::edit()
{
    tQorItem *party = selectedParty();
    if (!party) {
        addNew();
        return;
    }
    if (EditParty(party, this)) {
        save();
        rebuild(party);
    }
}

void TeDane::addNew()
{
    std::unique_ptr<tQorItem> item = NewParty(this);
    if (!item)
        return;
    tQorItem *party = item.get();
    m_list->Add(std::move(item));
    save();
    rebuild(party);
}

void TeDane::addCopy()
{
    tQorItem *source = selectedParty();
    if (!source)
        StopWith(QStringLiteral("Nie zaznaczyłeś żadnego elementu!"));
    auto copy = std::make_unique<tQorItem>();
    copy->CopyFrom(source);
    if (!EditParty(copy.get(), this))
        return;
    tQorItem *party = copy.get();
    m_list->Add(std::move(copy));
    save();
    rebuild(party);
}

void TeDane::remove()
{
    tQorItem *party = selectedParty();
    if (!party)
        StopWith(QStringLiteral("Nie zaznaczyłeś żadnego elementu!"));
    if (!AskDetailed(QStringLiteral("Czy chcesz usunąć ten element z bazy?"), PartyOneLine(party->Party)))
        return;
    const int row = m_grid->currentRow();
    RemoveParty(m_list, row);
    save();
    rebuild(row < m_list->Count() ? dynamic_cast<tQorItem *>(m_list->At(row))
                                  : (m_list->Count() ? dynamic_cast<tQorItem *>(m_list->At(m_list->Count() - 1)) : nullptr));
}

void TeDane::sort()
{
    const int field = pickSortField();
    if (field < 0)
        return;
    tQorItem *party = selectedParty();
    SortParties(m_list, field);
    save();
    rebuild(party);
}

void TeDane::move(int step)
{
    const int row = m_grid->currentRow();
    if (row < 0)
        StopWith(QStringLiteral("Nie zaznaczyłeś żadnego elementu!"));
    const int to = row + step;
    if (to < 0 || to >= m_list->Count())
        return;
    tQorItem *party = selectedParty();
    m_list->Insert(to, m_list->Take(row));
    save();
    rebuild(party);
}

void TeDane::search()
{
    const QString text = InputText(QStringLiteral("Wyszukaj"), QStringLiteral("Podaj szukany ciąg znaków"), m_lastSearch);
    if (text.isEmpty())
        return;
    m_lastSearch = text;
    const int found = m_grid->findContaining(text, m_grid->currentRow() + 1);
    if (found < 0)
        StopWith(QStringLiteral("Nic nie znalazłem!"));
    m_grid->setCurrentRow(found);
}

void TeDane::removeClones()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    tQorGenericLIst removed;
    const int before = m_list->Count();
    // From the front: a party with an equal one after it goes, so the last of every group stays.
    for (int i = 0; i < m_list->Count();) {
        auto *party = dynamic_cast<tQorItem *>(m_list->At(i));
        std::unique_ptr<QorPersistent> taken;
        if (party) {
            taken = m_list->Take(i);
            if (m_list->HasDuplicateOf(party)) {
                ForgetParty(party);
                removed.Add(std::move(taken));
                continue;
            }
            m_list->Insert(i, std::move(taken));
        }
        ++i;
    }
    QApplication::restoreOverrideCursor();
    if (removed.Count() == 0) {
        Inform(QStringLiteral("Nie było klonów."));
        return;
    }
    if (Ask(QStringLiteral("Przed kompaktowaniem w bazie było %1 pozycji, teraz jest %2. Czy tak zostawić?")
                .arg(before)
                .arg(m_list->Count()))) {
        const QString file = QDir(ProgramDir()).filePath(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss"))
                                                         + QStringLiteral("usunięte.dat"));
        if (!removed.SaveToFile(file, true))
            StopWith(QStringLiteral("Nie mogę zapisać pliku ") + file + QStringLiteral("\r\n") + LastStorageError());
        Inform(QStringLiteral("Na wszelki wypadek usunięte elementy zapisałem w pliku:\r\n") + file
               + QStringLiteral("\r\nW razie czego będziesz mógł odtworzyć te dane."));
    } else {
        while (removed.Count() > 0)
            m_list->Add(removed.Take(0));
    }
    save();
    rebuild(nullptr);
}

void TeDane::showTable()
{
    tQorItem *party = selectedParty();
    ShowPartyTable(m_list, this);
    rebuild(indexOf(m_list, party) >= 0 ? party : nullptr);
}

void TeDane::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        run([this] { remove(); });
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_grid->hasFocus()) {
        run([this] { edit(); });
        return;
    }
    QDialog::keyPressEvent(event);
}

void TeDane::done(int result)
{
    save(); // closing the window saves the list
    QDialog::done(result);
}

// ---------------------------------------------------------------- TeWybierzKontrahenta

TeWybierzKontrahenta::TeWybierzKontrahenta(tQorList *list, tQorItem *preselected, const QString &title, QWidget *parent)
    : QDialog(parent), m_list(list), m_title(title)
{
    setWindowTitle(QStringLiteral("Wybierz:  ") + title + QStringLiteral("..."));
    auto *root = new QVBoxLayout(this);
    auto *filterRow = new QHBoxLayout;
    auto *filterLabel = new QLabel(QStringLiteral("&Filtruj:"));
    m_filter = new QLineEdit;
    filterLabel->setBuddy(m_filter);
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(m_filter, 1);
    root->addLayout(filterRow);
    m_table = new QTableWidget(0, 4);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setItemDelegate(new MarkupItemDelegate(m_table));
    m_table->setHorizontalHeaderLabels({QStringLiteral("lp / skrót"), QStringLiteral("NIP / REGON"),
                                        QStringLiteral("imię i nazwisko / firma"),
                                        QStringLiteral("adres / kod i miejscowość")});
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    root->addWidget(m_table, 1);
    m_details = new QLabel;
    m_details->setWordWrap(true);
    m_position = new QLabel;
    root->addWidget(m_details);
    root->addWidget(m_position);
    auto *buttons = new QHBoxLayout;
    commandButton(this, buttons, QStringLiteral("&Sortuj"), [this] {
        const int field = pickSortField();
        if (field >= 0) {
            tQorItem *party = selectedParty();
            SortParties(m_list, field);
            rebuild(party);
        }
    });
    commandButton(this, buttons, QStringLiteral("&Edycja bazy danych..."), [this] {
        tQorItem *party = selectedParty();
        const bool stillThere = true;
        Q_UNUSED(stillThere);
        {
            TeDane window(m_list, m_title, this);
            window.exec();
        }
        // The party may have been removed meanwhile: reselect only what is still listed.
        rebuild(indexOf(m_list, party) >= 0 ? party : PreselectedParty(m_list));
    });
    buttons->addStretch();
    auto *ok = commandButton(this, buttons, QStringLiteral("&OK"), [this] {
        if (selectedParty())
            accept();
    });
    ok->setDefault(true);
    commandButton(this, buttons, QStringLiteral("&Anuluj"), [this] { reject(); });
    root->addLayout(buttons);
    connect(m_filter, &QLineEdit::textChanged, this, [this] { rebuild(selectedParty()); });
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &TeWybierzKontrahenta::rowChanged);
    connect(m_table, &QTableWidget::cellDoubleClicked, this, [this] { accept(); });
    rebuild(preselected ? preselected : PreselectedParty(list));
    resize(820, 520);
    m_table->setFocus();
}

tQorItem *TeWybierzKontrahenta::selectedParty() const
{
    const int row = m_table->currentRow();
    return row >= 0 && row < m_rows.size() ? m_rows.at(row) : nullptr;
}

void TeWybierzKontrahenta::rebuild(const tQorItem *select)
{
    const QString filter = m_filter->text();
    m_rows.clear();
    for (tQorItem *party : PartiesOf(m_list))
        if (filter.isEmpty() || Zawiera(filter, PartyHtmlDescription(party->Party)))
            m_rows << party;
    const QSignalBlocker block(m_table);
    m_table->setRowCount(int(m_rows.size()));
    for (int r = 0; r < m_rows.size(); ++r) {
        const TDane &d = m_rows.at(r)->Party;
        auto e = [](const QString &v) { return v.toHtmlEscaped(); };
        const QString cells[] = {
            QStringLiteral("%1<br>%2</b>").arg(r + 1).arg(e(d.id)),
            QStringLiteral("%1<br>%2</b>").arg(e(d.NIP), e(d.Regon)),
            e(Skroc(50, QStringLiteral("%1: %2, %3").arg(d.id, d.ImieNazwisko, d.Firma))) + QStringLiteral("</b>"),
            QStringLiteral("%1<br>%2 <b>%3</b>").arg(e(d.Adres), e(d.Kod), e(d.Miasto)),
        };
        for (int c = 0; c < 4; ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            if (m_rows.at(r)->Default)
                item->setBackground(QColor(Qt::yellow));
            m_table->setItem(r, c, item);
        }
    }
    m_table->resizeRowsToContents();
    const int row = int(m_rows.indexOf(const_cast<tQorItem *>(select)));
    m_table->setCurrentCell(row >= 0 ? row : (m_rows.isEmpty() ? -1 : 0), 0);
    rowChanged();
}

void TeWybierzKontrahenta::rowChanged()
{
    tQorItem *party = selectedParty();
    m_details->setText(party ? PartyDocumentHeader(party->Party, false, true, true) : QString());
    m_position->setText(QStringLiteral("element %1 z %2 (w bazie: %3 z %4)")
                            .arg(m_table->currentRow() + 1)
                            .arg(m_rows.size())
                            .arg(party ? indexOf(m_list, party) + 1 : 0)
                            .arg(m_list->Count()));
}

void TeWybierzKontrahenta::removeSelected()
{
    tQorItem *party = selectedParty();
    if (!party)
        StopWith(QStringLiteral("Nie zaznaczyłeś żadnego elementu!"));
    if (!AskDetailed(QStringLiteral("Czy chcesz usunąć ten element z bazy?"), PartyOneLine(party->Party)))
        return;
    const int row = m_table->currentRow();
    RemoveParty(m_list, indexOf(m_list, party));
    m_rows.removeAt(row);
    rebuild(row < m_rows.size() ? m_rows.at(row) : nullptr);
}

void TeWybierzKontrahenta::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete && m_table->hasFocus()) {
        try {
            removeSelected();
        } catch (const QorError &e) {
            ShowErrorMessage(e.text());
        }
        return;
    }
    if (event->key() == Qt::Key_Down && m_filter->hasFocus()) {
        m_table->setFocus();
        return;
    }
    QDialog::keyPressEvent(event);
}

// ---------------------------------------------------------------- TeWybierzKontrahentow

TeWybierzKontrahentow::TeWybierzKontrahentow(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Wybierz kontrahentów"));
    auto *root = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *groupsLabel = new QLabel(QStringLiteral("&Grupy:"));
    m_groups = new QComboBox;
    groupsLabel->setBuddy(m_groups);
    m_withUsers = new QCheckBox(QStringLiteral("z bazy użytkowników też"));
    top->addWidget(groupsLabel);
    top->addWidget(m_groups, 1);
    top->addWidget(m_withUsers);
    root->addLayout(top);
    auto *lists = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    auto *sourceLabel = new QLabel(QStringLiteral("&Elementy tej grupy:"));
    m_source = new TqorHTMListbox;
    m_source->setSelectionMode(QAbstractItemView::ExtendedSelection);
    sourceLabel->setBuddy(m_source);
    left->addWidget(sourceLabel);
    left->addWidget(m_source);
    auto *middle = new QVBoxLayout;
    middle->addStretch();
    m_buttons[0] = commandButton(this, middle, QStringLiteral("&dodaj »"), [this] { moveEntries(true, false); });
    m_buttons[1] = commandButton(this, middle, QStringLiteral("...&wszystko »"), [this] { moveEntries(true, true); });
    m_buttons[2] = commandButton(this, middle, QStringLiteral("« &usuń"), [this] { moveEntries(false, false); });
    m_buttons[3] = commandButton(this, middle, QStringLiteral("« ...w&szystko"), [this] { moveEntries(false, true); });
    middle->addStretch();
    auto *right = new QVBoxLayout;
    auto *chosenLabel = new QLabel(QStringLiteral("Wybrani &kontrahenci:"));
    m_chosen = new TqorHTMListbox;
    m_chosen->setSelectionMode(QAbstractItemView::ExtendedSelection);
    chosenLabel->setBuddy(m_chosen);
    right->addWidget(chosenLabel);
    right->addWidget(m_chosen);
    lists->addLayout(left, 1);
    lists->addLayout(middle);
    lists->addLayout(right, 1);
    root->addLayout(lists, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    commandButton(this, buttons, QStringLiteral("&OK"), [this] {
        if (m_chosenParties.isEmpty()) {
            ShowErrorMessage(QStringLiteral("%Nic nie wybrałeś!"));
            return;
        }
        accept();
    });
    commandButton(this, buttons, QStringLiteral("&Anuluj"), [this] { reject(); });
    root->addLayout(buttons);
    connect(m_groups, &QComboBox::currentIndexChanged, this, &TeWybierzKontrahentow::refreshSource);
    connect(m_withUsers, &QCheckBox::toggled, this, [this] {
        refillGroups();
        refreshSource();
    });
    refillGroups();
    refreshSource();
    resize(860, 520);
}

void TeWybierzKontrahentow::refillGroups()
{
    QStringList groups;
    DistinctGroups(Database(db::Kontrahenci), groups, true);
    if (m_withUsers->isChecked()) {
        QStringList users;
        DistinctGroups(Database(db::Uzytkownicy), users, true);
        for (const QString &g : users)
            if (!groups.contains(g))
                groups << g;
        QStringList merged = groups;
        DistinctGroups(nullptr, merged, false); // sorts
        groups = merged;
    }
    const QSignalBlocker block(m_groups);
    m_groups->clear();
    m_groups->addItem(QStringLiteral("- wszystkie"));
    m_groups->addItems(groups);
    m_groups->setCurrentIndex(0);
}

void TeWybierzKontrahentow::refreshSource()
{
    QList<tQorItem *> all = PartiesOf(Database(db::Kontrahenci));
    if (m_withUsers->isChecked())
        all += PartiesOf(Database(db::Uzytkownicy));
    else // users chosen before stay chosen only while their list is offered
        m_chosenParties.removeIf([](tQorItem *p) { return PartiesOf(Database(db::Uzytkownicy)).contains(p); });
    m_sourceParties.clear();
    QStringList lines;
    for (tQorItem *p : all)
        if (!m_chosenParties.contains(p) && PartyInGroup(*p, m_groups->currentText())) {
            m_sourceParties << p;
            lines << PartyHtmlDescription(p->Party);
        }
    m_source->setLines(lines);
    QStringList chosenLines;
    for (tQorItem *p : m_chosenParties)
        chosenLines << PartyHtmlDescription(p->Party);
    m_chosen->setLines(chosenLines);
    updateButtons();
}

void TeWybierzKontrahentow::moveEntries(bool toChosen, bool all)
{
    TqorHTMListbox *from = toChosen ? m_source : m_chosen;
    QList<tQorItem *> &fromParties = toChosen ? m_sourceParties : m_chosenParties;
    QList<int> rows;
    for (int i = 0; i < from->count(); ++i)
        if (all || from->item(i)->isSelected())
            rows << i;
    if (rows.isEmpty())
        return;
    QList<tQorItem *> moved;
    for (int r : rows)
        moved << fromParties.at(r);
    if (toChosen)
        m_chosenParties += moved;
    else
        m_chosenParties.removeIf([&moved](tQorItem *p) { return moved.contains(p); });
    const int first = rows.first();
    refreshSource();
    TqorHTMListbox *to = toChosen ? m_chosen : m_source;
    Q_UNUSED(to);
    if (from->count() > 0)
        from->setCurrentRow(std::min(first, from->count() - 1));
}

void TeWybierzKontrahentow::updateButtons()
{
    m_buttons[0]->setEnabled(m_source->count() > 0);
    m_buttons[1]->setEnabled(m_source->count() > 0);
    m_buttons[2]->setEnabled(m_chosen->count() > 0);
    m_buttons[3]->setEnabled(m_chosen->count() > 0);
}

// ---------------------------------------------------------------- FillPartyControl

void FillPartyControl(QWidget *control, tQorList *list, bool clearFirst)
{
    auto *combo = qobject_cast<QComboBox *>(control);
    auto *box = qobject_cast<QListWidget *>(control);
    if (!combo && !box)
        return;
    auto partyAt = [&](int i) -> tQorItem * {
        const QVariant v = combo ? combo->itemData(i) : box->item(i)->data(Qt::UserRole);
        return static_cast<tQorItem *>(v.value<void *>());
    };
    const int current = combo ? combo->currentIndex() : box->currentRow();
    tQorItem *previous = current >= 0 ? partyAt(current) : nullptr;
    if (clearFirst) {
        if (combo)
            combo->clear();
        else
            box->clear();
    }
    const bool checkList = box && box->property("checkList").toBool();
    const PartyControlKind kind = combo && combo->isEditable() ? PartyControlKind::LookupCombo
                                  : checkList                  ? PartyControlKind::CheckList
                                                               : PartyControlKind::List;
    tQorItem *lastDefault = nullptr;
    const QList<tQorItem *> parties = PartiesOf(list);
    for (tQorItem *p : parties) {
        const QString line = PartyControlLine(p->Party, kind);
        if (combo) {
            combo->addItem(line, QVariant::fromValue<void *>(p));
        } else {
            auto *item = new QListWidgetItem(line, box);
            item->setData(Qt::UserRole, QVariant::fromValue<void *>(p));
            if (checkList)
                item->setCheckState(Qt::Unchecked);
        }
        if (p->Default)
            lastDefault = p;
    }
    const int count = combo ? combo->count() : box->count();
    int select = -1;
    for (int i = 0; i < count; ++i) {
        if (previous && partyAt(i) == previous && parties.contains(previous))
            select = i;
    }
    for (int i = 0; select < 0 && i < count; ++i)
        if (lastDefault && partyAt(i) == lastDefault)
            select = i;
    if (select < 0 && count > 0)
        select = 0;
    if (combo)
        combo->setCurrentIndex(select);
    else
        box->setCurrentRow(select);
}

// ---------------------------------------------------------------- binding

void BindPartyWindows()
{
    SetAlwaysAskContractor(true);
    SetPartyPickerWindow([](tQorList *list, tQorItem *preselected, const QString &title) -> tQorItem * {
        TeWybierzKontrahenta window(list, preselected, title, QApplication::activeWindow());
        return window.exec() == QDialog::Accepted ? window.selectedParty() : nullptr;
    });
    SetPartyListWindow([](tQorList *list, const QString &title) {
        TeDane window(list, title, QApplication::activeWindow());
        return window.exec() == QDialog::Accepted;
    });
    SetPartiesPickerWindow([](QList<PickedParty> &chosen) {
        TeWybierzKontrahentow window(QApplication::activeWindow());
        if (window.exec() != QDialog::Accepted)
            return false;
        for (tQorItem *p : window.chosenParties())
            chosen << PickedParty{PartyHtmlDescription(p->Party), p};
        return true;
    });
    BindLauncherCommand(LauncherCommand::Uzytkownicy,
                        [] { ShowPartyList(Database(db::Uzytkownicy), QStringLiteral("Użytkownicy")); });
    BindLauncherCommand(LauncherCommand::Kontrahenci,
                        [] { ShowPartyList(Database(db::Kontrahenci), QStringLiteral("Kontrahenci")); });
}
