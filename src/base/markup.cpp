#include "base/markup.h"

#include "base/documentfonts.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QPalette>
#include <QRegularExpression>

#include <cmath>

namespace markup {

QColor ColorFromName(const QString &name)
{
    const QString n = name.trimmed().toLower();
    if (n.startsWith(QLatin1Char('#'))) {
        static const QRegularExpression hex(QStringLiteral("^#[0-9a-f]{6}$"));
        return hex.match(n).hasMatch() ? QColor(n) : QColor();
    }
    static const QHash<QString, QRgb> basic = {
        {"clblack", qRgb(0, 0, 0)},       {"clmaroon", qRgb(128, 0, 0)},
        {"clgreen", qRgb(0, 128, 0)},     {"clolive", qRgb(128, 128, 0)},
        {"clnavy", qRgb(0, 0, 128)},      {"clpurple", qRgb(128, 0, 128)},
        {"clteal", qRgb(0, 128, 128)},    {"clgray", qRgb(128, 128, 128)},
        {"clsilver", qRgb(192, 192, 192)}, {"clred", qRgb(255, 0, 0)},
        {"cllime", qRgb(0, 255, 0)},      {"clyellow", qRgb(255, 255, 0)},
        {"clblue", qRgb(0, 0, 255)},      {"clfuchsia", qRgb(255, 0, 255)},
        {"claqua", qRgb(0, 255, 255)},    {"clwhite", qRgb(255, 255, 255)},
    };
    const auto it = basic.constFind(n);
    if (it != basic.constEnd())
        return QColor(it.value());
    // System colours follow the palette of the running program (the standard palette
    // without one, e.g. in the command-line program).
    static const QHash<QString, QPalette::ColorRole> system = {
        {"clwindowtext", QPalette::WindowText}, {"clwindow", QPalette::Base},
        {"clbtnface", QPalette::Button},        {"clbtntext", QPalette::ButtonText},
        {"clhighlight", QPalette::Highlight},   {"clhighlighttext", QPalette::HighlightedText},
        {"clinfobk", QPalette::ToolTipBase},    {"clinfotext", QPalette::ToolTipText},
        {"clgraytext", QPalette::PlaceholderText},
    };
    const auto s = system.constFind(n);
    if (s != system.constEnd()) {
        const QPalette pal = qGuiApp ? QGuiApplication::palette() : QPalette();
        return pal.color(QPalette::Active, s.value());
    }
    return QColor();
}

QString DecodeEntities(const QString &text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    QString out;
    out.reserve(text.size());
    static const struct { QLatin1String entity; QChar ch; } entities[] = {
        {QLatin1String("&amp;"), QLatin1Char('&')}, {QLatin1String("&lt;"), QLatin1Char('<')},
        {QLatin1String("&gt;"), QLatin1Char('>')},  {QLatin1String("&quot;"), QLatin1Char('"')}};
    for (int i = 0; i < text.size();) {
        bool done = false;
        if (text.at(i) == QLatin1Char('&')) {
            for (const auto &e : entities) {
                if (QStringView(text).mid(i).startsWith(e.entity, Qt::CaseInsensitive)) {
                    out += e.ch;
                    i += int(e.entity.size());
                    done = true;
                    break;
                }
            }
        }
        if (!done)
            out += text.at(i++);
    }
    return out;
}

namespace {

enum Align { AlignLeft = 0, AlignCenter = 1, AlignRight = 2 };

struct Token
{
    enum Kind { Text, Tag, Break } kind;
    QString text;                 // Text: decoded text; Tag: lower-case name ("/b", "font"…)
    QHash<QString, QString> attrs; // Tag: lower-case attribute names
};

QList<Token> tokenize(const QString &s)
{
    static const QRegularExpression attrRe(
        QStringLiteral("([A-Za-z_][\\w-]*)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"));
    QList<Token> out;
    QString text;
    auto flushText = [&] {
        if (!text.isEmpty())
            out.append({Token::Text, DecodeEntities(text), {}});
        text.clear();
    };
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            flushText();
            if (c == QLatin1Char('\r') && i + 1 < s.size() && s.at(i + 1) == QLatin1Char('\n'))
                ++i;
            out.append({Token::Break, {}, {}});
            continue;
        }
        if (c == QLatin1Char('<')) {
            const int close = s.indexOf(QLatin1Char('>'), i + 1);
            if (close > i) {
                flushText();
                const QString inner = s.mid(i + 1, close - i - 1).trimmed();
                int nameEnd = 0;
                while (nameEnd < inner.size() && !inner.at(nameEnd).isSpace())
                    ++nameEnd;
                Token t{Token::Tag, inner.left(nameEnd).toLower(), {}};
                auto it = attrRe.globalMatch(inner.mid(nameEnd));
                while (it.hasNext()) {
                    const auto m = it.next();
                    QString v = m.captured(2);
                    if (v.isNull())
                        v = m.captured(3);
                    if (v.isNull())
                        v = m.captured(4);
                    t.attrs.insert(m.captured(1).toLower(), DecodeEntities(v));
                }
                if (t.text == QLatin1String("br"))
                    t.kind = Token::Break;
                out.append(t);
                i = close;
                continue;
            }
        }
        text += c;
    }
    flushText();
    return out;
}

