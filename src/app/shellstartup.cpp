#include "app/shellstartup.h"

#include "app/application.h"
#include "app/privatefonts.h"
#include "base/log.h"
#include "base/paths.h"
#include "base/startup.h"
#include "journal/journal.h"
#include "platform/singleinstance.h"
#include "printing/printstartup.h"
#include "reference/banks.h"
#include "reference/interestratesfile.h"
#include "reference/postalcodes.h"
#include "reference/taxoffices.h"
#include "storage/databasestartup.h"
#include "storage/datasets.h"
#include "storage/storagestartup.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <memory>

namespace {
std::unique_ptr<SingleInstanceGuard> &guard()
{
    static std::unique_ptr<SingleInstanceGuard> g;
    return g;
}
} // namespace

void RegisterShellStartup(StartupSequence &sequence)
{
    sequence.add({StartupStage::Folders, QStringLiteral("folders"),
                  [](StartupContext &) {
                      QDir().mkpath(DefaultDataDir());
                      QDir().mkpath(ConfigDir());
                      AddPrivateFonts();
                  },
                  [] { RemovePrivateFonts(); }});

    sequence.add({StartupStage::ApplicationObject, QStringLiteral("application"),
                  [](StartupContext &ctx) {
                      guard() = std::make_unique<SingleInstanceGuard>(ProgramFilePath());
                      if (!CheckSingleInstance(*guard())) {
                          ctx.quit = true;
                          return;
                      }
                      HelpFilePath();
                      // Switching data sets asks the same question while the program runs.
                      SetOtherProgramsCheck([] { return OtherMakerProgramsRunning(true); });
                      QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
                      RememberProgramPath();
                      if (ctx.switches.pierwszyRaz)
                          OfferShortcuts(ProgramFilePath());
                      const QString name = QFileInfo(ProgramFilePath()).completeBaseName();
                      if (name.compare(QStringLiteral("instaluj"), Qt::CaseInsensitive) != 0
                          && OtherMakerProgramsRunning(true)) {
                          ctx.quit = true;
                          return;
                      }
                      if (ctx.switches.isOneShot() && ctx.switches.oneShot != OneShotAction::Velmar) {
                          RunOneShot(ctx.switches.oneShot);
                          ctx.quit = true;
                      }
                  },
                  [] {
                      SetOtherProgramsCheck({});
                      guard().reset();
                  }});
}

void RegisterCoreStartup(StartupSequence &sequence)
{
    RegisterStorageStartup(sequence);
    RegisterBankStartup(sequence);
    RegisterTaxOfficeStartup(sequence);
    RegisterPostalCodeStartup(sequence);
    RegisterJournalStartup(sequence);
    RegisterShellStartup(sequence);
    RegisterPrintingStartup(sequence);
    RegisterDatabaseStartup(sequence);
    RegisterInterestStartup(sequence);
}
