#pragma once
#include <QStringList>
#include <QTextStream>

// welorat-cli dump [--lista RODZAJ] [--szeroki] FILE: the list as tab-separated text.
int dumpCommand(const QStringList &args, QTextStream &out, QTextStream &err);
// welorat-cli copy [--lista RODZAJ] [--szeroki] IN OUT: read a list and save it anew.
int copyCommand(const QStringList &args, QTextStream &out, QTextStream &err);
