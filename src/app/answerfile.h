#pragma once
#include "base/messages.h"

#include <QList>
#include <QString>

// For tests that start the whole desktop program in a process of its own: when the
// environment variable WELORAT_TEST_ANSWERS names a file, the program answers its messages
// from that file instead of showing the message dialog. Nothing else reads that variable.
//
// The file is UTF-8, one expected request per line, in the order they must come:
//     <text the message contains><TAB>OK         answers OK / "&Tak"
//     <text the message contains><TAB>Anuluj     answers Cancel / "&Nie"
//     <text the message contains><TAB>Nie        answers "&Nie" of a question that also offers "Anuluj"
//     <text the pick list contains><TAB>#<n>     chooses line n of a pick list (#-1 cancels)
// A line beginning with "~" is a message that may come at any time, any number of times,
// or never (such as the warning about another program of the suite running meanwhile).
// Every message is also written to standard error. A request that is not the next one in
// the file, or of another kind, is answered Cancel (or -1) and counted as a failure; the
// program then ends with exit code 3, as it does when expected requests never came.
class AnswerFileSink : public MessageSink
{
public:
    explicit AnswerFileSink(const QString &path);

    MessageResult show(const MessageRequest &request) override;
    int pick(const PickRequest &request) override;
    QString input(const InputRequest &request) override;

    // True when every request was expected and every expected request came.
    bool passed() const { return m_failures == 0 && m_script.isEmpty(); }
    // The environment variable's file, or empty when it is not set.
    static QString pathFromEnvironment();

private:
    struct Step
    {
        QString contains;
        QString answer;
    };
    bool next(const QString &text, bool pick, Step *step);

    QList<Step> m_script;
    QList<Step> m_optional;
    int m_failures = 0;
};
