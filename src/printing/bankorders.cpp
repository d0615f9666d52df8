#include "printing/bankorders.h"

#include "base/qorerror.h"
#include "printing/blanksheet.h"
#include "printing/dprinter.h"
#include "printing/slipblock.h"
#include "rules/amounts.h"
#include "rules/amountwords.h"

namespace {

QString e(const QString &text) { return text.trimmed().toHtmlEscaped(); }

// A value to fill in by hand when the order has none.
QString lubMiejsce(const QString &text)
{
    return text.trimmed().isEmpty() ? QStringLiteral("______________________") : e(text);
}

DaneZleceniaBankowego dane(const ZlecenieZaplaty &z)
{
    return z.zalacznik ? OdczytajBlokZleceniaBankowego(*z.zalacznik) : DaneZleceniaBankowego();
}

// The copy's name, the document's name and, when given, its date.
QString naglowek(const QString &nazwa, const QString &egzemplarz, const QString *data)
{
    QString t = QStringLiteral("<right><opisfont>%1<br><center><titlefont>%2<br>").arg(e(egzemplarz), nazwa);
    if (data)
        t += QStringLiteral("<right><textfont>Data: <b>%1</b><br>").arg(lubMiejsce(*data));
    return t + QStringLiteral("<left><textfont>");
}

} // namespace

QString TekstPrzelewuZagranicznego(const ZlecenieZaplaty &z, const QString &egzemplarz)
{
    const DaneZleceniaBankowego d = dane(z);
    const QString kwotaWWalucie = z.drukujKwote ? KwotaDwaMiejsca(d.kwotaWWalucie) : QString();
    const QString slownie = z.drukujKwote ? KwotaSlownie(d.kwotaWWalucie) : QString();
    const QString zlotych = TekstKwotyPrzelewu(z.rodzaj, z.kwota, z.drukujKwote && !z.kwota.isZero());
    const QString data = TekstDatyPrzelewu(z.data, z.drukujDate);
    QString t = naglowek(QStringLiteral("Przelew zagraniczny"), egzemplarz, &data);
    t += QStringLiteral("<hr>Zleceniodawca: <b>%1</b><br>Adres: <b>%2</b><br>Rachunek zleceniodawcy: <b>%3</b><hr><br>")
             .arg(lubMiejsce(z.platnik.Nazwa), lubMiejsce(LiniaAdresu(z.platnik)),
                  lubMiejsce(kartka::KontoNaKartce(z.platnik.Konto)));
    t += QStringLiteral("Kwota przekazu w walucie: <b>%1 %2</b><br>słownie %1: %3<hr><br>")
             .arg(e(d.waluta), lubMiejsce(kwotaWWalucie), lubMiejsce(slownie));
    if (!zlotych.isEmpty())
        t += QStringLiteral("Równowartość w złotych: <b>%1</b><br><br>").arg(e(zlotych));
    t += QStringLiteral("Beneficjent: <b>%1</b><br>Adres: <b>%2</b><br>Rachunek beneficjenta (IBAN): <b>%3</b><br>"
                        "Bank beneficjenta: <b>%4</b><br><br>Tytuł płatności: <b>%5</b><hr><br>")
             .arg(lubMiejsce(z.odbiorca.Nazwa), lubMiejsce(LiniaAdresu(z.odbiorca)),
                  lubMiejsce(kartka::KontoNaKartce(z.odbiorca.Konto)), lubMiejsce(z.odbiorca.Bank),
                  lubMiejsce(z.tytul));
    t += QStringLiteral("Koszty banków pośredniczących i banku beneficjenta ponosi: <b>%1</b><br>")
             .arg(d.kosztyBeneficjenta ? QStringLiteral("beneficjent") : QStringLiteral("zleceniodawca"));
    t += QStringLiteral("Tryb wykonania: <b>%1</b><br>").arg(d.pilny ? QStringLiteral("pilny") : QStringLiteral("zwykły"));
    t += QStringLiteral("Charakter płatności: <b>%1</b><hr><br>")
             .arg(d.niehandlowy ? QStringLiteral("niehandlowa") : QStringLiteral("handlowa"));
    t += QStringLiteral(
        "<opisfont>Oświadczam, że znane mi są warunki wykonywania przelewów zagranicznych przez bank i że dane "
        "podane w tym zleceniu są prawdziwe. Upoważniam bank do obciążenia mojego rachunku kwotą przelewu "
        "wraz z należnymi bankowi opłatami i prowizjami według taryfy banku. Przyjmuję do wiadomości, że bank "
        "wykona zlecenie po kursie obowiązującym w chwili jego realizacji.<br><br><br>"
        "<left>Podpis zleceniodawcy:<ind x=\"50%\">Zatwierdził:<br><br>");
    return t;
}

