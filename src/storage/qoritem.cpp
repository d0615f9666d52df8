#include "storage/qoritem.h"

void tQorItem::Load(tQorStream &s)
{
    Default = QorFlag::fromRaw(s.readUInt8());
    PartyStreamRead(s, Party);
    TqorGenericItem::Load(s);
    s.require(4 + 4 + 1 + 4 + kReservedBytes);
    ConstDiscount = s.readInt32();
    ConstMargin = s.readInt32();
    HasTaxBlock = QorFlag::fromRaw(s.readUInt8());
    PaymentDays = s.readInt32();
    Reserved = s.readBytes(kReservedBytes);
    TaxBlock = TSkarboweDane();
    if (HasTaxBlock) {
        for (int i = 0; i < kLegacyTaxTexts; ++i)
            TaxBlock.texts << s.ReadStr();
        TaxBlock.bytes = s.readBytes(8);
        TaxBlock.own = s.readBytes(kTaxBlockTail).startsWith(ownTaxBlockMark());
    }
}

void tQorItem::Store(tQorStream &s) const
{
    if (Transient)
        return;
    s.writeUInt8(Default.raw());
    PartyStreamWrite(s, Party);
    TqorGenericItem::Store(s);
    s.writeInt32(ConstDiscount);
    s.writeInt32(ConstMargin);
    const bool withTaxBlock = TaxBlock.own; // a block of an old file is not written back
    s.writeUInt8(withTaxBlock ? 1 : 0);
    s.writeInt32(PaymentDays);
    if (Reserved.size() == kReservedBytes)
        s.writeBytes(Reserved);
    else
        s.writeBytes(Reserved.leftJustified(kReservedBytes, '\0', true));
    if (withTaxBlock) {
        for (int i = 0; i < kLegacyTaxTexts; ++i)
            s.WriteStr(i < TaxBlock.texts.size() ? TaxBlock.texts.at(i) : QString());
        s.writeBytes(TaxBlock.bytes.leftJustified(8, '\0', true));
        s.writeBytes(ownTaxBlockMark().leftJustified(kTaxBlockTail, '\0', true));
    }
}

QString tQorItem::ExportString(QChar sep) const
{
    return TqorGenericItem::ExportString(sep) + PartyExportString(Party, sep);
}

QString tQorItem::ExportTitleString(QChar sep) const
{
    return TqorGenericItem::ExportTitleString(sep) + PartyExportTitles(sep);
}

void tQorItem::CopyFrom(const TqorGenericItem *other)
{
    TqorGenericItem::CopyFrom(other);
    if (!other) {
        Party = TDane();
        TaxBlock = TSkarboweDane();
        ConstDiscount = ConstMargin = PaymentDays = Trailing = 0;
        Reserved = QByteArray(kReservedBytes, '\0');
        Default = false;
        HasTaxBlock = false;
        return;
    }
    if (const auto *o = dynamic_cast<const tQorItem *>(other)) {
        Party = o->Party;
        TaxBlock = o->TaxBlock;
        ConstDiscount = o->ConstDiscount;
        ConstMargin = o->ConstMargin;
        PaymentDays = o->PaymentDays;
        Reserved = o->Reserved;
        Trailing = o->Trailing;
        Default = o->Default;
    }
}

bool tQorItem::SameAs(const TqorGenericItem *other) const
{
    const auto *o = dynamic_cast<const tQorItem *>(other);
    return o && TqorGenericItem::SameAs(other)
           && SameParty(Party, o->Party)
           && SameText(TaxBlock.tabText(), o->TaxBlock.tabText()) && ConstDiscount == o->ConstDiscount
           && ConstMargin == o->ConstMargin && PaymentDays == o->PaymentDays;
}
