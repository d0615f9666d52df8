#pragma once
#include <QStringList>
#include <QTextStream>

// welorat-cli journal FILE [--elixir N | --videotel N --key K]: the records of a journal
// file, one line each with the journal grid's columns separated by TAB, or the bank export
// line of record N (counted from 1, as the grid's "lp").
int journalCommand(const QStringList &args, QTextStream &out, QTextStream &err);
