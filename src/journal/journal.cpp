/*
 * Stores the journal's payment record and files printed documents into three lists: the journal,
 * the transfer plan and the cash report. A record keeps the generic item slots plus two party
 * blocks and two fixed-length byte blocks, and these are streamed, exported, copied and compared
 * together. Kind numbers map to names, groups and icons through kindRow and the Rodzaj*
 * predicates. The filing functions find every list first, then insert, then save at once or, while
 * a SeriaWpisowDziennika is alive, leave the save for the end of the outermost series, tracked by
 * seriesDepth and seriesPending. Filing failures are logged and shown to the user rather than
 * thrown.
 */
#include "journal/journal.h"

#include "base/cp1250.h"
#include "base/log.h"
#include "base/messages.h"
#include "base/qorerror.h"
#include "base/startup.h"
#include "journal/journalreprint.h"
#include "parties/partyrecord.h"
#include "printing/dprinter.h"
#include "rules/amounts.h"
#include "rules/amountwords.h"
#include "rules/dates.h"
#include "rules/textutil.h"
#include "storage/databases.h"
#include "storage/qoritem.h"
#include "storage/qorlist.h"
#include "storage/qortypes.h"

#include <utility>

namespace {

// Points at a record owned by the journal list, so it may dangle once the list is reread or
// closed. It is only compared by address until OstatnioDodany finds it in the list again, and
// UsunWpis clears it before freeing that record.
TDziennikItem *lastAdded = nullptr;

} // namespace

// ---- the record

void TDziennikItem::Load(tQorStream &s)
{
    TqorGenericItem::Load(s);
    PartyStreamRead(s, Wystawca);
    PartyStreamRead(s, Odbiorca);
    // Checks that both byte blocks are present in the stream before the two fixed-size reads.
    s.require(kBlok225 + kBlok92, "brak bloków wpisu dziennika");
    Blok225 = s.readBytes(kBlok225);
    Blok92 = s.readBytes(kBlok92);
    // The member count lives only in memory, so each loaded record starts at 0.
    Czlonkow = 0;
}

void TDziennikItem::Store(tQorStream &s) const
{
    // A transient record writes nothing at all, not even the generic slots.
    if (Transient)
        return;
    TqorGenericItem::Store(s);
    PartyStreamWrite(s, Wystawca);
    PartyStreamWrite(s, Odbiorca);
    // Written with the same lengths that Load reads back through readBytes.
    s.writeBytes(BlokDlugosci(Blok225, kBlok225));
    s.writeBytes(BlokDlugosci(Blok92, kBlok92));
}

QString TDziennikItem::ExportString(QChar sep) const
{
    return TqorGenericItem::ExportString(sep) + PartyExportString(Wystawca, sep) + PartyExportString(Odbiorca, sep);
}

QString TDziennikItem::ExportTitleString(QChar sep) const
{
    // The party titles appear twice because the payer and the recipient share one set of column
    // titles.
    return TqorGenericItem::ExportTitleString(sep) + PartyExportTitles(sep) + PartyExportTitles(sep);
}

void TDziennikItem::CopyFrom(const TqorGenericItem *other)
{
    TqorGenericItem::CopyFrom(other);
    // From an item of another type only the generic slots are copied, and the party and byte
    // blocks keep their values. From nullptr everything is reset.
    if (const auto *o = dynamic_cast<const TDziennikItem *>(other)) {
        Wystawca = o->Wystawca;
        Odbiorca = o->Odbiorca;
        Blok225 = BlokDlugosci(o->Blok225, kBlok225);
        Blok92 = BlokDlugosci(o->Blok92, kBlok92);
    } else if (!other) {
        Wystawca = Odbiorca = TDane();
        Blok225 = QByteArray(kBlok225, '\0');
        Blok92 = QByteArray(kBlok92, '\0');
    }
}

bool TDziennikItem::SameAs(const TqorGenericItem *other) const
{
    const auto *o = dynamic_cast<const TDziennikItem *>(other);
    // The blocks are compared in their fixed-length form on both sides.
    return o && TqorGenericItem::SameAs(other) && SameParty(Wystawca, o->Wystawca) && SameParty(Odbiorca, o->Odbiorca)
           && BlokDlugosci(Blok225, kBlok225) == BlokDlugosci(o->Blok225, kBlok225)
           && BlokDlugosci(Blok92, kBlok92) == BlokDlugosci(o->Blok92, kBlok92);
}

