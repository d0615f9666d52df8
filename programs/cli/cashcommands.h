#pragma once
#include <QStringList>
#include <QTextStream>

// welorat-cli cash-report FILE: the rows of a cash report (the current one or an archive),
// one line each with the report's columns separated by TAB, then the turnover and the
// balance lines.
int cashReportCommand(const QStringList &args, QTextStream &out, QTextStream &err);
