// TeMain — the launcher "Welorat Plus": the command list and its pop-up menu.
#pragma once
#include "base/ui/launchercommands.h"

#include <QHash>
#include <QMainWindow>

class QLabel;
class QMenu;
class TqorClickableLabel;

// The launcher: an image strip with the date line, the title strip, the list of commands
// under bold headings, the bottom strip and an information area. The title strip, the bottom
// strip and "Inne funkcje" open the pop-up menu with the rest of the program. The launcher
// owns no data; every command opens a window of its own and returns here.
class TeMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit TeMain(QWidget *parent = nullptr);
    ~TeMain() override;

    QMenu *popupMenu() const { return m_popup; }
    // The list's command label of the caption, or nullptr.
    TqorClickableLabel *commandLabel(const QString &caption) const;
    // Runs a command as a click would (a failure is shown, the launcher stays).
    void runCommand(LauncherCommand command);
    void showPopupMenu(const QPoint &globalPos);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void addHeading(const QString &caption);
    void addCommand(const QString &caption, LauncherCommand command);
    void addCommand(const QString &caption, const std::function<void()> &action);
    QAction *addMenuCommand(QMenu *menu, const QString &caption, LauncherCommand command);
    void buildPopupMenu();

    QWidget *m_list;
    QMenu *m_popup;
    QHash<QString, TqorClickableLabel *> m_commands;
};

// Today's date as the launcher shows it ("sobota, 12 grudnia 2026").
QString LauncherDateLine(const QDate &date);
