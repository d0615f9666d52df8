#include "journal/journalview.h"

#include "base/cp1250.h"
#include "base/qorerror.h"
#include "base/settings.h"
#include "journal/journal.h"
#include "printing/tables.h"
#include "rules/amounts.h"
#include "rules/amountwords.h"
#include "rules/dates.h"
#include "rules/textutil.h"
#include "storage/datafile.h"
#include "storage/qorlist.h"

#include <QFileInfo>

namespace {

QString oneLine(QString text, const QString &separator)
{
    text.replace(QStringLiteral("\r\n"), separator);
    text.replace(QLatin1Char('\r'), separator);
    text.replace(QLatin1Char('\n'), separator);
    return text;
}

QString cut(bool shorten, int width, const QString &text)
{
    return shorten ? Skroc(width, text) : text;
}

} // namespace

QString NazwaZestawu(ZestawRodzajow z)
{
    switch (z) {
    case ZestawRodzajow::Przelewy: return QStringLiteral("przelewy");
    case ZestawRodzajow::Zus: return QStringLiteral("przelewy i wpłaty ZUS");
    case ZestawRodzajow::WplatyGotowkowe: return QStringLiteral("wpłaty gotówkowe");
    case ZestawRodzajow::Kasowe: return QStringLiteral("kasowe");
    case ZestawRodzajow::Poczta: return QStringLiteral("poczta i korespondencja");
    case ZestawRodzajow::Faktury: return QStringLiteral("faktury i rachunki");
    case ZestawRodzajow::Inne: return QStringLiteral("inne druki");
    }
    return QString();
}

bool RodzajWZestawie(int k, ZestawRodzajow z)
{
    switch (z) {
    case ZestawRodzajow::Przelewy:
        return k == 0 || k == 1 || k == 22 || (k >= 26 && k <= 31) || k == 36 || k == 37 || k == 40;
    case ZestawRodzajow::Zus: return RodzajZus(k);
    case ZestawRodzajow::WplatyGotowkowe: return k == 2 || k == 4 || k == 5;
    case ZestawRodzajow::Kasowe: return k == 7 || k == 8;
    case ZestawRodzajow::Poczta: return RodzajPoczta(k);
    case ZestawRodzajow::Faktury: return k == 10 || k == 24;
    case ZestawRodzajow::Inne:
        return k == 6 || (k >= 11 && k <= 21) || k == 23 || (k >= 33 && k <= 35) || (k >= 41 && k <= 43)
               || (k >= 45 && k <= 52);
    }
    return false;
}

bool PasujeDoFiltra(const TDziennikItem &r, const FiltrDziennika &f)
{
    bool anyChecked = false;
    bool inChecked = false;
    for (int i = 0; i < kZestawowRodzajow; ++i) {
        if (!f.zestawy[i])
            continue;
        anyChecked = true;
        if (RodzajWZestawie(r.Rodzaj(), ZestawRodzajow(i)))
            inChecked = true;
    }
    if (anyChecked && !inChecked)
        return false;
    if (!r.Data().isNull()) {
        const int day = r.Data().day();
        if ((!f.od.isNull() && day < f.od.day()) || (!f.do_.isNull() && day > f.do_.day()))
            return false;
    }
    if (!f.tresc.isEmpty() && !Zawiera(f.tresc, r.Tytul()))
        return false;
    if (!f.nazwa.isEmpty()) {
        const QString names = QStringList{r.Wystawca.id, r.Wystawca.Nazwa, r.Odbiorca.id, r.Odbiorca.Nazwa}.join(
            QLatin1Char('\n'));
        if (!Zawiera(f.nazwa, names))
            return false;
    }
    return true;
}

QStringList KolumnyDziennika()
{
    return {QStringLiteral("lp"),   QStringLiteral("rodzaj"), QStringLiteral("kontrahent"), QStringLiteral("data druku"),
            QStringLiteral("data"), QStringLiteral("kwota"),  QStringLiteral("wystawca"),   QStringLiteral("tytułem")};
}

