#include "storage/databases.h"

#include "base/log.h"
#include "base/messages.h"
#include "base/paths.h"
#include "base/qorerror.h"
#include "base/settings.h"
#include "base/status.h"
#include "rules/qordatetime.h"
#include "storage/datafile.h"
#include "storage/qorlist.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <array>
#include <deque>
#include <map>
#include <vector>

namespace {

// Identifiers 7, 11, 13, 20, 21 and 23 belong to the maker's telephone-tariff calculator
// (7, 20, 21) and personal-finance program (11, 13, 23); 12 is the older tax-office file.
// Their names are ours; every other name is fixed by the files users already have.
const std::array<DatabaseTableEntry, db::Count> &table()
{
    static const std::array<DatabaseTableEntry, db::Count> t = [] {
        std::array<DatabaseTableEntry, db::Count> a;
        const auto set = [&a](int id, const char *reg, const char *file) {
            a[size_t(id)] = {id, QString::fromUtf8(reg), QString::fromUtf8(file)};
        };
        set(0, "tts_Brak", "ttsBrak.dat");
        set(1, "tts_Dziennik_Zetorka", "Dziennik Zetorka.dat");
        set(2, "tts_Kontrahenci", "Kontrahenci.dat");
        set(3, "tts_Uzytkownicy", "Użytkownicy.dat");
        set(4, "tts_RaportKasowy", "Raport kasowy.dat");
        set(5, "tts_Faktury", "Faktury.dat");
        set(6, "tts_Towary", "Towary.dat");
        set(7, "tts_Taryfikator_Polaczenia", "Połączenia telefoniczne.dat");
        set(8, "tts_Konta_Email", "Konta Email.dat");
        set(9, "tts_Kody_Pocztowe", "Kody.dat");
        set(10, "tts_Aplikacje_Internetowe", "Aplikacje Internetowe.dat");
        set(11, "tts_Konta", "Konta.dat");
        set(12, "tts_UrzedySkarbowe", "Urzędy skarbowe.dat");
        set(13, "tts_Transakcje", "Transakcje.dat");
        set(14, "tts_Plan_Zetorka", "Plan Zetorka.dat");
        set(15, "tts_Dane_Terminarza", "Dane Terminarza.dat");
        set(16, "tts_Kontakty_Terminarza", "Kontakty Terminarza.dat");
        set(17, "tts_Zamowienia", "zamowienia.dat");
        set(18, "ttsPlodyRolne", "PlodyRolne.dat");
        set(19, "ttsFakturyRR", "FakturyRR.dat");
        set(20, "tts_Taryfikator_Operatorzy", "Operatorzy telefoniczni.dat");
        set(21, "tts_Taryfikator_Strefy", "Strefy numeracyjne.dat");
        set(22, "ttsStareKursyWalut", "Kursy_walut.dat");
        set(23, "tts_RegulyKont", "Reguły kont.dat");
        set(24, "tts_Banki", "banki.dat");
        set(25, "tts_UrzedySkarbowe_Nowe", "skarbowe.dat");
        set(26, "tts_TaryfyInternetowe", "Taryfy Internetowe.dat");
        set(27, "tts_Nowy_DialupItems", "Połączenia Dial-Up.dat");
        set(28, "tts_WZtki", "WuZetki.dat");
        set(29, "tts_Zbiorowka", "zbiorówka.dat");
        set(30, "tts_Umowy", "Umowy.dat");
        set(31, "tts_DziennikKorespondencji", "Dziennik Korespondencji.dat");
        set(32, "tts_TypowiKontrahenci", "Typowi kontrahenci.dat");
        set(33, "tts_Delegacje", "Delegacje.dat");
        set(34, "tts_Deklaracje", "Deklaracje.dat");
        set(35, "tts_Rejestr_zakupow", "Rejestr zakupow.dat");
        set(36, "tts_Uslugi_Abonamentowe", "Usługi abonamentowe.dat");
        set(37, "tts_FakturyEksportowe", "Faktury Eksportowe.dat");
        set(38, "tts_Samochody", "Samochody.dat");
        set(39, "tts_KlienciAbonamentowi", "Klienci abonamentowi.dat");
        set(40, "tts_FakturyAbonamentowe", "Faktury abonamentowe.dat");
        set(41, "tts_Miasta", "Miasta.dat");
        set(42, "tts_Male_Banki", "Oddzialy.dat");
        set(43, "tts_StaleTrasy", "Stałe trasy.dat");
        return a;
    }();
    return t;
}

std::array<QString, db::Count> &currentPaths()
{
    static std::array<QString, db::Count> p;
    return p;
}

DatabaseSearchLimits &searchLimits()
{
    static DatabaseSearchLimits l;
    return l;
}

std::function<bool()> &dataSetStep()
{
    static std::function<bool()> s;
    return s;
}

// Lists opened with OpenDatabase, in the order they were opened.
std::vector<std::pair<int, std::unique_ptr<tQorList>>> &openedLists()
{
    static std::vector<std::pair<int, std::unique_ptr<tQorList>>> l;
    return l;
}

QString fileNameOf(const QString &path)
{
    const QString p = QDir::fromNativeSeparators(path);
    return p.mid(p.lastIndexOf(QLatin1Char('/')) + 1);
}

QString folderOf(const QString &path)
{
    const QString p = QDir::fromNativeSeparators(path);
    const qsizetype slash = p.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : p.left(slash + 1);
}

bool folderExists(const QString &path)
{
    const QString folder = folderOf(path);
    return !folder.isEmpty() && QFileInfo(folder).isDir();
}

bool samePath(const QString &a, const QString &b)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(a)).compare(QDir::cleanPath(QDir::fromNativeSeparators(b)),
                                                                   Qt::CaseInsensitive)
           == 0;
}

