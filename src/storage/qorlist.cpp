#include "storage/qorlist.h"

#include "base/cp1250.h"
#include "base/log.h"
#include "base/messages.h"
#include "base/paths.h"
#include "base/status.h"
#include "storage/backup.h"
#include "storage/datafile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <algorithm>
#include <limits>

namespace {

QString &lastError()
{
    static QString text;
    return text;
}

QList<tQorList *> &mainDatabases()
{
    static QList<tQorList *> l;
    return l;
}

QList<tQorList *> &referenceDatabases()
{
    static QList<tQorList *> l;
    return l;
}

DatabasePathResolver &resolver()
{
    static DatabasePathResolver r;
    return r;
}

bool g_oneShot = false;
bool g_savingStopped = false;

// How long a save waits for another program that is writing the same file.
constexpr int kSaveLockWaitMs = 3000;

void showMessage(const QString &text, const QString &detail = QString())
{
    MessageRequest r;
    SplitMessage(text, &r.headline, &r.detail);
    if (!detail.isEmpty())
        r.detail = r.detail.isEmpty() ? detail : r.detail + QLatin1Char('\n') + detail;
    ShowMessageDialog(r);
}

qint32 clampSize(qint64 size)
{
    return qint32(std::min<qint64>(size, std::numeric_limits<qint32>::max()));
}

const QString kHelpLine = QStringLiteral(
    "Wskazówki znajdziesz w dziale porad technicznych na stronach internetowych producenta programu.");

} // namespace

QString LastStorageError()
{
    return lastError();
}

void SetLastStorageError(const QString &text)
{
    lastError() = text;
}

const QList<tQorList *> &MainDatabases()
{
    return mainDatabases();
}

const QList<tQorList *> &ReferenceDatabases()
{
    return referenceDatabases();
}

bool IsReferenceDatabase(int id)
{
    switch (id) {
    case 0: case 9: case 12: case 24: case 25: case 32: case 41: case 42:
        return true;
    default:
        return false;
    }
}

void SetDatabasePathResolver(DatabasePathResolver r)
{
    resolver() = std::move(r);
}

void SetOneShotMode(bool oneShot)
{
    g_oneShot = oneShot;
}

DatabaseFilesAtStart &DatabaseFilesSeen()
{
    static DatabaseFilesAtStart seen;
    return seen;
}

void StopSavingLists(bool stopped)
{
    g_savingStopped = stopped;
}

bool SavingListsStopped()
{
    return g_savingStopped;
}

// ---- items

tQorList::tQorList() = default;

tQorList::~tQorList()
{
    mainDatabases().removeAll(this);
    referenceDatabases().removeAll(this);
}

int tQorList::Count()
{
    EnsureLoaded();
    return int(m_items.size());
}

tQorObject *tQorList::AtObject(int index) const
{
    if (index < 0 || index >= int(m_items.size()))
        return nullptr;
    return dynamic_cast<tQorObject *>(m_items[size_t(index)].get());
}

QorPersistent *tQorList::At(int index)
{
    EnsureLoaded();
    Q_ASSERT(index >= 0 && index < int(m_items.size()));
    return m_items.at(size_t(index)).get();
}

int tQorList::IndexOf(const QorPersistent *item)
{
    EnsureLoaded();
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].get() == item)
            return int(i);
    return -1;
}

void tQorList::AtPut(int index, std::unique_ptr<QorPersistent> object)
{
    EnsureLoaded();
    m_items.at(size_t(index)) = std::move(object);
}

void tQorList::Add(std::unique_ptr<QorPersistent> object)
{
    EnsureLoaded();
    m_items.push_back(std::move(object));
}

void tQorList::Insert(int index, std::unique_ptr<QorPersistent> object)
{
    EnsureLoaded();
    m_items.insert(m_items.begin() + std::clamp(index, 0, int(m_items.size())), std::move(object));
}

