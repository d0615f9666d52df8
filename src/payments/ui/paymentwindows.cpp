#include "payments/ui/paymentwindows.h"

#include "base/ui/launchercommands.h"
#include "payments/ui/cashdocumentwindow.h"
#include "payments/ui/cashwindow.h"
#include "payments/ui/taxtransferwindow.h"

#include <QApplication>

void BindPaymentWindows()
{
    BindLauncherCommand(LauncherCommand::NowyPrzelewPodatkowy,
                        [] { NowyPrzelewPodatkowy(QApplication::activeWindow()); });
    BindLauncherCommand(LauncherCommand::NoweKP, [] { NoweKasowe(true, QApplication::activeWindow()); });
    BindLauncherCommand(LauncherCommand::NoweKW, [] { NoweKasowe(false, QApplication::activeWindow()); });
    BindLauncherCommand(LauncherCommand::RaportKasowy, [] { ModulKasa(QApplication::activeWindow()); });
}
