#pragma once
// Typical contractors (database 32, "Typowi kontrahenci.dat"): parties many users deal with,
// kept apart from the user's contractors so they can be added to them in one step. The
// program ships no entries: the user adds them through the party list window.
#include <QList>

class tQorItem;
class tQorList;

// The typical contractors' list, or nullptr when the database is not open.
tQorList *TypicalContractors();
// Saves the list (without a small backup); false when it has no file or the save failed.
bool SaveTypicalContractors();
// Saves a list of parties the way its database wants: the typical contractors without a
// small backup, every other list with one. False when it has no file or the save failed.
bool SavePartyList(tQorList *list);
// Appends a copy of every given party that the contractors do not hold yet
// (`HasDuplicateOf`; not marked as default there) and saves the contractors when anything
// was added. Returns the number added.
int AppendToContractors(const QList<tQorItem *> &parties);
