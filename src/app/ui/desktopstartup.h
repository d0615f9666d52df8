#pragma once

// Runs the desktop program: the start-up sequence with the windows, the message loop and
// the shutdown in reverse order. Returns the exit code.
int RunDesktop(int argc, char **argv);

class QCoreApplication;
// Installs Qt's own Polish translations (the standard dialogs: files, printing, colours),
// so no dialog of the toolkit speaks English. False when they are not installed on this
// machine (the dialogs then stay in English).
bool LoadQtTranslations(QCoreApplication &app);
