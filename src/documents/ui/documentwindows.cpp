/*
 * Registers two launcher commands, one opening the envelope dialog and one the address-page
 * wizard, each over the active window.
 */
#include "documents/ui/documentwindows.h"

#include "base/ui/launchercommands.h"
#include "documents/ui/addresspagewindow.h"
#include "documents/ui/envelopewindow.h"

#include <QApplication>

void BindDocumentWindows()
{
    BindLauncherCommand(LauncherCommand::DrukowanieKopert, [] { DrukujKoperty(QApplication::activeWindow()); });
    BindLauncherCommand(LauncherCommand::StronaAdresowa, [] { NowaStronaAdresowa(QApplication::activeWindow()); });
}
