// TqorHTMListbox — a list box whose lines are drawn from the program's mark-up.
#pragma once
#include <QListWidget>
#include <QStyledItemDelegate>

// Draws a mark-up text in a rectangle with the print engine's renderer (printing/markup.h:
// the same tags, colours, entities and alignment as printed documents). Text between "<z>"
// and "</z>" is hidden.
namespace markup {
QString VisibleMarkup(const QString &text);     // without the hidden parts
QString PlainText(const QString &text);         // tags and hidden parts removed, entities read
QSize Measure(const QString &text, const QFont &font, int width);
void Draw(QPainter *painter, const QRect &rect, const QString &text, const QFont &font,
          const QColor &color);
} // namespace markup

class MarkupItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

// A list box whose lines are mark-up, with a search command ("Wyszukaj").
class TqorHTMListbox : public QListWidget
{
    Q_OBJECT
public:
    explicit TqorHTMListbox(QWidget *parent = nullptr);

    void setLines(const QStringList &lines);
    QStringList lines() const;
    // Asks for a text and selects the first line containing it (letter case aside); stops
    // with "Nic nie znalazłem!" when none does. Returns the index or -1 for an empty answer.
    int search();
    // Selects the first line from `from` whose plain text contains the text, or returns -1.
    int findContaining(const QString &text, int from = 0) const;

signals:
    void lineClicked(int index);
};
