/*
 * Makes full backups by packing the database files, the settings file and the exceptions file into
 * a timestamped cabinet archive, which is checked by reading it back, and restores files from such
 * archives to where their databases live. MakeFullBackup ties BackupDir, FullBackupName,
 * FullBackupFiles and WriteFilesArchive together, logs each step to the backup report, and
 * remembers the archive and the day in the settings. RemindOfFullBackup compares that day with the
 * configured interval. Restoring goes through an installed window opener, which can use
 * RestoreItemsOf and RestoreArchiveItems, and ends with EndProgramAfterRestore, which stops list
 * saving before the installed end handler runs. Function-local statics hold the last archive, the
 * last extracted file and the two installed callbacks.
 */
#include "storage/fullbackup.h"

#include "base/duration.h"
#include "base/log.h"
#include "base/messageformat.h"
#include "base/messages.h"
#include "base/paths.h"
#include "base/qorerror.h"
#include "base/settings.h"
#include "base/status.h"
#include "platform/cabinet.h"
#include "rules/dates.h"
#include "rules/qordatetime.h"
#include "storage/backup.h"
#include "storage/databases.h"
#include "storage/datafile.h"
#include "storage/qorlist.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

namespace {

const QString kLastSection = QStringLiteral("-");
const QString kLastBackup = QStringLiteral("Kopia zapasowa");
// This value holds a QorDateTime day number, written both when a backup is made and when one is
// declined.
const QString kLastBackupDay = QStringLiteral("Kopia zapasowa - data");
// Backup steps are logged to this report file.
const QString kReport = QStringLiteral("raport.txt");

QString &lastFullBackup()
{
    static QString s;
    return s;
}

QString &lastExtracted()
{
    static QString s;
    return s;
}

RestoreWindowOpener &restoreWindow()
{
    static RestoreWindowOpener o;
    return o;
}

EndProgramHandler &endHandler()
{
    static EndProgramHandler h;
    return h;
}

void logBackup(const QString &text)
{
    AppendLogTo(kReport, text);
}

void rememberDeclinedOrDone()
{
    // The day is stored on a refusal as well as on success, so a declined question is not asked
    // again until another full interval has passed.
    RegWriteInt(kLastSection, kLastBackupDay, QorDateTime::today().day());
}

// The file's bytes for an archive; a file larger than an archive entry may be stops here.
QByteArray readForArchive(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw QorError(QStringLiteral("Nie mogę odczytać pliku: ") + file.errorString() + QStringLiteral("\r\n") + path);
    // The size is checked against the cabinet entry limit before reading, so an oversized file is
    // never loaded. A read error after readAll is still caught through file.error().
    if (file.size() > CurrentCabinetLimits().entryBytes)
        throw QorError(QStringLiteral("Plik jest za duży, by go spakować: ") + path);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw QorError(QStringLiteral("Nie mogę odczytać pliku: ") + file.errorString() + QStringLiteral("\r\n") + path);
    return bytes;
}

// Separators become '/' and a trailing slash is ensured, so a file name can be appended directly.
QString withSlash(const QString &folder)
{
    QString f = QDir::fromNativeSeparators(folder);
    if (!f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return f;
}

QString markupEscaped(const QString &text)
{
    return text.toHtmlEscaped();
}

} // namespace

// ---- names

QString FullBackupName(const QString &folder, const QDateTime &now, const std::function<int()> &random)
{
    // The stem has the form qorKopiaZapasowa_yyyyMMdd_HHmmss. On a clash, '-' and a random number
    // are appended and the check repeats, so two clashes give a stem ending like "-7-42".
    const QString base = withSlash(folder) + QStringLiteral("qorKopiaZapasowa_")
                         + now.toString(QStringLiteral("yyyyMMdd_HHmmss"));
    QString stem = base;
    while (QFileInfo::exists(stem + QStringLiteral(".qor")))
        stem += QLatin1Char('-') + QString::number(random());
    return stem + QStringLiteral(".qor");
}

bool IsGeneratedFullBackupName(const QString &fileName)
{
    // Accepts .qor or .cab in any case, with any number of suffixes of one or two digits, matching
    // names that FullBackupName makes with a random source in 0..99. Other files starting with
    // qorKopia do not match.
    static const QRegularExpression generated(QStringLiteral("^qorKopiaZapasowa_\\d{8}_\\d{6}(-\\d{1,2})*\\.(qor|cab)$"),
                                              QRegularExpression::CaseInsensitiveOption);
    return generated.match(fileName).hasMatch();
}

QString BackupDir()
{
    QString dir = CurrentBackupOptions().backupPath;
    // The fallback order is the configured path if it is a folder, then My Documents, then the
    // default data folder. The result, with a trailing slash, is written to the settings on every
    // call.
    if (dir.isEmpty() || !QFileInfo(dir).isDir())
        dir = MyDocumentsDir();
    // The program folder of an installed program cannot be written; the default data folder
    // is the program folder wherever that can be written.
    if (!QFileInfo(dir).isDir())
        dir = DefaultDataDir();
    dir = withSlash(dir);
    RegWriteString(QStringLiteral("QOR"), QStringLiteral("Ścieżka kopii zapasowych"), dir);
    return dir;
}

// ---- making a full backup

QStringList FullBackupFiles(const FullBackupRequest &request)
{
    QStringList candidates;
    // The extra file is added first, so on a name clash it wins over a database file.
    if (!request.extraFile.isEmpty())
        candidates << request.extraFile;
    // Databases are included when a set name is given or when there is no extra file. An extra
    // file without a set name is packed with only the settings and exceptions files.
    if (!request.setName.isEmpty() || request.extraFile.isEmpty()) {
        for (int id = 0; id < db::Count; ++id) {
            if (IsReferenceDatabase(id) && !request.includeReference)
                continue;
            const QString current = CurrentDatabasePath(id);
            // A database this run has not opened is taken from its remembered path.
            candidates << (current.isEmpty() ? RememberedDatabasePath(id) : current);
        }
    }
    // The settings and exceptions files are always appended last.
    candidates << IniFilePath() << NipExceptionsPath();

    QStringList files;
    QSet<QString> names;
    for (const QString &path : candidates) {
        const QFileInfo fi(path);
        if (path.isEmpty() || !fi.isFile())
            continue;
        // Entries are stored by plain file name: a second file of the same name would make
        // the archive ambiguous, so only the first is taken.
        if (names.contains(fi.fileName().toLower())) {
            logBackup(QStringLiteral("Cabber: pomijam drugi plik o tej samej nazwie ") + path);
            continue;
        }
        names.insert(fi.fileName().toLower());
        // Absolute paths make the later reads independent of the working folder.
        files << fi.absoluteFilePath();
    }
    return files;
}

void WriteFilesArchive(const QString &archive, const QStringList &files)
{
    QList<CabinetInput> inputs;
    for (int i = 0; i < files.size(); ++i) {
        const QFileInfo fi(files.at(i));
        inputs << CabinetInput{fi.fileName(), readForArchive(files.at(i)), fi.lastModified()};
        // The total is one more than the file count, leaving the last step for writing and
        // checking.
        ShowProgress(i + 1, int(files.size()) + 1);
    }
    // The whole archive is built in memory and written atomically, so a failure leaves any earlier
    // file at that path.
    WriteFileAtomically(archive, BuildCabinet(inputs));

    // What is on the disk now is what a restore will read.
    const CabinetReader back(archive);
    QList<int> all;
    for (int i = 0; i < back.entries().size(); ++i)
        all << i;
    // The count, names and bytes are compared in order; any difference throws, although the
    // written archive stays on disk.
    const QList<QByteArray> read = back.extract(all);
    bool same = read.size() == inputs.size();
    for (int i = 0; same && i < inputs.size(); ++i)
        same = back.entries().at(i).name == inputs.at(i).name && read.at(i) == inputs.at(i).bytes;
    if (!same)
        throw QorError(QStringLiteral("Zapisane archiwum różni się od spakowanych plików.\r\n") + archive);
}

bool MakeFullBackup(const FullBackupRequest &request)
{
    QElapsedTimer timer;
    timer.start();
    const BackupOptions &o = CurrentBackupOptions();
    // When full backups are turned off, this also counts as a refusal and records the day.
    if (!o.fullBackups
        || (request.askFirst
            && !Ask(QStringLiteral("Pora wykonać kopię zapasową. Czy mam ją zrobić teraz?\r\nKopia zapasowa zajmuje od 250kB "
                                   "do 1.5MB, powstanie w folderze Moje dokumenty i będzie zawierać wszystkie pliki danych, "
                                   "używane przez nasze programy. Zalecamy zrobienie takiej kopii. Zawsze będziesz mógł ją "
                                   "usunąć...")))) {
        rememberDeclinedOrDone();
        return false;
    }

    ShowStatus(QStringLiteral("Wykonuję kopię zapasową..."));
    // The destructor hides the status on every way out, including the early return and exceptions.
    struct Hide { ~Hide() { HideStatus(); } } hide;
    // The random source gives 0..99 for clash suffixes.
    const QString archive = FullBackupName(BackupDir(), QDateTime::currentDateTime(),
                                           [] { return int(QRandomGenerator::global()->bounded(100)); });
    logBackup(QStringLiteral("Cabber: ") + archive);
    // If the chosen name exists, nothing is written.
    if (QFileInfo::exists(archive)) {
        if (request.report)
            Inform(QStringLiteral("!Nie mogę wykonać kopii - plik istnieje.\r\n") + archive);
        return false;
    }
    logBackup(QStringLiteral("Cabber: START"));
    QString failure;
    try {
        const QStringList files = FullBackupFiles(request);
        ShowStatus(QStringLiteral("Wykonuję ") + archive);
        WriteFilesArchive(archive, files);
    } catch (const QorError &e) {
        failure = StripMessageMarks(e.text());
    } catch (const std::bad_alloc &) {
        failure = QStringLiteral("Brak pamięci.");
    }
    if (failure.isEmpty()) {
        logBackup(QStringLiteral("Cabber: CREATED"));
        lastFullBackup() = archive;
        RegWriteString(kLastSection, kLastBackup, archive);
        rememberDeclinedOrDone();
    } else {
        // Line breaks become spaces so the error takes one line of the report.
        logBackup(QStringLiteral("Cabber: ERROR ") + QString(failure).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
    }

    if (request.report) {
        // The size is shown as bytes divided by 1000, and the duration text is given 1000 more
        // than the elapsed milliseconds.
        if (failure.isEmpty())
            Inform(QStringLiteral("*Kopia zapasowa została wykonana pomyślnie.\r\n") + archive + QStringLiteral("\r\n- zajmuje: ")
                   + QString::number(QFileInfo(archive).size() / 1000) + QStringLiteral(" kB\r\nWykonanie tej kopii trwało ")
                   + CzasTrwania(timer.elapsed() + 1000));
        else
            Inform(QStringLiteral("!Nie udało się wykonać kopii zapasowej!\r\n") + failure);
    }
    // Clean-up runs only after a success and when the options allow deleting; the new archive is
    // always kept.
    if (failure.isEmpty() && request.cleanUp && (o.deleteFullAutomatically || o.deleteFullAsk))
        CleanUpOldFullBackups(BackupDir(), archive, QDate::currentDate());
    return failure.isEmpty();
}

QString LastFullBackup()
{
    return lastFullBackup();
}

int CleanUpOldFullBackups(const QString &folder, const QString &keep, const QDate &today)
{
    const BackupOptions &o = CurrentBackupOptions();
    const QDir dir(folder);
    QFileInfoList old;
    // The patterns only narrow the listing, and hidden and system files are included.
    // IsGeneratedFullBackupName decides which count as old, and the kept archive is excluded by
    // name regardless of case.
    for (const QString &pattern : {QStringLiteral("qorKopia*.qor"), QStringLiteral("qorKopia*.cab")}) {
        for (const QFileInfo &f : dir.entryInfoList({pattern}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
            if (IsGeneratedFullBackupName(f.fileName())
                && f.fileName().compare(QFileInfo(keep).fileName(), Qt::CaseInsensitive) != 0)
                old << f;
        }
    }
    // Each file past the age limit is passed to the callback: automatic mode deletes it without
    // asking, otherwise the user decides per file.
    return DeleteOldCopies(old, o.deleteFullAfterDays, today, [&o](const QFileInfo &f) {
        return o.deleteFullAutomatically
               || Ask(QStringLiteral("Czy mam usunąć starą, zapewne zbędną kopię zapasową?\r\nnazwa pliku: ")
                      + f.absoluteFilePath()
                      + QStringLiteral("\r\nUwaga: nie usuwaj tej kopii, jeśli nie jesteś pewien, czy jest zbędna. Nazwa "
                                       "pliku zawiera datę wykonania (rok i numer tygodnia), więc od razu zorientujesz się, "
                                       "czy jest bardzo stara, czy nie."));
    });
}

void RemindOfFullBackup(const QDate &today)
{
    const BackupOptions &o = CurrentBackupOptions();
    if (!o.fullBackups)
        return;
    // With no stored day (or 0), today is stored and no backup is made, so the first reminder
    // comes one interval later.
    const int last = RegReadInt(kLastSection, kLastBackupDay, 0);
    const int now = QorDateTime::fromDate(today).day();
    if (last <= 0) {
        RegWriteInt(kLastSection, kLastBackupDay, now);
        return;
    }
    // The interval is at least one day. With fullEveryDays 7 and a last day of 100, day 106
    // returns here and day 107 makes a backup; 0 or a negative value acts as 1.
    if (now - last < std::max(1, o.fullEveryDays))
        return;
    FullBackupRequest r;
    r.askFirst = true;
    r.cleanUp = true;
    r.report = true;
    MakeFullBackup(r);
}

// ---- the restore list

QList<FullBackupListing> ListFullBackups(const QString &folder)
{
    QList<FullBackupListing> list;
    const QDir dir(folder);
    // The leading wildcard also lists renamed copies that have text before the prefix. All .cab
    // files come first, then .qor, each group sorted by name.
    for (const QString &pattern : {QStringLiteral("*qorKopia*.cab"), QStringLiteral("*qorKopia*.qor")}) {
        for (const QFileInfo &f : dir.entryInfoList({pattern}, QDir::Files, QDir::Name))
            list << FullBackupListing{f.absoluteFilePath(), f.lastModified(), f.size()};
    }
    return list;
}

QString FullBackupListingText(const FullBackupListing &listing)
{
    // The path is escaped because the text is markup that also contains <br> and <b>.
    return markupEscaped(QDir::toNativeSeparators(listing.path)) + QStringLiteral("<br><b>")
           + OpisTerminu(QorDateTime::fromDateTime(listing.modified)) + QStringLiteral(", ") + FileSizeText(listing.size)
           + QStringLiteral("</b>");
}

void RestoreFromListedBackup(const QString &archive, bool backupFirst)
{
    if (!Ask(QStringLiteral("Czy spróbować odtworzyć dane z kopii zapasowej?\r\n") + archive))
        return;
    // backupFirst skips the question; if that backup fails, the user may still go on.
    if (backupFirst
        || Ask(QStringLiteral("Wykonać kopię zapasową aktualnie istniejących danych na wypadek, gdyby coś poszło nie tak?"))) {
        FullBackupRequest r;
        r.report = true;
        if (!MakeFullBackup(r)
            && !Ask(QStringLiteral("Nie udało się wykonać kopii zapasowej aktualnych danych. Czy mimo to odtwarzać dane z "
                                   "kopii?\r\nJeśli odtwarzanie się nie uda, obecnych danych nie będzie można odzyskać.")))
            return;
    }
    // The program ends only after the restore reported true and the user agreed.
    if (RestoreFromBackup(archive) && Ask(QStringLiteral("Aby zachować integralność danych, zamknę teraz program.")))
        EndProgramAfterRestore();
}

// ---- restoring files

QString RestoreTargetOf(const QString &fileName)
{
    // The file's current path wins; next comes a database not opened in this run whose remembered
    // file name matches regardless of case; otherwise the place is unknown and the result is
    // empty.
    const QString current = CurrentPathOfFile(fileName);
    if (!current.isEmpty())
        return current;
    // A database this run has not opened (the backup options of a one-shot run): its
    // remembered place, found without searching.
    for (int id = 0; id < db::Count; ++id) {
        if (!CurrentDatabasePath(id).isEmpty())
            continue;
        const QString remembered = RememberedDatabasePath(id);
        if (QFileInfo(remembered).fileName().compare(fileName, Qt::CaseInsensitive) == 0)
            return remembered;
    }
    return QString();
}

QList<RestoreItem> RestoreItemsOf(const CabinetReader &archive)
{
    QList<RestoreItem> items;
    for (int i = 0; i < archive.entries().size(); ++i) {
        const CabinetEntry &e = archive.entries().at(i);
        RestoreItem item;
        item.entry = i;
        item.name = e.name;
        item.target = RestoreTargetOf(e.name);
        item.registryName = RegistryNameOfFile(e.name);
        item.modified = e.modified;
        item.size = e.size;
        items << item;
    }
    return items;
}

bool RestoreArchiveItem(const CabinetReader &archive, const RestoreItem &item, const QString &detail)
{
    // The entry is looked up again by name rather than taken from item.entry.
    const int index = archive.indexOf(item.name);
    if (index < 0)
        StopWith(QStringLiteral("Nie znalazłem pliku w archiwum!\r\n") + ShownArchiveName(item.name));
    if (item.target.isEmpty())
        StopWith(QStringLiteral("Plik %1 nie należy do żadnej bazy programu, więc nie wiem, gdzie go odtworzyć.")
                     .arg(ShownArchiveName(item.name)));
    if (!Ask(QStringLiteral("Czy odtworzyć plik z kopii zapasowej? Aktualna zawartość tego pliku zostanie utracona!\r\n")
             + detail))
        return false;
    if (!CheckWriteAttributes(item.target))
        StopWith(QStringLiteral("Nie udało się odtworzyć pliku!\r\nAtrybuty pliku uniemożliwiają zapis.\r\n") + item.target);
    try {
        // A missing target folder is reported as an error rather than created.
        if (!QFileInfo(QFileInfo(item.target).absolutePath()).isDir())
            throw QorError(QStringLiteral("Katalog nie istnieje: ") + QFileInfo(item.target).absolutePath());
        WriteFileAtomically(item.target, archive.extract(index));
    } catch (const QorError &e) {
        StopWith(QStringLiteral("Nie udało się odtworzyć pliku!\r\n") + StripMessageMarks(e.text()));
    }
    AppendLog(QStringLiteral("Odtworzyłem plik ") + item.target + QStringLiteral(" z kopii ") + archive.path());
    return true;
}

int RestoreArchiveItems(const CabinetReader &archive, const QList<RestoreItem> &items)
{
    int restored = 0;
    for (const RestoreItem &item : items) {
        const QString detail = ShownArchiveName(item.name) + QStringLiteral("\r\n   jako    \r\n")
                               + (item.target.isEmpty() ? QStringLiteral("?") : item.target);
        try {
            // A declined item is simply not counted; the first error is shown and ends the loop,
            // so later items are not offered.
            if (RestoreArchiveItem(archive, item, detail))
                ++restored;
        } catch (const QorError &e) {
            Inform(e.text());
            break;
        }
    }
    return restored;
}

void FinishRestoreOfTicked(int restored)
{
    if (restored <= 0) {
        Inform(QStringLiteral("!Nie udało się odtworzyć żadnych plików!"));
        return;
    }
    Inform(QStringLiteral("!Liczba odtworzonych plików: %1\r\nAby odtworzone pliki zostały zachowane, program musi teraz "
                          "zakończyć pracę.")
               .arg(restored));
    // The restored count is shown before the program is ended through EndProgramAfterRestore.
    EndProgramAfterRestore();
}

bool RestoreFromBackup(const QString &archive)
{
    // Cleared at the start so LastExtractedFile is empty after any refused or failed attempt.
    lastExtracted().clear();
    if (!QFileInfo::exists(archive))
        StopWith(QStringLiteral("Plik nie istnieje!\r\n") + archive);
    // Without an installed opener, restoring stops with a message instead of opening a window.
    if (!restoreWindow())
        StopWith(QStringLiteral("Odtwarzanie plików z kopii zapasowej nie jest dostępne w tym trybie pracy programu."));
    return restoreWindow()(archive);
}

void SetRestoreWindowOpener(RestoreWindowOpener opener)
{
    restoreWindow() = std::move(opener);
}

bool ExtractFileFromBackup(const QString &archive, const QString &name, const QString &target)
{
    lastExtracted().clear();
    if (!QFileInfo::exists(archive))
        StopWith(QStringLiteral("Plik nie istnieje!\r\n") + archive);
    if (name.isEmpty())
        StopWith(QStringLiteral("Nie podano nazwy pliku!"));
    if (target.isEmpty())
        StopWith(QStringLiteral("Nie podano lokalizacji docelowej!"));
    if (QFileInfo::exists(target)
        && !Ask(QStringLiteral("Plik docelowy już istnieje. Czy chcesz utracić całą jego zawartość??\r\n") + target))
        return false;
    QString failure;
    try {
        const CabinetReader reader(archive);
        const int index = reader.indexOf(name);
        if (index < 0)
            StopWith(QStringLiteral("Nie znalazłem pliku ") + ShownArchiveName(name) + QStringLiteral("\r\nw archiwum \r\n")
                     + archive);
        if (!CheckWriteAttributes(target))
            throw QorError(QStringLiteral("Atrybuty pliku uniemożliwiają zapis.\r\n") + target);
        WriteFileAtomically(target, reader.extract(index));
    } catch (const QorError &e) {
        // An error whose text starts with '%' is rethrown unchanged; any other becomes a message
        // and false.
        if (e.text().startsWith(QLatin1Char('%')))
            throw;
        failure = StripMessageMarks(e.text());
    }
    if (!failure.isEmpty()) {
        Inform(QStringLiteral("!Nie udało się odtworzyć pliku!\r\n") + failure);
        return false;
    }
    lastExtracted() = target;
    Inform(QStringLiteral("*Plik wypakowano pomyślnie, rozmiar: ") + FileSizeText(QFileInfo(target).size(), true));
    return true;
}

QString LastExtractedFile()
{
    return lastExtracted();
}

void EndProgramAfterRestore()
{
    // This runs before the handler, so it takes effect even when no handler is installed.
    StopSavingLists();
    if (endHandler())
        endHandler()();
}

void SetEndProgramHandler(EndProgramHandler handler)
{
    endHandler() = std::move(handler);
}

// ---- at program exit

void RenameLeftoverCopy(const QString &folder, const QDateTime &now)
{
    // A leftover !!kopia.qor in the folder is renamed to a .log name stamped to the minute. If
    // that name already exists, the copy stays as it is; a failed rename is only logged.
    const QString copy = withSlash(folder) + QStringLiteral("!!kopia.qor");
    if (!QFileInfo(copy).isFile())
        return;
    const QString target = copy + now.toString(QStringLiteral("_yyMMdd_HHmm_")) + QStringLiteral(".log");
    if (!QFileInfo::exists(target) && !QFile::rename(copy, target))
        AppendLog(QStringLiteral("Nie udało się zmienić nazwy pliku ") + copy);
}
