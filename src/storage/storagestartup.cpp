#include "storage/storagestartup.h"

#include "base/startup.h"
#include "storage/backup.h"
#include "storage/qorlist.h"
#include "storage/qortypes.h"

void RegisterStorageStartup(StartupSequence &sequence)
{
    sequence.add({StartupStage::ItemStorage, QStringLiteral("storage"),
                  [](StartupContext &ctx) {
                      RegisterStorageTypes();
                      ReadBackupOptions();
                      SetOneShotMode(ctx.switches.isOneShot());
                  },
                  [] {
                      SetProgramTerminating(true);
                      WriteBackupOptions();
                  }});
}
