#include "app/ui/launcherwindow.h"

#include "base/messages.h"
#include "base/qorerror.h"
#include "base/settings.h"
#include "base/ui/clickablelabel.h"
#include "base/ui/wizard.h"
#include "buildinfo.h"
#include "rules/dates.h"
#include "storage/datasets.h"

#include <QCloseEvent>
#include <QDate>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
const QString kPlacementSection = QStringLiteral("Welorat\\Main");

TqorClickableLabel *strip(const QString &text, const QString &background, QWidget *parent)
{
    auto *label = new TqorClickableLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("background:%1; color:white; font-weight:bold; padding:4px;").arg(background));
    return label;
}
} // namespace

QString LauncherDateLine(const QDate &date)
{
    return DataDluga(QorDateTime::fromDate(date));
}

TeMain::TeMain(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("TeMain"));
    // The caption names the active data set; it follows every change of data set.
    setWindowTitle(DataSetTitle());
    SetDataSetChangedHook([this] { setWindowTitle(DataSetTitle()); });
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("central"));
    central->setStyleSheet(QStringLiteral("#central { background: white; }"));
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *image = new QLabel(QStringLiteral("<div style='font-size:15pt; font-weight:bold; color:#203050'>%1</div>"
                                            "<div style='color:#606060'>%2</div>")
                                 .arg(QString::fromUtf8(buildinfo::productName), QString::fromUtf8(buildinfo::companyName)),
                             central);
    image->setAlignment(Qt::AlignCenter);
    image->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e8eef8, stop:1 white);"
                                        "padding: 10px;"));
    auto *date = new QLabel(LauncherDateLine(QDate::currentDate()), central);
    date->setObjectName(QStringLiteral("lData"));
    date->setAlignment(Qt::AlignCenter);
    date->setStyleSheet(QStringLiteral("padding: 2px; color: #303030;"));

    auto *title = strip(ApplicationTitle(), QStringLiteral("#203050"), central);
    title->setObjectName(QStringLiteral("lTytul"));
    connect(title, &TqorClickableLabel::clicked, this, [this, title] {
        showPopupMenu(title->mapToGlobal(QPoint(0, title->height())));
    });

    m_list = new QWidget;
    m_list->setObjectName(QStringLiteral("commands"));
    m_list->setStyleSheet(QStringLiteral("#commands { background: white; }"));
    auto *listLayout = new QVBoxLayout(m_list);
    listLayout->setContentsMargins(12, 6, 12, 6);
    listLayout->setSpacing(2);
    auto *scroll = new QScrollArea(central);
    scroll->setWidget(m_list);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);

    m_popup = new QMenu(this);
    buildPopupMenu();

    addHeading(QStringLiteral("Urzędy skarbowe"));
    addCommand(QStringLiteral("Pokaż wykaz urzędów..."), LauncherCommand::PokazWykazUrzedow);
    addCommand(QStringLiteral("Sprawdź NIP..."), LauncherCommand::SprawdzNip);
    addCommand(QStringLiteral("Inne funkcje"), [this] {
        QWidget *label = m_commands.value(QStringLiteral("Inne funkcje"));
        showPopupMenu(label->mapToGlobal(QPoint(0, label->height())));
    });
    addHeading(QStringLiteral("Przelewy"));
    addCommand(QStringLiteral("Nowy przelew podatkowy..."), LauncherCommand::NowyPrzelewPodatkowy);
    addCommand(QStringLiteral("Hurtowe przelewy podatkowe..."), LauncherCommand::HurtowePrzelewy);
    addHeading(QStringLiteral("Raporty"));
    addCommand(QStringLiteral("Dziennik..."), LauncherCommand::Dziennik);
    addCommand(QStringLiteral("Ustawienia drukowania  \u25B8"), LauncherCommand::UstawieniaDrukowania);
    listLayout->addStretch();

    auto *bottom = strip(QString::fromUtf8(buildinfo::companyName), QStringLiteral("#2050a0"), central);
    bottom->setObjectName(QStringLiteral("lDol"));
    connect(bottom, &TqorClickableLabel::clicked, this, [this, bottom] {
        showPopupMenu(bottom->mapToGlobal(QPoint(0, bottom->height())));
    });
    auto *info = new QLabel(QStringLiteral("wersja %1").arg(QString::fromUtf8(buildinfo::fileVersion)), central);
    info->setObjectName(QStringLiteral("lInformacja"));
    info->setAlignment(Qt::AlignCenter);
    info->setStyleSheet(QStringLiteral("color: #808080; padding: 2px;"));

    layout->addWidget(image);
    layout->addWidget(date);
    layout->addWidget(title);
    layout->addWidget(scroll, 1);
    layout->addWidget(bottom);
    layout->addWidget(info);
    setCentralWidget(central);

    resize(300, 460);
    const QByteArray placement = QByteArray::fromBase64(
        RegReadString(kPlacementSection, QStringLiteral("Placement"), QString()).toLatin1());
    if (placement.isEmpty() || !restoreGeometry(placement)) {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
}