QString canonicalFolder(const QString &folder)
{
    const QString c = QFileInfo(folder).canonicalFilePath();
    return c.isEmpty() ? QDir::cleanPath(folder) : c;
}

// A breadth-first walk from `start` to the given depth, skipping the folders in `skip`
// (and everything below them) and never following links. Adds the files named `fileName`
// (letter case aside) to `found`; counts the folders looked into against the budget.
void searchUnder(const QString &start, const QString &fileName, const QStringList &skip, int depth, int &budget,
                 int &shown, int &visited, QStringList &found)
{
    std::deque<std::pair<QString, int>> queue{{canonicalFolder(start), 0}};
    while (!queue.empty() && budget > 0) {
        const auto [folder, level] = queue.front();
        queue.pop_front();
        --budget;
        ++visited;
        if (shown < 25) {
            ++shown;
            ShowStatus(QStringLiteral("Szukam ") + fileName + QStringLiteral("...|w ") + folder);
        }
        ShowProgress(visited, visited + int(queue.size()));
        const QDir dir(folder);
        for (const QFileInfo &fi : dir.entryInfoList(QDir::Files | QDir::Readable | QDir::NoDotAndDotDot)) {
            if (fi.fileName().compare(fileName, Qt::CaseInsensitive) == 0)
                found << fi.absoluteFilePath();
        }
        if (level >= depth)
            continue;
        for (const QFileInfo &fi : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
            const QString sub = fi.absoluteFilePath();
            bool skipped = false;
            for (const QString &s : skip)
                skipped = skipped || samePath(sub, s);
            if (!skipped)
                queue.emplace_back(sub, level + 1);
        }
    }
}

// Only the lists that are still registered (a list destroyed elsewhere has left them).
QList<tQorList *> openedListsOf(int id)
{
    QList<tQorList *> lists;
    for (tQorList *l : MainDatabases() + ReferenceDatabases())
        if (l->DatabaseId == id)
            lists << l;
    return lists;
}

