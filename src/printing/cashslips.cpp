#include "printing/cashslips.h"

#include "base/qorerror.h"
#include "printing/blanksheet.h"
#include "printing/dprinter.h"
#include "printing/slipblock.h"
#include "printing/tables.h"
#include "rules/amounts.h"
#include "rules/textutil.h"

namespace {

QString e(const QString &text) { return text.trimmed().toHtmlEscaped(); }

// A party as one line of the slip: name, address, NIP (plain text).
QString liniaStrony(const TDane &d)
{
    QStringList parts;
    if (!d.Nazwa.trimmed().isEmpty())
        parts << d.Nazwa.trimmed();
    if (!LiniaAdresu(d).isEmpty())
        parts << LiniaAdresu(d);
    if (!d.NIP.trimmed().isEmpty())
        parts << QStringLiteral("NIP: ") + d.NIP.trimmed();
    return parts.join(QStringLiteral(", "));
}

// The person who signs: first name and surname, else the name.
QString osoba(const TDane &d)
{
    return d.ImieNazwisko.trimmed().isEmpty() ? d.Nazwa.trimmed() : d.ImieNazwisko.trimmed();
}

// A number of the block: empty when not positive; every value at least three characters,
// an empty one three underscores to fill in by hand.
QString polePlanu(const QString &text)
{
    return DopelnijSpacjamiZPrawej(3, text.trimmed()).toHtmlEscaped();
}
QString numer(int n) { return n > 0 ? QString::number(n) : QString(); }

// The texts of the order a slip prints, each cut to what its place holds in every copy
// (plain text, escaped where they are put into the mark-up).
struct TekstyDowodu
{
    QString wystawca; // issuer line above the document's name
    QString strona;   // the client's line
    QString tytul;
    QString podpis1, podpis2; // the names under the signatures
};

TekstyDowodu tekstyWprost(const ZlecenieZaplaty &z)
{
    const bool kp = z.rodzaj == 7;
    return {liniaStrony(z.platnik), liniaStrony(z.odbiorca), z.tytul.trimmed(), osoba(z.platnik),
            osoba(kp ? z.platnik : z.odbiorca)};
}

// Measured on the open job's page: the issuer's line across the sheet, the client's beside
// the cash plan (60 %), the title in its column (less than half of the sheet when the amount
// columns are at their widest), the first signature name up to the last signature's column,
// the last one in its quarter. Lines are few enough that every copy keeps to its part.
TekstyDowodu tekstyDoMiejsc(const ZlecenieZaplaty &z)
{
    const bool kp = z.rodzaj == 7;
    const TekstyDowodu t = tekstyWprost(z);
    const int w = dpPage().TextRect.width();
    const QFont &font = dpOptions().fonts.TextFont;
    const QString tekst = QStringLiteral("<textfont>");
    const QString kto = kp ? QStringLiteral("wpłacającego") : QStringLiteral("wypłacającego");
    TekstyDowodu out;
    out.wystawca = kartka::ZmiescHtml(t.wystawca, tekst, w, font, 2, QStringLiteral("nazwa i adres wystawcy"));
    out.strona = kartka::ZmiescHtml(t.strona, tekst, w * 55 / 100, font, 3, QStringLiteral("nazwa i adres ") + kto);
    out.tytul = kartka::ZmiescHtml(t.tytul, tekst, w * 40 / 100, font, 3, QStringLiteral("tytuł"));
    out.podpis1 = kartka::ZmiescHtml(t.podpis1, tekst, w * 70 / 100, font, 1, QStringLiteral("podpis wystawcy"));
    out.podpis2 = kartka::ZmiescHtml(t.podpis2, tekst, w * 23 / 100, font, 1,
                             kp ? QStringLiteral("podpis wystawcy") : QStringLiteral("podpis ") + kto);
    return out;
}

DpTable kopia(const ZlecenieZaplaty &z, const TekstyDowodu &teksty, const DaneKasowe &blok, int nr)
{
    const bool kp = z.rodzaj == 7;
    const QString kwota = z.drukujKwote ? KwotaTekstem(z.kwota).toHtmlEscaped() : QString();
    // A "|" in the title would move the cells of the row: it prints as a broken bar.
    const QString tytul = dpTableCell(teksty.tytul.trimmed());
    DpTable t;
    t.rows = QStringList{
        QStringLiteral("lp|za co|<right>Wpłata|<right>Wypłata|<center>Konto<br>Winien|<center>Konto<br>MA"),
        kp ? QStringLiteral("1|%1|<right><b>%2</b>|<right>—||").arg(tytul, kwota)
           : QStringLiteral("1|%1|<right>—|<right><b>%2</b>||").arg(tytul, kwota),
        kp ? QStringLiteral("|<b>RAZEM:|<right><titlefont>%1|<right>—||").arg(kwota)
           : QStringLiteral("|<b>RAZEM:|<right>—|<right><titlefont>%1||").arg(kwota),
    };
    t.headerSmall = true;
    t.titleOnFirstPage = true;
    t.subtitle = NaglowekDowoduKasowego(z, nr, teksty.wystawca);
    t.label1 = QStringLiteral("<left><opisfont>%1<br><textfont>%2<br>")
                   .arg(kp ? QStringLiteral("wpłacający:") : QStringLiteral("wypłacający:"), e(teksty.strona));
    t.value1 = QStringLiteral("Plan kasowy: <b>%1</b><br>Raport kasowy nr <b>%2</b>, poz. <b>%3</b><br>")
                   .arg(polePlanu(blok.planKasowy), polePlanu(numer(blok.raport)), polePlanu(numer(blok.pozycja)));
    t.label2 = QStringLiteral("<opisfont>słownie zł:");
    t.value2 = QStringLiteral("<textfont>") + KwotaSlownieDlaRodzaju(z.rodzaj, z.kwota, z.drukujKwote).toHtmlEscaped();
    const QString podpisy =
        kp ? QStringLiteral("<textfont>Wystawił:<ind x=\"25%\">Gł. księgowy:<ind x=\"50%\">Zatwierdził:"
                            "<ind x=\"75%\">Kwotę otrzymałem:<br><br>%1<ind x=\"25%\"><ind x=\"50%\"><ind x=\"75%\">%2<br>")
                 .arg(e(teksty.podpis1), e(teksty.podpis2))
           : QStringLiteral("Numer i cechy dowodu tożsamości:<br>(albo notatka \"osobiście znany\")<br>"
                            "<textfont>Wystawił:<ind x=\"25%\">Gł. księgowy:<ind x=\"50%\">Zatwierdził:"
                            "<ind x=\"75%\">Otrzymał:<br><br>%1<ind x=\"25%\"><ind x=\"50%\"><ind x=\"75%\">%2<br>"
                            "<ind x=\"50%\"><i>Kwituję odbiór powyższej kwoty w gotówce.<br>")
                 .arg(e(teksty.podpis1), e(teksty.podpis2));
    t.closing = podpisy;
    t.labelShare1 = 60;
    t.labelShare2 = 10;
    t.ruleAfterSubtitle = true;
    t.ruleBeforeClosing = true;
    t.lastRowSmall = false;
    for (int j = 0; j < 6; ++j)
        t.cellsWithoutLines << QPoint(j, 2);
    t.flexibleColumn = 1;
    t.fixedColumns = {0, 2, 3, 4, 5};
    t.paddingH = 5;
    t.paddingV = 10;
    return t;
}

} // namespace

