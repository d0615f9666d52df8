// TeModulBazyDanych — "Wewnętrzne bazy danych": the internal database browser.
#pragma once
#include "payments/databasebrowser.h"

#include <QDialog>
#include <QList>

#include <functional>

class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class TeModulBazyDanych;

// One tab of the browser: the database's size line and its commands.
class TeZakladkaBazy : public QWidget
{
    Q_OBJECT
public:
    TeZakladkaBazy(const ZakladkaBazy &zakladka, TeModulBazyDanych *browser);

    const ZakladkaBazy &zakladka() const { return m_z; }
    QLabel *lRozmiar() const { return m_size; }
    QPushButton *bEdycja() const { return m_edit; }
    QPushButton *bWyczysc() const { return m_clear; }
    QPushButton *bEksportTekstu() const { return m_exportText; }
    QPushButton *bEksportHtml() const { return m_exportHtml; }
    QPushButton *bScal() const { return m_merge; }
    QPushButton *bZrodlo(ZrodloStron zrodlo) const;
    QPushButton *bDbf() const { return m_dbf; }
    QPushButton *bKir() const { return m_kir; }

    void Odswiez();

private:
    void bEdycjaClick();
    void bEksportClick(FormatEksportu format);
    void bScalClick();
    void bKirClick();
    // Enables the button, or disables it with the reason as its tooltip.
    static void allow(QPushButton *button, bool enabled, const QString &reason);

    const ZakladkaBazy &m_z;
    TeModulBazyDanych *m_browser;
    QLabel *m_size;
    QPushButton *m_edit = nullptr;
    QPushButton *m_clear = nullptr;
    QPushButton *m_exportText = nullptr;
    QPushButton *m_exportHtml = nullptr;
    QPushButton *m_merge = nullptr;
    QPushButton *m_dbf = nullptr;
    QPushButton *m_kir = nullptr;
    QList<QPair<ZrodloStron, QPushButton *>> m_sources;
};

class TeModulBazyDanych : public QDialog
{
    Q_OBJECT
public:
    explicit TeModulBazyDanych(QWidget *parent = nullptr);

    // Asks for a file or a folder: (kind, dialog title, initial path, filter "name|*.ext|...")
    // -> path, or empty when the user cancelled. The file dialogs by default; tests stand in
    // their own.
    enum class Wybor { Zapis, Odczyt, Katalog };
    using FileChooser = std::function<QString(Wybor kind, const QString &title, const QString &initial,
                                              const QString &filter)>;
    void setFileChooser(FileChooser chooser) { m_choose = std::move(chooser); }
    QString wybierz(Wybor kind, const QString &title, const QString &initial, const QString &filter) const
    {
        return m_choose(kind, title, initial, filter);
    }

    QTabWidget *Zakladki() const { return m_tabs; }
    // The tab of a database (nullptr for one the browser has no tab for).
    TeZakladkaBazy *Zakladka(int databaseId) const;
    QPushButton *bZachowajWszystko() const { return m_saveAll; }
    QPushButton *bKopieZapasowe() const { return m_backups; }
    QPushButton *bZrobKopie() const { return m_backupNow; }
    QMenu *mInneNarzedzia() const { return m_tools; }

    // Refreshes every tab's size line (after each command that changes data).
    void OdswiezRozmiary();

private:
    void przeniesBazy();

    QTabWidget *m_tabs;
    QList<TeZakladkaBazy *> m_pages;
    QPushButton *m_saveAll;
    QPushButton *m_backups;
    QPushButton *m_backupNow;
    QMenu *m_tools;
    FileChooser m_choose;
};

// Opens the browser modally ("Edycja baz danych...").
void ShowDatabaseBrowser(QWidget *parent);

// Binds "Edycja baz danych..." in the launcher.
void BindDatabaseBrowserWindows();
