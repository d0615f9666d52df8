#include "rules/dates.h"

#include "base/qorerror.h"
#include "rules/amountwords.h"
#include "rules/numberwords.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

const QString kBrak = QStringLiteral("-");

QString Dwucyfrowo(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString Czterocyfrowo(int n)
{
    return n < 0 ? QStringLiteral("-") + Czterocyfrowo(-n)
                 : QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
}

int IndeksDniaTygodnia(const QDate &d)
{
    return d.dayOfWeek() % 7; // the word tables start with Sunday
}

// Replaces the first occurrence of `find` (as written) by `replacement`.
void ZamienPierwsze(QString &text, const QString &find, const QString &replacement)
{
    const qsizetype at = text.indexOf(find);
    if (at >= 0)
        text.replace(at, find.size(), replacement);
}

// The format's letters read over a date and time, with no locale involved.
QString Sformatuj(const QString &format, const QDate &d, const QTime &t, QChar separator)
{
    QString out;
    bool poGodzinie = false; // the last field was h or hh: m and mm then mean minutes
    const qsizetype n = format.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar ch = format.at(i);
        if (ch == u'"' || ch == u'\'') {
            const qsizetype end = format.indexOf(ch, i + 1);
            const qsizetype stop = end < 0 ? n : end;
            out += format.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        const QChar lower = ch.toLower();
        qsizetype run = 1;
        while (i + run < n && format.at(i + run).toLower() == lower)
            ++run;
        switch (lower.unicode()) {
        case u'd':
            if (run == 1)
                out += QString::number(d.day());
            else if (run == 2)
                out += Dwucyfrowo(d.day());
            else if (run == 3)
                out += QString::fromUtf16(slowa::kDniTygodniaSkrot[IndeksDniaTygodnia(d)]);
            else if (run == 4)
                out += QString::fromUtf16(slowa::kDniTygodnia[IndeksDniaTygodnia(d)]);
            else if (run == 5)
                out += Sformatuj(QStringLiteral("d/mm/yyyy"), d, t, separator);
            else
                out += Sformatuj(QStringLiteral("d \"%1\" yyyy")
                                     .arg(QString::fromUtf16(slowa::kMiesiaceDopelniacz[d.month() - 1])),
                                 d, t, separator);
            poGodzinie = false;
            break;
        case u'm':
            if (poGodzinie && run <= 2) {
                out += run == 1 ? QString::number(t.minute()) : Dwucyfrowo(t.minute());
            } else if (run == 1) {
                out += QString::number(d.month());
            } else if (run == 2) {
                out += Dwucyfrowo(d.month());
            } else if (run == 3) {
                out += QString::fromUtf16(slowa::kMiesiaceSkrot[d.month() - 1]);
            } else {
                out += QString::fromUtf16(slowa::kMiesiace[d.month() - 1]);
            }
            poGodzinie = false;
            break;
        case u'y':
            out += run <= 2 ? Dwucyfrowo(qAbs(d.year()) % 100) : Czterocyfrowo(d.year());
            poGodzinie = false;
            break;
        case u'h':
            out += run == 1 ? QString::number(t.hour()) : Dwucyfrowo(t.hour());
            poGodzinie = true;
            // A longer run ("hhh") reads as "hh" followed by the rest.
            if (run > 2)
                run = 2;
            break;
        case u'n':
            out += run == 1 ? QString::number(t.minute()) : Dwucyfrowo(t.minute());
            if (run > 2)
                run = 2;
            poGodzinie = false;
            break;
        case u's':
            out += run == 1 ? QString::number(t.second()) : Dwucyfrowo(t.second());
            if (run > 2)
                run = 2;
            poGodzinie = false;
            break;
        case u'z':
            out += run < 3 ? QString::number(t.msec())
                           : QStringLiteral("%1").arg(t.msec(), 3, 10, QLatin1Char('0'));
            if (run > 3)
                run = 3;
            poGodzinie = false;
            break;
        case u't':
            out += Sformatuj(run == 1 ? QStringLiteral("h:nn") : QStringLiteral("h:nn:ss"), d, t, separator);
            if (run > 2)
                run = 2;
            poGodzinie = false;
            break;
        case u'c':
            out += Sformatuj(QStringLiteral("ddddd"), d, t, separator);
            if (t.msecsSinceStartOfDay() != 0)
                out += u' ' + Sformatuj(QStringLiteral("h:nn:ss"), d, t, separator);
            run = 1;
            poGodzinie = false;
            break;
        case u'/':
            out += separator;
            run = 1;
            break;
        default:
            out += ch;
            run = 1;
            break;
        }
        i += run;
    }
    return out;
}

} // namespace

