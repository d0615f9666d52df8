#include "storage/ui/storagewindows.h"

#include "base/switches.h"
#include "base/ui/launchercommands.h"
#include "storage/datasets.h"
#include "storage/fullbackup.h"
#include "storage/ui/backupoptionswindow.h"
#include "storage/ui/datasetwindow.h"
#include "storage/ui/restorewindow.h"

#include <QApplication>
#include <QFileDialog>

void BindStorageWindows()
{
    BindLauncherCommand(LauncherCommand::OpcjeKopiiZapasowych,
                        [] { ShowBackupOptions(false, QApplication::activeWindow()); });
    SetOneShotHandler(OneShotAction::KopieZapasowe, [] { ShowBackupOptions(false, nullptr); });
    BindLauncherCommand(LauncherCommand::ZestawyDanych, [] {
        TeModulZestawyDanych window(QApplication::activeWindow());
        window.exec();
    });
    SetRestoreWindowOpener([](const QString &archive) { return ShowRestoreWindow(archive, QApplication::activeWindow()); });
    SetDataSetFileChooser([](const FileChoice &c) {
        const QString start = c.folder + c.fileName;
        return c.save ? QFileDialog::getSaveFileName(QApplication::activeWindow(), c.caption, start, c.filter)
                      : QFileDialog::getOpenFileName(QApplication::activeWindow(), c.caption, start, c.filter);
    });
    // Every event loop ends, the open windows with them; saving is already stopped, so the
    // program ends without writing a list over the restored files.
    SetEndProgramHandler([] { QCoreApplication::exit(0); });
}
