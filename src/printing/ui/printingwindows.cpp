#include "printing/ui/printingwindows.h"

#include "app/application.h"
#include "app/ui/launchercommands.h"
#include "printing/ui/printoptionswindows.h"

void BindPrintingWindows()
{
    BindLauncherCommand(LauncherCommand::UstawieniaDrukowania, [] { UstawieniaDrukowania(); });
    SetOneShotHandler(OneShotAction::Ustawienia, [] { UstawieniaDrukowania(); });
}