// Copies the file into place without ever replacing a file already there: the copy is
// written beside the target under a temporary name and renamed only when complete, its
// modification time is the original's; then the original is removed.
bool moveFileKeepingTarget(const QString &from, const QString &to, QString *error)
{
    if (QFileInfo::exists(to)) {
        *error = QStringLiteral("Plik docelowy już istnieje.");
        return false;
    }
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = in.errorString();
        return false;
    }
    const QDateTime modified = QFileInfo(from).lastModified();
    {
        QSaveFile out(to);
        out.setDirectWriteFallback(false);
        if (!out.open(QIODevice::WriteOnly)) {
            *error = out.errorString();
            return false;
        }
        QByteArray chunk;
        while (!(chunk = in.read(1 << 20)).isEmpty()) {
            if (out.write(chunk) != chunk.size()) {
                *error = out.errorString();
                out.cancelWriting();
                return false;
            }
        }
        if (in.error() != QFileDevice::NoError) {
            *error = in.errorString();
            out.cancelWriting();
            return false;
        }
        // A file that appeared at the target meanwhile is still never replaced.
        if (QFileInfo::exists(to)) {
            *error = QStringLiteral("Plik docelowy już istnieje.");
            out.cancelWriting();
            return false;
        }
        if (!out.commit()) {
            *error = out.errorString();
            return false;
        }
    }
    in.close();
    {
        QFile copied(to);
        if (copied.open(QIODevice::ReadWrite))
            copied.setFileTime(modified, QFileDevice::FileModificationTime);
    }
    if (QFileInfo(to).size() != QFileInfo(from).size()) {
        QFile::remove(to);
        *error = QStringLiteral("Kopia pliku ma inny rozmiar niż oryginał.");
        return false;
    }
    if (!QFile::remove(from))
        AppendLog(QStringLiteral("Przeniesiony plik został także w starym miejscu: ") + from);
    return true;
}

} // namespace

bool IsDatabaseId(int id)
{
    return id >= 0 && id < db::Count;
}

const DatabaseTableEntry &DatabaseTable(int id)
{
    if (!IsDatabaseId(id))
        InternalError(2300 + (id < 0 ? 99 : std::min(id, 98)));
    return table()[size_t(id)];
}

QString DatabasePathsSection()
{
    return QStringLiteral("ścieżki");
}

QString RememberedDatabasePath(int id, const QString &suggested)
{
    const DatabaseTableEntry &entry = DatabaseTable(id);
    const QString current
        = QDir::fromNativeSeparators(RegReadStringMachineThenUser(DatabasePathsSection(), entry.registryName, suggested));
    QString file = fileNameOf(current);
    if (file.isEmpty())
        file = entry.defaultFileName;
    QString folder = folderOf(current);
    if (folder.isEmpty() || QDir::isRelativePath(folder) || !QFileInfo(folder).isDir()) {
        if (!folder.isEmpty() && !QDir::isRelativePath(folder))
            AppendLog(QStringLiteral("Katalog bazy danych nie istnieje: ") + folder
                      + QStringLiteral("; używam katalogu danych programu."));
        folder = DefaultDataDir();
    }
    return WithTrailingSeparator(folder) + file;
}

void SetDatabaseSearchLimits(const DatabaseSearchLimits &limits)
{
    searchLimits() = limits;
}

QStringList SearchDatabaseFile(const QString &fileName)
{
    QStringList found;
    const QString data = canonicalFolder(DefaultDataDir());
    QDir parentDir(data);
    const bool hasParent = parentDir.cdUp() && !parentDir.isRoot() && !samePath(parentDir.absolutePath(), data);
    int budget = searchLimits().maxFolders;
    int shown = 0;
    int visited = 0;
    const int depth = searchLimits().depth;
    searchUnder(data, fileName, {}, depth, budget, shown, visited, found);
    if (hasParent)
        searchUnder(parentDir.absolutePath(), fileName, {data}, depth, budget, shown, visited, found);
    found.removeDuplicates();
    ShowStatus(QStringLiteral("Zakończyłem wyszukiwanie..."));
    HideStatus();
    if (budget <= 0)
        AppendLog(QStringLiteral("Wyszukiwanie pliku ") + fileName
                  + QStringLiteral(" przerwane po przejrzeniu %1 katalogów.").arg(visited));
    return found;
}

QString ResolveDatabasePath(int id, const QString &suggested, bool searchWhenMissing)
{
    const DatabaseTableEntry &entry = DatabaseTable(id);
    QString path = RememberedDatabasePath(id, suggested);

    if (!QFileInfo::exists(path) && searchWhenMissing) {
        QString chosen;
        const QStringList found = SearchDatabaseFile(entry.defaultFileName);
        if (found.size() == 1) {
            chosen = found.first();
        } else if (found.size() > 1) {
            QStringList lines;
            for (const QString &f : found)
                lines << FileDescription(f).toHtmlEscaped().replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
            const int pick = PickFromList(lines, QStringLiteral("Pliki baz danych"),
                                          QStringLiteral("Wybierz plik, który chcesz użyć!"), 0);
            if (pick >= 0)
                chosen = found.at(pick);
        }
        if (!chosen.isEmpty()
            && !Ask(chosen
                    + QStringLiteral(": Znalazłem plik z danymi. Czy mam go otworzyć?\r\nTen plik znajduje się w "
                                     "nieoczekiwanej lokalizacji. Prawdopodobnie jednak zawiera potrzebne dane.\r\n"
                                     "Naciśnij Tak, aby otworzyć tę bazę. Naciśnij Nie, aby zostawić ten plik w "
                                     "spokoju i wybrać inną lokalizację dla nowej, pustej bazy.")))
            chosen.clear();
        if (!chosen.isEmpty())
            path = chosen;
    }

    if (!QFileInfo::exists(path))
        path = DefaultDataDir() + entry.defaultFileName;
    if (!QFileInfo::exists(path) && !folderExists(path))
        return path;
    RememberDatabasePath(id, path);
    SetCurrentDatabasePath(id, path);
    return path;
}

