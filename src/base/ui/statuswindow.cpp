#include "base/ui/statuswindow.h"

#include "buildinfo.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

StatusWindow::StatusWindow() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("StatusWindow"));
    auto *layout = new QVBoxLayout(this);
    auto *product = new QLabel(QStringLiteral("<b>%1</b>").arg(QString::fromUtf8(buildinfo::productName)), this);
    product->setStyleSheet(QStringLiteral("font-size:14pt;"));
    layout->addWidget(product);
    layout->addWidget(new QLabel(QString::fromUtf8(buildinfo::description), this));
    layout->addWidget(new QLabel(QStringLiteral("wersja %1 z %2")
                                     .arg(QString::fromUtf8(buildinfo::fileVersion),
                                          QString::fromUtf8(buildinfo::comments)),
                                 this));
    m_status = new QLabel(this);
    m_bar = new QProgressBar(this);
    m_bar->setTextVisible(false);
    m_bar->hide();
    m_estimate = new QLabel(this);
    layout->addWidget(m_status);
    layout->addWidget(m_bar);
    layout->addWidget(m_estimate);
    setMinimumWidth(360);
    m_hideTimer.setSingleShot(true);
    connect(&m_hideTimer, &QTimer::timeout, this, &QWidget::hide);
}

void StatusWindow::centre()
{
    adjustSize();
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void StatusWindow::showStatus(const QString &text)
{
    m_status->setText(text);
    m_estimate->clear();
    centre();
    show();
    raise();
    m_hideTimer.start(500);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void StatusWindow::showProgress(int position, int maximum, const QString &estimate)
{
    m_hideTimer.stop();
    if (!isVisible()) {
        centre();
        show();
    }
    m_bar->setRange(0, maximum);
    m_bar->setValue(position);
    m_bar->show();
    m_estimate->setText(estimate);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void StatusWindow::hideStatus()
{
    m_bar->hide();
    m_hideTimer.start(10);
}

QString StatusWindow::statusText() const
{
    return m_status->text();
}

QString StatusWindow::estimateText() const
{
    return m_estimate->text();
}
