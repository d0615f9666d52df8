#include "storage/tdane.h"

#include "rules/textutil.h"
#include "storage/qoritems.h"
#include "storage/qorstream.h"

namespace {

using Field = QString TDane::*;

struct NamedField
{
    const char *name;
    Field field;
};

// Export order; the first 22 are the tab-text fields.
const NamedField kExport[] = {
    {"id", &TDane::id},         {"Nazwa", &TDane::Nazwa},   {"ImieNazwisko", &TDane::ImieNazwisko},
    {"Firma", &TDane::Firma},   {"Adres", &TDane::Adres},   {"Kod", &TDane::Kod},
    {"Miasto", &TDane::Miasto}, {"Bank", &TDane::Bank},     {"Konto", &TDane::Konto},
    {"NIP", &TDane::NIP},       {"Regon", &TDane::Regon},   {"PEsel", &TDane::PEsel},
    {"Paszport", &TDane::Paszport}, {"Dowod", &TDane::Dowod}, {"email", &TDane::email},
    {"telefon", &TDane::telefon}, {"faks", &TDane::faks},   {"komorka", &TDane::komorka},
    {"AdresWysylki", &TDane::AdresWysylki}, {"KodWysylki", &TDane::KodWysylki},
    {"MiastoWysylki", &TDane::MiastoWysylki}, {"www", &TDane::www},
    {"samochod", &TDane::samochod}, {"dowodWystawca", &TDane::dowodWystawca},
    {"dowodDataW", &TDane::dowodDataW},
};
constexpr int kTabFields = 22;

// A value that goes into a joined string keeps its look but loses the "|" that would
// split it: "|" becomes the broken bar (a Windows-1250 character).
QString joinable(const QString &value)
{
    QString v = value;
    v.replace(QLatin1Char('|'), QChar(0x00A6));
    return v;
}

QString pair(const QString &a, const QString &b)
{
    return a == b ? joinable(a) : joinable(a) + QLatin1Char('|') + joinable(b);
}

// Passport and vehicle number are unrelated values sharing one string: both equal and
// filled are written in full, so that reading never has to guess.
QString passportPair(const QString &passport, const QString &vehicle)
{
    if (passport.isEmpty() && vehicle.isEmpty())
        return QString();
    return joinable(passport) + QLatin1Char('|') + joinable(vehicle);
}

// A string without "|" holds the passport only; an empty side stays empty.
void splitPassport(const QString &text, QString &passport, QString &vehicle)
{
    const qsizetype bar = text.indexOf(QLatin1Char('|'));
    passport = bar < 0 ? text : text.left(bar);
    vehicle = bar < 0 ? QString() : text.mid(bar + 1);
}

// Address pairs: an empty side takes the other side (an empty shipping address is the
// main address).
void splitPair(const QString &text, QString &a, QString &b)
{
    const qsizetype bar = text.indexOf(QLatin1Char('|'));
    if (bar < 0) {
        a = b = text;
        return;
    }
    a = text.left(bar);
    b = text.mid(bar + 1);
    if (a.isEmpty())
        a = b;
    else if (b.isEmpty())
        b = a;
}

void splitParts(const QString &text, std::initializer_list<QString *> parts)
{
    const QStringList list = text.split(QLatin1Char('|'));
    int i = 0;
    for (QString *p : parts) {
        *p = i < list.size() ? list.at(i) : QString();
        ++i;
    }
}

} // namespace

