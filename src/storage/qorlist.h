#pragma once
// Item lists and data files: tQorList, tQorSortedList, tQorGenericLIst, the
// data-file layout (narrow and wide header), deferred loading, the careful load and save
// procedures, the emergency copy, text export, and the two registries of opened databases.
#include "rules/qordatetime.h"
#include "storage/qoritems.h"
#include "storage/qorstream.h"

#include <QList>
#include <QStringList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class tQorList : public QorPersistent
{
    QOR_CLASS(tQorList)
public:
    tQorList();
    ~tQorList() override; // frees the items, leaves both registries
    tQorList(const tQorList &) = delete;
    tQorList &operator=(const tQorList &) = delete;

    bool WideHeader = false;
    QString FileName;
    qint32 FileSize = 0;
    QorDateTime FileDate;
    quint8 DatabaseId = 0;
    bool NeedsLoad = false;
    bool Initialised = false;

    // ---- items (the list owns them; an entry may be empty, as read from a 0 identifier)
    // The number of items; reads a deferred list first.
    int Count();
    // The item at index when it is a tQorObject (no EnsureLoaded); otherwise nullptr.
    tQorObject *AtObject(int index) const;
    // The item at index (after EnsureLoaded); the index must be inside the list.
    QorPersistent *At(int index);
    // The index of the item in the list, -1 when the list does not hold it.
    int IndexOf(const QorPersistent *item);
    template <class T>
    T *ItemAt(int index) { return dynamic_cast<T *>(At(index)); }
    void AtPut(int index, std::unique_ptr<QorPersistent> object);
    void Add(std::unique_ptr<QorPersistent> object);
    void Insert(int index, std::unique_ptr<QorPersistent> object);
    std::unique_ptr<QorPersistent> Take(int index);
    // Every entry, in list order, out of the list (which is then empty).
    std::vector<std::unique_ptr<QorPersistent>> TakeAll();
    void Remove(int index); // frees the item

    // ---- List operations
    void EnsureLoaded();
    // Marks the list for reading again on next access and frees every item exactly once.
    void Reset();
    using Test = std::function<bool(QorPersistent *)>;
    using Action = std::function<void(QorPersistent *)>;
    // direction 0: from the front; 1: from the back.
    QorPersistent *FirstThat(int direction, const Test &test);
    void ForEach(int direction, const Action &action);
    QorPersistent *FirstThat2(const Test &test, int direction) { return FirstThat(direction, test); }
    void ForEach2(const Action &action, int direction) { ForEach(direction, action); }

    void Load(tQorStream &stream) override;
    void Store(tQorStream &stream) const override;
    bool Save();
    void FreeAll();
    bool HasDuplicateOf(const TqorGenericItem *item);
    virtual QString Info();

    // The database constructor; runs once per list (a second call does nothing). A working
    // database whose file is missing gets its empty file at once, without a question (a new
    // data folder is not an error); the file is listed in DatabaseFilesAtStart.
    void Create(int databaseId, QString &fileName);
    bool LoadFromFile(const QString &fileName, bool onlyIfEmpty = false);
    bool SaveToFile(const QString &fileName, bool withSmallBackup = true);
    bool SaveEmergencyCopy(const QString &fileName);
    bool ExportText(const QString &fileName, QChar separator);
    // The same export as an HTML page (UTF-8): the title as its heading, the title line of
    // the text export as the table's header and one table row per line.
    bool ExportHtml(const QString &fileName, const QString &title);

    // The bytes of the list as a data file (header, objects, tail).
    QByteArray ToBytes() const;
    // The lines ExportText writes: the first item's title line (when it is an item), then
    // one line per item, each passed through NormalizeExportString.
    QStringList ExportLines(QChar separator);
    // The page ExportHtml writes.
    QString ExportHtmlPage(const QString &title);

protected:
    virtual void LoadTail(tQorStream &) {}
    // Writes an export file: asks before replacing an existing one, tells the result with
    // the list's Info; on an error shows it with the path. True when written.
    bool WriteExport(const QString &fileName, const QByteArray &bytes);
    virtual void StoreTail(tQorStream &) const {}

private:
    std::vector<std::unique_ptr<QorPersistent>> m_items;
    qint32 m_capacity = 0; // the wide header's capacity field, as last read
};

class tQorSortedList : public tQorList
{
    QOR_CLASS(tQorSortedList)
public:
    quint8 SortedFlag = 1; // stored after the list data

protected:
    void LoadTail(tQorStream &stream) override;
    void StoreTail(tQorStream &stream) const override;
};

class tQorGenericLIst : public tQorSortedList
{
    QOR_CLASS(tQorGenericLIst)
public:
    QString Info() override;
};

// The last storage error: set by the load and save procedures, shown in their messages.
QString LastStorageError();
void SetLastStorageError(const QString &text);

// Opened databases (lists created with a database identifier), in the order they entered.
const QList<tQorList *> &MainDatabases();
const QList<tQorList *> &ReferenceDatabases();
// Identifiers 0, 9, 12, 24, 25, 32, 41, 42.
bool IsReferenceDatabase(int databaseId);

// How Create turns a database identifier and a suggested name into a path. The database table installs
// the real resolver; until then a relative name goes into the default data directory.
using DatabasePathResolver = std::function<QString(int databaseId, const QString &suggested)>;
void SetDatabasePathResolver(DatabasePathResolver resolver);
// Set by start-up when the program runs one of its one-shot modes (no empty files created).
void SetOneShotMode(bool oneShot);

// What Create found of the working databases' files since the last reset: the files it
// made empty because they were missing (full paths, in order), those it could not make, and
// how many it found and read. Start-up tells the user once, and only when some files were
// missing from a data folder that held others.
struct DatabaseFilesAtStart
{
    QStringList created;
    QStringList failed;
    int found = 0;
};
DatabaseFilesAtStart &DatabaseFilesSeen();

// After files were restored from a backup the program ends; from then on no list is written
// (SaveToFile returns false and logs it), so the data in memory never overwrite them.
// Tests that end a program this way start the next one with `stopped` false.
void StopSavingLists(bool stopped = true);
bool SavingListsStopped();
