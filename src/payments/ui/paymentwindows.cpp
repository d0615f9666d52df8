#include "payments/ui/paymentwindows.h"

#include "base/ui/launchercommands.h"
#include "base/ui/windowhelpers.h"
#include "payments/ui/cashdocumentwindow.h"
#include "payments/ui/cashwindow.h"
#include "payments/ui/collectivelistwindow.h"
#include "payments/ui/taxtransferwindow.h"

#include <QApplication>

void BindPaymentWindows()
{
    BindLauncherCommand(LauncherCommand::NowyPrzelewPodatkowy,
                        [] { NowyPrzelewPodatkowy(DialogParent()); });
    BindLauncherCommand(LauncherCommand::NoweKP, [] { NoweKasowe(true, DialogParent()); });
    BindLauncherCommand(LauncherCommand::NoweKW, [] { NoweKasowe(false, DialogParent()); });
    BindLauncherCommand(LauncherCommand::RaportKasowy, [] { ModulKasa(DialogParent()); });
    BindLauncherCommand(LauncherCommand::Zbiorowka, [] { NowaZbiorowka(DialogParent()); });
}
