#include "base/status.h"

#include "base/duration.h"

namespace {
struct State
{
    StatusSink *sink = nullptr;
    QDateTime started;
};
State &state()
{
    static State s;
    return s;
}
} // namespace

void SetStatusSink(StatusSink *sink)
{
    state().sink = sink;
}

void ShowStatus(const QString &text)
{
    state().started = QDateTime::currentDateTime();
    if (state().sink)
        state().sink->showStatus(text + QLatin1Char(' '));
}

void ShowProgress(int position, int maximum)
{
    if (!state().sink)
        return;
    if (!state().started.isValid())
        state().started = QDateTime::currentDateTime();
    state().sink->showProgress(position, maximum,
                               StatusEstimate(state().started, QDateTime::currentDateTime(), position, maximum));
}

void HideStatus()
{
    if (state().sink)
        state().sink->hideStatus();
}

StatusProgress::StatusProgress(const QString &text, int total) : m_total(total)
{
    ShowStatus(text);
    step(0);
}

StatusProgress::~StatusProgress()
{
    HideStatus();
}

void StatusProgress::step(int done)
{
    const int hundredths = m_total > 0 ? int(qint64(done) * 100 / m_total) : 100;
    if (hundredths != m_hundredths || done == m_total) {
        m_hundredths = hundredths;
        ShowProgress(done, m_total);
    }
}

QString StatusEstimate(const QDateTime &started, const QDateTime &now, int position, int maximum)
{
    if (position <= 3 || maximum <= 0 || qint64(position) * 10 >= qint64(maximum) * 9
        || started.date() != now.date())
        return QString();
    const double elapsed = double(started.msecsTo(now));
    const double remaining = elapsed * (double(maximum) / double(position)) - elapsed;
    return QStringLiteral("jeszcze ok. ") + CzasTrwania(qint64(remaining));
}
