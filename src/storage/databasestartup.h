#pragma once
// The opening of the global database lists at start-up, in a fixed order of groups. The
// order does not depend on when a subsystem adds its opener: the groups run by number,
// the openers of one group in the order they were added.
//
//   stage ReferenceDatabases: 1 banks (24, 42), 2 tax offices (25), 3 postal codes (9, 41)
//   stage WorkingDatabases:   4 invoices and warehouse (6, 5, 37, 35, 28, 18, 19, 17),
//                             5 users and contractors (3, 2), 6 journal, plan and cash report
//                             (1, 14, 4), 7 collective list (29), 8 typical contractors (32)
//   stage ModuleDatabases:    9 contracts, accounts, diary, correspondence (30; 13, 23; 16; 31)
//
// Groups 5 to 8 are opened here, as generic lists (their items, parties and payment
// records, are read through the type registry, which every subsystem fills at the
// ItemStorage stage). The other groups belong to the subsystems that own their item and
// list classes; each adds its opener from its own Register…Startup, for example
//
//     AddDatabaseOpener(DatabaseGroup::Banks, "banks", [] {
//         ShowStatus("Odczytuję bazę banków...");
//         OpenDatabase(db::Banki, std::make_unique<TBanki>());
//         OpenDatabase(db::MaleBanki, std::make_unique<tQorGenericLIst>());
//     });
#include <QString>

#include <functional>

class StartupSequence;

enum class DatabaseGroup {
    Banks = 1,
    TaxOffices = 2,
    PostalCodes = 3,
    InvoicesAndWarehouse = 4,
    UsersAndContractors = 5,
    JournalsAndReports = 6,
    CollectiveList = 7,
    TypicalContractors = 8,
    ModuleLists = 9,
};

// Adds an opener to its group; a second opener of the same name is ignored.
void AddDatabaseOpener(DatabaseGroup group, const QString &name, std::function<void()> open);
// The names of the openers in the order they run.
QStringList DatabaseOpenerOrder();

// Adds the three start-up modules (one per stage) that run the openers, installs the path
// rule of the internal databases for tQorList::Create, and adds the openers of groups 5-8.
// Missing files of working databases are created empty without a question; after the
// module databases, files that were missing from a data folder holding others are named in
// one information message (a new, empty data folder says nothing).
// At shutdown the lists are freed without saving (every window saves what it changed).
void RegisterDatabaseStartup(StartupSequence &sequence);
