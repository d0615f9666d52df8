#include "taxpaymentcommands.h"

#include "rules/microaccount.h"

int microAccountCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    const QString id = args.join(QString());
    if (id.trimmed().isEmpty()) {
        err << "Użycie: welorat-cli micro-account NIP|PESEL\n";
        return 2;
    }
    out << Mikrorachunek(id, true) << '\n';
    return 0;
}
