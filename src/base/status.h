#pragma once
#include <QDateTime>
#include <QString>

// The status window shown while data are read and long work runs. Logic calls these
// functions; the desktop program installs the window, elsewhere they do nothing.

class StatusSink
{
public:
    virtual ~StatusSink() = default;
    virtual void showStatus(const QString &text) = 0;
    virtual void showProgress(int position, int maximum, const QString &estimate) = 0;
    virtual void hideStatus() = 0;
};

void SetStatusSink(StatusSink *sink); // not owned; nullptr switches the window off

// Puts the text in the status line and remembers the start time.
void ShowStatus(const QString &text);
// Shows the bar at position of 0..maximum with the estimate of the remaining time.
void ShowProgress(int position, int maximum);
void HideStatus();

// The status line and bar of one long task: the bar moves in hundredths (so a long task
// does not spend its time redrawing it) and reaches the end; the window hides when the
// object ends, also when the task stops with an error.
class StatusProgress
{
public:
    StatusProgress(const QString &text, int total);
    ~StatusProgress();
    StatusProgress(const StatusProgress &) = delete;
    StatusProgress &operator=(const StatusProgress &) = delete;
    void step(int done);

private:
    int m_total;
    int m_hundredths = -1;
};

// "jeszcze ok. " and the remaining time in words, computed as
// elapsed × (maximum / position) − elapsed; empty unless position > 3, position is below
// 90 % of maximum and the work started today.
QString StatusEstimate(const QDateTime &started, const QDateTime &now, int position, int maximum);
