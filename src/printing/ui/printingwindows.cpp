#include "printing/ui/printingwindows.h"

#include "base/switches.h"
#include "base/ui/launchercommands.h"
#include "printing/ui/printoptionswindows.h"

void BindPrintingWindows()
{
    BindLauncherCommand(LauncherCommand::UstawieniaDrukowania, [] { UstawieniaDrukowania(); });
    SetOneShotHandler(OneShotAction::Ustawienia, [] { UstawieniaDrukowania(); });
}
