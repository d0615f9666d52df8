#include "reference/ui/referencewindows.h"

#include "app/ui/launchercommands.h"
#include "reference/nipcheck.h"
#include "reference/ui/teedycjaurzedow.h"
#include "reference/ui/temodulbazabankow.h"
#include "reference/ui/tetestujnip.h"

#include <QApplication>

void BindReferenceWindows()
{
    BindLauncherCommand(LauncherCommand::PokazWykazUrzedow, [] { ShowTaxOfficeWindow(QApplication::activeWindow()); });
    // The NIP tester's "popraw je!" for an unknown office opens the same window.
    UstawDodawanieUrzedu([](const QString &) { ShowTaxOfficeWindow(QApplication::activeWindow()); });
    BindLauncherCommand(LauncherCommand::SprawdzNip, [] {
        TeTestujNIP window(QApplication::activeWindow());
        window.exec();
    });
    BindLauncherCommand(LauncherCommand::BazaBankow, [] {
        TeModulBazaBankow window(QApplication::activeWindow());
        window.exec();
    });
}
