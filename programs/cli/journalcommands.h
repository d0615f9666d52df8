#pragma once
#include <QStringList>
#include <QTextStream>

class tQorList;

// welorat-cli journal FILE [--elixir N | --videotel N --key K]: the records of a journal
// file, one line each with the journal grid's columns separated by TAB, or the bank export
// line of record N (counted from 1, as the grid's "lp").
int journalCommand(const QStringList &args, QTextStream &out, QTextStream &err);

// Reads a data file of payment records (the journal, the plan, the cash report or an archive
// of it) into the list; a missing or unreadable file raises the error naming it.
void LoadRecordFile(const QString &file, tQorList &list);
