/*
 * Connects the launcher's technical-contact command to the contact wizard, opened over whichever
 * window is active.
 */
#include "service/ui/servicewindows.h"

#include "base/ui/launchercommands.h"
#include "service/ui/technicalcontactwindow.h"

#include <QApplication>

void BindServiceWindows()
{
    BindLauncherCommand(LauncherCommand::KontaktTechniczny, [] { KontaktTechniczny(QApplication::activeWindow()); });
}
