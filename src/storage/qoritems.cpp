#include "storage/qoritems.h"

#include "rules/amounts.h"
#include "storage/datafile.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {

template <size_t N>
void storeSlots(tQorStream &s, const std::array<QString, N> &texts, const std::array<qint32, N> &ints,
                const std::array<Kwota, N> &amounts, const std::array<QorFlag, N> &flags,
                const std::array<QorDateTime, N> &dates)
{
    for (const QString &t : texts)
        s.WritePChar(t);
    for (qint32 v : ints)
        s.writeInt32(v);
    for (Kwota v : amounts)
        s.writeInt64(v.units());
    for (QorFlag v : flags)
        s.writeUInt8(v.raw());
    for (QorDateTime v : dates)
        s.writeDouble(v.value());
}

template <size_t N>
void loadSlots(tQorStream &s, std::array<QString, N> &texts, std::array<qint32, N> &ints,
               std::array<Kwota, N> &amounts, std::array<QorFlag, N> &flags,
               std::array<QorDateTime, N> &dates)
{
    for (QString &t : texts)
        t = s.ReadPChar();
    s.require(qint64(N) * (4 + 8 + 1 + 8));
    for (qint32 &v : ints)
        v = s.readInt32();
    for (Kwota &v : amounts)
        v = Kwota::fromUnits(s.readInt64());
    for (QorFlag &v : flags)
        v = QorFlag::fromRaw(s.readUInt8());
    for (QorDateTime &v : dates)
        v = QorDateTime::fromValue(s.readDouble());
}

template <size_t N>
void exportSlots(QString &line, QChar sep, const std::array<QString, N> &texts,
                 const std::array<qint32, N> &ints, const std::array<Kwota, N> &amounts,
                 const std::array<QorFlag, N> &flags, const std::array<QorDateTime, N> &dates)
{
    for (const QString &t : texts)
        line += t + sep;
    for (qint32 v : ints)
        line += ExportIntText(v) + sep;
    for (Kwota v : amounts)
        line += ExportAmountText(v) + sep;
    for (QorFlag v : flags)
        line += (v ? QStringLiteral("tak") : QString()) + sep;
    for (QorDateTime v : dates)
        line += ExportDateText(v) + sep;
}

void titles(QString &line, const QString &prefix, int n, QChar sep)
{
    for (const char *kind : {"s", "i", "c", "b", "d"})
        for (int i = 0; i < n; ++i)
            line += prefix + QLatin1String(kind) + QString::number(i) + sep;
}

template <size_t N>
bool sameSlots(const std::array<QString, N> &t1, const std::array<qint32, N> &i1,
               const std::array<Kwota, N> &a1, const std::array<QorFlag, N> &f1,
               const std::array<QorDateTime, N> &d1, const std::array<QString, N> &t2,
               const std::array<qint32, N> &i2, const std::array<Kwota, N> &a2,
               const std::array<QorFlag, N> &f2, const std::array<QorDateTime, N> &d2)
{
    for (size_t k = 0; k < N; ++k) {
        if (!SameText(t1[k], t2[k]) || i1[k] != i2[k] || a1[k] != a2[k] || bool(f1[k]) != bool(f2[k])
            || !(d1[k] == d2[k]))
            return false;
    }
    return true;
}

} // namespace

QString ExportIntText(qint32 value)
{
    return value == 0 ? QString() : QString::number(value);
}

QString ExportAmountText(Kwota amount)
{
    if (amount.isZero())
        return QString();
    return ZaokraglijKwote(amount).plainText(QLocale().decimalPoint().at(0));
}

