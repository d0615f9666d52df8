#pragma once
// The pieces of the backups that the load and save procedures call: the small backup made
// before a data file is replaced (with its clean-up of old copies) and the copy of a file
// that cannot be read. Also the backup options they read.
#include <QDate>
#include <QFileInfo>
#include <QString>

#include <functional>

struct BackupOptions
{
    bool fullBackups = true;           // "Wykonuj duże kopie"
    bool deleteFullAutomatically = false; // "Kasuj duże kopie automatycznie"
    bool deleteFullAsk = true;         // "Kasuj duże kopie zapytaj"
    int fullEveryDays = 14;            // "Duże kopie co dni"
    int deleteFullAfterDays = 21;      // "Kasuj duże kopie po dniach"
    QString backupPath;                // "Ścieżka kopii zapasowych" (full backups; not used here)
    bool smallBackups = true;          // "Wykonuj małe kopie"
    bool deleteSmallAutomatically = false; // "Kasuj małe kopie automatycznie"
    int deleteSmallAfterDays = 21;     // "Kasuj małe kopie po dniach"
};

// The options in force for the whole run.
BackupOptions &CurrentBackupOptions();
// Registry HKCU "Kopie zapasowe"; booleans written "TAK"/"NIE", read true for "tak", "1",
// "yes", "ok", "true", "prawda" in any letter case.
void ReadBackupOptions();
void WriteBackupOptions();
bool ParseBackupBool(const QString &text, bool defaultValue);

// Set while the program ends; the small-backup clean-up is skipped then.
void SetProgramTerminating(bool terminating);
bool ProgramTerminating();

// "Kopia " + yy + (month × 7 + day div 7) + " " + file name, in the data file's folder.
QString SmallBackupName(const QString &dataFile, const QDate &day);
// "_akz_" + "yymmdd_hhmmss_" + random 0..78 + file name + ".akz" (no folder).
QString DamagedCopyName(const QString &dataFile, const QDateTime &now, int random);

// True for the names MakeSmallBackup gives copies of that data file: "Kopia ", the two
// numbers (2 to 4 digits), a blank and the data file's name (letter case aside). The clean-up
// deletes only these, never a user's own "Kopia moich danych ..." beside them.
bool IsGeneratedSmallBackupName(const QString &fileName, const QString &dataFileName);

// The age of a copy in days: today at midnight minus its modification time (20.9 for a copy
// written 20 days and 21.6 hours before today's midnight).
double CopyAgeInDays(const QDateTime &modified, const QDate &today);
// Deletes the files at least `days` old that `confirm` agrees to, one by one: a failed
// deletion is told with "Nie udało się usunąć pliku!" and the others go on; when anything
// was deleted, the count and the space saved are told. Returns the number deleted.
int DeleteOldCopies(const QFileInfoList &files, int days, const QDate &today,
                    const std::function<bool(const QFileInfo &)> &confirm);

// Copies the data file to its small-backup name (replacing an older copy of that name) when
// small backups are on; with clean-up and "Kasuj małe kopie automatycznie", deletes the
// copies older than "Kasuj małe kopie po dniach". True when the copy was made; false when
// small backups are off or the copy failed, with the reason in `reason` for a failure. The
// copy is written under a temporary name and renamed over the old one, so an older copy
// stays in place until the new one is whole; temporary copies a killed run left are removed.
bool MakeSmallBackup(const QString &dataFile, bool cleanUp, QString *reason = nullptr);
// Copies an unreadable data file beside it under its emergency name, once per distinct
// content: a copy already there with the same bytes is used again. True when a copy is
// there; its path in `madeCopy`. The file is remembered as damaged for this run either way.
bool MakeDamagedFileCopy(const QString &dataFile, QString *madeCopy = nullptr);
// Whether the file was found damaged in this run, and the path of its copy (empty when the
// copy could not be made).
bool FoundDamaged(const QString &dataFile, QString *copy = nullptr);
