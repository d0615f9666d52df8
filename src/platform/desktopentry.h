#pragma once
#include <QString>

// Shortcuts to the program: on Linux desktop entries ("Welorat Plus.desktop") in the
// desktop folder and in the applications menu folder.
struct ShortcutInfo
{
    bool exists = false;
    QString target; // the program the shortcut starts
};

QString ShortcutFileName(const QString &productName);
ShortcutInfo ReadShortcut(const QString &path);
// Creates or rewrites the shortcut; returns false when the file cannot be written.
bool WriteShortcut(const QString &path, const QString &target, const QString &description);
