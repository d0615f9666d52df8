#include "parties/taxdata.h"

#include "storage/qoritem.h"

namespace {

// The strings of the block, in order; the first one holds "1" for a natural person.
using Member = QString DaneSkarbowe::*;
const Member kTexts[] = {
    &DaneSkarbowe::imie,     &DaneSkarbowe::nazwisko, &DaneSkarbowe::dataUrodzenia, &DaneSkarbowe::nazwaPelna,
    &DaneSkarbowe::kraj,     &DaneSkarbowe::wojewodztwo, &DaneSkarbowe::powiat,     &DaneSkarbowe::gmina,
    &DaneSkarbowe::ulica,    &DaneSkarbowe::nrDomu,   &DaneSkarbowe::nrLokalu,      &DaneSkarbowe::kod,
    &DaneSkarbowe::miejscowosc, &DaneSkarbowe::poczta,
};

} // namespace

DaneSkarbowe DaneSkarboweZBloku(const TSkarboweDane &block)
{
    DaneSkarbowe d;
    if (!block.own)
        return d;
    auto text = [&block](int i) { return i < block.texts.size() ? block.texts.at(i) : QString(); };
    d.osobaFizyczna = text(0) == QLatin1String("1");
    int i = 1;
    for (Member m : kTexts)
        d.*m = text(i++);
    return d;
}

TSkarboweDane BlokDanychSkarbowych(const DaneSkarbowe &d)
{
    TSkarboweDane block;
    block.texts << (d.osobaFizyczna ? QStringLiteral("1") : QStringLiteral("0"));
    for (Member m : kTexts)
        block.texts << d.*m;
    while (block.texts.size() < tQorItem::kLegacyTaxTexts)
        block.texts << QString();
    block.bytes = QByteArray(8, '\0');
    block.own = true;
    return block;
}

bool BrakWaznychDanychSkarbowych(const DaneSkarbowe &d)
{
    return d.nazwaPelna.trimmed().isEmpty() && d.nazwisko.trimmed().isEmpty() && d.miejscowosc.trimmed().isEmpty();
}

QStringList Wojewodztwa()
{
    return {QStringLiteral("dolnośląskie"),   QStringLiteral("kujawsko-pomorskie"), QStringLiteral("lubelskie"),
            QStringLiteral("lubuskie"),       QStringLiteral("łódzkie"),            QStringLiteral("małopolskie"),
            QStringLiteral("mazowieckie"),    QStringLiteral("opolskie"),           QStringLiteral("podkarpackie"),
            QStringLiteral("podlaskie"),      QStringLiteral("pomorskie"),          QStringLiteral("śląskie"),
            QStringLiteral("świętokrzyskie"), QStringLiteral("warmińsko-mazurskie"), QStringLiteral("wielkopolskie"),
            QStringLiteral("zachodniopomorskie")};
}
