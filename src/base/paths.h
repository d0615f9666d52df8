#pragma once
#include <QString>

// Well-known folders. Every folder name ends with a separator.
//
// A profile root (the environment variable WELORAT_HOME) moves the configuration, the
// default data and the desktop folders under one folder; tests give each run its own.
//   configuration:  $WELORAT_HOME/konfiguracja/     (else the system's config folder)
//   default data:   $WELORAT_HOME/Dane/             (else the rule of DefaultDataDirFor)
//   documents:      $WELORAT_HOME/Dokumenty/
//   desktop:        $WELORAT_HOME/Pulpit/
//   start menu:     $WELORAT_HOME/Menu/

QString ProfileRoot();          // empty when WELORAT_HOME is not set
QString ConfigDir();
QString IniFilePath();          // "qor.ini" in the configuration folder
QString ProgramDir();           // folder of the program file
QString ProgramFilePath();      // full path of the program file
QString MyDocumentsDir();
QString DesktopDir();
QString StartMenuDir();
QString WindowsDir();           // the system folder (Windows directory; "/etc/" elsewhere)
QString DefaultDataDir();

// The default data directory rule: the program directory, except when it is the desktop
// or cannot be written to (an installation under /usr counts like a CD-ROM); then the
// documents folder.
QString DefaultDataDirFor(const QString &programDir, const QString &desktopDir,
                          bool programDirWritable, const QString &documentsDir);

// Appends the separator when missing.
QString WithTrailingSeparator(const QString &folder);

// Files named in "qor.ini", read once and cached for the rest of the run:
// "Plik Pomocy"/"Plik" (when that file does not exist, "qor.hlp" is looked for in the
// program and data folders and the result written back), "Wyjątki NIP"/"Plik" (default
// "wyjatki.nip" beside qor.ini) and "Odsetki"/"Plik" (default "odsetki.dat" beside qor.ini).
QString HelpFilePath();
QString NipExceptionsPath();
QString InterestRatesPath();

// Forgets the cached folders and files (after WELORAT_HOME changed; used by tests).
void ResetPathCache();
// Lets tests stand in another program folder (empty restores the real one).
void SetProgramDirOverride(const QString &folder);
