#pragma once
// tQorItem, the party item (users, contractors): the generic slots, a party
// block and sales fields. Stream order differs from memory order (see Store).
#include "storage/qoritems.h"
#include "storage/tdane.h"

#include <QByteArray>
#include <QStringList>

// Tax data of a party (`TSkarboweDane`): 41 strings and 8 bytes after the item. A block read
// from an old file is dropped when the party is written again. A block edited in this
// program (`own`) is written in the same form, with a mark in the 201 bytes that follow it,
// so that it is kept when read back.
struct TSkarboweDane
{
    QStringList texts;  // 41 strings when present
    QByteArray bytes;   // the 8 bytes after them
    bool own = false;   // edited in this program: written with the party
    bool isEmpty() const { return texts.isEmpty() && bytes.isEmpty(); }
    QString tabText() const { return texts.join(QLatin1Char('\t')); }
};

class tQorItem : public TqorGenericItem
{
    QOR_CLASS(tQorItem)
public:
    static constexpr int kReservedBytes = 234;
    static constexpr int kLegacyTaxTexts = 41;
    static constexpr int kTaxBlockTail = 201;
    // The first bytes of the 201 after a block of this program.
    static QByteArray ownTaxBlockMark() { return QByteArrayLiteral("TSkarboweDane/1"); }

    QorFlag Default;
    qint32 ConstDiscount = 0;
    qint32 ConstMargin = 0;
    qint32 PaymentDays = 0;
    QorFlag HasTaxBlock; // as read; written as 1 only for a block of this program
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
