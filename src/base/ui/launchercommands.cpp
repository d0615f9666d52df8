#include "base/ui/launchercommands.h"

#include <QHash>

namespace {
QHash<int, LauncherHandler> &handlers()
{
    static QHash<int, LauncherHandler> h;
    return h;
}
} // namespace

void BindLauncherCommand(LauncherCommand command, LauncherHandler handler)
{
    handlers().insert(int(command), std::move(handler));
}

LauncherHandler LauncherCommandHandler(LauncherCommand command)
{
    return handlers().value(int(command));
}
