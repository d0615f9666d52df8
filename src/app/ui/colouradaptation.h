// ColourAdaptation — recolours every window to the system colours or the program's own.
#pragma once
#include <QObject>

// With "/kolorystandardowe" or a display of 15 bits per pixel or fewer, every window that
// becomes active is given the system's standard palette, so nothing is drawn in colours
// such a display cannot show.
class ColourAdaptation : public QObject
{
    Q_OBJECT
public:
    explicit ColourAdaptation(bool forced, QObject *parent = nullptr);
    static bool needed(bool forced);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_forced;
};
