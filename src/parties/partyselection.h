#pragma once
// The current user and current contractor of this run, the default party of a list, and
// the requests for a party that reuse the current one or ask again. The windows (the
// pickers and the party list window) are installed by the desktop program; without them a
// request asks with the plain pick list, so the command-line program and tests work too.
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class tQorItem;
class tQorList;

// The current user (a party of the users list) and the current contractor (of the
// contractors list). A party that is no longer in its list is not current: the getters
// then return nullptr.
tQorItem *CurrentUser();
void SetCurrentUser(tQorItem *party);
tQorItem *CurrentContractor();
void SetCurrentContractor(tQorItem *party);
// Clears every current-party reference to the party (called before it is freed).
void ForgetParty(const tQorItem *party);
// Removes the party at the index from the list, clears the references to it and frees it.
void RemoveParty(tQorList *list, int index);

// When set, every request for the current contractor shows the picker again. The desktop
// program sets it when the launcher is bound.
bool AlwaysAskContractor();
void SetAlwaysAskContractor(bool on);

// The first party whose `Default` flag is set; without one, the first party when
// `fallbackToFirst`, else nullptr.
tQorItem *DefaultParty(tQorList *list, bool fallbackToFirst);
// The party preselected when a picker opens over the list: the current user for the users
// list, the current contractor for the contractors list, else (and when that is none) the
// default party.
tQorItem *PreselectedParty(tQorList *list);

// ---- the windows, installed by the desktop program
using PartyPickerWindow = std::function<tQorItem *(tQorList *list, tQorItem *preselected, const QString &title)>;
using PartyListWindow = std::function<bool(tQorList *list, const QString &title)>;
struct PickedParty
{
    QString text;
    tQorItem *party = nullptr;
};
using PartiesPickerWindow = std::function<bool(QList<PickedParty> &chosen)>;
void SetPartyPickerWindow(PartyPickerWindow window);
void SetPartyListWindow(PartyListWindow window);
void SetPartiesPickerWindow(PartiesPickerWindow window);

// The party list window over the list with the title ("Użytkownicy", "Kontrahenci");
// true when it closed with OK. Without the window installed: false.
bool ShowPartyList(tQorList *list, const QString &title);

// The single-party picker. An empty list opens the party list window instead and returns
// nullptr. Cancelling stops with the title and ": Nic nie wybrano!".
tQorItem *PickParty(tQorList *list, tQorItem *preselected, const QString &title);
// The picker over the contractors (users); a chosen party becomes the current one.
tQorItem *PickContractor();
tQorItem *PickUser();
// The current user, asking for one when there is none; stops with "Musisz wybrać
// użytkownika!" when still none.
tQorItem *RequireCurrentUser();
// The current contractor, asking when there is none or AlwaysAskContractor is set; stops
// with "Musisz wybrać kontrahenta!" when still none.
tQorItem *RequireCurrentContractor();
// The multiple-party picker: true on OK with the chosen parties in the order chosen.
bool PickParties(QList<PickedParty> &chosen);

// Adds every distinct non-empty group of the list's parties to `groups`, then sorts them
// (Polish order, letter case aside).
void DistinctGroups(tQorList *list, QStringList &groups, bool clearFirst);
