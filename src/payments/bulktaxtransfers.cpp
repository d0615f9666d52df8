#include "payments/bulktaxtransfers.h"

#include "base/cp1250.h"
#include "base/messageformat.h"
#include "base/qorerror.h"
#include "parties/partyrecord.h"
#include "reference/taxoffices.h"
#include "rules/amounts.h"
#include "rules/microaccount.h"
#include "rules/textutil.h"
#include "storage/datafile.h"
#include "storage/qoritem.h"

#include <QFile>

// ---- rows

QStringList KolumnyPrzelewowHurtowych()
{
    return {QStringLiteral("lp"),     QStringLiteral("nazwa"), QStringLiteral("adres"), QStringLiteral("kod"),
            QStringLiteral("miejscowość"), QStringLiteral("z konta"), QStringLiteral("NIP"), QStringLiteral("kwota"),
            QStringLiteral("urząd"),  QStringLiteral("adres"), QStringLiteral("konto")};
}

namespace {
template <class Row, class F>
auto cellOf(Row &w, int kolumna, F &&use)
{
    switch (kolumna) {
    case kkNazwa: return use(w.nazwa);
    case kkAdres: return use(w.adres);
    case kkKod: return use(w.kod);
    case kkMiasto: return use(w.miasto);
    case kkZKonta: return use(w.konto);
    case kkNip: return use(w.nip);
    case kkKwota: return use(w.kwota);
    case kkUrzad: return use(w.urzadNazwa);
    case kkAdresUrzedu: return use(w.urzadAdres);
    case kkKontoUrzedu: return use(w.urzadKonto);
    default: break;
    }
    return decltype(use(w.nazwa))();
}
} // namespace

QString WierszHurtowy::komorka(int kolumna) const
{
    return cellOf(*this, kolumna, [](const QString &s) { return s; });
}

void WierszHurtowy::ustawKomorke(int kolumna, const QString &tekst)
{
    cellOf(*this, kolumna, [&tekst](QString &s) { s = tekst; });
}

void ZnajdzUrzadWiersza(WierszHurtowy &w)
{
    w.urzad = UrzadDlaNipu(w.nip);
    if (!w.urzad) {
        w.urzadNazwa.clear();
        w.urzadAdres.clear();
        w.urzadKonto.clear();
        return;
    }
    w.urzadNazwa = w.urzad->Nazwa;
    w.urzadAdres = LiniaAdresu(w.urzad->Adres, w.urzad->Kod, w.urzad->Miasto);
    w.urzadKonto = w.urzad->Konto;
}

WierszHurtowy WierszZeStrony(const TDane &strona)
{
    WierszHurtowy w;
    w.nazwa = PartyDisplayName(strona);
    w.adres = strona.Adres;
    w.kod = strona.Kod;
    w.miasto = strona.Miasto;
    w.konto = strona.Konto;
    w.nip = strona.NIP;
    ZnajdzUrzadWiersza(w);
    return w;
}

QList<WierszHurtowy> WierszeZeStron(const QList<tQorItem *> &strony)
{
    QList<WierszHurtowy> rows;
    for (const tQorItem *p : strony)
        if (p)
            rows.append(WierszZeStrony(p->Party));
    return rows;
}

bool KomorkaPoprawna(int kolumna, const QString &tekst)
{
    if (kolumna == kkZKonta || kolumna == kkLp)
        return true;
    if (kolumna == kkKwota)
        return KwotaZTekstu(tekst, Kwota::fromZlote(-1)) > Kwota();
    return !tekst.trimmed().isEmpty();
}

bool WierszPoprawny(const WierszHurtowy &w)
{
    for (int c = kkNazwa; c < kkKolumn; ++c)
        if (!KomorkaPoprawna(c, w.komorka(c)))
            return false;
    return true;
}

QString KontoWiersza(const WierszHurtowy &w, const QString &formularz, const QString &rodzajKonta, bool *mikro)
{
    // The bulk kinds read "VAT: 222-2"; the rule knows the single form's "-222-2".
    const QString kind = QLatin1Char('-') + PrzyrostekRodzajuKonta(rodzajKonta);
    // PIT, CIT, VAT and the other taxes of the micro-account go there always: a row whose
    // NIP makes no micro-account stops with the reason, never falls back to an office.
    const bool toMicro = PlatnoscNaMikrorachunek(formularz, kind);
    if (mikro)
        *mikro = toMicro;
    if (toMicro)
        return Mikrorachunek(w.nip);
    if (w.urzad)
        return KontoDlaPodatku(w.urzad, rodzajKonta); // "222-3": the dash is kept on a plain account
    return w.urzadKonto;
}

QString StatusWiersza(int wiersz, int wierszy, const WierszHurtowy &w, int kolumna, const QString &formularz,
                      const QString &rodzajKonta)
{
    QString text = QStringLiteral("%1 z %2: ").arg(wiersz).arg(wierszy);
    if (!KomorkaPoprawna(kolumna, w.komorka(kolumna)))
        text += QStringLiteral("To pole musi być wypełnione!");
    text += QLatin1Char('\n');
    if (!w.urzad)
        return text + QStringLiteral("nie rozpoznany urząd skarbowy!");
    try {
        bool mikro = false;
        text += QStringLiteral("wpłata na konto: ") + KontoWiersza(w, formularz, rodzajKonta, &mikro);
        if (mikro)
            text += QStringLiteral(" (mikrorachunek podatkowy)");
    } catch (const QorError &e) {
        text += StripMessageMarks(e.text()).section(QLatin1Char('\n'), 0, 0);
    }
    return text;
}