QString FormatujDate(const QString &format, QorDateTime date, QChar separatorDaty)
{
    const QDate d = date.date();
    if (!d.isValid())
        return kBrak;
    QString f = format;
    ZamienPierwsze(f, QStringLiteral("mmmmm"),
                   u'"' + QString::fromUtf16(slowa::kMiesiaceDopelniacz[d.month() - 1]) + u'"');
    ZamienPierwsze(f, QStringLiteral("%r"), u'"' + LiczbaRzymska(d.month()).toLower() + u'"');
    ZamienPierwsze(f, QStringLiteral("%R"), u'"' + LiczbaRzymska(d.month()) + u'"');
    QString out = Sformatuj(f, d, date.time(), separatorDaty);
    out.replace(u'#', u'"');
    out.replace(u'`', u'\'');
    return out;
}

QString DataTekstem(QorDateTime date)
{
    return FormatujDate(QStringLiteral("d/mm/yyyy"), date);
}

QString DataLubPusto(QorDateTime date)
{
    return date.date().isValid() ? DataTekstem(date) : QString();
}

QString DataZKolorem(QorDateTime date, QorDateTime dzisiaj)
{
    const QString text = DataTekstem(date);
    if (!date.date().isValid() || date.day() >= dzisiaj.day())
        return text;
    return QStringLiteral("<font color=\"clRed\">") + text + QStringLiteral("</font>");
}

QString DataZKolorem(QorDateTime date)
{
    return DataZKolorem(date, QorDateTime::today());
}

QString DataDluga(QorDateTime date)
{
    return FormatujDate(QStringLiteral("dddd, d mmmmm yyyy"), date).toLower();
}

QString DataSrednia(QorDateTime date)
{
    return FormatujDate(QStringLiteral("d mmmmm yyyy"), date).toLower();
}

QString DataICzas(QorDateTime date)
{
    return FormatujDate(QStringLiteral("dddd, d mmmmm yyyy, h:mm"), date).toLower();
}

QString OpisTerminu(QorDateTime date, QorDateTime dzisiaj)
{
    if (!date.date().isValid())
        return kBrak;
    const qint64 n = qint64(date.day()) - qint64(dzisiaj.day());
    switch (n) {
    case 0: return QStringLiteral("dzisiaj");
    case 1: return QStringLiteral("jutro");
    case 2: return QStringLiteral("pojutrze");
    case 7: return QStringLiteral("za tydzień");
    case 14: return QStringLiteral("za dwa tygodnie");
    case 21: return QStringLiteral("za trzy tygodnie");
    case 28: return QStringLiteral("za cztery tygodnie");
    case 30: case 31: return QStringLiteral("za miesiąc");
    case -1: return QStringLiteral("wczoraj");
    case -2: return QStringLiteral("przedwczoraj");
    case -5: case -6: return QStringLiteral("prawie tydzień temu");
    case -7: return QStringLiteral("tydzień temu");
    case -8: case -9: case -10: return QStringLiteral("ponad tydzień temu");
    case -11: case -12: case -13: return QStringLiteral("prawie dwa tygodnie temu");
    case -14: return QStringLiteral("dwa tygodnie temu");
    case -15: case -16: case -17: return QStringLiteral("ponad dwa tygodnie temu");
    case -18: case -19: case -20: return QStringLiteral("prawie trzy tygodnie temu");
    case -21: return QStringLiteral("trzy tygodnie temu");
    case -28: return QStringLiteral("cztery tygodnie temu");
    case -29: return QStringLiteral("ponad cztery tygodnie temu");
    case -30: case -31: return QStringLiteral("miesiąc temu");
    default: break;
    }
    const qint64 dni = qAbs(n);
    // From 60 days on the distance is told in months: the whole 31-day months it spans, but
    // never fewer than the two months that the threshold itself stands for (60 days back
    // is "2 miesiące temu", not "1 miesiąc temu").
    if (dni >= 60) {
        const qint64 miesiace = qMax<qint64>(2, dni / 31);
        const QString slowo = FormaRzeczownika(miesiace, QStringLiteral("miesiąc"),
                                               QStringLiteral("miesiące"), QStringLiteral("miesięcy"));
        return n < 0 ? QStringLiteral("%1 %2 temu").arg(miesiace).arg(slowo)
                     : QStringLiteral("za %1 %2").arg(miesiace).arg(slowo);
    }
    return n < 0 ? QStringLiteral("%1 dni temu").arg(dni) : QStringLiteral("za %1 dni").arg(dni);
}

