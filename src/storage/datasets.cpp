/*
 * Keeps the path of one data-set archive in memory and in the settings, and moves the working
 * databases' files between that archive and their places on disk. While a path is active,
 * SetActiveDataSet and ReadActiveDataSet install WriteDataSet as SaveAll's data-set step, so every
 * save repacks the archive. CloseCurrentDataSet relies on this by calling SaveAll. OpenDataSet
 * works in three phases: extract and trial-load every entry, replace the files while recording
 * their former contents, then reload the lists, undoing the replacements if one write fails.
 * Function-local statics hold the path, the change hook, the file chooser and the other-programs
 * check; the last three are empty until installed.
 */
#include "storage/datasets.h"

#include "base/log.h"
#include "base/messageformat.h"
#include "base/messages.h"
#include "base/paths.h"
#include "base/qorerror.h"
#include "base/settings.h"
#include "base/status.h"
#include "platform/cabinet.h"
#include "storage/databases.h"
#include "storage/datafile.h"
#include "storage/fullbackup.h"
#include "storage/qorlist.h"
#include "storage/qortypes.h"

#include <QFile>
#include <QFileInfo>

#include <memory>
#include <optional>
#include <vector>

namespace {

// The active path is stored in the settings under this section and value name.
const QString kSection = QStringLiteral("- Ścieżki");
const QString kValue = QStringLiteral("Zestaw danych");
const QString kFilter = QStringLiteral("Zestawy danych qor (*.qor);;Kopie zapasowe CAB (*.cab)");
const QString kDefaultName = QStringLiteral("Mój zestaw danych.qor");

QString &active()
{
    static QString s;
    return s;
}

std::function<void()> &changedHook()
{
    static std::function<void()> h;
    return h;
}

FileChooser &chooser()
{
    static FileChooser c;
    return c;
}

std::function<bool()> &otherPrograms()
{
    static std::function<bool()> c;
    return c;
}

void notifyChanged()
{
    if (changedHook())
        changedHook()();
}

// The dialog starts in the default data folder with the default file name. Without an installed
// chooser the result is an empty path, which every caller treats as a cancel.
QString choose(bool save, const QString &caption)
{
    FileChoice c;
    c.save = save;
    c.caption = caption;
    c.folder = DefaultDataDir();
    c.fileName = kDefaultName;
    c.filter = kFilter;
    return chooser() ? chooser()(c) : QString();
}

// The working databases in the order they were opened (SaveAll's order).
QList<tQorList *> workingLists()
{
    QList<tQorList *> lists;
    // Reference databases are left out, so a data set never carries or replaces them.
    for (tQorList *l : MainDatabases())
        if (!IsReferenceDatabase(l->DatabaseId))
            lists << l;
    return lists;
}

QString pathOf(const tQorList *list)
{
    // A list without its own FileName falls back to its database's current path. When both are
    // empty the result is empty, and callers skip such lists.
    return list->FileName.isEmpty() ? CurrentDatabasePath(list->DatabaseId) : list->FileName;
}

// A new empty list of the same class, to try the archive's bytes on before the real list
// is touched; nullptr when the class cannot be made from the type registry.
std::unique_ptr<tQorList> emptyLike(const tQorList &list)
{
    // The class is looked up by name in the type registry. An id of 0 means unregistered; a
    // registered type whose instance is not a tQorList also gives nullptr.
    const quint16 id = RegisteredTypeId(list.className());
    const tQorRecObject *type = id ? FindRegisteredType(id) : nullptr;
    std::unique_ptr<QorPersistent> made = type ? type->create() : nullptr;
    auto *typed = dynamic_cast<tQorList *>(made.get());
    if (!typed)
        return nullptr;
    // Ownership moves from made to result only after the cast succeeds, so an object of the wrong
    // type is still deleted when made goes out of scope.
    made.release();
    std::unique_ptr<tQorList> result(typed);
    // The header width is copied so the trial list reads the bytes in the same format as the real
    // one.
    result->WideHeader = list.WideHeader;
    return result;
}

void checkReadsAsList(const tQorList &list, const QByteArray &bytes, const QString &name)
{
    std::unique_ptr<tQorList> trial = emptyLike(list);
    // When no empty list can be made, the entry is accepted without a trial read.
    if (!trial)
        return;
    try {
        tQorStream s(bytes);
        s.WideHeader = trial->WideHeader;
        // Loading into the throwaway list proves the bytes parse while the real list stays
        // untouched. Any load error is rethrown with the entry's shown name.
        trial->Load(s);
    } catch (const QorError &e) {
        throw QorError(QStringLiteral("plik %1 w zestawie jest uszkodzony: %2").arg(ShownArchiveName(name), e.text()));
    }
}

// Each line goes both to the log and to the report the user may ask for at the end of OpenDataSet.
void report(QStringList &lines, const QString &text)
{
    AppendLog(text);
    lines << text;
}

// One data file's replacement, remembered so that it can be undone.
struct Replaced
{
    QString path;
    // undo uses this to choose between writing the old bytes back and removing the file.
    std::optional<QByteArray> before; // nothing: the file did not exist
    // undo puts this time back after rewriting the file.
    QDateTime modified;
};

void writeReplacing(const QString &path, const QByteArray &bytes, std::vector<Replaced> &done)
{
    // The old modification time is read before anything is written; for a missing file QFileInfo
    // gives an invalid time.
    Replaced r{path, std::nullopt, QFileInfo(path).lastModified()};
    if (QFileInfo::exists(path)) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            throw QorError(f.errorString() + QStringLiteral("\r\n") + path);
        // The old contents are held in memory so undo can write them back.
        r.before = f.readAll();
    }
    // A refusal throws before anything is written or recorded.
    if (!CheckWriteAttributes(path))
        throw QorError(QStringLiteral("Atrybuty pliku uniemożliwiają zapis.\r\n") + path);
    WriteFileAtomically(path, bytes);
    // The entry is recorded only after the write succeeded, so undo never touches a file that was
    // not replaced.
    done.push_back(std::move(r));
}

