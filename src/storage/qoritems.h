#pragma once
// The item class tree: tQorObject, the generic item with its slot arrays
// (TqorGenericItem), the wider tQorBigItem and tQorMegaItem. tQorItem (the party item) is in
// qoritem.h. Byte encodings: see Store of each class and docs/ARCHITECTURE.md.
#include "rules/kwota.h"
#include "rules/qordatetime.h"
#include "storage/qorstream.h"

#include <QChar>
#include <QString>

#include <array>

// A stored boolean: one byte, 0 false, anything else true. The byte read is kept, so a
// record reads and writes back byte for byte.
class QorFlag
{
public:
    constexpr QorFlag(bool value = false) : m_raw(value ? 1 : 0) {}
    static constexpr QorFlag fromRaw(quint8 raw) { QorFlag f; f.m_raw = raw; return f; }
    constexpr operator bool() const { return m_raw != 0; }
    constexpr quint8 raw() const { return m_raw; }

private:
    quint8 m_raw = 0;
};

// The base of every stored item. A transient item is never written: Put writes nothing for
// it and Store returns at once.
class tQorObject : public QorPersistent
{
    QOR_CLASS(tQorObject)
public:
    bool Transient = false;

    void Load(tQorStream &) override {}
    void Store(tQorStream &) const override {}
    // The record as one line, every value followed by the separator.
    virtual QString ExportString(QChar separator) const;
    // The matching header line.
    virtual QString ExportTitleString(QChar separator) const;
    // Applied to each exported line by tQorList::ExportText.
    virtual void NormalizeExportString(QString &text, QChar separator) const;
};

class TqorGenericItem : public tQorObject
{
    QOR_CLASS(TqorGenericItem)
public:
    static constexpr int kSlots = 11;
    // Texts, Ints, Amounts, Flags, Dates, each with indexes 0..10.
    std::array<QString, kSlots> Texts;
    std::array<qint32, kSlots> Ints{};
    std::array<Kwota, kSlots> Amounts{};
    std::array<QorFlag, kSlots> Flags{};
    std::array<QorDateTime, kSlots> Dates{};

    void Load(tQorStream &stream) override;
    void Store(tQorStream &stream) const override;
    QString ExportString(QChar separator) const override;
    QString ExportTitleString(QChar separator) const override;
    // Every CR LF becomes "|" when the separator is TAB, a TAB otherwise.
    void NormalizeExportString(QString &text, QChar separator) const override;

    // One item alone in a file (its Store bytes, no identifier, no header). Never raise.
    // A missing file is created with SaveToFile, so that a default item exists next time.
    virtual bool LoadFromFile(const QString &fileName);
    virtual bool SaveToFile(const QString &fileName) const;

    // Copies all slots of `other`; with none, clears them. Subclasses copy their own fields
    // when `other` is of their class.
    virtual void CopyFrom(const TqorGenericItem *other);
    // Every slot equal; texts without regard to letter case. No other: false.
    virtual bool SameAs(const TqorGenericItem *other) const;
};

class tQorBigItem : public TqorGenericItem
{
    QOR_CLASS(tQorBigItem)
public:
    static constexpr int kBigSlots = 31;
    std::array<QString, kBigSlots> BigTexts;
    std::array<qint32, kBigSlots> BigInts{};
    std::array<Kwota, kBigSlots> BigAmounts{};
    std::array<QorFlag, kBigSlots> BigFlags{};
    std::array<QorDateTime, kBigSlots> BigDates{};

    void Load(tQorStream &stream) override;
    void Store(tQorStream &stream) const override;
    QString ExportString(QChar separator) const override;
    QString ExportTitleString(QChar separator) const override;
    void CopyFrom(const TqorGenericItem *other) override;
    bool SameAs(const TqorGenericItem *other) const override;
};

class tQorMegaItem : public TqorGenericItem
{
    QOR_CLASS(tQorMegaItem)
public:
    static constexpr int kMegaSlots = 251;
    std::array<QString, kMegaSlots> MegaTexts;
    std::array<qint32, kMegaSlots> MegaInts{};
    std::array<Kwota, kMegaSlots> MegaAmounts{};
    std::array<QorFlag, kMegaSlots> MegaFlags{};
    std::array<QorDateTime, kMegaSlots> MegaDates{};

    void Load(tQorStream &stream) override;
    void Store(tQorStream &stream) const override;
    QString ExportString(QChar separator) const override;
    QString ExportTitleString(QChar separator) const override;
    void CopyFrom(const TqorGenericItem *other) override;
    bool SameAs(const TqorGenericItem *other) const override;
};

// Export forms of single values (ExportString): empty for zero / false / no date.
QString ExportIntText(qint32 value);
QString ExportAmountText(Kwota amount); // rounded to grosze, plain, system decimal point
QString ExportDateText(QorDateTime date); // "2002-10-31"
// Texts equal without regard to letter case.
bool SameText(const QString &a, const QString &b);
