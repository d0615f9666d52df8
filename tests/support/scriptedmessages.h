#pragma once
#include "app/messages.h"

#include <QList>
#include <QString>

// Answers the logic's messages from a script: each expected message names a text its
// headline or detail must contain and the answer to give. An unexpected message fails the
// test; so does an expected one that never came. Installed for its lifetime.
class ScriptedMessages : public MessageSink
{
public:
    ScriptedMessages();
    ~ScriptedMessages() override;

    ScriptedMessages &expect(const QString &contains, MessageResult answer = MessageResult::Ok);
    MessageResult show(const MessageRequest &request) override;

    // Every message shown so far.
    const QList<MessageRequest> &shown() const { return m_shown; }
    int pending() const { return int(m_script.size()); }

private:
    struct Step
    {
        QString contains;
        MessageResult answer;
    };
    QList<Step> m_script;
    QList<MessageRequest> m_shown;
    MessageSink *m_previous;
};
