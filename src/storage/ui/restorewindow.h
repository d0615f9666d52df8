// TeQorCabRozpakuj — "Opcje kopii zapasowych": which files of a backup to restore.
#pragma once
#include "storage/fullbackup.h"

#include <QDialog>

#include <memory>

class CabinetReader;
class QTreeWidget;

// The files of one archive with the place each would be restored to; one file is restored at
// a time ("Odtwórz ten plik", Enter or a double click), after which the window stays, or the
// ticked files together, after which the program ends. The archive is read when the window
// opens; a refused archive shows its message and the window does not open.
class TeQorCabRozpakuj : public QDialog
{
    Q_OBJECT
public:
    explicit TeQorCabRozpakuj(std::unique_ptr<CabinetReader> archive, QWidget *parent = nullptr);
    ~TeQorCabRozpakuj() override;

    QTreeWidget *lista() const { return m_list; }
    // True once a file was restored through its own line.
    bool restoredByLine() const { return m_restoredByLine; }

    void restoreLine(int index);
    void restoreTicked();

private:
    std::unique_ptr<CabinetReader> m_archive;
    QList<RestoreItem> m_items;
    QTreeWidget *m_list;
    bool m_restoredByLine = false;
};

// The restore window for RestoreFromBackup: reads the archive and shows the window.
bool ShowRestoreWindow(const QString &archive, QWidget *parent = nullptr);
