// TeOpcjeKopiiZapasowych — "Opcje kopii zapasowych": full and small backups, and the restore list.
#pragma once
#include "storage/backup.h"

#include <QDialog>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class TqorHTMListbox;

// "Duże kopie": where full backups go, whether they are made, how often, and how old ones go.
class FullBackupsTab : public QWidget
{
    Q_OBJECT
public:
    explicit FullBackupsTab(QWidget *parent = nullptr);
    void show(const BackupOptions &o);
    void take(BackupOptions &o) const;

    QLineEdit *eLokalizacja() const { return m_folder; }

private:
    QLineEdit *m_folder;
    QCheckBox *m_make;
    QSpinBox *m_every;
    QRadioButton *m_auto, *m_ask, *m_keep;
    QSpinBox *m_age;
};

// "Małe kopie": the copy beside each data file at every save, and how old ones go.
class SmallBackupsTab : public QWidget
{
    Q_OBJECT
public:
    explicit SmallBackupsTab(QWidget *parent = nullptr);
    void show(const BackupOptions &o);
    void take(BackupOptions &o) const;

private:
    QCheckBox *m_make;
    QRadioButton *m_auto, *m_keep;
    QSpinBox *m_age;
};

// "Odtwarzanie danych": the full backups of the backup folder, each restored on request.
class RestoreTab : public QWidget
{
    Q_OBJECT
public:
    explicit RestoreTab(QWidget *parent = nullptr);
    // Reads the backup folder again.
    void refill();
    // Restores from the backup of the line (the line's action).
    void restoreLine(int index);

    TqorHTMListbox *lista() const { return m_list; }
    QCheckBox *cbKopiaPrzed() const { return m_backupFirst; }
    QLabel *lNaglowek() const { return m_heading; }

private:
    QLabel *m_heading;
    TqorHTMListbox *m_list;
    QCheckBox *m_backupFirst;
    QStringList m_paths;
};

// The options are read again when the window opens and written back whenever it closes.
class TeOpcjeKopiiZapasowych : public QDialog
{
    Q_OBJECT
public:
    explicit TeOpcjeKopiiZapasowych(bool restoreTab, QWidget *parent = nullptr);

    QTabWidget *zakladki() const { return m_tabs; }
    FullBackupsTab *duze() const { return m_full; }
    SmallBackupsTab *male() const { return m_small; }
    RestoreTab *odtwarzanie() const { return m_restore; }

    void done(int result) override;

private:
    QTabWidget *m_tabs;
    FullBackupsTab *m_full;
    SmallBackupsTab *m_small;
    RestoreTab *m_restore;
};

// Opens the window (on "Odtwarzanie danych" when asked); true when it was closed with
// "Zamknij".
bool ShowBackupOptions(bool restoreTab, QWidget *parent = nullptr);
