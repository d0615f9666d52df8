#pragma once
#include "app/messages.h"

// Shows the logic layer's messages in a message box: the marks of the headline choose the
// icon and the buttons ("?" asks with "&Tak" and "&Nie").
class MessageBoxSink : public MessageSink
{
public:
    MessageResult show(const MessageRequest &request) override;
};

// The headline without its leading marks ("!", "*", "%"); a text of one character keeps it.
QString StripMessageMarks(const QString &text);
