#include "base/ui/messagedialog.h"

#include "base/log.h"
#include "base/messageformat.h"
#include "base/paths.h"
#include "base/settings.h"
#include "base/ui/inputbox.h"
#include "base/ui/pickdialog.h"
#include "base/ui/windowhelpers.h"

#include <QMouseEvent>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
bool g_lastClosedItself = false;

QStyle::StandardPixmap pixmapFor(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QStyle::SP_MessageBoxInformation;
    case MessageIcon::Exclamation: return QStyle::SP_MessageBoxWarning;
    case MessageIcon::Stop: return QStyle::SP_MessageBoxCritical;
    case MessageIcon::Question: return QStyle::SP_MessageBoxQuestion;
    }
    return QStyle::SP_MessageBoxInformation;
}
} // namespace

bool LastMessageClosedItself()
{
    return g_lastClosedItself;
}

TeQorWarningDialog::TeQorWarningDialog(const MessageRequest &request, QWidget *parent)
    : QDialog(parent), m_request(request)
{
    setObjectName(QStringLiteral("TeQorWarningDialog"));
    setWindowTitle(StripMessageMarks(request.caption.isEmpty() ? ApplicationTitle() : request.caption));
    const bool question = IsQuestion(request.caption, request.headline);

    auto *icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(pixmapFor(MessageIconFor(request.caption, request.headline)))
                        .pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);

    m_text = new QLabel(MessageLabelText(request.headline, request.detail), this);
    m_text->setObjectName(QStringLiteral("lText"));
    m_text->setTextFormat(Qt::RichText);
    m_text->setWordWrap(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_text->setMinimumWidth(320);

    auto *info = new QToolButton(this);
    info->setText(QStringLiteral("?"));
    info->setObjectName(QStringLiteral("lInfo"));
    info->setVisible(!request.extraInfo.isEmpty());
    connect(info, &QToolButton::clicked, this, [this] {
        MessageRequest r;
        r.headline = QLatin1Char('*') + m_request.extraInfo;
        TeQorWarningDialog(r, this).exec();
    });

    auto *top = new QHBoxLayout;
    top->addWidget(icon);
    top->addWidget(m_text, 1);
    top->addWidget(info, 0, Qt::AlignTop);

    m_dontShow = new QCheckBox(QStringLiteral("nie pokazuj więcej takich informacji"), this);
    m_dontShow->setVisible(request.offerDontShow && !request.dontShowKey.isEmpty());
    connect(m_dontShow, &QCheckBox::toggled, this, [this](bool on) {
        RegWriteBool(QStringLiteral("DontShowAgain"), m_request.dontShowKey, on);
    });

    m_countdown = new QLabel(PressToCloseText(request.caption, request.headline, request.detail), this);
    m_countdown->setObjectName(QStringLiteral("lCountdown"));
    m_countdown->setVisible(false);
    m_countdown->installEventFilter(this); // clicking the countdown stops it
    m_stop = new QToolButton(this);
    m_stop->setText(QStringLiteral("?"));
    m_stop->setToolTip(QStringLiteral("Zatrzymaj odliczanie"));
    m_stop->setVisible(false);
    connect(m_stop, &QToolButton::clicked, this, &TeQorWarningDialog::stopCountdown);
    m_progress = new QProgressBar(this);
    m_progress->setRange(0, 100);
    m_progress->setTextVisible(false);
    m_progress->setMaximumHeight(8);
    m_progress->setToolTip(QStringLiteral("Ten wskaźnik pokazuje, za kiedy okienko zamknie się samo tak, "
                                          "jakbyś nacisnął przycisk OK."));
    m_progress->setVisible(false);

    // "&Tak" / "&Nie" for a question (and "Anuluj" when it has three answers), "&OK" and
    // "&Anuluj" otherwise.
    auto *box = new QDialogButtonBox(this);
    m_ok = box->addButton(question ? QStringLiteral("&Tak") : QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    m_ok->setObjectName(QStringLiteral("bOK"));
    m_ok->setDefault(true);
    m_no = box->addButton(QStringLiteral("&Nie"), QDialogButtonBox::NoRole);
    m_no->setObjectName(QStringLiteral("bNie"));
    m_no->setVisible(request.withNo);
    m_cancel = box->addButton(question && !request.withNo ? QStringLiteral("&Nie") : QStringLiteral("&Anuluj"),
                              QDialogButtonBox::RejectRole);
    m_cancel->setObjectName(QStringLiteral("bAnuluj"));
    m_cancel->setVisible(request.withNo || MessageHasCancel(request.caption, request.headline, request.detail));
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_no, &QPushButton::clicked, this, [this] { done(kAnswerNo); });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *countdownRow = new QHBoxLayout;
    countdownRow->addWidget(m_countdown, 1);
    countdownRow->addWidget(m_stop);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_dontShow);
    buttons->addStretch();
    buttons->addWidget(box);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(countdownRow);
    layout->addWidget(m_progress);
    layout->addLayout(buttons);

    if (MessageClosesItself(request.caption, request.headline, request.detail, request.seconds))
        m_ticks = request.seconds * kMessageTicksPerSecond;
    m_timer.setInterval(1000 / kMessageTicksPerSecond);
    connect(&m_timer, &QTimer::timeout, this, &TeQorWarningDialog::tick);
}

