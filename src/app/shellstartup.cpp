#include "app/shellstartup.h"

#include "app/application.h"
#include "app/privatefonts.h"
#include "base/log.h"
#include "base/paths.h"
#include "base/settings.h"
#include "base/startup.h"
#include "base/switches.h"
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

void RegisterFirstRunStartup(StartupSequence &sequence)
{
    // After the working databases (the module is added after their opening): the first-run
    // wizard, when it was never completed. The wizard is the "/velmar" action; a program
    // without it starts straight away with its empty databases.
    sequence.add({StartupStage::WorkingDatabases, QStringLiteral("first-run wizard"),
                  [](StartupContext &ctx) {
                      const QString name = QFileInfo(ProgramFilePath()).completeBaseName();
                      const bool installer = name.compare(QStringLiteral("instaluj"), Qt::CaseInsensitive) == 0
                                             || name.compare(QStringLiteral("usuwator"), Qt::CaseInsensitive) == 0;
                      if (!ctx.switches.isOneShot() && !installer && FirstRunDue()
                          && HasOneShotHandler(OneShotAction::Velmar))
                          RunOneShot(OneShotAction::Velmar);
                  },
                  {}});
}

bool FirstRunDue()
{
    return !RegReadBool(QStringLiteral("Systemowe"), QStringLiteral("Był Velmar"), false);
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
    RegisterFirstRunStartup(sequence);
    RegisterInterestStartup(sequence);
}