std::unique_ptr<TDziennikItem> KopiaWpisu(const TDziennikItem &record)
{
    auto copy = std::make_unique<TDziennikItem>();
    // CopyFrom does not touch Czlonkow, so the copy's member count stays 0.
    copy->CopyFrom(&record);
    return copy;
}

// ---- kinds

bool RodzajZus(int k) { return k == 3 || k == 9 || k == 13 || k == 25; }
bool RodzajPodatki(int k) { return k == 36 || k == 37 || k == 40; }
bool RodzajPrzelew(int k) { return k == 0 || k == 1 || k == 2 || k == 4 || k == 22 || (k >= 26 && k <= 29); }
bool RodzajPoczta(int k) { return k == 18 || k == 38 || k == 39 || k == 44; }
bool RodzajFaktura(int k) { return k == 10; }
bool RodzajMagazyn(int k) { return k == 19 || k == 42 || k == 43 || k == 46; }
bool RodzajKasowy(int k) { return k == 5 || k == 7 || k == 8 || k == 32; }
bool RodzajPlatnosc(int k) { return RodzajZus(k) || RodzajPodatki(k) || RodzajPrzelew(k); }
bool RodzajPieniezny(int k)
{
    return RodzajPlatnosc(k) || k == 4 || k == 5 || k == 7 || k == 8 || k == 11 || k == 12;
}

namespace {

struct KindRow
{
    const char *name;
    const char *group;
};

// Several kinds share one row. Kinds 30 and 31 are in the "przelew" group here but not in
// RodzajPrzelew, so NazwaIkonyRodzaju gives them no icon. Any kind not listed, such as 53 set by
// ScalWpis, gets "-" for both name and group.
KindRow kindRow(int k)
{
    switch (k) {
    case 0: case 1: case 22: case 26: case 27: case 28: case 29: return {"przelew", "przelew"};
    case 2: return {"BDW", "wpłata"};
    case 3: case 9: case 13: case 25: return {"ZUS", "ZUS"};
    case 4: return {"wpłata", "wpłata"};
    case 5: return {"przekaz", "przekaz"};
    case 6: return {"zbiorówka", "inne"};
    case 7: return {"KP", "wpłata"};
    case 8: return {"KW", "wypłata"};
    case 10: return {"faktura", "faktura"};
    case 11: case 12: return {"nota", "inne"};
    case 14: return {"wezwanie", "inne"};
    case 15: return {"ośw. VAT", "inne"};
    case 16: return {"nota kor.", "inne"};
    case 17: return {"potw. salda", "inne"};
    case 18: return {"koperta", "poczta"};
    case 19: return {"zam.", "inne"};
    case 20: return {"kwit", "inne"};
    case 21: return {"dowód wewn.", "inne"};
    case 23: return {"ośw. RR", "inne"};
    case 24: return {"faktura RR", "faktura"};
    case 30: case 31: return {"przelew zagr.", "przelew"};
    case 32: return {"zlec. wypłaty", "wypłata"};
    case 33: return {"upow.", "-"};
    case 34: return {"wn. nie zaleg.", "-"};
    case 35: return {"rekl.", "-"};
    case 36: case 37: case 40: return {"podatki", "-"};
    case 38: return {"dow. nadania", "poczta"};
    case 39: return {"str. adresowa", "poczta"};
    case 41: return {"Umowa", "umowa"};
    case 42: return {"W(Z)", "W(Z)"};
    case 43: return {"P(Z)", "P(Z)"};
    case 44: return {"korespondencja", "poczta"};
    case 46: return {"Remanent", "RM"};
    default: return {"-", "-"};
    }
}

} // namespace

QString NazwaRodzaju(int kind) { return QString::fromUtf8(kindRow(kind).name); }
QString GrupaRodzaju(int kind) { return QString::fromUtf8(kindRow(kind).group); }

QString NazwaIkonyRodzaju(int k)
{
    if (RodzajZus(k))
        return QStringLiteral("ZUS");
    if (RodzajPodatki(k))
        return QStringLiteral("PODATKI");
    if (RodzajPrzelew(k))
        return QStringLiteral("PRZELEW");
    if (RodzajPoczta(k))
        return QStringLiteral("POCZTA");
    if (RodzajFaktura(k))
        return QStringLiteral("FAKTURA");
    if (RodzajMagazyn(k))
        return QStringLiteral("MAGAZYN");
    if (RodzajKasowy(k))
        return QStringLiteral("KASOWE");
    // Kinds such as 6, 11 or 12 fall through to here, and IkonaRodzaju then builds a tag with
    // nothing after "TDI_".
    return QString();
}