QString ExportDateText(QorDateTime date)
{
    if (date.isNull())
        return QString();
    const QDate d = date.date();
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

bool SameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// ---- tQorObject

QString tQorObject::ExportString(QChar) const
{
    return QString();
}

QString tQorObject::ExportTitleString(QChar) const
{
    return QString();
}

void tQorObject::NormalizeExportString(QString &, QChar) const {}

// ---- TqorGenericItem

void TqorGenericItem::Load(tQorStream &s)
{
    loadSlots(s, Texts, Ints, Amounts, Flags, Dates);
}

void TqorGenericItem::Store(tQorStream &s) const
{
    if (Transient)
        return;
    storeSlots(s, Texts, Ints, Amounts, Flags, Dates);
}

QString TqorGenericItem::ExportString(QChar sep) const
{
    QString line;
    exportSlots(line, sep, Texts, Ints, Amounts, Flags, Dates);
    return line;
}

QString TqorGenericItem::ExportTitleString(QChar sep) const
{
    QString line;
    titles(line, QString(), kSlots, sep);
    return line;
}

void TqorGenericItem::NormalizeExportString(QString &text, QChar sep) const
{
    text.replace(QStringLiteral("\r\n"), sep == QLatin1Char('\t') ? QStringLiteral("|") : QStringLiteral("\t"));
}

bool TqorGenericItem::LoadFromFile(const QString &fileName)
{
    try {
        QFile f(fileName);
        if (!f.exists()) {
            SaveToFile(fileName);
            return false;
        }
        if (!f.open(QIODevice::ReadOnly))
            return false;
        tQorStream s(f.readAll());
        Load(s);
        return true;
    } catch (...) {
        return false;
    }
}

bool TqorGenericItem::SaveToFile(const QString &fileName) const
{
    try {
        tQorStream s;
        Store(s);
        if (!CheckWriteAttributes(fileName))
            return false;
        WriteFileAtomically(fileName, s.data());
        return true;
    } catch (...) {
        return false;
    }
}

void TqorGenericItem::CopyFrom(const TqorGenericItem *other)
{
    if (!other) {
        Texts = {};
        Ints = {};
        Amounts = {};
        Flags = {};
        Dates = {};
        return;
    }
    Texts = other->Texts;
    Ints = other->Ints;
    Amounts = other->Amounts;
    Flags = other->Flags;
    Dates = other->Dates;
}

bool TqorGenericItem::SameAs(const TqorGenericItem *other) const
{
    if (!other)
        return false;
    return sameSlots(Texts, Ints, Amounts, Flags, Dates, other->Texts, other->Ints, other->Amounts,
                     other->Flags, other->Dates);
}

// ---- tQorBigItem

void tQorBigItem::Load(tQorStream &s)
{
    TqorGenericItem::Load(s);
    loadSlots(s, BigTexts, BigInts, BigAmounts, BigFlags, BigDates);
}

void tQorBigItem::Store(tQorStream &s) const
{
    if (Transient)
        return;
    TqorGenericItem::Store(s);
    storeSlots(s, BigTexts, BigInts, BigAmounts, BigFlags, BigDates);
}

QString tQorBigItem::ExportString(QChar sep) const
{
    QString line = TqorGenericItem::ExportString(sep);
    exportSlots(line, sep, BigTexts, BigInts, BigAmounts, BigFlags, BigDates);
    return line;
}

QString tQorBigItem::ExportTitleString(QChar sep) const
{
    QString line = TqorGenericItem::ExportTitleString(sep);
    titles(line, QStringLiteral("B"), kBigSlots, sep);
    return line;
}

void tQorBigItem::CopyFrom(const TqorGenericItem *other)
{
    TqorGenericItem::CopyFrom(other);
    const auto *o = dynamic_cast<const tQorBigItem *>(other);
    if (!other) {
        BigTexts = {};
        BigInts = {};
        BigAmounts = {};
        BigFlags = {};
        BigDates = {};
    } else if (o) {
        BigTexts = o->BigTexts;
        BigInts = o->BigInts;
        BigAmounts = o->BigAmounts;
        BigFlags = o->BigFlags;
        BigDates = o->BigDates;
    }
}

bool tQorBigItem::SameAs(const TqorGenericItem *other) const
{
    const auto *o = dynamic_cast<const tQorBigItem *>(other);
    return o && TqorGenericItem::SameAs(other)
           && sameSlots(BigTexts, BigInts, BigAmounts, BigFlags, BigDates, o->BigTexts, o->BigInts,
                        o->BigAmounts, o->BigFlags, o->BigDates);
}

// ---- tQorMegaItem

void tQorMegaItem::Load(tQorStream &s)
{
    TqorGenericItem::Load(s);
    loadSlots(s, MegaTexts, MegaInts, MegaAmounts, MegaFlags, MegaDates);
}

void tQorMegaItem::Store(tQorStream &s) const
{
    if (Transient)
        return;
    TqorGenericItem::Store(s);
    storeSlots(s, MegaTexts, MegaInts, MegaAmounts, MegaFlags, MegaDates);
}

QString tQorMegaItem::ExportString(QChar sep) const
{
    QString line = TqorGenericItem::ExportString(sep);
    exportSlots(line, sep, MegaTexts, MegaInts, MegaAmounts, MegaFlags, MegaDates);
    return line;
}

QString tQorMegaItem::ExportTitleString(QChar sep) const
{
    QString line = TqorGenericItem::ExportTitleString(sep);
    titles(line, QStringLiteral("M"), kMegaSlots, sep);
    return line;
}

void tQorMegaItem::CopyFrom(const TqorGenericItem *other)
{
    TqorGenericItem::CopyFrom(other);
    const auto *o = dynamic_cast<const tQorMegaItem *>(other);
    if (!other) {
        MegaTexts = {};
        MegaInts = {};
        MegaAmounts = {};
        MegaFlags = {};
        MegaDates = {};
    } else if (o) {
        MegaTexts = o->MegaTexts;
        MegaInts = o->MegaInts;
        MegaAmounts = o->MegaAmounts;
        MegaFlags = o->MegaFlags;
        MegaDates = o->MegaDates;
    }
}

bool tQorMegaItem::SameAs(const TqorGenericItem *other) const
{
    const auto *o = dynamic_cast<const tQorMegaItem *>(other);
    return o && TqorGenericItem::SameAs(other)
           && sameSlots(MegaTexts, MegaInts, MegaAmounts, MegaFlags, MegaDates, o->MegaTexts,
                        o->MegaInts, o->MegaAmounts, o->MegaFlags, o->MegaDates);
}