QString OpisTerminu(QorDateTime date)
{
    return OpisTerminu(date, QorDateTime::today());
}

QorDateTime DataZLiczby(qint64 v)
{
    if (v <= 0 || v > 99991231)
        return QorDateTime();
    return QorDateTime::fromDate(QDate(int(v / 10000), int(v / 100 % 100), int(v % 100)));
}

QorDateTime DataZNaglowkaSieci(const QString &header)
{
    static const char *const kMiesiaceAng[12] = {"jan", "feb", "mar", "apr", "may", "jun",
                                                 "jul", "aug", "sep", "oct", "nov", "dec"};
    QString text = header.toLower();
    text.replace(QStringLiteral("last-modified:"), QStringLiteral(" "));
    text.replace(QStringLiteral("last-modified"), QStringLiteral(" "));
    text.replace(QStringLiteral("gmt"), QStringLiteral(" "));
    text.replace(u',', u' ');
    int year = 0, month = 0, day = 0;
    QTime time(0, 0);
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    for (const QString &w : words) {
        for (int m = 0; m < 12; ++m) {
            if (w == QLatin1String(kMiesiaceAng[m]))
                month = m + 1;
        }
        bool isNumber = false;
        const int number = w.toInt(&isNumber);
        if (isNumber && number >= 1 && number <= 31)
            day = number;
        else if (isNumber && number >= 1999)
            year = number;
        if (w.count(u':') == 2) {
            const QStringList parts = w.split(u':');
            bool okH = false, okM = false, okS = false;
            const QTime t(parts[0].toInt(&okH), parts[1].toInt(&okM), parts[2].toInt(&okS));
            if (okH && okM && okS && t.isValid())
                time = t;
        }
    }
    const QDate date(year, month, day);
    if (year == 0 || month == 0 || day == 0 || !date.isValid())
        return QorDateTime();
    return QorDateTime::fromDateAndTime(date, time);
}

QString LiczbaRzymska(int n)
{
    if (n < 1 || n > 3999)
        return QString::number(n);
    static const struct { int value; const char *text; } kCzesci[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"},
        {50, "L"}, {40, "XL"}, {10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"},
    };
    QString out;
    for (const auto &c : kCzesci) {
        while (n >= c.value) {
            out += QLatin1String(c.text);
            n -= c.value;
        }
    }
    return out;
}

QorDateTime DataZTekstu(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QorDateTime();
    static const QRegularExpression dzienMiesiacRok(
        QStringLiteral("^([0-9]{1,2})([-./])([0-9]{1,2})\\2([0-9]{4})$"));
    static const QRegularExpression rokMiesiacDzien(QStringLiteral("^([0-9]{4})-([0-9]{1,2})-([0-9]{1,2})$"));
    static const QRegularExpression liczba(QStringLiteral("^[0-9]{8}$"));
    QRegularExpressionMatch m = dzienMiesiacRok.match(t);
    if (m.hasMatch())
        return QorDateTime::fromDate(QDate(m.captured(4).toInt(), m.captured(3).toInt(), m.captured(1).toInt()));
    m = rokMiesiacDzien.match(t);
    if (m.hasMatch())
        return QorDateTime::fromDate(QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()));
    if (liczba.match(t).hasMatch())
        return DataZLiczby(t.toLongLong());
    return QorDateTime();
}

QorDateTime DataZTekstuLubBlad(const QString &text)
{
    const QorDateTime date = DataZTekstu(text);
    if (date.isNull() && !text.trimmed().isEmpty())
        throw QorError(QStringLiteral("%1 nie jest datą!\nWpisz datę jako dzień-miesiąc-rok, "
                                      "np. 25-05-2003.")
                           .arg(text.trimmed()));
    return date;
}
