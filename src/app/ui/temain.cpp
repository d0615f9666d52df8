#include "app/ui/temain.h"

#include "app/messages.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

TeMain::TeMain(QWidget *parent) : QMainWindow(parent)
{
    setWindowTitle(ApplicationTitle());
    setObjectName(QStringLiteral("TeMain"));
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    auto *title = new QLabel(QStringLiteral("<b>%1</b>").arg(ApplicationTitle()), central);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("background:#203050; color:white; padding:6px; font-size:14pt;"));
    layout->addWidget(title);
    layout->addStretch();
    setCentralWidget(central);

    QMenu *program = menuBar()->addMenu(QStringLiteral("&Program"));
    QAction *quit = program->addAction(QStringLiteral("Za&kończ"));
    quit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    connect(quit, &QAction::triggered, this, &QWidget::close);
    resize(420, 520);
}
