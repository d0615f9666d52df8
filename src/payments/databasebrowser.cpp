/*
 * Describes each browsable database as a tab and exports, clears and merges them, and imports
 * parties into the users or contractors list. Optional features are plugged in at run time through
 * the Bind functions, which fill function-local tables; lookups give an empty handler or a
 * "missing feature" text when nothing is bound. Tabs are built once and found by id or by a name
 * compared without Polish letters and case. Merging reads another file, extracted from a backup
 * first when needed, and moves each non-duplicate entry into the open database, finding duplicates
 * through a hash of item slots.
 */
#include "payments/databasebrowser.h"

#include "base/codepages.h"
#include "base/cp1250.h"
#include "base/messages.h"
#include "base/paths.h"
#include "base/qorerror.h"
#include "journal/journal.h"
#include "parties/partyrecord.h"
#include "parties/partyselection.h"
#include "storage/databases.h"
#include "storage/qoritem.h"
#include "storage/qorlist.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSet>

#include <bit>
#include <map>
#include <unordered_map>

namespace {

// ---- bindings

std::map<PolecenieBazDanych, PolecenieBazDanychHandler> &commands()
{
    // A function-local static is created on the first call, so a binding made during another
    // static initialisation still finds its table.
    static std::map<PolecenieBazDanych, PolecenieBazDanychHandler> table;
    return table;
}

std::map<ZrodloStron, StronyModulu> &partySources()
{
    static std::map<ZrodloStron, StronyModulu> table;
    return table;
}

WypakowanieZKopii &extraction()
{
    // An empty std::function until BindBackupExtraction runs; WypakowanieDostepne tests exactly
    // that.
    static WypakowanieZKopii extract;
    return extract;
}

std::map<int, KlasaPozycji> &itemClasses()
{
    // Item class tests for databases other than users, contractors and the journal, which
    // KlasaPozycjiBazy answers itself.
    static std::map<int, KlasaPozycji> table;
    return table;
}

QString missing(const char *what)
{
    // what fills the gap after "nie ma", for example missing("modułu faktur").
    return QStringLiteral("Niedostępne: w tej wersji programu nie ma %1.").arg(QString::fromUtf8(what));
}

// ---- tabs

KomunikatyScalania merge(const char *lista, const char *zassac, const char *zawartosc, const char *baza)
{
    // The multi-argument arg fills all four places in one pass, so the summary keeps places %1, %2
    // and %3 for the caller's later counts: "Baza faktur zawierała %1 pozycji, teraz zawiera ich
    // %2. Pominiętych duplikatów: %3."
    return {QString::fromUtf8(lista),
            QStringLiteral("Nie możesz zassać już wczytanej bazy %1!").arg(QString::fromUtf8(zassac)),
            QString::fromUtf8(zawartosc),
            QStringLiteral("Baza %1 zawierała %2 pozycji, teraz zawiera ich %3. Pominiętych duplikatów: %4.")
                .arg(QString::fromUtf8(baza), QStringLiteral("%1"), QStringLiteral("%2"), QStringLiteral("%3"))};
}

std::vector<ZakladkaBazy> buildTabs()
{
    // Both journal tabs share this subtitle.
    const QString journalSubtitle = QStringLiteral("  ·  Rejestr wszystkich drukowanych dokumentów, także przelewów...");
    std::vector<ZakladkaBazy> t;
    // add returns a reference into t that is used only until the next add, since a later push_back
    // may reallocate the vector.
    auto add = [&t](const char *key, const char *title, const QString &subtitle, int id, const char *description,
                    const char *exportFile, const char *clearQuestion) -> ZakladkaBazy & {
        ZakladkaBazy z;
        z.klucz = QString::fromUtf8(key);
        z.tytul = QString::fromUtf8(title);
        z.podtytul = subtitle;
        z.baza = id;
        z.opis = QString::fromUtf8(description);
        z.plikEksportu = QString::fromUtf8(exportFile);
        // Every tab starts with the generic export dialog title; the reference dictionaries
        // replace it below.
        z.tytulEksportu = QStringLiteral("Gdzie zapisać tę bazę danych?");
        z.pytanieCzyszczenia = QString::fromUtf8(clearQuestion);
        t.push_back(z);
        return t.back();
    };
    auto sub = [](const char *text) { return QStringLiteral("  ·  ") + QString::fromUtf8(text); };

    ZakladkaBazy *z = &add("uzytkownicy", "Użytkownicy", sub("Wystawcy większości dokumentów, sprzedawcy, zleceniodawcy..."),
                           db::Uzytkownicy,
                           "W tej bazie przechowywane są użytkownicy, czyli osoby i firmy wystawiające dokumenty, "
                           "prowadzące sprzedaż itd. Z reguły jest jeden użytkownik.",
                           "użytkownicy.txt", "Wyczyścić bazę użytkowników?");
    // Only the users and contractors tabs set strony, which makes WyczyscBaze forget their
    // parties.
    z->edytorWlasny = z->strony = true;
    z->scalanie = merge("Lista użytkowników", "użytkowników", "Ten plik nie zawiera użytkowników!", "użytkowników");

    z = &add("kontrahenci", "Kontrahenci", sub("Odbiorcy większości dokumentów, nabywcy, wykonawcy, klienci..."),
             db::Kontrahenci,
             "W tej bazie przechowywane są kontrahenci, czyli klienci, odbiorcy przelewów, pracownicy itd.",
             "kontrahenci.txt", "Wyczyścić bazę kontrahentów?");
    z->edytorWlasny = z->strony = true;
    z->scalanie = merge("Lista kontrahentów", "kontrahentów", "Ten plik nie zawiera kontrahentów!", "kontrahentów");

    z = &add("zamowienia", "Zamówienia", sub("Zamówienia, z których zrobisz faktury..."), db::Zamowienia,
             "W tej bazie przechowywane są oferty i zamówienia od klientów.", "zamówienia.txt",
             "Wyczyścić bazę zamówień?");
    // Tabs without scalanie (orders, contracts, store, correspondence, plan and the dictionaries)
    // cannot be merged; PlikDoScalenia and ScalZPlikiem treat a call for one as an internal error.
    z->brakBazy = QStringLiteral("modułu faktur");

    z = &add("faktury", "Faktury", sub("Faktury i inne dokumenty sprzedaży - paragony, pro-formy, rachunki..."),
             db::Faktury, "W tej bazie przechowywane są wystawione rachunki, faktury, dowody dostawy itd.",
             "faktury.txt", "Wyczyścić bazę faktur?");
    z->edycja = PolecenieBazDanych::ModulFaktur;
    z->brakBazy = QStringLiteral("modułu faktur");
    z->scalanie = merge("Lista faktur", "faktur", "Ten plik nie zawiera faktur!", "faktur");

    z = &add("umowy", "Umowy", sub("Umowy zlecenia i o dzieło..."), db::Umowy,
             "W tej bazie przechowywane są wystawione umowy zlecenia i o dzieło.", "umowy.txt",
             "Wyczyścić bazę umów?");
    z->edycja = PolecenieBazDanych::ModulUmow;
    z->brakBazy = QStringLiteral("modułu umów");

    z = &add("magazyn", "Magazyn", sub("Przyjęcia i wydania, dowody dostawy, przesunięcia magazynowe..."), db::WZtki,
             "W tej bazie przechowywane są informacje o wystawionych dokumentach magazynowych.", "WZtki.txt",
             "Wyczyścić magazyn?");
    z->edycja = PolecenieBazDanych::ModulMagazynu;
    z->brakBazy = QStringLiteral("modułu magazynu");

    z = &add("towary", "Towary", sub("Towary i usługi do faktur, dokumentów magazynowych, dowodów dostawy..."),
             db::Towary, "W tej bazie przechowywane są towary i usługi oraz ich aktualne stany magazynowe.",
             "lista towarów.txt", "Wyczyścić bazę towarów?");
    z->edycja = PolecenieBazDanych::EdycjaTowarow;
    z->brakBazy = QStringLiteral("modułu magazynu");
    // The goods' own wrong-content text names "towar" in the singular; the list is of goods.
    z->scalanie = merge("Lista towarów", "towarów", "Ten plik nie zawiera towarów!", "towarów");

    z = &add("dziennik", "Dziennik Zetorka", journalSubtitle, db::DziennikZetorka,
             "W tej bazie przechowywane są informacje o wszystkich wydrukach, jakie były wykonywane ze wszystkich "
             "naszych programów.",
             "dziennik zetorka.txt", "Wyczyścić Dziennik Zetorka?");
    z->edytorWlasny = true;
    z->scalanie = KomunikatyScalania{QStringLiteral("Dziennik Zetorka"),
                                     QStringLiteral("Nie możesz zassać już wczytanej bazy Dziennika!"),
                                     QStringLiteral("Ten plik nie zawiera wpisów Dziennika Zetorka!"),
                                     QStringLiteral("Baza Dziennika zawierała %1 pozycji, teraz zawiera ich %2. "
                                                    "Pominiętych duplikatów: %3.")};

    z = &add("korespondencja", "Dziennik Korespondencji", journalSubtitle, db::DziennikKorespondencji,
             "W tej bazie przechowywany jest dziennik korespodencji, czyli informacja o korespondencji przychodzącej "
             "i wychodzącej.",
             "dziennik korespondencji.txt", "Wyczyścić Dziennik Korespondencji?");
    z->edycja = PolecenieBazDanych::DziennikKorespondencji;
    z->brakBazy = QStringLiteral("dziennika korespondencji");

    z = &add("plan", "Plan przelewów", sub("Planowane przelewy..."), db::PlanZetorka,
             "W tej bazie przechowywane są przelewy, planowane dopiero do realizacji.", "plan zetorka.txt",
             "Wyczyścić Plan Zetorka?");
    z->edycja = PolecenieBazDanych::PlanPrzelewow;

    // An empty clearing question marks a tab that cannot be cleared; WyczyscBaze treats a call for
    // one as an internal error.
    z = &add("banki", "Banki", sub("Podręczny słownik banków..."), db::Banki,
             "W tej bazie przechowywana jest lista wszystkich polskich banków, wg danych z Krajowej Izby "
             "Rozliczeniowej.",
             "lista banków.txt", "");
    z->tytulEksportu = QStringLiteral("Gdzie zapisać listę banków?");
    z->edytorWlasny = z->aktualizacjaKir = true;

    z = &add("urzedy", "Urzedy skarbowe", sub("Podręczny słownik urzędów skarbowych..."), db::UrzedySkarbowe,
             "W tej bazie przechowywana jest lista wszystkich polskich urzędów skarbowych.",
             "lista urzędów skarbowych.txt", "");
    z->tytulEksportu = QStringLiteral("Gdzie zapisać listę urzędów skarbowych?");
    z->edytorWlasny = true;

    z = &add("kody", "Kody pocztowe", sub("Podręczny słownik kodów pocztowych (rozpoznawanie)..."), db::KodyPocztowe,
             "W tej bazie przechowywany jest podręczny słownik kodów pocztowych.", "lista kodów.txt", "");
    z->tytulEksportu = QStringLiteral("Gdzie zapisać listę kodów?");
    return t;
}

// Lower case in plain letters: "Urzędy" and "urzedy" name the same tab.
QString nameKey(const QString &text)
{
    return BezPolskichLiter(text.trimmed()).toLower();
}

tQorList *requiredList(const ZakladkaBazy &z)
{
    tQorList *list = ListaZakladki(z);
    if (!list)
        StopWith(QStringLiteral("Baza \"%1\" nie jest otwarta.\r\n%2").arg(z.tytul, missing(z.brakBazy.toUtf8().constData())));
    return list;
}

// ---- parties

QString partyLine(const TDane &d)
{
    // Each field is HTML-escaped; the whole line is also the key StronyDoImportu uses to drop
    // repeated parties.
    const auto e = [](const QString &v) { return v.toHtmlEscaped(); };
    return QStringLiteral("<b>%1</b>: %2 • %3, %4 <b>%5</b> • %6")
        .arg(e(d.id), e(d.Nazwa), e(d.Adres), e(d.Kod), e(d.Miasto), e(d.NIP));
}

tQorList *partyList(bool users)
{
    tQorList *list = Database(users ? db::Uzytkownicy : db::Kontrahenci);
    if (!list)
        StopWith(users ? QStringLiteral("Baza użytkowników nie jest otwarta.")
                       : QStringLiteral("Baza kontrahentów nie jest otwarta."));
    return list;
}

// Finds an entry equal (SameAs) to a generic item among those added, comparing only items
// whose numeric slots agree: SameAs requires equal numbers, flags and dates, so the bucket
// holds every candidate and a large journal is not compared entry by entry.
class DuplicateIndex
{
public:
    explicit DuplicateIndex(tQorList &list)
    {
        // Only TqorGenericItem entries are indexed; other entries are ignored.
        for (int i = 0; i < list.Count(); ++i)
            if (auto *g = dynamic_cast<const TqorGenericItem *>(list.AtObject(i)))
                add(g);
    }
    bool contains(const TqorGenericItem *item) const
    {
        const auto range = m_buckets.equal_range(key(item));
        for (auto it = range.first; it != range.second; ++it)
            if (it->second != item && it->second->SameAs(item))
                return true;
        return false;
    }
    void add(const TqorGenericItem *item) { m_buckets.emplace(key(item), item); }

private:
    static size_t key(const TqorGenericItem *g)
    {
        size_t h = 0;
        // Each value is folded into h together with shifted copies of h, so the order of the slots
        // affects the key.
        const auto mix = [&h](quint64 v) { h ^= std::hash<quint64>()(v) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
        for (int k = 0; k < TqorGenericItem::kSlots; ++k) {
            mix(quint64(g->Ints[k]));
            mix(quint64(g->Amounts[k].units()));
            mix(bool(g->Flags[k]));
            // Dates are hashed by their bit pattern; the two zeros are the only equal doubles with
            // different bits, and the next line joins them.
            const double day = g->Dates[k].value();
            mix(day == 0.0 ? 0 : std::bit_cast<quint64>(day)); // 0.0 and -0.0 are the same date
        }
        return h;
    }
    // Several items may share a key; equal_range yields the whole bucket and SameAs decides.
    std::unordered_multimap<size_t, const TqorGenericItem *> m_buckets;
};

} // namespace

// ---- bindings

void BindDatabaseBrowserCommand(PolecenieBazDanych command, PolecenieBazDanychHandler handler)
{
    // A later binding of the same command replaces the earlier one.
    commands()[command] = std::move(handler);
}

PolecenieBazDanychHandler DatabaseBrowserCommandHandler(PolecenieBazDanych command)
{
    const auto it = commands().find(command);
    // An unbound command yields a default-constructed, empty handler.
    return it == commands().end() ? PolecenieBazDanychHandler() : it->second;
}

QString BrakPolecenia(PolecenieBazDanych command)
{
    switch (command) {
    case PolecenieBazDanych::KopieZapasowe:
    case PolecenieBazDanych::ZrobKopieZapasowa:
        return missing("kopii zapasowych");
    case PolecenieBazDanych::UzyjInnegoZestawu:
    case PolecenieBazDanych::WylaczZestaw:
    case PolecenieBazDanych::UzyjPustegoZestawu:
        return missing("zestawów danych");
    case PolecenieBazDanych::ImportDbf:
    case PolecenieBazDanych::ImportPlanuDbf:
        return missing("importu z plików DBF");
    case PolecenieBazDanych::ModulFaktur:
        return missing("modułu faktur");
    case PolecenieBazDanych::ModulUmow:
        return missing("modułu umów");
    case PolecenieBazDanych::ModulMagazynu:
    case PolecenieBazDanych::EdycjaTowarow:
        return missing("modułu magazynu");
    case PolecenieBazDanych::DziennikKorespondencji:
        return missing("dziennika korespondencji");
    case PolecenieBazDanych::PlanPrzelewow:
        return missing("okna przelewów");
    }
    // Any command not listed above gives an empty text.
    return QString();
}

void BindPartySource(ZrodloStron zrodlo, StronyModulu strony)
{
    partySources()[zrodlo] = std::move(strony);
}

bool ZrodloDostepne(ZrodloStron zrodlo)
{
    switch (zrodlo) {
    case ZrodloStron::Dziennik:
        return Database(db::DziennikZetorka) != nullptr;
    case ZrodloStron::InnaLista:
        return true;
    default:
        // operator[] adds an empty entry for an unbound source, which still reads as false.
        return bool(partySources()[zrodlo]);
    }
}

void BindBackupExtraction(WypakowanieZKopii extract)
{
    extraction() = std::move(extract);
}

bool WypakowanieDostepne()
{
    return bool(extraction());
}

void BindDatabaseItemClass(int databaseId, KlasaPozycji test)
{
    itemClasses()[databaseId] = std::move(test);
}

KlasaPozycji KlasaPozycjiBazy(int databaseId)
{
    // Users and contractors accept any tQorItem and the journal any TDziennikItem; other ids use a
    // bound test or get an empty one, which ScalZPlikiem reports as a missing module.
    switch (databaseId) {
    case db::Uzytkownicy:
    case db::Kontrahenci:
        return [](const QorPersistent *p) { return dynamic_cast<const tQorItem *>(p) != nullptr; };
    case db::DziennikZetorka:
        return [](const QorPersistent *p) { return dynamic_cast<const TDziennikItem *>(p) != nullptr; };
    default: {
        const auto it = itemClasses().find(databaseId);
        return it == itemClasses().end() ? KlasaPozycji() : it->second;
    }
    }
}

// ---- tabs

const std::vector<ZakladkaBazy> &ZakladkiBazDanych()
{
    // The vector is built on the first call and is const afterwards, so the pointers and
    // references handed out stay valid.
    static const std::vector<ZakladkaBazy> tabs = buildTabs();
    return tabs;
}

const ZakladkaBazy *ZakladkaDlaNazwy(const QString &name)
{
    bool number = false;
    // A name that reads as an integer is matched against database ids only: " 12 " finds the tab
    // whose baza is 12 and never a key.
    const int id = name.trimmed().toInt(&number);
    for (const ZakladkaBazy &z : ZakladkiBazDanych()) {
        // Otherwise the name matches the key or the title after nameKey, so "Urzędy" and "urzedy
        // skarbowe" both find the tax offices tab.
        if (number ? z.baza == id : (nameKey(name) == z.klucz || nameKey(name) == nameKey(z.tytul)))
            return &z;
    }
    return nullptr;
}

const ZakladkaBazy &ZakladkaBazyDanych(int databaseId)
{
    for (const ZakladkaBazy &z : ZakladkiBazDanych())
        if (z.baza == databaseId)
            return z;
    // An id with no tab is an internal error; the function never returns without a tab.
    InternalError(4301);
    Q_UNREACHABLE();
}

tQorList *ListaZakladki(const ZakladkaBazy &z)
{
    return Database(z.baza);
}

QString OpisRozmiaru(const ZakladkaBazy &z)
{
    if (tQorList *list = ListaZakladki(z))
        return list->Info();
    return QStringLiteral("Baza nie jest otwarta. ") + missing(z.brakBazy.toUtf8().constData());
}

// ---- export

QString PlikEksportu(const ZakladkaBazy &z, FormatEksportu format)
{
    if (format == FormatEksportu::Tekst)
        return z.plikEksportu;
    // The HTML name keeps the base name of the text file: "lista banków.txt" gives "lista
    // banków.htm".
    return QFileInfo(z.plikEksportu).completeBaseName() + QStringLiteral(".htm");
}

QString FiltrEksportu(FormatEksportu format)
{
    // Filters take the "description|pattern" form, with ";" between patterns.
    return format == FormatEksportu::Tekst ? QStringLiteral("pliki tekstowe|*.txt") : QStringLiteral("strony WWW|*.htm;*.html");
}

QString EksportBazy(tQorList &list, const ZakladkaBazy &z, FormatEksportu format)
{
    if (format == FormatEksportu::Html)
        return list.ExportHtmlPage(z.tytul);
    QString text;
    // Tab-separated lines, each ended with CRLF, the last one included.
    for (const QString &line : list.ExportLines(QLatin1Char('\t')))
        text += line + QStringLiteral("\r\n");
    return text;
}

bool EksportujBaze(const ZakladkaBazy &z, const QString &file, FormatEksportu format)
{
    tQorList *list = requiredList(z);
    // An empty path stops with the tab's own dialog title as the prefix.
    if (file.isEmpty())
        StopWith(z.tytulEksportu + QStringLiteral(": Nie wybrano lokalizacji."));
    return format == FormatEksportu::Html ? list->ExportHtml(file, z.tytul) : list->ExportText(file, QLatin1Char('\t'));
}

// ---- clearing

bool WyczyscBaze(const ZakladkaBazy &z)
{
    if (z.pytanieCzyszczenia.isEmpty())
        InternalError(4302);
    tQorList *list = requiredList(z);
    // Two confirmations in a row, typing the word and then a yes/no question; declining the second
    // returns false with nothing changed.
    ConfirmByTyping(z.pytanieCzyszczenia, QStringLiteral("Wpisz słowo WYCZYŚĆ, aby wyczyścić tę bazę danych."),
                    QStringLiteral("wyczyść"));
    if (!Ask(QStringLiteral("Ale czy aby na pewno? Wszystkie dane zostaną utracone!\r\nLepiej wykonaj najpierw kopię "
                            "zapasową.")))
        return false;
    // Without the copy beside the file nothing is emptied: the data would exist nowhere.
    if (list->FileName.isEmpty() || !list->SaveEmergencyCopy(list->FileName))
        StopWith(QStringLiteral("Baza danych nie została wyczyszczona.\r\nNie udało się zapisać jej awaryjnej kopii."));
    // Parties are forgotten before FreeAll destroys the items that these pointers refer to.
    if (z.strony) {
        for (tQorItem *party : PartiesOf(list))
            ForgetParty(party);
    }
    list->FreeAll();
    SaveAll();
    return true;
}

// ---- parties from other databases

QString PolecenieZrodla(ZrodloStron zrodlo, bool doUzytkownikow)
{
    switch (zrodlo) {
    case ZrodloStron::Dziennik:
        return QStringLiteral("Z Dziennika Zetorka...");
    case ZrodloStron::Faktury:
        return QStringLiteral("Z faktur...");
    case ZrodloStron::Umowy:
        return QStringLiteral("Z umów...");
    case ZrodloStron::InnaLista:
        return doUzytkownikow ? QStringLiteral("Z listy kontrahentów...") : QStringLiteral("Z listy użytkowników...");
    }
    return QString();
}

QList<StronaDoImportu> StronyDoImportu(ZrodloStron zrodlo, bool doUzytkownikow)
{
    QList<StronaDoImportu> found;
    QSet<QString> seen;
    const auto offer = [&](const TDane &d, const QString &line) {
        // Empty parties and lines already offered are dropped, and the first occurrence wins,
        // which in the journal is the newest record.
        if (IsEmptyParty(d) || seen.contains(line))
            return;
        seen.insert(line);
        found.append({line, d});
    };
    switch (zrodlo) {
    case ZrodloStron::Dziennik: {
        tQorList *journal = Database(db::DziennikZetorka);
        if (!journal)
            StopWith(QStringLiteral("Dziennik Zetorka nie jest otwarty."));
        // The journal runs from the newest record to the oldest.
        for (int i = 0; i < journal->Count(); ++i)
            if (const auto *r = dynamic_cast<const TDziennikItem *>(journal->AtObject(i))) {
                // For users the journal offers its issuers; for contractors, its recipients.
                const TDane &d = doUzytkownikow ? r->Wystawca : r->Odbiorca;
                offer(d, partyLine(d));
            }
        break;
    }
    case ZrodloStron::InnaLista:
        // The opposite list is read: importing users draws from contractors and the reverse.
        for (const tQorItem *p : PartiesOf(partyList(!doUzytkownikow)))
            offer(p->Party, partyLine(p->Party));
        break;
    case ZrodloStron::Faktury:
    case ZrodloStron::Umowy: {
        const StronyModulu source = partySources()[zrodlo];
        if (!source)
            StopWith(missing(zrodlo == ZrodloStron::Faktury ? "modułu faktur" : "modułu umów"));
        for (const TDane &d : source(doUzytkownikow))
            offer(d, PartyDocumentHeader(d, true, false, false));
        break;
    }
    }
    // Sorted by Polish collation; stable_sort keeps the source order among equal descriptions.
    QCollator collator{QLocale(QLocale::Polish, QLocale::Poland)};
    std::stable_sort(found.begin(), found.end(),
                     [&collator](const StronaDoImportu &a, const StronaDoImportu &b) { return collator.compare(a.opis, b.opis) < 0; });
    return found;
}

int DodajStrony(ZrodloStron zrodlo, bool doUzytkownikow)
{
    tQorList *target = partyList(doUzytkownikow);
    const QList<StronaDoImportu> offered = StronyDoImportu(zrodlo, doUzytkownikow);
    QStringList lines;
    for (const StronaDoImportu &s : offered)
        lines << s.opis;
    // The returned indexes point into lines, which match offered one to one.
    const QList<int> chosen =
        PickManyFromList(lines, doUzytkownikow ? QStringLiteral("Import użytkowników") : QStringLiteral("Import kontrahentów"),
                         doUzytkownikow ? QStringLiteral("Wybierz jednego lub kilku użytkowników")
                                        : QStringLiteral("Wybierz jednego lub kilku kontrahentów"));
    int added = 0;
    for (int i : chosen) {
        auto party = std::make_unique<tQorItem>();
        party->Party = offered.at(i).dane;
        // A duplicate is skipped only when the user agrees; answering no adds it anyway.
        if (target->HasDuplicateOf(party.get())
            && Ask(QStringLiteral("Zignorować duplikat?\r\n") + PartyHtmlDescription(party->Party)))
            continue;
        target->Add(std::move(party));
        ++added;
    }
    // Nothing is saved when nothing was added.
    if (added > 0)
        SaveAll();
    return added;
}

// ---- merging another data file

QString PolecenieScalania(const ZakladkaBazy &z)
{
    return QStringLiteral("Z innego pliku %1 lub z kopii zapasowej... »").arg(DatabaseTable(z.baza).defaultFileName.toLower());
}

QString FiltrScalania(const ZakladkaBazy &z)
{
    const QString file = DatabaseTable(z.baza).defaultFileName;
    // For a default file name X the filter is "Pliki X|X*", which matches the name with any
    // ending; the backup patterns appear only when extraction is bound.
    QString filter = QStringLiteral("Pliki %1|%1*").arg(file);
    if (WypakowanieDostepne())
        filter += QStringLiteral("|Kopie zapasowe *.cab|qorkopia*.cab|Kopie zapasowe *.qor|qorkopia*.qor");
    return filter;
}

bool JestKopiaZapasowa(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    // ".cab" or ".qor" anywhere in the name counts, in any case, not only at its end.
    return name.contains(QStringLiteral(".cab"), Qt::CaseInsensitive) || name.contains(QStringLiteral(".qor"), Qt::CaseInsensitive);
}

namespace {

bool samePath(const QString &a, const QString &b)
{
    // An empty path never matches, so a list without a file name blocks nothing.
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QFileInfo fa(a), fb(b);
    const QString ca = fa.canonicalFilePath(), cb = fb.canonicalFilePath();
    // Canonical paths resolve links but exist only for existing files; when either is missing, the
    // absolute paths are compared ignoring case.
    if (!ca.isEmpty() && !cb.isEmpty())
        return ca == cb;
    return fa.absoluteFilePath().compare(fb.absoluteFilePath(), Qt::CaseInsensitive) == 0;
}

} // namespace

void SprawdzCelWypakowania(const QString &target)
{
    QStringList files;
    // Collects the file of every registered list and the current path of every database id, open
    // or not.
    for (const QList<tQorList *> *registry : {&MainDatabases(), &ReferenceDatabases()})
        for (const tQorList *list : *registry)
            files << list->FileName;
    for (int id = 0; id < db::Count; ++id)
        files << CurrentDatabasePath(id);
    for (const QString &file : files)
        if (samePath(target, file))
            StopWith(QStringLiteral("Nie wypakuję pliku w miejsce pliku otwartej bazy danych.\r\n%1\r\nWybierz inny "
                                    "folder albo inną nazwę pliku.")
                         .arg(QDir::toNativeSeparators(target)));
}

QString PlikDoScalenia(const ZakladkaBazy &z, const QString &chosen,
                       const std::function<QString(const QString &initial)> &chooseTarget)
{
    if (!z.scalanie)
        InternalError(4303);
    tQorList *list = requiredList(z);
    // The chosen file is refused when it is the open list's file or the database's current path.
    if (samePath(chosen, list->FileName) || samePath(chosen, CurrentDatabasePath(z.baza)))
        StopWith(z.scalanie->juzWczytana);
    // A plain data file comes back unchanged; only backups go through extraction.
    if (!JestKopiaZapasowa(chosen))
        return chosen;
    if (!WypakowanieDostepne())
        StopWith(QStringLiteral("Nie mogę wypakować pliku z kopii zapasowej.\r\n") + missing("kopii zapasowych"));
    const QString entry = DatabaseTable(z.baza).defaultFileName;
    // chooseTarget is offered a desktop path named after the database file; an empty answer
    // cancels with an empty result.
    const QString target = chooseTarget(DesktopDir() + entry);
    if (target.isEmpty())
        return QString();
    // The target is checked first, so a backup is never unpacked over the file of an open
    // database.
    SprawdzCelWypakowania(target);
    extraction()(chosen, entry, target);
    return target;
}

WynikScalania ScalZPlikiem(const ZakladkaBazy &z, const QString &file)
{
    if (!z.scalanie)
        InternalError(4303);
    const KomunikatyScalania &m = *z.scalanie;
    tQorList *target = requiredList(z);
    if (samePath(file, target->FileName))
        StopWith(m.juzWczytana);
    // ofClass tests entries against the class the tab's database holds; an empty test means the
    // module is absent.
    const KlasaPozycji ofClass = KlasaPozycjiBazy(z.baza);
    if (!ofClass)
        StopWith(missing(z.brakBazy.toUtf8().constData()));
    if (!QFileInfo(file).isFile())
        StopWith(QStringLiteral("Nie ma takiego pliku:\r\n") + file);

    tQorGenericLIst read;
    read.WideHeader = target->WideHeader;
    if (!read.LoadFromFile(file))
        StopWith(QStringLiteral("Nie scaliłem pliku: nie udało się go odczytać.\r\n") + file + QStringLiteral("\r\n")
                 + LastStorageError());
    WynikScalania w;
    if (read.Count() == 0) {
        Inform(QStringLiteral("!Plik jest pusty!\r\n") + file);
        return w;
    }
    // Only the first entry decides whether the file is of the right kind; later entries of another
    // class are skipped one by one below.
    if (!ofClass(read.AtObject(0)))
        StopWith(m.zlaZawartosc);
    w.przed = target->Count();
    if (!Ask(QStringLiteral("%1 zawiera aktualnie <b>%2</b> pozycji.\r\nCzy dodać do nich <b>%3</b> z pliku %4?")
                 .arg(m.lista)
                 .arg(w.przed)
                 .arg(read.Count())
                 .arg(file)))
        return w;

    // Every entry leaves the file's list first, so each is owned once: moved into the
    // database, or freed here with the skipped ones.
    DuplicateIndex present(*target);
    for (std::unique_ptr<QorPersistent> &entry : read.TakeAll()) {
        const auto *item = dynamic_cast<const TqorGenericItem *>(entry.get());
        // Entries that are not TqorGenericItem, of the wrong class, or equal to one already
        // present are counted in pominiete.
        if (!item || !ofClass(entry.get()) || present.contains(item)) {
            ++w.pominiete;
            continue;
        }
        // Added entries join the index too, so repeats inside the file itself are skipped after
        // their first copy.
        present.add(item);
        target->Add(std::move(entry));
    }
    w.po = target->Count();
    w.wykonane = true;
    SaveAll();
    // The summary's %1, %2 and %3 take the counts before, after and skipped, for example 120, 150
    // and 5.
    Inform(QStringLiteral("*") + m.podsumowanie.arg(w.przed).arg(w.po).arg(w.pominiete));
    return w;
}
