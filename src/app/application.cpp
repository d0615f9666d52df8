#include "app/application.h"

#include "base/messages.h"
#include "base/paths.h"
#include "base/settings.h"
#include "buildinfo.h"
#include "platform/desktopentry.h"
#include "platform/singleinstance.h"

#include <QFileInfo>
#include <QHash>

bool CheckSingleInstance(SingleInstanceGuard &guard)
{
    if (guard.tryAcquire())
        return true;
    const QString program = ProgramFilePath();
    return AskDetailed(
        QStringLiteral("?Przynajmniej jedna kopia tego programu jest lub była przed chwilą uruchomiona. "
                       "Czy jesteś pewien, że chcesz uruchomić KOLEJNĄ kopię tego samego programu?\n")
            + ApplicationTitle() + QStringLiteral(" (") + program + QLatin1Char(')'),
        QStringLiteral("Zignoruj to ostrzeżenie, jeśli poprzednia kopia programu niespodziewanie "
                       "zakończyła pracę."));
}

void RememberProgramPath()
{
    RegWriteStringAt(RegRoot::LocalMachine, QStringLiteral("ścieżki"),
                     QString::fromUtf8(buildinfo::productName), ProgramFilePath());
}

QStringList MakerProgramsAmong(const QList<RunningProcess> &processes, const QString &ownProgram)
{
    static const QStringList notCounted = {QStringLiteral("welorat-instaluj"), QStringLiteral("welorat-menu")};
    const QString own = QFileInfo(ownProgram).absoluteFilePath();
    QStringList names;
    for (const RunningProcess &p : processes) {
        const QFileInfo info(p.executable);
        const QString base = info.completeBaseName();
        if (!base.startsWith(QStringLiteral("welorat"), Qt::CaseInsensitive))
            continue;
        if (info.absoluteFilePath() == own || notCounted.contains(base, Qt::CaseInsensitive))
            continue;
        if (!names.contains(base))
            names << base;
    }
    return names;
}

bool OtherMakerProgramsRunning(bool ask, const QList<RunningProcess> &processes)
{
    const QStringList names = MakerProgramsAmong(processes, ProgramFilePath());
    if (names.isEmpty())
        return false;
    if (!ask)
        return true;
    const bool goOn = AskDetailed(
        QStringLiteral("!Uwaga! Inny program Studio QOR, korzystający z tego samego zestawu danych, "
                       "jest już uruchomiony. Czy na pewno chcesz kontynuować?"),
        QStringLiteral("Zalecamy, aby w jednej chwili tylko jeden z programów Studio QOR był uruchomiony. "
                       "Zapewni to integralność danych i zapobiegnie kłopotom.\r\nUruchomiony program:\r\n")
            + names.join(QStringLiteral("\r\n")));
    return !goOn;
}

static void offerShortcutIn(const QString &folder, const QString &programPath)
{
    const QString product = QString::fromUtf8(buildinfo::productName);
    const QString path = folder + ShortcutFileName(product);
    const ShortcutInfo existing = ReadShortcut(path);
    const QString target = QFileInfo(programPath).absoluteFilePath();
    bool write = false;
    if (existing.exists) {
        if (QFileInfo(existing.target).absoluteFilePath() != target)
            write = Ask(QStringLiteral("?Znalazłem skrót do programu, ale wskazuje na inny plik, niż powinien. Poprawić?\r\n"
                                       "program: %1\r\nlokalizacja skrótu: %2\r\nplik: %3")
                            .arg(product, folder, existing.target));
    } else {
        write = Ask(QStringLiteral("?Czy stworzyć automatycznie skrót do programu?\r\n"
                                   "lokalizacja: skrótu: %1\r\nprogram: %2")
                        .arg(folder, product));
    }
    if (!write)
        return;
    if (!WriteShortcut(path, target, product)) {
        Inform(QStringLiteral("!Nie udało się zapisać skrótu do programu.\r\n") + path);
        return;
    }
    RegWriteString(QStringLiteral("Lnk"), product, path);
}

void OfferShortcuts(const QString &programPath)
{
    if (!QFileInfo(programPath).fileName().contains(QStringLiteral("usuwator"), Qt::CaseInsensitive))
        offerShortcutIn(DesktopDir(), programPath);
    offerShortcutIn(StartMenuDir(), programPath);
}

