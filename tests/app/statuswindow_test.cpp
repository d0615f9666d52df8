#include "base/status.h"
#include "base/ui/statuswindow.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

TEST(StatusWindowUi, ShowsTextAndProgressAndHidesItself)
{
    StatusWindow window;
    SetStatusSink(&window);
    ShowStatus("Odczytuję bazę banków...");
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.statusText(), "Odczytuję bazę banków... ");
    ShowProgress(10, 100);
    EXPECT_TRUE(window.isVisible());
    HideStatus();
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 2000);
    SetStatusSink(nullptr);
    // Without a window the calls do nothing.
    ShowStatus("x");
    HideStatus();
}
