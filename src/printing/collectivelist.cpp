#include "printing/collectivelist.h"

#include "base/messages.h"
#include "base/qorerror.h"
#include "printing/blanksheet.h"

#include <QRegularExpression>

using kartka::mmX;
using kartka::mmY;

namespace {

// Cover text and list of the order; a record that keeps both in its title has the cover on
// the title's first line.
std::pair<QString, QString> tekstPrzewodniILista(const ZlecenieZaplaty &z)
{
    if (!z.dodatkowyTekst.trimmed().isEmpty())
        return {z.tytul.trimmed(), z.dodatkowyTekst};
    QString title = z.tytul;
    title.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const qsizetype nl = title.indexOf(u'\n');
    if (nl < 0)
        return {title.trimmed(), QString()};
    return {title.left(nl).trimmed(), title.mid(nl + 1)};
}

// A list line in mark-up: the account on its own line at the left, the amount under it at
// the right.
QString liniaListy(const QString &line)
{
    return QStringLiteral("<p align=\"alRight\">")
           + line.trimmed().toHtmlEscaped().replace(u'|', QStringLiteral("<left><br><right>"));
}

} // namespace

QStringList LinieZbiorowki(const QString &text)
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(breaks);
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

bool DrukujZbiorowke(const ZlecenieZaplaty &z)
{
    if (dpPrintingToPrinter || dpPreviewOpen)
        StopWith(QStringLiteral("Właśnie trwa drukowanie."));
    const auto [przewodni, lista] = tekstPrzewodniILista(z);
    const QStringList linie = LinieZbiorowki(lista);
    QString data = TekstDatyPrzelewu(z.data, z.drukujDate);
    if (data.isEmpty())
        data = QStringLiteral(" ");

    dpOrientacja = DpOrientacja::Pionowa;
    DpJob job(QStringLiteral("Zbiorówka ") + data, false, false, false);
    if (dpCanvas()) {
        const QFont &font = dpOptions().fonts.TextFont;
        const QRect t = dpPage().TextRect;
        const int middle = t.left() + t.width() / 2, bottom = t.top() + t.height();
        const QRect kolumny[2] = {QRect(QPoint(t.left(), t.top()), QPoint(middle - mmX(12.5), bottom)),
                                  QRect(QPoint(middle + mmX(12.5), t.top()), QPoint(t.left() + t.width(), bottom))};
        int y[2] = {t.top(), t.top()};
        const auto obie = [&](const QString &html) {
            for (int k = 0; k < 2; ++k)
                dpDrawHtmlAt(&y[k], html, kolumny[k], 0, -1, &font);
        };
        const auto miejsca = [&] { return qMin(bottom - y[0], bottom - y[1]); };
        const auto dalej = [&](int wydrukowano) {
            obie(QStringLiteral("<p align=\"alRight\"><opisfont>%1 z %2... ciąg dalszy >>").arg(wydrukowano).arg(linie.size()));
            dpNewPage();
            y[0] = y[1] = t.top();
        };

        obie(QStringLiteral("<p align=\"alCenter\"><titlefont>Zbiorcze polecenie przelewu<hr> <textfont>"
                            "<p align=\"alRight\">%1<br><p align=\"alLeft\">Wystawca: <b>%2</b><br><br>%3 <b>%4</b>:<br>")
                 .arg(data.toHtmlEscaped(), z.platnik.Nazwa.trimmed().toHtmlEscaped(), przewodni.toHtmlEscaped(),
                      kartka::KontoNaKartce(z.platnik.Konto).toHtmlEscaped()));
        for (int i = 0; i < linie.size(); ++i) {
            obie(liniaListy(linie.at(i)));
            if (miejsca() < mmY(15) && i + 1 < linie.size())
                dalej(i + 1);
        }
        const QString zakonczenie = QStringLiteral("<hr><p align=\"alRight\">SUMA: ")
                                    + TekstKwotyPrzelewu(z.rodzaj, z.kwota, z.drukujKwote).toHtmlEscaped()
                                    + QStringLiteral("<hr><p align=\"alLeft\"><opisfont>pieczęć i podpisy"
                                                     "<hr><p align=\"alRight\">datownik");
        // The sum and the signatures stay together on the page that has room for them.
        if (miejsca() < dpMeasureHtml(zakonczenie, kolumny[0], &font).height())
            dalej(int(linie.size()));
        obie(zakonczenie);
    }
    job.end();
    if (dpPrinted && !dpPreview)
        AskOnce(QStringLiteral("*Zbiorówka wydrukowała się poprawnie.\nPrzetnij ją na dwie części, podstempluj obie, "
                               "podpisz odcinek A i złóż w banku razem z przelewami."),
                QStringLiteral("ZbiorówkaWydrukowałaSięPoprawnie"));
    return dpPrinted;
}