QString TekstZleceniaWyplaty(const ZlecenieZaplaty &z, const QString &egzemplarz)
{
    const DaneZleceniaBankowego d = dane(z);
    // Without the bank's choice the money goes to the recipient's account, or is paid out in
    // cash when the order names no account.
    const bool gotowka = z.zalacznik ? d.gotowka : z.odbiorca.Konto.trimmed().isEmpty();
    const QString data = TekstDatyPrzelewu(z.data, z.drukujDate);
    QString t = naglowek(QStringLiteral("Zlecenie wypłaty"), egzemplarz, nullptr); // dated at the signature
    t += d.calySaldo ? QStringLiteral("Proszę o <b>przekazanie salda depozytu pieniężnego</b>")
                     : QStringLiteral("Proszę o <b>wypłatę kwoty pieniężnej</b>");
    t += QStringLiteral("<br>w wysokości: <b>%1</b>     słownie: %2<br><br>")
             .arg(lubMiejsce(TekstKwotyPrzelewu(z.rodzaj, z.kwota, z.drukujKwote)),
                  lubMiejsce(KwotaSlownieDlaRodzaju(z.rodzaj, z.kwota, z.drukujKwote)));
    if (gotowka)
        t += QStringLiteral("<b>gotówką</b> w kasie banku<br>");
    else
        t += QStringLiteral("na konto w <b>%1</b><br>numer <b>%2</b><br>")
                 .arg(lubMiejsce(z.odbiorca.Bank), lubMiejsce(kartka::KontoNaKartce(z.odbiorca.Konto)));
    t += QStringLiteral("<hr><br>Imię i nazwisko/nazwa firmy: <b>%1</b><br>Adres/siedziba: <b>%2 %3</b>, %4<br><br>"
                        "Numer rachunku bieżącego: <b>%5</b><hr><opisfont><left>Podpis klienta:<br><br><br><br>"
                        "<center>Zatwierdził:<hr><left><textfont>Data: <b>%6</b><br>")
             .arg(lubMiejsce(z.platnik.Nazwa), e(z.platnik.Kod), e(z.platnik.Miasto), e(z.platnik.Adres),
                  lubMiejsce(kartka::KontoNaKartce(z.platnik.Konto)), lubMiejsce(data));
    return t;
}

bool DrukujPrzelewZagraniczny(const ZlecenieZaplaty &z)
{
    const DaneZleceniaBankowego d = dane(z);
    if (d.waluta.isEmpty())
        StopWith(QStringLiteral("Brak danych KP do przelewu zagranicznego!"));
    if (z.drukujKwote && d.kwotaWWalucie < Kwota())
        StopWith(QStringLiteral("Kwota przelewu zagranicznego nie może być ujemna.\nPopraw kwotę (%1 %2) i wydrukuj ponownie.")
                     .arg(d.waluta, KwotaDwaMiejsca(d.kwotaWWalucie)));
    const QString text = TekstPrzelewuZagranicznego(z, QStringLiteral("egzemplarz dla banku")) + QStringLiteral("<newpage>")
                         + TekstPrzelewuZagranicznego(z, QStringLiteral("egzemplarz dla zleceniodawcy"));
    dpOrientacja = DpOrientacja::Pionowa;
    return dpPrintText(QStringLiteral("Przelew zagraniczny ") + z.tytul, text, nullptr, true, 0, 2);
}

bool DrukujZlecenieWyplaty(const ZlecenieZaplaty &z)
{
    const QString text = TekstZleceniaWyplaty(z, QStringLiteral("egzemplarz dla banku")) + QStringLiteral("<halfpage>")
                         + TekstZleceniaWyplaty(z, QStringLiteral("egzemplarz dla klienta"));
    dpOrientacja = DpOrientacja::Pionowa;
    return dpPrintText(QStringLiteral("Zlecenie wypłaty ") + z.tytul, text, nullptr, true, 0, 2);
}
