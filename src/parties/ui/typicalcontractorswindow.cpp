#include "parties/ui/typicalcontractorswindow.h"

#include "base/messages.h"
#include "base/qorerror.h"
#include "base/ui/markuplistbox.h"
#include "base/ui/wizard.h"
#include "parties/partyselection.h"
#include "parties/typicalcontractors.h"
#include "parties/ui/partywindows.h"
#include "storage/qoritem.h"
#include "storage/qorlist.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Mark-up lines with their check box: the text is drawn beside the box, not over it.
class CheckedMarkupDelegate : public MarkupItemDelegate
{
public:
    using MarkupItemDelegate::MarkupItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        const QRect box = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, opt.widget);
        QRect rect = opt.rect;
        rect.setLeft(box.right() + kGap);
        const bool selected = opt.state & QStyle::State_Selected;
        markup::Draw(painter, rect, text, opt.font,
                     opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const int width = opt.widget ? opt.widget->width() - 8 - kBoxWidth : 400;
        return markup::Measure(opt.text, opt.font, qMax(width, 50)) + QSize(kBoxWidth, 2);
    }

private:
    static constexpr int kGap = 6;
    static constexpr int kBoxWidth = 30;
};

} // namespace

TeTypowiKontrahenci::TeTypowiKontrahenci(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Typowi kontrahenci"));
    auto *root = new QVBoxLayout(this);
    auto *heading = new QLabel(QStringLiteral("Zaznacz kontrahentów, których chcesz dodać do swojej bazy kontrahentów:"));
    root->addWidget(heading);
    m_list = new TqorHTMListbox;
    m_list->setProperty("checkList", true);
    m_list->setItemDelegate(new CheckedMarkupDelegate(m_list));
    heading->setBuddy(m_list);
    root->addWidget(m_list, 1);
    m_empty = new QLabel(QStringLiteral("Lista typowych kontrahentów jest pusta. Dopisz ich przyciskiem "
                                        "„Edycja listy typowych...”."));
    m_empty->setWordWrap(true);
    root->addWidget(m_empty);
    auto *buttons = new QHBoxLayout;
    auto *edit = new QPushButton(QStringLiteral("&Edycja listy typowych..."));
    m_add = new QPushButton(QStringLiteral("&Dodaj zaznaczonych do kontrahentów"));
    auto *close = new QPushButton(QStringLiteral("&Zamknij"));
    for (QPushButton *b : {edit, m_add, close})
        b->setAutoDefault(false);
    buttons->addWidget(edit);
    buttons->addStretch();
    buttons->addWidget(m_add);
    buttons->addWidget(close);
    root->addLayout(buttons);
    auto run = [this](auto command) {
        return [this, command] {
            try {
                command();
            } catch (const QorError &e) {
                ShowErrorMessage(e.text());
            }
        };
    };
    connect(edit, &QPushButton::clicked, this, run([this] { editList(); }));
    connect(m_add, &QPushButton::clicked, this, run([this] {
                const int added = addTicked();
                Inform(added > 0 ? QStringLiteral("*Dodałem do kontrahentów: %1.").arg(added)
                                 : QStringLiteral("*Nic nie dodałem: zaznaczeni kontrahenci już są w Twojej bazie "
                                                  "albo nikogo nie zaznaczyłeś."));
            }));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    refill();
    resize(700, 480);
    m_list->setFocus();
}

void TeTypowiKontrahenci::refill()
{
    tQorList *list = TypicalContractors();
    if (list)
        FillPartyControl(m_list, list, true);
    else
        m_list->clear();
    m_empty->setVisible(m_list->count() == 0);
    m_add->setEnabled(m_list->count() > 0);
}

int TeTypowiKontrahenci::addTicked()
{
    QList<tQorItem *> ticked;
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem *item = m_list->item(i);
        if (item->checkState() == Qt::Checked)
            ticked << static_cast<tQorItem *>(item->data(Qt::UserRole).value<void *>());
    }
    return AppendToContractors(ticked);
}

void TeTypowiKontrahenci::editList()
{
    tQorList *list = TypicalContractors();
    if (!list)
        StopWith(QStringLiteral("Baza typowych kontrahentów nie jest dostępna."));
    ShowPartyList(list, QStringLiteral("Typowi kontrahenci"));
    refill();
}
