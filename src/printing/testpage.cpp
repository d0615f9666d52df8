#include "printing/testpage.h"

#include "base/qorerror.h"
#include "printing/dprinter.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace {

const char *const kOpis =
    "<b>Ten wydruk próbny pokazuje możliwości Twojej drukarki.</b><hr>Linijka zaczyna się w miejscu, gdzie "
    "drukarka myśli, że jest brzeg strony. Zobacz, ile miejsca nie mogło być zadrukowane - czyli jaki kawałek "
    "linijki został obcięty.<br>Pasy kolorów pokazują drukowanie podstawowych barw drukarskich. Jeśli masz "
    "dostęp do wzorca kolorów Pantone lub podobnego, porównaj je. Może się przestraszysz...<br>Pasery "
    "drukarskie (te kółka z celownikami) pokazują pasowanie kolorów. Jeśli jest poprawne, będą składały się z "
    "czarnej kreski. Jeśli są błędy, kolory będą rozjechane. Widzisz przy okazji także najcieńszą linię, jaką "
    "umie wydrukować Twoja drukarka.<br>Złóż teraz kartkę dokładnie we czworo i zobacz pod światło, czy małe "
    "pasery w rogach zachodzą na siebie. Jeśli tak nie jest, znaczy to, że Twoja drukarka krzywo podaje "
    "papier. A zatem i wydruki będą krzywo drukowane na kartce...";

// Tick length for a mark at n mm: 5 mm at tens, 3.5 mm at fives, 2 mm otherwise (0.1 mm).
int tickLength(int n)
{
    return n % 10 == 0 ? 50 : n % 5 == 0 ? 35 : 20;
}

void drawRulers(QPainter *p, const QRect &text)
{
    QFont opis = dpOptions().fonts.OpisFont;
    const QFontMetrics fm(opis, dpDevice());
    p->save();
    p->setPen(QPen(Qt::black, qMax(1, dpMmX(2)), Qt::SolidLine, Qt::FlatCap));
    p->setFont(opis);
    for (int n = kLinijkaOd; n <= kLinijkaDo; ++n) {
        const int x = dpMmX(n * 10);
        const int len = dpMmY(tickLength(n));
        p->drawLine(x, text.top(), x, text.top() + len);
        const int y = dpMmY(n * 10);
        const int lenX = dpMmX(tickLength(n));
        p->drawLine(text.left(), y, text.left() + lenX, y);
        if (n > 25 && n % 10 == 0) {
            const QString label = QString::number(n);
            // Under the horizontal tick, ending at it.
            p->drawText(QRect(x - fm.horizontalAdvance(label), text.top() + len, fm.horizontalAdvance(label),
                              fm.height()),
                        Qt::AlignRight | Qt::AlignTop | Qt::TextDontClip, label);
            // Just above the side ruler's tick, right of the longest ticks.
            p->drawText(QRect(text.left() + dpMmX(55), y - fm.height(), fm.horizontalAdvance(label), fm.height()),
                        Qt::AlignLeft | Qt::AlignBottom | Qt::TextDontClip, label);
        }
    }
    p->restore();
}

void drawColourStrips(QPainter *p, const QRect &text)
{
    QFont opis = dpOptions().fonts.OpisFont;
    const QFontMetrics fm(opis, dpDevice());
    struct Strip { const char *name; int topMm; };
    const Strip strips[] = {{"cyan", 40}, {"magenta", 60}, {"yellow", 80}, {"black", 100}};
    p->save();
    p->setFont(opis);
    for (int s = 0; s < 4; ++s) {
        const int top = text.top() + dpMmY(strips[s].topMm * 10);
        const QRect label(text.left() + dpMmX(200), top, dpMmX(500), fm.height());
        p->setPen(Qt::black);
        p->drawText(label, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, QString::fromLatin1(strips[s].name));
        const int squareTop = top + fm.height();
        for (int i = 0; i <= 10; ++i) {
            const int v = int(std::lround(25.5 * i));
            const QColor colour = s == 0 ? QColor(v, 255, 255)
                                  : s == 1 ? QColor(255, v, 255)
                                  : s == 2 ? QColor(255, 255, v)
                                           : QColor(v, v, v);
            const QRect square(text.left() + dpMmX(200 + 50 * i), squareTop, dpMmX(50), dpMmY(50));
            p->fillRect(square, colour);
            p->drawText(QRect(square.left(), square.bottom() + 1, square.width(), fm.height()),
                        Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, QString::number(100 - 10 * i));
        }
    }
    p->restore();
}

} // namespace

bool ArkuszTestowy()
{
    try {
        DpJob job(QStringLiteral("Linijka i pasery"), false, false, false);
        const QRect text = dpPage().TextRect;
        if (QPainter *p = dpCanvas()) {
            drawRulers(p, text);
            const int d = dpMmX(kPaserOdRogu), dy = dpMmY(kPaserOdRogu);
            const int right = text.x() + text.width(), bottom = text.y() + text.height();
            for (const QPoint c : {QPoint(text.left() + d, text.top() + dy), QPoint(right - d, text.top() + dy),
                                   QPoint(text.left() + d, bottom - dy), QPoint(right - d, bottom - dy)})
                dpRegistrationMark(c.x(), c.y(), kPaserPromien);
            drawColourStrips(p, text);
            const QFont font = dpOptions().fonts.TextFont;
            const QRect box(QPoint(text.left() + dpMmX(200), text.top() + dpMmY(1200)), QPoint(right - 1, bottom - 1));
            dpDrawHtml(QString::fromUtf8(kOpis), box, &font, 1);
        }
        job.end();
        return dpPrinted && !dpPreview;
    } catch (const QorError &e) {
        if (PrzerwanoDrukowanie(e))
            return false;
        throw;
    }
}