QStringList WierszDziennika(const TDziennikItem &r, int lp, bool skracaj)
{
    const bool showAmount = r.DrukujKwote() || !r.KwotaWpisu().isZero();
    return {QString::number(lp),
            IkonaRodzaju(r.Rodzaj()) + QLatin1Char(' ') + NazwaRodzaju(r.Rodzaj()),
            cut(skracaj, 50, WielkieLiteryNazw(r.Odbiorca.Nazwa)),
            QString(),
            DataTekstem(r.Data()),
            showAmount ? KwotaTekstem(r.KwotaWpisu()) : QStringLiteral("-"),
            cut(skracaj, 40, WielkieLiteryNazw(r.Wystawca.Nazwa)),
            cut(skracaj, 70, oneLine(r.Tytul(), QStringLiteral(" ")))};
}

WidokDziennika FiltrujDziennik(tQorList &list, const FiltrDziennika &filtr)
{
    WidokDziennika w;
    // Empty entries (as read from a 0 identifier) are dropped first.
    for (int i = list.Count() - 1; i >= 0; --i) {
        if (!list.AtObject(i))
            list.Remove(i);
    }
    w.wszystkich = list.Count();
    for (int i = 0; i < list.Count(); ++i) {
        const auto *r = dynamic_cast<const TDziennikItem *>(list.AtObject(i));
        if (r && PasujeDoFiltra(*r, filtr)) {
            w.indeksy << i;
            w.suma += r->KwotaWpisu();
        }
    }
    return w;
}

QString PodsumowanieDziennika(const WidokDziennika &w)
{
    const QString total = QStringLiteral("    ogółem w bazie: <b>%1</b>").arg(w.wszystkich);
    if (w.indeksy.isEmpty())
        return QStringLiteral("Nie znalazłem <b>żadnych</b> druków!") + total;
    return FormaLiczby(QStringLiteral("pasuje <b>%d</b> %s    "), QStringLiteral("druk"), QStringLiteral("druki"),
                       QStringLiteral("druków"), w.indeksy.size())
           + QStringLiteral("na sumę: <b>") + KwotaTekstem(w.suma) + QStringLiteral("</b>,") + total;
}

QString PodgladWpisu(const TDziennikItem &r)
{
    // NIP, name (first name and surname), "street, code town"; parts that are empty are left
    // out rather than shown as stray brackets and commas.
    auto party = [](const TDane &d) {
        QString text = d.NIP + QStringLiteral("<br>") + d.Nazwa;
        if (!d.ImieNazwisko.isEmpty())
            text += QStringLiteral(" (") + d.ImieNazwisko + QLatin1Char(')');
        if (!d.Adres.isEmpty() || !d.Kod.isEmpty() || !d.Miasto.isEmpty())
            text += QStringLiteral("<br>") + d.Adres + QStringLiteral(", ") + d.Kod + QLatin1Char(' ') + d.Miasto;
        return text;
    };
    QStringList lines;
    lines << QStringLiteral("rodzaj: <b>") + IkonaRodzaju(r.Rodzaj()) + NazwaRodzaju(r.Rodzaj()) + QStringLiteral("</b>");
    lines << QStringLiteral("wystawca:   ") + party(r.Wystawca);
    lines << QStringLiteral("kwota:   <b>") + KwotaTekstem(r.KwotaWpisu()) + QStringLiteral("</b>");
    lines << QStringLiteral("tytułem:<br>") + oneLine(r.Tytul(), QStringLiteral(", "));
    const TDane &o = r.Odbiorca;
    if (!o.id.isEmpty() || !o.Nazwa.isEmpty() || !o.Miasto.isEmpty() || !o.ImieNazwisko.isEmpty())
        lines << QStringLiteral("odbiorca:   ") + party(o);
    QString text = lines.join(QStringLiteral("<br>"));
    if (r.BylNaZbiorowce())
        text += QStringLiteral("<hr><br>już był na zbiorówce");
    if (!r.DodatkowyTekst().isEmpty())
        text += QStringLiteral("<br>") + r.DodatkowyTekst();
    return text;
}

// ---- reprinting

namespace {
PonownyWydruk &reprinter()
{
    static PonownyWydruk p;
    return p;
}
} // namespace

