#include "printing/printoptions.h"

#include "base/log.h"
#include "base/settings.h"
#include "printing/dprinter.h"
#include "rules/dates.h"

#include <cmath>
#include <optional>

namespace {

bool g_drukiRead = false;
bool g_fakturyRead = false;

const QString kZapisano = QStringLiteral("Zapisano");

// A boolean option: its key, where it lives, and for the few options read with a fixed
// default (not the current value) that default.
struct BoolOption
{
    const char *key;
    bool PrintOptions::*field;
    std::optional<bool> fixedDefault = std::nullopt;
};

const QList<BoolOption> &drukiBools()
{
    using P = PrintOptions;
    static const QList<BoolOption> list = {
        {"Inteligentny", &P::Inteligentny},
        {"Dziurki Dziurkacza", &P::punchMarks},
        {"KP3", &P::KP3},
        {"ADresPomocniczyBezPolskichLiter", &P::AdresPomocniczyBezPolskichLiter},
        {"ZusLogo", &P::ZusLogo},
        {"Elixir", &P::Elixir},
        {"CzerwoneWielkieLitery", &P::CzerwoneWielkieLitery},
        {"KontoPoStaremuDzielone", &P::KontoPoStaremuDzielone},
        {"PrzelewSlownieBezGroszy", &P::PrzelewSlownieBezGroszy},
        {"IBANciurkiem", &P::IBANciurkiem},
        {"IBANdzielonyCo4", &P::IBANdzielonyCo4},
        {"DrukujX", &P::DrukujX},
        {"DrukujPolaNaSile", &P::DrukujPolaNaSile},
        {"DrukujZnaczniki", &P::DrukujZnaczniki, false},
        {"ZnacznikiTylkoDlaBanku", &P::ZnacznikiTylkoDlaBanku, true},
        {"DrukujNIPzleceniodawcy", &P::DrukujNIPzleceniodawcy},
        {"DrukujNIPodbiorcy", &P::DrukujNIPodbiorcy},
        {"FormularzeDomyslnie", &P::FormularzeDomyslnie},
    };
    return list;
}

const QList<BoolOption> &fakturyBools()
{
    using P = PrintOptions;
    static const QList<BoolOption> list = {
        {"DziurkiDziurkacza", &P::invoicePunchMarks},
        {"NieDrukujPlatnosciGotowkowejNatychmiast", &P::NieDrukujPlatnosciGotowkowejNatychmiast},
        {"NaFakturzeWszystkieDostepneDane", &P::NaFakturzeWszystkieDostepneDane},
        {"KopiaDoOdeslania", &P::KopiaDoOdeslania},
        {"PytajONazwiskoOdbiorcy", &P::PytajONazwiskoOdbiorcy},
        {"BezNapisuOryginalKopia", &P::BezNapisuOryginalKopia},
        {"ZawszeNaCalejStronie", &P::ZawszeNaCalejStronie},
        {"Pouczenia", &P::Pouczenia},
        {"NabywcaOdGory", &P::NabywcaOdGory},
        {"KopiaPierwsza", &P::KopiaPierwsza},
        {"PodpisNaRachunku", &P::PodpisNaRachunku},
        {"UpoVatKopiaDoPodpisu", &P::UpoVatKopiaDoPodpisu},
        {"PlatnoscNaDole", &P::PlatnoscNaDole},
        {"StanyMagazynowe", &P::StanyMagazynowe},
        {"Walutowe", &P::Walutowe},
        {"TylkoRachunki", &P::TylkoRachunki},
        {"FakturyMP", &P::FakturyMP},
        {"DrukujKodyTowarow", &P::DrukujKodyTowarow},
        {"StronaAdresowa", &P::StronaAdresowa},
        {"StronaAdresowaLewa", &P::StronaAdresowaLewa},
        {"StronaAdresowaDL", &P::StronaAdresowaDL},
        {"StronaAdresowaSrodek", &P::StronaAdresowaSrodek},
        {"FakturyWstecz", &P::FakturyWstecz},
        {"ZerujNumeracjeNaPrzelomieRoku", &P::ZerujNumeracjeNaPrzelomieRoku},
    };
    return list;
}

struct MarginKeys
{
    const char *left, *top, *right, *bottom;
};
const MarginKeys kDrukiMargins{"LewyMargines", "GornyMargines", "PrawyMargines", "DolnyMargines"};
const MarginKeys kFakturyMargins{"LewyMarginesFaktury", "2GornyMarginesFaktury", "PrawyMarginesFaktury",
                                 "DolnyMarginesFaktury"};

int readRange(const QString &section, const QString &key, int current, int low, int high)
{
    const int v = SettingInt(section, key, current);
    return v >= low && v <= high ? v : current;
}

QMargins readMargins(const QString &section, const MarginKeys &k, const QMargins &m)
{
    return QMargins(readRange(section, k.left, m.left(), 0, 200), readRange(section, k.top, m.top(), 0, 200),
                    readRange(section, k.right, m.right(), 0, 200),
                    readRange(section, k.bottom, m.bottom(), 0, 200));
}

using Values = QList<QPair<QString, QString>>;

void putMargins(Values &out, const MarginKeys &k, const QMargins &m)
{
    out.append({k.left, QString::number(m.left())});
    out.append({k.top, QString::number(m.top())});
    out.append({k.right, QString::number(m.right())});
    out.append({k.bottom, QString::number(m.bottom())});
}

// The spelling of a font's colour key as the settings have always had it.
QString colourKey(const QString &section, const QString &name)
{
    if (section == kSekcjaFaktury)
        return name + QStringLiteral(".color");
    if (name == QLatin1String("OpisFont"))
        return QStringLiteral("opisfont.Color");
    if (name == QLatin1String("CzerwoneDrukiOpis"))
        return QStringLiteral("CzerwoneDrukiOPis.Color");
    return name + QStringLiteral(".Color");
}

void readFonts(const QString &section, const QList<UstawienieCzcionki> &fonts, PrintOptions &o)
{
    for (const UstawienieCzcionki &u : fonts) {
        QFont &font = o.fonts.*u.czcionka;
        const QString name = QString::fromLatin1(u.nazwa);
        const QString storedKey = section + QLatin1Char('/') + name;
        // The face as the settings hold it now: a face written back unchanged from an
        // earlier read counts as the stored one.
        QString current = font.family();
        if (const auto it = o.storedFaces.constFind(storedKey); it != o.storedFaces.cend() && it->second == current)
            current = it->first;
        const QString stored = SettingString(section, name + QStringLiteral(".Name"), current).trimmed();
        if (!stored.isEmpty()) {
            const QString used = SubstituteFace(stored);
            font.setFamily(used);
            o.storedFaces.insert(storedKey, {stored, used});
        }
        const int size = SettingInt(section, name + QStringLiteral(".Size"), font.pointSize());
        if (size >= u.minSize && size <= u.maxSize)
            font.setPointSize(size);
    }
}

void putFonts(Values &out, const QString &section, const QList<UstawienieCzcionki> &fonts, const PrintOptions &o)
{
    for (const UstawienieCzcionki &u : fonts) {
        const QFont &font = o.fonts.*u.czcionka;
        const QString name = QString::fromLatin1(u.nazwa);
        QString face = font.family();
        if (const auto it = o.storedFaces.constFind(section + QLatin1Char('/') + name);
            it != o.storedFaces.cend() && it->second == face)
            face = it->first;
        const bool red = section == kSekcjaDruki && name == QLatin1String("CzerwoneDrukiOpis");
        out.append({name + QStringLiteral(".Name"), face});
        out.append({name + QStringLiteral(".Size"), QString::number(font.pointSize())});
        out.append({colourKey(section, name), QString::number(KolorDoUstawien(red ? Qt::red : Qt::black))});
    }
}

void readBools(const QString &section, const QList<BoolOption> &list, PrintOptions &o)
{
    for (const BoolOption &b : list)
        o.*b.field = SettingBool(section, QString::fromLatin1(b.key), b.fixedDefault.value_or(o.*b.field));
}

void putBools(Values &out, const QList<BoolOption> &list, const PrintOptions &o)
{
    for (const BoolOption &b : list)
        out.append({QString::fromLatin1(b.key), SettingBoolText(o.*b.field)});
}

void writeSection(const QString &section, Values values)
{
    values.append({kZapisano, DataICzas(QorDateTime::now())});
    SetSettingStrings(section, values);
}

} // namespace

