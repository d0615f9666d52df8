#include "parties/ui/multipartypicker.h"

#include "base/messages.h"
#include "base/paths.h"
#include "base/qorerror.h"
#include "base/ui/launchercommands.h"
#include "base/ui/markuplistbox.h"
#include "base/ui/windowhelpers.h"
#include "base/ui/wizard.h"
#include "parties/partyrecord.h"
#include "parties/partyselection.h"
#include "parties/typicalcontractors.h"
#include "parties/ui/partyeditor.h"
#include "parties/ui/partytablewindow.h"
#include "parties/ui/typicalcontractorswindow.h"
#include "parties/ui/usercontactgrid.h"
#include "rules/textutil.h"
#include "storage/databases.h"
#include "storage/qoritem.h"
#include "storage/qorlist.h"

#include <QApplication>
#include <QDialogButtonBox>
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
    m_buttons[0] = CommandButton(this, middle, QStringLiteral("&dodaj »"), [this] { moveEntries(true, false); });
    m_buttons[1] = CommandButton(this, middle, QStringLiteral("...&wszystko »"), [this] { moveEntries(true, true); });
    m_buttons[2] = CommandButton(this, middle, QStringLiteral("« &usuń"), [this] { moveEntries(false, false); });
    m_buttons[3] = CommandButton(this, middle, QStringLiteral("« ...w&szystko"), [this] { moveEntries(false, true); });
    // The lists take the room they need, never a button's caption.
    for (QPushButton *b : m_buttons)
        b->setMinimumWidth(b->sizeHint().width());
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
    QDialogButtonBox *box = OkCancelButtons(this, QStringLiteral("&OK"), QStringLiteral("&Anuluj"), [this] {
        if (m_chosenParties.isEmpty())
            StopWith(QStringLiteral("Nic nie wybrałeś!"));
        accept();
    });
    // Enter in the lists does not end the choice.
    box->button(QDialogButtonBox::Ok)->setDefault(false);
    box->button(QDialogButtonBox::Ok)->setAutoDefault(false);
    root->addWidget(box);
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
