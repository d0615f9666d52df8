#include "printing/slipblock.h"

#include "rules/cp1250.h"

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

QByteArray fixed(const QByteArray &bytes)
{
    QByteArray out = bytes.left(kBlokZalacznika);
    if (out.size() < kBlokZalacznika)
        out.append(kBlokZalacznika - out.size(), '\0');
    return out;
}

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
    const QByteArray block = fixed(blok);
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
    const QByteArray block = fixed(blok);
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
