#include "support/scriptedmessages.h"

#include <gtest/gtest.h>

ScriptedMessages::ScriptedMessages() : m_previous(CurrentMessageSink())
{
    SetMessageSink(this);
}

ScriptedMessages::~ScriptedMessages()
{
    SetMessageSink(m_previous);
    for (const Step &s : m_script)
        ADD_FAILURE() << "expected request never came: " << s.contains.toStdString();
}

ScriptedMessages &ScriptedMessages::expect(const QString &contains, MessageResult answer)
{
    m_script.append({Kind::Message, contains, answer, -1, QString(), {}});
    return *this;
}

ScriptedMessages &ScriptedMessages::expectPick(const QString &contains, int index)
{
    m_script.append({Kind::Pick, contains, MessageResult::Ok, index, QString(), {}});
    return *this;
}

ScriptedMessages &ScriptedMessages::expectPickMany(const QString &contains, const QList<int> &indexes)
{
    m_script.append({Kind::PickMany, contains, MessageResult::Ok, -1, QString(), indexes});
    return *this;
}

ScriptedMessages &ScriptedMessages::expectInput(const QString &contains, const QString &text)
{
    m_script.append({Kind::Input, contains, MessageResult::Ok, -1, text, {}});
    return *this;
}

bool ScriptedMessages::next(Kind kind, const QString &text, Step *step)
{
    if (m_script.isEmpty()) {
        ADD_FAILURE() << "unexpected request: " << text.toStdString();
        return false;
    }
    *step = m_script.takeFirst();
    EXPECT_EQ(int(step->kind), int(kind)) << "request of another kind: " << text.toStdString();
    EXPECT_TRUE(text.contains(step->contains))
        << "request: " << text.toStdString() << "\nexpected to contain: " << step->contains.toStdString();
    return step->kind == kind;
}

MessageResult ScriptedMessages::show(const MessageRequest &request)
{
    m_shown.append(request);
    Step step;
    if (!next(Kind::Message, request.headline + QLatin1Char('\n') + request.detail, &step))
        return MessageResult::Cancel;
    EXPECT_TRUE(step.answer != MessageResult::No || request.withNo)
        << "\"Nie\" answered to a message without that button: " << request.headline.toStdString();
    return step.answer;
}

namespace {
QString pickText(const PickRequest &request)
{
    return request.caption + QLatin1Char('\n') + request.title + QLatin1Char('\n') + request.lines.join(QLatin1Char('\n'));
}
} // namespace

int ScriptedMessages::pick(const PickRequest &request)
{
    Step step;
    if (!next(Kind::Pick, pickText(request), &step))
        return -1;
    return step.index;
}

QList<int> ScriptedMessages::pickMany(const PickRequest &request)
{
    Step step;
    if (!next(Kind::PickMany, pickText(request), &step))
        return {};
    return step.indexes;
}

QString ScriptedMessages::input(const InputRequest &request)
{
    Step step;
    if (!next(Kind::Input, request.caption + QLatin1Char('\n') + request.prompt, &step))
        return request.defaultText;
    return step.text.isNull() ? request.defaultText : step.text;
}
