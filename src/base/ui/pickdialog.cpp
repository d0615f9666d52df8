#include "base/ui/pickdialog.h"

#include "base/messages.h"
#include "base/qorerror.h"
#include "base/ui/markuplistbox.h"
#include "base/ui/windowhelpers.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kMaxLineLength = 1200;
}

TqorSelectForm::TqorSelectForm(const PickRequest &request, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TqorSelectForm"));
    setWindowTitle(request.caption.isEmpty() ? QStringLiteral("Wybierz!") : request.caption);
    auto *layout = new QVBoxLayout(this);
    if (!request.title.isEmpty()) {
        auto *title = new QLabel(request.title, this);
        title->setWordWrap(true);
        layout->addWidget(title);
    }
    m_list = new TqorHTMListbox(this);
    m_list->setObjectName(QStringLiteral("xSelectList"));
    m_list->setStyleSheet(QStringLiteral("QListWidget::item:selected { background: black; color: white; }"));
    for (const QString &line : request.lines)
        m_list->addItem(line.left(kMaxLineLength));
    if (request.multiple)
        m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(m_list, 1);

    QDialogButtonBox *buttons = OkCancelButtons(this, QStringLiteral("&OK"), QStringLiteral("Anuluj"));
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setObjectName(QStringLiteral("bOK"));
    QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("bAnuluj"));
    cancel->setVisible(!request.infoOnly);
    auto *find = new QPushButton(QStringLiteral("wyszukaj..."), this);
    find->setObjectName(QStringLiteral("bSzukaj"));
    find->setAutoDefault(false);
    auto *row = new QHBoxLayout;
    row->addWidget(find);
    row->addStretch();
    row->addWidget(buttons);
    layout->addLayout(row);

    connect(find, &QPushButton::clicked, this, [this] { RunShowingErrors([this] { search(); }); });
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] {
        m_ok->setEnabled(!m_list->selectedItems().isEmpty());
    });
    if (request.infoOnly) {
        m_ok->setEnabled(true);
    } else {
        m_list->setCurrentRow(request.startIndex);
        m_ok->setEnabled(request.startIndex >= 0 && request.startIndex < request.lines.size());
    }
    m_list->setFocus();
    resize(480, 360);
}

int TqorSelectForm::selectedIndex() const
{
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    return selected.isEmpty() ? -1 : m_list->row(selected.first());
}

QList<int> TqorSelectForm::selectedIndexes() const
{
    QList<int> rows;
    for (QListWidgetItem *item : m_list->selectedItems())
        rows << m_list->row(item);
    std::sort(rows.begin(), rows.end());
    return rows;
}

void TqorSelectForm::search()
{
    static QString lastSearch; // lives for the whole run
    const QString text = InputText(QStringLiteral("Wyszukaj"), windowTitle(), lastSearch);
    if (text.isEmpty())
        return;
    lastSearch = text;
    const int found = m_list->findContaining(text);
    if (found < 0)
        StopWith(QStringLiteral("Nic nie znalazłem!"));
    m_list->setCurrentRow(found);
}

int TqorSelectForm::pick(const PickRequest &request, QWidget *parent)
{
    TqorSelectForm form(request, parent);
    if (form.exec() != QDialog::Accepted)
        return -1;
    return request.infoOnly ? 0 : form.selectedIndex();
}

QList<int> TqorSelectForm::pickMany(const PickRequest &request, QWidget *parent)
{
    TqorSelectForm form(request, parent);
    if (form.exec() != QDialog::Accepted)
        return {};
    return form.selectedIndexes();
}
