#include "rules/periods.h"

#include "base/qorerror.h"
#include "rules/numberwords.h"
#include "rules/textutil.h"

#include <QDate>

namespace {

QString WpisMiesiaca(int month)
{
    return QStringLiteral("M%1: %2. miesiąc roku - %3")
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(month)
        .arg(QString::fromUtf16(slowa::kMiesiace[month - 1]));
}

// Index of the first month entry in OkresyPodatkowe: after "R", the half-years and the
// quarters.
constexpr int kPierwszyMiesiac = 7;

const char16_t *const kDekady[] = {u"pierwsza", u"druga", u"trzecia"};

// "stycznia", ... of a month 1..12.
QString miesiacaDopelniacz(int month)
{
    static const char16_t *const names[] = {u"stycznia", u"lutego", u"marca", u"kwietnia", u"maja",
                                            u"czerwca", u"lipca", u"sierpnia", u"września",
                                            u"października", u"listopada", u"grudnia"};
    return QString::fromUtf16(names[month - 1]);
}

// Two digits in [lo, hi] at `pos` of `text`.
bool liczba(const QString &text, qsizetype pos, int lo, int hi, int *value = nullptr)
{
    if (text.size() < pos + 2 || !text.at(pos).isDigit() || !text.at(pos + 1).isDigit())
        return false;
    const int v = text.mid(pos, 2).toInt();
    if (value)
        *value = v;
    return v >= lo && v <= hi;
}

} // namespace

QStringList OkresyPodatkowe()
{
    QStringList list;
    list << QStringLiteral("R: cały rok");
    for (int h = 1; h <= 2; ++h)
        list << QStringLiteral("P0%1: %1. półrocze roku").arg(h);
    for (int q = 1; q <= 4; ++q)
        list << QStringLiteral("K0%1: %1. kwartał roku").arg(q);
    for (int m = 1; m <= 12; ++m)
        list << WpisMiesiaca(m);
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 3; ++d)
            list << QStringLiteral("D0%1%2: %3 dekada %4")
                        .arg(d)
                        .arg(m, 2, 10, QLatin1Char('0'))
                        .arg(QString::fromUtf16(kDekady[d - 1]), miesiacaDopelniacz(m));
    list << QStringLiteral("J: jeden dzień (wpisz J, dzień i miesiąc, np. J0504)")
         << QStringLiteral("0: bez okresu");
    return list;
}

int IndeksPierwszegoMiesiaca()
{
    return kPierwszyMiesiac;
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
    const QString code = Pole(u':', 1, okres).trimmed().left(5).toUpper();
    if (code == QStringLiteral("0"))
        return code;
    return year + code;
}

bool OkresPoprawny(const QString &t)
{
    if (t == QStringLiteral("0"))
        return true;
    int year = 0;
    if (!liczba(t, 0, 0, 99, &year) || t.size() < 3)
        return false;
    const QChar kind = t.at(2);
    const qsizetype n = t.size();
    int month = 0, day = 0;
    switch (kind.unicode()) {
    case 'R': return n == 3;
    case 'P': return n == 5 && liczba(t, 3, 1, 2);
    case 'K': return n == 5 && liczba(t, 3, 1, 4);
    case 'M': return n == 5 && liczba(t, 3, 1, 12);
    case 'D': return n == 7 && liczba(t, 3, 1, 3) && liczba(t, 5, 1, 12);
    case 'J':
        // The day must exist in its month of that year (29 February only in a leap year).
        return n == 7 && liczba(t, 3, 1, 31, &day) && liczba(t, 5, 1, 12, &month)
               && QDate(2000 + year, month, day).isValid();
    default: return false;
    }
}

void SprawdzOkres(const QString &okresNaDruk)
{
    if (!OkresPoprawny(okresNaDruk))
        StopWith(QStringLiteral("Nieprawidłowy okres: %1\nOkres to dwie cyfry roku i R (rok), P01-P02 (półrocze), "
                                "K01-K04 (kwartał), M01-M12 (miesiąc), D z dekadą i miesiącem (D0205) albo J z "
                                "dniem i miesiącem (J0504), np. 26M11; samo 0, gdy płatność nie dotyczy okresu.")
                     .arg(okresNaDruk.isEmpty() ? QStringLiteral("(pusty)") : okresNaDruk));
}

OkresPlatnosci OkresMiesiacaPrzed(QorDateTime termin)
{
    const QDate d = termin.date();
    if (!d.isValid())
        return {};
    const QDate before = QDate(d.year(), d.month(), 1).addMonths(-1);
    return {QString::number(before.year()), WpisMiesiaca(before.month())};
}
