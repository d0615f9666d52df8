#pragma once
#include <QStringList>
#include <QTextStream>

// welorat-cli import-dbf FILE --into users|contractors [--map FIELD=COLUMN ...]
// [--cp852|--mazovia] [--proper-case]: the parties of a dBase table appended to the users or
// the contractors data file, as the import wizard does.
int importDbfCommand(const QStringList &args, QTextStream &out, QTextStream &err);