struct Frag
{
    QString text;
    QFont font;
    QColor color;
    qreal x = 0;
    qreal width = 0;
    bool space = false;
};

struct VisualLine
{
    QList<Frag> frags;
    int logical = 0;
    int ascent = 0;
    int descent = 0;
    bool rule = false;
    int ruleHeight = 0;
    qreal extent = 0;
    int height() const { return rule ? ruleHeight : ascent + descent; }
};

struct LogicalAlign
{
    int own = -1;  // last <p align> in the line, -1 when none
    int after = -1; // the alignment the line hands on, -1 when unchanged
};

int alignOf(const QString &value)
{
    const QString v = value.toLower();
    if (v == QLatin1String("alcenter") || v == QLatin1String("center"))
        return AlignCenter;
    if (v == QLatin1String("alright") || v == QLatin1String("right"))
        return AlignRight;
    return AlignLeft;
}

class Layout
{
public:
    Layout(QPaintDevice *device, int width, const QFont &font, const QColor &color)
        : m_device(device), m_width(width), m_base(font), m_color(color)
    {
        m_bold = font.bold();
        m_italic = font.italic();
        m_underline = font.underline();
        m_family = font.family();
        m_points = font.pointSizeF();
        m_aligns.append(LogicalAlign{});
        startLine(false);
    }

    void run(const QList<Token> &tokens)
    {
        bool lastClosed = false; // the text so far ended with a break or a rule
        for (const Token &t : tokens) {
            lastClosed = false;
            switch (t.kind) {
            case Token::Text:
                m_sawToken = true;
                addText(t.text);
                break;
            case Token::Break:
                closeLine();
                newLogical();
                lastClosed = true;
                break;
            case Token::Tag:
                m_sawToken = true;
                if (tag(t))
                    lastClosed = true;
                break;
            }
        }
        // A break at the very end adds no empty line; an empty text is one empty line.
        if (!(lastClosed && !m_sawToken && !m_lines.isEmpty()))
            closeLine();
        applyAlignment();
    }

    QSize size() const
    {
        qreal w = 0;
        int h = 0;
        for (const VisualLine &l : m_lines) {
            w = qMax(w, l.extent);
            h += l.height();
        }
        return QSize(int(std::ceil(w - 0.001)), h);
    }

