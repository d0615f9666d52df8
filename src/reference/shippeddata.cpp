#include "reference/shippeddata.h"

#include "base/paths.h"
#include "base/messages.h"
#include "base/qorerror.h"
#include "storage/databases.h"
#include "storage/backup.h"
#include "storage/datafile.h"
#include "storage/qorlist.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {
QString &shippedDir()
{
    static QString dir;
    return dir;
}
} // namespace

void SetShippedReferenceDataDir(const QString &folder)
{
    shippedDir() = folder.isEmpty() ? QString() : WithTrailingSeparator(folder);
}

QString ShippedReferenceDataDir()
{
    return shippedDir().isEmpty() ? ProgramDir() : shippedDir();
}

void KopiujDostarczonaBaze(int databaseId)
{
    KopiujDostarczonyPlik(DatabaseTable(databaseId).defaultFileName, RememberedDatabasePath(databaseId));
}

bool KopiujDostarczonyPlik(const QString &fileName, const QString &path)
{
    const QString shipped = ShippedReferenceDataDir() + fileName;
    if (QFileInfo(path).isFile())
        return true;
    if (!QFileInfo::exists(shipped) || QFileInfo(shipped).absoluteFilePath() == QFileInfo(path).absoluteFilePath())
        return false;
    QString reason;
    QFile f(shipped);
    if (f.size() > kMaxShippedListSize || !f.open(QIODevice::ReadOnly)) {
        reason = QStringLiteral("Nie mogę odczytać pliku dostarczonego z programem: ") + shipped;
    } else {
        QDir().mkpath(QFileInfo(path).absolutePath());
        try {
            WriteFileAtomically(path, f.readAll());
            return true;
        } catch (const QorError &e) {
            reason = e.text();
        }
    }
    // Told once in a run: every look-up afterwards says the list is missing.
    static QSet<QString> told;
    if (!told.contains(path)) {
        told.insert(path);
        Inform(QStringLiteral("!Nie udało się skopiować listy „%1” dostarczonej z programem do folderu danych.\r\n"
                              "Wyszukiwanie w tej liście nie będzie działać, dopóki plik nie znajdzie się na miejscu.\r\n"
                              "%2\r\n%3")
                   .arg(fileName, path, reason));
    }
    return false;
}

void WymagajListy(tQorList *list, const QString &opis)
{
    if (!list)
        throw QorError(QStringLiteral("Lista %1 nie jest otwarta.").arg(opis));
    list->Count(); // reads the file now when it is read on first use
    QString copy;
    if (FoundDamaged(list->FileName, &copy))
        throw QorError(QStringLiteral("Plik listy %1 jest uszkodzony i nie został użyty.\n%2\n%3")
                           .arg(opis, QFileInfo(list->FileName).absoluteFilePath(),
                                copy.isEmpty() ? QStringLiteral("Kopii uszkodzonego pliku nie udało się wykonać.")
                                               : QStringLiteral("Kopia uszkodzonego pliku: ") + copy));
    if (list->FileName.isEmpty() || !QFileInfo(list->FileName).isFile())
        throw QorError(QStringLiteral("Brak pliku listy %1.\n%2").arg(opis, list->FileName));
}