void TeMain::addHeading(const QString &caption)
{
    auto *label = new QLabel(QStringLiteral("<b>%1</b>").arg(caption.toHtmlEscaped()), m_list);
    label->setContentsMargins(0, 8, 0, 2);
    m_list->layout()->addWidget(label);
}

void TeMain::addCommand(const QString &caption, const std::function<void()> &action)
{
    auto *label = new TqorClickableLabel(caption, m_list);
    label->setContentsMargins(12, 0, 0, 0);
    label->setStyleSheet(QStringLiteral("QLabel { color: #203080; } QLabel:disabled { color: #a0a0a0; }"
                                        "QLabel:focus { background: #e0e8f8; }"));
    connect(label, &TqorClickableLabel::clicked, this, [action] {
        try {
            action();
        } catch (const QorError &e) {
            ShowErrorMessage(e.text());
        }
    });
    m_list->layout()->addWidget(label);
    m_commands.insert(caption, label);
}

void TeMain::addCommand(const QString &caption, LauncherCommand command)
{
    addCommand(caption, [this, command] { runCommand(command); });
    m_commands.value(caption)->setEnabled(bool(LauncherCommandHandler(command)));
}

QAction *TeMain::addMenuCommand(QMenu *menu, const QString &caption, LauncherCommand command)
{
    QAction *action = menu->addAction(caption);
    action->setEnabled(bool(LauncherCommandHandler(command)));
    connect(action, &QAction::triggered, this, [this, command] { runCommand(command); });
    return action;
}