void PartyStreamWrite(tQorStream &s, const TDane &d)
{
    s.WritePChar(d.id);
    s.WritePChar(d.Nazwa);
    s.WritePChar(d.ImieNazwisko);
    s.WritePChar(d.Firma);
    s.WritePChar(pair(d.Adres, d.AdresWysylki));
    s.WritePChar(pair(d.Kod, d.KodWysylki));
    s.WritePChar(pair(d.Miasto, d.MiastoWysylki));
    s.WritePChar(d.Bank);
    s.WritePChar(d.Konto);
    s.WritePChar(d.NIP);
    s.WritePChar(d.Regon);
    s.WritePChar(d.PEsel);
    s.WritePChar(passportPair(d.Paszport, d.samochod));
    s.WritePChar(joinable(d.Dowod) + QLatin1Char('|') + joinable(d.dowodWystawca) + QLatin1Char('|')
                 + joinable(d.dowodDataW));
    s.WritePChar(joinable(d.email) + QLatin1Char('|') + joinable(d.www));
    s.WritePChar(d.telefon);
    s.WritePChar(d.faks);
    s.WritePChar(d.komorka);
}

void PartyStreamRead(tQorStream &s, TDane &d)
{
    d.id = s.ReadPChar();
    d.Nazwa = s.ReadPChar();
    d.ImieNazwisko = s.ReadPChar();
    d.Firma = s.ReadPChar();
    splitPair(s.ReadPChar(), d.Adres, d.AdresWysylki);
    splitPair(s.ReadPChar(), d.Kod, d.KodWysylki);
    splitPair(s.ReadPChar(), d.Miasto, d.MiastoWysylki);
    d.Bank = s.ReadPChar();
    d.Konto = s.ReadPChar();
    d.NIP = s.ReadPChar();
    d.Regon = s.ReadPChar();
    d.PEsel = s.ReadPChar();
    splitPassport(s.ReadPChar(), d.Paszport, d.samochod);
    splitParts(s.ReadPChar(), {&d.Dowod, &d.dowodWystawca, &d.dowodDataW});
    splitParts(s.ReadPChar(), {&d.email, &d.www});
    d.telefon = s.ReadPChar();
    d.faks = s.ReadPChar();
    d.komorka = s.ReadPChar();

    if (d.Nazwa.isEmpty())
        d.Nazwa = d.Firma.isEmpty() ? d.ImieNazwisko : d.Firma;
    if (d.id.isEmpty())
        d.id = Skroc(12, d.Nazwa.trimmed());
    if (d.ImieNazwisko.isEmpty() && d.Firma.isEmpty() && !d.Nazwa.isEmpty()) {
        if (d.Nazwa.count(QLatin1Char(' ')) == 1)
            d.ImieNazwisko = d.Nazwa;
        else
            d.Firma = d.Nazwa;
    }
}

QString PartyExportString(const TDane &d, QChar sep)
{
    QString line;
    for (const NamedField &f : kExport)
        line += d.*(f.field) + sep;
    return line;
}

QString PartyExportTitles(QChar sep)
{
    QString line;
    for (const NamedField &f : kExport)
        line += QLatin1String(f.name) + sep;
    return line;
}

// A TAB or line break inside a value would shift the fields after it: it becomes a blank.
static QString tabSafe(const QString &value)
{
    QString v = value;
    for (QChar &c : v)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return v;
}

QString PartyTabText(const TDane &d)
{
    QStringList parts;
    for (int i = 0; i < kTabFields; ++i)
        parts << tabSafe(d.*(kExport[i].field));
    return parts.join(QLatin1Char('\t'));
}

void SetPartyFromTabText(TDane &d, const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('\t'));
    for (int i = 0; i < kTabFields; ++i)
        d.*(kExport[i].field) = i < parts.size() ? parts.at(i) : QString();
}

QStringList PartyExportValues(const TDane &d)
{
    QStringList values;
    for (const NamedField &f : kExport)
        values << d.*(f.field);
    return values;
}

void SetPartyExportValues(TDane &d, const QStringList &values)
{
    int i = 0;
    for (const NamedField &f : kExport) {
        d.*(f.field) = i < values.size() ? values.at(i) : QString();
        ++i;
    }
}

bool SameParty(const TDane &a, const TDane &b)
{
    for (const NamedField &f : kExport)
        if (!SameText(a.*(f.field), b.*(f.field)))
            return false;
    return true;
}