void UstawPonownyWydruk(PonownyWydruk printer)
{
    reprinter() = std::move(printer);
}

void WydrukujPonownie(const TDziennikItem *r)
{
    if (!r)
        StopWith(QStringLiteral("Zaznacz jakiś druk na liście."));
    const int k = r->Rodzaj();
    if (k == 10)
        StopWith(QStringLiteral("Powtórne drukowanie faktury możliwe jest w Rejestrze sprzedaży lub w wykazie "
                                "wystawionych faktur."));
    const bool notAvailable = k == 3 || k == 5 || k == 9 || (k >= 13 && k <= 21) || (k >= 23 && k <= 25) || k >= 33;
    if (notAvailable && !RodzajPlatnosc(k))
        StopWith(QStringLiteral("Dla tego rodzaju druku funkcja ponawiania wydruku nie jest dostępna."));
    if (!reprinter())
        StopWith(QStringLiteral("Ponowne drukowanie z Dziennika Zetorka nie jest jeszcze dostępne w tej wersji "
                                "programu."));
    reprinter()(*r);
}

// ---- remembered settings

namespace {
const QString kSection = QStringLiteral("Dziennik Zetorka");
// The remembered boxes by value name; the post box is not remembered.
struct RememberedBox
{
    ZestawRodzajow zestaw;
    const char *name;
};
constexpr RememberedBox kBoxes[] = {
    {ZestawRodzajow::Przelewy, "cbPrzelewy"},       {ZestawRodzajow::Zus, "cbZUS"},
    {ZestawRodzajow::WplatyGotowkowe, "cbWplaty"},  {ZestawRodzajow::Kasowe, "cbKasowe"},
    {ZestawRodzajow::Faktury, "cbFaktury"},         {ZestawRodzajow::Inne, "cbInne"},
};
} // namespace

UstawieniaDziennika CzytajUstawieniaDziennika(QorDateTime dzisiaj)
{
    UstawieniaDziennika u;
    for (const RememberedBox &b : kBoxes)
        u.filtr.zestawy[int(b.zestaw)] = RegReadBool(kSection, QString::fromLatin1(b.name), false);
    const QDate today = dzisiaj.date();
    const QDate from = QDate::fromString(RegReadString(kSection, QStringLiteral("dOd"), {}), Qt::ISODate);
    const QDate to = QDate::fromString(RegReadString(kSection, QStringLiteral("dDo"), {}), Qt::ISODate);
    u.filtr.od = QorDateTime::fromDate(from.isValid() ? from : QDate(today.year(), today.month(), 1));
    u.filtr.do_ = QorDateTime::fromDate(to.isValid() ? to : today);
    u.filtr.tresc = RegReadString(kSection, QStringLiteral("eTresc"), {});
    u.filtr.nazwa = RegReadString(kSection, QStringLiteral("eNazwa"), {});
    u.skracaj = RegReadBool(kSection, QStringLiteral("cbSkracaj"), true);
    return u;
}

void ZapiszUstawieniaDziennika(const UstawieniaDziennika &u)
{
    for (const RememberedBox &b : kBoxes)
        RegWriteBool(kSection, QString::fromLatin1(b.name), u.filtr.zestawy[int(b.zestaw)]);
    RegWriteString(kSection, QStringLiteral("dOd"), u.filtr.od.date().toString(Qt::ISODate));
    RegWriteString(kSection, QStringLiteral("dDo"), u.filtr.do_.date().toString(Qt::ISODate));
    RegWriteString(kSection, QStringLiteral("eTresc"), u.filtr.tresc);
    RegWriteString(kSection, QStringLiteral("eNazwa"), u.filtr.nazwa);
    RegWriteBool(kSection, QStringLiteral("cbSkracaj"), u.skracaj);
}

// ---- saving the shown records

