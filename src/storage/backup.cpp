/*
 * Makes the small backups taken before a data file is replaced and the emergency copies of
 * unreadable files, and holds the backup options and the run's termination flag. MakeSmallBackup
 * names the copy from the year, month and day, writes it through a temporary file and then, when
 * enabled, passes older generated copies to DeleteOldCopies. MakeDamagedFileCopy records each
 * damaged file in a table that lasts for the run and that FoundDamaged reads, and it reuses an
 * existing copy with identical bytes. The options live in one process-wide BackupOptions that
 * ReadBackupOptions fills from the settings and WriteBackupOptions stores back.
 */
#include "storage/backup.h"

#include "base/messages.h"
#include "base/qorerror.h"
#include "base/settings.h"
#include "rules/qordatetime.h"
#include "storage/datafile.h"
#include "storage/fullbackup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <filesystem>

namespace {
// Settings section for every backup option read or written here.
const QString kSection = QStringLiteral("Kopie zapasowe");
// Set through SetProgramTerminating; MakeSmallBackup skips its clean-up while it is true.
bool g_terminating = false;

// Splits the text with SplitMessage into a headline and a detail and shows them in a message
// dialog.
void inform(const QString &text)
{
    MessageRequest r;
    SplitMessage(text, &r.headline, &r.detail);
    ShowMessageDialog(r);
}

// Copies over an existing target: to a temporary name first, then renamed over it in one
// step, so the old copy stays whole until the new one takes its place and a failed copy
// never leaves a half-written backup under the real name.
bool copyReplacing(const QString &source, const QString &target, QString *reason)
{
    // QFile::copy does not overwrite an existing file, so a leftover temporary of the same name is
    // removed first.
    const QString temp = target + QStringLiteral(".tmp~");
    QFile::remove(temp);
    if (!QFile::copy(source, temp)) {
        QFile::remove(temp);
        if (reason)
            *reason = WriteFailureReason(temp, QFileInfo(source).size());
        return false;
    }
    std::error_code error;
    // Both names are converted with the file-name encoding; std::filesystem::rename replaces an
    // existing target, which QFile::rename would refuse to do.
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(temp).toStdString()),
                            std::filesystem::path(QFile::encodeName(target).toStdString()), error);
    if (error) {
        QFile::remove(temp);
        if (reason)
            *reason = WriteFailureReason(target, QFileInfo(source).size());
        return false;
    }
    return true;
}

// Temporary small-backup copies of the file that a run killed between copy and rename left.
void removeStrayTemporaries(const QString &dataFile)
{
    const QFileInfo fi(dataFile);
    // Matches names such as "Kopia 2423 dane.dat.tmp~" for this data file only, hidden files
    // included.
    for (const QFileInfo &f : fi.absoluteDir().entryInfoList({QStringLiteral("Kopia * ") + fi.fileName() + QStringLiteral(".tmp~")},
                                                             QDir::Files | QDir::Hidden))
        QFile::remove(f.absoluteFilePath());
}

