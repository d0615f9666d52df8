#include "parties/partyselection.h"

#include "base/messages.h"
#include "base/qorerror.h"
#include "parties/partyrecord.h"
#include "storage/databases.h"
#include "storage/qoritem.h"
#include "storage/qorlist.h"

#include <QCollator>
#include <QLocale>

namespace {

tQorItem *g_currentUser = nullptr;
tQorItem *g_currentContractor = nullptr;
bool g_alwaysAskContractor = false;
PartyPickerWindow g_picker;
PartyListWindow g_listWindow;
PartiesPickerWindow g_partiesPicker;

// The party when it is still an item of the database's list.
tQorItem *stillIn(int databaseId, tQorItem *party)
{
    tQorList *list = Database(databaseId);
    if (!party || !list)
        return nullptr;
    return list->FirstThat(0, [party](QorPersistent *p) { return p == party; }) ? party : nullptr;
}

// The plain pick list over the descriptions, used when no picker window is installed.
tQorItem *pickFromDescriptions(tQorList *list, tQorItem *preselected, const QString &title)
{
    const QList<tQorItem *> parties = PartiesOf(list);
    QStringList lines;
    for (tQorItem *party : parties)
        lines << PartyHtmlDescription(party->Party);
    const int chosen = PickFromList(lines, QStringLiteral("Wybierz:  ") + title + QStringLiteral("..."), QString(),
                                    int(parties.indexOf(preselected)));
    return chosen >= 0 ? parties.at(chosen) : nullptr;
}

} // namespace

tQorItem *CurrentUser()
{
    return stillIn(db::Uzytkownicy, g_currentUser);
}

void SetCurrentUser(tQorItem *party)
{
    g_currentUser = party;
}

tQorItem *CurrentContractor()
{
    return stillIn(db::Kontrahenci, g_currentContractor);
}

void SetCurrentContractor(tQorItem *party)
{
    g_currentContractor = party;
}

void ForgetParty(const tQorItem *party)
{
    if (!party)
        return;
    if (g_currentUser == party)
        g_currentUser = nullptr;
    if (g_currentContractor == party)
        g_currentContractor = nullptr;
}

void RemoveParty(tQorList *list, int index)
{
    if (!list || index < 0 || index >= list->Count())
        return;
    std::unique_ptr<QorPersistent> item = list->Take(index);
    ForgetParty(dynamic_cast<tQorItem *>(item.get()));
}

bool AlwaysAskContractor()
{
    return g_alwaysAskContractor;
}

void SetAlwaysAskContractor(bool on)
{
    g_alwaysAskContractor = on;
}

tQorItem *DefaultParty(tQorList *list, bool fallbackToFirst)
{
    const QList<tQorItem *> parties = PartiesOf(list);
    for (tQorItem *party : parties)
        if (party->Default)
            return party;
    return fallbackToFirst && !parties.isEmpty() ? parties.first() : nullptr;
}

tQorItem *PreselectedParty(tQorList *list)
{
    tQorItem *current = nullptr;
    if (list && list == Database(db::Uzytkownicy))
        current = CurrentUser();
    else if (list && list == Database(db::Kontrahenci))
        current = CurrentContractor();
    return current ? current : DefaultParty(list, true);
}

void SetPartyPickerWindow(PartyPickerWindow window)
{
    g_picker = std::move(window);
}

void SetPartyListWindow(PartyListWindow window)
{
    g_listWindow = std::move(window);
}

void SetPartiesPickerWindow(PartiesPickerWindow window)
{
    g_partiesPicker = std::move(window);
}

bool ShowPartyList(tQorList *list, const QString &title)
{
    return g_listWindow ? g_listWindow(list, title) : false;
}

tQorItem *PickParty(tQorList *list, tQorItem *preselected, const QString &title)
{
    if (!list)
        return nullptr;
    if (PartiesOf(list).isEmpty()) {
        ShowPartyList(list, title);
        return nullptr;
    }
    if (!preselected)
        preselected = DefaultParty(list, true);
    tQorItem *chosen = g_picker ? g_picker(list, preselected, title) : pickFromDescriptions(list, preselected, title);
    if (!chosen)
        StopWith(title + QStringLiteral(": Nic nie wybrano!"));
    return chosen;
}

tQorItem *PickContractor()
{
    tQorItem *chosen = PickParty(Database(db::Kontrahenci), CurrentContractor(), QStringLiteral("Kontrahenci"));
    // Nothing chosen (an empty list): a party picked in the list window stays current.
    if (chosen)
        SetCurrentContractor(chosen);
    return chosen;
}

tQorItem *PickUser()
{
    tQorItem *chosen = PickParty(Database(db::Uzytkownicy), CurrentUser(), QStringLiteral("Użytkownicy"));
    if (chosen)
        SetCurrentUser(chosen);
    return chosen;
}

tQorItem *RequireCurrentUser()
{
    if (!CurrentUser())
        PickUser();
    if (tQorItem *user = CurrentUser())
        return user;
    StopWith(QStringLiteral("Musisz wybrać użytkownika!"));
}

tQorItem *RequireCurrentContractor()
{
    if (!CurrentContractor() || AlwaysAskContractor())
        PickContractor();
    if (tQorItem *contractor = CurrentContractor())
        return contractor;
    StopWith(QStringLiteral("Musisz wybrać kontrahenta!"));
}

bool PickParties(QList<PickedParty> &chosen)
{
    chosen.clear();
    return g_partiesPicker ? g_partiesPicker(chosen) : false;
}

void DistinctGroups(tQorList *list, QStringList &groups, bool clearFirst)
{
    if (clearFirst)
        groups.clear();
    for (tQorItem *party : PartiesOf(list)) {
        const QString group = PartyGroup(*party).trimmed();
        if (!group.isEmpty() && !groups.contains(group))
            groups << group;
    }
    QCollator collator{QLocale(QLocale::Polish, QLocale::Poland)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(groups.begin(), groups.end(),
                     [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
}
