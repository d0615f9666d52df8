// TeQorWarningDialog — the message dialog every question, warning and stop goes through.
#pragma once
#include "base/messages.h"

#include <QDialog>
#include <QTimer>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QToolButton;

// The message dialog every message and question of the program passes through: an icon
// chosen by the marks, the text as mark-up, "&OK" (or "&Tak") and "&Anuluj" (or "&Nie"; a
// question with three answers has "&Tak", "&Nie" and "&Anuluj"), the "nie pokazuj więcej
// takich informacji" box, the "?" information label and, for a message that only informs or
// warns, a countdown after which it closes itself as OK and
// is written to "!Stracone komunikaty.log".
class TeQorWarningDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TeQorWarningDialog(const MessageRequest &request, QWidget *parent = nullptr);
    // The dialog's result for "&Nie" of a question with three answers.
    static constexpr int kAnswerNo = 2;

    QString labelText() const;
    QString okCaption() const;
    bool cancelVisible() const;
    bool countdownRunning() const { return m_timer.isActive(); }
    bool closedItself() const { return m_closedItself; }
    int ticks() const { return m_ticks; }
    // One tick of the countdown (the timer calls it every 200 ms).
    void tick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void stopCountdown();

    MessageRequest m_request;
    QLabel *m_text;
    QLabel *m_countdown;
    QProgressBar *m_progress;
    QToolButton *m_stop;
    QCheckBox *m_dontShow;
    QPushButton *m_ok;
    QPushButton *m_no;
    QPushButton *m_cancel;
    QTimer m_timer;
    int m_ticks = -1;
    int m_counter = 0;
    bool m_closedItself = false;
};

// Answers the logic's messages with the dialog, its pick lists with the pick dialog and its
// text questions with the input box.
class WarningDialogSink : public MessageSink
{
public:
    MessageResult show(const MessageRequest &request) override;
    int pick(const PickRequest &request) override;
    QList<int> pickMany(const PickRequest &request) override;
    QString input(const InputRequest &request) override;
};

// Whether the last message shown closed itself.
bool LastMessageClosedItself();
