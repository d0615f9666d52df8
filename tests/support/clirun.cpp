#include "support/clirun.h"
#include "support/testprofile.h"

#include <QProcess>
#include <gtest/gtest.h>

CliResult RunCli(const QStringList &args, const CliOptions &options)
{
    QProcess p;
    if (!options.workDir.isEmpty())
        p.setWorkingDirectory(options.workDir);
    if (options.env)
        p.setProcessEnvironment(*options.env);
    p.start(options.program, args);
    if (!p.waitForStarted(options.timeoutMs)) {
        ADD_FAILURE() << "cannot start " << options.program.toStdString() << ": " << p.errorString().toStdString();
        return {};
    }
    p.write(options.input);
    p.closeWriteChannel();
    CliResult r;
    if (!p.waitForFinished(options.timeoutMs)) {
        ADD_FAILURE() << options.program.toStdString() << " " << args.join(QLatin1Char(' ')).toStdString()
                      << " did not end within " << options.timeoutMs << " ms";
        p.kill();
        p.waitForFinished();
    } else if (p.exitStatus() == QProcess::NormalExit) {
        r.code = p.exitCode();
    }
    r.rawOut = p.readAllStandardOutput();
    r.rawErr = p.readAllStandardError();
    r.out = QString::fromUtf8(r.rawOut);
    r.err = QString::fromUtf8(r.rawErr);
    return r;
}

CliResult StartDesktop(const TestProfile &profile, const QByteArray &answers)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("WELORAT_HOME"), profile.root());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("WELORAT_QUIT_AFTER_START"), QStringLiteral("1"));
    env.insert(QStringLiteral("WELORAT_TEST_ANSWERS"),
               profile.writeFile(QStringLiteral("odpowiedzi.txt"), "~Inny program Studio QOR\tOK\n" + answers));
    CliOptions options;
    options.program = QStringLiteral(WELORAT_DESKTOP);
    options.env = env;
    return RunCli({}, options);
}
