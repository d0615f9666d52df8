#pragma once
// Data sets: one cabinet archive (".qor", the form of a full backup) that holds the data files
// of all working databases, so that a user can keep several independent bodies of data (the
// books of two firms) and switch between them. While one is active, every SaveAll also
// rewrites its archive.
//
// Switching is careful: the current data are saved into their archive first, and opening
// stops when that did not work. The archive to open is read and every file in it checked
// (its name, its size, that it reads as a list) before any data file is touched; the files
// are then replaced one by one, each atomically, and the lists read again. When replacing
// fails half-way, the replaced files are put back, no data set is active afterwards and the
// user is told, so that no archive is ever rewritten with a mix of two data sets.
#include <QString>

#include <functional>

// The active data set's archive, empty when none. Kept in HKCU "- Ścieżki" under
// "Zestaw danych".
QString ActiveDataSet();
// Makes the archive active (empty: none), installs or removes the archive step of SaveAll,
// stores the path and refreshes the title. True when the archive exists.
bool SetActiveDataSet(const QString &path);
// Reads the stored active data set at start-up.
void ReadActiveDataSet();

// The main window's title: the application title, and "    [name.qor]" when the active
// data set's archive exists.
QString DataSetTitle();
// The main window installs how its title is refreshed after a change of data set (and how it
// shows the new data).
void SetDataSetChangedHook(std::function<void()> hook);

// The archive step of SaveAll: packs every existing file of the working databases into the
// active archive. Raises QorError when it cannot be written (the old archive stays).
bool WriteDataSet();

// Saves the current data into their data set and closes it. Without an active data set, asks
// for an archive to keep them in, makes it active and saves at once. False when the user
// declined; raises the stop message when other programs of the maker run, or no place was
// chosen.
bool CloseCurrentDataSet();
// Reads the archive's databases into the working lists. False when the file does not exist;
// raises the stop messages of a refused archive (nothing changed) or of a failed switch
// (nothing active, the user told).
bool OpenDataSet(const QString &path);
// CloseCurrentDataSet, then the choice of an archive ("Odczytaj zestaw danych"), then
// OpenDataSet. Nothing is opened when closing did not succeed.
void UseOtherDataSet();
// Stops synchronising the archive after asking; the data files stay where they are.
void SwitchOffDataSet();
// Closes the current data into their data set and empties every working database.
void UseEmptyDataSet();

// The file dialogs the data sets need; the windows install them, tests their own choice.
struct FileChoice
{
    bool save = false;
    QString caption;
    QString folder;
    QString fileName;
    QString filter; // "Zestawy danych qor (*.qor);;Kopie zapasowe CAB (*.cab)"
};
// The chosen path, empty when the user cancelled.
using FileChooser = std::function<QString(const FileChoice &)>;
void SetDataSetFileChooser(FileChooser chooser);

// The check for the maker's other running programs (asking the user): true when one runs and
// the user did not agree to go on. The application installs it; without it nothing is checked.
void SetOtherProgramsCheck(std::function<bool()> check);
bool OtherProgramsStopUs();
