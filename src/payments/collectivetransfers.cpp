/*
 * Gathers candidate payments from the open journal and plan, gives each a list line, totals a list
 * text and prints and files a collective transfer. ZbierzKandydatow runs dodajZListy over each
 * list, which filters by kind, age and earlier listing and caps each list on its own.
 * PoliczSumeZbiorowki totals the list text the caller passes in, and WystawZbiorowke prints it.
 * Only after a real print does oznacz mark the chosen records and save their lists, and the kind-6
 * record is filed with DodajDoDziennika; a preview returns early.
 */
#include "payments/collectivetransfers.h"

#include "base/messages.h"
#include "base/qorerror.h"
#include "journal/journal.h"
#include "payments/taxtransfer.h"
#include "printing/collectivelist.h"
#include "printing/dprinter.h"
#include "printing/paymentorder.h"
#include "printing/slipdispatch.h"
#include "rules/amounts.h"
#include "storage/databases.h"
#include "storage/qorlist.h"

#include <QRegularExpression>

namespace {

constexpr int kRodzajZbiorowki = 6;

// The qualifying records of one list, oldest first, the newest kNajwiecejNaZbiorowce at most.
// The lists keep their newest record first.
bool dodajZListy(int id, const OpcjeZbiorowki &o, QList<KandydatZbiorowki> &out)
{
    tQorList *list = Database(id);
    if (!list)
        return false;
    // The week is counted back from the list's date, not from today; a record dated exactly seven
    // days earlier is kept.
    const QDate tydzienWczesniej = o.data.date().addDays(-7);
    QList<KandydatZbiorowki> found;
    // The walk starts at the end, where the oldest record is, so found is oldest first.
    for (int i = list->Count() - 1; i >= 0; --i) {
        auto *r = dynamic_cast<TDziennikItem *>(list->AtObject(i));
        if (!r || !KandydatNaZbiorowke(*r))
            continue;
        if (o.ostatniTydzien && r->Data().date() < tydzienWczesniej)
            continue;
        if (o.tylkoNowe && r->BylNaZbiorowce())
            continue;
        found.append({r, LiniaZbiorowkiDla(*r, o.numeryRachunkow)});
    }
    // The newest records are kept from the tail: 400 qualifying records keep indexes 50 to 399,
    // and true is returned.
    const bool cut = found.size() > kNajwiecejNaZbiorowce;
    if (cut)
        found = found.mid(found.size() - kNajwiecejNaZbiorowce);
    out += found;
    return cut;
}

// The list that holds the record, or nullptr when it is in neither the journal nor the plan.
tQorList *listaZ(const TDziennikItem *r)
{
    // The journal is checked before the plan.
    for (int id : {db::DziennikZetorka, db::PlanZetorka})
        if (tQorList *list = Database(id); list && list->IndexOf(r) >= 0)
            return list;
    return nullptr;
}

// Marks the listed payments and writes the lists that hold them; a list that cannot be written
// is reported (the print has happened: the list must not be printed again for it).
void oznacz(const QList<TDziennikItem *> &wpisy)
{
    QList<tQorList *> changed;
    for (TDziennikItem *r : wpisy) {
        tQorList *list = listaZ(r);
        // A record found in neither list is skipped and stays unmarked.
        if (!list)
            continue;
        r->Flags[6] = true;
        // Each list is saved once, however many of its records were marked.
        if (!changed.contains(list))
            changed.append(list);
    }
    for (tQorList *list : changed)
        if (!list->Save())
            Inform(QStringLiteral("!Nie udało się zapisać, które przelewy były na zbiorówce.\r\nPlik ") + list->FileName
                   + QStringLiteral(" nie został zapisany; zaznacz je w Dzienniku Zetorka jeszcze raz."));
}

// The cover text on one line: the record keeps it as its title's first line, the list after it.
QString jednaLinia(const QString &text)
{
    // Whitespace around any run of line breaks collapses to one space: "a \r\n\r\n b" becomes "a
    // b".
    static const QRegularExpression breaks(QStringLiteral("\\s*[\\r\\n]+\\s*"));
    return QString(text).replace(breaks, QStringLiteral(" ")).trimmed();
}

} // namespace

