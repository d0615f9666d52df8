#include "printing/blanksheet.h"

#include "printing/paymentorder.h"
#include "printing/slips.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>
#include <functional>

namespace kartka {

int mmX(double mm) { return dpMmX(int(std::lround(mm * 10))); }
int mmY(double mm) { return dpMmY(int(std::lround(mm * 10))); }

Cwiartki CwiartkiKartki()
{
    const DpPage &g = dpPage();
    const QRect &t = g.TextRect;
    const int gapX = (g.margins.left() + g.margins.right()) / 2;
    const int gapY = (g.margins.top() + g.margins.bottom()) / 2;
    Cwiartki q;
    q.midX = t.left() + t.width() / 2;
    q.midY = t.top() + t.height() / 2;
    const int right = t.left() + t.width(), bottom = t.top() + t.height();
    q.a = QRect(QPoint(t.left(), t.top()), QPoint(q.midX - gapX, q.midY - gapY));
    q.b = QRect(QPoint(t.left(), q.midY + gapY), QPoint(q.midX - gapX, bottom));
    q.c = QRect(QPoint(q.midX + gapX, t.top()), QPoint(right, q.midY - gapY));
    q.d = QRect(QPoint(q.midX + gapX, q.midY + gapY), QPoint(right, bottom));
    return q;
}

void LinieCwiartek(const Cwiartki &q)
{
    const QRect &t = dpPage().TextRect;
    Pionowa(q.midX, t.top(), t.top() + t.height());
    Pozioma(t.left(), t.left() + t.width(), q.midY);
}

int Tekst(int x1, int y, int x2, const QString &text, const QFont &font, unsigned format)
{
    if (text.isEmpty())
        return 0;
    QSize size;
    dpTextBox(nullptr, x1, y, &size, &font, format, text, x2);
    return size.height();
}

void TekstAt(int *y, int x1, int x2, const QString &text, const QFont &font, unsigned format)
{
    *y += Tekst(x1, *y, x2, text, font, format);
}

int Wiersz(const QFont &font)
{
    return QFontMetrics(font, dpDevice()).height();
}

namespace {

QPen cienkie(Qt::PenStyle style = Qt::SolidLine)
{
    return QPen(Qt::black, qMax(1, mmX(0.15)), style, Qt::FlatCap);
}

} // namespace

void Pozioma(int x1, int x2, int y)
{
    if (QPainter *p = dpCanvas()) {
        p->save();
        p->setPen(cienkie());
        p->drawLine(x1, y, x2, y);
        p->restore();
    }
}

void Pionowa(int x, int y1, int y2)
{
    if (QPainter *p = dpCanvas()) {
        p->save();
        p->setPen(cienkie());
        p->drawLine(x, y1, x, y2);
        p->restore();
    }
}

void Stempel(int left, int top, bool kwadrat)
{
    QPainter *p = dpCanvas();
    if (!p)
        return;
    p->save();
    p->setPen(cienkie(Qt::DotLine));
    p->setBrush(Qt::NoBrush);
    const QRect box(left, top, mmX(20), mmY(20));
    if (kwadrat)
        p->drawRect(box);
    p->drawEllipse(box);
    p->restore();
}

int Nadruk(int x, int y, const QString &suffix, int pointSize)
{
    QFont f = dpImprintFont();
    if (pointSize > 0)
        f.setPointSize(pointSize);
    QPainter *p = dpCanvas();
    if (!p)
        return 0;
    p->save();
    p->setPen(QColor(64, 64, 64));
    p->setFont(f);
    const QFontMetrics fm(f, dpDevice());
    p->drawText(QPoint(x, y + fm.ascent()), dpImprintText() + suffix);
    p->restore();
    return fm.height();
}

namespace {
ObcieteTeksty *g_obciete = nullptr;

// Whether the text stays within `linie` lines of the box width.
bool miesciSie(const QString &text, int width, const QFont &font, unsigned format, int linie)
{
    QSize size, limit;
    dpTextBox(nullptr, 0, 0, &size, &font, format | DT_CALCRECT, text, width);
    dpTextBox(nullptr, 0, 0, &limit, &font, format | DT_CALCRECT, QStringList(linie, QStringLiteral("X")).join(u'\n'),
              width);
    return size.width() <= width && size.height() <= limit.height();
}
} // namespace

ObcieteTeksty::ObcieteTeksty()
    : m_przed(g_obciete)
{
    g_obciete = this;
}

ObcieteTeksty::~ObcieteTeksty()
{
    g_obciete = m_przed;
}

void ObcieteTeksty::powiedz() const
{
    PowiedzOObcietychPolach(m_opisy);
}

void ZanotujObciete(const QString &pole, qsizetype zostalo, qsizetype bylo)
{
    if (!g_obciete || g_obciete->m_pola.contains(pole))
        return;
    g_obciete->m_pola << pole;
    g_obciete->m_opisy << OpisObcietegoPola(pole, zostalo, bylo);
}

namespace {
// The text cut to its longest beginning that fits (a longer beginning never takes less
// room), the cut noted under the field's name.
QString najdluzszyPoczatek(const QString &text, const QString &pole, const std::function<bool(const QString &)> &fits)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || fits(t))
        return t;
    qsizetype low = 0, high = t.size();
    while (high - low > 1) {
        const qsizetype mid = (low + high) / 2;
        if (fits(t.left(mid)))
            low = mid;
        else
            high = mid;
    }
    if (low > 0 && t.at(low - 1).isHighSurrogate())
        --low;
    const QString kept = t.left(low).trimmed();
    ZanotujObciete(pole, kept.size(), t.size());
    return kept;
}
} // namespace

