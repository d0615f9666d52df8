#pragma once
// The internal database browser without its window: one tab per database with its texts
// and size line, the text and HTML exports, the clearing procedure, the transfer of parties
// between databases, the merge of another data file (or of a file taken out of a backup),
// and the commands that other subsystems bind when they land (backups, data sets, the DBF
// import, the business modules).
//
// It lives with the payments because it opens the windows of everything below it (parties,
// the journal, the transfer plan); the business modules above reach it only through the
// bindings here.
#include "storage/tdane.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QorPersistent;
class tQorList;

// ---- the commands other subsystems bind

// A browser command is shown disabled, with a tooltip naming what is missing, until the
// subsystem that carries it binds it.
enum class PolecenieBazDanych {
    KopieZapasowe,          // "Kopie zapasowe... »": the backup options on "Odtwarzanie danych"
    ZrobKopieZapasowa,      // "Zrób kopię zapasową": ask, back up with the reference databases, report
    UzyjInnegoZestawu,      // "Użyj innego zestawu danych..."
    WylaczZestaw,           // "Wyłącz zestaw danych"
    UzyjPustegoZestawu,     // "Użyj pustego zestawu danych..."
    ImportDbf,              // "Z pliku DBF... »" of the users and contractors tabs
    ModulFaktur,            // "Edycja danych... »" of "Faktury"
    ModulUmow,              // of "Umowy"
    ModulMagazynu,          // of "Magazyn"
    EdycjaTowarow,          // of "Towary"
    DziennikKorespondencji, // of "Dziennik Korespondencji"
    PlanPrzelewow,          // of "Plan przelewów": the transfer browser
    ImportPlanuDbf,         // "Import do planu z pliku DBF... >" of the transfer browser
};
using PolecenieBazDanychHandler = std::function<void()>;
void BindDatabaseBrowserCommand(PolecenieBazDanych command, PolecenieBazDanychHandler handler);
// Empty while the command is not bound.
PolecenieBazDanychHandler DatabaseBrowserCommandHandler(PolecenieBazDanych command);
// "Niedostępne: w tej wersji programu nie ma …", naming what the command needs.
QString BrakPolecenia(PolecenieBazDanych command);

// The parties of a business module's documents, newest first: the issuers (the first party
// of a contract) for the users, the buyers (the second party) for the contractors.
enum class ZrodloStron { Dziennik, Faktury, Umowy, InnaLista };
using StronyModulu = std::function<QList<TDane>(bool doUzytkownikow)>;
// Only Faktury and Umowy are bound from outside; the journal and the other party list are
// always there.
void BindPartySource(ZrodloStron zrodlo, StronyModulu strony);
bool ZrodloDostepne(ZrodloStron zrodlo);

// Takes the entry named `entry` out of a backup archive into the full path `target`; raises
// "Nie znalazłem pliku …" when the archive has no such entry. Bound by the backups.
using WypakowanieZKopii = std::function<void(const QString &archive, const QString &entry, const QString &target)>;
void BindBackupExtraction(WypakowanieZKopii extract);
bool WypakowanieDostepne();

// Whether an entry of a data file belongs to a database (its item class). The users,
// contractors and the journal have theirs; invoices and goods are bound by their module.
using KlasaPozycji = std::function<bool(const QorPersistent *entry)>;
void BindDatabaseItemClass(int databaseId, KlasaPozycji test);
KlasaPozycji KlasaPozycjiBazy(int databaseId);

// ---- the tabs

// The texts of merging another data file into a database.
struct KomunikatyScalania
{
    QString lista;          // "Lista użytkowników": names the list in the question
    QString juzWczytana;    // "Nie możesz zassać już wczytanej bazy użytkowników!"
    QString zlaZawartosc;   // "Ten plik nie zawiera użytkowników!"
    QString podsumowanie;   // "Baza użytkowników zawierała %1 pozycji, teraz zawiera ich %2. …%3."
};

