#include "storage/tdane.h"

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

QString pair(const QString &a, const QString &b)
{
    return a == b ? a : a + QLatin1Char('|') + b;
}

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
    s.WritePChar(pair(d.Paszport, d.samochod));
    s.WritePChar(d.Dowod + QLatin1Char('|') + d.dowodWystawca + QLatin1Char('|') + d.dowodDataW);
    s.WritePChar(d.email + QLatin1Char('|') + d.www);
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
    splitPair(s.ReadPChar(), d.Paszport, d.samochod);
    splitParts(s.ReadPChar(), {&d.Dowod, &d.dowodWystawca, &d.dowodDataW});
    splitParts(s.ReadPChar(), {&d.email, &d.www});
    d.telefon = s.ReadPChar();
    d.faks = s.ReadPChar();
    d.komorka = s.ReadPChar();

    if (d.Nazwa.isEmpty())
        d.Nazwa = d.Firma.isEmpty() ? d.ImieNazwisko : d.Firma;
    if (d.id.isEmpty())
        d.id = d.Nazwa.trimmed().left(12);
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

QString PartyTabText(const TDane &d)
{
    QStringList parts;
    for (int i = 0; i < kTabFields; ++i)
        parts << d.*(kExport[i].field);
    return parts.join(QLatin1Char('\t'));
}

void SetPartyFromTabText(TDane &d, const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('\t'));
    for (int i = 0; i < kTabFields; ++i)
        d.*(kExport[i].field) = i < parts.size() ? parts.at(i) : QString();
}