// Puts the replaced files back, newest first, with their modification times (the lists'
// checks for changes made by another program compare them); false when any could not be.
bool undo(const std::vector<Replaced> &done)
{
    bool all = true;
    // Entries are undone in reverse order of replacement.
    for (auto it = done.rbegin(); it != done.rend(); ++it) {
        try {
            if (it->before) {
                WriteFileAtomically(it->path, *it->before);
                QFile f(it->path);
                // The time is set after the rewrite, because the write stamps the current time. If
                // the file cannot be opened, the new time stays and this does not count as a
                // failure.
                if (f.open(QIODevice::ReadWrite))
                    f.setFileTime(it->modified, QFileDevice::FileModificationTime);
            } else if (!QFile::remove(it->path))
                all = false;
        } catch (const QorError &) {
            // A failed restore does not stop the loop; the remaining files are still tried.
            all = false;
        }
    }
    return all;
}

} // namespace

QString ActiveDataSet()
{
    return active();
}

bool SetActiveDataSet(const QString &path)
{
    // The path and the SaveAll step are set before the hook runs, so the refreshed title sees the
    // new state. The return is true only for an existing file: a newly chosen name that has not
    // been written yet gives false but is still active.
    active() = path;
    RegWriteString(kSection, kValue, path);
    if (path.isEmpty())
        SetSaveAllDataSetStep({});
    else
        SetSaveAllDataSetStep(WriteDataSet);
    notifyChanged();
    return !path.isEmpty() && QFileInfo::exists(path);
}

void ReadActiveDataSet()
{
    // Unlike SetActiveDataSet, this neither writes the setting back nor calls the change hook.
    const QString path = RegReadString(kSection, kValue, QString());
    active() = path;
    if (path.isEmpty())
        SetSaveAllDataSetStep({});
    else
        SetSaveAllDataSetStep(WriteDataSet);
}

QString DataSetTitle()
{
    const QString path = active();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return ApplicationTitle();
    return ApplicationTitle() + QStringLiteral("    [") + QFileInfo(path).fileName() + QLatin1Char(']');
}

