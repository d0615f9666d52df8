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