std::unique_ptr<QorPersistent> tQorList::Take(int index)
{
    EnsureLoaded();
    std::unique_ptr<QorPersistent> item = std::move(m_items.at(size_t(index)));
    m_items.erase(m_items.begin() + index);
    return item;
}

std::vector<std::unique_ptr<QorPersistent>> tQorList::TakeAll()
{
    EnsureLoaded();
    std::vector<std::unique_ptr<QorPersistent>> items;
    items.swap(m_items);
    return items;
}

void tQorList::Remove(int index)
{
    Take(index);
}

// ---- List operations

void tQorList::EnsureLoaded()
{
    if (!NeedsLoad)
        return;
    NeedsLoad = false; // before reading: the read itself must not come back here
    ShowStatus(QStringLiteral("Odczytuję dane... ") + FileName);
    struct Hide { ~Hide() { HideStatus(); } } hide;
    LoadFromFile(FileName, false);
}

void tQorList::Reset()
{
    NeedsLoad = true;
    // Every item is owned once, by its slot: clearing frees each exactly once.
    std::vector<std::unique_ptr<QorPersistent>> gone;
    gone.swap(m_items);
}

QorPersistent *tQorList::FirstThat(int direction, const Test &test)
{
    EnsureLoaded();
    const int n = int(m_items.size());
    for (int k = 0; k < n; ++k) {
        QorPersistent *item = m_items[size_t(direction == 0 ? k : n - 1 - k)].get();
        if (test(item))
            return item;
    }
    return nullptr;
}

void tQorList::ForEach(int direction, const Action &action)
{
    EnsureLoaded();
    const int n = int(m_items.size());
    for (int k = 0; k < n && k < int(m_items.size()); ++k)
        action(m_items[size_t(direction == 0 ? k : int(m_items.size()) - 1 - k)].get());
}

void tQorList::Load(tQorStream &s)
{
    const bool wide = WideHeader || s.WideHeader;
    qint64 count;
    qint32 capacity = 0;
    if (wide) {
        count = s.readInt32();
        capacity = s.readInt32();
        s.readInt32();
    } else {
        count = s.readInt16();
        s.readInt16();
        s.readInt16();
    }
    if (count < 0)
        throw StreamReadError(QStringLiteral("ujemna liczba pozycji listy"));
    // Each object takes at least its two-byte identifier.
    s.require(count * 2, "liczba pozycji listy przekracza dane");
    // Reserve only a bounded amount: nested lists each passing the check above must not
    // multiply the memory a small file can claim; the vector grows with what is really read.
    m_items.reserve(m_items.size() + size_t(std::min<qint64>(count, 4096)));
    for (qint64 i = 0; i < count; ++i)
        m_items.push_back(s.Get());
    LoadTail(s);
    m_capacity = std::max(m_capacity, capacity);
}

void tQorList::Store(tQorStream &s) const
{
    // Transient items are never written; the header counts only what is written, so the
    // file always reads back.
    qint64 count = 0;
    for (const auto &item : m_items) {
        const auto *object = dynamic_cast<const tQorObject *>(item.get());
        if (!object || !object->Transient)
            ++count;
    }
    if (WideHeader || s.WideHeader) {
        if (count > std::numeric_limits<qint32>::max())
            throw QorError(QStringLiteral("Błąd zakresu: lista ma za dużo pozycji."));
        s.writeInt32(qint32(count));
        s.writeInt32(std::max<qint32>(m_capacity, qint32(count)));
        s.writeInt32(0);
    } else {
        if (count > 32767)
            throw QorError(QStringLiteral("Błąd zakresu: lista ma %1 pozycji, a wąski nagłówek pliku mieści najwyżej 32767.")
                               .arg(count));
        s.writeInt16(qint16(count));
        s.writeInt16(qint16(count));
        s.writeInt16(0);
    }
    for (const auto &item : m_items)
        s.Put(item.get());
    StoreTail(s);
}

QByteArray tQorList::ToBytes() const
{
    tQorStream s;
    s.WideHeader = WideHeader;
    Store(s);
    return s.data();
}

