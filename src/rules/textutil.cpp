#include "rules/textutil.h"

#include <QRegularExpression>

namespace {

constexpr char16_t kEllipsis = 0x2026; // "…", byte 133 of Windows-1250

bool isAsciiDigit(QChar ch)
{
    return ch >= u'0' && ch <= u'9';
}

template<typename Keep>
QString filtered(const QString &text, Keep keep)
{
    QString out;
    out.reserve(text.size());
    for (QChar ch : text)
        if (keep(ch))
            out += ch;
    return out;
}

// Every kind of line break replaced by `with`.
QString replaceLineBreaks(QString text, const QString &with)
{
    text.replace(QLatin1String("\r\n"), with);
    text.replace(u'\r', with);
    text.replace(u'\n', with);
    return text;
}

bool isIntegerVariant(const QVariant &v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong:
    case QMetaType::ULongLong: case QMetaType::Long: case QMetaType::ULong:
    case QMetaType::Short: case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

bool isNumberVariant(const QVariant &v)
{
    const int id = v.metaType().id();
    return isIntegerVariant(v) || id == QMetaType::Double || id == QMetaType::Float;
}

QString groupThousands(const QString &digits)
{
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += QChar(0x00A0);
        out += digits.at(i);
    }
    return out;
}

} // namespace

QString TylkoCyfry(const QString &text)
{
    return filtered(text, isAsciiDigit);
}

QString TylkoLitery(const QString &text)
{
    return filtered(text, [](QChar ch) { return ch.isLetter(); });
}

QString ZnakiIdentyfikatora(const QString &text)
{
    return filtered(text, [](QChar ch) {
        return ch.isLetter() || isAsciiDigit(ch) || ch == u'-' || ch == u'.' || ch == u'_';
    });
}

QString ZnakiIdentyfikatoraISpacje(const QString &text)
{
    return filtered(text, [](QChar ch) {
        return ch.isLetter() || isAsciiDigit(ch) || ch == u'-' || ch == u'.' || ch == u'_' || ch == u' ';
    });
}

qsizetype PozycjaBezWielkosci(const QString &part, const QString &text)
{
    if (part.isEmpty())
        return 0;
    return text.indexOf(part, 0, Qt::CaseInsensitive) + 1;
}

bool Zawiera(const QString &part, const QString &text)
{
    return PozycjaBezWielkosci(part, text) != 0;
}

bool ZaczynaSieOd(const QString &prefix, const QString &text)
{
    return !prefix.isEmpty() && text.startsWith(prefix, Qt::CaseInsensitive);
}

bool KonczySieNa(const QString &suffix, const QString &text)
{
    return text.size() >= suffix.size() && text.endsWith(suffix, Qt::CaseInsensitive);
}

bool RowneBezWielkosci(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

qsizetype IndeksZaczynajacego(const QStringList &lines, const QString &text)
{
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (ZaczynaSieOd(text, lines.at(i)))
            return i;
    return -1;
}

qsizetype IndeksKonczacego(const QStringList &lines, const QString &text)
{
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (KonczySieNa(text, lines.at(i)))
            return i;
    return -1;
}

qsizetype IndeksZawierajacego(const QStringList &lines, const QString &text)
{
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (Zawiera(text, lines.at(i)))
            return i;
    return -1;
}

void ZamienWszystko(const QString &find, const QString &replacement, QString &text)
{
    if (find.isEmpty() || find == replacement)
        return;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = text.indexOf(find, from, Qt::CaseInsensitive);
        if (at < 0)
            return;
        text.replace(at, find.size(), replacement);
        from = at + replacement.size();
    }
}

qsizetype LiczZnak(QChar ch, const QString &text)
{
    return text.count(ch);
}

QString Pole(QChar separator, int n, const QString &text)
{
    if (n < 1)
        return QString();
    const QStringList fields = text.split(separator);
    return n <= fields.size() ? fields.at(n - 1) : QString();
}

QString Dopelnij(QChar ch, bool left, int width, const QString &text)
{
    if (text.size() >= width)
        return text;
    const QString fill(width - text.size(), ch);
    return left ? fill + text : text + fill;
}

