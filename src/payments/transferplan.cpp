/*
 * Builds the payment list shown from the journal and the plan databases, and serves the commands
 * the list and the payment editor give. FiltrujPrzelewy collects the records PasujePrzelew
 * accepts, sums them and optionally merges them into group rows keyed by KluczPrzelewu.
 * KomorkiPrzelewu and PodsumowaniePrzelewow turn that view into HTML cells, which TabelaPrzelewow
 * reuses for the printed table. The filter is read and written under one settings section, and the
 * editor's layout lists map to record kinds through fixed tables, with ZapiszPodatek and ZapiszZus
 * encoding the 225-byte block and deriving the recipient, title and kind from it.
 */
#include "payments/transferplan.h"

#include "base/messages.h"
#include "base/qorerror.h"
#include "base/settings.h"
#include "journal/journalreprint.h"
#include "journal/journalview.h"
#include "parties/partyrecord.h"
#include "printing/dprinter.h"
#include "printing/tables.h"
#include "reference/banks.h"
#include "rules/amounts.h"
#include "rules/calendar.h"
#include "rules/dates.h"
#include "rules/textutil.h"
#include "storage/databases.h"
#include "storage/qorlist.h"

#include <QCollator>
#include <QHash>
#include <QLocale>

namespace {

// Every setting of the list is read and written under this section, with the same key names in
// both CzytajUstawieniaPrzelewow and ZapiszUstawieniaPrzelewow.
const QString kSection = QStringLiteral("Moduł Przelewy");

// Cells and the summary are HTML, so every record text passes through here before it is put into
// markup.
QString e(const QString &text)
{
    return text.toHtmlEscaped();
}

// Database returns null for a list that is not open. The user is then stopped with a message
// naming the table's default file, so callers may use the result without checking it.
tQorList *list(int id)
{
    tQorList *l = Database(id);
    if (!l)
        StopWith(QStringLiteral("Baza danych \"%1\" nie jest otwarta.").arg(DatabaseTable(id).defaultFileName));
    return l;
}

// A party without an account number shows the bank text stored with it. With an account, the bank
// is named from the account number itself.
QString bankOf(const TDane &d)
{
    return d.Konto.trimmed().isEmpty() ? d.Bank : NazwaBanku(d.Konto);
}

} // namespace

// ---- which records, and how

QStringList NazwyGrupowania()
{
    // The index of an entry is cast straight to KluczGrupowania when settings are read, and is
    // clamped to Kwota. The order of these names must therefore follow the enum.
    return {QStringLiteral("- (bez grupowania)"), QStringLiteral("odbiorca - nazwa"), QStringLiteral("odbiorca - miasto"),
            QStringLiteral("odbiorca - NIP"), QStringLiteral("odbiorca - bank"), QStringLiteral("użytkownik - nazwa"),
            QStringLiteral("użytkownik - miasto"), QStringLiteral("użytkownik - NIP"), QStringLiteral("użytkownik - bank"),
            QStringLiteral("data"), QStringLiteral("tydzień"), QStringLiteral("miesiąc"), QStringLiteral("tytuł"),
            QStringLiteral("kwota")};
}

bool GrupowanieDatami(KluczGrupowania k)
{
    // For these keys, a group row shows its key in the date cell instead of the first record's
    // date.
    return k == KluczGrupowania::Data || k == KluczGrupowania::Tydzien || k == KluczGrupowania::Miesiac;
}

