#include "base/messageformat.h"

namespace {
bool isMark(QChar c)
{
    return c == QLatin1Char('!') || c == QLatin1Char('*') || c == QLatin1Char('%') || c == QLatin1Char('?');
}
} // namespace

MessageIcon MessageIconFor(const QString &caption, const QString &headline)
{
    // Later rules win, as in the order the dialog applies them.
    MessageIcon icon = MessageIcon::Information;
    if (caption.contains(QLatin1Char('!')) || headline.contains(QLatin1Char('!')))
        icon = MessageIcon::Exclamation;
    if (caption.startsWith(QLatin1Char('%')) || headline.startsWith(QLatin1Char('%')))
        icon = MessageIcon::Stop;
    if (caption.contains(QLatin1Char('?')) || headline.contains(QLatin1Char('?')))
        icon = MessageIcon::Question;
    return icon;
}

QString StripMessageMarks(const QString &text)
{
    if (text.size() <= 1)
        return text;
    qsizetype i = 0;
    while (i < text.size() - 1 && isMark(text.at(i)))
        ++i;
    return text.mid(i);
}

bool IsQuestion(const QString &caption, const QString &headline)
{
    Q_UNUSED(caption);
    return headline.contains(QLatin1Char('?'));
}

static QString markupLines(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QString out;
    for (QChar c : text) {
        if (c == QLatin1Char('\n'))
            out += QStringLiteral("<br>");
        else if (c.unicode() < 32 || c == QLatin1Char('\r'))
            out += QLatin1Char(' ');
        else
            out += c;
    }
    return out;
}

QString MessageLabelText(const QString &headline, const QString &detail)
{
    const QString h = markupLines(StripMessageMarks(headline));
    if (detail.isEmpty())
        return h;
    return QStringLiteral("<b>") + h + QStringLiteral("</b><br>   ") + markupLines(detail);
}

bool MessageHasCancel(const QString &caption, const QString &headline, const QString &detail)
{
    return IsQuestion(caption, headline) || !detail.isEmpty();
}

QString PressToCloseText(const QString &caption, const QString &headline, const QString &detail)
{
    if (IsQuestion(caption, headline))
        return QStringLiteral("Naciśnij Tak lub Nie, aby zakończyć.");
    if (MessageHasCancel(caption, headline, detail))
        return QStringLiteral("Naciśnij OK lub Anuluj, aby zakończyć.");
    return QStringLiteral("Naciśnij OK, aby zakończyć.");
}

QString CountdownText(int ticks, int counter)
{
    return QStringLiteral("okienko zniknie za %1 sek.\r\n(możesz zamknąć je sam)")
        .arg((ticks - counter) / kMessageTicksPerSecond + 1);
}

bool MessageClosesItself(const QString &caption, const QString &headline, const QString &detail,
                         int seconds)
{
    // A question waits for its answer however long it takes; only messages that inform or
    // warn close themselves.
    return seconds > 0 && !MessageHasCancel(caption, headline, detail);
}
