/*
 * Builds the internal-database window: a header, a toolbar with save-all, a tools menu and backup
 * buttons, then one TeZakladkaBazy tab for each ZakladkaBazy returned by ZakladkiBazDanych. Each
 * tab shows its database's size line and creates only the buttons its description asks for.
 * Commands owned by other modules are found through DatabaseBrowserCommandHandler and are
 * disabled, with the reason as tooltip, when nothing is bound. Tab commands refresh every tab
 * afterwards through OdswiezRozmiary, which rewrites the size lines and enables buttons by whether
 * each list is open. Tabs ask for files through the window's wybierz; BindDatabaseBrowserWindows
 * registers the launcher entry and the import, backup and data-set handlers.
 */
#include "payments/ui/databasebrowserwindow.h"

#include "base/paths.h"
#include "base/qorerror.h"
#include "base/ui/launchercommands.h"
#include "base/ui/windowhelpers.h"
#include "journal/ui/journalwindow.h"
#include "parties/ui/dbfimportwindow.h"
#include "parties/ui/partylistwindow.h"
#include "reference/banks.h"
#include "reference/ui/bankwindow.h"
#include "reference/ui/taxofficewindow.h"
#include "storage/datasets.h"
#include "storage/fullbackup.h"
#include "storage/ui/backupoptionswindow.h"
#include "storage/databases.h"
#include "storage/qorlist.h"

#include <QApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// UTF-8 text, turned into a QString with fromUtf8 in the constructor.
const char *const kHeader = "To narzędzie służy do organizacji układu wewnętrznych baz danych, wspólnych dla naszych "
                            "programów. Możesz importować, eksportować, scalać dane - nie tylko z otwartych plików, "
                            "ale nawet z kopii zapasowych.";

// Adds a titled group box to the given layout and returns the box's inner column for its buttons.
QVBoxLayout *group(QLayout *into, const QString &title)
{
    auto *box = new QGroupBox(title);
    auto *layout = new QVBoxLayout(box);
    into->addWidget(box);
    return layout;
}

// A command button bound by another subsystem: enabled with its handler, else disabled with
// the reason.
QPushButton *boundButton(QWidget *parent, QLayout *layout, const QString &caption, PolecenieBazDanych command,
                         const std::function<void()> &after)
{
    // The handler is looked up again at click time; if none is bound by then nothing runs, and
    // after is still called.
    QPushButton *b = CommandButton(parent, layout, caption, [command, after] {
        RunShowingErrors([command] {
            if (const PolecenieBazDanychHandler handler = DatabaseBrowserCommandHandler(command))
                handler();
        });
        after();
    });
    // The enabled state is fixed here; Odswiez never revisits these buttons, so the commands must
    // be bound before the window is built.
    const bool bound = bool(DatabaseBrowserCommandHandler(command));
    b->setEnabled(bound);
    b->setToolTip(bound ? QString() : BrakPolecenia(command));
    return b;
}

// Maps the requested kind to a QFileDialog call; the filter goes through FileDialogFilter, and a
// folder choice ignores it.
QString defaultChooser(QWidget *parent, TeModulBazyDanych::Wybor kind, const QString &title, const QString &initial,
                       const QString &filter)
{
    switch (kind) {
    case TeModulBazyDanych::Wybor::Zapis:
        return QFileDialog::getSaveFileName(parent, title, initial, FileDialogFilter(filter));
    case TeModulBazyDanych::Wybor::Odczyt:
        return QFileDialog::getOpenFileName(parent, title, initial, FileDialogFilter(filter));
    case TeModulBazyDanych::Wybor::Katalog:
        return QFileDialog::getExistingDirectory(parent, title, initial);
    }
    // Reached only for a kind outside the three cases; the empty path reads as cancelled to every
    // caller.
    return QString();
}

} // namespace

// ---------------------------------------------------------------- one tab

