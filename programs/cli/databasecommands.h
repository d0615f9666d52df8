#pragma once
#include <QStringList>
#include <QTextStream>

// welorat-cli export-db NAME --format text|html [--output FILE]: a database of this profile
// exported as the database browser exports it, to standard output or to a new file.
int exportDbCommand(const QStringList &args, QTextStream &out, QTextStream &err);
