#pragma once
#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

class TestProfile;

// What one run of a program left behind: the exit code (-1 when it crashed or did not end in
// time) and both output streams, as bytes and read as UTF-8.
struct CliResult
{
    int code = -1;
    QByteArray rawOut, rawErr;
    QString out, err;
};

struct CliOptions
{
    QString program = QStringLiteral(WELORAT_CLI);
    QString workDir;                          // empty: the test's own current folder
    std::optional<QProcessEnvironment> env;   // unset: the test's own environment
    QByteArray input;                         // written to the program's standard input
    int timeoutMs = 60000;
};

// Runs welorat-cli (or options.program) with the arguments and waits for it. A run that does
// not end in time fails the test and is killed.
CliResult RunCli(const QStringList &args, const CliOptions &options = {});

// Starts the desktop program offscreen in the profile and lets it end right after the start.
// Its messages are answered from `answers` (lines of "text<TAB>answer"); the warning that
// another program of the suite is running is always answered, as other developers' programs
// may run on the same machine meanwhile.
CliResult StartDesktop(const TestProfile &profile, const QByteArray &answers);