TeZakladkaBazy::TeZakladkaBazy(const ZakladkaBazy &zakladka, TeModulBazyDanych *browser)
    : m_z(zakladka), m_browser(browser)
{
    // Object name "zakladka_" plus the tab key, one per database.
    setObjectName(QStringLiteral("zakladka_") + m_z.klucz);
    auto *root = new QVBoxLayout(this);
    // Bold title followed by the subtitle, both HTML-escaped because the label takes rich text.
    auto *title = new QLabel(QStringLiteral("<b>%1</b>%2").arg(m_z.tytul.toHtmlEscaped(), m_z.podtytul.toHtmlEscaped()));
    auto *description = new QLabel(m_z.opis);
    description->setWordWrap(true);
    // Filled and refreshed by Odswiez.
    m_size = new QLabel;
    m_size->setObjectName(QStringLiteral("lRozmiar"));
    m_size->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_size->setStyleSheet(QStringLiteral("color: #203080;"));
    m_size->setWordWrap(true);
    root->addWidget(title);
    root->addWidget(description);
    root->addWidget(m_size);

    auto *groups = new QHBoxLayout;
    root->addLayout(groups);
    root->addStretch(1);
    // Refreshes every tab, not just this one, since a command on one database can change what the
    // others show.
    const auto refreshAll = [this] { m_browser->OdswiezRozmiary(); };
    // Wraps a command so its errors are shown and all tabs are refreshed after it.
    const auto run = [refreshAll](std::function<void()> command) {
        return [refreshAll, command] {
            RunShowingErrors(command);
            refreshAll();
        };
    };

    QVBoxLayout *database = group(groups, QStringLiteral("Baza danych"));
    // A bound edycja command takes precedence over the tab's own editor; with neither set there is
    // no edit button and m_edit stays null.
    if (m_z.edytorWlasny || m_z.edycja) {
        if (m_z.edycja) {
            m_edit = boundButton(this, database, QStringLiteral("&Edycja danych... »"), *m_z.edycja, refreshAll);
        } else {
            m_edit = CommandButton(this, database, QStringLiteral("&Edycja danych... »"), run([this] { bEdycjaClick(); }));
        }
    }
    // The clear button exists only for databases that set a clearing question.
    if (!m_z.pytanieCzyszczenia.isEmpty())
        m_clear = CommandButton(this, database, QStringLiteral("&Wyczyść bazę danych..."), run([this] { WyczyscBaze(m_z); }));
    database->addStretch();

    QVBoxLayout *exports = group(groups, QStringLiteral("Eksport"));
    m_exportText = CommandButton(this, exports, QStringLiteral("Do pliku &tekstowego... »"),
                                 run([this] { bEksportClick(FormatEksportu::Tekst); }));
    m_exportHtml = CommandButton(this, exports, QStringLiteral("Jako &stronę WWW... »"),
                                 run([this] { bEksportClick(FormatEksportu::Html); }));
    exports->addStretch();

    // The "Dodaj dane" group is built only when the tab has at least one of the three ways of
    // adding data.
    if (m_z.strony || m_z.scalanie || m_z.aktualizacjaKir) {
        QVBoxLayout *adding = group(groups, QStringLiteral("Dodaj dane"));
        if (m_z.strony) {
            const bool users = m_z.baza == db::Uzytkownicy;
            // Four source buttons; users switches their captions and what DodajStrony adds,
            // depending on whether this tab is the users database.
            for (ZrodloStron source : {ZrodloStron::Dziennik, ZrodloStron::Faktury, ZrodloStron::Umowy, ZrodloStron::InnaLista}) {
                QPushButton *b = CommandButton(this, adding, PolecenieZrodla(source, users),
                                               run([source, users] { DodajStrony(source, users); }));
                m_sources.append({source, b});
            }
        }
        if (m_z.scalanie)
            m_merge = CommandButton(this, adding, PolecenieScalania(m_z), run([this] { bScalClick(); }));
        // DBF import comes with the page sources and uses the ImportDbf binding.
        if (m_z.strony)
            m_dbf = boundButton(this, adding, QStringLiteral("Z pliku DBF... »"), PolecenieBazDanych::ImportDbf, refreshAll);
        if (m_z.aktualizacjaKir)
            m_kir = CommandButton(this, adding, QStringLiteral("Aktualizuj z danych KIR SA..."), run([this] { bKirClick(); }));
        adding->addStretch();
    }
}