void RememberDatabasePath(int id, const QString &path)
{
    const DatabaseTableEntry &entry = DatabaseTable(id);
    const QString native = QDir::toNativeSeparators(path);
    RegWriteStringAt(RegRoot::LocalMachine, DatabasePathsSection(), entry.registryName, native);
    RegWriteStringAt(RegRoot::CurrentUser, DatabasePathsSection(), entry.registryName, native);
}

QString CurrentDatabasePath(int id)
{
    return IsDatabaseId(id) ? currentPaths()[size_t(id)] : QString();
}

void SetCurrentDatabasePath(int id, const QString &path)
{
    if (IsDatabaseId(id))
        currentPaths()[size_t(id)] = QDir::fromNativeSeparators(path);
}

namespace {
int databaseIdOfFileOrMinus(const QString &fileName)
{
    const QString name = fileNameOf(fileName);
    if (name.isEmpty())
        return -1;
    for (int id = 0; id < db::Count; ++id) {
        const QString &current = currentPaths()[size_t(id)];
        if (!current.isEmpty() && fileNameOf(current).compare(name, Qt::CaseInsensitive) == 0)
            return id;
    }
    return -1;
}
} // namespace

int DatabaseIdOfFile(const QString &fileName)
{
    return std::max(0, databaseIdOfFileOrMinus(fileName));
}

QString RegistryNameOfFile(const QString &fileName)
{
    const int id = databaseIdOfFileOrMinus(fileName);
    return id < 0 ? QStringLiteral("(nieznany plik!)") : table()[size_t(id)].registryName;
}

QString CurrentPathOfFile(const QString &fileName)
{
    const int id = databaseIdOfFileOrMinus(fileName);
    if (id >= 0)
        return currentPaths()[size_t(id)];
    const QString name = fileNameOf(fileName);
    if (name.isEmpty())
        return QString();
    for (const QString &other : {IniFilePath(), NipExceptionsPath(), InterestRatesPath()}) {
        if (fileNameOf(other).compare(name, Qt::CaseInsensitive) == 0)
            return other;
    }
    return QString();
}

// ---- save all

void SetSaveAllDataSetStep(std::function<bool()> step)
{
    dataSetStep() = std::move(step);
}

bool SaveAll()
{
    ShowStatus(QStringLiteral("Zapisuję bazę danych"));
    struct Hide { ~Hide() { HideStatus(); } } hide;

    QList<tQorList *> lists;
    for (tQorList *l : MainDatabases())
        if (!IsReferenceDatabase(l->DatabaseId))
            lists << l;

    bool result = true;
    for (int i = 0; i < lists.size(); ++i) {
        tQorList *list = lists.at(i);
        try {
            if (!list->Save()) {
                result = false;
                AppendLog(QStringLiteral("Nie zapisałem bazy ") + list->FileName);
            }
        } catch (const QorError &e) {
            // One list's failure never stops the others; its text is not swallowed.
            result = false;
            MessageRequest r;
            SplitMessage(e.text(), &r.headline, &r.detail);
            ShowMessageDialog(r);
        } catch (const std::exception &e) {
            result = false;
            MessageRequest r;
            r.headline = QStringLiteral("!Nie zapisałem bazy ") + list->FileName;
            r.detail = QString::fromLocal8Bit(e.what());
            ShowMessageDialog(r);
        }
        ShowStatus(IsDatabaseId(list->DatabaseId) ? table()[list->DatabaseId].defaultFileName : list->FileName);
        ShowProgress(i, std::max<int>(1, int(lists.size()) - 1));
    }

    if (dataSetStep()) {
        try {
            if (!dataSetStep()())
                result = false;
        } catch (const QorError &e) {
            result = false;
            MessageRequest r;
            SplitMessage(e.text(), &r.headline, &r.detail);
            ShowMessageDialog(r);
        }
    }
    return result;
}

