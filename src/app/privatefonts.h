#pragma once
#include <QString>

// The program's private fonts: "tahoma.ttf", "tahomabd.ttf", "georgia.ttf", "georgiab.ttf",
// "georgiai.ttf", "georgiaz.ttf" from the folder named by HKCU "Software\QOR" value
// "Czcionki" (default: the default data directory). Exactly the files that could be added
// are remembered and removed at exit; a missing or unreadable file is skipped silently.
// Returns the number of fonts added.
int AddPrivateFonts();
int AddPrivateFontsFrom(const QString &folder);
void RemovePrivateFonts();
