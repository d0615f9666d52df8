#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>

// Log files: plain Windows-1250 text, one line per event, appended; the file is created
// when missing. Each line is the time stamp "dd-mm-yyyy hh:mm:ss", " - ", then the text.
//
// The program's own log is the program file's name followed by ".log" ("welorat.log");
// other logs ("raport.txt", "exce.txt", "!Stracone komunikaty.log") sit beside it. They live
// in the default data directory: the program directory when it can be written to.

QString FormatLogLine(const QDateTime &when, const QString &text);

// Full path of a log file of the given name.
QString LogFilePath(const QString &fileName);
QString ProgramLogPath();

// One line to the program's log and to the in-memory log.
void AppendLog(const QString &text);
// One line to another log file (a bare name goes beside the program's log). Returns false
// when the line could not be written.
bool AppendLogTo(const QString &file, const QString &text);

// The lines appended with AppendLog during this run, oldest first.
QStringList InMemoryLog();
void ClearInMemoryLog();
