#include "printing/ui/previewwindow.h"

#include "base/messages.h"
#include "base/qorerror.h"
#include "printing/ui/desktopprint.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Paints white, then the current page stretched over the whole widget.
class PageView : public QWidget
{
public:
    PageView(const PreviewPrintTarget &pages, const int &current, QWidget *parent)
        : QWidget(parent), m_pages(pages), m_current(current)
    {
        setContextMenuPolicy(Qt::DefaultContextMenu);
    }
    std::function<void(const QPoint &)> onContextMenu;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        m_pages.playPage(m_current, &p, QRectF(rect()));
    }
    void contextMenuEvent(QContextMenuEvent *e) override
    {
        if (onContextMenu)
            onContextMenu(e->globalPos());
    }

private:
    const PreviewPrintTarget &m_pages;
    const int &m_current;
};

} // namespace

const QStringList &TeDPrinter::zoomItems()
{
    static const QStringList items = {"10%", "20%", "25%", "35%", "50%", "75%", "100%",
                                      "125%", "150%", "200%", "300%", "400%"};
    return items;
}

TeDPrinter::TeDPrinter(const PreviewPrintTarget &pages, QWidget *parent) : QDialog(parent), m_pages(pages)
{
    setWindowTitle(QStringLiteral("Podgląd wydruku"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    // Button bar.
    m_print = new QPushButton(QStringLiteral("&Drukuj"));
    QFont bold = m_print->font();
    bold.setBold(true);
    m_print->setFont(bold);
    m_print->setDefault(true);
    m_prev = new QPushButton(QStringLiteral(" "));
    m_indicator = new QPushButton;
    m_next = new QPushButton(QStringLiteral(" "));
    m_zoomBox = new QComboBox;
    m_zoomBox->addItems(zoomItems());
    m_zoomBox->setToolTip(QStringLiteral("Powiększenie"));
    auto *close = new QPushButton(QStringLiteral("&Zamknij"));
    auto *bar = new QHBoxLayout;
    bar->addWidget(m_print);
    bar->addWidget(m_prev);
    bar->addWidget(m_indicator);
    bar->addWidget(m_next);
    bar->addWidget(m_zoomBox);
    bar->addStretch(1);
    bar->addWidget(close);

    // Options menu (also the context menu of the page).
    m_menu = new QMenu(this);
    auto shortcutOnly = [this](const QString &text, QKeySequence key, std::function<void()> f) {
        auto *a = new QAction(text, this); // not in the menu: acts through its key only
        a->setShortcut(key);
        connect(a, &QAction::triggered, this, f);
        addAction(a);
    };
    shortcutOnly(QStringLiteral("Wyżej"), Qt::Key_Up, [this] { scrollBy(0, -1); });
    shortcutOnly(QStringLiteral("Niżej"), Qt::Key_Down, [this] { scrollBy(0, 1); });
    shortcutOnly(QStringLiteral("W prawo"), Qt::Key_Right, [this] { scrollBy(1, 0); });
    shortcutOnly(QStringLiteral("W lewo"), Qt::Key_Left, [this] { scrollBy(-1, 0); });
    auto menuAction = [this](QMenu *menu, const QString &text, QKeySequence key, std::function<void()> f) {
        QAction *a = menu->addAction(text);
        if (!key.isEmpty()) {
            a->setShortcut(key);
            addAction(a);
        }
        connect(a, &QAction::triggered, this, f);
        return a;
    };
    menuAction(m_menu, QStringLiteral("Poprzednia strona"), Qt::Key_PageUp, [this] { previousPage(); });
    menuAction(m_menu, QStringLiteral("Następna strona"), Qt::Key_PageDown, [this] { nextPage(); });
    m_menu->addSeparator();
    QMenu *saveMenu = m_menu->addMenu(QStringLiteral("Zachowaj jako"));
    menuAction(saveMenu, QStringLiteral("dokument PDF..."), {}, [this] {
        saveWithDialog(QStringLiteral("Podgląd wydruku.pdf"), QStringLiteral("pdf: Dokumenty PDF (*.pdf)"),
                       &TeDPrinter::saveAsPdf);
    });
    menuAction(saveMenu, QStringLiteral("rysunek SVG..."), {}, [this] {
        saveWithDialog(QStringLiteral("Podgląd wydruku.svg"), QStringLiteral("svg: Rysunki SVG (*.svg)"),
                       &TeDPrinter::saveAsSvg);
    });
    menuAction(saveMenu, QStringLiteral("mapę bitową PNG..."), {}, [this] {
        saveWithDialog(QStringLiteral("Podgląd wydruku.png"), QStringLiteral("png: Obrazy PNG (*.png)"),
                       &TeDPrinter::saveAsPng);
    });
    menuAction(m_menu, QStringLiteral("Wydrukuj"), {}, [this] { askAndPrint(); });
    m_menu->addSeparator();
    menuAction(m_menu, QStringLiteral("Zamknij"), {}, [this] { reject(); }); // Esc closes the dialog

    auto *titleStrip = new QToolButton;
    titleStrip->setText(QStringLiteral("Podgląd wydruku"));
    titleStrip->setFont(bold);
    titleStrip->setAutoRaise(true);
    titleStrip->setPopupMode(QToolButton::InstantPopup);
    titleStrip->setMenu(m_menu);
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);

    auto *view = new PageView(m_pages, m_current, nullptr);
    view->onContextMenu = [this](const QPoint &pos) { m_menu->popup(pos); };
    m_page = view;
    m_scroll = new QScrollArea;
    m_scroll->setWidget(m_page);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setBackgroundRole(QPalette::Dark);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(titleStrip, 0, Qt::AlignLeft);
    layout->addWidget(line);
    layout->addWidget(m_scroll, 1);

    connect(m_print, &QPushButton::clicked, this, [this] { askAndPrint(); });
    connect(m_prev, &QPushButton::clicked, this, [this] { previousPage(); });
    connect(m_indicator, &QPushButton::clicked, this, [this] { nextPage(); });
    connect(m_next, &QPushButton::clicked, this, [this] { nextPage(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_zoomBox, &QComboBox::currentTextChanged, this, [this](const QString &t) {
        bool ok = false;
        const int pct = QString(t).remove(QLatin1Char('%')).trimmed().toInt(&ok);
        if (ok)
            setZoom(pct);
    });
    setZoom(100);
    resize(900, 700);
}

void TeDPrinter::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    setZoom(100);
    m_print->setFocus();
}

void TeDPrinter::checkCurrent() const
{
    if (m_current < 0 || m_current >= m_pages.pageCount())
        StopWith(QStringLiteral("Błąd wewnętrzny EMF315."));
}

QString TeDPrinter::pageIndicator() const
{
    return QStringLiteral("  strona %1 z %2  ").arg(m_current + 1).arg(m_pages.pageCount());
}

QString TeDPrinter::previousCaption() const
{
    return m_current > 0 ? QStringLiteral("    %1 < ").arg(m_current) : QStringLiteral(" ");
}

QString TeDPrinter::nextCaption() const
{
    return m_current + 1 < m_pages.pageCount() ? QStringLiteral(" > %1    ").arg(m_current + 2) : QStringLiteral(" ");
}

void TeDPrinter::refresh()
{
    m_indicator->setText(pageIndicator());
    m_prev->setText(previousCaption());
    m_next->setText(nextCaption());
    // No page before (or after): no button, rather than an empty one.
    m_prev->setVisible(m_current > 0);
    m_next->setVisible(m_current + 1 < m_pages.pageCount());
    m_page->update();
}

void TeDPrinter::nextPage()
{
    checkCurrent();
    if (m_current + 1 < m_pages.pageCount())
        ++m_current;
    refresh();
}

void TeDPrinter::previousPage()
{
    checkCurrent();
    if (m_current > 0)
        --m_current;
    refresh();
}

void TeDPrinter::setZoom(int percent)
{
    m_zoom = qBound(10, percent, 400);
    const QSize paper = m_pages.paperSize();
    m_page->setFixedSize(qMax(1, paper.width() * m_zoom / 100), qMax(1, paper.height() * m_zoom / 100));
    const QString item = QStringLiteral("%1%").arg(m_zoom);
    if (m_zoomBox->currentText() != item) {
        const QSignalBlocker block(m_zoomBox);
        const int i = m_zoomBox->findText(item);
        if (i >= 0)
            m_zoomBox->setCurrentIndex(i);
    }
    refresh();
}

QSize TeDPrinter::pageWidgetSize() const
{
    return m_page->size();
}

void TeDPrinter::scrollBy(int dx, int dy)
{
    QScrollBar *h = m_scroll->horizontalScrollBar();
    QScrollBar *v = m_scroll->verticalScrollBar();
    h->setValue(h->value() + dx * h->singleStep());
    v->setValue(v->value() + dy * v->singleStep());
}

void TeDPrinter::saveAsPdf(const QString &path) const
{
    m_pages.saveAsPdf(path);
}

void TeDPrinter::saveAsSvg(const QString &path) const
{
    checkCurrent();
    const QSize paper = m_pages.paperSize();
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(paper);
    svg.setViewBox(QRect(QPoint(0, 0), paper));
    svg.setResolution(m_pages.dpiX());
    svg.setTitle(m_pages.title());
    QPainter p;
    if (!p.begin(&svg))
        StopWith(QStringLiteral("Nie udało się zapisać pliku %1.").arg(path));
    m_pages.playPage(m_current, &p, QRectF(QPointF(0, 0), QSizeF(paper)));
    if (!p.end())
        StopWith(QStringLiteral("Nie udało się zapisać pliku %1.").arg(path));
}

void TeDPrinter::saveAsPng(const QString &path) const
{
    checkCurrent();
    // The page 1:1 at the preview's resolution.
    const QSize paper = m_pages.paperSize();
    QImage image(paper, QImage::Format_RGB32);
    image.setDotsPerMeterX(int(m_pages.dpiX() / 0.0254 + 0.5));
    image.setDotsPerMeterY(int(m_pages.dpiY() / 0.0254 + 0.5));
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        m_pages.playPage(m_current, &p, QRectF(QPointF(0, 0), QSizeF(paper)));
    }
    if (!image.save(path, "PNG"))
        StopWith(QStringLiteral("Nie udało się zapisać pliku %1.").arg(path));
}

void TeDPrinter::saveWithDialog(const QString &defaultName, const QString &filter,
                                void (TeDPrinter::*save)(const QString &) const)
{
    const QString start =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(defaultName);
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Zapisz podgląd do pliku"), start, filter);
    if (path.isEmpty())
        return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    try {
        (this->*save)(path);
    } catch (const QorError &e) {
        QGuiApplication::restoreOverrideCursor();
        MessageRequest r;
        SplitMessage(e.text(), &r.headline, &r.detail);
        ShowMessageDialog(r);
        return;
    }
    QGuiApplication::restoreOverrideCursor();
}

bool TeDPrinter::printTo(QPrinter &printer) const
{
    printer.setDocName(QStringLiteral("PW-") + m_pages.title());
    // The pages are played at their own resolution: the text keeps its recorded size.
    printer.setResolution(m_pages.dpiX());
    QPainter p;
    if (!p.begin(&printer))
        return false;
    const QRectF target(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size());
    for (int i = 0; i < m_pages.pageCount(); ++i) {
        if (i > 0 && !printer.newPage())
            break;
        m_pages.playPage(i, &p, target);
    }
    return p.end() && printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted;
}

void TeDPrinter::askAndPrint()
{
    // The question returns every 50 days even when the user ticked "do not show again".
    const int day = int(QDate(1899, 12, 30).daysTo(QDate::currentDate()));
    MessageRequest r;
    r.headline = QStringLiteral("Czy mimo wszystko wydrukować? Naciśnij Nie, zamknij podgląd i wybierz ponownie "
                                "funkcję drukowania, aby uzyskać wydruk najwyższej jakości.");
    r.detail = QStringLiteral("Wydruk z podglądu powtarza zapisany obraz stron, więc może być gorszej jakości, niż "
                              "gdybyś od razu drukował wprost z programu. Przesunięcia druku i marginesy mogą nie "
                              "zostać zachowane.");
    r.dontShowKey = QString::number(day / 50) + QStringLiteral("_drukzpodgladu");
    r.offerDontShow = true;
    if (ShowMessageDialog(r) != MessageResult::Ok)
        return;
    QPrinter printer(QPrinter::HighResolution);
    PrepareSystemPrintDialog(printer, m_pages.title());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!printTo(printer)) {
        ShowMessageDialog({QString(), QStringLiteral("%Wydruk z podglądu nie został zakończony."),
                           QStringLiteral("Sprawdź drukarkę i spróbuj ponownie."), {}, {}, false, 122});
        return;
    }
    m_printed = true;
    accept();
}
