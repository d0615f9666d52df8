#include "payments/ui/paymentwindows.h"

#include "base/ui/launchercommands.h"
#include "base/ui/windowhelpers.h"
#include "payments/ui/taxtransferwindow.h"

#include <QApplication>

void BindPaymentWindows()
{
    BindLauncherCommand(LauncherCommand::NowyPrzelewPodatkowy,
                        [] { NowyPrzelewPodatkowy(DialogParent()); });
}
