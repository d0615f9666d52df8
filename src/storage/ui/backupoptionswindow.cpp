#include "storage/ui/backupoptionswindow.h"

#include "base/paths.h"
#include "base/ui/clickablelabel.h"
#include "base/ui/markuplistbox.h"
#include "base/ui/windowhelpers.h"
#include "storage/fullbackup.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QLabel *note(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setWordWrap(true);
    l->setTextFormat(Qt::RichText);
    l->setContentsMargins(20, 0, 0, 6);
    return l;
}

// A number of days between its texts ("usuwaj kopie starsze niż 21 dni"), as wide as it needs.
QSpinBox *daysField(const QString &prefix, QVBoxLayout *layout, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    box->setRange(1, 3650);
    box->setPrefix(prefix);
    box->setSuffix(QStringLiteral(" dni"));
    auto *row = new QHBoxLayout;
    row->addWidget(box);
    row->addStretch();
    layout->addLayout(row);
    return box;
}

QString withSlash(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')) ? folder : folder + QLatin1Char('/');
}

} // namespace

// ---- "Duże kopie"

FullBackupsTab::FullBackupsTab(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    m_folder = new QLineEdit(this);
    m_folder->setObjectName(QStringLiteral("eLokalizacja"));
    auto *where = new TqorClickableLabel(QStringLiteral("&Lokalizacja kopii zapasowych...    "), this);
    auto *menu = new QMenu(where);
    const auto place = [menu](const QString &caption, const QString &folder) {
        QAction *a = menu->addAction(caption);
        a->setStatusTip(QDir::toNativeSeparators(folder));
    };
    place(QStringLiteral("folder programu"), ProgramDir());
    menu->addSeparator();
    place(QStringLiteral("folder kopii zapasowych (domyślny)"), BackupDir());
    place(QStringLiteral("Moje dokumenty"), MyDocumentsDir());
    place(QStringLiteral("Pulpit"), DesktopDir());
    menu->addSeparator();
    QAction *pick = menu->addAction(QStringLiteral("Wybierz folder..."));
    pick->setProperty("ownHandler", true);
    connect(pick, &QAction::triggered, this, [this] {
        const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Wybierz folder kopii zapasowych"),
                                                                 m_folder->text());
        if (!folder.isEmpty())
            m_folder->setText(QDir::toNativeSeparators(withSlash(folder)));
    });
    where->setDropDownMenu(menu);
    where->setFocusControl(m_folder);
    where->setActAsComboToEdit(true);
    where->setBuddy(m_folder);
    auto *row = new QHBoxLayout;
    row->addWidget(where);
    row->addWidget(m_folder, 1);
    CommandButton(this, row, QStringLiteral("Pokaż zawartość folderu..."), [this] {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::fromNativeSeparators(m_folder->text())));
    });
    layout->addLayout(row);

    m_make = new QCheckBox(QStringLiteral("wykonuj &duże kopie zapasowe"), this);
    m_make->setObjectName(QStringLiteral("cbDuzeKopie"));
    layout->addWidget(m_make);
    layout->addWidget(note(QStringLiteral("Duża kopia zapasowa to jeden skompresowany plik, który zawiera wszystkie pliki "
                                          "danych programu. Program przypomina o niej co podaną liczbę dni; z takiej kopii "
                                          "odtworzysz dane na zakładce <b>Odtwarzanie danych</b>."),
                           this));
    m_every = daysField(QStringLiteral("twórz nową kopię zapasową co "), layout, this);
    m_every->setObjectName(QStringLiteral("eCoDni"));
    m_auto = new QRadioButton(QStringLiteral("usuwaj &automatycznie stare kopie"), this);
    m_ask = new QRadioButton(QStringLiteral("&zapytaj, czy usunąć stare kopie"), this);
    m_keep = new QRadioButton(QStringLiteral("&nie usuwaj starych kopii"), this);
    auto *group = new QButtonGroup(this);
    for (QRadioButton *b : {m_auto, m_ask, m_keep}) {
        group->addButton(b);
        layout->addWidget(b);
    }
    m_age = daysField(QStringLiteral("usuwaj kopie starsze niż "), layout, this);
    m_age->setObjectName(QStringLiteral("eStarszeNiz"));
    connect(m_keep, &QRadioButton::toggled, m_age, [this](bool keep) { m_age->setEnabled(!keep); });
    layout->addStretch();
}

void FullBackupsTab::show(const BackupOptions &o)
{
    m_folder->setText(QDir::toNativeSeparators(BackupDir()));
    m_make->setChecked(o.fullBackups);
    m_every->setValue(o.fullEveryDays);
    (o.deleteFullAutomatically ? m_auto : o.deleteFullAsk ? m_ask : m_keep)->setChecked(true);
    m_age->setValue(o.deleteFullAfterDays);
    m_age->setEnabled(!m_keep->isChecked());
}

void FullBackupsTab::take(BackupOptions &o) const
{
    const QString folder = m_folder->text().trimmed();
    o.backupPath = folder.isEmpty() ? QString() : withSlash(QDir::fromNativeSeparators(folder));
    o.fullBackups = m_make->isChecked();
    o.fullEveryDays = m_every->value();
    o.deleteFullAutomatically = m_auto->isChecked();
    o.deleteFullAsk = m_ask->isChecked();
    o.deleteFullAfterDays = m_age->value();
}

// ---- "Małe kopie"