QString DopelnijSpacjamiZLewej(int width, const QString &text)
{
    return Dopelnij(u' ', true, width, text);
}

QString DopelnijSpacjamiZPrawej(int width, const QString &text)
{
    if (text.isEmpty())
        return QString(qMax(width, 0), u'_');
    return Dopelnij(u' ', false, width, text);
}

QString Skroc(int width, const QString &text)
{
    if (width <= 0 || text.size() <= width)
        return text;
    // Room for the ellipsis within the width. A cut that falls at the end of a word keeps
    // the word; otherwise the text goes back to the last space, but not below half the width.
    QString out = text.left(width - 1);
    if (text.at(width - 1) != u' ') {
        while (!out.isEmpty() && !out.endsWith(u' ') && out.size() > width / 2)
            out.chop(1);
    }
    return out + QChar(kEllipsis);
}

void Przytnij(QChar ch, QString &text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && text.at(begin) == ch)
        ++begin;
    while (end > begin && text.at(end - 1) == ch)
        --end;
    text = text.mid(begin, end - begin);
}

void PrzytnijSpacje(QString &text)
{
    Przytnij(u' ', text);
}

QString WielkieLiteryNazw(const QString &text)
{
    QString out = text.toLower();
    // A street abbreviation as the first word stays as it is.
    qsizetype skipUntil = 0;
    static const char16_t *const kAbbreviations[] = {
        u"ul.", u"pl.", u"al.", u"sp.", u"s.", u"św.", u"os.", u"oś.",
    };
    const QString firstWord = out.section(u' ', 0, 0);
    for (const char16_t *abbr : kAbbreviations) {
        if (firstWord == QString::fromUtf16(abbr)) {
            skipUntil = firstWord.size();
            break;
        }
    }
    auto isBoundary = [](QChar ch) { return ch == u'.' || ch == u'/'; };
    for (qsizetype i = skipUntil; i < out.size(); ++i) {
        const QChar ch = out.at(i);
        if (!ch.isLetter())
            continue;
        const bool wordStart = i == 0 || !(out.at(i - 1).isLetterOrNumber() || out.at(i - 1) == u'\'');
        if (!wordStart)
            continue;
        if (ch == u'o' && i > 0 && isBoundary(out.at(i - 1)) && i + 1 < out.size()
            && isBoundary(out.at(i + 1)))
            continue;
        out[i] = ch.toUpper();
    }
    return out;
}

QString NaWiersze(const QString &text)
{
    QString out = replaceLineBreaks(text, QStringLiteral("<br>"));
    for (QChar &ch : out)
        if (ch.category() == QChar::Other_Control)
            ch = u' ';
    return out;
}

QString PoleCsv(const QString &text)
{
    QString out = replaceLineBreaks(text, QStringLiteral(" "));
    out.replace(u'"', QLatin1String("\"\""));
    return u'"' + out + u'"';
}

QString PodzielNaWiersze(int width, const QString &text)
{
    QString out = replaceLineBreaks(TekstBezZnacznikow(text), QStringLiteral(" "));
    if (width <= 0)
        return out;
    out = Skroc(3 * width, out);
    if (out.size() > 2 * width)
        out.insert(2 * width, u'\n');
    if (out.size() > width)
        out.insert(width, u'\n');
    return out;
}

std::pair<QString, QString> DwieLinie(const QString &text)
{
    constexpr int kLine = 50;
    if (text.size() <= kLine)
        return {text, QString()};
    if (text.size() <= 2 * kLine) {
        const qsizetype space = text.left(kLine + 1).lastIndexOf(u' ');
        if (space > 0 && text.size() - space - 1 <= kLine)
            return {text.left(space), text.mid(space + 1)};
    }
    return {text.left(kLine), text.mid(kLine, kLine)};
}

QString ZawinWPozycji(int width, int breakAt, const QString &text, bool markup)
{
    QString out = width >= 0 ? text.left(width) : text;
    if (breakAt > 0) {
        const qsizetype space = out.left(breakAt).lastIndexOf(u' ');
        if (space >= 0)
            out.replace(space, 1, markup ? QStringLiteral("<br>") : QStringLiteral("\n"));
    }
    if (markup)
        out += QLatin1String("</b>");
    return out;
}

