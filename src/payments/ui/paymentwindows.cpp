#include "payments/ui/paymentwindows.h"

#include "app/ui/launchercommands.h"
#include "payments/ui/tenowyprzelewpodatki.h"

#include <QApplication>

void BindPaymentWindows()
{
    BindLauncherCommand(LauncherCommand::NowyPrzelewPodatkowy,
                        [] { NowyPrzelewPodatkowy(QApplication::activeWindow()); });
}
