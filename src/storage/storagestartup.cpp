#include "storage/storagestartup.h"

#include "base/paths.h"
#include "base/startup.h"
#include "storage/backup.h"
#include "storage/datasets.h"
#include "storage/fullbackup.h"
#include "storage/qorlist.h"
#include "storage/qortypes.h"

void RegisterStorageStartup(StartupSequence &sequence)
{
    sequence.add({StartupStage::ItemStorage, QStringLiteral("storage"),
                  [](StartupContext &ctx) {
                      RegisterStorageTypes();
                      ReadBackupOptions();
                      ReadActiveDataSet();
                      SetOneShotMode(ctx.switches.isOneShot());
                  },
                  [] {
                      SetProgramTerminating(true);
                      RenameLeftoverCopy(ProgramDir(), QDateTime::currentDateTime());
                      WriteBackupOptions();
                  }});
}