struct ZakladkaBazy
{
    QString klucz;          // the name welorat-cli knows it by: "uzytkownicy"
    QString tytul;          // "Użytkownicy"
    QString podtytul;       // "  ·  Wystawcy większości dokumentów, …"
    int baza = 0;           // the database identifier
    QString opis;           // the description line
    QString plikEksportu;   // "użytkownicy.txt"
    QString tytulEksportu;  // the save dialog's title
    QString pytanieCzyszczenia; // empty: the tab offers no clearing
    // The command of "Edycja danych... »" bound by another subsystem; none when the browser
    // opens the window itself (parties, journal, banks, tax offices) or there is no editor.
    std::optional<PolecenieBazDanych> edycja;
    bool edytorWlasny = false; // the browser opens the editor itself
    QString brakBazy;       // what the database needs when it is not open ("modułu faktur")
    std::optional<KomunikatyScalania> scalanie; // merging another file
    bool strony = false;    // a party list: the sources of parties and the DBF import
    bool aktualizacjaKir = false; // "Aktualizuj z danych KIR SA..."
};

// The thirteen tabs in their order.
const std::vector<ZakladkaBazy> &ZakladkiBazDanych();
// The tab by its key, its caption (Polish letters and letter case aside) or its database
// number; nullptr when none.
const ZakladkaBazy *ZakladkaDlaNazwy(const QString &name);
const ZakladkaBazy &ZakladkaBazyDanych(int databaseId);

// The opened list of the tab's database, or nullptr.
tQorList *ListaZakladki(const ZakladkaBazy &z);
// The size line: the list's Info, or what the database needs when it is not open.
QString OpisRozmiaru(const ZakladkaBazy &z);

// ---- export

enum class FormatEksportu { Tekst, Html };
// The default file and the save dialog's filter and title of a format.
QString PlikEksportu(const ZakladkaBazy &z, FormatEksportu format);
QString FiltrEksportu(FormatEksportu format);
// What an export holds: the TAB-separated lines with CR LF, or the HTML page.
QString EksportBazy(tQorList &list, const ZakladkaBazy &z, FormatEksportu format);
// Writes the export (asking before an existing file is replaced) and tells the result.
bool EksportujBaze(const ZakladkaBazy &z, const QString &file, FormatEksportu format);

// ---- clearing

// The whole procedure: the word "WYCZYŚĆ" typed in the input box, the second question, the
// emergency copy beside the file, then the list emptied and every database saved. When the
// emergency copy cannot be written the list stays as it was and the procedure stops. True
// when cleared; false when the user said no at the second question.
bool WyczyscBaze(const ZakladkaBazy &z);

// ---- parties from other databases

struct StronaDoImportu
{
    QString opis;   // the line of the pick list
    TDane dane;
};
// The caption of the command that adds from the source to the tab's list.
QString PolecenieZrodla(ZrodloStron zrodlo, bool doUzytkownikow);
// The parties offered from the source, each description once (the newest wins), sorted by
// description. Raises when the source is not available.
QList<StronaDoImportu> StronyDoImportu(ZrodloStron zrodlo, bool doUzytkownikow);
// Lets the user choose among them and adds copies to the users (or contractors); a party the
// list already holds is dropped when the user confirms "Zignorować duplikat?". Saves every
// database when something was added. Returns the number added.
int DodajStrony(ZrodloStron zrodlo, bool doUzytkownikow);

// ---- merging another data file

// The open dialog's caption and filter ("Pliki Użytkownicy.dat|Użytkownicy.dat*|Kopie
// zapasowe *.cab|qorkopia*.cab|Kopie zapasowe *.qor|qorkopia*.qor"; the archive entries
// only while extraction from backups is available).
QString PolecenieScalania(const ZakladkaBazy &z);
QString FiltrScalania(const ZakladkaBazy &z);
// A backup archive: the name contains ".cab" or ".qor".
bool JestKopiaZapasowa(const QString &path);
// Stops when the path is the file of any database of this run (an opened list or a current
// path): a file taken out of a backup must never replace one.
void SprawdzCelWypakowania(const QString &target);
// The data file to read for the user's choice: the file itself, or, for a backup archive,
// the database's file taken out of it into the path `chooseTarget` gives (empty: the user
// cancelled, and so is the result). Stops with the tab's "already loaded" message when the
// choice is the database's own file.
QString PlikDoScalenia(const ZakladkaBazy &z, const QString &chosen,
                       const std::function<QString(const QString &initial)> &chooseTarget);

struct WynikScalania
{
    bool wykonane = false;
    int przed = 0;
    int po = 0;
    int pominiete = 0; // duplicates, entries of another class and empty entries
};
// Reads the file and, after the user's yes, moves its entries into the database: only
// entries of the database's class that it does not hold yet; the others are counted as
// skipped and freed with the file's list. Saves every database and tells the summary.
WynikScalania ScalZPlikiem(const ZakladkaBazy &z, const QString &file);
