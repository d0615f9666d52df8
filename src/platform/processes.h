#pragma once
#include <QList>
#include <QString>

struct RunningProcess
{
    qint64 pid = 0;
    QString executable; // full path of the program file
};

// The programs running now (on Linux read from /proc; processes whose program cannot be
// read, such as other users' ones, are left out).
QList<RunningProcess> RunningProcesses();

// Starts the system's calculator ("calc.exe" on Windows; on Linux the first of the usual
// desktop calculators found on the search path). False when none could be started.
bool UruchomKalkulator();
