#include "app/ui/colouradaptation.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QWidget>

ColourAdaptation::ColourAdaptation(bool forced, QObject *parent) : QObject(parent), m_forced(forced) {}

bool ColourAdaptation::needed(bool forced)
{
    if (forced)
        return true;
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen && screen->depth() <= 15;
}

bool ColourAdaptation::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
        auto *w = static_cast<QWidget *>(watched);
        if (w->isWindow() && needed(m_forced)) {
            w->setPalette(QApplication::style()->standardPalette());
        }
    }
    return QObject::eventFilter(watched, event);
}