// ---- moving

int MoveAllDatabases(const QString &directory)
{
    const QString folder = WithTrailingSeparator(QDir::fromNativeSeparators(directory));
    if (directory.isEmpty() || !QFileInfo(folder).isDir())
        StopWith(directory + QStringLiteral("\r\nTen katalog nie istnieje!"));
    if (!AskDetailed(QStringLiteral("Czy przenieść wszystkie bazy do tego katalogu?\r\n") + directory,
                     QStringLiteral("Pamiętaj, że ścieżka ta musi być stale dostępna. Unikaj przenoszenia baz danych do "
                                    "lokalizacji sieciowej.")))
        return 0;

    const QString key = QString::number(QorDateTime::today().day()) + QStringLiteral("przenies_") + directory;
    QStringList leftBehind;
    QStringList failed;
    int moved = 0;
    for (int id = 0; id < db::Count; ++id) {
        const QString current = CurrentDatabasePath(id);
        const QString from = current.isEmpty() ? RememberedDatabasePath(id) : current;
        const QString to = folder + fileNameOf(from);
        if (samePath(from, to) || !QFileInfo::exists(from))
            continue;
        if (QFileInfo::exists(to)) {
            leftBehind << from;
            continue;
        }
        if (!AskOnce(QStringLiteral("Czy na pewno przenieść ten plik?\r\n") + from + QStringLiteral("\r\ndo ") + to, key))
            continue;
        ShowStatus(QStringLiteral("Przenoszę ") + fileNameOf(from));
        const QorDateTime oldDate = FileModificationDate(from);
        const qint64 oldSize = QFileInfo(from).size();
        QString error;
        const bool ok = moveFileKeepingTarget(from, to, &error);
        HideStatus();
        if (!ok) {
            failed << from + QStringLiteral(": ") + error;
            continue;
        }
        ++moved;
        AppendLog(QStringLiteral("Przeniosłem bazę danych ") + from + QStringLiteral(" do ") + to);
        SetCurrentDatabasePath(id, to);
        for (tQorList *list : openedListsOf(id)) {
            if (!list->FileName.isEmpty() && !samePath(list->FileName, from))
                continue;
            list->FileName = to;
            // The list's baseline moves with its file, so the next save does not take the
            // move for another program's change; a baseline that no longer matched the old
            // file is kept, and the next save asks as it would have.
            if (list->FileDate == oldDate && list->FileSize == oldSize) {
                list->FileDate = FileModificationDate(to);
                list->FileSize = qint32(QFileInfo(to).size());
            }
        }
        RememberDatabasePath(id, to);
    }

    if (!leftBehind.isEmpty() || !failed.isEmpty()) {
        QString text = QStringLiteral("!Nie wszystkie pliki baz danych zostały przeniesione.");
        if (!leftBehind.isEmpty())
            text += QStringLiteral("\r\nW katalogu docelowym są już pliki o tych nazwach; nie zastąpiłem ich, a bazy "
                                   "zostały w dotychczasowym miejscu:\r\n")
                    + leftBehind.join(QStringLiteral("\r\n"));
        if (!failed.isEmpty())
            text += QStringLiteral("\r\nNie udało się przenieść (bazy zostały w dotychczasowym miejscu):\r\n")
                    + failed.join(QStringLiteral("\r\n"));
        Inform(text);
    }
    return moved;
}

// ---- the global lists

tQorList *OpenDatabase(int id, std::unique_ptr<tQorList> list)
{
    DatabaseTable(id);
    if (Database(id))
        InternalError(2350 + id);
    QString name = table()[size_t(id)].defaultFileName;
    list->Create(id, name);
    openedLists().emplace_back(id, std::move(list));
    return openedLists().back().second.get();
}

tQorList *Database(int id)
{
    for (const auto &[listId, list] : openedLists())
        if (listId == id)
            return list.get();
    return nullptr;
}

void CloseDatabases()
{
    auto &lists = openedLists();
    while (!lists.empty())
        lists.pop_back();
    for (QString &p : currentPaths())
        p.clear();
}
