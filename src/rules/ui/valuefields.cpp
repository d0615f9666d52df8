/*
 * Implements the amount and date fields and the yellow marking they share. Each field connects its
 * own textChanged to a private check, which re-reads the whole text and calls OznaczPole, so the
 * marking follows typing and setText alike. Readers such as kwota, powod and data parse the
 * current text again on every call. The date field also remembers the last date it read, so it
 * signals only real changes, and it holds at most one calendar popup at a time through a guarded
 * pointer.
 */
#include "rules/ui/valuefields.h"

#include "base/qorerror.h"
#include "rules/amounts.h"
#include "rules/dates.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

void OznaczPole(QWidget *field, bool accepted, const QString &reason)
{
    // An empty style sheet and tooltip give the field back its default look, so accepting a value
    // also removes an earlier marking.
    field->setStyleSheet(accepted ? QString() : QStringLiteral("background-color: yellow;"));
    field->setToolTip(accepted ? QString() : reason);
}

// ---------------------------------------------------------------- TqorPoleKwoty

TqorPoleKwoty::TqorPoleKwoty(QWidget *parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::textChanged, this, &TqorPoleKwoty::check);
}

std::optional<Kwota> TqorPoleKwoty::kwota() const
{
    return OdczytajKwotePola(text(), m_miejsc).kwota;
}

bool TqorPoleKwoty::pusta() const
{
    return text().trimmed().isEmpty();
}

QString TqorPoleKwoty::powod() const
{
    return OdczytajKwotePola(text(), m_miejsc).powod;
}

Kwota TqorPoleKwoty::sprawdzonaKwota(const QString &pole, Kwota od, Kwota do_) const
{
    const KwotaPola k = OdczytajKwotePola(text(), m_miejsc);
    if (!k.kwota)
        StopWith(QStringLiteral("%1: %2").arg(pole, k.powod));
    // Both bounds are inclusive: a value equal to od or do_ passes.
    if (*k.kwota < od || *k.kwota > do_)
        StopWith(QStringLiteral("Nieprawidłowa kwota: %1\n%2 musi być liczbą od %3 do %4.")
                     .arg(text().trimmed(), pole, KwotaTekstem(od), KwotaTekstem(do_)));
    return *k.kwota;
}

Kwota TqorPoleKwoty::sprawdzonaKwota(const QString &pole) const
{
    const KwotaPola k = OdczytajKwotePola(text(), m_miejsc);
    if (!k.kwota)
        StopWith(QStringLiteral("%1: %2").arg(pole, k.powod));
    return *k.kwota;
}

void TqorPoleKwoty::setMiejscPoPrzecinku(int miejsc)
{
    m_miejsc = miejsc;
    // Re-marks the current text, because whether it is accepted may depend on the number of
    // decimals.
    check();
}

void TqorPoleKwoty::setKwota(Kwota kwota)
{
    setText(KwotaTekstem(kwota));
}

void TqorPoleKwoty::check()
{
    const KwotaPola k = OdczytajKwotePola(text(), m_miejsc);
    OznaczPole(this, k.kwota.has_value(), k.powod);
}

// ---------------------------------------------------------------- TqorPoleDaty

namespace {

// A small calendar sheet for the button in the field.
QIcon calendarIcon()
{
    // Drawn at run time on a transparent 16×16 pixmap: a framed sheet, a red strip along the top
    // and two rows of three dots.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QColor(70, 70, 70));
    p.setBrush(Qt::white);
    p.drawRect(1, 2, 13, 12);
    p.fillRect(2, 3, 12, 3, QColor(170, 20, 20));
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            p.fillRect(3 + column * 4, 8 + row * 3, 2, 2, QColor(70, 70, 70));
    return QIcon(pixmap);
}

} // namespace

TqorPoleDaty::TqorPoleDaty(bool opcjonalna, QWidget *parent) : QLineEdit(parent), m_optional(opcjonalna)
{
    setPlaceholderText(opcjonalna ? QStringLiteral("(brak)") : QStringLiteral("dd-mm-rrrr"));
    QAction *open = addAction(calendarIcon(), QLineEdit::TrailingPosition);
    open->setToolTip(QStringLiteral("Kalendarz (Alt+strzałka w dół)"));
    connect(open, &QAction::triggered, this, &TqorPoleDaty::pokazKalendarz);
    connect(this, &QLineEdit::textChanged, this, &TqorPoleDaty::check);
    // A whole date and the calendar button always fit, however tight the row.
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("30-12-2026")) + 2 * sizeHint().height());
    // Sets the marking and m_last for the starting text, because no textChanged has fired yet.
    check();
}

