#include "base/startup.h"

#include <algorithm>

void StartupSequence::add(StartupModule module)
{
    // Keep the list sorted by stage; a module goes after those of its own stage.
    auto it = std::upper_bound(m_modules.begin(), m_modules.end(), module.stage,
                               [](StartupStage s, const StartupModule &m) { return s < m.stage; });
    m_modules.insert(it, std::move(module));
}

void StartupSequence::run(StartupContext &context)
{
    for (int i = 0; i < m_modules.size() && !context.quit; ++i) {
        try {
            if (m_modules[i].start)
                m_modules[i].start(context);
        } catch (...) {
            shutdown();
            throw;
        }
        m_started.append(i);
    }
}

void StartupSequence::shutdown()
{
    while (!m_started.isEmpty()) {
        const int i = m_started.takeLast();
        if (m_modules[i].stop)
            m_modules[i].stop();
    }
}

QStringList StartupSequence::order() const
{
    QStringList names;
    for (const StartupModule &m : m_modules)
        names << m.name;
    return names;
}