QString Zmiesc(const QString &text, int x1, int x2, const QFont &font, unsigned format, int linie,
               const QString &pole, const QString &przed)
{
    const int width = qMax(1, x2 - x1);
    return najdluzszyPoczatek(text, pole, [&](const QString &t) {
        return miesciSie(przed + t, width, font, format, qMax(1, linie));
    });
}

QString ZmiescHtml(const QString &text, const QString &przedHtml, int width, const QFont &font, int linie,
                   const QString &pole)
{
    const QRect box(0, 0, qMax(1, width), 0);
    const int limit =
        dpMeasureHtml(przedHtml + QStringList(qMax(1, linie), QStringLiteral("X")).join(QStringLiteral("<br>")), box, &font)
            .height();
    return najdluzszyPoczatek(text, pole, [&](const QString &t) {
        const QSize size = dpMeasureHtml(przedHtml + t.toHtmlEscaped(), box, &font);
        return size.width() <= box.width() && size.height() <= limit;
    });
}

int LiniiWWysokosci(int wysokosc, const QFont &font)
{
    return qMax(1, wysokosc / qMax(1, Wiersz(font)));
}

QString NazwaIAdres(const TDane &party, int x1, int x2, const QFont &font, unsigned format, int linie,
                    const QString &kto)
{
    TDane d = party;
    d.Nazwa = Zmiesc(party.Nazwa, x1, x2, font, format, linie, QStringLiteral("nazwa ") + kto);
    const QString adres = Zmiesc(LiniaAdresu(party), x1, x2, font, format, linie, QStringLiteral("adres ") + kto);
    if (adres.isEmpty())
        return d.Nazwa;
    return d.Nazwa.isEmpty() ? adres : d.Nazwa + u'\n' + adres;
}

QString NazwaIAdres(const TDane &party)
{
    const QString adres = LiniaAdresu(party);
    const QString nazwa = party.Nazwa.trimmed();
    if (adres.isEmpty())
        return nazwa;
    return nazwa.isEmpty() ? adres : nazwa + u'\n' + adres;
}

QString KontoNaKartce(const QString &account)
{
    return KontoDoDruku(account).tekstem();
}

} // namespace kartka
