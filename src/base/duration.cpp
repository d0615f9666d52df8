#include "base/duration.h"

QString CzasTrwania(qint64 milliseconds)
{
    if (milliseconds < 0)
        milliseconds = 0;
    const qint64 h = milliseconds / 3600000;
    const qint64 m = milliseconds / 60000 % 60;
    const qint64 s = milliseconds / 1000 % 60;
    const qint64 ms = milliseconds % 1000;
    QString out;
    if (h > 0)
        out += QString::number(h) + QStringLiteral(" godz. ");
    if (m > 0)
        out += QString::number(m) + QStringLiteral(" min. ");
    if (h != 0 || m != 0 || s > 1) {
        out += QString::number(s) + QStringLiteral(" sek. ");
    } else if (ms > 0) {
        // Below two seconds the hundredths count; halves round up, and 995 ms and more
        // carry into the next whole second.
        qint64 hundredths = (ms + 5) / 10;
        qint64 whole = s;
        if (hundredths >= 100) {
            whole += 1;
            hundredths -= 100;
        }
        out += QStringLiteral("%1,%2 sek. ").arg(whole).arg(hundredths, 2, 10, QLatin1Char('0'));
    } else {
        out += QString::number(s) + QStringLiteral(" sek. ");
    }
    return out.trimmed();
}
