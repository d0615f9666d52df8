#pragma once
#include <QStringList>
#include <QTextStream>

// welorat-cli words AMOUNT [--style NAME]: the amount in words.
int wordsCommand(const QStringList &args, QTextStream &out, QTextStream &err);
// welorat-cli amount TEXT: how a typed amount is read, in the display form.
int amountCommand(const QStringList &args, QTextStream &out, QTextStream &err);
