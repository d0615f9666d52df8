#pragma once
#include <QList>
#include <QPair>
#include <QString>

// The settings store: the registry (HKCU and HKLM "Software\QOR\" followed by a section
// name) and the INI file "qor.ini". On Windows the registry is the native one; elsewhere
// it is two INI-format files in the profile's configuration folder, one for each root.
// Sections and value names compare without regard to letter case, as in the registry.

enum class RegRoot { CurrentUser, LocalMachine };

// Booleans are written "True"/"False" and read as true for "1", "true", "tak", "yes" in any
// letter case; any other non-empty text is false; an empty text gives the default.
bool ParseSettingBool(const QString &text, bool defaultValue);
QString SettingBoolText(bool value);
// Decimal integers; a text that is not a number (or does not fit) gives the default.
int ParseSettingInt(const QString &text, int defaultValue);

// Registry reads never fail: a missing key or value gives the default; a raw-bytes value
// reads as its first 32-bit integer; an expandable-string value reads as
// "*** ext string ***".
QString RegReadString(const QString &section, const QString &name, const QString &defaultValue);
bool RegReadBool(const QString &section, const QString &name, bool defaultValue);
int RegReadInt(const QString &section, const QString &name, int defaultValue);
// Writes report a failure once a day with "Nie udała się wymiana danych z Rejestrem
// Windows! " and the reason, and return false.
bool RegWriteString(const QString &section, const QString &name, const QString &value);
bool RegWriteBool(const QString &section, const QString &name, bool value);
bool RegWriteInt(const QString &section, const QString &name, int value);

// The same under an explicit root (HKLM is used for database paths).
QString RegReadStringAt(RegRoot root, const QString &section, const QString &name,
                        const QString &defaultValue);
bool RegWriteStringAt(RegRoot root, const QString &section, const QString &name,
                      const QString &value);
// HKLM first; when the value is missing or empty there, HKCU; else the default. (Database
// paths are read this way: a machine-wide path wins over the user's.)
QString RegReadStringMachineThenUser(const QString &section, const QString &name,
                                     const QString &defaultValue);
// Writes a raw-bytes value (as other programs of the maker may leave one).
bool RegWriteBytesAt(RegRoot root, const QString &section, const QString &name,
                     const QByteArray &value);
bool RegDeleteValueAt(RegRoot root, const QString &section, const QString &name);

// Combined settings: a string is read from the INI file first and, when empty there, from
// the registry with the caller's default; a boolean or integer is read from the registry
// with the caller's default, and that result is the default for the INI file. Writing
// writes both.
QString SettingString(const QString &section, const QString &name, const QString &defaultValue);
bool SettingBool(const QString &section, const QString &name, bool defaultValue);
int SettingInt(const QString &section, const QString &name, int defaultValue);
void SetSettingString(const QString &section, const QString &name, const QString &value);
void SetSettingBool(const QString &section, const QString &name, bool value);
void SetSettingInt(const QString &section, const QString &name, int value);
// Writes many values of one section as SetSettingString would, with one replacement of the
// INI file and one pass over the registry (a section of options is written in one go).
// Booleans and integers are given as SettingBoolText / decimal texts.
void SetSettingStrings(const QString &section, const QList<QPair<QString, QString>> &values);

// Where the registry of a root lives on this platform (a file path, or the native key).
QString RegistryLocation(RegRoot root);
