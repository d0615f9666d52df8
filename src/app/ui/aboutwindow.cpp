#include "app/ui/aboutwindow.h"

#include "base/paths.h"
#include "buildinfo.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TeAbout::TeAbout(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TeAbout"));
    setWindowTitle(QStringLiteral("O programie"));
    auto *layout = new QVBoxLayout(this);
    auto *text = new QLabel(
        QStringLiteral("<p style='font-size:15pt'><b>%1</b></p><p>%2</p><p>wersja %3 z %4<br>%5</p>"
                       "<p>Dane programu: %6<br>Ustawienia: %7</p>"
                       "<p>Kody pocztowe: GeoNames (geonames.org), licencja CC BY 4.0.</p>")
            .arg(QString::fromUtf8(buildinfo::productName), QString::fromUtf8(buildinfo::description),
                 QString::fromUtf8(buildinfo::fileVersion), QString::fromUtf8(buildinfo::comments),
                 QString::fromUtf8(buildinfo::companyName), DefaultDataDir().toHtmlEscaped(),
                 ConfigDir().toHtmlEscaped()),
        this);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("&Zamknij"), QDialogButtonBox::AcceptRole)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(text);
    layout->addWidget(buttons);
}
