#pragma once
#include <QDate>
#include <QDateTime>

// The program's date-time value: days since 30 December 1899, the fraction being the time
// of day. 0 means "no date". Stored in data files as an 8-byte IEEE double.
class QorDateTime
{
public:
    constexpr QorDateTime() = default;
    static constexpr QorDateTime fromValue(double days) { return QorDateTime(days); }
    static QorDateTime fromDate(const QDate &date);          // invalid date gives 0
    static QorDateTime fromDateTime(const QDateTime &when);  // invalid gives 0
    static QorDateTime fromDay(int dayNumber) { return QorDateTime(double(dayNumber)); }
    // The date with the time of day, taken as written (no time zone, no daylight-saving
    // gap); an invalid date gives 0, an invalid time counts as midnight.
    static QorDateTime fromDateAndTime(const QDate &date, const QTime &time);
    static QorDateTime now();
    static QorDateTime today();

    constexpr double value() const { return m_value; }
    constexpr bool isNull() const { return m_value == 0.0; }
    // The whole day number (the date without the time).
    int day() const;
    QDate date() const;          // invalid for 0
    QTime time() const;          // the time of day, to the millisecond; invalid for 0
    QDateTime dateTime() const;  // invalid for 0; local time, to the millisecond

    constexpr bool operator==(const QorDateTime &o) const { return m_value == o.m_value; }
    constexpr bool operator<(const QorDateTime &o) const { return m_value < o.m_value; }

    static const QDate &epoch(); // 1899-12-30

private:
    constexpr explicit QorDateTime(double v) : m_value(v) {}
    double m_value = 0.0;
};
