#pragma once
#include <QStringList>
#include <QTextStream>

// welorat-cli check nip|regon|pesel|sortcode|nrb|iban VALUE: the verdict; exit code 0 when
// the number is valid, 1 when it is not.
int checkCommand(const QStringList &args, QTextStream &out, QTextStream &err);
// welorat-cli bank ACCOUNT: the name of the bank branch that keeps the account.
int bankCommand(const QStringList &args, QTextStream &out, QTextStream &err);
