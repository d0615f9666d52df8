#include "printing/cashslips.h"

#include "base/qorerror.h"
#include "printing/dprinter.h"
#include "printing/slipblock.h"
#include "printing/tables.h"
#include "rules/amounts.h"
#include "rules/textutil.h"

namespace {

QString e(const QString &text) { return text.trimmed().toHtmlEscaped(); }

// A party as one line of the slip: name, address, NIP.
QString liniaStrony(const TDane &d)
{
    QStringList parts;
    if (!d.Nazwa.trimmed().isEmpty())
        parts << d.Nazwa.trimmed();
    if (!LiniaAdresu(d).isEmpty())
        parts << LiniaAdresu(d);
    if (!d.NIP.trimmed().isEmpty())
        parts << QStringLiteral("NIP: ") + d.NIP.trimmed();
    return parts.join(QStringLiteral(", ")).toHtmlEscaped();
}

// The person who signs: first name and surname, else the name.
QString osoba(const TDane &d)
{
    return e(d.ImieNazwisko.trimmed().isEmpty() ? d.Nazwa : d.ImieNazwisko);
}

// A number of the block: empty when not positive; every value at least three characters,
// an empty one three underscores to fill in by hand.
QString polePlanu(const QString &text)
{
    return DopelnijSpacjamiZPrawej(3, text.trimmed()).toHtmlEscaped();
}
QString numer(int n) { return n > 0 ? QString::number(n) : QString(); }

DpTable kopia(const ZlecenieZaplaty &z, const DaneKasowe &blok, int nr)
{
    const bool kp = z.rodzaj == 7;
    const QString kwota = z.drukujKwote ? KwotaTekstem(z.kwota).toHtmlEscaped() : QString();
    // A "|" in the title would move the cells of the row: it prints as a broken bar.
    const QString tytul = e(z.tytul).replace(u'|', QChar(0x00A6));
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
    t.subtitle = NaglowekDowoduKasowego(z, nr);
    t.label1 = QStringLiteral("<left><opisfont>%1<br><textfont>%2<br>")
                   .arg(kp ? QStringLiteral("wpłacający:") : QStringLiteral("wypłacający:"), liniaStrony(z.odbiorca));
    t.value1 = QStringLiteral("Plan kasowy: <b>%1</b><br>Raport kasowy nr <b>%2</b>, poz. <b>%3</b><br>")
                   .arg(polePlanu(blok.planKasowy), polePlanu(numer(blok.raport)), polePlanu(numer(blok.pozycja)));
    t.label2 = QStringLiteral("<opisfont>słownie zł:");
    t.value2 = QStringLiteral("<textfont>") + KwotaSlownieDlaRodzaju(z.rodzaj, z.kwota, z.drukujKwote).toHtmlEscaped();
    const QString podpisy =
        kp ? QStringLiteral("<textfont>Wystawił:<ind x=\"25%\">Gł. księgowy:<ind x=\"50%\">Zatwierdził:"
                            "<ind x=\"75%\">Kwotę otrzymałem:<br><br>%1<ind x=\"25%\"><ind x=\"50%\"><ind x=\"75%\">%2<br>")
                 .arg(osoba(z.platnik), osoba(z.platnik))
           : QStringLiteral("Numer i cechy dowodu tożsamości:<br>(albo notatka \"osobiście znany\")<br>"
                            "<textfont>Wystawił:<ind x=\"25%\">Gł. księgowy:<ind x=\"50%\">Zatwierdził:"
                            "<ind x=\"75%\">Otrzymał:<br><br>%1<ind x=\"25%\"><ind x=\"50%\"><ind x=\"75%\">%2<br>"
                            "<ind x=\"50%\"><i>Kwituję odbiór powyższej kwoty w gotówce.<br>")
                 .arg(osoba(z.platnik), osoba(z.odbiorca));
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

QString NaglowekDowoduKasowego(const ZlecenieZaplaty &z, int nr)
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
    return QStringLiteral("<opisfont>nazwa i adres wystawcy:<br><textfont>%1<br><br>").arg(liniaStrony(z.platnik))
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
    if (dpOptions().KP3)
        return dpPrintTableThreeCopies(tytulZadania, kopia(z, blok, 1), kopia(z, blok, 2), kopia(z, blok, 3), true);
    return dpPrintTableTwoCopies(tytulZadania, kopia(z, blok, 1), kopia(z, blok, 2), true);
}
