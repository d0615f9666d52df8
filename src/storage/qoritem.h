#pragma once
// tQorItem, the party item (users, contractors): the generic slots, a party
// block and sales fields. Stream order differs from memory order (see Store).
#include "storage/qoritems.h"
#include "storage/tdane.h"

#include <QByteArray>
#include <QStringList>

// Legacy tax data of a party (`TSkarboweDane`): filled only from old files, never written.
struct TSkarboweDane
{
    QStringList texts;  // 41 strings when present
    QByteArray bytes;   // the 8 bytes after them
    bool isEmpty() const { return texts.isEmpty() && bytes.isEmpty(); }
    QString tabText() const { return texts.join(QLatin1Char('\t')); }
};

class tQorItem : public TqorGenericItem
{
    QOR_CLASS(tQorItem)
public:
    static constexpr int kReservedBytes = 234;
    static constexpr int kLegacyTaxTexts = 41;

    QorFlag Default;
    qint32 ConstDiscount = 0;
    qint32 ConstMargin = 0;
    qint32 PaymentDays = 0;
    QorFlag HasTaxBlock; // only meaningful while reading old files; always written as 0
    QByteArray Reserved = QByteArray(kReservedBytes, '\0'); // carried unchanged
    TDane Party;
    TSkarboweDane TaxBlock;
    qint32 Trailing = 0; // copied by CopyFrom, no other use

    void Load(tQorStream &stream) override;
    void Store(tQorStream &stream) const override;
    QString ExportString(QChar separator) const override;
    QString ExportTitleString(QChar separator) const override;
    void CopyFrom(const TqorGenericItem *other) override;
    bool SameAs(const TqorGenericItem *other) const override;

    QString partyTabText() const { return PartyTabText(Party); }
    void setPartyFromTabText(const QString &text) { SetPartyFromTabText(Party, text); }
};
