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
