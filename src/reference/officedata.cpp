#include "reference/officedata.h"

#include "base/qorerror.h"

#include <QSet>

#include <algorithm>
#include <functional>

QList<QStringList> CzytajTabele(const QByteArray &bytes, int minFields, const QString &nazwa)
{
    QList<QStringList> rows;
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty())
            continue;
        QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() < minFields)
            throw QorError(QStringLiteral("%1: wiersz %2 ma %3 pól zamiast %4.")
                               .arg(nazwa)
                               .arg(i + 1)
                               .arg(fields.size())
                               .arg(minFields));
        for (QString &f : fields)
            f = f.trimmed();
        rows.append(fields);
    }
    return rows;
}

QString WojewodztwoKoduUrzedu(const QString &kod)
{
    // The first two digits of an office code are the voivodeship's official (TERYT) number.
    static const QHash<QString, QString> table = {
        {"02", "dolnośląskie"},   {"04", "kujawsko-pomorskie"}, {"06", "lubelskie"},
        {"08", "lubuskie"},       {"10", "łódzkie"},            {"12", "małopolskie"},
        {"14", "mazowieckie"},    {"16", "opolskie"},           {"18", "podkarpackie"},
        {"20", "podlaskie"},      {"22", "pomorskie"},          {"24", "śląskie"},
        {"26", "świętokrzyskie"}, {"28", "warmińsko-mazurskie"}, {"30", "wielkopolskie"},
        {"32", "zachodniopomorskie"},
    };
    return kod.size() == 4 ? table.value(kod.left(2)) : QString();
}

MiejscowosciWojewodztw MiejscowosciZGeoNames(const QList<QStringList> &geonames)
{
    MiejscowosciWojewodztw result;
    for (const QStringList &row : geonames) {
        const QString place = row.at(2);
        if (!place.isEmpty())
            result[row.at(3).toLower()].insert(place.toUpper(), place);
    }
    return result;
}

namespace {

// Locative endings and the nominative endings they may come from. Several entries for one
// ending give several candidates; the town list decides.
struct Koncowka
{
    const char *miejscownik;
    const char *mianownik;
};
const Koncowka kKoncowki[] = {
    {"OWIE", "ÓW"}, {"CACH", "CE"}, {"ACH", "Y"},   {"ACH", "E"},   {"ACH", "I"},   {"ACH", "A"},
    {"NIU", "Ń"},   {"ŚCIU", "ŚĆ"}, {"IU", ""},     {"IU", "IE"},   {"CU", "IEC"},  {"CU", "EC"},
    {"KU", "EK"},   {"U", ""},      {"U", "O"},     {"U", "E"},     {"LU", "LE"},   {"RZE", "RA"},
    {"RZE", "R"},   {"ORZE", "ÓR"}, {"ORZU", "ÓRZ"}, {"DZIE", "DA"}, {"DZIE", "D"},  {"CIE", "T"},
    {"IE", "A"},    {"IE", ""},     {"IE", "O"},    {"ŹNIE", "ZNO"}, {"ŚNIE", "SNO"}, {"ŚLE", "SŁO"},
    {"LE", "ŁO"},   {"LE", "ŁA"},   {"CE", "KA"},   {"SZE", "CHA"}, {"E", "A"},     {"CY", "CA"},
    {"Y", ""},      {"Y", "A"},     {"I", "IA"},    {"LI", "LA"},   {"YI", "YJA"},  {"EM", "E"},
    {"KIEJ", "KA"}, {"IEJ", "IA"},  {"EJ", "A"},    {"KIM", "KI"},  {"KIM", "KIE"}, {"YM", "Y"},
    {"IEM", "IE"},  {"KICH", "KIE"}, {"YCH", "E"},
};

// Candidate nominatives of one part of a name (no spaces or dashes). A part after the first
// word may stand as it is ("NAD", "NOTECIĄ").
QSet<QString> formyCzesci(const QString &part, bool keepAsIs)
{
    QSet<QString> out;
    if (keepAsIs)
        out.insert(part);
    for (const Koncowka &k : kKoncowki) {
        const QString from = QString::fromUtf8(k.miejscownik);
        if (part.endsWith(from) && part.size() > from.size() + 1)
            out.insert(part.left(part.size() - from.size()) + QString::fromUtf8(k.mianownik));
    }
    return out;
}

QSet<QString> polacz(const QSet<QString> &heads, const QSet<QString> &tails, QChar joint)
{
    QSet<QString> out;
    for (const QString &h : heads)
        for (const QString &t : tails)
            out.insert(h.isEmpty() ? t : h + joint + t);
    return out;
}

QString klucz(const QString &name)
{
    QString k = name.toUpper();
    k.replace(QLatin1Char('-'), QLatin1Char(' '));
    return k.simplified();
}

} // namespace