QString KluczPrzelewu(const TDziennikItem &r, KluczGrupowania k)
{
    QString key;
    switch (k) {
    case KluczGrupowania::Brak: break;
    case KluczGrupowania::OdbiorcaNazwa: key = r.Odbiorca.Nazwa; break;
    case KluczGrupowania::OdbiorcaMiasto: key = r.Odbiorca.Miasto; break;
    case KluczGrupowania::OdbiorcaNip: key = r.Odbiorca.NIP; break;
    case KluczGrupowania::OdbiorcaBank: key = bankOf(r.Odbiorca); break;
    case KluczGrupowania::UzytkownikNazwa: key = r.Wystawca.Nazwa; break;
    case KluczGrupowania::UzytkownikMiasto: key = r.Wystawca.Miasto; break;
    case KluczGrupowania::UzytkownikNip: key = r.Wystawca.NIP; break;
    case KluczGrupowania::UzytkownikBank: key = bankOf(r.Wystawca); break;
    case KluczGrupowania::Data: key = DataLubPusto(r.Data()); break;
    case KluczGrupowania::Tydzien: key = DataLubPusto(PoniedzialekTygodnia(r.Data())); break;
    case KluczGrupowania::Miesiac: key = DataLubPusto(PierwszyDzienMiesiaca(r.Data())); break;
    case KluczGrupowania::Tytul: key = r.Tytul(); break;
    // Amounts are left-padded to 18 characters, so that keys of different amounts have the same
    // width when they are compared as text.
    case KluczGrupowania::Kwota: key = DopelnijSpacjamiZLewej(18, KwotaTekstem(r.KwotaWpisu())); break;
    }
    // Lowercasing makes grouping ignore case, so "Warszawa" and "WARSZAWA" fall into one group.
    return key.toLower();
}

bool PasujePrzelew(const TDziennikItem &r, const FiltrPrzelewow &f)
{
    // Records of kinds other than payments never appear, whatever the filter.
    if (!RodzajPlatnosc(r.Rodzaj()))
        return false;
    if (f.lista == ListaPrzelewow::Potwierdzone && !r.Potwierdzony())
        return false;
    // The comparison uses whole day numbers, so the time of day is ignored. A record without a
    // date passes the date filter, and a null bound leaves that side open.
    if (f.wgDat && !r.Data().isNull()) {
        const int day = r.Data().day();
        if (!f.od.isNull() && day < f.od.day())
            return false;
        if (!f.do_.isNull() && day > f.do_.day())
            return false;
    }
    // Each non-empty text field must be found by Zawiera in the title or in the one-line party. An
    // empty field filters nothing.
    if (f.wgTekstu) {
        if (!f.tytul.isEmpty() && !Zawiera(f.tytul, r.Tytul()))
            return false;
        if (!f.wystawca.isEmpty() && !Zawiera(f.wystawca, PartyOneLine(r.Wystawca)))
            return false;
        if (!f.odbiorca.isEmpty() && !Zawiera(f.odbiorca, PartyOneLine(r.Odbiorca)))
            return false;
    }
    return true;
}

// Index 0 keeps the dates as entered, and OkresDat returns an empty Okres for it.
QStringList NazwyOkresow()
{
    return {QStringLiteral("- (okres wg dat)"), QStringLiteral("dzisiaj"), QStringLiteral("ten tydzień"),
            QStringLiteral("ten miesiąc"), QStringLiteral("ten kwartał"), QStringLiteral("ten rok"),
            QStringLiteral("poprzedni tydzień"), QStringLiteral("poprzedni miesiąc"),
            QStringLiteral("poprzedni kwartał"), QStringLiteral("poprzedni rok")};
}

Okres OkresDat(int indeks, QorDateTime dzisiaj)
{
    // Rebuilding from the day number drops the time of day, so every period starts and ends on
    // whole days.
    const QorDateTime today = QorDateTime::fromDay(dzisiaj.day());
    const auto week = [](QorDateTime d) { return Okres{PoniedzialekTygodnia(d), QorDateTime::fromDay(PoniedzialekTygodnia(d).day() + 6)}; };
    const auto month = [](QorDateTime d) { return Okres{PierwszyDzienMiesiaca(d), OstatniDzienMiesiaca(d)}; };
    const auto quarter = [](QorDateTime d) { return Okres{PierwszyDzienKwartalu(d), OstatniDzienKwartalu(d)}; };
    const auto year = [](QorDateTime d) { return Okres{PierwszyDzienRoku(d), OstatniDzienRoku(d)}; };
    switch (indeks) {
    case 1: return {today, today};
    case 2: return week(today);
    case 3: return month(today);
    case 4: return quarter(today);
    case 5: return year(today);
    // Going back seven days lands in last week, and week() then widens that day to its Monday
    // through Sunday.
    case 6: return week(QorDateTime::fromDay(today.day() - 7));
    case 7: return month(DodajMiesiace(-1, PierwszyDzienMiesiaca(today)));
    case 8: return quarter(DodajMiesiace(-3, PierwszyDzienKwartalu(today)));
    // The day before 1 January lies in last year. For example, on 15 March the period runs from
    // the first to the last day of the previous year.
    case 9: return year(QorDateTime::fromDay(PierwszyDzienRoku(today).day() - 1));
    default: return {};
    }
}