    void draw(QPainter *p, const QRect &rect) const
    {
        int y = rect.top();
        for (const VisualLine &l : m_lines) {
            if (l.rule) {
                const qreal dpi = p->device() ? p->device()->logicalDpiY() : 96;
                QPen pen(QColor(m_color), qMax<qreal>(1.0, dpi / 150.0));
                p->setPen(pen);
                const qreal ry = y + l.ruleHeight / 2.0;
                p->drawLine(QPointF(rect.left(), ry), QPointF(rect.left() + m_width, ry));
            } else {
                for (const Frag &f : l.frags) {
                    if (f.space && !f.font.underline())
                        continue;
                    p->setFont(f.font);
                    p->setPen(f.color);
                    p->drawText(QPointF(rect.left() + f.x, y + l.ascent), f.text);
                }
            }
            y += l.height();
        }
    }

private:
    QFont currentFont() const
    {
        QFont f = m_base;
        f.setFamily(m_family);
        if (m_points > 0)
            f.setPointSizeF(m_points);
        f.setBold(m_bold);
        f.setItalic(m_italic);
        f.setUnderline(m_underline);
        return f;
    }
    QFontMetricsF metrics(const QFont &f) const
    {
        return m_device ? QFontMetricsF(f, m_device) : QFontMetricsF(f);
    }

    void startLine(bool continuation)
    {
        m_cur = VisualLine();
        m_cur.logical = m_aligns.size() - 1;
        m_x = 0;
        m_continuation = continuation;
    }

    void closeLine()
    {
        if (m_cur.frags.isEmpty()) {
            const QFontMetricsF fm = metrics(currentFont());
            m_cur.ascent = int(std::ceil(fm.ascent()));
            m_cur.descent = int(std::ceil(fm.descent()));
        }
        qreal extent = 0;
        for (const Frag &f : m_cur.frags)
            if (!f.space)
                extent = qMax(extent, f.x + f.width);
        m_cur.extent = extent;
        m_lines.append(m_cur);
        startLine(false);
    }

    void newLogical()
    {
        m_aligns.append(LogicalAlign{});
        m_cur.logical = m_aligns.size() - 1;
        m_sawToken = false;
    }

    bool hasInk() const
    {
        for (const Frag &f : m_cur.frags)
            if (!f.space)
                return true;
        return false;
    }

    void wrap()
    {
        closeLine();
        startLine(true);
    }

    void place(const QString &text, const QFont &font, qreal width, bool space)
    {
        Frag f{text, font, m_colorNow, m_x, width, space};
        const QFontMetricsF fm = metrics(font);
        m_cur.ascent = qMax(m_cur.ascent, int(std::ceil(fm.ascent())));
        m_cur.descent = qMax(m_cur.descent, int(std::ceil(fm.descent())));
        m_cur.frags.append(f);
        m_x += width;
    }

    void addText(const QString &text)
    {
        const QFont font = currentFont();
        const QFontMetricsF fm = metrics(font);
        int i = 0;
        while (i < text.size()) {
            const bool space = text.at(i).isSpace();
            int j = i;
            while (j < text.size() && text.at(j).isSpace() == space)
                ++j;
            const QString run = text.mid(i, j - i);
            i = j;
            if (space) {
                if (m_continuation && m_cur.frags.isEmpty())
                    continue; // spaces where a wrapped line breaks are not carried over
                place(QString(run.size(), QLatin1Char(' ')), font,
                      fm.horizontalAdvance(QString(run.size(), QLatin1Char(' '))), true);
                continue;
            }
            addWord(run, font, fm);
        }
    }

    void addWord(QString word, const QFont &font, const QFontMetricsF &fm)
    {
        qreal w = fm.horizontalAdvance(word);
        if (m_x + w > m_width && hasInk()) {
            wrap();
        }
        while (m_x + w > m_width && word.size() > 1) {
            // A word wider than the room left: as many letters as fit (at least one) here.
            int n = 1;
            while (n < word.size() && m_x + fm.horizontalAdvance(word.left(n + 1)) <= m_width)
                ++n;
            place(word.left(n), font, fm.horizontalAdvance(word.left(n)), false);
            word = word.mid(n);
            w = fm.horizontalAdvance(word);
            wrap();
        }
        if (!word.isEmpty())
            place(word, font, w, false);
    }

