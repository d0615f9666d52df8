/*
 * Writes data files by replacing them through a temporary file. When a write fails, it inspects
 * the target place to build a reason in Polish. It also checks for attributes that block a write
 * and clears them if the user agrees, and it formats sizes, dates and a short file description.
 * WriteFileAtomically takes its error text from WriteFailureReason, which in turn uses
 * FileSizeText for the space figures. The private chain of Attributes, attributesOf and words
 * reads the flags, turns them into sentences and serves CheckWriteAttributes both before and after
 * it changes permissions. No state is kept in memory; everything is read from the file system at
 * each call.
 */
#include "storage/datafile.h"

#include "base/messages.h"
#include "base/qorerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

void WriteFileAtomically(const QString &path, const QByteArray &bytes)
{
    // The system error text is taken before cancelWriting, since cancelling discards the temporary
    // file. The thrown text is the reason, a line break, then the path.
    const auto fail = [&](QSaveFile &file) {
        const QString system = file.errorString();
        file.cancelWriting();
        throw QorError(WriteFailureReason(path, bytes.size(), system) + QStringLiteral("\r\n") + path);
    };
    QSaveFile file(path);
    // With the direct-write fallback off, QSaveFile never writes into the target itself when no
    // temporary file can be made beside it; the open then fails and the old file stays as it was.
    file.setDirectWriteFallback(false);
    // A folder at the target path is refused before opening, so the reason names the folder
    // instead of a generic open error.
    if (QFileInfo(path).isDir() || !file.open(QIODevice::WriteOnly))
        fail(file);
    // A short write counts as a failure; fail cancels, so the target is not changed.
    if (file.write(bytes) != bytes.size())
        fail(file);
    // QSaveFile::commit flushes the temporary file to disk before the rename.
    if (!file.commit())
        throw QorError(WriteFailureReason(path, bytes.size(), file.errorString()) + QStringLiteral("\r\n") + path);
#ifdef Q_OS_UNIX
    // Make the rename itself durable.
    const QByteArray dir = QFile::encodeName(QFileInfo(path).absolutePath());
    // Opening the containing folder and calling fsync on it persists the directory entry the
    // rename created. If the folder cannot be opened this is skipped silently, because the new
    // contents are already committed.
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#endif
}

// The checks run from the most specific to the most general, and the first that holds is returned:
// folder at the target, parent missing or a file, read-only disk, too little space, no write
// permission, read-only file, and finally the system text.
QString WriteFailureReason(const QString &path, qint64 bytes, const QString &systemText)
{
    const QFileInfo fi(path);
    const QString folder = fi.absolutePath();
    if (fi.isDir())
        return QStringLiteral("Nie można zapisać pliku: w miejscu pliku jest folder o tej nazwie.");
    // When the parent path exists but is not a folder, a file stands where the folder should be;
    // otherwise the folder is missing.
    if (!QFileInfo(folder).isDir())
        return QFileInfo::exists(folder)
                   ? QStringLiteral("Nie można zapisać pliku: w miejscu folderu %1 jest plik.").arg(folder)
                   : QStringLiteral("Nie można zapisać pliku: folder %1 nie istnieje.").arg(folder);
#ifdef Q_OS_UNIX
    struct statvfs fs;
    // When statvfs itself fails, the disk checks are skipped and the later checks still run.
    if (::statvfs(QFile::encodeName(folder).constData(), &fs) == 0) {
        if (fs.f_flag & ST_RDONLY)
            return QStringLiteral("Nie można zapisać pliku: dysk z folderem %1 jest tylko do odczytu.").arg(folder);
        // Free space is the blocks available to unprivileged users times the fragment size. For
        // example, 10 blocks of 4096 bytes give 40960 bytes.
        const qint64 free = qint64(fs.f_bavail) * qint64(fs.f_frsize);
        // 4096 bytes of headroom are required. Writing 40000 bytes with 40960 free needs 44096, so
        // lack of space is reported even though the bytes alone would fit.
        if (free < bytes + 4096)
            return QStringLiteral("Nie można zapisać pliku: brak miejsca na dysku (wolne %1, potrzeba %2).")
                .arg(FileSizeText(free), FileSizeText(bytes));
    }
    if (::access(QFile::encodeName(folder).constData(), W_OK) != 0)
        return QStringLiteral("Nie można zapisać pliku: brak uprawnień do zapisu w folderze %1.").arg(folder);
#endif
    if (fi.exists() && !fi.isWritable())
        return QStringLiteral("Nie można zapisać pliku: plik jest tylko do odczytu.");
    return QStringLiteral("Nie można zapisać pliku: nieznana przyczyna (%1).")
        .arg(systemText.isEmpty() ? QStringLiteral("brak opisu systemu") : systemText);
}

