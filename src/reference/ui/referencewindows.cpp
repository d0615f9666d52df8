#include "reference/ui/referencewindows.h"

#include "app/ui/launchercommands.h"
#include "reference/ui/temodulbazabankow.h"
#include "reference/ui/tetestujnip.h"

#include <QApplication>

void BindReferenceWindows()
{
    BindLauncherCommand(LauncherCommand::SprawdzNip, [] {
        TeTestujNIP window(QApplication::activeWindow());
        window.exec();
    });
    BindLauncherCommand(LauncherCommand::BazaBankow, [] {
        TeModulBazaBankow window(QApplication::activeWindow());
        window.exec();
    });
}
