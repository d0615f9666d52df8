// The main function of every test program: a GUI application on the offscreen platform,
// a temporary profile for the whole process (each test runs in a process of its own under
// CTest), and a message sink that fails on any message no test expected.
#include "support/scriptedmessages.h"
#include "support/testprofile.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Welorat Plus"));
    TestProfile profile;
    int code;
    {
        ScriptedMessages strict; // no message is expected unless a test says so
        code = RUN_ALL_TESTS();
    }
    return code;
}
