#include "app/ui/desktopstartup.h"

#include "app/answerfile.h"
#include "app/application.h"
#include "app/shellstartup.h"
#include "app/ui/colouradaptation.h"
#include "app/ui/launcherwindow.h"
#include "app/ui/shellwindows.h"
#include "base/messages.h"
#include "base/qorerror.h"
#include "base/startup.h"
#include "base/status.h"
#include "base/switches.h"
#include "base/ui/messagedialog.h"
#include "base/ui/statuswindow.h"
#include "documents/ui/documentwindows.h"
#include "journal/ui/journalwindow.h"
#include "parties/ui/partywindows.h"
#include "payments/ui/bulktaxwindow.h"
#include "payments/ui/databasebrowserwindow.h"
#include "payments/ui/paymentwindows.h"
#include "payments/ui/transferbrowserwindow.h"
#include "printing/ui/desktopprint.h"
#include "printing/ui/printingwindows.h"
#include "reference/ui/referencewindows.h"
#include "service/ui/servicewindows.h"
#include "storage/fullbackup.h"
#include "storage/qorlist.h"
#include "storage/ui/storagewindows.h"

#include <QApplication>
#include <QDate>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include <memory>

namespace {

// Shows every failure that reaches the message loop in the message dialog.
class QorApplication : public QApplication
{
public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const QorError &e) {
            showError(e.text());
        } catch (const std::exception &e) {
            showError(QStringLiteral("%") + QString::fromLocal8Bit(e.what()));
        }
        return false;
    }
    static void showError(const QString &text)
    {
        MessageRequest r;
        SplitMessage(text, &r.headline, &r.detail);
        ShowMessageDialog(r);
    }
};

} // namespace

bool LoadQtTranslations(QCoreApplication &app)
{
    auto *translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

int RunDesktop(int argc, char **argv)
{
    QorApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Welorat Plus"));
    QApplication::setOrganizationName(QStringLiteral("QOR"));
    // Polish dates, month names and numbers in the toolkit's own widgets (the calendar, the
    // file dialog's columns), and its dialogs in Polish.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    LoadQtTranslations(app);

    WarningDialogSink messages;
    std::unique_ptr<AnswerFileSink> answers;
    if (const QString file = AnswerFileSink::pathFromEnvironment(); !file.isEmpty()) {
        answers = std::make_unique<AnswerFileSink>(file);
        SetMessageSink(answers.get());
    } else {
        SetMessageSink(&messages);
    }
    DesktopPrintFrontend printing;
    SetPrintFrontend(&printing);

    BindShellWindows();
    BindStorageWindows();
    BindReferenceWindows();
    BindPrintingWindows();
    BindPartyWindows();
    BindJournalWindows();
    BindPaymentWindows();
    BindBulkTaxWindows();
    BindDatabaseBrowserWindows();
    BindTransferWindows();
    BindDocumentWindows();
    BindServiceWindows();

    StartupContext ctx;
    ctx.arguments = QApplication::arguments().mid(1);
    ctx.switches = ParseSwitches(ctx.arguments);

    std::unique_ptr<StatusWindow> status;
    std::unique_ptr<TeMain> mainWindow;

    StartupSequence sequence;
    RegisterCoreStartup(sequence);
    sequence.add({StartupStage::StatusWindow, QStringLiteral("status window"),
                  [&](StartupContext &) {
                      status = std::make_unique<StatusWindow>();
                      SetStatusSink(status.get());
                      ShowStatus(QStringLiteral("Uruchamiam program..."));
                  },
                  [&] {
                      SetStatusSink(nullptr);
                      status.reset();
                  }});
    sequence.add({StartupStage::ApplicationObject, QStringLiteral("colour adaptation"),
                  [&](StartupContext &c) {
                      app.installEventFilter(new ColourAdaptation(c.switches.koloryStandardowe, &app));
                  },
                  {}});
    sequence.add({StartupStage::MainWindow, QStringLiteral("main window"),
                  [&](StartupContext &c) {
                      HideStatus();
                      if (c.switches.oneShot == OneShotAction::Velmar) {
                          RunOneShot(OneShotAction::Velmar);
                          c.quit = true;
                          return;
                      }
                      mainWindow = std::make_unique<TeMain>();
                      mainWindow->show();
                  },
                  [&] {
                      // The reminder of a full backup comes as the user ends the day's work
                      // (never after a restore, which ends the program on purpose).
                      if (mainWindow && !SavingListsStopped())
                          RemindOfFullBackup(QDate::currentDate());
                      mainWindow.reset();
                  }});

    int code = 0;
    try {
        sequence.run(ctx);
        if (!ctx.quit) {
            // Lets a smoke test start the whole program and see it end cleanly.
            if (qEnvironmentVariableIsSet("WELORAT_QUIT_AFTER_START"))
                QTimer::singleShot(0, &app, &QCoreApplication::quit);
            code = QApplication::exec();
        } else {
            code = ctx.exitCode;
        }
    } catch (const QorError &e) {
        QorApplication::showError(e.text());
        code = 1;
    }
    sequence.shutdown();
    SetPrintFrontend(nullptr);
    SetMessageSink(nullptr);
    if (answers && !answers->passed())
        return 3;
    return code;
}