bool tQorList::Save()
{
    if (FileName.isEmpty())
        return false;
    return SaveToFile(FileName, true);
}

void tQorList::FreeAll()
{
    std::vector<std::unique_ptr<QorPersistent>> gone;
    gone.swap(m_items);
}

bool tQorList::HasDuplicateOf(const TqorGenericItem *item)
{
    if (!item)
        return false;
    EnsureLoaded();
    for (const auto &p : m_items) {
        const auto *other = dynamic_cast<const TqorGenericItem *>(p.get());
        if (other && other != item && other->SameAs(item))
            return true;
    }
    return false;
}

QString tQorList::Info()
{
    return QStringLiteral("baza zawiera %1 pozycji\r\n").arg(Count()) + FileDescription(FileName);
}

void tQorList::Create(int databaseId, QString &fileName)
{
    if (Initialised)
        return;
    Initialised = true;
    DatabaseId = quint8(databaseId);
    QString path;
    if (resolver()) {
        path = resolver()(databaseId, fileName);
    } else {
        path = QFileInfo(fileName).isAbsolute() ? fileName : DefaultDataDir() + fileName;
    }
    fileName = path;
    const bool reference = IsReferenceDatabase(databaseId);
    if (QFileInfo::exists(path)) {
        if (reference) {
            NeedsLoad = true;
            FileName = path;
        } else {
            ++DatabaseFilesSeen().found;
            try {
                LoadFromFile(path, false);
            } catch (...) {
            }
        }
    } else if (!g_oneShot && !reference) {
        // The file is not there yet (a new data folder, or a database this folder never
        // had): the empty list is written now, so it is read normally next time.
        if (SaveToFile(path, true)) {
            DatabaseFilesSeen().created << path;
            AppendLog(QStringLiteral("Utworzono pusty plik danych: ") + path);
        } else {
            DatabaseFilesSeen().failed << path;
            AppendLog(QStringLiteral("Nie udało się utworzyć pliku danych: ") + path + QStringLiteral(" ")
                      + LastStorageError());
        }
    }
    // A list whose file is not there yet still knows where it belongs: its first save
    // creates the file instead of failing without a word. (A file that exists but could not
    // be read is never taken over this way.)
    if (FileName.isEmpty() && !QFileInfo::exists(path))
        FileName = path;
    QList<tQorList *> &registry = reference ? referenceDatabases() : mainDatabases();
    if (!registry.contains(this))
        registry.append(this);
}

bool tQorList::LoadFromFile(const QString &fileName, bool onlyIfEmpty)
{
    if (onlyIfEmpty && !m_items.empty())
        return true;
    SetLastStorageError(QString());
    if (fileName.isEmpty() || !QFileInfo::exists(fileName))
        return false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        SetLastStorageError(file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        SetLastStorageError(file.errorString());
        return false;
    }
    file.close();

    QString error;
    try {
        tQorStream s(bytes);
        s.WideHeader = WideHeader;
        Load(s);
    } catch (const QorError &e) {
        error = e.text();
    } catch (const std::bad_alloc &) {
        error = QStringLiteral("Brak pamięci do odczytania pliku.");
    }
    if (error.isEmpty()) {
        FileName = fileName;
        FileSize = clampSize(bytes.size());
        FileDate = FileModificationDate(fileName);
        return true;
    }
    SetLastStorageError(error);
    QString copy;
    const bool copied = MakeDamagedFileCopy(fileName, &copy);
    showMessage(QStringLiteral("Plik istnieje, ale nie mogę go otworzyć! Tworzę awaryjną kopię zapasową.\r\nplik: ")
                + QFileInfo(fileName).absoluteFilePath() + QStringLiteral("\r\n") + error
                + (copied ? QStringLiteral("\r\nkopia uszkodzonego pliku: ") + copy : QString()));
    // A reference list is looked things up in: half of it would give wrong answers, so it
    // keeps nothing of a damaged file (a working list keeps what it read, for the user to
    // save what can be saved).
    if (DatabaseId != 0 && IsReferenceDatabase(DatabaseId))
        std::vector<std::unique_ptr<QorPersistent>>().swap(m_items);
    // The list keeps its file name, so a later save goes to the same file (through the
    // shrink check); the damaged copy keeps the old bytes. No baseline is known.
    FileName = fileName;
    FileSize = 0;
    FileDate = QorDateTime();
    return false;
}