// nullptr for a source this tab has no button for, including tabs without strony.
QPushButton *TeZakladkaBazy::bZrodlo(ZrodloStron zrodlo) const
{
    for (const auto &[source, button] : m_sources)
        if (source == zrodlo)
            return button;
    return nullptr;
}

void TeZakladkaBazy::allow(QPushButton *button, bool enabled, const QString &reason)
{
    // Optional buttons that were never created stay null, so every caller may pass them unchecked.
    if (!button)
        return;
    button->setEnabled(enabled);
    // The reason shows as tooltip only while the button is disabled.
    button->setToolTip(enabled ? QString() : reason);
}

void TeZakladkaBazy::Odswiez()
{
    m_size->setText(OpisRozmiaru(m_z));
    // Every list command needs the database open; the size line says what is missing.
    const bool open = ListaZakladki(m_z) != nullptr;
    const QString closed = OpisRozmiaru(m_z);
    // A bound edit button keeps the state boundButton gave it.
    if (!m_z.edycja)
        allow(m_edit, open, closed);
    allow(m_clear, open, closed);
    allow(m_exportText, open, closed);
    allow(m_exportHtml, open, closed);
    allow(m_kir, open, closed);
    if (m_merge) {
        const bool classKnown = bool(KlasaPozycjiBazy(m_z.baza));
        // Example: with the list open but KlasaPozycjiBazy unknown, the tooltip is the
        // missing-command text when edycja is set, otherwise the size line.
        const QString reason = open && m_z.edycja ? BrakPolecenia(*m_z.edycja) : closed;
        allow(m_merge, open && classKnown, reason);
    }
    for (const auto &[source, button] : m_sources) {
        // Source buttons depend on ZrodloDostepne, not on this tab's list; invoices and contracts
        // name their missing module, any other source the closed journal.
        const bool available = ZrodloDostepne(source);
        allow(button, available,
              source == ZrodloStron::Faktury ? BrakPolecenia(PolecenieBazDanych::ModulFaktur)
              : source == ZrodloStron::Umowy ? BrakPolecenia(PolecenieBazDanych::ModulUmow)
                                              : QStringLiteral("Dziennik Zetorka nie jest otwarty."));
    }
}

void TeZakladkaBazy::bEdycjaClick()
{
    tQorList *list = ListaZakladki(m_z);
    // No list means the database is closed; the size line says why.
    if (!list)
        StopWith(OpisRozmiaru(m_z));
    // Only the users and contractors editor uses the list itself; the journal, banks and tax
    // offices open their own windows, and other databases do nothing.
    switch (m_z.baza) {
    case db::Uzytkownicy:
    case db::Kontrahenci: {
        TeDane window(list, m_z.tytul, this);
        window.exec();
        break;
    }
    case db::DziennikZetorka: {
        TeDziennikZetorka window(this);
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
        window.exec();
        break;
    }
    case db::Banki: {
        TeModulBazaBankow window(this);
        window.exec();
        break;
    }
    case db::UrzedySkarbowe:
        ShowTaxOfficeWindow(this);
        break;
    default:
        break;
    }
}

void TeZakladkaBazy::bEksportClick(FormatEksportu format)
{
    // Text export uses the tab's own prompt; the HTML export asks where to save the page.
    const QString title = format == FormatEksportu::Tekst ? m_z.tytulEksportu : QStringLiteral("Gdzie zapisać tę stronę?");
    // Starts in the Documents folder with the tab's default export name for the format.
    const QString file = m_browser->wybierz(TeModulBazyDanych::Wybor::Zapis, title,
                                            MyDocumentsDir() + PlikEksportu(m_z, format),
                                            FiltrEksportu(format));
    if (file.isEmpty())
        StopWith(title + QStringLiteral(": Nie wybrano lokalizacji."));
    EksportujBaze(m_z, file, format);
}