QColor KolorZUstawien(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int KolorDoUstawien(const QColor &colour)
{
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

qint64 StawkaOdsetekZUstawien(int hundredths)
{
    return qint64(hundredths) * 100;
}

int StawkaOdsetekDoUstawien(qint64 percentTimes10000)
{
    return int(std::llround(double(percentTimes10000) / 100.0));
}

const QList<RodzajNumeracji> &RodzajeNumeracji()
{
    static const QList<RodzajNumeracji> list = {
        {"Faktury VAT:", "NumerFaPrzed", "NumerFaPo", "OstatniNumerFa", "\"FV/\""},
        {"Faktury eksport:", "NumerFaEksportPrzed", "NumerFaEksportPo", "OstatniNumerFaEksport", "\"FVE/\""},
        {"Rachunki:", "NumerRkuPrzed", "NumerRkupo", "OstatniNumerRku", "\"Rk/\""},
        {"Dowód dostawy:", "NumerDDPrzed", "NumerDDpo", "OstatniNumerDD", "\"DD/\""},
        {"WZtka:", "NumerWZPrzed", "NumerWZpo", "OstatniNumerWZ", "\"WZ/\""},
        {"PZtka:", "NumerPZPrzed", "NumerPZpo", "OstatniNumerPZ", "\"PZ/\""},
        {"KP:", "NumerKPPrzed", "NumerKPpo", "OstatniNumerKP", "\"KP/\""},
        {"KW:", "NumerKWPrzed", "NumerKWpo", "OstatniNumerKW", "\"KW/\""},
        {"Umowa:", "NumerUMPrzed", "NumerUMpo", "OstatniNumerUM", "\"UM/\""},
        {"przychodząca:", "NumerKorInPrzed", "NumerKorInpo", "OstatniNumerKorIn", "\"Kor/P/\""},
        {"wychodząca:", "NumerKorOutPrzed", "NumerKorOutpo", "OstatniNumerKorOut", "\"Kor/W/\""},
    };
    return list;
}

QList<NumeracjaDokumentu> PrintOptions::domyslnaNumeracja()
{
    QList<NumeracjaDokumentu> out;
    for (const RodzajNumeracji &r : RodzajeNumeracji())
        out.append({QString::fromUtf8(r.domyslnyPrzed)});
    return out;
}

const QList<UstawienieCzcionki> &CzcionkiDruki()
{
    static const QList<UstawienieCzcionki> list = {
        {"KopertaFont", &DocumentFonts::KopertaFont, 4, 72},
        {"OkienkoFont", &DocumentFonts::OkienkoFont, 4, 72},
        {"TextFont", &DocumentFonts::TextFont, 4, 72},
        {"OpisFont", &DocumentFonts::OpisFont, 4, 72},
        {"TitleFont", &DocumentFonts::TitleFont, 4, 72},
        {"CzerwoneDruki", &DocumentFonts::CzerwoneDruki, 4, 72},
        {"CzerwoneDrukiOpis", &DocumentFonts::CzerwoneDrukiOpis, 4, 72},
    };
    return list;
}

const QList<UstawienieCzcionki> &CzcionkiFaktury()
{
    static const QList<UstawienieCzcionki> list = {
        {"TitleFont", &DocumentFonts::FakturaTitleFont, 4, 72},
        {"TextFont", &DocumentFonts::FakturaTextFont, 4, 72},
        {"OpisFont", &DocumentFonts::FakturaOpisFont, 4, 72},
    };
    return list;
}

void OpcjeDrukuWczytaj(PrintOptions &o)
{
    const QString &d = kSekcjaDruki;
    o.margins = readMargins(d, kDrukiMargins, o.margins);
    readBools(d, drukiBools(), o);
    readFonts(d, CzcionkiDruki(), o);
    o.fonts.OpisFont.setItalic(SettingBool(d, QStringLiteral("OpisFontKursywa"), o.fonts.OpisFont.italic()));
    o.CzerwoneTlo = readRange(d, QStringLiteral("CzerwoneTlo"), o.CzerwoneTlo, 0, 0xFFFFFF);
    o.CzerwoneLinie = readRange(d, QStringLiteral("Czerwonelinie"), o.CzerwoneLinie, 0, 0xFFFFFF);
    const int rate = SettingInt(d, QStringLiteral("StawkaOdsetek"), StawkaOdsetekDoUstawien(o.StawkaOdsetek));
    if (rate >= 0 && rate <= 100000)
        o.StawkaOdsetek = StawkaOdsetekZUstawien(rate);
    for (const OpisFormularzaKalibracji &f : FormularzeKalibracji())
        for (const CzescKalibracji &c : f.czesci) {
            Przesuniecie &p = o.przesuniecie(f.formularz, c.czesc);
            const int limit = MilimetryNaDziesiate(kNajwiekszePrzesuniecieMm);
            p.x = readRange(d, KluczPrzesuniecia(f.formularz, c.czesc, false), p.x, -limit, limit);
            p.y = readRange(d, KluczPrzesuniecia(f.formularz, c.czesc, true), p.y, -limit, limit);
        }
    g_drukiRead = true;
}

void OpcjeDrukuZapisz(const PrintOptions &o)
{
    if (!g_drukiRead) {
        AppendLog(QStringLiteral("Opcje druku - proba zapisu bez odczytu."));
        return;
    }
    Values v;
    putMargins(v, kDrukiMargins, o.margins);
    putBools(v, drukiBools(), o);
    putFonts(v, kSekcjaDruki, CzcionkiDruki(), o);
    v.append({QStringLiteral("OpisFontKursywa"), SettingBoolText(o.fonts.OpisFont.italic())});
    v.append({QStringLiteral("CzerwoneTlo"), QString::number(o.CzerwoneTlo)});
    v.append({QStringLiteral("Czerwonelinie"), QString::number(o.CzerwoneLinie)});
    v.append({QStringLiteral("StawkaOdsetek"), QString::number(StawkaOdsetekDoUstawien(o.StawkaOdsetek))});
    for (const OpisFormularzaKalibracji &f : FormularzeKalibracji())
        for (const CzescKalibracji &c : f.czesci) {
            const Przesuniecie p = o.przesuniecie(f.formularz, c.czesc);
            v.append({KluczPrzesuniecia(f.formularz, c.czesc, false), QString::number(p.x)});
            v.append({KluczPrzesuniecia(f.formularz, c.czesc, true), QString::number(p.y)});
        }
    writeSection(kSekcjaDruki, v);
}

void OpcjeFakturWczytaj(PrintOptions &o)
{
    const QString &f = kSekcjaFaktury;
    o.invoiceMargins = readMargins(f, kFakturyMargins, o.invoiceMargins);
    readFonts(f, CzcionkiFaktury(), o);
    o.fonts.FakturaOpisFont.setItalic(
        SettingBool(f, QStringLiteral("FakturyOpisFontKursywa"), o.fonts.FakturaOpisFont.italic()));
    readBools(f, fakturyBools(), o);
    o.IleKopii = readRange(f, QStringLiteral("IleKopii"), o.IleKopii, 0, 8);
    // An older invoice window kept its number format in its own registry section.
    const QString older = RegReadString(QStringLiteral("TeNowaFaktura"), QStringLiteral("cbFakturaFormatNumeru_Text"),
                                        QString());
    const QString format = SettingString(f, QStringLiteral("FormatNumeru"), QString());
    o.FormatNumeru = !format.isEmpty() ? format : !older.isEmpty() ? older : o.FormatNumeru;
    o.NazwaSWW = SettingString(f, QStringLiteral("NazwaSWW"), o.NazwaSWW);
    if (o.NazwaSWW.trimmed().isEmpty())
        o.NazwaSWW = QStringLiteral("SWW/PKWiU");
    const QList<RodzajNumeracji> &kinds = RodzajeNumeracji();
    if (o.numeracja.size() != kinds.size())
        o.numeracja = PrintOptions::domyslnaNumeracja();
    for (int i = 0; i < kinds.size(); ++i) {
        NumeracjaDokumentu &n = o.numeracja[i];
        n.przed = SettingString(f, QString::fromLatin1(kinds[i].kluczPrzed), n.przed);
        n.po = SettingString(f, QString::fromLatin1(kinds[i].kluczPo), n.po);
        n.ostatni = SettingInt(f, QString::fromLatin1(kinds[i].kluczOstatni), n.ostatni);
    }
    g_fakturyRead = true;
}

void OpcjeFakturZapisz(const PrintOptions &o)
{
    if (!g_fakturyRead) {
        AppendLog(QStringLiteral("Opcje faktur - proba zapisu bez odczytu."));
        return;
    }
    Values v;
    putMargins(v, kFakturyMargins, o.invoiceMargins);
    putFonts(v, kSekcjaFaktury, CzcionkiFaktury(), o);
    v.append({QStringLiteral("FakturyOpisFontKursywa"), SettingBoolText(o.fonts.FakturaOpisFont.italic())});
    putBools(v, fakturyBools(), o);
    v.append({QStringLiteral("IleKopii"), QString::number(o.IleKopii)});
    v.append({QStringLiteral("FormatNumeru"), o.FormatNumeru});
    v.append({QStringLiteral("NazwaSWW"), o.NazwaSWW});
    const QList<RodzajNumeracji> &kinds = RodzajeNumeracji();
    for (int i = 0; i < kinds.size() && i < o.numeracja.size(); ++i) {
        v.append({QString::fromLatin1(kinds[i].kluczPrzed), o.numeracja[i].przed});
        v.append({QString::fromLatin1(kinds[i].kluczPo), o.numeracja[i].po});
        v.append({QString::fromLatin1(kinds[i].kluczOstatni), QString::number(o.numeracja[i].ostatni)});
    }
    writeSection(kSekcjaFaktury, v);
}

void OpcjeDrukuWczytaj() { OpcjeDrukuWczytaj(dpOptions()); }
void OpcjeDrukuZapisz() { OpcjeDrukuZapisz(dpOptions()); }
void OpcjeFakturWczytaj() { OpcjeFakturWczytaj(dpOptions()); }
void OpcjeFakturZapisz() { OpcjeFakturZapisz(dpOptions()); }

void ZapomnijOdczytOpcji()
{
    g_drukiRead = false;
    g_fakturyRead = false;
}

QString OpcjeZapisano(const QString &section)
{
    return SettingString(section, kZapisano, QString());
}
