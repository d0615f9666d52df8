#include "app/switches.h"

bool HasSwitch(const QStringList &arguments, const QString &name)
{
    for (const QString &arg : arguments)
        if (arg.contains(name, Qt::CaseInsensitive))
            return true;
    return false;
}

Switches ParseSwitches(const QStringList &arguments)
{
    static const struct
    {
        const char *text;
        OneShotAction action;
    } order[] = {
        {"/instaluj", OneShotAction::Instaluj},
        {"/velmar", OneShotAction::Velmar},
        {"/about", OneShotAction::About},
        {"/ustawienia", OneShotAction::Ustawienia},
        {"/kopiezapasowe", OneShotAction::KopieZapasowe},
        {"/usuwator", OneShotAction::Usuwator},
    };
    Switches s;
    for (const auto &entry : order)
        if (HasSwitch(arguments, QString::fromLatin1(entry.text))) {
            s.oneShot = entry.action;
            break;
        }
    s.pierwszyRaz = HasSwitch(arguments, QStringLiteral("/pierwszyraz"));
    s.koloryStandardowe = HasSwitch(arguments, QStringLiteral("/kolorystandardowe"));
    return s;
}