namespace {
// attributesOf never sets system, so that flag stays false in every value it builds.
struct Attributes
{
    bool hidden = false, readOnly = false, system = false, directory = false;
    bool any() const { return hidden || readOnly || system || directory; }
};

Attributes attributesOf(const QFileInfo &fi)
{
    Attributes a;
    a.directory = fi.isDir();
    // A folder is not also reported as read-only. Read-only here means the owner lacks write
    // permission.
    a.readOnly = !a.directory && !(fi.permissions() & QFileDevice::WriteOwner);
#ifdef Q_OS_WIN
    // Hidden is read only on Windows; elsewhere it stays false, so a dot-file does not trigger the
    // question.
    a.hidden = fi.isHidden();
#endif
    return a;
}

// The words come in a fixed order (hidden, read-only, system, folder), each ending in a space. A
// hidden read-only file gives "Plik ukryty. Plik tylko do odczytu. ".
QString words(const Attributes &a)
{
    QString w;
    if (a.hidden)
        w += QStringLiteral("Plik ukryty. ");
    if (a.readOnly)
        w += QStringLiteral("Plik tylko do odczytu. ");
    if (a.system)
        w += QStringLiteral("Plik systemowy. ");
    if (a.directory)
        w += QStringLiteral("Plik folderu. ");
    return w;
}

// A non-empty key both offers the "don't show again" choice and names the setting that remembers
// it.
void showMessage(const QString &text, const QString &key = QString())
{
    MessageRequest r;
    SplitMessage(text, &r.headline, &r.detail);
    r.dontShowKey = key;
    r.offerDontShow = !key.isEmpty();
    ShowMessageDialog(r);
}
} // namespace

QString FileAttributeWords(const QString &path)
{
    const QFileInfo fi(path);
    // A missing file gives an empty string rather than attribute words.
    return fi.exists() ? words(attributesOf(fi)) : QString();
}

bool CheckWriteAttributes(const QString &path)
{
    const QFileInfo fi(path);
    if (!fi.exists())
        return true;
    const Attributes a = attributesOf(fi);
    // With no blocking attribute the user is not asked at all.
    if (!a.any())
        return true;
    const bool yes = Ask(QStringLiteral("Atrybuty pliku uniemożliwiają zapis do niego. Taka sytuacja powstaje na przykład "
                                        "wtedy, gdy kopiowałeś pliki z płyty CD-ROM.\r\nCzy usunąć atrybuty "
                                        "uniemożliwiające zapis i kasowanie?\r\n")
                         + words(a) + path);
    bool changed = false;
    // For a folder no change is tried, so even a "yes" leads to the failure message and false.
    if (yes && !a.directory) {
        QFile f(path);
        // Owner write and read are added to the existing permissions. Success also requires a
        // fresh attributesOf to report nothing, so a hidden flag that remains still counts as a
        // failure.
        changed = f.setPermissions(f.permissions() | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
        changed = changed && !attributesOf(QFileInfo(path)).any();
    }
    if (changed) {
        showMessage(QStringLiteral("*Atrybuty pliku zostały pomyślnie zmienione."),
                    QStringLiteral("wyzerowanEAtrybutyPLiku"));
        return true;
    }
    // Both a refusal and a failed change end here with a warning and false, so the caller does not
    // write.
    showMessage(QStringLiteral("!Niestety, nie udało się zmienić atrybutów pliku. Zapis nie będzie możliwy.\r\n") + path);
    return false;
}

QorDateTime FileModificationDate(const QString &path)
{
    const QFileInfo fi(path);
    // A missing file gives a default-constructed QorDateTime instead of a time.
    if (!fi.exists())
        return QorDateTime();
    return QorDateTime::fromDateTime(fi.lastModified());
}

// The thresholds are inclusive: 1024 gives "1024 B", 1025 gives "1.0 kB", and 1048576 gives
// "1024.0 kB".
QString FileSizeText(qint64 size, bool longForm)
{
    if (size <= 1024)
        return QString::asprintf(longForm ? "%lld bajtów" : "%lld B", (long long)size);
    if (size <= 1048576)
        return QString::asprintf(longForm ? "%.1f kilobajtów" : "%.1f kB", size / 1024.0);
    if (size <= 1073741824)
        return QString::asprintf(longForm ? "%.1f megabajtów" : "%.1f MB", size / 1048576.0);
    return QString::asprintf(longForm ? "%.1f gigabajtów" : "%.1f GB", size / 1073741824.0);
}

// The same thresholds with two decimals: 1536 gives "1.50 kB".
QString FileSizePreciseText(qint64 size)
{
    if (size <= 1024)
        return QString::asprintf("%lld B", (long long)size);
    if (size <= 1048576)
        return QString::asprintf("%.2f kB", size / 1024.0);
    if (size <= 1073741824)
        return QString::asprintf("%.2f MB", size / 1048576.0);
    return QString::asprintf("%.2f GB", size / 1073741824.0);
}

QString LongDateTimeText(const QDateTime &when)
{
    // The locale is fixed to Polish, so the day and month names do not follow the system locale.
    return QLocale(QLocale::Polish, QLocale::Poland).toString(when, QStringLiteral("dddd, d MMMM yyyy H:mm:ss"));
}

QString FileDescription(const QString &path)
{
    const QFileInfo fi(path);
    return QStringLiteral("plik %1\r\nzajmuje %2\r\nostatnio zapisany: %3")
        .arg(path, FileSizePreciseText(fi.size()), LongDateTimeText(fi.lastModified()));
}