QString NaglowekDowoduKasowego(const ZlecenieZaplaty &z, int nr, const QString &wystawca)
{
    const bool kp = z.rodzaj == 7;
    const DaneKasowe blok = z.zalacznik ? OdczytajBlokKasowy(*z.zalacznik) : DaneKasowe();
    QString etykieta;
    switch (nr) {
    case 1: etykieta = kp ? QStringLiteral("1: Pokwitowanie<br>") : QStringLiteral("1: Dowód wypłaty<br>"); break;
    case 2: etykieta = QStringLiteral("2: Polecenie księgowania<br>"); break;
    default: etykieta = QStringLiteral("3: Pokwitowanie dodatkowe<br>"); break;
    }
    const QString data = TekstDatyPrzelewu(z.data, z.drukujDate);
    return QStringLiteral("<opisfont>nazwa i adres wystawcy:<br><textfont>%1<br><br>").arg(e(wystawca))
           + QStringLiteral("<titlefont>%1  %2<ind x=\"50%\">")
                 .arg(kp ? QStringLiteral("KP: Dowód wpłaty") : QStringLiteral("KW: Zlecenie wypłaty"),
                      blok.numerTekst.trimmed().toHtmlEscaped())
           + etykieta
           + QStringLiteral("<ind x=\"50%\"><textfont>data wystawienia: <b>%1</b>")
                 .arg(data.isEmpty() ? QStringLiteral("-") : data.toHtmlEscaped());
}

bool DrukujDowodKasowy(const ZlecenieZaplaty &z)
{
    if (z.rodzaj != 7 && z.rodzaj != 8)
        InternalError(7407);
    const DaneKasowe blok = z.zalacznik ? OdczytajBlokKasowy(*z.zalacznik) : DaneKasowe();
    const QString tytulZadania = (z.rodzaj == 7 ? QStringLiteral("KP ") : QStringLiteral("KW ")) + blok.numerTekst.trimmed();
    // The texts are fitted once, on the job's page, before the first copy is drawn.
    kartka::ObcieteTeksty obciete;
    TekstyDowodu teksty;
    return dpPrintTableCopies(
        tytulZadania, dpOptions().KP3 ? 3 : 2,
        [&](int nr) {
            if (nr == 1) {
                teksty = dpDevice() ? tekstyDoMiejsc(z) : tekstyWprost(z);
                obciete.powiedz();
            }
            return kopia(z, teksty, blok, nr);
        },
        true);
}