// ---- the shown rows

WidokPrzelewow FiltrujPrzelewy(const FiltrPrzelewow &f)
{
    WidokPrzelewow w;
    // Both lists must be open, even when only one is shown, because the journal count is always
    // reported.
    tQorList *journal = list(db::DziennikZetorka);
    tQorList *plan = list(db::PlanZetorka);
    // This counts every journal item, payments or not, for the "z %2 elementów" part of the
    // summary.
    w.wDzienniku = journal->Count();
    QList<WierszPrzelewu> rows;
    const auto collect = [&](tQorList *from, bool planned) {
        for (int i = 0; i < from->Count(); ++i) {
            auto *r = dynamic_cast<TDziennikItem *>(from->AtObject(i));
            if (r && PasujePrzelew(*r, f))
                rows.append({r, planned, nullptr, QString()});
        }
    };
    // Planned records are collected first, so with Wszystkie they come before the journal records.
    if (f.lista == ListaPrzelewow::Planowane || f.lista == ListaPrzelewow::Wszystkie)
        collect(plan, true);
    if (f.lista != ListaPrzelewow::Planowane)
        collect(journal, false);
    // The sum and the count cover the matching records before grouping, so they do not change when
    // grouping is switched on.
    for (const WierszPrzelewu &row : rows)
        w.suma += row.rekord->KwotaWpisu();
    w.pokazanych = rows.size();

    // Without grouping, rows keep their collection order, because sorting applies only to group
    // rows.
    if (!f.grupuj || f.klucz == KluczGrupowania::Brak) {
        w.wiersze = rows;
        return w;
    }
    // The first record of a key makes the group row, a copy marked as a group; the others
    // are merged into it.
    QHash<QString, int> groupOfKey;
    for (const WierszPrzelewu &row : rows) {
        const QString key = KluczPrzelewu(*row.rekord, f.klucz);
        const auto found = groupOfKey.constFind(key);
        if (found == groupOfKey.constEnd()) {
            WierszPrzelewu group;
            // The group copy is owned by the row through shared_ptr, so merging never touches the
            // stored record.
            group.grupa = std::shared_ptr<TDziennikItem>(KopiaWpisu(*row.rekord).release());
            group.grupa->Flags[4] = true;
            group.grupa->Czlonkow = 1;
            group.klucz = key;
            // The hash stores the position of the group row in w.wiersze. Later records with the
            // same key are merged into that row.
            groupOfKey.insert(key, w.wiersze.size());
            w.wiersze.append(group);
        } else {
            ScalWpis(*w.wiersze[*found].grupa, *row.rekord);
        }
    }
    if (f.sortuj) {
        // Keys are compared with Polish collation, so letters such as "ł" sort by Polish rules
        // rather than by code value.
        QCollator collator{QLocale(QLocale::Polish, QLocale::Poland)};
        std::stable_sort(w.wiersze.begin(), w.wiersze.end(), [&collator](const WierszPrzelewu &a, const WierszPrzelewu &b) {
            return collator.compare(a.klucz, b.klucz) < 0;
        });
    }
    return w;
}

QStringList KolumnyPrzelewow()
{
    return {QStringLiteral("<b>lp</b><br>rodzaj</b>"),      QStringLiteral("<b>wystawca</b><br>miasto</b>"),
            QStringLiteral("<b>NIP</b><br>bank</b>"),        QStringLiteral("<b>odbiorca</b><br>miasto</b>"),
            QStringLiteral("<b>NIP</b><br>bank</b>"),        QStringLiteral("<b>data</b><br>kwota</b>"),
            QStringLiteral("<b>tytułem</b>")};
}

