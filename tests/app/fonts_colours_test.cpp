#include "app/privatefonts.h"
#include "app/ui/colouradaptation.h"
#include "support/testprofile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QStyle>
#include <QWidget>
#include <gtest/gtest.h>

TEST(PrivateFonts, ExactlyTheFilesThatExistAreAddedAndRemoved)
{
    TestProfile profile;
    const QString dir = profile.root() + "Czcionki/";
    QDir().mkpath(dir);
    ASSERT_TRUE(QFile::copy("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", dir + "tahoma.ttf"));
    profile.writeFile("Czcionki/georgia.ttf", "to nie jest czcionka"); // skipped silently
    profile.writeFile("Czcionki/inna.ttf", "nie z listy");

    const int before = QFontDatabase::families().size();
    EXPECT_EQ(AddPrivateFontsFrom(dir), 1);
    RemovePrivateFonts();
    EXPECT_EQ(QFontDatabase::families().size(), before);
    EXPECT_EQ(AddPrivateFontsFrom(profile.root() + "brak"), 0);
}

TEST(ColourAdaptation, ActivatedWindowGetsTheStandardPaletteWhenAsked)
{
    QWidget window;
    QPalette odd = window.palette();
    odd.setColor(QPalette::Window, QColor(250, 0, 250));
    window.setPalette(odd);

    ColourAdaptation off(false);
    window.installEventFilter(&off);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &activate);
    if (!ColourAdaptation::needed(false))
        EXPECT_EQ(window.palette().color(QPalette::Window), QColor(250, 0, 250));
    window.removeEventFilter(&off);

    ColourAdaptation forced(true);
    window.installEventFilter(&forced);
    QApplication::sendEvent(&window, &activate);
    EXPECT_EQ(window.palette().color(QPalette::Window),
              QApplication::style()->standardPalette().color(QPalette::Window));
}
