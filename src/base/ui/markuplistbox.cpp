#include "base/ui/markuplistbox.h"

#include "base/markup.h"
#include "base/messages.h"
#include "base/qorerror.h"

#include <QPainter>
#include <QRegularExpression>

namespace markup {

QString VisibleMarkup(const QString &text)
{
    static const QRegularExpression hidden(QStringLiteral("<z>.*?</z>"),
                                           QRegularExpression::CaseInsensitiveOption
                                               | QRegularExpression::DotMatchesEverythingOption);
    QString out = text;
    return out.remove(hidden);
}

QString PlainText(const QString &text)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QString out = VisibleMarkup(text);
    out.replace(QRegularExpression(QStringLiteral("<br>"), QRegularExpression::CaseInsensitiveOption),
                QStringLiteral(" "));
    out.remove(tag);
    out.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return out;
}

// Lists draw with the print engine's renderer, so a line looks in the list as it prints.
QSize Measure(const QString &text, const QFont &font, int width)
{
    return Render(nullptr, nullptr, QRect(0, 0, qMax(1, width), 0), VisibleMarkup(text), font);
}

void Draw(QPainter *painter, const QRect &rect, const QString &text, const QFont &font, const QColor &color)
{
    painter->save();
    painter->setClipRect(rect);
    Render(painter, nullptr, rect.adjusted(1, 1, -1, 0), VisibleMarkup(text), font, color);
    painter->restore();
}

} // namespace markup

void MarkupItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text.clear();
    opt.widget->style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    const bool selected = opt.state & QStyle::State_Selected;
    markup::Draw(painter, opt.rect, text, opt.font,
                 opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
}

QSize MarkupItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const int width = opt.widget ? opt.widget->width() - 8 : 400;
    return markup::Measure(opt.text, opt.font, qMax(width, 50)) + QSize(0, 2);
}

TqorHTMListbox::TqorHTMListbox(QWidget *parent) : QListWidget(parent)
{
    setItemDelegate(new MarkupItemDelegate(this));
    setUniformItemSizes(false);
    setWordWrap(true);
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { emit lineClicked(row(item)); });
}

void TqorHTMListbox::setLines(const QStringList &lines)
{
    clear();
    for (const QString &l : lines)
        addItem(l);
}

QStringList TqorHTMListbox::lines() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << item(i)->text();
    return out;
}

int TqorHTMListbox::findContaining(const QString &text, int from) const
{
    for (int i = qMax(0, from); i < count(); ++i)
        if (markup::PlainText(item(i)->text()).contains(text, Qt::CaseInsensitive))
            return i;
    return -1;
}

int TqorHTMListbox::search()
{
    static QString lastSearch; // lives for the whole run
    const QString text = InputText(QStringLiteral("Wyszukaj"), QStringLiteral("Podaj szukany ciąg znaków"), lastSearch);
    if (text.isEmpty())
        return -1;
    lastSearch = text;
    const int found = findContaining(text);
    if (found < 0)
        StopWith(QStringLiteral("Nic nie znalazłem!"));
    setCurrentRow(found);
    emit lineClicked(found);
    return found;
}
