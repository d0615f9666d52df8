/*
 * Converts a party's taxpayer data between the DaneSkarbowe struct and the string list of its tax
 * block, and derives a first guess of that data from the party's own name, firm and address
 * fields. Reading and writing the block both walk the kTexts table of member pointers, so string 0
 * is the natural-person flag and strings 1 to 14 hold the fields in that table's order. A block is
 * read only when its own flag is set, and a written block always has it set. The voivodeship
 * suggestions are also kept here.
 */
#include "parties/taxdata.h"

#include "storage/qoritem.h"
#include "storage/tdane.h"

#include <QRegularExpression>

namespace {

// The strings of the block, in order; the first one holds "1" for a natural person.
using Member = QString DaneSkarbowe::*;
// Positions in this table are positions in stored blocks, from string 1 onward. Reordering or
// inserting entries would shift every value already saved in parties' files.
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
    // A block without the own flag yields the struct's defaults: "Polska" as the country and
    // everything else empty.
    if (!block.own)
        return d;
    // A block shorter than expected is read without error: a missing string reads as empty.
    auto text = [&block](int i) { return i < block.texts.size() ? block.texts.at(i) : QString(); };
    // Only the exact text "1" marks a natural person. Empty, "0" or any other value gives a
    // taxpayer who is not one.
    d.osobaFizyczna = text(0) == QLatin1String("1");
    // Starts at 1 because string 0 is the flag.
    int i = 1;
    for (Member m : kTexts)
        d.*m = text(i++);
    return d;
}

bool MaDaneSkarbowe(const TSkarboweDane &block)
{
    return block.own;
}

DaneSkarbowe DaneSkarboweZeStrony(const TDane &party, QorDateTime urodzony)
{
    DaneSkarbowe d;
    // simplified() collapses runs of blanks, so the last space truly parts the surname. "Jan
    // Maria Kowalski" gives "Jan Maria" and "Kowalski", and a single word "Kowalski" gives an
    // empty first name. The split is done even when the party turns out to be a firm.
    const QString person = party.ImieNazwisko.simplified();
    // A person needs both a blank firm and a non-empty name. Otherwise the full name is the
    // trimmed firm, or the party's Nazwa when the firm is blank.
    d.osobaFizyczna = party.Firma.trimmed().isEmpty() && !person.isEmpty();
    if (!person.isEmpty()) {
        const qsizetype last = person.lastIndexOf(QLatin1Char(' '));
        d.imie = last < 0 ? QString() : person.left(last);
        d.nazwisko = last < 0 ? person : person.mid(last + 1);
    }
    if (!d.osobaFizyczna)
        d.nazwaPelna = !party.Firma.trimmed().isEmpty() ? party.Firma.trimmed() : party.Nazwa.trimmed();
    // "ul. Długa 5/3": the last word with a digit is the number, a "/" in it parts the flat.
    QString street = party.Adres.simplified();
    // Removes a leading "ul." or "ulica" in any letter case, with the blanks after it.
    static const QRegularExpression prefix(QStringLiteral("^(ul\\.|ulica)\\s*"), QRegularExpression::CaseInsensitiveOption);
    street.remove(prefix);
    // With no blank, blank is -1 and mid(0) is the whole text, but the blank > 0 test then keeps
    // the street unsplit. "ul. 3 Maja" gives "3 Maja" whole, because its last word has no digit.
    const qsizetype blank = street.lastIndexOf(QLatin1Char(' '));
    const QString number = street.mid(blank + 1);
    if (blank > 0 && number.contains(QRegularExpression(QStringLiteral("[0-9]")))) {
        street = street.left(blank);
        // Everything before the first "/" is the house number and everything after it the flat.
        // "5/3" gives "5" and "3", while "5" alone leaves the flat empty.
        d.nrDomu = number.section(QLatin1Char('/'), 0, 0);
        d.nrLokalu = number.section(QLatin1Char('/'), 1);
    }
    d.ulica = street;
    d.kod = party.Kod.trimmed();
    d.miejscowosc = party.Miasto.trimmed();
    // The post office is taken to be the town itself.
    d.poczta = d.miejscowosc;
    if (!urodzony.isNull())
        d.dataUrodzenia = urodzony.date().toString(QStringLiteral("yyyy-MM-dd"));
    return d;
}

// Writes the flag first and then the fields in kTexts order, the same layout DaneSkarboweZBloku
// reads, and pads with empty strings up to tQorItem::kLegacyTaxTexts.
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
    // Any one of the three fields holding more than blanks makes this false.
    return d.nazwaPelna.trimmed().isEmpty() && d.nazwisko.trimmed().isEmpty() && d.miejscowosc.trimmed().isEmpty();
}

QStringList Wojewodztwa()
{
    // In Polish alphabetical order, so "łódzkie" follows "lubuskie" and the names with "ś" follow
    // "pomorskie".
    return {QStringLiteral("dolnośląskie"),   QStringLiteral("kujawsko-pomorskie"), QStringLiteral("lubelskie"),
            QStringLiteral("lubuskie"),       QStringLiteral("łódzkie"),            QStringLiteral("małopolskie"),
            QStringLiteral("mazowieckie"),    QStringLiteral("opolskie"),           QStringLiteral("podkarpackie"),
            QStringLiteral("podlaskie"),      QStringLiteral("pomorskie"),          QStringLiteral("śląskie"),
            QStringLiteral("świętokrzyskie"), QStringLiteral("warmińsko-mazurskie"), QStringLiteral("wielkopolskie"),
            QStringLiteral("zachodniopomorskie")};
}