QString DwaWierszeKomorki(int width, const QString &first, const QString &second, bool bold)
{
    const QString format = bold ? QStringLiteral("<b>%1</b><br>%2</b>") : QStringLiteral("%1<br>%2</b>");
    return format.arg(Skroc(width, first), Skroc(width, second));
}

QString UjemneNaCzerwono(const QString &text)
{
    if (text.startsWith(u'-'))
        return QStringLiteral("<font color=\"") + KolorHtml(QColor(Qt::red)) + QStringLiteral("\">")
            + text + QStringLiteral("</font></b>");
    return text + QStringLiteral("</b>");
}

QString KolorHtml(const QColor &colour)
{
    return QStringLiteral("#%1%2%3")
        .arg(colour.red(), 2, 16, QLatin1Char('0'))
        .arg(colour.green(), 2, 16, QLatin1Char('0'))
        .arg(colour.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString TakNie(bool flag)
{
    return flag ? QStringLiteral("tak") : QStringLiteral("nie");
}

bool CzyLiczba(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^[-+]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)$"));
    return number.match(text.trimmed()).hasMatch();
}

QString FormatujLubBlad(const QString &format, const QVariantList &args, bool *ok)
{
    const QString error = QStringLiteral("Błędny format lub argument");
    *ok = false;
    QString out;
    qsizetype next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar ch = format.at(i);
        if (ch != u'%') {
            out += ch;
            continue;
        }
        if (++i >= format.size())
            return error;
        if (format.at(i) == u'%') {
            out += u'%';
            continue;
        }
        bool leftJustify = false;
        if (format.at(i) == u'-') {
            leftJustify = true;
            ++i;
        }
        int width = 0;
        while (i < format.size() && isAsciiDigit(format.at(i)) && width < 1000)
            width = width * 10 + format.at(i++).digitValue();
        int precision = -1;
        if (i < format.size() && format.at(i) == u'.') {
            precision = 0;
            ++i;
            while (i < format.size() && isAsciiDigit(format.at(i)) && precision < 100)
                precision = precision * 10 + format.at(i++).digitValue();
        }
        if (i >= format.size() || next >= args.size())
            return error;
        const QChar type = format.at(i).toLower();
        const QVariant &arg = args.at(next++);
        QString piece;
        if (type == u'd' || type == u'u' || type == u'x') {
            if (!isIntegerVariant(arg))
                return error;
            const bool isUnsigned = arg.metaType().id() == QMetaType::ULongLong
                || arg.metaType().id() == QMetaType::UInt || arg.metaType().id() == QMetaType::ULong;
            const qint64 value = isUnsigned ? qint64(arg.toULongLong()) : arg.toLongLong();
            const quint64 mag = value < 0 && type == u'd' ? quint64(0) - quint64(value) : quint64(value);
            QString digits = QString::number(mag, type == u'x' ? 16 : 10).toUpper();
            if (precision > digits.size())
                digits = QString(precision - digits.size(), u'0') + digits;
            piece = (value < 0 && type == u'd' ? QStringLiteral("-") : QString()) + digits;
        } else if (type == u's') {
            if (arg.metaType().id() != QMetaType::QString)
                return error;
            piece = precision >= 0 ? arg.toString().left(precision) : arg.toString();
        } else if (type == u'f' || type == u'n') {
            if (!isNumberVariant(arg))
                return error;
            const double value = arg.toDouble();
            QString number = QString::number(value, 'f', precision < 0 ? 2 : precision);
            if (type == u'n') {
                const bool negative = number.startsWith(u'-');
                if (negative)
                    number.remove(0, 1);
                const qsizetype dot = number.indexOf(u'.');
                const QString whole = dot < 0 ? number : number.left(dot);
                number = (negative ? QStringLiteral("-") : QString()) + groupThousands(whole)
                    + (dot < 0 ? QString() : number.mid(dot));
            }
            piece = number.replace(u'.', u',');
        } else {
            return error;
        }
        if (piece.size() < width)
            piece = leftJustify ? piece + QString(width - piece.size(), u' ')
                                : QString(width - piece.size(), u' ') + piece;
        out += piece;
    }
    *ok = true;
    return out;
}