QString MiastoZNazwyUrzedu(const QString &nazwa, const QString &wojewodztwo, const MiejscowosciWojewodztw &miejscowosci)
{
    const auto towns = miejscowosci.constFind(wojewodztwo.toLower());
    if (towns == miejscowosci.constEnd())
        return QString();
    const QString name = nazwa.toUpper().simplified();
    const QString marker = QStringLiteral("SKARBOWY ");
    const qsizetype at = name.indexOf(marker);
    if (at < 0)
        return QString();
    const QString rest = name.mid(at + marker.size());
    const QStringList words = rest.split(QLatin1Char(' '));
    if (words.size() >= 2 && (words.first() == QLatin1String("W") || words.first() == QLatin1String("WE"))) {
        QSet<QString> candidates{QString()};
        for (qsizetype w = 1; w < words.size(); ++w) {
            QSet<QString> wordForms{QString()};
            const QStringList parts = words.at(w).split(QLatin1Char('-'));
            for (qsizetype p = 0; p < parts.size(); ++p)
                wordForms = polacz(wordForms, formyCzesci(parts.at(p), w > 1), QLatin1Char('-'));
            candidates = polacz(candidates, wordForms, QLatin1Char(' '));
            if (candidates.size() > 100000)
                return QString();
        }
        QStringList hits;
        for (const QString &c : candidates)
            if (towns->contains(c))
                hits.append(towns->value(c));
        return hits.size() == 1 ? hits.first() : QString();
    }
    // The nominative: the town before the district ("WROCŁAW-PSIE POLE", "KRAKÓW").
    const QString town = rest.section(QLatin1Char('-'), 0, 0).trimmed();
    return towns->value(town);
}

UrzedyZbudowane ZbudujUrzedy(const QByteArray &urzedy, const QByteArray &prefiksy, const QByteArray &geonames)
{
    const MiejscowosciWojewodztw towns =
        MiejscowosciZGeoNames(CzytajTabele(geonames, 4, QStringLiteral("postal-codes-geonames.tsv")));
    UrzedyZbudowane out;
    QHash<QString, TUrzadSkarbowy *> byName;
    for (const QStringList &row : CzytajTabele(urzedy, 2, QStringLiteral("tax-offices.tsv"))) {
        auto u = std::make_unique<TUrzadSkarbowy>();
        u->Rezerwa1 = row.at(0);
        u->Nazwa = row.at(1);
        u->Wojewodztwo = WojewodztwoKoduUrzedu(row.at(0));
        u->Miasto = MiastoZNazwyUrzedu(u->Nazwa, u->Wojewodztwo, towns);
        if (u->Miasto.isEmpty())
            out.urzedyBezMiasta.append(row.at(0) + QLatin1Char('\t') + u->Nazwa);
        byName.insert(klucz(u->Nazwa), u.get());
        out.urzedy.push_back(std::move(u));
    }
    for (const QStringList &row : CzytajTabele(prefiksy, 2, QStringLiteral("nip-prefixes.tsv"))) {
        const QString line = row.at(0) + QLatin1Char('\t') + row.at(1);
        TUrzadSkarbowy *u = byName.value(klucz(row.at(1)));
        if (!u)
            out.prefiksyBezUrzedu.append(line);
        else if (u->PrefiksNip1.isEmpty())
            u->PrefiksNip1 = row.at(0);
        else if (u->PrefiksNip2.isEmpty())
            u->PrefiksNip2 = row.at(0);
        else
            out.prefiksyPonadDwa.append(line);
    }
    return out;
}

std::vector<std::unique_ptr<TMiasto>> ZbudujMiasta(const QByteArray &geonames, QStringList *pominiete)
{
    std::vector<std::unique_ptr<TMiasto>> out;
    QSet<QString> seen;
    for (const QStringList &row : CzytajTabele(geonames, 3, QStringLiteral("postal-codes-geonames.tsv"))) {
        const QString code = row.at(1);
        const QString town = row.at(2);
        if (!JestKodemPocztowym(code) || town.isEmpty()) {
            if (pominiete)
                pominiete->append(row.join(QLatin1Char('\t')));
            continue;
        }
        if (seen.contains(code + QLatin1Char('\t') + town))
            continue;
        seen.insert(code + QLatin1Char('\t') + town);
        auto m = std::make_unique<TMiasto>();
        m->Kod = code;
        m->Miasto = town;
        out.push_back(std::move(m));
    }
    std::stable_sort(out.begin(), out.end(), [](const auto &a, const auto &b) { return a->Kod < b->Kod; });
    return out;
}
