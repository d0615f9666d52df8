#include "app/answerfile.h"

#include <QFile>

#include <cstdio>

namespace {
void say(const QString &text)
{
    std::fputs(text.toUtf8().constData(), stderr);
    std::fputc('\n', stderr);
}
} // namespace

AnswerFileSink::AnswerFileSink(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        say(QStringLiteral("Nie mogę odczytać pliku odpowiedzi: ") + path);
        ++m_failures;
        return;
    }
    for (const QByteArray &raw : f.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).remove(QLatin1Char('\r'));
        if (line.trimmed().isEmpty())
            continue;
        const qsizetype tab = line.lastIndexOf(QLatin1Char('\t'));
        if (tab < 0) {
            say(QStringLiteral("Wiersz bez odpowiedzi w pliku odpowiedzi: ") + line);
            ++m_failures;
            continue;
        }
        if (line.startsWith(QLatin1Char('~')))
            m_optional.append({line.mid(1, tab - 1), line.mid(tab + 1).trimmed()});
        else
            m_script.append({line.left(tab), line.mid(tab + 1).trimmed()});
    }
}

QString AnswerFileSink::pathFromEnvironment()
{
    return qEnvironmentVariable("WELORAT_TEST_ANSWERS");
}

bool AnswerFileSink::next(const QString &text, bool pick, Step *step)
{
    say(text);
    for (const Step &optional : m_optional) {
        if (optional.answer.startsWith(QLatin1Char('#')) == pick && text.contains(optional.contains)) {
            *step = optional;
            return true;
        }
    }
    if (m_script.isEmpty()) {
        say(QStringLiteral("NIEOCZEKIWANY KOMUNIKAT"));
        ++m_failures;
        return false;
    }
    *step = m_script.takeFirst();
    const bool isPick = step->answer.startsWith(QLatin1Char('#'));
    if (isPick != pick || !text.contains(step->contains)) {
        say(QStringLiteral("NIEOCZEKIWANY KOMUNIKAT; oczekiwany: ") + step->contains);
        ++m_failures;
        return false;
    }
    return true;
}

MessageResult AnswerFileSink::show(const MessageRequest &request)
{
    Step step;
    if (!next(request.headline + QLatin1Char('\n') + request.detail, false, &step))
        return MessageResult::Cancel;
    if (step.answer.compare(QStringLiteral("OK"), Qt::CaseInsensitive) == 0)
        return MessageResult::Ok;
    if (request.withNo && step.answer.compare(QStringLiteral("Nie"), Qt::CaseInsensitive) == 0)
        return MessageResult::No;
    return MessageResult::Cancel;
}

int AnswerFileSink::pick(const PickRequest &request)
{
    Step step;
    const QString text = request.caption + QLatin1Char('\n') + request.title + QLatin1Char('\n')
                         + request.lines.join(QLatin1Char('\n'));
    if (!next(text, true, &step))
        return -1;
    bool ok = false;
    const int index = step.answer.mid(1).toInt(&ok);
    return ok ? index : -1;
}

QString AnswerFileSink::input(const InputRequest &request)
{
    // Input boxes are not part of any start-up; one here is unexpected.
    say(request.caption + QLatin1Char('\n') + request.prompt);
    say(QStringLiteral("NIEOCZEKIWANE OKNO WPROWADZANIA TEKSTU"));
    ++m_failures;
    return request.defaultText;
}
