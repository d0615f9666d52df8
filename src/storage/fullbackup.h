#pragma once
// Full backups: one cabinet archive of the data files (the working databases, optionally the
// reference databases and an extra file, with the settings and NIP exception files) in the
// backup folder, the clean-up of old ones, the list of backups that can be restored, and the
// restore of single files from an archive.
//
// An archive is built in memory, written under a temporary name beside its place, renamed
// over it and then read back and compared; a failed or interrupted write leaves no archive
// the restore list would offer. A restored file is taken from the archive into memory, checked
// and only then written over its target in the same way; the target is always the file's own
// place (a database's current path, the settings or NIP exception file), never a path made
// from a name found in the archive.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class CabinetReader;

// ---- names

// "qorKopiaZapasowa_yyyymmdd_hhnnss.qor" in the folder. While that file exists, "-" and a
// random number 0..99 go before the extension, repeated until the name is free (so every
// backup keeps the extension the restore list looks for).
QString FullBackupName(const QString &folder, const QDateTime &now, const std::function<int()> &random);
// Names the clean-up may delete: "qorKopiaZapasowa_" + 8 digits + "_" + 6 digits, any number
// of "-" + 1 or 2 digits, ".qor" or ".cab" (letter case aside). A user's own file that only
// begins with "qorKopia" is never one of them.
bool IsGeneratedFullBackupName(const QString &fileName);

// The full-backup folder: the "Ścieżka kopii zapasowych" option when it is an existing folder,
// else My Documents, else the program folder; ends with "/". Written to HKCU "QOR" under
// "Ścieżka kopii zapasowych" each time.
QString BackupDir();

// ---- making a full backup

struct FullBackupRequest
{
    QString setName;           // not empty: every database is included even with an extra file
    QString extraFile;         // a file to add first (the running program before an update)
    bool askFirst = false;     // "Pora wykonać kopię zapasową..." before anything else
    bool includeReference = false;
    bool cleanUp = false;      // old generated backups afterwards
    bool report = false;       // success or failure told to the user
};

// The files a full backup holds, each only when it exists, first occurrence of a file name
// kept: the extra file; the databases 0..43 (the reference ones only when asked for) at their
// current paths (or, for a database this run has not opened, at its remembered path: nothing
// is searched); the settings file and the NIP exceptions file.
QStringList FullBackupFiles(const FullBackupRequest &request);

// Makes the archive in BackupDir. False when full backups are off, the user declined (both
// store today's day number as "Kopia zapasowa - data") or the archive could not be written
// (logged in "raport.txt" with the reason, and told when reporting).
bool MakeFullBackup(const FullBackupRequest &request);
// The archive made last in this run, empty when none.
QString LastFullBackup();

// Writes the archive of the files (stored under their plain names) atomically and reads it
// back: every entry must come back byte for byte. Raises QorError with the reason.
void WriteFilesArchive(const QString &archive, const QStringList &files);

// Deletes the old generated full backups of the folder ("qorKopia*.qor", then "qorKopia*.cab",
// only names of the generated form, never `keep`): those at least "Kasuj duże kopie po dniach"
// days old, each after asking unless "Kasuj duże kopie automatycznie" is on. Failed deletions
// are reported one by one; the total is reported at the end. Returns the number deleted.
int CleanUpOldFullBackups(const QString &folder, const QString &keep, const QDate &today);

// The program's reminder: when full backups are on and the last one ("Kopia zapasowa -
// data") is at least "Duże kopie co dni" days old, offers a backup of the working databases
// (asking first, cleaning up, reporting). A profile that never recorded a date records today
// instead, so the first reminder comes one interval after the first run.
void RemindOfFullBackup(const QDate &today);

// ---- the restore list

struct FullBackupListing
{
    QString path;
    QDateTime modified;
    qint64 size = 0;
};
// The backups of the folder: "*qorKopia*.cab", then "*qorKopia*.qor", plain files only.
QList<FullBackupListing> ListFullBackups(const QString &folder);
// "path<br><b>when, size</b>" with the path escaped for the mark-up.
QString FullBackupListingText(const FullBackupListing &listing);

// The restore list's action for one backup: asks whether to restore from it, makes the
// pre-restore backup (or asks for one when `backupFirst` is off); a pre-restore backup that
// could not be made is told and the user asked whether to go on. Then RestoreFromBackup; when
// that restored files and the user agrees, the program ends (EndProgramAfterRestore).
void RestoreFromListedBackup(const QString &archive, bool backupFirst);

// ---- restoring files

// The place a file of an archive is restored to: the current path of the database of that
// file name (a database not opened in this run: its remembered path), or the settings, NIP
// exceptions or interest-rate file of that name; empty for any other name.
QString RestoreTargetOf(const QString &fileName);

struct RestoreItem
{
    int entry = -1;            // index in the archive's table of contents
    QString name;              // the stored name (a plain file name)
    QString target;            // RestoreTargetOf(name); empty when the file belongs nowhere
    QString registryName;      // of its database, or "(nieznany plik!)"
    QDateTime modified;
    qint64 size = 0;
};
QList<RestoreItem> RestoreItemsOf(const CabinetReader &archive);

// Restores one file after asking "Czy odtworzyć plik z kopii zapasowej?..." (with `detail`);
// false when the user declined. Raises the stop messages "Nie znalazłem pliku w archiwum!",
// "Nie udało się odtworzyć pliku!" with the reason, or the one of a file that belongs nowhere.
// The target's attributes are checked first; the old file stays until the new one is
// complete.
bool RestoreArchiveItem(const CabinetReader &archive, const RestoreItem &item, const QString &detail);
// Restores the items one after another (asking for each); returns how many were restored.
// The stop message of one item is shown and ends the series (the files restored before it
// stay restored and count).
int RestoreArchiveItems(const CabinetReader &archive, const QList<RestoreItem> &items);
// "Liczba odtworzonych plików: N..." and the end of the program, or "Nie udało się odtworzyć
// żadnych plików!" for none.
void FinishRestoreOfTicked(int restored);

// Opens the restore window of the archive (installed by the windows; without one, stops).
// Clears LastExtractedFile; a missing archive stops with "Plik nie istnieje!". True when a
// file was restored through a single line and the window then closed.
bool RestoreFromBackup(const QString &archive);
using RestoreWindowOpener = std::function<bool(const QString &archive)>;
void SetRestoreWindowOpener(RestoreWindowOpener opener);

// Extracts one named file of the archive over `target` (the database browser's import):
// asks before replacing an existing target, checks its attributes, writes it atomically and
// reports the size. False on No or on failure (told); LastExtractedFile is the target after
// success and empty otherwise.
bool ExtractFileFromBackup(const QString &archive, const QString &name, const QString &target);
QString LastExtractedFile();

// After restored files: the program must end without saving any list, or the data in memory
// would overwrite them. Stops every later save (they return false, logged), then runs the
// handler the program installed (the desktop quits its event loops). Tests install their own.
void EndProgramAfterRestore();
using EndProgramHandler = std::function<void()>;
void SetEndProgramHandler(EndProgramHandler handler);

// ---- at program exit

// "!!kopia.qor" in the folder (a file of the maker's other programs) is renamed to its name
// followed by "_yymmdd_hhmm_" and ".log"; an existing file of that name is not replaced.
void RenameLeftoverCopy(const QString &folder, const QDateTime &now);