namespace {

QList<QStringList> rowsOf(tQorList &list, const WidokDziennika &w)
{
    QList<QStringList> rows;
    int lp = 0;
    for (int index : w.indeksy) {
        const auto *r = dynamic_cast<const TDziennikItem *>(list.AtObject(index));
        if (!r)
            continue;
        QStringList cells = WierszDziennika(*r, ++lp, false);
        cells[1] = NazwaRodzaju(r->Rodzaj());
        rows << cells;
    }
    return rows;
}

QString htmlTable(const QList<QStringList> &rows)
{
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\r\n<tr>");
    for (const QString &title : KolumnyDziennika())
        html += QStringLiteral("<th>") + title.toHtmlEscaped() + QStringLiteral("</th>");
    html += QStringLiteral("</tr>\r\n");
    for (const QStringList &row : rows) {
        html += QStringLiteral("<tr>");
        for (const QString &cell : row)
            html += QStringLiteral("<td>") + (cell.isEmpty() ? QStringLiteral("&nbsp;") : cell.toHtmlEscaped())
                    + QStringLiteral("</td>");
        html += QStringLiteral("</tr>\r\n");
    }
    return html + QStringLiteral("</table>\r\n");
}

} // namespace

QByteArray WidokDziennikaJako(const QString &fileName, tQorList &list, const WidokDziennika &w)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    const QList<QStringList> rows = rowsOf(list, w);
    if (suffix == QLatin1String("htm") || suffix == QLatin1String("html") || suffix == QLatin1String("doc")) {
        const QString html = QStringLiteral("<html>\r\n<head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                                            "charset=windows-1250\"><title>Dziennik Zetorka</title></head>\r\n<body>\r\n")
                             + htmlTable(rows) + QStringLiteral("</body>\r\n</html>\r\n");
        return cp1250::encode(html);
    }
    if (suffix == QLatin1String("xls")) {
        QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                     "<?mso-application progid=\"Excel.Sheet\"?>\r\n"
                                     "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
                                     "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\r\n"
                                     "<Worksheet ss:Name=\"Dziennik Zetorka\"><Table>\r\n");
        auto row = [&xml](const QStringList &cells) {
            xml += QStringLiteral("<Row>");
            for (const QString &cell : cells)
                xml += QStringLiteral("<Cell><Data ss:Type=\"String\">") + cell.toHtmlEscaped()
                       + QStringLiteral("</Data></Cell>");
            xml += QStringLiteral("</Row>\r\n");
        };
        row(KolumnyDziennika());
        for (const QStringList &cells : rows)
            row(cells);
        xml += QStringLiteral("</Table></Worksheet>\r\n</Workbook>\r\n");
        return xml.toUtf8();
    }
    QString text = KolumnyDziennika().join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    for (const QStringList &cells : rows)
        text += cells.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    return cp1250::encode(text);
}

void ZapiszWidokDziennika(const QString &fileName, tQorList &list, const WidokDziennika &w)
{
    try {
        WriteFileAtomically(fileName, WidokDziennikaJako(fileName, list, w));
    } catch (const QorError &e) {
        throw QorError(QStringLiteral("Nie udało się zapisać pliku ") + fileName + QStringLiteral(".\r\n") + e.text());
    }
}

// ---- printing the shown records

DpTable TabelaDziennika(tQorList &list, const WidokDziennika &w)
{
    DpTable table;
    QStringList rows;
    QStringList header;
    for (const QString &title : KolumnyDziennika())
        header << QStringLiteral("<b>") + dpTableCell(title) + QStringLiteral("</b>");
    rows << header.join(QLatin1Char('|'));
    for (const QStringList &cells : rowsOf(list, w)) {
        QStringList escaped;
        for (int i = 0; i < cells.size(); ++i) {
            const bool right = i == 0 || i == 3 || i == 4 || i == 5;
            escaped << (right ? QStringLiteral("<right>") : QString()) + dpTableCell(cells.at(i));
        }
        rows << escaped.join(QLatin1Char('|'));
    }
    table.rows = rows;
    table.title = QStringLiteral("<titlefont><b>Dziennik Zetorka</b>");
    table.closing = PodsumowanieDziennika(w);
    table.repeatHeader = true;
    table.flexibleColumn = 7;
    table.paddingH = 10;
    table.paddingV = 5;
    return table;
}

bool DrukujDziennik(tQorList &list, const WidokDziennika &w)
{
    return dpPrintTable(QStringLiteral("Dziennik Zetorka"), TabelaDziennika(list, w));
}
