#pragma once

class StartupSequence;

// The item storage's start-up module (stage ItemStorage): registers the storable classes of
// this subsystem, reads the backup options and the active data set and notes a one-shot run.
// At shutdown it renames a "!!kopia.qor" left in the program folder and writes the backup
// options back.
//
// Later subsystems register their own classes from their own files with a module of the
// same stage, added after this one:
//
//     sequence.add({StartupStage::ItemStorage, "tax offices: types",
//                   [](StartupContext &) { RegisterType<TUrzadSkarbowy>(2503); }, {}});
void RegisterStorageStartup(StartupSequence &sequence);
