#pragma once
// The internal databases: the table of identifiers 0..43 with their registry names and
// default file names, the rule that turns an identifier into a file path (with the bounded
// search for a file that has moved), the current path of every database, the save of all
// working databases and the relocation of all database files to another folder.
//
// Paths are remembered in the registry section "ścieżki" under each database's registry
// name, machine-wide (HKLM) and per user (HKCU); a machine-wide path wins.
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class tQorList;

// Identifiers used by this program's own code. The whole table is DatabaseTableEntry.
namespace db {
constexpr int Brak = 0;
constexpr int DziennikZetorka = 1;
constexpr int Kontrahenci = 2;
constexpr int Uzytkownicy = 3;
constexpr int RaportKasowy = 4;
constexpr int Faktury = 5;
constexpr int Towary = 6;
constexpr int KodyPocztowe = 9;
constexpr int KontaFinansowe = 11;      // accounts of the companion finance program (path only)
constexpr int TransakcjeFinansowe = 13; // transactions of the companion finance program
constexpr int PlanZetorka = 14;
constexpr int KontaktyTerminarza = 16;
constexpr int Zamowienia = 17;
constexpr int PlodyRolne = 18;
constexpr int FakturyRR = 19;
constexpr int RegulyKont = 23;          // account rules of the companion finance program
constexpr int Banki = 24;
constexpr int UrzedySkarbowe = 25;
constexpr int WZtki = 28;
constexpr int Zbiorowka = 29;
constexpr int Umowy = 30;
constexpr int DziennikKorespondencji = 31;
constexpr int TypowiKontrahenci = 32;
constexpr int RejestrZakupow = 35;
constexpr int FakturyEksportowe = 37;
constexpr int Miasta = 41;
constexpr int MaleBanki = 42;
constexpr int Count = 44;               // identifiers run from 0 to Count - 1
} // namespace db

struct DatabaseTableEntry
{
    int id = 0;
    QString registryName;   // value name in the registry section "ścieżki"
    QString defaultFileName;
};

// The entry of an identifier 0..43; raises "Błąd wewnętrzny" for any other.
const DatabaseTableEntry &DatabaseTable(int id);
bool IsDatabaseId(int id);

// The registry section (below "Software\QOR\") that holds the database paths.
QString DatabasePathsSection();

// The path of a database's file:
// 1. the remembered path (HKLM wins over HKCU), else the suggested name;
// 2. an empty file name becomes the default file name; a missing (or relative) folder
//    becomes the default data directory;
// 3. when that file does not exist and searching is asked for, the file is looked for under
//    the default data directory and its parent (a bounded depth, never a whole disk, with
//    progress in the status window); one find, or the user's choice among several, is
//    offered and used when the user confirms;
// 4. a file still missing becomes the default file name in the default data directory;
// 5. unless the file is missing and its folder does not exist either, the path is
//    remembered (HKLM and HKCU) and becomes the database's current path.
QString ResolveDatabasePath(int id, const QString &suggested, bool searchWhenMissing);

// Steps 1 and 2 of ResolveDatabasePath only: nothing is searched, asked or written.
QString RememberedDatabasePath(int id, const QString &suggested = QString());

// Where the search of a missing file looks, and how far.
struct DatabaseSearchLimits
{
    int depth = 4;             // levels of subfolders below each starting folder
    int maxFolders = 4000;     // folders looked into, all starting folders together
};
void SetDatabaseSearchLimits(const DatabaseSearchLimits &limits);
// Every file of that name (letter case aside) under the default data directory and under
// its parent (which is left out when it is the root of a disk), data directory finds first.
QStringList SearchDatabaseFile(const QString &fileName);

// The identifier whose current path has this file name (folder aside, letter case aside);
// 0 when none.
int DatabaseIdOfFile(const QString &fileName);
// The registry name of the database of that file, or "(nieznany plik!)".
QString RegistryNameOfFile(const QString &fileName);
// The current path of the database of that file; otherwise, for the names of the settings
// INI file, the NIP exceptions file and the interest-rate file, their paths; else empty.
QString CurrentPathOfFile(const QString &fileName);
// Writes the path under the database's registry name, in HKLM and in HKCU.
void RememberDatabasePath(int id, const QString &path);

// The path the database uses in this run (empty until resolved).
QString CurrentDatabasePath(int id);
void SetCurrentDatabasePath(int id, const QString &path);

// Saves every working database (MainDatabases, in the order they were opened; reference
// databases never) with the status window showing the progress. One list's failure does
// not stop the others; the result is false when any list (or the data-set step) failed.
bool SaveAll();
// The data sets add their archive step here: it runs after the lists were saved and its
// false result makes SaveAll false. Empty when no data set is active.
void SetSaveAllDataSetStep(std::function<bool()> step);

// Moves every database file to the folder, after asking once for the whole move and once
// per file (the per-file question can be silenced for the day). A file of the same name
// already in the folder is never overwritten: that database stays where it is, and the
// user is told which files were left. A moved file becomes the database's current path,
// the file name of its opened list and its remembered path; a failed move leaves the old
// path in force. Raises a stop message when the folder does not exist. Returns the number
// of files moved.
int MoveAllDatabases(const QString &directory);

// ---- the global lists

// Creates the list as database `id` (tQorList::Create: reads a working database, or asks to
// create its empty file; marks a reference database for reading on first use) and keeps it
// until CloseDatabases. Raises "Błąd wewnętrzny" when the identifier is already open.
tQorList *OpenDatabase(int id, std::unique_ptr<tQorList> list);
// The opened list of the identifier, or nullptr.
tQorList *Database(int id);
// Frees the lists opened with OpenDatabase (last opened first) and forgets every current
// path. Runs at the end of the program; nothing is saved here.
void CloseDatabases();