    // Returns true when the tag ended the line (a rule).
    bool tag(const Token &t)
    {
        const QString &n = t.text;
        if (n == QLatin1String("b"))
            m_bold = true;
        else if (n == QLatin1String("/b"))
            m_bold = false;
        else if (n == QLatin1String("i"))
            m_italic = true;
        else if (n == QLatin1String("/i"))
            m_italic = false;
        else if (n == QLatin1String("u"))
            m_underline = true;
        else if (n == QLatin1String("/u"))
            m_underline = false;
        else if (n == QLatin1String("font")) {
            m_stack.append({m_family, m_points, m_colorNow});
            if (t.attrs.contains(QStringLiteral("face")) && !t.attrs.value(QStringLiteral("face")).trimmed().isEmpty())
                m_family = SubstituteFace(t.attrs.value(QStringLiteral("face")));
            bool ok = false;
            const double size = t.attrs.value(QStringLiteral("size")).toDouble(&ok);
            if (ok && size > 0 && size < 1000)
                m_points = size;
            const QColor c = ColorFromName(t.attrs.value(QStringLiteral("color")));
            if (c.isValid())
                m_colorNow = c;
        } else if (n == QLatin1String("/font")) {
            if (!m_stack.isEmpty()) {
                const Saved s = m_stack.takeLast();
                m_family = s.family;
                m_points = s.points;
                m_colorNow = s.color;
            }
        } else if (n == QLatin1String("p")) {
            if (t.attrs.contains(QStringLiteral("align"))) {
                const int a = alignOf(t.attrs.value(QStringLiteral("align")));
                m_aligns.last().own = a;
                m_aligns.last().after = a;
            }
        } else if (n == QLatin1String("/p")) {
            m_aligns.last().after = AlignLeft;
        } else if (n == QLatin1String("ind")) {
            bool ok = false;
            const int x = t.attrs.value(QStringLiteral("x")).toInt(&ok);
            if (ok && x >= 0)
                m_x = x;
        } else if (n == QLatin1String("hr")) {
            if (!m_cur.frags.isEmpty() || m_x > 0)
                closeLine();
            VisualLine rule;
            rule.rule = true;
            rule.logical = m_cur.logical;
            rule.ruleHeight = qMax(1, int(std::lround(metrics(currentFont()).height() / 2)));
            m_lines.append(rule);
            newLogical();
            startLine(false);
            m_sawToken = false;
            return true;
        }
        return false;
    }

    void applyAlignment()
    {
        QList<int> resolved(m_aligns.size(), AlignLeft);
        int carry = AlignLeft;
        for (int i = 0; i < m_aligns.size(); ++i) {
            resolved[i] = m_aligns[i].own >= 0 ? m_aligns[i].own : carry;
            if (m_aligns[i].after >= 0)
                carry = m_aligns[i].after;
        }
        for (VisualLine &l : m_lines) {
            if (l.rule)
                continue;
            const int a = resolved.value(l.logical, AlignLeft);
            const qreal room = m_width - l.extent;
            if (a == AlignLeft || room <= 0)
                continue;
            const qreal shift = a == AlignRight ? room : room / 2;
            for (Frag &f : l.frags)
                f.x += shift;
        }
    }

    struct Saved { QString family; qreal points; QColor color; };

    QPaintDevice *m_device;
    int m_width;
    QFont m_base;
    QColor m_color;
    QColor m_colorNow = m_color;
    QString m_family;
    qreal m_points = -1;
    bool m_bold = false, m_italic = false, m_underline = false;
    QList<Saved> m_stack;
    QList<LogicalAlign> m_aligns;
    QList<VisualLine> m_lines;
    VisualLine m_cur;
    qreal m_x = 0;
    bool m_continuation = false;
    bool m_sawToken = false;
};

} // namespace

QSize Render(QPainter *painter, QPaintDevice *device, const QRect &rect, const QString &text,
             const QFont &font, const QColor &color)
{
    QPaintDevice *dev = painter && painter->device() ? painter->device() : device;
    Layout layout(dev, qMax(1, rect.width()), font, color);
    layout.run(tokenize(text));
    if (painter) {
        painter->save();
        layout.draw(painter, rect);
        painter->restore();
    }
    return layout.size();
}

} // namespace markup
