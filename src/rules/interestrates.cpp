#include "rules/interestrates.h"

#include "base/inifile.h"
#include "rules/qordatetime.h"

#include <QDate>

namespace {

const QString kUstawowe = QStringLiteral("Ustawowe");
const QString kPodatkowe = QStringLiteral("Podatkowe");
const QString kProgi = QStringLiteral("Progi");

// A whole non-negative number of at most nine digits (spaces around allowed), else 0.
int liczba(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 9)
        return 0;
    for (QChar c : t)
        if (!c.isDigit() || c.unicode() > '9')
            return 0;
    return t.toInt();
}

bool dzienPoprawny(int yyyymmdd)
{
    return yyyymmdd > 0 && QDate(yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100).isValid();
}

QList<WpisStawki> czytajTabele(const IniFile &ini, const QString &section)
{
    QList<WpisStawki> out;
    int last = 0;
    for (int key = 1; key <= kMaksWpisow; ++key)
        if (ini.contains(section, QString::number(key)))
            last = key;
    for (int key = 1; key <= last; ++key)
        out << OdczytajWpis(ini.value(section, QString::number(key)));
    return out;
}

void piszTabele(IniFile &ini, const QString &section, const QList<WpisStawki> &tabela, int minimum)
{
    ini.removeSection(section);
    const int count = std::max<int>(int(tabela.size()), minimum);
    for (int key = 1; key <= count; ++key)
        ini.setValue(section, QString::number(key), TekstWpisu(key <= tabela.size() ? tabela.at(key - 1) : WpisStawki{}));
}

} // namespace

WpisStawki OdczytajWpis(const QString &value)
{
    const QStringList parts = value.split(QLatin1Char(';'));
    WpisStawki w;
    w.wartosc = liczba(parts.value(0));
    w.od = liczba(parts.value(1));
    if (!dzienPoprawny(w.od))
        return {};
    return w;
}

QString TekstWpisu(const WpisStawki &entry)
{
    return QString::number(entry.wartosc) + QLatin1Char(';') + QString::number(entry.od);
}

StawkiOdsetek OdczytajStawki(const IniFile &ini)
{
    StawkiOdsetek s;
    s.ustawowe = czytajTabele(ini, kUstawowe);
    s.podatkowe = czytajTabele(ini, kPodatkowe);
    s.progi = czytajTabele(ini, kProgi);
    return s;
}

void ZapiszStawki(IniFile &ini, const StawkiOdsetek &stawki)
{
    piszTabele(ini, kUstawowe, stawki.ustawowe, kWpisowUstawowych);
    piszTabele(ini, kPodatkowe, stawki.podatkowe, kWpisowPodatkowych);
    piszTabele(ini, kProgi, stawki.progi, 0);
}

int WartoscNaDzien(const QList<WpisStawki> &tabela, int yyyymmdd)
{
    int value = 0;
    for (const WpisStawki &w : tabela)
        if (w.od != 0 && w.od <= yyyymmdd)
            value = w.wartosc;
    return value;
}

int PierwszyDzienStawek(const QList<WpisStawki> &tabela)
{
    int first = 0;
    for (const WpisStawki &e : tabela)
        if (e.od != 0 && (first == 0 || e.od < first))
            first = e.od;
    return first;
}

int DzienJakoLiczba(const QorDateTime &date)
{
    const QDate d = date.date();
    return d.isValid() ? d.year() * 10000 + d.month() * 100 + d.day() : 0;
}

namespace {

// "13.50" or "8" to hundredths; -1 when the text is not such a number.
int setne(const QString &text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() > 2 || parts.at(0).isEmpty() || parts.at(0).size() > 6 || parts.value(1).size() > 2)
        return -1;
    for (const QString &p : parts)
        for (QChar c : p)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return -1;
    const QString frac = (parts.value(1) + QStringLiteral("00")).left(2);
    return parts.at(0).toInt() * 100 + frac.toInt();
}

int dzienIso(const QString &text)
{
    const QDate d = QDate::fromString(text.trimmed(), Qt::ISODate);
    return d.isValid() ? d.year() * 10000 + d.month() * 100 + d.day() : 0;
}

QList<QStringList> wiersze(const QByteArray &tsv)
{
    QList<QStringList> out;
    const QStringList lines = QString::fromUtf8(tsv).split(QLatin1Char('\n'));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (!line.trimmed().isEmpty())
            out << line.split(QLatin1Char('\t'));
    }
    return out;
}

} // namespace

StawkiOdsetek StawkiZTabel(const QByteArray &stawki, const QByteArray &progi, QStringList *pominiete)
{
    StawkiOdsetek out;
    for (const QStringList &row : wiersze(stawki)) {
        const QString type = row.value(0);
        QList<WpisStawki> *table = type == QLatin1String("tax_arrears_basic") ? &out.podatkowe
                                   : type == QLatin1String("statutory_delay") ? &out.ustawowe
                                                                               : nullptr;
        if (!table || row.value(3) != QLatin1String("continuous"))
            continue;
        const WpisStawki w{dzienIso(row.value(1)), setne(row.value(2))};
        if (w.od == 0 || w.wartosc < 0) {
            if (pominiete)
                *pominiete << row.join(QLatin1Char('\t'));
            continue;
        }
        table->append(w);
    }
    for (const QStringList &row : wiersze(progi)) {
        const WpisStawki w{dzienIso(row.value(0)), setne(row.value(1))};
        if (w.od == 0 || w.wartosc < 0) {
            if (pominiete)
                *pominiete << row.join(QLatin1Char('\t'));
            continue;
        }
        out.progi.append(w);
    }
    return out;
}
