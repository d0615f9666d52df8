#pragma once
#include "base/switches.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The start-up order. Each module plugs its start-up code into one stage; the stages run in
// this order because later ones use what earlier ones prepared. Modules of one stage run
// in the order they were added. Shutdown runs the stop code of the started modules in
// reverse order.
enum class StartupStage {
    ItemStorage = 1,        // stored classes, backup options, active data set, list classes
    StatusWindow = 2,       // the status window is shown
    Folders = 3,            // well-known folders, program file name, private fonts
    ReferenceDatabases = 4, // banks, tax offices, postal codes (deferred loading)
    ApplicationObject = 5,  // single instance, global values, other programs, switches
    WorkingDatabases = 6,   // invoices and warehouse, users, contractors, journal... ; wizard
    ModuleDatabases = 7,    // contracts, accounts, diary, correspondence
    MainWindow = 8,         // the launcher and the message loop
};

struct StartupContext
{
    QStringList arguments; // without the program path
    Switches switches;
    bool quit = false;     // set by a module to end the start-up here
    int exitCode = 0;
};

struct StartupModule
{
    StartupStage stage;
    QString name;
    std::function<void(StartupContext &)> start;
    std::function<void()> stop; // may be empty
};

class StartupSequence
{
public:
    void add(StartupModule module);

    // Runs the modules in stage order until one sets `quit`. A module that throws stops the
    // start-up: the modules already started are shut down and the exception goes on.
    void run(StartupContext &context);
    // Stops the started modules in reverse order (once).
    void shutdown();

    // Module names in the order they run.
    QStringList order() const;

private:
    QList<StartupModule> m_modules;
    QList<int> m_started; // indexes into m_modules, in start order
};
