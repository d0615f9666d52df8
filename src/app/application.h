#pragma once
#include "base/switches.h"
#include "platform/processes.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class SingleInstanceGuard;

// The application object's start-up: single-instance rule, global values, the maker's
// other programs, shortcuts and the one-shot switches.

// Asks the single-instance question when another copy holds the guard. Returns false when
// the user answers No: the program must end at once and leave the other copy's lock alone.
bool CheckSingleInstance(SingleInstanceGuard &guard);

// Writes the program's path to HKLM "Software\QOR\ścieżki" under the product name.
void RememberProgramPath();

// The maker's other programs among the running ones: executables whose file name begins
// with "welorat" (the desktop program, the command-line program and any other program of
// the suite), except this program file itself and the maker's installer and menu programs
// ("welorat-instaluj", "welorat-menu"). Each is named by its file name without extension.
QStringList MakerProgramsAmong(const QList<RunningProcess> &processes, const QString &ownProgram);

// Returns false when none runs. Otherwise, when `ask`, shows the warning: OK returns false
// (go on), Cancel returns true and the caller ends the program; without asking, true.
bool OtherMakerProgramsRunning(bool ask, const QList<RunningProcess> &processes = RunningProcesses());

// The shortcuts of "/pierwszyraz": for the desktop (unless the program file name contains
// "usuwator") and then the start menu, fix a shortcut that points elsewhere or create a
// missing one, each after asking; the shortcut's path goes to HKCU "Software\Qor\Lnk".
void OfferShortcuts(const QString &programPath);

