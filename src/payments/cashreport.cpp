/*
 * Keeps the cash report, a tQorList of journal records open as database RaportKasowy, and derives
 * from it the numbered rows, the income and expense sums and the printed table. Every read goes
 * through WpisRaportu, which checks the index and casts the entry, so every walk skips entries
 * that are not TDziennikItem. Each change (opening balance, removal, closing) saves the list at
 * once through zapiszRaport, which stops when the save fails. Closing writes and verifies an
 * archive copy, then empties and rewrites the live file and raises the report number kept in the
 * settings.
 */
#include "payments/cashreport.h"

#include "base/messageformat.h"
#include "base/messages.h"
#include "base/qorerror.h"
#include "base/settings.h"
#include "journal/journal.h"
#include "printing/dprinter.h"
#include "printing/tables.h"
#include "rules/amounts.h"
#include "rules/dates.h"
#include "rules/textutil.h"
#include "storage/backup.h"
#include "storage/databases.h"
#include "storage/datafile.h"
#include "storage/qorlist.h"
#include "storage/qorstream.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <climits>

namespace {

// Settings section and value name of the running report number; NumerRaportuKasowego reads it and
// ZamknijRaportKasowy writes it back one higher.
const QString kSekcjaRaportu = QStringLiteral("Zetorek\\RaportKasowy");
const QString kNumerRaportu = QStringLiteral("NumerRaportu");
// Placeholder cell for an amount a row does not have, and for the number and date cells of the
// opening balance row.
const QString kBrak = QStringLiteral("-");

// A false result from Save becomes a stop that carries the storage layer's last error, so no
// caller continues after an unsaved change.
void zapiszRaport(tQorList &raport)
{
    if (!raport.Save())
        StopWith(QStringLiteral("Nie udało się zapisać raportu kasowego!\n") + LastStorageError());
}

// Writes the (emptied) report over its file. The file's contents are safe in the archive
// already, so the question of a save that shrinks a file does not apply; the small backup,
// the attribute check and the atomic replacement do.
void zapiszPustyRaport(tQorList &raport)
{
    const QString path = raport.FileName;
    // The small backup is made only when there is a file to copy; a first write goes straight to
    // the attribute check.
    if (QFileInfo::exists(path))
        MakeSmallBackup(path, true);
    if (!CheckWriteAttributes(path))
        StopWith(QStringLiteral("Atrybuty pliku uniemożliwiają zapis.\n") + path);
    WriteFileAtomically(path, raport.ToBytes());
    // FileSize is 32-bit, so the size is clamped to INT_MAX; a 3 GB file would record 2147483647.
    raport.FileSize = qint32(std::min<qint64>(QFileInfo(path).size(), INT_MAX));
    // Size and date are read back from the written file, because the atomic replacement goes
    // around the list's own Save.
    raport.FileDate = FileModificationDate(path);
}

// The flag, not the amount, picks the text, so a side the row lacks shows "-" rather than a zero
// amount.
QString kwotaKomorki(Kwota k, bool jest)
{
    return jest ? KwotaTekstem(k) : kBrak;
}

} // namespace

tQorList &BiezacyRaportKasowy()
{
    // A reference is returned, so callers never see null; an absent list ends in StopWith instead.
    tQorList *list = Database(db::RaportKasowy);
    if (!list)
        StopWith(QStringLiteral("Raport kasowy nie jest otwarty."));
    return *list;
}

TDziennikItem *WpisRaportu(tQorList &raport, int index)
{
    // Negative indexes and any index into an empty report give nullptr without touching the list.
    if (index < 0 || index >= raport.Count())
        return nullptr;
    // The cast also gives nullptr for an entry of another class, and callers treat such an entry
    // as absent.
    return dynamic_cast<TDziennikItem *>(raport.AtObject(index));
}

bool JestSaldemOtwarcia(const TDziennikItem &wpis)
{
    return wpis.Grupa();
}

bool MaSaldoOtwarcia(tQorList &raport)
{
    // Only the first entry is examined, matching WprowadzSaldoOtwarcia, which always inserts the
    // balance at index 0; an empty report gives false.
    const TDziennikItem *first = WpisRaportu(raport, 0);
    return first && JestSaldemOtwarcia(*first);
}

int DokumentowWRaporcie(tQorList &raport)
{
    int n = 0;
    // Entries that fail the cast are skipped as well as the balance, so the count can be lower
    // than Count() minus one.
    for (int i = 0; i < raport.Count(); ++i)
        if (const TDziennikItem *w = WpisRaportu(raport, i); w && !JestSaldemOtwarcia(*w))
            ++n;
    return n;
}

