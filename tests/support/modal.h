#pragma once
#include "base/messages.h"
#include "base/ui/messagedialog.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

// Runs `action` on the modal dialog that the code under test opens next. A dialog the
// action failed to close is closed afterwards (and the test fails), so no test can hang.
inline void WhenModalOpens(std::function<void(QWidget *)> action)
{
    QTimer::singleShot(0, [action] {
        QWidget *w = QApplication::activeModalWidget();
        if (!w) {
            ADD_FAILURE() << "no modal dialog opened";
            return;
        }
        action(w);
        QTimer::singleShot(0, w, [w] {
            if (w->isVisible()) {
                ADD_FAILURE() << "dialog still open";
                w->close();
            }
        });
    });
}

// Lets the logic's messages, pick lists and input boxes show the program's real dialogs
// for as long as it lives.
struct RealDialogs
{
    WarningDialogSink sink;
    MessageSink *previous = CurrentMessageSink();
    RealDialogs() { SetMessageSink(&sink); }
    ~RealDialogs() { SetMessageSink(previous); }
};