bool KandydatNaZbiorowke(const TDziennikItem &r)
{
    return RodzajPlatnosc(r.Rodzaj()) && !r.Gotowkowy() && !r.KwotaWpisu().isZero();
}

QString LiniaZbiorowkiDla(const TDziennikItem &r, bool numeryRachunkow)
{
    const QString kwota = KwotaTekstem(r.KwotaWpisu());
    const QString konto = r.Odbiorca.Konto.trimmed();
    // Without an account the line is the bare amount, even when account numbers are asked for.
    if (!numeryRachunkow || konto.isEmpty())
        return kwota;
    return konto + u'|' + kwota;
}

KandydaciZbiorowki ZbierzKandydatow(const OpcjeZbiorowki &opcje)
{
    KandydaciZbiorowki k;
    const bool journalCut = dodajZListy(db::DziennikZetorka, opcje, k.pozycje);
    const bool planCut = dodajZListy(db::PlanZetorka, opcje, k.pozycje);
    // Both lists are gathered even when the first was cut, so the plan's candidates are still
    // offered.
    k.przycieto = journalCut || planCut;
    return k;
}

QString KomunikatZaDuzo()
{
    return QStringLiteral("*Za dużo przelewów! Wybrałem tylko %1 ostatnich.\r\n"
                          "Zaznacz stare przelewy w Dziennika Zetorka jako już drukowane "
                          "na zbiorówce, żeby się tu nie plątały.")
        .arg(kNajwiecejNaZbiorowce);
}

SumaZbiorowki PoliczSumeZbiorowki(const QString &lista)
{
    SumaZbiorowki s;
    for (const QString &line : LinieZbiorowki(lista)) {
        if (line.trimmed().isEmpty())
            continue;
        // Only the first "|" splits the line, so "account|amount" and a bare amount both read.
        const qsizetype bar = line.indexOf(u'|');
        const std::optional<Kwota> kwota = OdczytajKwote(bar < 0 ? line : line.mid(bar + 1));
        if (kwota)
            s.suma += *kwota;
        else
            s.bledneLinie = true;
    }
    return s;
}

QString OpisSumyZbiorowki(const SumaZbiorowki &s)
{
    QString text = QStringLiteral("Suma zbiorówki: <b>") + KwotaTekstem(s.suma).toHtmlEscaped();
    if (s.bledneLinie)
        text += QStringLiteral("<br>Sprawdź tekst, któraś z linii jest źle wpisana.");
    return text;
}

WynikZbiorowki WystawZbiorowke(const ZbiorowkaDoDruku &z)
{
    ZlecenieZaplaty order;
    order.rodzaj = kRodzajZbiorowki;
    order.platnik = z.zleceniodawca;
    order.tytul = jednaLinia(z.przewodni);
    order.dodatkowyTekst = z.lista;
    order.drukujDate = z.drukujDate;
    order.drukujKwote = true;
    order.data = z.data;
    // The printed amount is computed from the list text, so a line that is not an amount adds
    // nothing to it.
    order.kwota = PoliczSumeZbiorowki(z.lista).suma;
    dpCashPayment = false;
    if (!DrukujPrzelew(order)) {
        // A false result while dpPreview is set counts as a preview, and nothing is marked or
        // filed; otherwise it stops.
        if (dpPreview)
            return WynikZbiorowki::Podglad;
        StopWith(QString::fromUtf16(kNieUdaloSieWydrukowac));
    }
    if (z.zapamietaj)
        oznacz(z.zaznaczone);
    NowyWpis wpis;
    wpis.rodzaj = kRodzajZbiorowki;
    wpis.wystawca = &z.zleceniodawca;
    wpis.drukujDate = true;
    wpis.drukujKwote = true;
    // The filed record is dated today, while the print carries z.data.
    wpis.data = QorDateTime::today();
    wpis.kwota = order.kwota;
    // The title is the one-line cover text, a CRLF, then the whole list.
    wpis.tytul = order.tytul + QStringLiteral("\r\n") + z.lista;
    DodajDoDziennika(wpis);
    return WynikZbiorowki::Wydrukowana;
}
