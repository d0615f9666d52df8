#pragma once
#include <QStringList>
#include <functional>

// The program's command-line switches. They are looked for in the arguments only, never in
// the program's own path (on Linux the path is full of "/"); inside an argument they match
// as case-insensitive substrings, so "/USTAWIENIA" and "x/ustawieniay" both count.

enum class OneShotAction {
    None,
    Instaluj,       // "/instaluj"
    Velmar,         // "/velmar": first-run wizard only
    About,          // "/about"
    Ustawienia,     // "/ustawienia": print settings only
    KopieZapasowe,  // "/kopiezapasowe": backup options only
    Usuwator,       // "/usuwator"
};

struct Switches
{
    OneShotAction oneShot = OneShotAction::None; // the first of the table's order found
    bool pierwszyRaz = false;        // "/pierwszyraz": offer the shortcuts
    bool koloryStandardowe = false;  // "/kolorystandardowe": system colours on every window

    bool isOneShot() const { return oneShot != OneShotAction::None; }
};

// `arguments` are the program's arguments without the program path.
Switches ParseSwitches(const QStringList &arguments);
bool HasSwitch(const QStringList &arguments, const QString &name);

// One-shot switches: each module that owns one registers its action. An action that has no
// handler tells the user so and ends the program.
using OneShotHandler = std::function<void()>;
void SetOneShotHandler(OneShotAction action, OneShotHandler handler);
bool HasOneShotHandler(OneShotAction action);
// Runs the action of the switch (or its message).
void RunOneShot(OneShotAction action);
