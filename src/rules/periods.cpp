#include "rules/periods.h"

#include "rules/numberwords.h"
#include "rules/textutil.h"

namespace {

QString WpisMiesiaca(int month)
{
    return QStringLiteral("M%1: %2. miesiąc roku - %3")
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(month)
        .arg(QString::fromUtf16(slowa::kMiesiace[month - 1]));
}

// Index of the first month entry in OkresyPodatkowe: after "R" and the four quarters.
constexpr int kPierwszyMiesiac = 5;

} // namespace

QStringList OkresyPodatkowe()
{
    QStringList list;
    list << QStringLiteral("R: cały rok");
    for (int q = 1; q <= 4; ++q)
        list << QStringLiteral("K0%1: %1. kwartał roku").arg(q);
    for (int m = 1; m <= 12; ++m)
        list << WpisMiesiaca(m);
    list << QStringLiteral("D0101: pierwsza dekada stycznia")
         << QStringLiteral("D0201: druga dekada stycznia");
    return list;
}

OkresDomyslny OkresPoprzedniegoMiesiaca(QorDateTime dzisiaj)
{
    QDate d = dzisiaj.date();
    if (!d.isValid())
        d = QDate::currentDate();
    const QDate before = QDate(d.year(), d.month(), 1).addMonths(-1);
    return {kPierwszyMiesiac + before.month() - 1, before.year()};
}

QStringList LataOkresu(QorDateTime dzisiaj)
{
    QDate d = dzisiaj.date();
    if (!d.isValid())
        d = QDate::currentDate();
    const int y = d.year();
    QStringList list;
    for (int year : {y, y - 1, y + 1, y + 2, y + 3})
        list << QString::number(year);
    return list;
}

QString OkresNaDruk(const QString &rok, const QString &okres)
{
    QString year = TylkoCyfry(rok);
    if (!year.isEmpty())
        year = year.right(2).rightJustified(2, u'0');
    const QString code = Pole(u':', 1, okres).trimmed().left(5);
    return year + code;
}

OkresPlatnosci OkresMiesiacaPrzed(QorDateTime termin)
{
    const QDate d = termin.date();
    if (!d.isValid())
        return {};
    const QDate before = QDate(d.year(), d.month(), 1).addMonths(-1);
    return {QString::number(before.year()), WpisMiesiaca(before.month())};
}

QDate PoczatekOkresu(const QString &rok, const QString &okres)
{
    bool ok = false;
    int year = rok.trimmed().toInt(&ok);
    if (!ok || year < 0)
        return QDate();
    if (year < 100)
        year += 2000;
    const QString code = okres.section(QLatin1Char(':'), 0, 0).trimmed().toUpper();
    const auto number = [&code](int from, int length) {
        bool good = false;
        const int n = code.mid(from, length).toInt(&good);
        return good && code.mid(from, length).size() == length ? n : -1;
    };
    if (code == QLatin1String("R"))
        return QDate(year, 1, 1);
    if (code.startsWith(QLatin1Char('K')) && code.size() == 3 && number(1, 2) >= 1 && number(1, 2) <= 4)
        return QDate(year, (number(1, 2) - 1) * 3 + 1, 1);
    if (code.startsWith(QLatin1Char('M')) && code.size() == 3)
        return QDate(year, number(1, 2), 1);
    if (code.startsWith(QLatin1Char('D')) && code.size() == 5 && number(1, 2) >= 1 && number(1, 2) <= 3)
        return QDate(year, number(3, 2), (number(1, 2) - 1) * 10 + 1);
    return QDate();
}