QStringList KomorkiPrzelewu(const WierszPrzelewu &w, int lp, KluczGrupowania klucz, QorDateTime dzisiaj)
{
    const TDziennikItem &r = w.pokazany();
    QStringList cells;
    // A group row shows its member count under lp. A confirmed record is marked with "»" in bold.
    if (w.grupa)
        cells << QStringLiteral("%1<br><b>(%2)</b>").arg(lp).arg(r.Czlonkow);
    else if (r.Potwierdzony())
        cells << QStringLiteral("<b>%1 »</b><br>%2</b>").arg(lp).arg(e(NazwaRodzaju(r.Rodzaj())));
    else
        cells << QStringLiteral("%1<br>%2</b>").arg(lp).arg(e(NazwaRodzaju(r.Rodzaj())));
    cells << QStringLiteral("%1<br>%2").arg(e(Skroc(20, r.Wystawca.Nazwa)), e(Skroc(20, r.Wystawca.Miasto)));
    cells << QStringLiteral("%1<br>%2").arg(e(r.Wystawca.NIP), e(Skroc(16, bankOf(r.Wystawca))));
    cells << QStringLiteral("<b>%1</b><br>%2</b>").arg(e(Skroc(30, r.Odbiorca.Nazwa)), e(Skroc(30, r.Odbiorca.Miasto)));
    cells << QStringLiteral("%1<br>%2").arg(e(r.Odbiorca.NIP), e(Skroc(16, bankOf(r.Odbiorca))));
    QString date;
    // Under a date key, the group shows the lowercased key text (a day, a Monday or the first day
    // of a month) instead of the merged record's date.
    if (w.grupa && GrupowanieDatami(klucz)) {
        date = e(w.klucz);
    } else {
        date = e(DataLubPusto(r.Data()));
        if (w.zPlanu && !r.Data().isNull()) {
            // Planned dates are coloured by the days left. A date yesterday gives -1 and clRed,
            // two days ahead gives 2 and clNavy, and five days ahead gives clGray.
            const int days = r.Data().day() - dzisiaj.day();
            const char *colour = days < 0 ? "clRed" : days <= 3 ? "clNavy" : "clGray";
            date = QStringLiteral("<font color=\"%1\">%2</font>").arg(QLatin1String(colour), date);
        }
    }
    cells << date + QStringLiteral("<br><b>") + e(KwotaTekstem(r.KwotaWpisu())) + QStringLiteral("</b>");
    QString title = r.Tytul();
    // CRLF pairs are replaced before single LFs, so a Windows line break becomes one space rather
    // than two.
    title.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    cells << e(Skroc(80, title));
    return cells;
}

QString PodsumowaniePrzelewow(const WidokPrzelewow &w)
{
    return QStringLiteral("<b>%1</b> z %2 elementów w Dzienniku ogółem, suma kwot: <b>%3</b>")
        .arg(w.pokazanych)
        .arg(w.wDzienniku)
        .arg(e(KwotaTekstem(w.suma)));
}

UstawieniaPrzelewow CzytajUstawieniaPrzelewow(QorDateTime dzisiaj)
{
    UstawieniaPrzelewow u;
    FiltrPrzelewow &f = u.filtr;
    // The first stored radio flag that is true wins, in the order Planowane, Wszystkie,
    // Potwierdzone. With none set, the filter keeps its default list.
    if (RegReadBool(kSection, QStringLiteral("rbPlanowane"), false))
        f.lista = ListaPrzelewow::Planowane;
    else if (RegReadBool(kSection, QStringLiteral("rbWszystkie"), false))
        f.lista = ListaPrzelewow::Wszystkie;
    else if (RegReadBool(kSection, QStringLiteral("rbPotwierdzone"), false))
        f.lista = ListaPrzelewow::Potwierdzone;
    const QDate from = QDate::fromString(RegReadString(kSection, QStringLiteral("deOd"), {}), Qt::ISODate);
    const QDate to = QDate::fromString(RegReadString(kSection, QStringLiteral("deDo"), {}), Qt::ISODate);
    // A missing or invalid stored date falls back to the span from the first day of this month to
    // today.
    f.od = from.isValid() ? QorDateTime::fromDate(from) : PierwszyDzienMiesiaca(dzisiaj);
    f.do_ = to.isValid() ? QorDateTime::fromDate(to) : QorDateTime::fromDay(dzisiaj.day());
    f.tytul = RegReadString(kSection, QStringLiteral("eTytulem"), {});
    f.wystawca = RegReadString(kSection, QStringLiteral("eWystawca"), {});
    f.odbiorca = RegReadString(kSection, QStringLiteral("eOdbiorca"), {});
    f.klucz = KluczGrupowania(qBound(0, RegReadInt(kSection, QStringLiteral("cbGrupujWedlug"), 0),
                                     int(KluczGrupowania::Kwota)));
    f.sortuj = RegReadBool(kSection, QStringLiteral("cbSortuj"), false);
    // The stored period index is clamped to the names offered, so a stale value cannot index past
    // them.
    u.okres = qBound(0, RegReadInt(kSection, QStringLiteral("cbOkres"), 0), int(NazwyOkresow().size()) - 1);
    return u;
}