QHash<QString, QString> &damagedFiles()
{
    // Maps a data file's absolute path to the path of its emergency copy, or to an empty string
    // while no copy has been written; it lasts for the run only.
    static QHash<QString, QString> files;
    return files;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened yields an empty array, which is then compared and copied like
    // any other content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

BackupOptions &CurrentBackupOptions()
{
    // One shared instance, default-constructed on first use and filled by ReadBackupOptions.
    static BackupOptions options;
    return options;
}

bool ParseBackupBool(const QString &text, bool defaultValue)
{
    // Only a null string gives the default; any text not in the list below, "NIE" included, reads
    // as false.
    if (text.isNull())
        return defaultValue;
    static const QStringList yes = {QStringLiteral("tak"), QStringLiteral("1"), QStringLiteral("yes"),
                                    QStringLiteral("ok"), QStringLiteral("true"), QStringLiteral("prawda")};
    return yes.contains(text.toLower());
}

static bool readBool(const QString &name, bool def)
{
    // The default is passed in its stored spelling, "TAK" or "NIE", so ParseBackupBool sees it as
    // text.
    return ParseBackupBool(RegReadString(kSection, name, def ? QStringLiteral("TAK") : QStringLiteral("NIE")), def);
}

void ReadBackupOptions()
{
    BackupOptions &o = CurrentBackupOptions();
    // A default-constructed BackupOptions supplies the default for each setting.
    const BackupOptions d;
    o.fullBackups = readBool(QStringLiteral("Wykonuj duże kopie"), d.fullBackups);
    o.deleteFullAutomatically = readBool(QStringLiteral("Kasuj duże kopie automatycznie"), d.deleteFullAutomatically);
    o.deleteFullAsk = readBool(QStringLiteral("Kasuj duże kopie zapytaj"), d.deleteFullAsk);
    o.fullEveryDays = RegReadInt(kSection, QStringLiteral("Duże kopie co dni"), d.fullEveryDays);
    o.deleteFullAfterDays = RegReadInt(kSection, QStringLiteral("Kasuj duże kopie po dniach"), d.deleteFullAfterDays);
    o.backupPath = RegReadString(kSection, QStringLiteral("Ścieżka kopii zapasowych"), QString());
    // An empty stored path falls back to BackupDir().
    if (o.backupPath.isEmpty())
        o.backupPath = BackupDir();
    o.smallBackups = readBool(QStringLiteral("Wykonuj małe kopie"), d.smallBackups);
    o.deleteSmallAutomatically = readBool(QStringLiteral("Kasuj małe kopie automatycznie"), d.deleteSmallAutomatically);
    o.deleteSmallAfterDays = RegReadInt(kSection, QStringLiteral("Kasuj małe kopie po dniach"), d.deleteSmallAfterDays);
}

void WriteBackupOptions()
{
    const BackupOptions &o = CurrentBackupOptions();
    auto b = [](bool v) { return v ? QStringLiteral("TAK") : QStringLiteral("NIE"); };
    RegWriteString(kSection, QStringLiteral("Wykonuj duże kopie"), b(o.fullBackups));
    RegWriteString(kSection, QStringLiteral("Kasuj duże kopie automatycznie"), b(o.deleteFullAutomatically));
    RegWriteString(kSection, QStringLiteral("Kasuj duże kopie zapytaj"), b(o.deleteFullAsk));
    RegWriteInt(kSection, QStringLiteral("Duże kopie co dni"), o.fullEveryDays);
    RegWriteInt(kSection, QStringLiteral("Kasuj duże kopie po dniach"), o.deleteFullAfterDays);
    // An empty path is not written, so the stored value stays as it was.
    if (!o.backupPath.isEmpty())
        RegWriteString(kSection, QStringLiteral("Ścieżka kopii zapasowych"), o.backupPath);
    RegWriteString(kSection, QStringLiteral("Wykonuj małe kopie"), b(o.smallBackups));
    RegWriteString(kSection, QStringLiteral("Kasuj małe kopie automatycznie"), b(o.deleteSmallAutomatically));
    RegWriteInt(kSection, QStringLiteral("Kasuj małe kopie po dniach"), o.deleteSmallAfterDays);
}

void SetProgramTerminating(bool terminating)
{
    g_terminating = terminating;
}

bool ProgramTerminating()
{
    return g_terminating;
}

QString SmallBackupName(const QString &dataFile, const QDate &day)
{
    const QFileInfo fi(dataFile);
    QString dir = fi.path();
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    // The number is the year mod 100 followed by month × 7 + day div 7, so copies made in the same
    // part of a month share one name and replace each other: 15 March 2024 gives 24 and 21 + 2 =
    // 23, hence "Kopia 2423 dane.dat"; days 14 to 20 all give 23, and the 21st gives 24.
    return dir + QStringLiteral("Kopia %1%2 %3").arg(day.year() % 100).arg(day.month() * 7 + day.day() / 7).arg(fi.fileName());
}

QString DamagedCopyName(const QString &dataFile, const QDateTime &now, int random)
{
    // The time stamp is formatted as yyMMdd_hhmmss_, and the number is placed directly before the
    // file name with no separator.
    return QStringLiteral("_akz_") + now.toString(QStringLiteral("yyMMdd_hhmmss_")) + QString::number(random)
           + QFileInfo(dataFile).fileName() + QStringLiteral(".akz");
}

bool IsGeneratedSmallBackupName(const QString &fileName, const QString &dataFileName)
{
    // The data file's name is escaped so that its dots match literally, and the whole name must
    // match from start to end.
    const QRegularExpression generated(QStringLiteral("^Kopia \\d{2,4} ") + QRegularExpression::escape(dataFileName) + QLatin1Char('$'),
                                       QRegularExpression::CaseInsensitiveOption);
    return generated.match(fileName).hasMatch();
}

double CopyAgeInDays(const QDateTime &modified, const QDate &today)
{
    // Both times are converted to QorDateTime values and subtracted, measured against the start of
    // today rather than the present moment.
    return QorDateTime::fromDateTime(today.startOfDay()).value() - QorDateTime::fromDateTime(modified).value();
}

int DeleteOldCopies(const QFileInfoList &files, int days, const QDate &today,
                    const std::function<bool(const QFileInfo &)> &confirm)
{
    qint64 total = 0;
    int count = 0;
    for (const QFileInfo &f : files) {
        // confirm is asked only about copies that are old enough, because the age test comes first
        // in the ||.
        if (CopyAgeInDays(f.lastModified(), today) < days || !confirm(f))
            continue;
        // The size is read before removal, because the file is gone afterwards.
        const qint64 size = f.size();
        if (QFile::remove(f.absoluteFilePath())) {
            total += size;
            ++count;
        } else {
            inform(QStringLiteral("!Nie udało się usunąć pliku!\r\n") + f.absoluteFilePath());
        }
    }
    // The summary appears only when at least one file was removed and those files held some bytes;
    // the size is given in units of 1000 bytes, rounded down, so 2500 bytes show as 2 kB.
    if (count > 0 && total > 0)
        inform(QStringLiteral("*Usunąłem stare, niepotrzebne kopie zapasowe.\r\nLiczba usuniętych plików: %1\r\n"
                              "Zaoszczędziłem ogółem: %2 kB")
                   .arg(count)
                   .arg(total / 1000));
    return count;
}

bool MakeSmallBackup(const QString &dataFile, bool cleanUp, QString *reason)
{
    const BackupOptions &o = CurrentBackupOptions();
    // No copy is made for a missing path or a directory, or when small backups are off.
    if (!QFileInfo(dataFile).isFile() || !o.smallBackups)
        return false;
    const QDate today = QDate::currentDate();
    const QString copy = SmallBackupName(dataFile, today);
    // Leftover temporaries from copies of any day are removed before the new copy is written.
    removeStrayTemporaries(dataFile);
    const bool made = copyReplacing(dataFile, copy, reason);
    // Clean-up runs only after a successful copy, when the caller asks for it, while the program
    // is not ending, and when automatic deletion is on.
    if (!made || !cleanUp || ProgramTerminating() || !o.deleteSmallAutomatically)
        return made;

    const QFileInfo fi(dataFile);
    QFileInfoList old;
    // System files are listed too; only the names that IsGeneratedSmallBackupName accepts for this
    // data file are kept.
    for (const QFileInfo &f : fi.absoluteDir().entryInfoList({QStringLiteral("Kopia *")},
                                                             QDir::Files | QDir::Hidden | QDir::System)) {
        // The copy just made is excluded by name, compared ignoring letter case, so the clean-up
        // never deletes the current backup.
        if (IsGeneratedSmallBackupName(f.fileName(), fi.fileName())
            && f.fileName().compare(QFileInfo(copy).fileName(), Qt::CaseInsensitive) != 0)
            old << f;
    }
    // Small copies are deleted without asking.
    DeleteOldCopies(old, o.deleteSmallAfterDays, today, [](const QFileInfo &) { return true; });
    // Returns true even when some deletions failed; DeleteOldCopies reports those one by one.
    return true;
}

bool MakeDamagedFileCopy(const QString &dataFile, QString *madeCopy)
{
    const QFileInfo fi(dataFile);
    const QString key = fi.absoluteFilePath();
    const QDir dir = fi.absoluteDir();
    // The whole file is read once and used both for the comparison and as the content of the copy.
    const QByteArray bytes = readAll(dataFile);
    // A damaged file met again (every run that opens it meets it) is copied only once.
    for (const QFileInfo &f : dir.entryInfoList({QStringLiteral("_akz_*") + fi.fileName() + QStringLiteral(".akz")},
                                                QDir::Files | QDir::Hidden, QDir::Name)) {
        // Sizes are compared first, so an existing copy's content is read only when the lengths
        // match.
        if (f.size() == bytes.size() && readAll(f.absoluteFilePath()) == bytes) {
            damagedFiles().insert(key, f.absoluteFilePath());
            if (madeCopy)
                *madeCopy = f.absoluteFilePath();
            return true;
        }
    }
    // Another damaged content met in the same second may have drawn the same number: the
    // next free number is taken, so no copy is ever given up for its name.
    const QDateTime now = QDateTime::currentDateTime();
    // The numbers run through 0 to 78 from a random start and wrap around, for example from 77:
    // 77, 78, 0, 1 and so on; once all 79 are taken, k itself (79, 80, …) is used.
    const int first = int(QRandomGenerator::global()->bounded(79));
    QString target;
    // target starts empty, so at least one name is always built.
    for (int k = 0; target.isEmpty() || QFileInfo::exists(target); ++k)
        target = dir.absoluteFilePath(DamagedCopyName(dataFile, now, k < 79 ? (first + k) % 79 : k));
    // The file is recorded as damaged before the write, so FoundDamaged reports it, with an empty
    // copy path, if the write fails.
    damagedFiles().insert(key, QString());
    try {
        // A QorError thrown by the write is shown together with both paths and the error's text,
        // and the function returns false.
        WriteFileAtomically(target, bytes);
    } catch (const QorError &e) {
        inform(QStringLiteral("!Nie udało się wykonać awaryjnej kopii zapasowej!\r\n") + dataFile + QStringLiteral("\r\n")
               + target + QStringLiteral("\r\n") + e.text());
        return false;
    }
    damagedFiles().insert(key, target);
    if (madeCopy)
        *madeCopy = target;
    return true;
}

bool FoundDamaged(const QString &dataFile, QString *copy)
{
    // The lookup uses the absolute path, the same key MakeDamagedFileCopy uses, so relative and
    // absolute forms of one path find the same entry.
    const auto it = damagedFiles().constFind(QFileInfo(dataFile).absoluteFilePath());
    if (it == damagedFiles().constEnd())
        return false;
    if (copy)
        *copy = it.value();
    return true;
}
