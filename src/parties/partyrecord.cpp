/*
 * Renders a party (TDane) as text for the program's views and documents. The forms are HTML
 * descriptions, list rows, document headers with the program's own font tags, one-line plain text,
 * and templates whose placeholders are filled from the user and contractor parties. Field values
 * are escaped before they enter mark-up, and most renderers drop empty parts together with their
 * separators. The same code also sorts a party list in place by one of the fields in kSortFields,
 * and picks out the parties of a list and their group.
 */
#include "parties/partyrecord.h"

#include "base/messages.h"

#include "rules/textutil.h"
#include "storage/qoritem.h"
#include "storage/qorlist.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <memory>

namespace {

using Field = QString TDane::*;

// A value inside mark-up.
QString h(const QString &value)
{
    // Party values pass through here before entering mark-up, so a "<" or "&" typed in a field
    // shows as text.
    return value.toHtmlEscaped();
}

// Fills %1..%9 in one pass, so a "%2" inside a value stays as typed.
QString arg(const QString &format, std::initializer_list<QString> values)
{
    // Only one digit is read after "%": "%10" gives value 1 followed by "0". A "%n" whose n is 0
    // or beyond the given values is copied unchanged. With format "%1 %2" and values {"a%2", "b"}
    // the result is "a%2 b".
    const QList<QString> v(values);
    QString out;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('%') && i + 1 < format.size() && format.at(i + 1).isDigit()) {
            const int n = format.at(i + 1).digitValue();
            if (n >= 1 && n <= v.size()) {
                out += v.at(n - 1);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// The parts that are not empty, joined; a missing part leaves no stray separator.
QString joined(const QString &separator, std::initializer_list<QString> parts)
{
    // For parts {"A", "", "B"} and ", " the result is "A, B"; when all parts are empty the result
    // is an empty string.
    QStringList present;
    for (const QString &p : parts)
        if (!p.isEmpty())
            present << p;
    return present.join(separator);
}

// "street, code <b>town</b>", leaving out the parts that are empty.
QString addressHtml(const TDane &d)
{
    // Code and town are joined with a space first, and that is joined to the street with ", ".
    // With only a town filled, the result is "<b>town</b>".
    return joined(QStringLiteral(", "),
                  {h(d.Adres), joined(QStringLiteral(" "), {h(d.Kod), d.Miasto.isEmpty() ? QString() : QStringLiteral("<b>") + h(d.Miasto) + QStringLiteral("</b>")})});
}

// "<b>short name</b>: rest", or the rest alone without a short name.
QString withShortName(const TDane &d, const QString &rest, bool boldName)
{
    // Without a short name the rest is returned unchanged. An empty rest gives the short name
    // alone, without a trailing colon.
    if (d.id.isEmpty())
        return rest;
    const QString name = boldName ? QStringLiteral("<b>") + h(d.id) + QStringLiteral("</b>") : h(d.id);
    return rest.isEmpty() ? name : name + QStringLiteral(": ") + rest;
}

// The fields IsEmptyParty checks; a party counts as empty only when all of them are empty.
const Field kAllFields[] = {
    &TDane::id, &TDane::Nazwa, &TDane::ImieNazwisko, &TDane::Firma, &TDane::Adres, &TDane::Kod,
    &TDane::Miasto, &TDane::AdresWysylki, &TDane::KodWysylki, &TDane::MiastoWysylki, &TDane::Bank,
    &TDane::Konto, &TDane::NIP, &TDane::Regon, &TDane::PEsel, &TDane::Paszport, &TDane::samochod,
    &TDane::Dowod, &TDane::dowodWystawca, &TDane::dowodDataW, &TDane::email, &TDane::www,
    &TDane::telefon, &TDane::faks, &TDane::komorka,
};

struct Placeholder
{
    const char *name;
    Field field;
};

// Some names share a field (ULICA and ADRES, EMAIL and E-MAIL). Their order here does not decide
// matches, since FillPlaceholders sorts the tokens by length.
const Placeholder kPlaceholders[] = {
    {"IMIENAZWISKO", &TDane::ImieNazwisko}, {"NAZWA", &TDane::Nazwa},   {"FIRMA", &TDane::Firma},
    {"ULICA", &TDane::Adres},              {"ADRES", &TDane::Adres},   {"KOD", &TDane::Kod},
    {"MIASTO", &TDane::Miasto},            {"MIASTOW", &TDane::MiastoWysylki},
    {"ADRESW", &TDane::AdresWysylki},      {"KODW", &TDane::KodWysylki}, {"BANK", &TDane::Bank},
    {"KONTO", &TDane::Konto},              {"NIP", &TDane::NIP},       {"REGON", &TDane::Regon},
    {"PESEL", &TDane::PEsel},              {"PASZPORT", &TDane::Paszport}, {"DOWOD", &TDane::Dowod},
    {"DOWODWYSTAWCA", &TDane::dowodWystawca}, {"DOWODDATAW", &TDane::dowodDataW},
    {"EMAIL", &TDane::email},              {"E-MAIL", &TDane::email},  {"TELEFON", &TDane::telefon},
    {"FAKS", &TDane::faks},                {"KOMORKA", &TDane::komorka},
};

struct SortField
{
    const char *title;
    Field field;
};

// The index into this table is the sort field number used by PartySortValue, SortParties and the
// picker. Titles are read as UTF-8.
const SortField kSortFields[] = {
    {"Identyfikator", &TDane::id}, {"Nazwa", &TDane::Nazwa},     {"Imię i nazwisko", &TDane::ImieNazwisko},
    {"Firma", &TDane::Firma},      {"Adres", &TDane::Adres},     {"Kod", &TDane::Kod},
    {"Miejscowość", &TDane::Miasto}, {"Bank", &TDane::Bank},     {"Konto", &TDane::Konto},
    {"NIP", &TDane::NIP},          {"Regon", &TDane::Regon},     {"Pesel", &TDane::PEsel},
    {"Paszport", &TDane::Paszport}, {"Dowód", &TDane::Dowod},    {"Email", &TDane::email},
    {"Telefon", &TDane::telefon},  {"Faks", &TDane::faks},       {"Komórka", &TDane::komorka},
};

QString joinPresent(const QStringList &labels, const QStringList &values)
{
    // labels and values are parallel lists, so values needs at least as many entries as labels.
    // Only values are escaped; labels go in as written.
    QStringList parts;
    for (int i = 0; i < labels.size(); ++i)
        if (!values.at(i).isEmpty())
            parts << labels.at(i) + h(values.at(i));
    return parts.join(QStringLiteral("  –  "));
}

} // namespace

bool IsEmptyParty(const TDane &d)
{
    return std::all_of(std::begin(kAllFields), std::end(kAllFields), [&d](Field f) { return (d.*f).isEmpty(); });
}

bool HasOtherShippingAddress(const TDane &d)
{
    // Only a complete second address counts: all three shipping parts must be filled and at least
    // one must differ from the main address.
    const bool differs = d.AdresWysylki != d.Adres || d.KodWysylki != d.Kod || d.MiastoWysylki != d.Miasto;
    return differs && !d.AdresWysylki.isEmpty() && !d.KodWysylki.isEmpty() && !d.MiastoWysylki.isEmpty();
}

QString PartyAddressLine(const TDane &d)
{
    return h(LiniaAdresu(d.Adres, d.Kod, d.Miasto));
}

QString PartyHtmlDescription(const TDane &d)
{
    QString text;
    // The person and the name are shown apart when a firm is set and differs from Nazwa, or when
    // there is no firm and the person's name differs from Nazwa. Otherwise a single name is shown:
    // the firm, else Nazwa.
    const bool personAndName = (!d.Firma.isEmpty() && d.Firma != d.Nazwa)
                               || (d.Firma.isEmpty() && d.ImieNazwisko != d.Nazwa);
    // Parts that are empty are left out with their separators (never ": , …").
    const auto bold = [](const QString &t) { return t.isEmpty() ? t : QStringLiteral("<b>") + h(t) + QStringLiteral("</b>"); };
    if (personAndName) {
        text = withShortName(d, joined(QStringLiteral(", "), {h(d.ImieNazwisko), bold(Skroc(64, d.Nazwa))}), true);
        if (!d.Firma.isEmpty())
            text += QLatin1Char(' ') + h(d.Firma);
    } else {
        text = withShortName(d, bold(Skroc(64, d.Firma.isEmpty() ? d.Nazwa : d.Firma)), false);
    }
    if (const QString address = addressHtml(d); !address.isEmpty())
        text += QStringLiteral("<br>") + address;
    if (HasOtherShippingAddress(d))
        text += arg(QStringLiteral("<br>adres do korespondencji: %1 %2, %3"),
                    {h(d.AdresWysylki), h(d.KodWysylki), h(d.MiastoWysylki)});
    if (!d.NIP.isEmpty())
        text += arg(QStringLiteral("<br><b>%1</b>"), {h(d.NIP)});
    // The e-mail gets a line of its own rather than running on after the NIP.
    if (!d.email.isEmpty())
        text += arg(QStringLiteral("<br>email: <a href=\"mailto:%1\">%2</a>"), {h(d.email), h(d.email)});
    return text;
}

QString PartyHtmlContacts(const TDane &d)
{
    QString text;
    // Each part starts with "<br>", so the result goes after existing text. It is empty when there
    // is nothing to show.
    if (!d.email.isEmpty())
        text += arg(QStringLiteral("<br><a href=\"mailto:%1\">%2</a>"), {h(d.email), h(d.email)});
    // The account line appears when either the account or the bank is set; the missing one shows
    // as empty.
    if (!d.Konto.isEmpty() || !d.Bank.isEmpty())
        text += arg(QStringLiteral("<br>konto: %1 w %2"), {h(d.Konto), h(d.Bank)});
    if (!d.telefon.isEmpty() || !d.faks.isEmpty() || !d.komorka.isEmpty()) {
        text += QStringLiteral("<br>");
        if (!d.telefon.isEmpty())
            text += arg(QStringLiteral("telefon: %1, "), {h(d.telefon)});
        if (!d.faks.isEmpty())
            text += arg(QStringLiteral("faks: %1, "), {h(d.faks)});
        if (!d.komorka.isEmpty())
            text += arg(QStringLiteral("komórka: %1, "), {h(d.komorka)});
    }
    return text;
}

QString PartyOneLine(const TDane &d)
{
    // Plain text: values are not escaped, and empty values leave their separators in place.
    return arg(QStringLiteral("(%1) %2 • %3, %4 %5 • %6 %7"),
               {d.id, d.Nazwa, d.Adres, d.Kod, d.Miasto, d.NIP, d.Regon});
}

QString PartyDocumentHeader(const TDane &d, bool invoiceStyle, bool correspondenceAddress, bool deliveryAddress,
                            bool invoiceContacts)
{
    // A party with every field empty gives "-".
    if (IsEmptyParty(d))
        return QStringLiteral("-");
    // The font tags are the program's own mark-up, chosen by invoiceStyle.
    const QString font = invoiceStyle ? QStringLiteral("<fakturatextfont>") : QStringLiteral("<textfont>");
    const QString small = invoiceStyle ? QStringLiteral("<fakturaopisfont>") : QStringLiteral("<opisfont>");
    // The name and main address are always printed, even when some of their parts are empty.
    QString text = font + arg(QStringLiteral("</i><b>%1</b><br>%2, %3 %4<br>"), {h(d.Nazwa), h(d.Adres), h(d.Kod), h(d.Miasto)});
    // The second address appears only when it is complete and differs. It may appear twice, as
    // correspondence and as delivery address, when both flags are set.
    if (HasOtherShippingAddress(d)) {
        const std::initializer_list<QString> second = {h(d.AdresWysylki), h(d.KodWysylki), h(d.MiastoWysylki)};
        if (correspondenceAddress)
            text += arg(QStringLiteral("adres do korespondencji: %1, %2 %3<br>"), second);
        if (deliveryAddress)
            text += arg(QStringLiteral("<b>adres dostawy: %1, %2 %3</b><br>"), second);
    }
    // PESEL is shown only for a party without a firm.
    const QString ids = joinPresent({QStringLiteral("NIP: "), QStringLiteral("REGON: "), QStringLiteral("PESEL: ")},
                                    {d.NIP, d.Regon, d.Firma.isEmpty() ? d.PEsel : QString()});
    if (!ids.isEmpty())
        text += ids + QStringLiteral("<br>");
    // Contacts always appear outside invoice style; on an invoice they appear only with
    // invoiceContacts.
    if (!invoiceStyle || invoiceContacts) {
        const QString contacts = joinPresent(
            {QStringLiteral("telefon: "), QStringLiteral("faks: "), QStringLiteral("e-mail: ")}, {d.telefon, d.faks, d.email});
        if (!contacts.isEmpty())
            text += small + contacts + QStringLiteral("<br>");
    }
    // The main font is restored after the smaller contact font.
    text += font;
    const bool account = !d.Konto.isEmpty() || !d.Bank.isEmpty();
    if (account)
        text += arg(QStringLiteral("konto: %1 (%2)"), {h(d.Konto), h(d.Bank)});
    // The vehicle registration line appears only in invoice style, after a line break when the
    // account line comes before it.
    if (invoiceStyle && !d.samochod.isEmpty())
        text += (account ? QStringLiteral("<br>") : QString())
                + QStringLiteral("<fakturaopisfont>numer rejestracyjny pojazdu: <fakturatextfont>") + h(d.samochod);
    return text;
}

QString PartyName(const TDane &d)
{
    // Falls back from Nazwa to the firm, then to the person's name.
    return !d.Nazwa.isEmpty() ? d.Nazwa : !d.Firma.isEmpty() ? d.Firma : d.ImieNazwisko;
}

QString PartyShortHtml(const TDane &d)
{
    const QString name = PartyName(d);
    QString text = h(name);
    const QString town = joined(QStringLiteral(" "), {h(d.Kod), h(d.Miasto)});
    // Code and town are bold together; street and the bold town are joined by ", " and dropped
    // when all are empty.
    if (const QString address = joined(QStringLiteral(", "), {h(d.Adres), town.isEmpty() ? town : QStringLiteral("<b>") + town + QStringLiteral("</b>")}); !address.isEmpty())
        text += QStringLiteral("<br>") + address;
    if (!d.NIP.isEmpty())
        text += QStringLiteral("<br>NIP: <b>") + h(d.NIP) + QStringLiteral("</b>");
    return text;
}

QString PartyNameAndAddressHtml(const TDane &d)
{
    QString text;
    if (!d.ImieNazwisko.isEmpty())
        text += h(d.ImieNazwisko) + QStringLiteral("<br>");
    if (!d.Firma.isEmpty())
        text += h(d.Firma) + QStringLiteral("<br>");
    // The address line is always added, even when its parts are empty.
    return text + arg(QStringLiteral("%1<br><b>%2 %3</b>"), {h(d.Adres), h(d.Kod), h(d.Miasto)});
}

QString PartyDisplayName(const TDane &d)
{
    // Prefers the short name, then Nazwa, then the person's name.
    return !d.id.isEmpty() ? d.id : !d.Nazwa.isEmpty() ? d.Nazwa : d.ImieNazwisko;
}

QStringList PartyPlaceholderNames()
{
    QStringList names;
    for (const Placeholder &p : kPlaceholders)
        names << QLatin1String(p.name);
    return names;
}

QString FillPartyPlaceholders(const QString &text, const TDane *user, const TDane *contractor)
{
    // No extra values are given, so only the party placeholders are filled.
    return FillPlaceholders(text, user, contractor, {});
}

QString FillPlaceholders(const QString &text, const TDane *user, const TDane *contractor,
                         const QList<PlaceholderValue> &more)
{
    struct Token
    {
        QString text;
        QString value;
    };
    QList<Token> tokens;
    // Each name gives two forms, "[NAME]" and "#NAME". Extra values go in as given; party values
    // are escaped below.
    for (const PlaceholderValue &p : more)
        tokens << Token{QLatin1Char('[') + p.name + QLatin1Char(']'), p.value} << Token{QLatin1Char('#') + p.name, p.value};
    const struct { QChar prefix; const TDane *party; } sides[] = {{QLatin1Char('U'), user}, {QLatin1Char('K'), contractor}};
    for (const auto &side : sides) {
        // A missing party is skipped, so its placeholders remain in the text unchanged.
        if (!side.party)
            continue;
        for (const Placeholder &p : kPlaceholders) {
            // Party placeholders are prefixed "U" for the user and "K" for the contractor, as in
            // "[KNIP]" or "#UMIASTO".
            const QString name = side.prefix + QLatin1String(p.name);
            const QString value = h(side.party->*(p.field));
            tokens << Token{QLatin1Char('[') + name + QLatin1Char(']'), value} << Token{QLatin1Char('#') + name, value};
        }
    }
    // Longest first: at any place the longest placeholder that matches is the one meant.
    std::stable_sort(tokens.begin(), tokens.end(),
                     [](const Token &a, const Token &b) { return a.text.size() > b.text.size(); });
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        bool replaced = false;
        // Matching is tried only at "[" or "#" and ignores case. Because tokens come longest
        // first, in "#UMIASTOW" the 9-character "#UMIASTOW" wins over "#UMIASTO". Ties keep their
        // insertion order, so an extra value whose name equals a party placeholder's wins.
        if (c == QLatin1Char('[') || c == QLatin1Char('#')) {
            for (const Token &t : tokens) {
                if (QStringView(text).mid(i, t.text.size()).compare(t.text, Qt::CaseInsensitive) == 0) {
                    out += t.value;
                    // The scan continues after the matched placeholder and the inserted value is
                    // not scanned again, so placeholders inside a value are not expanded.
                    i += t.text.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) {
            out += c;
            ++i;
        }
    }
    return out;
}

QStringList PartySortFieldNames()
{
    QStringList names;
    for (const SortField &f : kSortFields)
        names << QString::fromUtf8(f.title);
    return names;
}

int PickPartySortField()
{
    // Titles come in kSortFields order, so a position in the list matches a sort field number.
    return PickFromList(PartySortFieldNames(), QStringLiteral("Sortowanie"), QStringLiteral("Sortuj według:"), 0);
}

QString PartySortValue(const TDane &d, int field)
{
    // An out-of-range field gives an empty value.
    if (field < 0 || field >= int(std::size(kSortFields)))
        return QString();
    return d.*(kSortFields[field].field);
}

void SortParties(tQorList *list, int field)
{
    // A null list or an out-of-range field leaves the list untouched.
    if (!list || field < 0 || field >= int(std::size(kSortFields)))
        return;
    std::vector<std::unique_ptr<QorPersistent>> items;
    // Every item is taken out from the front and added back in sorted order below, so the list
    // ends with the same items in a new order.
    while (list->Count() > 0)
        items.push_back(list->Take(0));
    // Polish collation, case-insensitive, so Polish letters sort by the alphabet rather than by
    // code point.
    QCollator collator{QLocale(QLocale::Polish, QLocale::Poland)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    auto value = [field](const std::unique_ptr<QorPersistent> &p) {
        const auto *party = dynamic_cast<const tQorItem *>(p.get());
        // Items that are not parties sort as empty values.
        return party ? PartySortValue(party->Party, field) : QString();
    };
    // The stable sort keeps equal values in their previous order, so sorting by one field and then
    // another keeps the first order within ties.
    std::stable_sort(items.begin(), items.end(), [&](const auto &a, const auto &b) {
        return collator.compare(value(a), value(b)) < 0;
    });
    for (auto &p : items)
        list->Add(std::move(p));
}

QList<tQorItem *> PartiesOf(tQorList *list)
{
    QList<tQorItem *> parties;
    if (!list)
        return parties;
    // Items that are not tQorItem are skipped.
    list->ForEach(0, [&parties](QorPersistent *p) {
        if (auto *party = dynamic_cast<tQorItem *>(p))
            parties << party;
    });
    return parties;
}

QString PartyGroup(const tQorItem &party)
{
    return party.Texts[9];
}

bool PartyInGroup(const tQorItem &party, const QString &group)
{
    // An empty filter or "- wszystkie" matches every party. Otherwise Zawiera decides, given the
    // filter first and the party's group second.
    return group.isEmpty() || group == QStringLiteral("- wszystkie") || Zawiera(group, PartyGroup(party));
}

QString PartyListRow(const tQorItem &party)
{
    const TDane &d = party.Party;
    QString row;
    // Gives "-" when the short name, the name and every main-address part are empty, even if
    // numbers are filled.
    if (d.id.isEmpty() && d.Nazwa.isEmpty() && d.Adres.isEmpty() && d.Kod.isEmpty() && d.Miasto.isEmpty())
        row = QStringLiteral("-");
    else {
        // Parts that are empty are left out with their separators.
        row = withShortName(d, h(d.Nazwa), true);
        if (const QString address = addressHtml(d); !address.isEmpty())
            row += QStringLiteral("<br>") + address;
        // Each number is labelled and empty ones are left out along with their " · ".
        const QString numbers = joined(QStringLiteral(" · "), {d.NIP.isEmpty() ? QString() : QStringLiteral("NIP: ") + h(d.NIP),
                                                                 d.Regon.isEmpty() ? QString() : QStringLiteral("REGON: ") + h(d.Regon),
                                                                 d.PEsel.isEmpty() ? QString() : QStringLiteral("PESEL: ") + h(d.PEsel)});
        if (!numbers.isEmpty())
            row += QStringLiteral("<br>") + numbers;
    }
    // A default party gets an extra marker line.
    if (party.Default)
        row += QStringLiteral("<br><b>· domyślny »");
    return row + QStringLiteral("</b>");
}

QString PartyControlLine(const TDane &d, PartyControlKind kind)
{
    // The lookup combo gets plain text: the name only.
    if (kind == PartyControlKind::LookupCombo)
        return PartyName(d);
    QString line = PartyHtmlDescription(d);
    // The check list adds the account after the description; other kinds get the description
    // alone.
    if (kind == PartyControlKind::CheckList && !d.Konto.isEmpty())
        line += arg(QStringLiteral("<br>konto %1 (%2)"), {h(d.Konto), h(d.Bank)});
    return line;
}
