// The main function of the test programs of the logic layers that need no windows: a core
// application (no GUI object, so nothing in these tests can lean on one), a temporary profile
// for the whole process and a message sink that fails on any message no test expected.
#include "support/scriptedmessages.h"
#include "support/testprofile.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Welorat Plus"));
    TestProfile profile;
    int code;
    {
        ScriptedMessages strict;
        code = RUN_ALL_TESTS();
    }
    return code;
}
