#pragma once
#include "base/messages.h"

#include <QList>
#include <QString>

// Answers the logic's messages, pick lists and input boxes from a script: each step names a
// text the message (or the pick list's caption, title and lines, or the input box's caption
// and prompt) must contain and the answer to give. An unexpected request fails the test; so
// does an expected one that never came. Installed for its lifetime.
class ScriptedMessages : public MessageSink
{
public:
    ScriptedMessages();
    ~ScriptedMessages() override;

    ScriptedMessages &expect(const QString &contains, MessageResult answer = MessageResult::Ok);
    // A pick list answered with the index (-1 cancels).
    ScriptedMessages &expectPick(const QString &contains, int index);
    // A multiple-choice pick list answered with the indexes (none cancels).
    ScriptedMessages &expectPickMany(const QString &contains, const QList<int> &indexes);
    // An input box answered with the text (a null QString cancels).
    ScriptedMessages &expectInput(const QString &contains, const QString &text);

    MessageResult show(const MessageRequest &request) override;
    int pick(const PickRequest &request) override;
    QList<int> pickMany(const PickRequest &request) override;
    QString input(const InputRequest &request) override;

    // Every message shown so far.
    const QList<MessageRequest> &shown() const { return m_shown; }
    int pending() const { return int(m_script.size()); }

private:
    enum class Kind { Message, Pick, PickMany, Input };
    struct Step
    {
        Kind kind;
        QString contains;
        MessageResult answer = MessageResult::Ok;
        int index = -1;
        QString text;
        QList<int> indexes;
    };
    bool next(Kind kind, const QString &text, Step *step);

    QList<Step> m_script;
    QList<MessageRequest> m_shown;
    MessageSink *m_previous;
};
