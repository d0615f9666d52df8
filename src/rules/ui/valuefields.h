// TqorPoleKwoty, TqorPoleDaty — the one-line fields for an amount and for a date.
#pragma once
// The fields every window uses for amounts and dates. Each keeps what the user typed and
// reads it strictly: a text it cannot read is refused and never taken as another value. The
// field is marked yellow and its tooltip says why; the window that needs the value asks for
// it with the field's name and stops with that reason.
#include "rules/kwota.h"
#include "rules/qordatetime.h"

#include <QLineEdit>
#include <QPointer>

#include <optional>

class QCalendarWidget;

// Marks a field white when it is accepted, yellow (with the reason as its tooltip) when not.
void OznaczPole(QWidget *field, bool accepted, const QString &reason = QString());

// An amount in złoty: digits, a decimal comma (or dot), spaces between groups, "zł" after
// it; nothing else.
class TqorPoleKwoty : public QLineEdit
{
    Q_OBJECT
public:
    explicit TqorPoleKwoty(QWidget *parent = nullptr);

    // The amount the text reads as: 0 for an empty field, nothing for a text that is not an
    // amount.
    std::optional<Kwota> kwota() const;
    bool pusta() const;
    // Why the text is not an amount; empty when it is one.
    QString powod() const;
    // The amount, from `od` to `do_`; otherwise stops with the reason naming the field.
    Kwota sprawdzonaKwota(const QString &pole, Kwota od, Kwota do_) const;
    // Any amount the text reads as; otherwise stops with the reason naming the field.
    Kwota sprawdzonaKwota(const QString &pole) const;
    // Shows the amount in the program's display form ("1 234,56 zł").
    void setKwota(Kwota kwota);
    // Decimals the field takes: 2 (grosze) unless it shows exact stored amounts (4).
    void setMiejscPoPrzecinku(int miejsc);

private:
    void check();
    int m_miejsc = 2;
};

// A date: "dd-mm-yyyy" (also with "." or "/"), "yyyy-mm-dd" or "yyyymmdd", shown in the
// program's form ("5-01-2020"). An optional field may stay empty (no date). Up and Down
// step a day (an empty field starts at today), Page Up and Page Down a month; the button in
// the field, Alt+Down or F4 open a calendar at the field's date (today when it has none).
class TqorPoleDaty : public QLineEdit
{
    Q_OBJECT
public:
    explicit TqorPoleDaty(bool opcjonalna = false, QWidget *parent = nullptr);

    bool opcjonalna() const { return m_optional; }
    // The date typed; 0 when the field is empty or does not hold a date.
    QorDateTime data() const;
    QDate date() const { return data().date(); }
    // Why the text is not a date (for a required field also when it is empty); empty when it
    // is one.
    QString powod() const;
    // The date (0 for an empty optional field); otherwise stops with the reason naming the
    // field.
    QorDateTime sprawdzonaData(const QString &pole) const;
    void setData(QorDateTime data); // 0 empties the field
    void setDate(const QDate &date);

    void pokazKalendarz();
    // The calendar while it is open, else nullptr.
    QCalendarWidget *kalendarz() const;

signals:
    // The date the field reads changed (typed, stepped or picked in the calendar).
    void dataZmieniona();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void check();
    void step(int days, int months);

    bool m_optional;
    QorDateTime m_last;
    QPointer<QCalendarWidget> m_calendar;
};
