#pragma once
#include <QPushButton>
#include <QString>
#include <QWidget>

// The push button of the window with exactly this text (mnemonic ampersand included), or
// null when there is none.
inline QPushButton *ButtonWithText(QWidget *window, const QString &text)
{
    for (QPushButton *b : window->findChildren<QPushButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// With WELORAT_SCREENSHOTS naming a folder, a picture of the window is kept there as
// <name>.png, to look at the window as a user sees it.
inline void KeepScreenshot(QWidget *window, const QString &name)
{
    if (const QString dir = qEnvironmentVariable("WELORAT_SCREENSHOTS"); !dir.isEmpty())
        window->grab().save(dir + u'/' + name + QStringLiteral(".png"));
}
