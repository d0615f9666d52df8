#pragma once
#include <QStringList>
#include <QTextStream>

// welorat-cli micro-account NIP|PESEL: the payer's tax micro-account in the grouped form.
int microAccountCommand(const QStringList &args, QTextStream &out, QTextStream &err);