QString Formatuj(const QString &format, const QVariantList &args)
{
    bool ok = false;
    const QString out = FormatujLubBlad(format, args, &ok);
    return ok ? out : out + u'\n' + format;
}

namespace {

// Removes every span from `open` to the end of `close` (letter case ignored); an opening
// without its closing stays.
void removeSpans(QString &text, const QString &open, const QString &close)
{
    qsizetype from = 0;
    for (;;) {
        const qsizetype begin = text.indexOf(open, from, Qt::CaseInsensitive);
        if (begin < 0)
            return;
        const qsizetype end = text.indexOf(close, begin + open.size(), Qt::CaseInsensitive);
        if (end < 0)
            return;
        text.remove(begin, end + close.size() - begin);
        from = begin;
    }
}

bool isKeptTag(const QString &tag)
{
    static const QRegularExpression kept(QStringLiteral("^</?(b|i|u|hr|br)\\s*/?>$"),
                                         QRegularExpression::CaseInsensitiveOption);
    return kept.match(tag).hasMatch();
}

} // namespace

QString TekstBezZnacznikow(const QString &text, bool keepFormatting)
{
    QString t = replaceLineBreaks(text, QStringLiteral("\n"));
    if (!keepFormatting) {
        t.replace(QLatin1String("<hr>"), QLatin1String("\n-\n"), Qt::CaseInsensitive);
        t.replace(QLatin1String("<br><br>"), QLatin1String("\n.\n"), Qt::CaseInsensitive);
        t.replace(QLatin1String("<br>"), QLatin1String("\n"), Qt::CaseInsensitive);
        t.replace(QLatin1String("<ind"), QLatin1String("\t<"), Qt::CaseInsensitive);
    }
    removeSpans(t, QStringLiteral("<HEAD"), QStringLiteral("</HEAD>"));
    removeSpans(t, QStringLiteral("<FORM"), QStringLiteral("</FORM>"));
    removeSpans(t, QStringLiteral("<SCRIPT>"), QStringLiteral("</SCRIPT>"));
    removeSpans(t, QStringLiteral("<!--&JAVASCRIPT>"), QStringLiteral("<!--&/JAVASCRIPT"));

    // Every tag from "<" to the next ">"; a "<" without one stays.
    QString plain;
    plain.reserve(t.size());
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t.at(i) == u'<') {
            const qsizetype close = t.indexOf(u'>', i + 1);
            if (close >= 0) {
                const QString tag = t.mid(i, close - i + 1);
                if (keepFormatting && isKeptTag(tag))
                    plain += tag;
                i = close;
                continue;
            }
        }
        plain += t.at(i);
    }

    plain.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    plain.replace(QLatin1String("&lt;"), QLatin1String("<"));
    plain.replace(QLatin1String("&gt;"), QLatin1String(">"));
    plain.replace(QLatin1String("&pound;"), QLatin1String("&"));
    plain.replace(QLatin1String("&copy;"), QLatin1String("(c)"));
    plain.replace(QLatin1String("&para;"), QLatin1String("\n"));

    static const QRegularExpression spaces(QStringLiteral(" {2,}"));
    plain.replace(spaces, QStringLiteral(" "));
    static const QRegularExpression indented(QStringLiteral("\n[._]"));
    plain.replace(indented, QStringLiteral("\n   "));
    static const QRegularExpression manyBreaks(QStringLiteral("\n{3,}"));
    plain.replace(manyBreaks, QStringLiteral("\n\n"));
    return plain;
}

QString LiniaAdresu(const QString &adres, const QString &kod, const QString &miasto)
{
    const QString kodMiasto = (kod.trimmed() + u' ' + miasto.trimmed()).trimmed();
    const QString ulica = adres.trimmed();
    if (ulica.isEmpty())
        return kodMiasto;
    if (kodMiasto.isEmpty())
        return ulica;
    return ulica + QStringLiteral(", ") + kodMiasto;
}
