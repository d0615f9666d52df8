#include "app/privatefonts.h"

#include "base/paths.h"
#include "base/settings.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QList>

namespace {
QList<int> &addedFonts()
{
    static QList<int> ids;
    return ids;
}
} // namespace

int AddPrivateFontsFrom(const QString &folder)
{
    static const char *const files[] = {"tahoma.ttf", "tahomabd.ttf", "georgia.ttf",
                                        "georgiab.ttf", "georgiai.ttf", "georgiaz.ttf"};
    const QString dir = WithTrailingSeparator(folder);
    int added = 0;
    for (const char *name : files) {
        const QString path = dir + QString::fromLatin1(name);
        if (!QFileInfo::exists(path))
            continue;
        const int id = QFontDatabase::addApplicationFont(path);
        if (id >= 0) {
            addedFonts().append(id);
            ++added;
        }
    }
    return added;
}

int AddPrivateFonts()
{
    return AddPrivateFontsFrom(RegReadString(QString(), QStringLiteral("Czcionki"), DefaultDataDir()));
}

void RemovePrivateFonts()
{
    for (int id : addedFonts())
        QFontDatabase::removeApplicationFont(id);
    addedFonts().clear();
}
