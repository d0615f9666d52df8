#pragma once

// Binds the storage windows: the launcher's "Opcje kopii zapasowych..." and "Zestawy
// danych...", the one-shot "/kopiezapasowe", the restore window of RestoreFromBackup, the
// file dialogs of the data sets, and the end of the program after a restore.
void BindStorageWindows();
