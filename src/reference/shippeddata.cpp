#include "reference/shippeddata.h"

#include "base/paths.h"
#include "base/qorerror.h"
#include "storage/databases.h"
#include "storage/datafile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

void KopiujDostarczonyPlik(const QString &fileName, const QString &path)
{
    const QString shipped = ShippedReferenceDataDir() + fileName;
    if (QFileInfo::exists(path) || !QFileInfo::exists(shipped)
        || QFileInfo(shipped).absoluteFilePath() == QFileInfo(path).absoluteFilePath())
        return;
    QFile f(shipped);
    if (f.size() > kMaxShippedListSize || !f.open(QIODevice::ReadOnly))
        return;
    QDir().mkpath(QFileInfo(path).absolutePath());
    try {
        WriteFileAtomically(path, f.readAll());
    } catch (const QorError &) {
        // The list opens without the file; look-ups then find nothing.
    }
}