QString IkonaRodzaju(int kind)
{
    return QStringLiteral("<IMG src=\"res://TDI_") + NazwaIkonyRodzaju(kind) + QStringLiteral("\" align=\"bottom\">");
}

// ---- filing

namespace {

// Throws a QorError naming the table's default file name. Callers catch it before they change any
// list.
tQorList *requiredList(int id)
{
    tQorList *list = Database(id);
    if (!list)
        throw QorError(QStringLiteral("Baza danych \"") + DatabaseTable(id).defaultFileName
                       + QStringLiteral("\" nie jest otwarta."));
    return list;
}

void saveOrThrow(tQorList *list)
{
    if (!list->Save())
        throw QorError(QStringLiteral("Nie udało się zapisać pliku ") + list->FileName + QLatin1Char('.'));
}

// Lists whose save waits for the end of a series (SeriaWpisowDziennika); depth of nesting.
int seriesDepth = 0;
QList<tQorList *> seriesPending;

// Inside a series a list is queued only once, however many records it receives, so it is written
// once when the series ends.
void saveNowOrAfterSeries(tQorList *list)
{
    if (seriesDepth > 0) {
        if (!seriesPending.contains(list))
            seriesPending.append(list);
        return;
    }
    saveOrThrow(list);
}

void reportNotSaved(const QString &why)
{
    const QString text = QStringLiteral("!Nie udało się zapisać Dziennika Zetorka na dysku.\r\n") + why;
    AppendLog(text);
    Inform(text);
}

void reportNotFiled(const QString &why)
{
    const QString text = QStringLiteral("!Wydrukowany dokument nie został zapisany w Dzienniku Zetorka.\r\n") + why;
    AppendLog(text);
    Inform(text);
}

} // namespace

TDziennikItem *DodajDoDziennika(const NowyWpis &w)
{
    // A preview files nothing and returns nullptr.
    if (dpPreview)
        return nullptr;

    std::unique_ptr<TDziennikItem> record;
    tQorList *cash = nullptr;
    tQorList *target = nullptr;
    try {
        record = std::make_unique<TDziennikItem>();
        record->setRodzaj(w.rodzaj);
        if (w.wystawca)
            record->Wystawca = *w.wystawca;
        if (w.odbiorca)
            record->Odbiorca = *w.odbiorca;
        if (w.blok225)
            record->Blok225 = BlokDlugosci(*w.blok225, TDziennikItem::kBlok225);
        if (w.blok92)
            record->Blok92 = BlokDlugosci(*w.blok92, TDziennikItem::kBlok92);
        // A record with a payment block but no recipient gets the recipient id "ZUS".
        if (!w.odbiorca && w.blok225)
            record->Odbiorca.id = QStringLiteral("ZUS");
        record->setTytul(w.tytul);
        record->setNumer(w.numer);
        record->setKwota(w.kwota);
        record->setData(w.data);
        record->Flags[0] = w.eliksir;
        record->Flags[1] = w.gotowka;
        record->Flags[2] = w.drukujKwote;
        record->Flags[3] = w.drukujDate;
        // A planned record keeps an empty print time, which is what DataDruku reports for a
        // planned payment.
        if (!w.plan)
            record->Dates[1] = QorDateTime::now();

        // Every list is found before any of them changes, so a missing one files nothing.
        if (w.rodzaj == 7 || w.rodzaj == 8)
            cash = requiredList(db::RaportKasowy);
        target = requiredList(w.plan ? db::PlanZetorka : db::DziennikZetorka);
    } catch (const QorError &e) {
        reportNotFiled(e.text());
        return nullptr;
    }

    // The cash report keeps a copy of its own: each list owns its items.
    if (cash)
        cash->Add(KopiaWpisu(*record));
    TDziennikItem *filed = record.get();
    target->Insert(0, std::move(record));
    // Only journal filings move lastAdded. A planned filing keeps the previous value.
    lastAdded = w.plan ? lastAdded : filed;

    // The record is in the lists now; a file that cannot be written is reported, and the
    // record is written with the next save of the list.
    try {
        if (cash)
            saveNowOrAfterSeries(cash);
        saveNowOrAfterSeries(target);
    } catch (const QorError &e) {
        reportNotSaved(e.text());
    }
    return filed;
}

