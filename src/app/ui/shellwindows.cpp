#include "app/ui/shellwindows.h"

#include "app/application.h"
#include "base/ui/windowhelpers.h"
#include "app/ui/aboutwindow.h"
#include "base/ui/launchercommands.h"

#include <QApplication>

void BindShellWindows()
{
    auto about = [] {
        TeAbout dialog(DialogParent());
        dialog.exec();
    };
    BindLauncherCommand(LauncherCommand::OProgramie, about);
    SetOneShotHandler(OneShotAction::About, about);
}