void ZapiszUstawieniaPrzelewow(const UstawieniaPrzelewow &u)
{
    const FiltrPrzelewow &f = u.filtr;
    // One flag is written per list kind, so exactly one of them is true after saving.
    RegWriteBool(kSection, QStringLiteral("rbPlanowane"), f.lista == ListaPrzelewow::Planowane);
    RegWriteBool(kSection, QStringLiteral("rbWszystkie"), f.lista == ListaPrzelewow::Wszystkie);
    RegWriteBool(kSection, QStringLiteral("rbWydrukowane"), f.lista == ListaPrzelewow::Wydrukowane);
    RegWriteBool(kSection, QStringLiteral("rbPotwierdzone"), f.lista == ListaPrzelewow::Potwierdzone);
    RegWriteString(kSection, QStringLiteral("deOd"), f.od.date().toString(Qt::ISODate));
    RegWriteString(kSection, QStringLiteral("deDo"), f.do_.date().toString(Qt::ISODate));
    RegWriteString(kSection, QStringLiteral("eTytulem"), f.tytul);
    RegWriteString(kSection, QStringLiteral("eWystawca"), f.wystawca);
    RegWriteString(kSection, QStringLiteral("eOdbiorca"), f.odbiorca);
    RegWriteInt(kSection, QStringLiteral("cbGrupujWedlug"), int(f.klucz));
    RegWriteBool(kSection, QStringLiteral("cbSortuj"), f.sortuj);
    RegWriteInt(kSection, QStringLiteral("cbOkres"), u.okres);
}

// ---- commands on one payment

TDziennikItem &PrzelewWiersza(const WierszPrzelewu *w)
{
    // A group row has no single record behind it, so edit, clone and plan commands are refused
    // while grouping is on.
    if (!w || w->grupa || !w->rekord)
        StopWith(QStringLiteral("Przelewy są grupowane. Nie widzisz poszczególnych przelewów, a tylko ich zbiorcze "
                                "podsumowania.\r\nAby zobaczyć każdy przelew osobno, wyłącz grupowanie.\r\nBędziesz mógł "
                                "edytować, klonować, planować nowe przelewy."));
    return *w->rekord;
}

bool WPlanie(const TDziennikItem *r)
{
    // Membership is tested by pointer identity in the plan list. When the plan is not open, every
    // record counts as a journal record.
    tQorList *plan = Database(db::PlanZetorka);
    return r && plan && plan->IndexOf(r) >= 0;
}

void OznaczPotwierdzony(TDziennikItem &r)
{
    r.Flags[7] = true;
    // Only the list that holds the record is saved. A failed save stops with the file name after
    // the flag has already been set in memory.
    tQorList *holder = list(WPlanie(&r) ? db::PlanZetorka : db::DziennikZetorka);
    if (!holder->Save())
        StopWith(QStringLiteral("Nie udało się zapisać pliku ") + holder->FileName + QLatin1Char('.'));
}

bool UsunPrzelew(TDziennikItem &r)
{
    // When the user declines, nothing is removed and false tells the caller that the list need not
    // change.
    if (!Ask(QStringLiteral("Czy na pewno i nieodwołalnie usunąć informację o tym przelewie?\r\n") + OpisWpisu(r)))
        return false;
    if (WPlanie(&r)) {
        tQorList *plan = list(db::PlanZetorka);
        plan->Remove(plan->IndexOf(&r));
    } else {
        tQorList *journal = list(db::DziennikZetorka);
        const int index = journal->IndexOf(&r);
        // A journal record that cannot be found by pointer stops with internal error 6501 instead
        // of removing an unrelated item.
        if (index < 0)
            InternalError(6501);
        journal->Remove(index);
    }
    // All databases are saved after either removal, so the deletion is written at once.
    SaveAll();
    return true;
}

