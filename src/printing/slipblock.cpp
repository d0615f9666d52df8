#include "printing/slipblock.h"

#include "base/cp1250.h"
#include "rules/amounts.h"
#include "rules/amountwords.h"
#include "rules/textutil.h"

#include <QtEndian>

namespace {

struct Slot
{
    int offset;
    int length; // characters; the slot is one byte more
};
constexpr Slot kNumerTekst{12, 12}, kPlanKasowy{25, 66}, kWaluta{0, 15};
constexpr int kNumer = 0, kRaport = 4, kPozycja = 8, kKwotaWWalucie = 16, kOpcje = 24;

enum : quint8 { kKosztyBeneficjenta = 1, kPilny = 2, kNiehandlowy = 4, kCalySaldo = 8, kGotowka = 16 };

void putString(QByteArray &block, Slot slot, const QString &text)
{
    const QByteArray bytes = cp1250::encode(text).left(slot.length);
    block[slot.offset] = char(bytes.size());
    block.replace(slot.offset + 1, bytes.size(), bytes);
}

QString getString(const QByteArray &block, Slot slot)
{
    const int length = qMin<int>(quint8(block[slot.offset]), slot.length);
    return cp1250::decode(block.mid(slot.offset + 1, length));
}

template<typename T>
void put(QByteArray &block, int offset, T value)
{
    qToLittleEndian(value, block.data() + offset);
}

template<typename T>
T get(const QByteArray &block, int offset)
{
    return qFromLittleEndian<T>(block.constData() + offset);
}

} // namespace

QByteArray BlokDlugosci(const QByteArray &bytes, int size)
{
    QByteArray out = bytes.left(size);
    if (out.size() < size)
        out.append(size - out.size(), '\0');
    return out;
}

QByteArray BlokKasowy(const DaneKasowe &d)
{
    QByteArray block(kBlokZalacznika, '\0');
    put<qint32>(block, kNumer, d.numer);
    put<qint32>(block, kRaport, d.raport);
    put<qint32>(block, kPozycja, d.pozycja);
    putString(block, kNumerTekst, d.numerTekst);
    putString(block, kPlanKasowy, d.planKasowy);
    return block;
}

DaneKasowe OdczytajBlokKasowy(const QByteArray &blok)
{
    const QByteArray block = BlokDlugosci(blok, kBlokZalacznika);
    DaneKasowe d;
    d.numer = get<qint32>(block, kNumer);
    d.raport = get<qint32>(block, kRaport);
    d.pozycja = get<qint32>(block, kPozycja);
    d.numerTekst = getString(block, kNumerTekst);
    d.planKasowy = getString(block, kPlanKasowy);
    return d;
}

QByteArray BlokZleceniaBankowego(const DaneZleceniaBankowego &d)
{
    QByteArray block(kBlokZalacznika, '\0');
    putString(block, kWaluta, d.waluta);
    put<qint64>(block, kKwotaWWalucie, d.kwotaWWalucie.units());
    quint8 options = 0;
    if (d.kosztyBeneficjenta) options |= kKosztyBeneficjenta;
    if (d.pilny) options |= kPilny;
    if (d.niehandlowy) options |= kNiehandlowy;
    if (d.calySaldo) options |= kCalySaldo;
    if (d.gotowka) options |= kGotowka;
    block[kOpcje] = char(options);
    return block;
}

DaneZleceniaBankowego OdczytajBlokZleceniaBankowego(const QByteArray &blok)
{
    const QByteArray block = BlokDlugosci(blok, kBlokZalacznika);
    DaneZleceniaBankowego d;
    d.waluta = getString(block, kWaluta).trimmed();
    d.kwotaWWalucie = Kwota::fromUnits(get<qint64>(block, kKwotaWWalucie));
    const quint8 options = quint8(block[kOpcje]);
    d.kosztyBeneficjenta = options & kKosztyBeneficjenta;
    d.pilny = options & kPilny;
    d.niehandlowy = options & kNiehandlowy;
    d.calySaldo = options & kCalySaldo;
    d.gotowka = options & kGotowka;
    return d;
}

// ---- tax block

namespace {

constexpr Slot kIdentyfikator{1, 14}, kSymbol{16, 6}, kZobowiazanie{23, 21}, kOkres{45, 7}, kNazwa{53, 50},
    kAdres{104, 50}, kKonto{155, 50};
// A symbol longer than its six characters is written whole in the block's spare end as
// well; readers that know only the first slot still find its beginning there.
constexpr Slot kSymbolPelny{206, 18};

} // namespace