TDziennikItem *DodajDoDziennika(int rodzaj, const TDane *wystawca, const TDane *odbiorca, bool drukujDate,
                                bool drukujKwote, bool plan, bool gotowka, bool eliksir, QorDateTime data,
                                Kwota kwota, const QString &numer, const QString &tytul, const QByteArray *blok92,
                                const QByteArray *blok225)
{
    NowyWpis w;
    w.rodzaj = rodzaj;
    w.wystawca = wystawca;
    w.odbiorca = odbiorca;
    w.drukujDate = drukujDate;
    w.drukujKwote = drukujKwote;
    w.plan = plan;
    w.gotowka = gotowka;
    w.eliksir = eliksir;
    w.data = data;
    w.kwota = kwota;
    w.numer = numer;
    w.tytul = tytul;
    w.blok92 = blok92;
    w.blok225 = blok225;
    return DodajDoDziennika(w);
}

TDziennikItem *DodajDoDziennikaStron(const NowyWpis &wpis, const tQorItem *uzytkownik, const tQorItem *kontrahent)
{
    NowyWpis w = wpis;
    // The pointers refer to the items' own party blocks. DodajDoDziennika copies them into the
    // record, so they only need to live for this call.
    w.wystawca = uzytkownik ? &uzytkownik->Party : nullptr;
    w.odbiorca = kontrahent ? &kontrahent->Party : nullptr;
    return DodajDoDziennika(w);
}

TDziennikItem *OstatnioDodany()
{
    // Only while the record is still in the journal (the list may have been reread or closed).
    tQorList *journal = Database(db::DziennikZetorka);
    if (!journal || !lastAdded)
        return nullptr;
    // A linear scan by address. If the record is no longer in the list, the stale pointer is
    // dropped below.
    for (int i = 0; i < journal->Count(); ++i) {
        if (journal->AtObject(i) == lastAdded)
            return lastAdded;
    }
    lastAdded = nullptr;
    return nullptr;
}

TDziennikItem *DodajWydrukowany(const TDziennikItem &record)
{
    if (dpPreview)
        return nullptr;
    try {
        tQorList *journal = requiredList(db::DziennikZetorka);
        // A record of the journal (or one printed before) printed again is a reprint; a
        // planned payment printed for the first time is not.
        const bool again = journal->IndexOf(&record) >= 0 || !record.DataDruku().isNull();
        auto copy = KopiaWpisu(record);
        copy->Dates[1] = QorDateTime::now();
        copy->Flags[8] = again;
        TDziennikItem *filed = copy.get();
        // A reprint is appended at the end, unlike a new filing, which goes to the head.
        journal->Add(std::move(copy));
        // Saved at once even inside a series, because saveOrThrow bypasses the series queue.
        saveOrThrow(journal);
        return filed;
    } catch (const QorError &e) {
        reportNotFiled(e.text());
        return nullptr;
    }
}

TDziennikItem *DodajWydrukowanyPrzelew(const TDziennikItem &printed, const TDziennikItem *fromPlan)
{
    if (dpPreview)
        return nullptr;
    tQorList *journal = nullptr;
    tQorList *plan = nullptr;
    int planIndex = -1;
    try {
        journal = requiredList(db::DziennikZetorka);
        if (fromPlan) {
            plan = requiredList(db::PlanZetorka);
            // If fromPlan is not in the plan, planIndex stays -1 and the plan is neither changed
            // nor saved.
            planIndex = plan->IndexOf(fromPlan);
        }
    } catch (const QorError &e) {
        reportNotFiled(e.text());
        return nullptr;
    }
    // The copy is made first: `printed` may be the plan's record that is freed below.
    auto copy = KopiaWpisu(printed);
    copy->Flags[4] = false; // never a group row
    TDziennikItem *filed = copy.get();
    journal->Insert(0, std::move(copy));
    // lastAdded is set before any save, so OstatnioDodany finds the record even if writing the
    // file fails.
    lastAdded = filed;
    // The printed payment leaves the plan in memory at once, so that it is never planned
    // and printed at the same time. The journal is written first; the plan's file follows
    // only once the journal holds the payment on disk (or, inside a series, both wait for
    // its end). When the journal cannot be written the user is told and both files keep
    // their previous state until the next save.
    if (planIndex >= 0)
        plan->Remove(planIndex);
    try {
        saveNowOrAfterSeries(journal);
    } catch (const QorError &e) {
        reportNotSaved(e.text());
        return filed;
    }
    if (planIndex >= 0) {
        try {
            saveNowOrAfterSeries(plan);
        } catch (const QorError &e) {
            reportNotSaved(e.text());
        }
    }
    return filed;
}