// The database's default file name seeds both the start path in the program folder and the unpack
// filter below.
void TeZakladkaBazy::bScalClick()
{
    const QString file = DatabaseTable(m_z.baza).defaultFileName;
    const QString chosen =
        m_browser->wybierz(TeModulBazyDanych::Wybor::Odczyt, QStringLiteral("Import z pliku"),
                           ProgramDir() + file, FiltrScalania(m_z));
    // Cancelling the choice ends the merge quietly.
    if (chosen.isEmpty())
        return;
    // PlikDoScalenia gets a callback for asking where to unpack, with the filter built as "Pliki
    // <name>|<name>".
    const QString data = PlikDoScalenia(m_z, chosen, [this, file](const QString &initial) {
        return m_browser->wybierz(TeModulBazyDanych::Wybor::Zapis, QStringLiteral("Gdzie wypakować ten plik?"), initial,
                                  QStringLiteral("Pliki %1|%1").arg(file));
    });
    // An empty result means nothing is merged.
    if (!data.isEmpty())
        ScalZPlikiem(m_z, data);
}

void TeZakladkaBazy::bKirClick()
{
    const QString file = m_browser->wybierz(TeModulBazyDanych::Wybor::Odczyt, QStringLiteral("Aktualizuj z danych KIR SA"),
                                            MyDocumentsDir(), QStringLiteral("Plik KIR|*.txt"));
    if (!file.isEmpty())
        WczytajBazeKIR(file);
}

// ---------------------------------------------------------------- the window