void PrzelewDoDruku::dodajKopieDoDziennika() const
{
    // The printed record is filed with the plan record it came from, which is null for a new
    // payment.
    DodajWydrukowanyPrzelew(m_record, m_plan);
}

bool DrukujNowyPrzelew(const TDziennikItem &r, const TDziennikItem *zPlanu)
{
    // The printer's cash-payment switch is a global, so it has to be set from this record before
    // each print.
    dpCashPayment = r.Gotowkowy();
    return DrukujZDziennika(PrzelewDoDruku(r, zPlanu));
}

bool WydrukujPrzelew(const TDziennikItem &r, bool dzisiaj)
{
    const bool planned = WPlanie(&r);
    if (dzisiaj) {
        // Printing with today's date works on a copy. The stored record keeps its date, and a
        // planned original is still passed as the source for the journal entry.
        const std::unique_ptr<TDziennikItem> copy = KopiaWpisu(r);
        copy->setData(QorDateTime::fromDay(QorDateTime::today().day()));
        return DrukujNowyPrzelew(*copy, planned ? &r : nullptr);
    }
    // A planned record printed as it stands acts as its own plan source.
    if (planned)
        return DrukujNowyPrzelew(r, &r);
    // A journal record is printed again as the journal prints it.
    dpCashPayment = r.Gotowkowy();
    return DrukujZDziennika(RekordDziennikaDoPrzedruku(r));
}

QList<TDziennikItem *> PrzelewyDoSklonowania()
{
    QList<TDziennikItem *> found;
    tQorList *journal = list(db::DziennikZetorka);
    // The search stops after 301 payments, taken from the start of the journal.
    for (int i = 0; i < journal->Count() && found.size() < 301; ++i)
        if (auto *r = dynamic_cast<TDziennikItem *>(journal->AtObject(i)); r && RodzajPlatnosc(r->Rodzaj()))
            found << r;
    return found;
}

TDziennikItem &WybierzPrzelewDoSklonowania()
{
    const QList<TDziennikItem *> payments = PrzelewyDoSklonowania();
    QStringList lines;
    for (const TDziennikItem *r : payments)
        lines << OpisWpisu(*r) + QStringLiteral("<hr>");
    // The chosen index refers to payments in the same order as the lines, so it picks the record
    // directly. A negative index means that nothing was chosen.
    const int chosen = PickFromList(lines, QStringLiteral("Wybierz przelew"), QStringLiteral("Który przelew chcesz sklonować?"), 0);
    if (chosen < 0)
        StopWith(QStringLiteral("Nie wybrałeś przelewu!"));
    return *payments.at(chosen);
}

// ---- printing the list

namespace {
QString tableCell(QString text)
{
    // "|" separates columns in a table row, so any inside a cell is replaced with the broken bar
    // U+00A6.
    return text.replace(QLatin1Char('|'), QChar(0x00A6));
}
} // namespace

DpTable TabelaPrzelewow(const WidokPrzelewow &w)
{
    DpTable table;
    QStringList rows;
    QStringList header;
    for (const QString &title : KolumnyPrzelewow())
        header << tableCell(title);
    rows << header.join(QLatin1Char('|'));
    const QorDateTime today = QorDateTime::today();
    int lp = 0;
    for (const WierszPrzelewu &row : w.wiersze) {
        QStringList cells;
        // Passing Brak makes group rows print the date of their merged record instead of the key.
        // The date colour still follows today's date.
        for (const QString &cell : KomorkiPrzelewu(row, ++lp, KluczGrupowania::Brak, today))
            cells << tableCell(cell);
        rows << cells.join(QLatin1Char('|'));
    }
    table.rows = rows;
    table.headerSmall = true;
    table.title = QStringLiteral("<titlefont>Wykaz przelewów");
    table.subtitle = QStringLiteral("Wykaz przelewów na ") + DataTekstem(today);
    table.closing = PodsumowaniePrzelewow(w);
    table.footer = dpImprintText();
    table.ruleAfterSubtitle = table.ruleBeforeClosing = true;
    // The title column (6) takes the spare width, while lp (0) and date/amount (5) keep fixed
    // widths.
    table.flexibleColumn = 6;
    table.fixedColumns = {0, 5};
    table.paddingH = 2;
    table.paddingV = 5;
    return table;
}

