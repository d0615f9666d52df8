#include "rules/qordatetime.h"

#include <cmath>

const QDate &QorDateTime::epoch()
{
    static const QDate d(1899, 12, 30);
    return d;
}

QorDateTime QorDateTime::fromDate(const QDate &date)
{
    if (!date.isValid())
        return QorDateTime();
    return QorDateTime(double(epoch().daysTo(date)));
}

QorDateTime QorDateTime::fromDateTime(const QDateTime &when)
{
    if (!when.isValid())
        return QorDateTime();
    const double days = double(epoch().daysTo(when.date()));
    const double fraction = double(when.time().msecsSinceStartOfDay()) / 86400000.0;
    // Before the epoch the fraction counts away from it, as in the original value.
    return QorDateTime(days < 0 ? days - fraction : days + fraction);
}

QorDateTime QorDateTime::fromDateAndTime(const QDate &date, const QTime &time)
{
    if (!date.isValid())
        return QorDateTime();
    const double days = double(epoch().daysTo(date));
    const double fraction = time.isValid() ? double(time.msecsSinceStartOfDay()) / 86400000.0 : 0.0;
    return QorDateTime(days < 0 ? days - fraction : days + fraction);
}

QorDateTime QorDateTime::now()
{
    return fromDateTime(QDateTime::currentDateTime());
}

QorDateTime QorDateTime::today()
{
    return fromDate(QDate::currentDate());
}

int QorDateTime::day() const
{
    return int(std::trunc(m_value));
}

QDate QorDateTime::date() const
{
    if (isNull() || !std::isfinite(m_value) || std::fabs(m_value) > 3.0e6)
        return QDate();
    return epoch().addDays(day());
}

QTime QorDateTime::time() const
{
    if (!date().isValid())
        return QTime();
    const double fraction = std::fabs(m_value - std::trunc(m_value));
    const int ms = int(std::llround(fraction * 86400000.0));
    return QTime::fromMSecsSinceStartOfDay(qMin(ms, 86399999));
}

QDateTime QorDateTime::dateTime() const
{
    const QDate d = date();
    if (!d.isValid())
        return QDateTime();
    return QDateTime(d, time());
}
