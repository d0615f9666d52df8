#include "storage/ui/datasetwindow.h"

#include "base/messages.h"
#include "base/ui/launchercommands.h"
#include "base/ui/windowhelpers.h"
#include "storage/datafile.h"
#include "storage/datasets.h"
#include "storage/fullbackup.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kBrowserMissing = QStringLiteral("Przeglądarka baz danych nie jest jeszcze dostępna w tej wersji programu.");

void showBrowser()
{
    if (const LauncherHandler browser = LauncherCommandHandler(LauncherCommand::EdycjaBazDanych))
        browser();
}

void backupOfCurrentData()
{
    FullBackupRequest r;
    r.askFirst = true;
    r.report = true;
    MakeFullBackup(r);
}

} // namespace

TeModulZestawyDanych::TeModulZestawyDanych(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TeModulZestawyDanych"));
    setWindowTitle(QStringLiteral("Zestawy danych"));
    auto *layout = new QVBoxLayout(this);
    auto *about = new QLabel(
        QStringLiteral("<b>Zestaw danych</b> zawiera komplet danych programu, przechowywane jako skompresowany folder - taki "
                       "sam, jak kopia zapasowa. Kopia zapasowa tworzona przez program też jest kompletnym zestawem danych, "
                       "aktualnym na określony dzień.<br>   Możesz przełączać się między zestawami danych, które są zupełnie "
                       "niezależne. Możesz w ten sposób łatwo prowadzić buchalterię kilku różnych firm. Zmiany danych firmy A "
                       "nie będą miały żadnego wpływu na firmę B. Możesz także skopiować wybrane dane z innego zestawu, na "
                       "przykład dane kilku kontrahentów wspólnych dla obu firm.<br><br>Więcej wskazówek znajdziesz w dziale "
                       "porad technicznych na stronach internetowych producenta programu."),
        this);
    about->setWordWrap(true);
    about->setTextFormat(Qt::RichText);
    layout->addWidget(about);

    layout->addWidget(new QLabel(QStringLiteral("bieżący zestaw danych:"), this));
    m_current = new QLabel(this);
    m_current->setObjectName(QStringLiteral("lBiezacy"));
    m_current->setTextFormat(Qt::PlainText);
    m_current->setStyleSheet(QStringLiteral("font-weight: bold;"));
    m_current->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_current);
    m_description = new QLabel(this);
    m_description->setTextFormat(Qt::PlainText);
    layout->addWidget(m_description);
    // The spare height goes below the texts, not between their lines.
    layout->addStretch();

    auto *grid = new QGridLayout;
    int row = 0;
    const auto command = [&](const QString &caption, const QString &explanation, const std::function<void()> &action) {
        auto *button = new QPushButton(caption, this);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, action] { run(action); });
        auto *text = new QLabel(explanation, this);
        text->setWordWrap(true);
        grid->addWidget(button, row, 0, Qt::AlignTop);
        grid->addWidget(text, row, 1);
        ++row;
        return button;
    };
    command(QStringLiteral("&Użyj innego zestawu danych..."),
            QStringLiteral("Wybierz tę funkcję aby zmienić bieżący zestaw danych, czyli np. przełączyć się z firmy A na "
                           "firmę B. Plik zestawu będzie uaktualniany automatycznie podczas zapisu danych."),
            UseOtherDataSet)
        ->setObjectName(QStringLiteral("bInny"));
    command(QStringLiteral("&Wyłącz zestaw danych..."),
            QStringLiteral("Wybierz tę funkcję, aby wyłączyć obsługę zestawów danych. Dane będą zapamiętane, ale plik "
                           "zestawu nie będzie synchronizowany - zostanie taki, jaki był podczas ostatniego zapisywania."),
            SwitchOffDataSet)
        ->setObjectName(QStringLiteral("bWylacz"));
    command(QStringLiteral("Użyj &pustego zestawu danych..."),
            QStringLiteral("Wybierz tę funkcję, aby stworzyć nowy, pusty zestaw danych. Na przykład wtedy, gdy chcesz od zera "
                           "poprowadzić nową firmę."),
            UseEmptyDataSet)
        ->setObjectName(QStringLiteral("bPusty"));
    m_browse = command(QStringLiteral("Pokaż &bieżące dane..."),
                       QStringLiteral("Wybierz tę funkcję, aby zobaczyć zawartość bieżącego zestawu, przenieść dane z "
                                      "innego zestawu albo wyeksportować na zewnątrz."),
                       showBrowser);
    m_browse->setObjectName(QStringLiteral("bPokazDane"));
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    m_menu = new QMenu(this);
    m_menu->addAction(QStringLiteral("Użyj innego zestawu danych..."), this, [this] { run(UseOtherDataSet); });
    m_menu->addAction(QStringLiteral("Wyłącz zestaw danych..."), this, [this] { run(SwitchOffDataSet); });
    m_menu->addAction(QStringLiteral("Użyj pustego zestawu danych..."), this, [this] { run(UseEmptyDataSet); });
    m_menu->addSeparator();
    QAction *browseData = m_menu->addAction(QStringLiteral("Pokaż dane tego zestawu..."), this, [this] { run(showBrowser); });
    m_menu->addAction(QStringLiteral("Zrób kopię zapasową bieżących danych..."), this, [this] { run(backupOfCurrentData); });
    // The browser binds its launcher command when it is part of the program.
    const bool browser = bool(LauncherCommandHandler(LauncherCommand::EdycjaBazDanych));
    m_browse->setEnabled(browser);
    m_browse->setToolTip(browser ? QString() : kBrowserMissing);
    browseData->setEnabled(browser);
    browseData->setToolTip(browser ? QString() : kBrowserMissing);
    m_menu->setToolTipsVisible(true);

    auto *bottom = new QHBoxLayout;
    auto *more = new QToolButton(this);
    more->setText(QStringLiteral("&inne opcje..."));
    more->setMenu(m_menu);
    more->setPopupMode(QToolButton::InstantPopup);
    bottom->addWidget(more);
    bottom->addStretch();
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("&Zamknij"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    bottom->addWidget(buttons);
    layout->addLayout(bottom);
    refresh();
    resize(700, 560);
}

void TeModulZestawyDanych::refresh()
{
    const QString active = ActiveDataSet();
    m_current->setText(active.isEmpty() ? QStringLiteral("(brak)") : QDir::toNativeSeparators(active));
    m_description->setText(!active.isEmpty() && QFileInfo::exists(active) ? FileDescription(active) : QString());
}

void TeModulZestawyDanych::run(const std::function<void()> &command)
{
    RunShowingErrors(command);
    refresh();
}
