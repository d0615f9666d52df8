#include "base/switches.h"

#include "base/messages.h"

#include <QHash>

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

namespace {
QHash<int, OneShotHandler> &oneShotHandlers()
{
    static QHash<int, OneShotHandler> h;
    return h;
}
} // namespace

void SetOneShotHandler(OneShotAction action, OneShotHandler handler)
{
    oneShotHandlers().insert(int(action), std::move(handler));
}

bool HasOneShotHandler(OneShotAction action)
{
    const auto it = oneShotHandlers().constFind(int(action));
    return it != oneShotHandlers().cend() && *it;
}

void RunOneShot(OneShotAction action)
{
    if (const auto it = oneShotHandlers().constFind(int(action)); it != oneShotHandlers().cend() && *it) {
        (*it)();
        return;
    }
    switch (action) {
    case OneShotAction::Instaluj:
    case OneShotAction::Usuwator:
        Inform(QStringLiteral("*Instalacja i usuwanie programu nie należą do tego programu.\n"
                              "Program instaluje się i usuwa pakietem systemu (na przykład menedżerem pakietów)."));
        break;
    case OneShotAction::None:
        break;
    default:
        Inform(QStringLiteral("*Ta funkcja nie jest jeszcze dostępna w tej wersji programu."));
        break;
    }
}
