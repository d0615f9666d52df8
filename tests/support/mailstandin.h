#pragma once
#include "support/testprofile.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

// A stand-in "xdg-email" first on PATH for as long as it lives: it records every argument
// it receives (NUL-separated, so line breaks inside the body survive) and ends with the
// exit code given. With `present` false, PATH holds only an empty folder, so no mail
// program can be found at all.
class MailStandIn
{
public:
    explicit MailStandIn(const TestProfile &profile, int exitCode = 0, bool present = true)
        : m_folder(profile.root() + "bin"), m_log(profile.root() + "xdg-email.log"),
          m_previousPath(qgetenv("PATH"))
    {
        QDir().mkpath(m_folder);
        // A stand-in of an earlier case of the same test leaves nothing behind.
        const QString script = m_folder + "/xdg-email";
        QFile::remove(script);
        QFile::remove(m_log);
        if (present) {
            QFile f(script);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\" >> '%1'; done\n"
                                   "echo 'stand-in failed' >&2\nexit %2\n")
                        .arg(m_log)
                        .arg(exitCode)
                        .toUtf8());
            f.close();
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            qputenv("PATH", m_folder.toUtf8() + ':' + m_previousPath);
        } else {
            qputenv("PATH", m_folder.toUtf8());
        }
    }
    ~MailStandIn() { qputenv("PATH", m_previousPath); }

    // The arguments of the last run (empty when it never ran).
    QStringList arguments() const
    {
        QFile f(m_log);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList args = QString::fromUtf8(f.readAll()).split(QChar(0));
        if (!args.isEmpty() && args.last().isEmpty())
            args.removeLast();
        return args;
    }
    // The value after an option ("--subject"), and every value of a repeated one.
    QString option(const QString &name) const
    {
        const QStringList args = arguments();
        const qsizetype i = args.indexOf(name);
        return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : QString();
    }
    QStringList options(const QString &name) const
    {
        QStringList values;
        const QStringList args = arguments();
        for (qsizetype i = 0; i + 1 < args.size(); ++i)
            if (args.at(i) == name)
                values << args.at(i + 1);
        return values;
    }

private:
    QString m_folder, m_log;
    QByteArray m_previousPath;
};