bool UsunWpis(int index)
{
    // requiredList is outside any try here, so a closed journal raises a QorError to the caller
    // instead of being reported.
    tQorList *journal = requiredList(db::DziennikZetorka);
    if (index < 0 || index >= journal->Count())
        return false;
    // Cleared before Remove frees the record, so lastAdded never holds a freed address that a new
    // record could reuse.
    if (journal->AtObject(index) == lastAdded)
        lastAdded = nullptr;
    journal->Remove(index);
    saveOrThrow(journal);
    return true;
}

// ---- descriptions

QString OpisWpisu(const TDziennikItem &r)
{
    // The payer is cut to 24 characters, the recipient to 48 and the title to 90.
    const QString payer = Skroc(24, WielkieLiteryNazw(NazwaKrotka(r.Wystawca)));
    const QString recipient = Skroc(48, WielkieLiteryNazw(NazwaKrotka(r.Odbiorca)));
    return IkonaRodzaju(r.Rodzaj()) + QLatin1Char(' ') + DataTekstem(r.Data()) + QStringLiteral(" -- ")
           + NazwaRodzaju(r.Rodzaj()) + QStringLiteral(" -- <b>") + KwotaTekstem(r.KwotaWpisu())
           + QStringLiteral("</b><br>") + payer + QStringLiteral(" dla <b>") + recipient + QStringLiteral("</b>, ")
           + Skroc(90, r.Tytul());
}

void ScalWpis(TDziennikItem &g, const TDziennikItem &r)
{
    if (!g.Grupa())
        return;
    // All three amounts are summed: the amount, the cash on delivery and the postal fee.
    for (int i = 0; i < 3; ++i)
        g.Amounts[i] += r.Amounts[i];
    ++g.Czlonkow;
    // Any field on which the members differ is blanked on the group row. Example: merging a kind 0
    // record into a kind 3 group sets the kind to 53, which kindRow shows as "-", and two
    // different dates leave a null date.
    if (PartyOneLine(g.Wystawca) != PartyOneLine(r.Wystawca))
        g.Wystawca = TDane();
    if (PartyOneLine(g.Odbiorca) != PartyOneLine(r.Odbiorca))
        g.Odbiorca = TDane();
    if (!(g.Data() == r.Data()))
        g.setData(QorDateTime());
    if (g.Rodzaj() != r.Rodzaj())
        g.setRodzaj(53);
    if (g.Tytul() != r.Tytul())
        g.setTytul(QString());
    if (g.Numer() != r.Numer())
        g.setNumer(QString());
}

// ---- start-up

void RegisterJournalTypes()
{
    // Guarded so that a second call, from the startup stage or elsewhere, does not register the
    // type twice.
    if (!IsTypeRegistered(TDziennikItem::kStreamId))
        RegisterType<TDziennikItem>(TDziennikItem::kStreamId);
}

void RegisterJournalStartup(StartupSequence &sequence)
{
    sequence.add({StartupStage::ItemStorage, QStringLiteral("journal: types"),
                  [](StartupContext &) {
                      RegisterJournalTypes();
                      InstallJournalReprint();
                  },
                  {}});
}

SeriaWpisowDziennika::SeriaWpisowDziennika()
{
    ++seriesDepth;
}

SeriaWpisowDziennika::~SeriaWpisowDziennika()
{
    // Only the outermost series writes. Inner ones just lower the depth.
    if (--seriesDepth > 0)
        return;
    // The queue is taken and emptied before writing, and each list is saved separately. A failure
    // is reported and the loop goes on, and the catch-all keeps any exception from leaving the
    // destructor.
    const QList<tQorList *> pending = std::exchange(seriesPending, {});
    for (tQorList *list : pending) {
        try {
            saveOrThrow(list);
        } catch (const QorError &e) {
            reportNotSaved(e.text());
        } catch (...) {
            AppendLog(QStringLiteral("Dziennik Zetorka: nieznany błąd zapisu po serii wydruków."));
        }
    }
}