bool DrukujWykazPrzelewow(const WidokPrzelewow &w)
{
    dpOrientacja = DpOrientacja::Pozioma;
    // The destructor sets portrait orientation back on every exit from the print, including a stop
    // raised inside it.
    struct Portrait { ~Portrait() { dpOrientacja = DpOrientacja::Pionowa; } } portrait;
    return dpPrintTable(QStringLiteral("Wykaz przelewów"), TabelaPrzelewow(w));
}

// ---- the payment editor's pages

StronaPrzelewu StronaDlaRodzaju(int kind)
{
    // Tax kinds are tested first, so a kind both helpers accepted would open the tax page.
    if (RodzajPodatki(kind))
        return StronaPrzelewu::Podatkowy;
    if (RodzajZus(kind))
        return StronaPrzelewu::Zus;
    return StronaPrzelewu::Przelew;
}

namespace {
// The position in each table is the index of the layout in UkladyWP, UkladyPodatkowe or UkladyZus.
constexpr int kWpKinds[] = {26, 27, 28, 0, 22, 29, 1, 2, 4};
constexpr int kTaxKinds[] = {36, 37, 40};
constexpr int kZusKinds[] = {3, 13, 25};
} // namespace

QStringList UkladyWP()
{
    return {QStringLiteral("WP nadruk - 2 odcinki w pionie i 2 potwierdzenia"),
            QStringLiteral("WP nadruk w poziomie - standard cztery odcinki"),
            QStringLiteral("WP nadruk na składance - tylko pierwszy odcinek z taśmy"),
            QStringLiteral("WP graficznie - na czystej kartce papieru, 2x 2odcinki"),
            QStringLiteral("WP graficznie - na czystej kartce, 2 odcinki i 2 potwierdzenia"),
            QStringLiteral("WP uproszczony - na czystej kartce, 4 odcinki w poziomie"),
            QStringLiteral("stary przelew tekstowy"),
            QStringLiteral("stary bankowy dowód wpłaty"),
            QStringLiteral("stara wpłata pocztowa (cztery wąskie odcinki obok siebie)")};
}

int RodzajUkladuWP(int indeks)
{
    // An index out of range gives kind 0. UkladWPDlaRodzaju maps an unknown kind to index 3, whose
    // kind is also 0, so both fallbacks agree.
    return indeks >= 0 && indeks < 9 ? kWpKinds[indeks] : 0;
}

int UkladWPDlaRodzaju(int kind)
{
    for (int i = 0; i < 9; ++i)
        if (kWpKinds[i] == kind)
            return i;
    return 3;
}

QStringList UkladyPodatkowe()
{
    return {QStringLiteral("podatkowy graficznie"), QStringLiteral("podatkowy nadruk"),
            QStringLiteral("podatkowy skrócony nadruk")};
}

int RodzajUkladuPodatkowego(int indeks)
{
    // The fallback kind 40 is index 2, the same index UkladPodatkowyDlaRodzaju gives any kind
    // other than 36 or 37.
    return indeks >= 0 && indeks < 3 ? kTaxKinds[indeks] : 40;
}

int UkladPodatkowyDlaRodzaju(int kind)
{
    return kind == 36 ? 0 : kind == 37 ? 1 : 2;
}

QStringList UkladyZus()
{
    return {QStringLiteral("ZUS graficznie"), QStringLiteral("ZUS uproszczony"), QStringLiteral("ZUS nadruk")};
}

int RodzajUkladuZus(int indeks)
{
    return indeks >= 0 && indeks < 3 ? kZusKinds[indeks] : 25;
}

int UkladZusDlaRodzaju(int kind)
{
    // Kind 9 opens on layout 1, and saving it turns it into 13, the kind at that index.
    return kind == 3 ? 0 : (kind == 9 || kind == 13) ? 1 : 2;
}