QorDateTime TqorPoleDaty::data() const
{
    return OdczytajDatePola(text()).data;
}

QString TqorPoleDaty::powod() const
{
    const DataPola d = OdczytajDatePola(text());
    // Only a required field turns an empty text into a reason; for an optional empty field the
    // parser's own reason is returned.
    if (d.pusta && !m_optional)
        return QStringLiteral("Wpisz datę jako dzień-miesiąc-rok, np. 25-05-2003.");
    return d.powod;
}

QorDateTime TqorPoleDaty::sprawdzonaData(const QString &pole) const
{
    // Because this goes through powod, an empty required field stops here, while an empty optional
    // one goes on to data().
    const QString why = powod();
    if (!why.isEmpty())
        StopWith(QStringLiteral("%1: %2").arg(pole, why));
    return data();
}

void TqorPoleDaty::setData(QorDateTime data)
{
    setText(data.isNull() ? QString() : DataTekstem(data));
}

void TqorPoleDaty::setDate(const QDate &date)
{
    setData(QorDateTime::fromDate(date));
}

void TqorPoleDaty::check()
{
    const QString why = powod();
    // An empty required field is not marked until something was typed into it.
    OznaczPole(this, why.isEmpty() || text().trimmed().isEmpty(), why);
    const QorDateTime now = data();
    // dataZmieniona fires only when the date read differs from m_last; keystrokes that leave the
    // read date unchanged emit nothing.
    if (!(now == m_last)) {
        m_last = now;
        emit dataZmieniona();
    }
}

void TqorPoleDaty::step(int days, int months)
{
    // A text that is not a date is never replaced by stepping: the user sees why first.
    const DataPola d = OdczytajDatePola(text());
    // The parser's reason is used here, not powod(), so an empty required field can still be
    // stepped.
    if (!d.powod.isEmpty())
        return;
    // An empty field is set to today without stepping. Otherwise months are added first, then
    // days, and QDate::addMonths keeps the day inside the month: 31-01-2020 with Page Up gives
    // 29-02-2020.
    const QDate from = d.pusta ? QDate::currentDate() : d.data.date();
    const QDate to = d.pusta ? from : from.addMonths(months).addDays(days);
    // A date that QorDateTime reads as null is not set, so the field keeps its text.
    if (!QorDateTime::fromDate(to).isNull())
        setDate(to);
}

void TqorPoleDaty::keyPressEvent(QKeyEvent *event)
{
    // The keypad flag is dropped so that the arrow and page keys of the numeric keypad act like
    // the main ones.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Down && mods == Qt::AltModifier) || (event->key() == Qt::Key_F4 && mods == Qt::NoModifier)) {
        pokazKalendarz();
        return;
    }
    if (mods == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Up: step(1, 0); return;
        case Qt::Key_Down: step(-1, 0); return;
        case Qt::Key_PageUp: step(0, 1); return;
        case Qt::Key_PageDown: step(0, -1); return;
        default: break;
        }
    }
    QLineEdit::keyPressEvent(event);
}

QCalendarWidget *TqorPoleDaty::kalendarz() const
{
    // The QPointer becomes null once the popup closes, because the popup deletes itself on close.
    return m_calendar.data();
}

void TqorPoleDaty::pokazKalendarz()
{
    // Only one popup at a time: a request while one is open does nothing.
    if (m_calendar)
        return;
    auto *calendar = new QCalendarWidget(this);
    // As a popup it closes when the user clicks elsewhere, and WA_DeleteOnClose then frees it.
    calendar->setWindowFlags(Qt::Popup);
    calendar->setAttribute(Qt::WA_DeleteOnClose);
    calendar->setFirstDayOfWeek(Qt::Monday);
    calendar->setGridVisible(true);
    const QDate shown = data().isNull() ? QDate::currentDate() : data().date();
    calendar->setSelectedDate(shown);
    calendar->setCurrentPage(shown.year(), shown.month());
    connect(calendar, &QCalendarWidget::activated, this, [this, calendar](const QDate &day) {
        setDate(day);
        calendar->close();
        setFocus();
    });
    // Forwarding clicked to activated lets a single click pick the day, not only a double click or
    // Enter.
    connect(calendar, &QCalendarWidget::clicked, calendar, &QCalendarWidget::activated);
    m_calendar = calendar;
    calendar->adjustSize();
    calendar->move(mapToGlobal(QPoint(0, height())));
    calendar->show();
    calendar->setFocus();
}
