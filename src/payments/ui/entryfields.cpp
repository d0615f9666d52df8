#include "payments/ui/entryfields.h"

#include "base/qorerror.h"
#include "rules/amounts.h"
#include "rules/inputcheck.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

namespace {
// The date edit's "no date": its minimum, the first day of the program's dates.
const QDate kBrakDaty(1899, 12, 30);
} // namespace

QDateEdit *NowaData(const QString &name, bool optional)
{
    auto *e = new QDateEdit;
    e->setObjectName(name);
    e->setCalendarPopup(true);
    e->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    e->setMinimumDate(kBrakDaty);
    e->setDate(kBrakDaty);
    if (optional)
        e->setSpecialValueText(QStringLiteral("(brak)"));
    return e;
}

QorDateTime DataZPola(const QDateEdit *e)
{
    return e->date() == kBrakDaty ? QorDateTime() : QorDateTime::fromDate(e->date());
}

void UstawDatePola(QDateEdit *e, QorDateTime d)
{
    e->setDate(d.isNull() ? kBrakDaty : d.date());
}

QLineEdit *NowePole(const QString &name, int maxLength)
{
    auto *e = new QLineEdit;
    e->setObjectName(name);
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

QComboBox *NowaLista(const QString &name, bool editable)
{
    auto *c = new QComboBox;
    c->setObjectName(name);
    c->setEditable(editable);
    if (editable)
        c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

QLabel *NowaUwaga(const QString &text)
{
    auto *l = new QLabel(text);
    l->setWordWrap(true);
    return l;
}

void KolorPola(QWidget *w, bool ok)
{
    w->setStyleSheet(ok ? QString() : QStringLiteral("background-color: yellow;"));
}

Kwota KwotaZPola(const QLineEdit *e)
{
    const std::optional<Kwota> k = OdczytajKwote(e->text());
    return k ? *k : Kwota();
}

Kwota SprawdzonaKwotaZPola(const QLineEdit *e, const QString &pole)
{
    if (e->text().trimmed().isEmpty())
        return Kwota();
    const std::optional<Kwota> k = OdczytajKwote(e->text());
    if (!k)
        StopWith(QStringLiteral("%1 nie jest liczbą!\n%2").arg(e->text(), pole));
    if (k->units() < 0 || *k > Kwota::fromZlote(2147483647))
        StopWith(QStringLiteral("Nieprawidłowa kwota: %1\n%2 musi być liczbą od 0 do 2 147 483 647 zł.")
                     .arg(e->text(), pole));
    // A slip carries whole grosze: a typed fraction of a grosz is not rounded away unseen.
    if (!KwotaDoGrosza(e->text()))
        StopWith(QStringLiteral("Nieprawidłowa kwota: %1\n%2 może mieć najwyżej dwa miejsca po przecinku.")
                     .arg(e->text(), pole));
    return *k;
}