QString TeQorWarningDialog::labelText() const
{
    return m_text->text();
}

QString TeQorWarningDialog::okCaption() const
{
    return m_ok->text();
}

bool TeQorWarningDialog::cancelVisible() const
{
    return !m_cancel->isHidden();
}

void TeQorWarningDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    RaiseDialog(this);
    QApplication::beep();
    m_ok->setFocus();
    if (m_ticks > 0 && !m_timer.isActive()) {
        m_timer.start();
        tick();
    }
}

bool TeQorWarningDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_countdown && event->type() == QEvent::MouseButtonPress)
        stopCountdown();
    return QDialog::eventFilter(watched, event);
}

void TeQorWarningDialog::tick()
{
    if (m_ticks <= 0)
        return;
    const int progress = m_counter * 100 / m_ticks;
    m_progress->setValue(progress);
    m_progress->setVisible(progress > 35);
    m_countdown->setVisible(progress > 30);
    m_stop->setVisible(progress > 30);
    m_countdown->setText(CountdownText(m_ticks, m_counter));
    if (m_counter > m_ticks) {
        m_timer.stop();
        AppendLogTo(QStringLiteral("!Stracone komunikaty.log"), windowTitle() + QStringLiteral(": ") + m_text->text());
        m_closedItself = true;
        accept();
        return;
    }
    ++m_counter;
}

void TeQorWarningDialog::stopCountdown()
{
    m_timer.stop();
    m_ticks = -1;
    m_progress->hide();
    m_stop->hide();
    m_countdown->setText(PressToCloseText(m_request.caption, m_request.headline, m_request.detail));
    m_countdown->show();
}

MessageResult WarningDialogSink::show(const MessageRequest &request)
{
    g_lastClosedItself = false;
    TeQorWarningDialog dialog(request, DialogParent());
    const int result = dialog.exec();
    g_lastClosedItself = dialog.closedItself();
    return result == QDialog::Accepted              ? MessageResult::Ok
           : result == TeQorWarningDialog::kAnswerNo ? MessageResult::No
                                                     : MessageResult::Cancel;
}

int WarningDialogSink::pick(const PickRequest &request)
{
    return TqorSelectForm::pick(request, DialogParent());
}

QList<int> WarningDialogSink::pickMany(const PickRequest &request)
{
    return TqorSelectForm::pickMany(request, QApplication::activeWindow());
}

QString WarningDialogSink::input(const InputRequest &request)
{
    return TeQorInputBox::ask(request, DialogParent());
}
