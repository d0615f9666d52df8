#include "reference/ui/referencewindows.h"

#include "base/ui/launchercommands.h"
#include "base/ui/windowhelpers.h"
#include "reference/nipcheck.h"
#include "reference/ui/bankwindow.h"
#include "reference/ui/niptesterwindow.h"
#include "reference/ui/taxofficewindow.h"

#include <QApplication>

void BindReferenceWindows()
{
    BindLauncherCommand(LauncherCommand::PokazWykazUrzedow, [] { ShowTaxOfficeWindow(DialogParent()); });
    // The NIP tester's "popraw je!" for an unknown office opens the same window.
    UstawDodawanieUrzedu([](const QString &) { ShowTaxOfficeWindow(DialogParent()); });
    BindLauncherCommand(LauncherCommand::SprawdzNip, [] {
        TeTestujNIP window(DialogParent());
        window.exec();
    });
    BindLauncherCommand(LauncherCommand::BazaBankow, [] {
        TeModulBazaBankow window(DialogParent());
        window.exec();
    });
}