void ZapiszPodatek(TDziennikItem &r, const DanePodatkowe &p, int uklad)
{
    // The block is decoded again right after encoding, so the recipient and title hold what the
    // block actually keeps.
    r.Blok225 = BlokPodatkowy(p);
    const DanePodatkowe stored = OdczytajBlokPodatkowy(r.Blok225); // the texts as cut to their slots
    TDane office;
    office.Nazwa = stored.Nazwa;
    office.Adres = stored.Adres;
    office.Konto = stored.Konto;
    // The bank is named only from a non-empty account. A blank account leaves the bank empty
    // rather than reusing an earlier one.
    office.Bank = stored.Konto.trimmed().isEmpty() ? QString() : NazwaBanku(stored.Konto);
    r.Odbiorca = office;
    // Simplification removes the doubled space an empty part would leave. Symbol "PIT-4R", period
    // "M04" and no obligation give "PIT-4R M04".
    r.setTytul(QStringList{stored.Symbol, stored.Okres, stored.Zobowiazanie}.join(QLatin1Char(' ')).simplified());
    r.setRodzaj(RodzajUkladuPodatkowego(uklad));
}

QStringList TypyWplatZus()
{
    // The first character of each entry is its code, which WpisDlaLitery matches.
    return {QStringLiteral("S: składka za 1 miesiąc"), QStringLiteral("M: składka dłuższa niż 1 miesiąc"),
            QStringLiteral("U: układ ratalny"),        QStringLiteral("T: odroczenie terminu"),
            QStringLiteral("D: opłata dodatkowa"),     QStringLiteral("E: egzekucja"),
            QStringLiteral("K: przypisy pokontrolne")};
}

QStringList RodzajeIdZus()
{
    return {QStringLiteral("R: Regon"), QStringLiteral("P: Pesel"), QStringLiteral("1: Dowód osobisty"),
            QStringLiteral("2: Paszport")};
}

int WpisDlaLitery(const QStringList &wpisy, QChar litera)
{
    // The comparison is case-insensitive and the first match wins. With no match, or an empty
    // list, index 0 is returned.
    for (int i = 0; i < wpisy.size(); ++i)
        if (!wpisy.at(i).isEmpty() && wpisy.at(i).at(0).toUpper() == litera.toUpper())
            return i;
    return 0;
}

EdycjaZus OdczytajEdycjeZus(const QByteArray &blok225)
{
    const DaneZus d = OdczytajBlokZus(blok225);
    EdycjaZus z;
    z.nrDeklaracji = d.NrDeklaracji;
    z.okres = d.Okres;
    z.typWplaty = d.TypWplaty;
    z.typId = d.TypIdUzup;
    z.id = d.IdUzup;
    for (int i = 0; i < 3; ++i)
        z.kwoty[size_t(i)] = KwotaZTekstu(d.Kwoty[i], Kwota());
    return z;
}

void ZapiszZus(TDziennikItem &r, const EdycjaZus &z, int uklad)
{
    DaneZus d;
    d.NrDeklaracji = z.nrDeklaracji;
    // Spaces are removed from the period before it goes into the block.
    d.Okres = QString(z.okres).remove(QLatin1Char(' '));
    d.TypWplaty = z.typWplaty;
    d.TypIdUzup = z.typId;
    d.IdUzup = z.id;
    Kwota total;
    for (int i = 0; i < 3; ++i) {
        // Each amount is rounded before it is written and summed, so the record total equals the
        // sum of the stored amounts. For example, 120, 0 and 35 give 155, and the zero one is
        // passed with false.
        const Kwota amount = ZaokraglijKwote(z.kwoty[size_t(i)]);
        UstawKwoteZus(d, kKontaZus[i], amount, !amount.isZero());
        total += amount;
    }
    r.Blok225 = BlokZus(d);
    r.setKwota(total);
    // As the journal names a ZUS payment: the period and the declaration number.
    const DaneZus stored = OdczytajBlokZus(r.Blok225);
    // The title is built from the decoded block, so it matches what the slip prints. The record
    // number is then set to the same text.
    r.setTytul(stored.Okres + QLatin1Char(' ') + stored.NrDeklaracji);
    r.setNumer(r.Tytul());
    r.setRodzaj(RodzajUkladuZus(uklad));
}