int NastepnaPozycjaWRaporcie()
{
    // A report with an opening balance and three documents gives 4.
    return DokumentowWRaporcie(BiezacyRaportKasowy()) + 1;
}

int NumerRaportuKasowego()
{
    // The stored number defaults to 1, and any stored value below 1 is raised to 1.
    return std::max(1, RegReadInt(kSekcjaRaportu, kNumerRaportu, 1));
}

// ---- rows

Kwota WplataWpisu(const TDziennikItem &w)
{
    const Kwota k = w.KwotaWpisu();
    // A merged row (53) counts as income only when its amount is strictly positive; 53 with 120,00
    // gives 120,00 here and zero from WyplataWpisu.
    if (w.Rodzaj() == 7 || (w.Rodzaj() == 53 && k.units() > 0))
        return k;
    return Kwota();
}

Kwota WyplataWpisu(const TDziennikItem &w)
{
    const Kwota k = w.KwotaWpisu();
    if (w.Rodzaj() == 8)
        return k;
    // A negative merged amount is negated, so expense is always a positive figure: -45,00 gives
    // 45,00. A merged row of exactly zero adds to neither side.
    if (w.Rodzaj() == 53 && k.units() < 0)
        return -k;
    return Kwota();
}

ObrotyRaportu ObrotyRaportuKasowego(tQorList &raport)
{
    ObrotyRaportu o;
    // Every castable entry is summed, the opening balance included, so the saldo row already
    // starts from the opening amount.
    for (int i = 0; i < raport.Count(); ++i)
        if (const TDziennikItem *w = WpisRaportu(raport, i)) {
            o.wplaty += WplataWpisu(*w);
            o.wyplaty += WyplataWpisu(*w);
        }
    return o;
}

QStringList KolumnyRaportu()
{
    return {QStringLiteral("lp"),      QStringLiteral("dokument"), QStringLiteral("data"),
            QStringLiteral("wpłaty"),  QStringLiteral("wypłaty"),  QStringLiteral("kto"),
            QStringLiteral("treść")};
}

bool KolumnaKwot(int column)
{
    // Indexes 3 and 4 are "wpłaty" and "wypłaty" in KolumnyRaportu; a change of column order has
    // to change these too.
    return column == 3 || column == 4;
}

QList<QStringList> WierszeRaportu(tQorList &raport)
{
    QList<QStringList> rows;
    // lp advances only for documents, so they are numbered 1, 2, 3… whether or not a balance row
    // comes first.
    int lp = 0;
    for (int i = 0; i < raport.Count(); ++i) {
        const TDziennikItem *w = WpisRaportu(raport, i);
        if (!w)
            continue;
        // These flags repeat the tests of WplataWpisu and WyplataWpisu and decide between "-" and
        // an amount, so the two places have to stay in step.
        const bool wplata = w->Rodzaj() == 7 || (w->Rodzaj() == 53 && w->KwotaWpisu().units() > 0);
        const bool wyplata = w->Rodzaj() == 8 || (w->Rodzaj() == 53 && w->KwotaWpisu().units() < 0);
        QStringList cells;
        if (JestSaldemOtwarcia(*w))
            cells << kBrak << QStringLiteral("stan początkowy") << kBrak;
        else
            cells << QString::number(++lp) << QStringLiteral("%1 %2").arg(NazwaRodzaju(w->Rodzaj()), w->Numer())
                  << DataTekstem(w->Data());
        cells << kwotaKomorki(WplataWpisu(*w), wplata) << kwotaKomorki(WyplataWpisu(*w), wyplata)
              << Skroc(32, w->Odbiorca.Nazwa) << Skroc(96, w->Tytul());
        rows << cells;
    }
    // The sums are recomputed over the same list and cover the same castable entries as the rows
    // above.
    const ObrotyRaportu o = ObrotyRaportuKasowego(raport);
    rows << QStringList{QString(), QStringLiteral("- obroty:"), QString(), KwotaTekstem(o.wplaty),
                        KwotaTekstem(o.wyplaty), QString(), QString()};
    // A saldo of exactly zero fills both amount cells, because both comparisons hold; -30,00 shows
    // as 30,00 under "wypłaty" only.
    const Kwota saldo = o.saldo();
    rows << QStringList{QString(), QStringLiteral("- saldo:"), QString(),
                        saldo.units() >= 0 ? KwotaTekstem(saldo) : QString(),
                        saldo.units() <= 0 ? KwotaTekstem(-saldo) : QString(), QString(), QString()};
    return rows;
}

