#pragma once
#include <QStringList>
#include <QTextStream>

// welorat-cli date TEXT|today [--phrase]: the date in the program's forms, whether it is a
// working day (and the next one when not); with --phrase only how far it is from today.
int dateCommand(const QStringList &args, QTextStream &out, QTextStream &err);
// welorat-cli due PRESET [--on DATE]: the quick payment's due date, form symbol, account
// kind and period, as chosen on DATE (today when not given). PRESET is the entry's code
// (50) or its text ("VAT-7 za ostatni miesiąc").
int dueCommand(const QStringList &args, QTextStream &out, QTextStream &err);
