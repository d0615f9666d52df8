#include "printing/printstartup.h"

#include "base/startup.h"
#include "printing/dprinter.h"
#include "printing/printoptions.h"

#include <QGuiApplication>

void RegisterPrintingStartup(StartupSequence &sequence)
{
    sequence.add({StartupStage::Folders, QStringLiteral("print options"),
                  [](StartupContext &) {
                      if (qGuiApp)
                          dpReloadOptions();
                  },
                  [] {
                      if (!qGuiApp)
                          return;
                      OpcjeDrukuZapisz();
                      OpcjeFakturZapisz();
                  }});
}