QString AdresPodatkowy(const QString &ulica, const QString &kod, const QString &miasto)
{
    return LiniaAdresu(ulica, kod, miasto);
}

QByteArray BlokPodatkowy(const DanePodatkowe &d)
{
    QByteArray block(kBlokPlatnosci, '\0');
    if (!d.RodzajIdentyfikatora.isNull())
        block[0] = cp1250::encode(QString(d.RodzajIdentyfikatora)).at(0);
    putString(block, kIdentyfikator, d.Identyfikator);
    putString(block, kSymbol, d.Symbol);
    if (d.Symbol.size() > kSymbol.length)
        putString(block, kSymbolPelny, d.Symbol);
    putString(block, kZobowiazanie, d.Zobowiazanie);
    putString(block, kOkres, d.Okres);
    putString(block, kNazwa, d.Nazwa);
    putString(block, kAdres, d.Adres);
    putString(block, kKonto, d.Konto);
    return block;
}

DanePodatkowe OdczytajBlokPodatkowy(const QByteArray &blok)
{
    const QByteArray block = BlokDlugosci(blok, kBlokPlatnosci);
    DanePodatkowe d;
    if (block[0] != '\0')
        d.RodzajIdentyfikatora = cp1250::decode(block.left(1)).at(0);
    d.Identyfikator = getString(block, kIdentyfikator);
    d.Symbol = getString(block, kSymbol);
    const QString pelny = getString(block, kSymbolPelny);
    if (pelny.size() > d.Symbol.size() && pelny.startsWith(d.Symbol))
        d.Symbol = pelny;
    d.Zobowiazanie = getString(block, kZobowiazanie);
    d.Okres = getString(block, kOkres);
    d.Nazwa = getString(block, kNazwa);
    d.Adres = getString(block, kAdres);
    d.Konto = getString(block, kKonto);
    return d;
}

// ---- ZUS block

namespace {

constexpr Slot kKwotaZus[3] = {{0, 12}, {13, 12}, {26, 12}};
constexpr Slot kSlownieZus[3] = {{39, 35}, {75, 35}, {111, 35}};
constexpr int kTypIdUzup = 147, kTypWplaty = 163;
constexpr Slot kIdUzup{148, 14}, kNrDeklaracji{164, 2}, kOkresZus{167, 6};

int indeksKontaZus(int konto)
{
    for (int i = 0; i < 3; ++i)
        if (kKontaZus[i] == konto)
            return i;
    return -1;
}

char literaZus(QChar letter)
{
    const QByteArray b = cp1250::encode(QString(letter));
    return letter.isNull() || b.isEmpty() ? ' ' : b.at(0);
}

} // namespace

void UstawKwoteZus(DaneZus &dane, int konto, Kwota kwota, bool wlaczone)
{
    const int i = indeksKontaZus(konto);
    if (i < 0)
        return;
    dane.Kwoty[i] = wlaczone && !ZaokraglijKwote(kwota).isZero() ? KwotaDwaMiejsca(kwota) : QString();
    dane.Slownie[i] = wlaczone ? KwotaCyframiSlownie(kwota, false) : QString();
}

QByteArray BlokZus(const DaneZus &d)
{
    QByteArray block(kBlokPlatnosci, '\0');
    for (int i = 0; i < 3; ++i) {
        putString(block, kKwotaZus[i], d.Kwoty[i]);
        putString(block, kSlownieZus[i], d.Slownie[i]);
    }
    block[kTypIdUzup] = literaZus(d.TypIdUzup);
    putString(block, kIdUzup, d.IdUzup);
    block[kTypWplaty] = literaZus(d.TypWplaty);
    putString(block, kNrDeklaracji, d.NrDeklaracji);
    putString(block, kOkresZus, d.Okres);
    return block;
}

DaneZus OdczytajBlokZus(const QByteArray &blok)
{
    const QByteArray block = BlokDlugosci(blok, kBlokPlatnosci);
    DaneZus d;
    for (int i = 0; i < 3; ++i) {
        d.Kwoty[i] = getString(block, kKwotaZus[i]);
        d.Slownie[i] = getString(block, kSlownieZus[i]);
    }
    if (block[kTypIdUzup] != '\0')
        d.TypIdUzup = cp1250::decode(block.mid(kTypIdUzup, 1)).at(0);
    d.IdUzup = getString(block, kIdUzup);
    if (block[kTypWplaty] != '\0')
        d.TypWplaty = cp1250::decode(block.mid(kTypWplaty, 1)).at(0);
    d.NrDeklaracji = getString(block, kNrDeklaracji);
    d.Okres = getString(block, kOkresZus);
    return d;
}