QString PozycjaWRaporcie(int wiersz, int wpisow)
{
    // A count of zero or less gives the empty-report text.
    if (wpisow <= 0)
        return QStringLiteral("(żadnych wpisów w raporcie)");
    return QStringLiteral("%1 z %2").arg(wiersz).arg(wpisow);
}

// ---- changes

void WprowadzSaldoOtwarcia(tQorList &raport, Kwota saldo, QorDateTime dzien)
{
    if (MaSaldoOtwarcia(raport))
        StopWith(QStringLiteral("Już wprowadzono bilans otwarcia!"));
    auto wpis = std::make_unique<TDziennikItem>();
    wpis->Flags[4] = true;
    // The sign picks the kind and the amount is stored as its absolute value, so -250,00 becomes a
    // KW of 250,00 that WyplataWpisu later counts as 250,00 expense.
    wpis->setRodzaj(saldo.units() >= 0 ? 7 : 8);
    wpis->setKwota(saldo.units() >= 0 ? saldo : -saldo);
    // Only the date part of dzien is kept; fromDate drops the time.
    wpis->setData(QorDateTime::fromDate(dzien.date()));
    wpis->setTytul(QStringLiteral("saldo otwarcia"));
    wpis->Flags[1] = true;
    // Index 0 is the only place MaSaldoOtwarcia looks.
    raport.Insert(0, std::move(wpis));
    zapiszRaport(raport);
}

bool ZapytajOSaldoOtwarcia(tQorList &raport, QorDateTime dzien, Kwota proponowane)
{
    // Checked before the input box, so the user is not asked for a value that would be refused.
    if (MaSaldoOtwarcia(raport))
        StopWith(QStringLiteral("Już wprowadzono bilans otwarcia!"));
    const QString text = InputText(QStringLiteral("Bilans otwarcia"), QStringLiteral("Wpisz saldo otwarcia"),
                                   proponowane.isZero() ? QStringLiteral("0") : KwotaDwaMiejsca(proponowane));
    // Blank or whitespace-only text cancels; any other text goes to KwotaZTekstuLubBlad, which
    // stops on text that is not an amount.
    if (text.trimmed().isEmpty())
        return false;
    WprowadzSaldoOtwarcia(raport, KwotaZTekstuLubBlad(text), dzien);
    return true;
}

bool UsunZRaportu(tQorList &raport, int index)
{
    const TDziennikItem *w = WpisRaportu(raport, index);
    if (!w)
        StopWith(QStringLiteral("Zaznacz wiersz zawierający raport kasowy!"));
    // An opening balance takes two confirmations, this one and the general one below; declining
    // either leaves the list unchanged.
    if (JestSaldemOtwarcia(*w) && !Ask(QStringLiteral("?Czy usunąć saldo otwarcia?")))
        return false;
    // The record's description loses its markup and is trimmed before it goes into the question.
    if (!Ask(QStringLiteral("?Czy usunąć ten wpis z raportu kasowego?\n") + TekstBezZnacznikow(OpisWpisu(*w)).trimmed()))
        return false;
    raport.Remove(index);
    zapiszRaport(raport);
    return true;
}

QString NazwaArchiwumRaportu(const QString &folder, QorDateTime czas)
{
    const QString stem = QDir(folder).filePath(QStringLiteral("raport kasowy  ")
                                               + czas.dateTime().toString(QStringLiteral("yyyyMMdd HHmm")));
    QString path = stem + QStringLiteral(".dat");
    // With the plain name and " (2)" both taken, the loop returns the " (3)" name; the check
    // happens only now, and the file is created later.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = stem + QStringLiteral(" (%1).dat").arg(n);
    return path;
}

