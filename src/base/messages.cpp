#include "base/messages.h"

#include "base/qorerror.h"
#include "base/settings.h"

#include <algorithm>
#include <cstdio>

namespace {

class StderrSink : public MessageSink
{
public:
    MessageResult show(const MessageRequest &r) override
    {
        QString text = r.headline;
        if (!r.detail.isEmpty())
            text += QLatin1Char('\n') + r.detail;
        std::fputs(text.toUtf8().constData(), stderr);
        std::fputc('\n', stderr);
        return MessageResult::Ok;
    }
    int pick(const PickRequest &request) override { return request.startIndex; }
    QString input(const InputRequest &request) override { return request.defaultText; }
};

MessageSink *&sinkSlot()
{
    static MessageSink *sink = nullptr;
    return sink;
}

} // namespace

void SetMessageSink(MessageSink *sink)
{
    sinkSlot() = sink;
}

MessageSink *CurrentMessageSink()
{
    static StderrSink fallback;
    return sinkSlot() ? sinkSlot() : &fallback;
}

QString ApplicationTitle()
{
    return QStringLiteral("Welorat Plus");
}

void SplitMessage(const QString &message, QString *headline, QString *detail)
{
    QString m = message;
    m.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const qsizetype nl = m.indexOf(QLatin1Char('\n'));
    *headline = nl < 0 ? m : m.left(nl);
    *detail = nl < 0 ? QString() : m.mid(nl + 1);
}

MessageResult ShowMessageDialog(const MessageRequest &request)
{
    if (request.seconds == 0)
        return MessageResult::Ok;
    if (request.offerDontShow && !request.dontShowKey.isEmpty()
        && RegReadBool(QStringLiteral("DontShowAgain"), request.dontShowKey, false))
        return MessageResult::Ok;
    MessageRequest r = request;
    r.headline.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    r.detail.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (r.caption.isEmpty())
        r.caption = ApplicationTitle();
    return CurrentMessageSink()->show(r);
}

static bool askWith(const QString &message, const QString &extraDetail, const QString &key, bool question = true)
{
    MessageRequest r;
    r.question = question;
    SplitMessage(message, &r.headline, &r.detail);
    if (!extraDetail.isEmpty())
        r.detail = r.detail.isEmpty() ? extraDetail : r.detail + QLatin1Char('\n') + extraDetail;
    r.dontShowKey = key;
    r.offerDontShow = !key.isEmpty();
    return ShowMessageDialog(r) == MessageResult::Ok;
}

bool Ask(const QString &message)
{
    return askWith(message, QString(), QString());
}

bool AskDetailed(const QString &message, const QString &detail)
{
    return askWith(message, detail, QString());
}

bool AskOnce(const QString &message, const QString &key)
{
    return askWith(message, QString(), key);
}

MessageResult AskYesNoCancel(const QString &message)
{
    MessageRequest r;
    SplitMessage(message, &r.headline, &r.detail);
    if (!r.headline.contains(QLatin1Char('?')))
        r.headline.prepend(QLatin1Char('?'));
    r.withNo = true;
    return ShowMessageDialog(r);
}

void Inform(const QString &message)
{
    const bool marked = message.startsWith(QLatin1Char('*')) || message.startsWith(QLatin1Char('!'))
                        || message.startsWith(QLatin1Char('%'));
    askWith(marked ? message : QLatin1Char('*') + message, QString(), QString(), false);
}

void StopWith(const QString &message)
{
    throw QorError(message.startsWith(QLatin1Char('%')) ? message : QLatin1Char('%') + message);
}

void InternalError(int code)
{
    throw QorError(QStringLiteral("%Błąd wewnętrzny %1").arg(code));
}

// A pick request for the lines; an empty list stops, since there is nothing to choose.
static PickRequest pickRequest(const QStringList &lines, const QString &caption, const QString &title)
{
    if (lines.isEmpty())
        StopWith(QStringLiteral("Niestety, nie ma z czego wybierać. Lista jest pusta!\r\n") + caption);
    PickRequest r;
    r.lines = lines;
    r.caption = caption;
    r.title = title;
    return r;
}

int PickFromList(const QStringList &lines, const QString &caption, const QString &title, int startIndex)
{
    PickRequest r = pickRequest(lines, caption, title);
    r.startIndex = startIndex;
    const int chosen = CurrentMessageSink()->pick(r);
    return chosen >= 0 && chosen < lines.size() ? chosen : -1;
}

QString PickTextFromList(const QStringList &lines, const QString &caption, const QString &title,
                         const QString &preselected)
{
    const int start = int(lines.indexOf(preselected));
    const int chosen = PickFromList(lines, caption, title, start);
    if (chosen >= 0)
        return lines.at(chosen);
    return start >= 0 ? preselected : QString();
}

QList<int> MessageSink::pickMany(const PickRequest &request)
{
    const int chosen = pick(request);
    return chosen >= 0 ? QList<int>{chosen} : QList<int>{};
}

QList<int> PickManyFromList(const QStringList &lines, const QString &caption, const QString &title)
{
    PickRequest r = pickRequest(lines, caption, title);
    r.multiple = true;
    QList<int> chosen;
    for (int i : CurrentMessageSink()->pickMany(r))
        if (i >= 0 && i < lines.size() && !chosen.contains(i))
            chosen << i;
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

bool ShowListInfo(const QStringList &lines, const QString &caption, const QString &title)
{
    PickRequest r = pickRequest(lines, caption, title);
    r.infoOnly = true;
    return CurrentMessageSink()->pick(r) >= 0;
}

QString InputText(const QString &caption, const QString &prompt, const QString &defaultText)
{
    return CurrentMessageSink()->input({caption, prompt, defaultText});
}

void ConfirmByTyping(const QString &caption, const QString &prompt, const QString &word)
{
    const QString typed = InputText(caption, QLatin1Char('#') + prompt, QString());
    if (typed.compare(word, Qt::CaseInsensitive) != 0)
        StopWith(QStringLiteral("Nie wpisałeś żądanego tekstu, przerwano."));
}
