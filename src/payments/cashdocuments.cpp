#include "payments/cashdocuments.h"

#include "base/qorerror.h"
#include "journal/journal.h"
#include "journal/journalreprint.h"
#include "payments/cashreport.h"
#include "payments/taxtransfer.h"
#include "printing/dprinter.h"
#include "printing/paymentorder.h"
#include "printing/slipdispatch.h"

#include <functional>

namespace {

struct Wydanie
{
    ZlecenieZaplaty z;
    QString numerTekst;
    bool eliksir = false;
};

// Prints (when asked) and files the document. `cofnij` is called when nothing was issued:
// the print was cancelled, only previewed or failed.
WystawionyDokument wystaw(const Wydanie &w, bool drukuj, const std::function<void()> &cofnij)
{
    WystawionyDokument out;
    dpCashPayment = true;
    if (drukuj) {
        bool printed = false;
        try {
            printed = DrukujPrzelew(w.z);
        } catch (...) {
            cofnij();
            throw;
        }
        if (!printed) {
            cofnij();
            if (dpPreview)
                return out;
            StopWith(QString::fromUtf16(kNieUdaloSieWydrukowac));
        }
        out.wynik = WynikWystawienia::Wydrukowany;
    } else {
        // Nothing was printed now: a preview shown earlier says nothing about this document.
        dpPreview = false;
        out.wynik = WynikWystawienia::Zapisany;
    }
    NowyWpis wpis;
    wpis.rodzaj = w.z.rodzaj;
    wpis.wystawca = &w.z.platnik;
    wpis.odbiorca = &w.z.odbiorca;
    wpis.drukujDate = w.z.drukujDate;
    wpis.drukujKwote = w.z.drukujKwote;
    wpis.gotowka = true;
    wpis.eliksir = w.eliksir;
    wpis.data = w.z.data;
    wpis.kwota = w.z.kwota;
    wpis.numer = w.numerTekst;
    wpis.tytul = w.z.tytul;
    const QByteArray blok = *w.z.zalacznik;
    wpis.blok92 = &blok;
    out.wpis = DodajDoDziennika(wpis);
    return out;
}

} // namespace

int RodzajDokumentuKasowego(bool kp)
{
    return kp ? 7 : 8;
}

RodzajDokumentu NumeracjaDokumentuKasowego(bool kp)
{
    return kp ? RodzajDokumentu::KP : RodzajDokumentu::KW;
}

QString NumerDokumentuKasowego(bool kp, int numer, QorDateTime data)
{
    return NumerDokumentu(NumeracjaDokumentuKasowego(kp), numer, data);
}

void SprawdzDokumentKasowy(const DokumentKasowy &d)
{
    if (!d.kasjer)
        StopWith(QStringLiteral("Musisz wybrać kasjera!"));
    if (d.klient.Nazwa.trimmed().isEmpty())
        StopWith(QStringLiteral("Musisz podać nazwę kontrahenta!"));
    if (d.tytul.trimmed().isEmpty())
        StopWith(QStringLiteral("Musisz podać tytuł płatności!\nMoże to być numer faktury, określenie zobowiązania itd."));
    if (d.kwota < Kwota())
        StopWith(QStringLiteral("Musisz podać kwotę wpłaty/wypłaty!"));
}

DaneKasowe BlokDokumentuKasowego(const DokumentKasowy &d)
{
    DaneKasowe b;
    b.numer = d.numer;
    b.raport = d.wRaporcie ? d.raport : 0;
    b.pozycja = d.wRaporcie ? d.pozycja : 0;
    b.numerTekst = NumerDokumentuKasowego(d.kp, d.numer, d.data).left(12);
    return b;
}

WystawionyDokument WystawDokumentKasowy(const DokumentKasowy &d, bool drukuj)
{
    SprawdzDokumentKasowy(d);
    Wydanie w;
    w.z.rodzaj = RodzajDokumentuKasowego(d.kp);
    w.z.platnik = *d.kasjer;
    w.z.odbiorca.Nazwa = d.klient.Nazwa.trimmed();
    w.z.odbiorca.Adres = d.klient.Adres;
    w.z.odbiorca.Kod = d.klient.Kod;
    w.z.odbiorca.Miasto = d.klient.Miasto;
    w.z.odbiorca.NIP = d.klient.NIP;
    w.z.tytul = d.tytul;
    w.z.drukujDate = d.drukujDate;
    w.z.drukujKwote = d.drukujKwote;
    w.z.data = d.data;
    w.z.kwota = d.kwota;
    const DaneKasowe dane = BlokDokumentuKasowego(d);
    w.z.zalacznik = BlokKasowy(dane);
    w.numerTekst = NumerDokumentuKasowego(d.kp, d.numer, d.data);
    w.eliksir = dpOptions().Elixir;

    const RodzajDokumentu numeracja = NumeracjaDokumentuKasowego(d.kp);
    const int poprzedni = OstatniNumer(numeracja);
    ZapiszOstatniNumer(numeracja, d.numer);
    return wystaw(w, drukuj, [&] {
        try {
            ZapiszOstatniNumer(numeracja, poprzedni);
        } catch (const QorError &) {
            // The number stays used: a gap in the numbering, never a number given twice.
        }
    });
}

WystawionyDokument SzybkieKP(const TDane &kasjer, const TDane &klient, const QString &tytul, Kwota kwota,
                             QorDateTime dzisiaj)
{
    if (klient.Nazwa.trimmed().isEmpty())
        StopWith(QStringLiteral("Musisz podać nazwę kontrahenta!"));
    if (kwota < Kwota())
        StopWith(QStringLiteral("Musisz podać kwotę wpłaty/wypłaty!"));
    DaneKasowe dane;
    dane.raport = NumerRaportuKasowego();
    dane.pozycja = NastepnaPozycjaWRaporcie();
    dane.numerTekst = QString::number(dane.pozycja);
    Wydanie w;
    w.z.rodzaj = 7;
    w.z.platnik = kasjer;
    w.z.odbiorca = klient;
    w.z.tytul = tytul;
    w.z.drukujDate = true;
    w.z.drukujKwote = true;
    w.z.data = QorDateTime::fromDate(dzisiaj.date());
    w.z.kwota = kwota;
    w.z.zalacznik = BlokKasowy(dane);
    return wystaw(w, true, [] {});
}

bool DrukujPonownieDokumentKasowy(const TDziennikItem &wpis)
{
    if (JestSaldemOtwarcia(wpis))
        StopWith(QStringLiteral("Saldo otwarcia nie jest dokumentem kasowym: nie ma czego drukować."));
    if (wpis.Rodzaj() != 7 && wpis.Rodzaj() != 8)
        StopWith(QStringLiteral("Dla tego rodzaju druku funkcja ponawiania wydruku nie jest dostępna."));
    dpCashPayment = true;
    return DrukujZDziennika(RekordDziennikaDoPrzedruku(wpis));
}
