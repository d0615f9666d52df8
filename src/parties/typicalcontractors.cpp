/*
 * Reaches the typical contractors' database, saves it and other party lists in the way each needs,
 * and copies chosen parties into the user's contractors.
 */
#include "parties/typicalcontractors.h"

#include "storage/databases.h"
#include "storage/qoritem.h"
#include "storage/qorlist.h"

#include <memory>

tQorList *TypicalContractors()
{
    return Database(db::TypowiKontrahenci);
}

bool SaveTypicalContractors()
{
    tQorList *list = TypicalContractors();
    // A null list or one without a file name returns false without trying to save.
    return list && !list->FileName.isEmpty() && list->SaveToFile(list->FileName, false);
}

bool SavePartyList(tQorList *list)
{
    if (!list)
        return false;
    // Compared by pointer, so only the very list object of the typical contractors' database takes
    // the path without a small backup.
    if (list == TypicalContractors())
        return SaveTypicalContractors();
    return list->Save();
}

int AppendToContractors(const QList<tQorItem *> &parties)
{
    tQorList *contractors = Database(db::Kontrahenci);
    if (!contractors)
        return 0;
    int added = 0;
    for (const tQorItem *party : parties) {
        if (!party)
            continue;
        // The copy is made and cleared of Default before the duplicate test, so the test sees the
        // party as it would be stored. A skipped copy is freed at the end of its loop turn.
        auto copy = std::make_unique<tQorItem>();
        copy->CopyFrom(party);
        copy->Default = false;
        if (contractors->HasDuplicateOf(copy.get()))
            continue;
        contractors->Add(std::move(copy));
        ++added;
    }
    // Saved once after the loop, and not at all when nothing was added. The result of the save
    // does not change the count returned.
    if (added > 0)
        contractors->Save();
    return added;
}
