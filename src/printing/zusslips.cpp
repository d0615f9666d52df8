#include "printing/zusslips.h"

#include "base/messages.h"
#include "printing/dprinter.h"
#include "printing/paymentorder.h"
#include "printing/slips.h"

namespace {

QString bezMyslnikow(QString t)
{
    t.remove(u'-');
    return t;
}

QString litera(QChar c)
{
    return c.isNull() ? QString() : QString(c).trimmed();
}

} // namespace

QString ZlaczNiepuste(std::initializer_list<QString> parts, const QString &separator)
{
    QStringList out;
    for (const QString &p : parts)
        if (!p.trimmed().isEmpty())
            out << p.trimmed();
    return out.join(separator);
}

QList<OdcinekZus> OdcinkiZus(const TDane &platnik, const DaneZus &zus, bool drukujDate, QorDateTime data)
{
    QList<OdcinekZus> out;
    for (int i = 0; i < 3; ++i) {
        if (zus.Kwoty[i].trimmed().isEmpty())
            continue;
        OdcinekZus o;
        o.konto = kKontaZus[i];
        o.kwota = zus.Kwoty[i].trimmed();
        o.slownie = zus.Slownie[i];
        o.kontoPlatnika = platnik.Konto;
        o.nazwa = platnik.Nazwa.trimmed().toUpper();
        o.nip = bezMyslnikow(platnik.NIP.trimmed());
        o.typIdUzup = litera(zus.TypIdUzup);
        o.idUzup = zus.IdUzup;
        o.typWplaty = litera(zus.TypWplaty);
        o.okres = zus.Okres;
        o.nrDeklaracji = zus.NrDeklaracji;
        o.data = TekstDatyPrzelewu(data, drukujDate);
        out << o;
    }
    return out;
}

QString KontoZus(int konto, const QString &separator)
{
    return QStringLiteral("1010102326") + separator + QStringLiteral("139") + separator + QString::number(konto);
}

WypelnienieZus WypelnijOdcinekZus(const OdcinekZus &o, const TDane &platnik, bool gotowka, const QString &separator)
{
    using P = PoleZus;
    WypelnienieZus w;
    w.widoczne.fill(true);
    w.gotowka = gotowka;
    // Two empty check-digit cells: the institution's number starts with the sort code.
    w[P::NumerKonta] = QStringLiteral("  ") + KontoZus(o.konto, separator);
    w[P::TypWplatyWP] = QStringLiteral("WP");
    w[P::Waluta] = QStringLiteral("PLN");
    // The cells after the amount are struck through, one dash per cell.
    const int komorki = PoleZusWgId(P::Kwota).komorki;
    w[P::Kwota] = o.kwota + QString(qMax(0, komorki - int(o.kwota.size())), QChar(0x2014));
    if (gotowka) {
        w[P::KontoPlatnikaLk] = QStringLiteral("  ");
        w[P::Slownie] = o.slownie;
        w.widoczne[size_t(P::KontoPlatnikaBank)] = false;
        w.widoczne[size_t(P::KontoPlatnikaNumer)] = false;
    } else {
        const KontoNaDruku k = KontoDoDruku(o.kontoPlatnika);
        if (k.dzieli) {
            w[P::KontoPlatnikaLk] = k.kontrolne;
            w[P::KontoPlatnikaBank] = k.bank;
            w[P::KontoPlatnikaNumer] = k.konto;
            w.widoczne[size_t(P::Slownie)] = false;
        } else {
            // A number that does not split is written as it was typed, past the check digits.
            w[P::Slownie] = k.jakWpisane;
            w.widoczne[size_t(P::KontoPlatnikaBank)] = false;
            w.widoczne[size_t(P::KontoPlatnikaNumer)] = false;
        }
    }
    w[P::NazwaPlatnika] = o.nazwa;
    w[P::NIP] = o.nip;
    w[P::TypIdUzup] = o.typIdUzup;
    w[P::IdUzup] = o.idUzup;
    w[P::TypWpl] = o.typWplaty;
    w[P::Deklaracja] = o.okres;
    w[P::NrDeklaracji] = o.nrDeklaracji;
    // A cash payment names who pays, with the full address (city included); a transfer
    // has only the date there, under the payer's stamp.
    w.wplacajacy = gotowka ? ZlaczNiepuste({o.data, platnik.Nazwa, LiniaAdresu(platnik)}, QStringLiteral(", ")) : o.data;
    return w;
}

bool DrukujZus(int rodzaj, const TDane &platnik, const DaneZus &zus, bool drukujDate, QorDateTime data)
{
    if (rodzaj != 3 && rodzaj != 9 && rodzaj != 13 && rodzaj != 25)
        return false;
    dpCheckIdle();
    const QList<OdcinekZus> odcinki = OdcinkiZus(platnik, zus, drukujDate, data);
    if (odcinki.isEmpty()) {
        Inform(QStringLiteral("!Żadne z kont ZUS nie ma kwoty do wpłaty - nie ma czego drukować."));
        return false;
    }
    switch (rodzaj) {
    case 9: return DrukujZusGraficzny(platnik, odcinki);
    case 13: return DrukujZusAlternatywny(platnik, odcinki);
    case 25: return DrukujZusNaFormularzu(platnik, odcinki);
    default: return DrukujTeQRzus(platnik, odcinki);
    }
}
