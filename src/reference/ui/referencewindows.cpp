#include "reference/ui/referencewindows.h"

#include "base/ui/launchercommands.h"
#include "reference/nipcheck.h"
#include "reference/ui/bankwindow.h"
#include "reference/ui/niptesterwindow.h"
#include "reference/ui/taxofficewindow.h"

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