// ---- periods and symbols

QStringList OkresyHurtowe(QorDateTime dzisiaj)
{
    const QDate today = dzisiaj.date();
    QStringList out;
    for (int shift : {-1, -2, -3, -4, -5, -6, 0, 1, 2}) {
        const QDate d = today.addMonths(shift);
        out << QStringLiteral("%1M%2").arg(d.year() % 100, 2, 10, QLatin1Char('0')).arg(d.month(), 2, 10, QLatin1Char('0'));
    }
    const QString year = QStringLiteral("%1").arg(today.year() % 100, 2, 10, QLatin1Char('0'));
    for (int q = 1; q <= 4; ++q)
        out << year + QStringLiteral("K0%1").arg(q);
    return out;
}

QString SymbolHurtowy(const QString &formularz)
{
    return formularz.section(QLatin1Char(':'), 0, 0).trimmed();
}

// ---- the address list file

namespace {

constexpr int kFileColumns = kkKolumn;

[[noreturn]] void badListLine(int number, const QString &problem)
{
    throw QorError(QStringLiteral("%Lista adresów: wiersz %1 jest nieprawidłowy!\n%2\nNie odczytano listy.")
                       .arg(number)
                       .arg(problem));
}

// One CSV line: fields in double quotes (a doubled quote inside is one quote) or plain.
QStringList csvFields(const QString &line, int number)
{
    QStringList fields;
    QString field;
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (true) {
        field.clear();
        if (i < n && line.at(i) == QLatin1Char('"')) {
            ++i;
            while (true) {
                if (i >= n)
                    badListLine(number, QStringLiteral("Brak zamykającego cudzysłowu."));
                if (line.at(i) == QLatin1Char('"')) {
                    if (i + 1 < n && line.at(i + 1) == QLatin1Char('"')) {
                        field += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += line.at(i++);
            }
            if (i < n && line.at(i) != QLatin1Char(','))
                badListLine(number, QStringLiteral("Po cudzysłowie zamykającym pole musi być przecinek."));
        } else {
            while (i < n && line.at(i) != QLatin1Char(',')) {
                if (line.at(i) == QLatin1Char('"'))
                    badListLine(number, QStringLiteral("Cudzysłów w środku pola."));
                field += line.at(i++);
            }
        }
        fields << field;
        if (i >= n)
            break;
        ++i; // the comma
    }
    return fields;
}

} // namespace

QByteArray ListaAdresow(const QList<WierszHurtowy> &wiersze)
{
    QStringList lines;
    QStringList title;
    for (const QString &t : KolumnyPrzelewowHurtowych())
        title << PoleCsv(t);
    lines << title.join(QLatin1Char(','));
    for (int r = 0; r < wiersze.size(); ++r) {
        QStringList cells{PoleCsv(QString::number(r + 1))};
        for (int c = kkNazwa; c < kkKolumn; ++c)
            cells << PoleCsv(wiersze.at(r).komorka(c));
        lines << cells.join(QLatin1Char(','));
    }
    return cp1250::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

QList<WierszHurtowy> OdczytajListeAdresow(const QByteArray &bytes)
{
    QString text = cp1250::decode(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    QList<WierszHurtowy> rows;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (line.trimmed().isEmpty())
            continue;
        const QStringList fields = csvFields(line, i + 1);
        if (rows.isEmpty() && fields.value(0) == QLatin1String("lp"))
            continue; // the title line
        if (fields.size() != kFileColumns)
            badListLine(i + 1, QStringLiteral("Pól: %1, a powinno być %2.").arg(fields.size()).arg(kFileColumns));
        WierszHurtowy w;
        for (int c = kkNazwa; c < kkKolumn; ++c)
            w.ustawKomorke(c, fields.at(c));
        rows.append(w);
    }
    // Offices are found again from the NIPs, so a reloaded row pays to the account of its
    // office for the tax kind; a row whose NIP finds none keeps the office cells it had.
    for (WierszHurtowy &w : rows) {
        const WierszHurtowy read = w;
        ZnajdzUrzadWiersza(w);
        if (!w.urzad) {
            w.urzadNazwa = read.urzadNazwa;
            w.urzadAdres = read.urzadAdres;
            w.urzadKonto = read.urzadKonto;
        }
    }
    return rows;
}

void ZapiszListeAdresowDoPliku(const QString &fileName, const QList<WierszHurtowy> &wiersze)
{
    WriteFileAtomically(fileName, ListaAdresow(wiersze));
}

QList<WierszHurtowy> OdczytajListeAdresowZPliku(const QString &fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        StopWith(QStringLiteral("%Nie mogę otworzyć pliku\n") + fileName + QLatin1Char('\n') + f.errorString());
    if (f.size() > 64 * 1024 * 1024)
        StopWith(QStringLiteral("%Plik jest za duży jak na listę adresów.\n") + fileName);
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        StopWith(QStringLiteral("%Błąd odczytu pliku\n") + fileName + QLatin1Char('\n') + f.errorString());
    return OdczytajListeAdresow(bytes);
}
