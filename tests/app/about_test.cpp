// The About window credits the sources whose licences ask for it.
#include "app/ui/aboutwindow.h"

#include <QLabel>
#include <gtest/gtest.h>

TEST(About, CreditsGeoNamesForThePostalCodes)
{
    TeAbout about;
    QString text;
    for (const QLabel *label : about.findChildren<QLabel *>())
        text += label->text();
    EXPECT_TRUE(text.contains(QStringLiteral("GeoNames (geonames.org), licencja CC BY 4.0"))) << text.toStdString();
}