bool tQorList::SaveToFile(const QString &fileName, bool withSmallBackup)
{
    if (g_savingStopped) {
        AppendLog(QStringLiteral("Nie zapisuję pliku po odtworzeniu danych z kopii zapasowej: ") + fileName);
        return false;
    }
    QString path = fileName;
    bool cancelled = false;
    try {
        auto dirExists = [](const QString &p) { return QFileInfo(QFileInfo(p).absolutePath()).isDir(); };
        if (path.isEmpty())
            throw QorError(QStringLiteral("Nie podano nazwy pliku."));
        const QString prefix = path + QStringLiteral(": taka ścieżka nie istnieje. Zapisanie pliku nie będzie możliwe. \r\n");
        if (!QFileInfo::exists(path) && !dirExists(path)) {
            if (Ask(prefix + QStringLiteral("Czy mam spróbować utworzyć taką ścieżkę?"))) {
                if (QDir().mkpath(QFileInfo(path).absolutePath()))
                    showMessage(QStringLiteral("*Ścieżka została utworzona pomyślnie."));
            }
        }
        if (!dirExists(path)) {
            if (Ask(prefix + QStringLiteral("Czy mam spróbować zapisać plik w bieżącym katalogu programu?")))
                path = ProgramDir() + QFileInfo(path).fileName();
            else
                throw QorError(QStringLiteral("Katalog nie istnieje: ") + QFileInfo(path).absolutePath());
        }
        // A folder where the file belongs is said before anything is asked about it.
        if (QFileInfo(path).isDir())
            throw QorError(WriteFailureReason(path, 0) + QStringLiteral("\r\n") + path);

        // One writer at a time: a second program saving the same file waits a moment, then
        // is told who holds it. The check of the baseline below and the write are one step.
        QLockFile lock(path + QStringLiteral(".lock"));
        lock.setStaleLockTime(30000);
        if (!lock.tryLock(kSaveLockWaitMs)) {
            qint64 pid = 0;
            QString host, program;
            lock.getLockInfo(&pid, &host, &program);
            throw QorError(QStringLiteral("Plik zapisuje właśnie inny program (%1, proces %2 na komputerze %3); nie "
                                          "zapisałem go. Spróbuj ponownie za chwilę.\r\n")
                               .arg(program.isEmpty() ? QStringLiteral("nieznany") : program)
                               .arg(pid)
                               .arg(host.isEmpty() ? QStringLiteral("nieznanym") : host)
                           + path);
        }

        const QFileInfo current(path);
        // The baseline belongs to FileName: another target has none to compare with.
        const bool sameFile = !FileName.isEmpty() && current.absoluteFilePath() == QFileInfo(FileName).absoluteFilePath();
        if (current.exists() && sameFile && !FileDate.isNull() && FileSize != 0
            && (!(FileModificationDate(path) == FileDate) || current.size() != FileSize)) {
            const bool overwrite = AskOnce(
                QStringLiteral("Wykryłem próbę zapisu danych do pliku, do którego w międzyczasie zapisywała inna aplikacja. "
                               "Czy zapisać plik mimo wszystko?\r\nJeśli odtwarzałeś właśnie dane z kopii zapasowej, "
                               "wybierz NIE.\r\nJeśli odpowiesz Tak, dane zapisane przez tę inną aplikację zostaną "
                               "bezpowrotnie utracone. Jeśli odpowiesz Nie, utracisz dane zapisywane przez TEN "
                               "program. Zapiszę tylko awaryjną kopię zapasową pod unikalną nazwą.\r\n\r\nplik: ")
                    + path,
                QStringLiteral("próbazapisu"));
            if (!overwrite) {
                cancelled = true;
                SaveEmergencyCopy(path);
                throw QorError(QStringLiteral("Plik został w międzyczasie zmieniony przez inną aplikację; nie zapisałem "
                                              "go.\r\n")
                               + path);
            }
        }

        QString backupFailure;
        if (withSmallBackup && QFileInfo::exists(path) && !MakeSmallBackup(path, true, &backupFailure)
            && CurrentBackupOptions().smallBackups) {
            if (!Ask(QStringLiteral("Nie udało się wykonać małej kopii zapasowej pliku. Zapisać go mimo to, bez "
                                    "kopii?\r\n")
                     + path + QStringLiteral("\r\n") + backupFailure))
                throw QorError(QStringLiteral("Nie zapisałem pliku bez kopii zapasowej.\r\n") + path);
        }

        tQorStream stream;
        stream.WideHeader = WideHeader;
        Store(stream);
        const QByteArray &bytes = stream.data();
        const bool big = bytes.size() > 4 * 1024 * 1024;
        if (big)
            ShowStatus(QStringLiteral("Zapisuję dane... ") + path);
        struct Hide { bool on; ~Hide() { if (on) HideStatus(); } } hide{big};

        const QFileInfo before(path);
        if (before.exists() && qint64(bytes.size()) * 2 < before.size()) {
            const QString text = QStringLiteral("Plik, który chcesz zapisać, zawiera dużo mniej danych, niż już istniejący "
                                                "plik o tej samej nazwie. Czy mimo wszystko zapisać ten plik?\r\n%1: plik "
                                                "ma %2, zapisywane dane %3 bajtów.")
                                     .arg(path)
                                     .arg(before.size())
                                     .arg(bytes.size());
            AppendLogTo(QStringLiteral("exce.txt"), QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
            if (!Ask(text))
                throw QorError(QStringLiteral("Nie zapisuję nowego pliku!"));
        }

        if (!CheckWriteAttributes(path))
            throw QorError(QStringLiteral("Atrybuty pliku uniemożliwiają zapis.\r\n") + path);
        WriteFileAtomically(path, bytes);

        FileName = path;
        FileSize = clampSize(QFileInfo(path).size());
        FileDate = FileModificationDate(path);
        return true;
    } catch (const QorError &e) {
        SetLastStorageError(e.text());
    } catch (const std::bad_alloc &) {
        SetLastStorageError(QStringLiteral("Brak pamięci."));
    }
    Q_UNUSED(cancelled);
    showMessage(QStringLiteral("!Niestety, zapisanie danych nie było możliwe."),
                LastStorageError() + QLatin1Char('\n') + kHelpLine);
    return false;
}

bool tQorList::SaveEmergencyCopy(const QString &fileName)
{
    const QString target = fileName + QStringLiteral(".akz.")
                           + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd.hhmmss"));
    try {
        if (QFileInfo::exists(target))
            throw QorError(QStringLiteral("File already exists"));
        tQorStream stream;
        stream.WideHeader = WideHeader;
        Store(stream);
        WriteFileAtomically(target, stream.data());
    } catch (const QorError &e) {
        showMessage(QStringLiteral("!Nie udało się zapisać awaryjnej kopii zapasowej.\r\n") + e.text()
                    + QStringLiteral("\r\nnazwa pliku: ") + target);
        return false;
    }
    showMessage(QStringLiteral("*Zapisałem awaryjną kopię zapasową.\r\nnazwa pliku: ") + target,
                QStringLiteral("Odtworzenie danych z takiej kopii wymaga pomocy producenta programu."));
    return true;
}

QStringList tQorList::ExportLines(QChar separator)
{
    EnsureLoaded();
    QStringList lines;
    if (!m_items.empty()) {
        if (const auto *first = dynamic_cast<const tQorObject *>(m_items.front().get())) {
            QString title = first->ExportTitleString(separator);
            first->NormalizeExportString(title, separator);
            lines << title;
        }
    }
    for (const auto &p : m_items) {
        if (const auto *item = dynamic_cast<const tQorObject *>(p.get())) {
            QString line = item->ExportString(separator);
            item->NormalizeExportString(line, separator);
            lines << line;
        }
    }
    return lines;
}

QString tQorList::ExportHtmlPage(const QString &title)
{
    const auto cell = [](const QString &text, const char *tag) {
        QString html = text.toHtmlEscaped();
        html.replace(QLatin1Char('\n'), QStringLiteral("<br>")).remove(QLatin1Char('\r'));
        return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), html.isEmpty() ? QStringLiteral("&nbsp;") : html);
    };
    const QStringList lines = ExportLines(QLatin1Char('\t'));
    // The title line exists only when the first entry is an item (see ExportLines).
    const bool titled = !m_items.empty() && dynamic_cast<const tQorObject *>(m_items.front().get());
    QString html = QStringLiteral("<!DOCTYPE html>\r\n<html>\r\n<head><meta charset=\"utf-8\"><title>%1</title></head>\r\n"
                                  "<body>\r\n<h1>%1</h1>\r\n<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\r\n")
                       .arg(title.toHtmlEscaped());
    for (int i = 0; i < lines.size(); ++i) {
        QStringList cells = lines.at(i).split(QLatin1Char('\t'));
        if (cells.size() > 1 && cells.last().isEmpty())
            cells.removeLast(); // every value is followed by the separator
        html += QStringLiteral("<tr>");
        for (const QString &c : cells)
            html += cell(c, titled && i == 0 ? "th" : "td");
        html += QStringLiteral("</tr>\r\n");
    }
    return html + QStringLiteral("</table>\r\n</body>\r\n</html>\r\n");
}