QString ZamknijRaportKasowy(tQorList &raport, QorDateTime czas)
{
    // The archive goes into the folder of the report file.
    const QString archiwum = NazwaArchiwumRaportu(QFileInfo(raport.FileName).absolutePath(), czas);
    try {
        if (raport.FileName.isEmpty())
            StopWith(QStringLiteral("Raport kasowy nie ma swojego pliku."));
        // Saving first makes the live file and the archive bytes hold the same contents.
        zapiszRaport(raport);
        const QByteArray bytes = raport.ToBytes();
        WriteFileAtomically(archiwum, bytes);
        QFile check(archiwum);
        // The archive is read back and compared byte for byte; a failed open or any difference
        // stops inside the try, before anything is emptied.
        if (!check.open(QIODevice::ReadOnly) || check.readAll() != bytes)
            StopWith(QStringLiteral("Plik archiwum nie zawiera tego, co zapisano.\n") + archiwum);
    } catch (const QorError &e) {
        // Any QorError from the save, the write or the check, the stops above included, is raised
        // again as one message with the original text stripped of its marks.
        StopWith(QStringLiteral("Nie udało się zapisać raportu kasowego do archiwum!\n") + StripMessageMarks(e.text()));
    }
    // Emptying comes only after a verified archive exists, so the records never exist only in
    // memory.
    raport.FreeAll();
    zapiszPustyRaport(raport);
    // The number rises by one from the value read now: a stored 7 becomes 8, and a missing value
    // reads as 1 and is written as 2.
    RegWriteInt(kSekcjaRaportu, kNumerRaportu, NumerRaportuKasowego() + 1);
    return archiwum;
}

void WczytajArchiwumRaportu(const QString &plik, tQorList &cel)
{
    // An archive is only looked at: it is read from its bytes, so a damaged one is reported
    // and left as it is (no emergency copy, no file name taken over).
    cel.FreeAll();
    // reason holds the first failure from opening, parsing or memory; it stays empty when the load
    // succeeds.
    QString reason;
    QFile file(plik);
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
    } else {
        try {
            tQorStream stream(file.readAll());
            cel.Load(stream);
        } catch (const QorError &e) {
            reason = StripMessageMarks(e.text());
        } catch (const std::bad_alloc &) {
            reason = QStringLiteral("Brak pamięci do odczytania pliku.");
        }
    }
    if (!reason.isEmpty()) {
        // A partial load is discarded before stopping, so cel is empty after any failure.
        cel.FreeAll();
        StopWith(QStringLiteral("Nie można odczytać archiwalnego raportu kasowego! ") + plik + QLatin1Char('\n')
                 + reason);
    }
    // An archive that loads but holds no entries also stops.
    if (cel.Count() == 0)
        StopWith(QStringLiteral("Raport kasowy jest pusty!"));
}

// ---- printing

DpTable TabelaRaportu(tQorList &raport, QorDateTime naDzien, const QString &opis)
{
    DpTable table;
    QStringList rows;
    QStringList header;
    for (const QString &title : KolumnyRaportu())
        header << QStringLiteral("<b>") + dpTableCell(title) + QStringLiteral("</b>");
    rows << header.join(QLatin1Char('|'));
    const QList<QStringList> cells = WierszeRaportu(raport);
    for (int r = 0; r < cells.size(); ++r) {
        // The last kWierszyPodsumowania rows of WierszeRaportu are the "obroty" and "saldo" rows
        // and are printed bold.
        const bool sum = r >= cells.size() - kWierszyPodsumowania;
        QStringList row;
        for (int c = 0; c < cells.at(r).size(); ++c) {
            const QString text = dpTableCell(cells.at(r).at(c));
            // The lp column and both amount columns get a right-alignment tag.
            const QString aligned = (KolumnaKwot(c) || c == 0 ? QStringLiteral("<right>") : QString()) + text;
            // Empty cells of the sum rows get no bold tag.
            row << (sum && !text.isEmpty() ? QStringLiteral("<b>") + aligned + QStringLiteral("</b>") : aligned);
        }
        rows << row.join(QLatin1Char('|'));
    }
    table.rows = rows;
    table.title = QStringLiteral("<titlefont>Raport kasowy");
    // A non-empty opis replaces the dated subtitle and goes through dpTableCell; the dated line is
    // used only when opis is empty.
    table.subtitle = opis.isEmpty() ? QStringLiteral("Raport kasowy na ") + DataSrednia(naDzien) : dpTableCell(opis);
    table.repeatHeader = true;
    // Column 6 is "treść", the long title text.
    table.flexibleColumn = 6;
    table.paddingH = 10;
    table.paddingV = 5;
    return table;
}

bool DrukujRaportKasowy(tQorList &raport, QorDateTime naDzien, const QString &opis)
{
    // The orientation is set on the shared printer state before the table is built and printed.
    dpOrientacja = DpOrientacja::Pozioma;
    return dpPrintTable(QStringLiteral("Raport kasowy"), TabelaRaportu(raport, naDzien, opis));
}
