// StatusWindow — the status window shown while data are read or written.
#pragma once
#include "base/status.h"

#include <QTimer>
#include <QWidget>

class QLabel;
class QProgressBar;

// The borderless status window centred on the screen: product name, description, version,
// a status line, a progress bar and the estimate of the remaining time.
class StatusWindow : public QWidget, public StatusSink
{
    Q_OBJECT
public:
    StatusWindow();

    void showStatus(const QString &text) override;
    void showProgress(int position, int maximum, const QString &estimate) override;
    void hideStatus() override;

    QString statusText() const;
    QString estimateText() const;

private:
    void centre();
    QLabel *m_status;
    QLabel *m_estimate;
    QProgressBar *m_bar;
    QTimer m_hideTimer;
};
