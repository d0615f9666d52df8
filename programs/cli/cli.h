#pragma once
#include <QStringList>
#include <QTextStream>

// A command of welorat-cli: its name, a one-line usage text and the function that runs it
// with the arguments after the name. The function returns the exit code; a QorError that
// escapes is printed on standard error and ends the program with code 1.
struct CliCommand
{
    const char *name;
    const char *usage;
    int (*run)(const QStringList &args, QTextStream &out, QTextStream &err);
};

// The value after an option ("--style NAME"), or the default when the option is absent.
// Removes both from `args`.
QString TakeOption(QStringList &args, const QString &option, const QString &defaultValue = QString());
// Removes a flag ("--phrase") and tells whether it was there.
bool TakeFlag(QStringList &args, const QString &flag);

// Stops (QorError, exit code 1) when the value of the option holds a control character or
// text that was not valid UTF-8, naming the option. Line breaks and tabs are allowed in a
// value of several lines.
void RefuseBadText(const QString &option, const QString &value, bool lines = false);
