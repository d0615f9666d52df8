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
        ADD_FAILURE() << "expected message never shown: " << s.contains.toStdString();
}

ScriptedMessages &ScriptedMessages::expect(const QString &contains, MessageResult answer)
{
    m_script.append({contains, answer});
    return *this;
}

MessageResult ScriptedMessages::show(const MessageRequest &request)
{
    m_shown.append(request);
    const QString text = request.headline + QLatin1Char('\n') + request.detail;
    if (m_script.isEmpty()) {
        ADD_FAILURE() << "unexpected message: " << text.toStdString();
        return MessageResult::Cancel;
    }
    const Step step = m_script.takeFirst();
    EXPECT_TRUE(text.contains(step.contains))
        << "message: " << text.toStdString() << "\nexpected to contain: " << step.contains.toStdString();
    return step.answer;
}