TeModulBazyDanych::TeModulBazyDanych(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TeModulBazyDanych"));
    setWindowTitle(QStringLiteral("Wewnętrzne bazy danych"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    // Default chooser with this window as dialog parent; tabs reach it through wybierz.
    m_choose = [this](Wybor kind, const QString &title, const QString &initial, const QString &filter) {
        return defaultChooser(this, kind, title, initial, filter);
    };

    auto *root = new QVBoxLayout(this);
    auto *header = new QLabel(QString::fromUtf8(kHeader));
    header->setWordWrap(true);
    header->setStyleSheet(QStringLiteral("background: #e8eef8; padding: 8px;"));
    root->addWidget(header);

    auto *toolbar = new QHBoxLayout;
    const auto refresh = [this] { OdswiezRozmiary(); };
    // Saves everything, then refreshes the tabs so the size lines reflect the save.
    m_saveAll = CommandButton(this, toolbar, QStringLiteral("&Zachowaj wszystko"), [this] {
        RunShowingErrors([] { SaveAll(); });
        OdswiezRozmiary();
    });
    m_saveAll->setToolTip(QStringLiteral("zapisz wszystko"));
    auto *tools = new QPushButton(QStringLiteral("&Inne narzędzia..."), this);
    tools->setAutoDefault(false);
    // The menu pops up from the "Inne narzędzia" button.
    m_tools = new QMenu(tools);
    m_tools->addAction(QStringLiteral("Przenieś bazy danych do jednego katalogu..."), this,
                       [this] { RunShowingErrors([this] { przeniesBazy(); }); });
    m_tools->addSeparator();
    // Menu entries for data-set commands; like boundButton, the enabled state and tooltip are
    // fixed when the entry is made.
    const auto boundAction = [this, refresh](const QString &caption, PolecenieBazDanych command) {
        QAction *a = m_tools->addAction(caption, this, [command, refresh] {
            RunShowingErrors([command] { DatabaseBrowserCommandHandler(command)(); });
            refresh();
        });
        a->setEnabled(bool(DatabaseBrowserCommandHandler(command)));
        if (!a->isEnabled())
            a->setToolTip(BrakPolecenia(command));
    };
    // Needed for the disabled entries' reasons to appear, since menus hide action tooltips by
    // default.
    m_tools->setToolTipsVisible(true);
    boundAction(QStringLiteral("Użyj innego zestawu danych..."), PolecenieBazDanych::UzyjInnegoZestawu);
    boundAction(QStringLiteral("Wyłącz zestaw danych"), PolecenieBazDanych::WylaczZestaw);
    boundAction(QStringLiteral("Użyj pustego zestawu danych..."), PolecenieBazDanych::UzyjPustegoZestawu);
    tools->setMenu(m_tools);
    toolbar->addWidget(tools);
    m_backups = boundButton(this, toolbar, QStringLiteral("&Kopie zapasowe... »"), PolecenieBazDanych::KopieZapasowe, refresh);
    m_backupNow = boundButton(this, toolbar, QStringLiteral("Zrób &kopię zapasową"), PolecenieBazDanych::ZrobKopieZapasowa,
                              refresh);
    toolbar->addStretch();
    root->addLayout(toolbar);

    m_tabs = new QTabWidget;
    m_tabs->setUsesScrollButtons(true);
    // One tab per description, in the returned order; m_pages keeps the same tabs for refreshes
    // and lookups.
    for (const ZakladkaBazy &z : ZakladkiBazDanych()) {
        auto *page = new TeZakladkaBazy(z, this);
        m_pages.append(page);
        m_tabs->addTab(page, z.tytul);
    }
    root->addWidget(m_tabs, 1);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    CommandButton(this, bottom, QStringLiteral("Zamknij"), [this] { accept(); });
    root->addLayout(bottom);

    // Fills the size lines and button states before the window is shown.
    OdswiezRozmiary();
    resize(1000, 480);
}

TeZakladkaBazy *TeModulBazyDanych::Zakladka(int databaseId) const
{
    // First tab whose database id matches, or nullptr.
    for (TeZakladkaBazy *page : m_pages)
        if (page->zakladka().baza == databaseId)
            return page;
    return nullptr;
}

void TeModulBazyDanych::OdswiezRozmiary()
{
    // Each tab is refreshed in its own RunShowingErrors call.
    for (TeZakladkaBazy *page : m_pages)
        RunShowingErrors([page] { page->Odswiez(); });
}

void TeModulBazyDanych::przeniesBazy()
{
    const QString folder = m_choose(Wybor::Katalog, QStringLiteral("Wybierz katalog"), ProgramDir(), QString());
    // A cancelled folder choice leaves the databases where they are.
    if (folder.isEmpty())
        return;
    MoveAllDatabases(folder);
    OdswiezRozmiary();
}

void ShowDatabaseBrowser(QWidget *parent)
{
    // Modal run on the stack.
    TeModulBazyDanych window(parent);
    window.exec();
}

void BindDatabaseBrowserWindows()
{
    // Opens the browser over whichever window is active when the launcher command runs.
    BindLauncherCommand(LauncherCommand::EdycjaBazDanych, [] { ShowDatabaseBrowser(QApplication::activeWindow()); });
    // The dBase import brings parties into the users or the contractors (chosen in its first
    // page); from the transfer browser too: it files no payments and leaves the plan as it is.
    for (PolecenieBazDanych command : {PolecenieBazDanych::ImportDbf, PolecenieBazDanych::ImportPlanuDbf})
        BindDatabaseBrowserCommand(command, [] { ImportPartiesFromDbf(QApplication::activeWindow()); });
    // Backups and data sets.
    BindDatabaseBrowserCommand(PolecenieBazDanych::KopieZapasowe,
                               [] { ShowBackupOptions(true, QApplication::activeWindow()); });
    // A full backup that asks first, includes the reference data and reports its result.
    BindDatabaseBrowserCommand(PolecenieBazDanych::ZrobKopieZapasowa, [] {
        FullBackupRequest request;
        request.askFirst = true;
        request.includeReference = true;
        request.report = true;
        MakeFullBackup(request);
    });
    BindDatabaseBrowserCommand(PolecenieBazDanych::UzyjInnegoZestawu, [] { UseOtherDataSet(); });
    BindDatabaseBrowserCommand(PolecenieBazDanych::WylaczZestaw, [] { SwitchOffDataSet(); });
    BindDatabaseBrowserCommand(PolecenieBazDanych::UzyjPustegoZestawu, [] { UseEmptyDataSet(); });
}