bool tQorList::WriteExport(const QString &fileName, const QByteArray &bytes)
{
    try {
        if (QFileInfo::exists(fileName)
            && !Ask(QStringLiteral("Plik już istnieje. Czy chcesz utracić jego dotychczasową zawartość?\r\n") + fileName))
            return false;
        if (!CheckWriteAttributes(fileName))
            throw QorError(QStringLiteral("Atrybuty pliku uniemożliwiają zapis."));
        WriteFileAtomically(fileName, bytes);
        showMessage(QStringLiteral("*Wyeksportowałem bazę danych do pliku:\r\n") + fileName
                    + QStringLiteral("\r\nrozmiar pliku wynikowego: ") + FileSizePreciseText(bytes.size())
                    + QStringLiteral("\r\n") + Info());
        return true;
    } catch (const QorError &e) {
        showMessage(QStringLiteral("!") + e.text() + QStringLiteral("\r\n") + fileName);
        return false;
    }
}

bool tQorList::ExportText(const QString &fileName, QChar separator)
{
    QByteArray bytes;
    for (const QString &line : ExportLines(separator))
        bytes += cp1250::encode(line) + "\r\n";
    return WriteExport(fileName, bytes);
}

bool tQorList::ExportHtml(const QString &fileName, const QString &title)
{
    return WriteExport(fileName, ExportHtmlPage(title).toUtf8());
}

// ---- sorted and generic lists

void tQorSortedList::LoadTail(tQorStream &s)
{
    SortedFlag = s.readUInt8();
}

void tQorSortedList::StoreTail(tQorStream &s) const
{
    s.writeUInt8(SortedFlag);
}

QString tQorGenericLIst::Info()
{
    return QStringLiteral("baza zawiera %1 pozycji\r\nzajmuje %2, ostatnio zapisana: %3\r\nw pliku %4")
        .arg(Count())
        .arg(FileSizePreciseText(FileSize), LongDateTimeText(FileDate.dateTime()), FileName);
}