void SetDataSetChangedHook(std::function<void()> hook)
{
    changedHook() = std::move(hook);
}

bool WriteDataSet()
{
    const QString path = active();
    // With no active data set there is nothing to pack, and the step reports success.
    if (path.isEmpty())
        return true;
    ShowStatus(QStringLiteral("Zapisuję zestaw ") + QFileInfo(path).fileName());
    QStringList files;
    for (const tQorList *list : workingLists()) {
        const QString file = pathOf(list);
        // Missing files are left out, so the archive can hold fewer entries than there are working
        // lists; OpenDataSet later asks about such a mismatch.
        if (!file.isEmpty() && QFileInfo(file).isFile())
            files << file;
    }
    // A failure throws here, before the setting is rewritten or the hook runs.
    WriteFilesArchive(path, files);
    RegWriteString(kSection, kValue, path);
    notifyChanged();
    return true;
}

bool CloseCurrentDataSet()
{
    // This check comes before any question to the user.
    if (OtherProgramsStopUs())
        StopWith(QStringLiteral("Nie mogę przełączyć zestawu danych, gdy są uruchomione jakiekolwiek inne programy QOR. "
                                "Zamknij wszystkie!"));
    const QString current = active();
    bool made = false;
    if (!current.isEmpty()) {
        if (!Ask(QStringLiteral("Czy chcesz zamknąć ten zestaw danych?\r\nObecne dane zostaną zapisane w zestawie.\r\n")
                 + current))
            return false;
    } else {
        if (!Ask(QStringLiteral("Czy chcesz zmienić zestaw danych?\r\nObecne dane zostaną zachowane w specjalnym "
                                "skompresowanym zestawie danych, z którego będziesz mógł później z powrotem je odczytać.")))
            return false;
        const QString chosen = choose(true, QStringLiteral("Zapisz zestaw danych"));
        if (chosen.isEmpty())
            StopWith(QStringLiteral("Zapisz zestaw danych: Nie wybrano lokalizacji."));
        // made records that the archive did not exist, so a failed first save can delete it and
        // return to having no active data set.
        made = !QFileInfo::exists(chosen);
        // Activating before SaveAll installs WriteDataSet, so the save packs the current data into
        // the chosen archive.
        SetActiveDataSet(chosen);
    }
    // The data are saved into the archive at once, also into a newly named one: only data
    // that are safely in their archive may be replaced by another data set.
    const bool saved = SaveAll();
    // An existing archive that failed to save stays active and in place; only a newly named one is
    // removed.
    if (saved) {
        AppendLog(QStringLiteral("CABBER: Zamykamy zestaw danych ") + active());
    } else if (made) {
        QFile::remove(active());
        SetActiveDataSet(QString());
    }
    return saved;
}

