#include "parties/ui/partylistwindow.h"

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
    CommandButton(this, commands, QStringLiteral("Edycja..."), [this] { RunShowingErrors([this] { edit(); }); });
    CommandButton(this, commands, QStringLiteral("Dodaj nowego..."), [this] { RunShowingErrors([this] { addNew(); }); });
    CommandButton(this, commands, QStringLiteral("Dodaj kopię..."), [this] { RunShowingErrors([this] { addCopy(); }); });
    CommandButton(this, commands, QStringLiteral("Usuń"), [this] { RunShowingErrors([this] { remove(); }); });
    CommandButton(this, commands, QStringLiteral("Sortuj..."), [this] { RunShowingErrors([this] { sort(); }); });
    CommandButton(this, commands, QStringLiteral(" < w górę "), [this] { RunShowingErrors([this] { move(-1); }); });
    CommandButton(this, commands, QStringLiteral(" w dół > "), [this] { RunShowingErrors([this] { move(1); }); });
    CommandButton(this, commands, QStringLiteral("Wyszukaj"), [this] { RunShowingErrors([this] { search(); }); });
    CommandButton(this, commands, QStringLiteral("Usuń zbędne klony"), [this] { RunShowingErrors([this] { removeClones(); }); });
    CommandButton(this, commands, QStringLiteral("Pokaż jako tabelę..."), [this] { RunShowingErrors([this] { showTable(); }); });
    if (isContractors())
        CommandButton(this, commands, QStringLiteral("Typowi kontrahenci..."), [this] {
            RunShowingErrors([this] {
                TeTypowiKontrahenci window(this);
                window.exec();
                rebuild(selectedParty());
            });
        });
    if (m_list == Database(db::Uzytkownicy))
        CommandButton(this, commands, QStringLiteral("Dane kontaktowe..."), [this] {
            TeDaneUzytkownika window(this);
            window.exec();
        });
    commands->addStretch();
    CommandButton(this, commands, QStringLiteral("Zamknij"), [this] { accept(); });
    middle->addLayout(commands);
    root->addLayout(middle, 1);
    m_position = new QLabel;
    m_details = new QLabel;
    m_details->setWordWrap(true);
    root->addWidget(m_position);
    root->addWidget(m_details);

    connect(m_grid, &QListWidget::currentRowChanged, this, &TeDane::rowChanged);
    connect(m_grid, &QListWidget::itemDoubleClicked, this, [this] { RunShowingErrors([this] { edit(); }); });
    connect(m_grid, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        QMenu menu(this);
        menu.addAction(QStringLiteral("Nowy"), this, [this] { RunShowingErrors([this] { addNew(); }); });
        menu.addAction(QStringLiteral("Dodaj kopię"), this, [this] { RunShowingErrors([this] { addCopy(); }); });
        menu.addAction(QStringLiteral("Usuń"), this, [this] { RunShowingErrors([this] { remove(); }); });
        menu.addAction(QStringLiteral("Sortuj"), this, [this] { RunShowingErrors([this] { sort(); }); });
        menu.addAction(QStringLiteral("Przenieś w górę listy"), this, [this] { RunShowingErrors([this] { move(-1); }); });
        menu.addAction(QStringLiteral("Przenieś w dół listy"), this, [this] { RunShowingErrors([this] { move(1); }); });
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
    const int row = party ? m_list->IndexOf(party) : -1;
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
    const int field = PickPartySortField();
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
    QList<int> places; // where each removed party stood in the list before
    const int before = m_list->Count();
    // From the front: a party with an equal one after it goes, so the last of every group stays.
    for (int i = 0, place = 0; i < m_list->Count(); ++place) {
        auto *party = dynamic_cast<tQorItem *>(m_list->At(i));
        std::unique_ptr<QorPersistent> taken;
        if (party) {
            taken = m_list->Take(i);
            if (m_list->HasDuplicateOf(party)) {
                removed.Add(std::move(taken));
                places.append(place);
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
        for (int i = 0; i < removed.Count(); ++i)
            ForgetParty(dynamic_cast<tQorItem *>(removed.At(i)));
        const QString file = QDir(ProgramDir()).filePath(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss"))
                                                         + QStringLiteral("usunięte.dat"));
        if (!removed.SaveToFile(file, true))
            StopWith(QStringLiteral("Nie mogę zapisać pliku ") + file + QStringLiteral("\r\n") + LastStorageError());
        Inform(QStringLiteral("Na wszelki wypadek usunięte elementy zapisałem w pliku:\r\n") + file
               + QStringLiteral("\r\nW razie czego będziesz mógł odtworzyć te dane."));
    } else {
        // The parties the user keeps go back where they stood, in ascending places, so the
        // list is as it was.
        for (int k = 0; k < places.size(); ++k)
            m_list->Insert(places.at(k), removed.Take(0));
    }
    save();
    rebuild(nullptr);
}

void TeDane::showTable()
{
    tQorItem *party = selectedParty();
    ShowPartyTable(m_list, this);
    rebuild(m_list->IndexOf(party) >= 0 ? party : nullptr);
}

void TeDane::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        RunShowingErrors([this] { remove(); });
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_grid->hasFocus()) {
        RunShowingErrors([this] { edit(); });
        return;
    }
    QDialog::keyPressEvent(event);
}

void TeDane::done(int result)
{
    save(); // closing the window saves the list
    QDialog::done(result);
}
