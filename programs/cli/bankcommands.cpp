#include "bankcommands.h"

#include "referencelists.h"
#include "reference/banks.h"
#include "reference/shippeddata.h"
#include "rules/identifiers.h"
#include "rules/textutil.h"
#include "storage/databases.h"
#include "storage/qorlist.h"
#include "storage/qortypes.h"

namespace {

struct Check
{
    const char *kind;
    const char *label;
    bool (*test)(const QString &);
};

bool nrb(const QString &text)
{
    // An NRB is the bare 26 digits of a Polish account (spaces and dashes allowed).
    QString compact = text;
    compact.remove(u' ');
    compact.remove(u'-');
    return compact.size() == 26 && TylkoCyfry(compact) == compact && SprawdzIban(compact);
}

const Check kChecks[] = {
    {"nip", "NIP", SprawdzNip},
    {"regon", "REGON", SprawdzRegon},
    {"pesel", "PESEL", SprawdzPesel},
    {"sortcode", "Numer rozliczeniowy", SprawdzNumerRozliczeniowy},
    {"nrb", "NRB", nrb},
    {"iban", "IBAN", SprawdzIban},
};

} // namespace

int checkCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.size() < 2) {
        err << "Użycie: welorat-cli check nip|regon|pesel|sortcode|nrb|iban WARTOŚĆ\n";
        return 2;
    }
    const QString kind = args.first().toLower();
    const QString value = args.mid(1).join(u' ');
    for (const Check &c : kChecks) {
        if (kind != QLatin1String(c.kind))
            continue;
        const bool valid = c.test(value);
        out << c.label << ' ' << value << ": " << (valid ? "poprawny" : "błędny") << '\n';
        return valid ? 0 : 1;
    }
    err << "Nieznany rodzaj numeru: " << args.first() << " (dostępne: nip, regon, pesel, sortcode, nrb, iban)\n";
    return 2;
}

int bankCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    const QString account = args.join(u' ').trimmed();
    if (account.isEmpty()) {
        err << "Użycie: welorat-cli bank NUMER-KONTA\n";
        return 2;
    }
    ReferenceLists lists(ReferenceLists::BanksOnly);
    WymagajListy(Database(db::MaleBanki), QStringLiteral("banków"));
    const QString name = NazwaBanku(account);
    out << name << '\n';
    return name.startsWith(u'»') ? 1 : 0;
}