bool OpenDataSet(const QString &path)
{
    // A missing file gives false without any message.
    if (!QFileInfo::exists(path))
        return false;
    AppendLog(QStringLiteral("CABBER: Odtwarzamy zestaw danych ") + path);

    // 1. Everything is read and checked first; a refusal here changes nothing.
    const CabinetReader archive(path);
    const QList<tQorList *> lists = workingLists();
    // An archive with fewer than six entries is refused as empty or malformed.
    if (archive.entries().size() < 6)
        StopWith(path + QStringLiteral("\r\nTen zestaw jest pusty lub o złym formacie!"));
    // A count that differs from the number of working lists is allowed only after the user agrees;
    // for example, 10 lists and 12 entries lead to the question.
    if (archive.entries().size() != lists.size()
        && !Ask(QStringLiteral("Dotychczas używany zestaw baz zawierał %1 plików, ten który próbujesz otworzyć zawiera "
                               "plików %2.\r\nCzy chcesz użyć takiego zestawu danych? Bazy, których nie będzie w zestawie, "
                               "zostaną utworzone jako puste.")
                    .arg(lists.size())
                    .arg(archive.entries().size())))
        StopWith(QStringLiteral("Przerwano zmianę zestawu danych."));

    // There is one plan per working list, in list order; bytes are filled in during phase one.
    struct Plan
    {
        tQorList *list;
        QString target;
        int entry; // -1: missing from the archive (or its folder does not exist)
        QByteArray bytes;
    };
    std::vector<Plan> plan;
    QList<int> wanted;
    QStringList lines;
    for (tQorList *list : lists) {
        const QString target = pathOf(list);
        const QFileInfo fi(target);
        // The entry is found by the target's plain file name. A list with no path, or whose folder
        // does not exist, gets -1 and is treated as missing in phase two.
        const int entry = (!target.isEmpty() && QFileInfo(fi.absolutePath()).isDir()) ? archive.indexOf(fi.fileName()) : -1;
        plan.push_back({list, target, entry, {}});
        if (entry >= 0)
            wanted << entry;
    }
    try {
        // All wanted entries are extracted in one call, and k walks the results in the order they
        // were added to wanted, which is plan order.
        const QList<QByteArray> bytes = archive.extract(wanted);
        int k = 0;
        for (Plan &p : plan) {
            if (p.entry < 0)
                continue;
            p.bytes = bytes.at(k++);
            checkReadsAsList(*p.list, p.bytes, archive.entries().at(p.entry).name);
        }
    } catch (const QorError &e) {
        // Nothing has been written yet, so a failure here really leaves the current data
        // unchanged.
        StopWith(QStringLiteral("Nie otworzyłem zestawu danych; obecne dane zostały bez zmian.\r\n") + StripMessageMarks(e.text())
                 + QStringLiteral("\r\n") + path);
    }

    // 2. The data files are replaced, each atomically; a failure puts back what was replaced.
    std::vector<Replaced> done;
    // read counts files replaced from the archive; missing counts lists that had no entry.
    int read = 0, missing = 0;
    try {
        for (Plan &p : plan) {
            if (p.entry >= 0) {
                writeReplacing(p.target, p.bytes, done);
                ++read;
                continue;
            }
            ++missing;
            report(lines, QStringLiteral("CABBER: ") + p.target + QStringLiteral(" - nie było pliku w zestawie ") + path);
            // A missing entry whose folder exists is replaced by an empty list's bytes, recorded
            // in done so it can be undone too. If no empty list can be made, the old file stays.
            if (!p.target.isEmpty() && QFileInfo(QFileInfo(p.target).absolutePath()).isDir()) {
                std::unique_ptr<tQorList> empty = emptyLike(*p.list);
                if (empty)
                    writeReplacing(p.target, empty->ToBytes(), done);
            }
        }
    } catch (const QorError &e) {
        // The files are put back, and no data set is left active, so no later SaveAll packs a mix
        // of two sets into an archive. The message says whether the undo fully succeeded.
        const bool undone = undo(done);
        SetActiveDataSet(QString());
        StopWith(QStringLiteral("Nie udało się otworzyć zestawu danych!\r\n") + StripMessageMarks(e.text())
                 + (undone ? QStringLiteral("\r\nPliki danych są takie jak przed próbą otwarcia zestawu. ")
                           : QStringLiteral("\r\nNie wszystkie pliki danych udało się przywrócić do stanu sprzed próby. "))
                 + QStringLiteral("Żaden zestaw danych nie jest teraz aktywny."));
    }

    // 3. The lists read their new files.
    bool allRead = true;
    for (Plan &p : plan) {
        // Every list is emptied in memory, so a list without a file ends up empty. Placing allRead
        // last makes LoadFromFile run for every list, even after one fails.
        p.list->FreeAll();
        if (!p.target.isEmpty() && QFileInfo::exists(p.target))
            allRead = p.list->LoadFromFile(p.target) && allRead;
    }
    // A failed reload does not undo: the files on disk already belong to the new set, and only the
    // activation is dropped.
    if (!allRead) {
        SetActiveDataSet(QString());
        notifyChanged();
        StopWith(QStringLiteral("Nie wszystkie bazy zestawu danych udało się odczytać.\r\n") + path
                 + QStringLiteral("\r\nŻaden zestaw danych nie jest teraz aktywny."));
    }

    // lines holds only the missing-file notes, so an empty report is replaced by a single "all
    // read" line.
    if (Ask(QStringLiteral("Odczytano zestaw danych %1\r\n- baz odczytanych: %2, brakowało %3 baz.\r\nCzy wyświetlić "
                           "szczegółowy raport?")
                .arg(path)
                .arg(read)
                .arg(missing)))
        ShowListInfo(lines.isEmpty() ? QStringList{QStringLiteral("Odczytano wszystkie bazy.")} : lines,
                     QStringLiteral("Raport"), QStringLiteral("Raport odtwarzania"));
    // Activation happens only at the very end, so every earlier stop leaves the new archive
    // inactive.
    SetActiveDataSet(path);
    return true;
}

