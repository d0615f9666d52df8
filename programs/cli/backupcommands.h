#pragma once
#include <QStringList>
#include <QTextStream>

// welorat-cli backup [--reference] OUT.qor: a full backup of the data files (the working
// databases at their remembered paths, with --reference also the reference lists, the
// settings and NIP exception files) written to OUT, for scripted backups.
int backupCommand(const QStringList &args, QTextStream &out, QTextStream &err);
// welorat-cli restore IN.qor FILE...: puts the named files of the archive back at their own
// places (a database's remembered path, the settings or NIP exception file). Every name is
// looked up before anything is written; each file is replaced atomically.
int restoreCommand(const QStringList &args, QTextStream &out, QTextStream &err);
