/*
 * Gives each parties test freshly opened users and contractors lists and resets the global hooks
 * afterwards. SetUp registers the storage types, creates the data folder and points database paths
 * at it, then opens both lists. TearDown clears the window callbacks, the current party selection
 * and the path resolver, then closes the databases, so a callback set by one test does not carry
 * into the next. The add helper builds an item with the same text in Nazwa and Firma and hands it
 * to a list.
 */
#pragma once
// The users and contractors databases in memory for the parties tests.
#include "base/messages.h"
#include "base/paths.h"
#include "parties/partyselection.h"
#include "storage/databases.h"
#include "storage/qoritem.h"
#include "storage/qorlist.h"
#include "storage/qortypes.h"
#include "support/scriptedmessages.h"

#include <QDir>
#include <gtest/gtest.h>

class PartyDatabases : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterStorageTypes();
        QDir().mkpath(DefaultDataDir());
        SetDatabasePathResolver([](int id, const QString &s) { return ResolveDatabasePath(id, s, false); });
        ScriptedMessages script; // the empty files are created without a question
        // The list objects are handed over by unique_ptr, and the fixture keeps only plain
        // pointers to them.
        users = OpenDatabase(db::Uzytkownicy, std::make_unique<tQorGenericLIst>());
        contractors = OpenDatabase(db::Kontrahenci, std::make_unique<tQorGenericLIst>());
    }
    void TearDown() override
    {
        SetPartyPickerWindow({});
        SetPartyListWindow({});
        SetPartiesPickerWindow({});
        SetAlwaysAskContractor(false);
        SetCurrentUser(nullptr);
        SetCurrentContractor(nullptr);
        CloseDatabases();
        SetDatabasePathResolver({});
    }
    // The list takes the item by unique_ptr. The returned pointer lets a test change or select the
    // item after adding it.
    static tQorItem *add(tQorList *list, const QString &id, const QString &name, const QString &town,
                         bool isDefault = false)
    {
        auto item = std::make_unique<tQorItem>();
        item->Party.id = id;
        item->Party.Nazwa = name;
        item->Party.Firma = name;
        item->Party.Miasto = town;
        item->Default = isDefault;
        tQorItem *p = item.get();
        list->Add(std::move(item));
        return p;
    }
    tQorList *users = nullptr;
    tQorList *contractors = nullptr;
};