void UseOtherDataSet()
{
    // Closing first saves the current data into their set; if the user declines, nothing is chosen
    // or opened.
    if (!CloseCurrentDataSet())
        return;
    const QString path = choose(false, QStringLiteral("Odczytaj zestaw danych"));
    if (path.isEmpty())
        StopWith(QStringLiteral("Nie wybrano żadnego pliku."));
    // OpenDataSet returns false without a message when the chosen file does not exist.
    OpenDataSet(path);
}

void SwitchOffDataSet()
{
    const QString current = active();
    if (current.isEmpty())
        StopWith(QStringLiteral("Zestaw danych nie był aktywny."));
    if (!Ask(QStringLiteral("Czy wyłączyć zestaw danych?\r\n") + current
             + QStringLiteral("\r\nWszystkie dane zostaną zachowane tam gdzie były, utracisz natomiast synchronizację plików "
                              "baz z plikiem zestawu danych. Wyłącz zestaw danych tylko wtedy, jeśli nie chcesz już używać "
                              "funkcji przełączania.")))
        return;
    // The set is deactivated before SaveAll, so this save writes only the data files and leaves
    // the archive as it was.
    SetActiveDataSet(QString());
    SaveAll();
}

void UseEmptyDataSet()
{
    if (!Ask(QStringLiteral("Czy na pewno użyć pustego zestawu danych?\r\nAktualnie używane dane zostaną zamknięte jako zestaw "
                            "danych, a następnie wszystkie bazy zostaną wyczyszczone.\r\n")
             + active()))
        return;
    // Closing first saves the current data into their set, which may mean asking for a new
    // archive.
    if (!CloseCurrentDataSet())
        return;
    if (!Ask(QStringLiteral("Czy na pewno opróżnić wszystkie bazy?")))
        return;
    // The user agreed to empty them: the files are written empty at once, without the
    // question a save asks before shrinking a file.
    QStringList failed;
    // Each list is emptied in memory. Lists with no path or no existing folder are only emptied;
    // the others have their empty form written and reloaded. A failure is collected and the loop
    // goes on.
    for (tQorList *list : workingLists()) {
        list->FreeAll();
        const QString path = pathOf(list);
        if (path.isEmpty() || !QFileInfo(QFileInfo(path).absolutePath()).isDir())
            continue;
        try {
            WriteFileAtomically(path, list->ToBytes());
            list->LoadFromFile(path);
        } catch (const QorError &e) {
            failed << e.text();
        }
    }
    // The set is deactivated even when some writes failed, so the emptied files are not packed
    // into the archive that was just closed.
    SetActiveDataSet(QString());
    if (!failed.isEmpty())
        StopWith(QStringLiteral("Nie wszystkie pliki baz udało się wyczyścić.\r\n") + failed.join(QStringLiteral("\r\n")));
}

void SetDataSetFileChooser(FileChooser c)
{
    chooser() = std::move(c);
}

void SetOtherProgramsCheck(std::function<bool()> check)
{
    otherPrograms() = std::move(check);
}

bool OtherProgramsStopUs()
{
    // Without an installed check the result is false, so nothing blocks switching.
    return otherPrograms() && otherPrograms()();
}