void TeMain::buildPopupMenu()
{
    QMenu *bazy = m_popup->addMenu(QStringLiteral("Bazy danych"));
    addMenuCommand(bazy, QStringLiteral("Edycja baz danych..."), LauncherCommand::EdycjaBazDanych);
    bazy->addSeparator();
    addMenuCommand(bazy, QStringLiteral("użytkownicy..."), LauncherCommand::Uzytkownicy);
    addMenuCommand(bazy, QStringLiteral("kontrahenci..."), LauncherCommand::Kontrahenci);
    addMenuCommand(bazy, QStringLiteral("Banki..."), LauncherCommand::BazaBankow);
    addMenuCommand(bazy, QStringLiteral("import kontrahentów z .dbf..."), LauncherCommand::ImportKontrahentowDbf);
    addMenuCommand(bazy, QStringLiteral("Zestawy danych..."), LauncherCommand::ZestawyDanych);
    addMenuCommand(m_popup, QStringLiteral("Dziennik..."), LauncherCommand::Dziennik);
    m_popup->addSeparator();
    QMenu *przelewy = m_popup->addMenu(QStringLiteral("&Przelewy"));
    addMenuCommand(przelewy, QStringLiteral("Nowy przelew dla urzędu skarbowego... >"), LauncherCommand::NowyPrzelewPodatkowy);
    przelewy->addSeparator();
    addMenuCommand(przelewy, QStringLiteral("Nowy przelew... >"), LauncherCommand::NowyPrzelew);
    addMenuCommand(przelewy, QStringLiteral("Nowa wpłata ZUS... >"), LauncherCommand::NowaWplataZus);
    przelewy->addSeparator();
    addMenuCommand(przelewy, QStringLiteral("Przelewy (plan i wydrukowane)..."), LauncherCommand::Przelewy);
    addMenuCommand(przelewy, QStringLiteral("Zbiorówka do przelewów..."), LauncherCommand::Zbiorowka);
    QMenu *dokumenty = m_popup->addMenu(QStringLiteral("D&okumenty"));
    addMenuCommand(dokumenty, QStringLiteral("Drukowanie kopert..."), LauncherCommand::DrukowanieKopert);
    addMenuCommand(dokumenty, QStringLiteral("Strona adresowa do koperty z okienkiem..."), LauncherCommand::StronaAdresowa);
    QMenu *kasa = m_popup->addMenu(QStringLiteral("&Kasa..."));
    addMenuCommand(kasa, QStringLiteral("nowe K&P... >"), LauncherCommand::NoweKP);
    addMenuCommand(kasa, QStringLiteral("nowe K&W... >"), LauncherCommand::NoweKW);
    addMenuCommand(kasa, QStringLiteral("&raport kasowy..."), LauncherCommand::RaportKasowy);
    QMenu *ustawienia = m_popup->addMenu(QStringLiteral("Ustawienia"));
    addMenuCommand(ustawienia, QStringLiteral("Opcje &kopii zapasowych..."), LauncherCommand::OpcjeKopiiZapasowych);
    addMenuCommand(ustawienia, QStringLiteral("Opcje &drukowania..."), LauncherCommand::UstawieniaDrukowania);
    QMenu *pomoc = m_popup->addMenu(QStringLiteral("Pomo&c"));
    addMenuCommand(pomoc, QStringLiteral("Strona &internetowa Studia QOR"), LauncherCommand::StronaInternetowa);
    addMenuCommand(pomoc, QStringLiteral("&Automatyczna aktualizacja..."), LauncherCommand::AutomatycznaAktualizacja);
    addMenuCommand(pomoc, QStringLiteral("&Kontakt techniczny..."), LauncherCommand::KontaktTechniczny);
    addMenuCommand(pomoc, QStringLiteral("&O programie..."), LauncherCommand::OProgramie);
    QMenu *zamowienia = m_popup->addMenu(QStringLiteral("Zamówienia"));
    addMenuCommand(zamowienia, QStringLiteral("&Zamów nasze programy..."), LauncherCommand::ZamowProgramy);
    addMenuCommand(zamowienia, QStringLiteral("Zamów formularze przelewu..."), LauncherCommand::ZamowFormularze);
    m_popup->addSeparator();
    QAction *close = m_popup->addAction(QStringLiteral("Zamknij"));
    connect(close, &QAction::triggered, this, &QWidget::close);
}

TqorClickableLabel *TeMain::commandLabel(const QString &caption) const
{
    return m_commands.value(caption);
}

void TeMain::runCommand(LauncherCommand command)
{
    const LauncherHandler handler = LauncherCommandHandler(command);
    if (!handler)
        return;
    try {
        handler();
    } catch (const QorError &e) {
        ShowErrorMessage(e.text());
    }
}

void TeMain::showPopupMenu(const QPoint &globalPos)
{
    m_popup->popup(globalPos);
}

TeMain::~TeMain()
{
    SetDataSetChangedHook({});
}

void TeMain::closeEvent(QCloseEvent *event)
{
    RegWriteString(kPlacementSection, QStringLiteral("Placement"), QString::fromLatin1(saveGeometry().toBase64()));
    QMainWindow::closeEvent(event);
}
