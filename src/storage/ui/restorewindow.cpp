#include "storage/ui/restorewindow.h"

#include "base/messages.h"
#include "base/qorerror.h"
#include "base/ui/windowhelpers.h"
#include "platform/cabinet.h"
#include "rules/dates.h"
#include "rules/qordatetime.h"
#include "storage/datafile.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const QString kOtherPrograms = QStringLiteral("Jeśli aktualnie są uruchomione jakieś inne programy QOR, zakmnij je teraz - "
                                              "inaczej odtwarzanie danych się nie powiedzie.");
}

TeQorCabRozpakuj::TeQorCabRozpakuj(std::unique_ptr<CabinetReader> archive, QWidget *parent)
    : QDialog(parent), m_archive(std::move(archive))
{
    setObjectName(QStringLiteral("TeQorCabRozpakuj"));
    setWindowTitle(QStringLiteral("Opcje kopii zapasowych"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Które pliki z tej kopii chcesz odtworzyć?"), this));
    auto *path = new QLabel(QDir::toNativeSeparators(m_archive->path()), this);
    path->setTextFormat(Qt::PlainText);
    path->setStyleSheet(QStringLiteral("font-weight: bold;"));
    layout->addWidget(path);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lbPliki"));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({QStringLiteral("Plik"), QStringLiteral("Baza"), QStringLiteral("Zapisany"),
                             QStringLiteral("Rozmiar"), QStringLiteral("Odtworzę jako")});
    m_items = RestoreItemsOf(*m_archive);
    for (const RestoreItem &item : m_items) {
        // Texts from the archive are plain text here: nothing in them is read as mark-up.
        auto *line = new QTreeWidgetItem(m_list, {item.name, item.registryName,
                                                  FormatujDate(QStringLiteral("d mmmmm yyyy, h:mm"),
                                                               QorDateTime::fromDateTime(item.modified)),
                                                  FileSizeText(item.size),
                                                  item.target.isEmpty() ? QStringLiteral("(plik nie należy do żadnej bazy)")
                                                                        : QDir::toNativeSeparators(item.target)});
        line->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable
                       | (item.target.isEmpty() ? Qt::NoItemFlags : Qt::ItemIsUserCheckable));
        if (!item.target.isEmpty())
            line->setCheckState(0, Qt::Unchecked);
    }
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    if (!m_items.isEmpty())
        m_list->setCurrentItem(m_list->topLevelItem(0));
    connect(m_list, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem *item) { restoreLine(m_list->indexOfTopLevelItem(item)); });
    layout->addWidget(m_list, 1);

    auto *row = new QHBoxLayout;
    CommandButton(this, row, QStringLiteral("Odtwórz &ten plik..."),
                  [this] { restoreLine(m_list->indexOfTopLevelItem(m_list->currentItem())); })
        ->setObjectName(QStringLiteral("bOdtworzPlik"));
    CommandButton(this, row, QStringLiteral("Odtwórz &zaznaczone pliki"), [this] { restoreTicked(); })
        ->setObjectName(QStringLiteral("bOdtworzZaznaczone"));
    row->addStretch();
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("&Zamknij"));
    // Enter on a line restores from it; it must not also close the window.
    buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    row->addWidget(buttons);
    layout->addLayout(row);
    resize(760, 420);
}

TeQorCabRozpakuj::~TeQorCabRozpakuj() = default;

void TeQorCabRozpakuj::restoreLine(int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    RunShowingErrors([&] {
        Inform(kOtherPrograms);
        const RestoreItem &item = m_items.at(index);
        if (RestoreArchiveItem(*m_archive, item,
                               item.name + QStringLiteral("\r\n   jako    \r\n") + QDir::toNativeSeparators(item.target))) {
            m_restoredByLine = true;
            Inform(QStringLiteral("*Plik odtworzono pomyślnie."));
        }
    });
}

void TeQorCabRozpakuj::restoreTicked()
{
    RunShowingErrors([&] {
        Inform(kOtherPrograms);
        QList<RestoreItem> ticked;
        for (int i = 0; i < m_items.size(); ++i)
            if (m_list->topLevelItem(i)->checkState(0) == Qt::Checked)
                ticked << m_items.at(i);
        if (ticked.isEmpty())
            StopWith(QStringLiteral("Wybierz jakieś pliki do odtworzenia!"));
        const int restored = RestoreArchiveItems(*m_archive, ticked);
        FinishRestoreOfTicked(restored);
        if (restored > 0)
            accept();
    });
}

bool ShowRestoreWindow(const QString &archive, QWidget *parent)
{
    TeQorCabRozpakuj window(std::make_unique<CabinetReader>(archive), parent);
    window.exec();
    return window.restoredByLine();
}