SmallBackupsTab::SmallBackupsTab(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    m_make = new QCheckBox(QStringLiteral("wykonuj &małe kopie zapasowe"), this);
    m_make->setObjectName(QStringLiteral("cbMaleKopie"));
    layout->addWidget(m_make);
    layout->addWidget(note(QStringLiteral("Mała kopia zapasowa to kopia jednego pliku danych, robiona obok niego przy "
                                          "każdym zapisie, jedna na tydzień (plik <b>Kopia …</b> w folderze danych)."),
                           this));
    m_auto = new QRadioButton(QStringLiteral("usuwaj &automatycznie stare kopie"), this);
    m_keep = new QRadioButton(QStringLiteral("&nie usuwaj starych kopii"), this);
    auto *group = new QButtonGroup(this);
    for (QRadioButton *b : {m_auto, m_keep}) {
        group->addButton(b);
        layout->addWidget(b);
    }
    m_age = daysField(QStringLiteral("usuwaj kopie starsze niż "), layout, this);
    m_age->setObjectName(QStringLiteral("eMaleStarszeNiz"));
    connect(m_keep, &QRadioButton::toggled, m_age, [this](bool keep) { m_age->setEnabled(!keep); });
    layout->addStretch();
}

void SmallBackupsTab::show(const BackupOptions &o)
{
    m_make->setChecked(o.smallBackups);
    (o.deleteSmallAutomatically ? m_auto : m_keep)->setChecked(true);
    m_age->setValue(o.deleteSmallAfterDays);
    m_age->setEnabled(o.deleteSmallAutomatically);
}

void SmallBackupsTab::take(BackupOptions &o) const
{
    o.smallBackups = m_make->isChecked();
    o.deleteSmallAutomatically = m_auto->isChecked();
    o.deleteSmallAfterDays = m_age->value();
}

// ---- "Odtwarzanie danych"

RestoreTab::RestoreTab(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    m_heading = new QLabel(this);
    m_heading->setTextFormat(Qt::RichText);
    m_heading->setWordWrap(true);
    layout->addWidget(m_heading);
    m_list = new TqorHTMListbox(this);
    m_list->setObjectName(QStringLiteral("lbKopie"));
    layout->addWidget(m_list, 1);
    connect(m_list, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        restoreLine(m_list->row(item));
    });
    auto *row = new QHBoxLayout;
    QPushButton *restore = CommandButton(this, row, QStringLiteral("&Odtwórz z tej kopii..."),
                                         [this] { restoreLine(m_list->currentRow()); });
    restore->setObjectName(QStringLiteral("bOdtworz"));
    row->addStretch();
    layout->addLayout(row);
    m_backupFirst = new QCheckBox(QStringLiteral("&przed próbą odtworzenia zrób kopię aktualnie istniejących danych"), this);
    m_backupFirst->setChecked(true);
    layout->addWidget(m_backupFirst);
}

void RestoreTab::refill()
{
    const QString folder = BackupDir();
    m_heading->setText(QStringLiteral("Kopie zapasowe dostępne w <b>") + QDir::toNativeSeparators(folder).toHtmlEscaped()
                       + QStringLiteral("</b>"));
    QStringList lines;
    m_paths.clear();
    for (const FullBackupListing &b : ListFullBackups(folder)) {
        lines << FullBackupListingText(b)
                     + QStringLiteral(" <font color=\"clBlue\"><u>Odtwórz z tej kopii</u></font>");
        m_paths << b.path;
    }
    m_list->setLines(lines);
    if (!lines.isEmpty())
        m_list->setCurrentRow(0);
}

void RestoreTab::restoreLine(int index)
{
    if (index < 0 || index >= m_paths.size())
        return;
    const QString archive = m_paths.at(index);
    RunShowingErrors([&] { RestoreFromListedBackup(archive, m_backupFirst->isChecked()); });
    refill(); // the pre-restore backup is a new line
}

// ---- the window

TeOpcjeKopiiZapasowych::TeOpcjeKopiiZapasowych(bool restoreTab, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TeOpcjeKopiiZapasowych"));
    setWindowTitle(QStringLiteral("Opcje kopii zapasowych"));
    ReadBackupOptions();
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(QStringLiteral("<b>Opcje kopii zapasowych.</b> Podane ustawienia dotyczą wszystkich naszych "
                                              "programów.<br>"),
                               this);
    heading->setTextFormat(Qt::RichText);
    layout->addWidget(heading);
    m_tabs = new QTabWidget(this);
    m_full = new FullBackupsTab;
    m_small = new SmallBackupsTab;
    m_restore = new RestoreTab;
    m_tabs->addTab(m_full, QStringLiteral("Duże kopie"));
    m_tabs->addTab(m_small, QStringLiteral("Małe kopie"));
    m_tabs->addTab(m_restore, QStringLiteral("Odtwarzanie danych"));
    layout->addWidget(m_tabs, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("&Zamknij"));
    // Enter on a line restores from it; it must not also close the window.
    buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::accept);
    layout->addWidget(buttons);

    m_full->show(CurrentBackupOptions());
    m_small->show(CurrentBackupOptions());
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (m_tabs->widget(index) == m_restore)
            m_restore->refill();
    });
    if (restoreTab)
        m_tabs->setCurrentWidget(m_restore); // the signal fills the list
    resize(620, 480);
}

void TeOpcjeKopiiZapasowych::done(int result)
{
    // Whatever closes the window, the options shown are the options in force.
    BackupOptions &o = CurrentBackupOptions();
    m_full->take(o);
    m_small->take(o);
    WriteBackupOptions();
    QDialog::done(result);
}

bool ShowBackupOptions(bool restoreTab, QWidget *parent)
{
    TeOpcjeKopiiZapasowych window(restoreTab, parent);
    return window.exec() == QDialog::Accepted;
}
