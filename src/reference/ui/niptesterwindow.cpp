#include "reference/ui/niptesterwindow.h"

#include "reference/nipcheck.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TeTestujNIP::TeTestujNIP(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TeTestujNIP"));
    setWindowTitle(QStringLiteral("Tester... Sprawdź NIP!"));
    auto *layout = new QVBoxLayout(this);
    auto *hint = new QLabel(PodpowiedzTestuNip(), this);
    hint->setWordWrap(true);
    auto *prompt = new QLabel(QStringLiteral("&NIP:"), this);
    m_nip = new QLineEdit(this);
    m_nip->setObjectName(QStringLiteral("eNIP"));
    m_nip->setMaxLength(40);
    prompt->setBuddy(m_nip);
    m_result = new QLabel(this);
    m_result->setObjectName(QStringLiteral("lWynik"));
    m_result->setWordWrap(true);
    m_result->setTextFormat(Qt::RichText);
    m_result->setMinimumSize(460, 220);
    m_result->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_result->setTextInteractionFlags(Qt::TextBrowserInteraction);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *close = buttons->addButton(QStringLiteral("Zamknij"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("bZamknij"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_nip, &QLineEdit::textChanged, this, &TeTestujNIP::eNIPChange);
    connect(m_result, &QLabel::linkActivated, this, &TeTestujNIP::lWynikLinkClick);
    layout->addWidget(hint);
    layout->addWidget(prompt);
    layout->addWidget(m_nip);
    layout->addWidget(m_result, 1);
    layout->addWidget(buttons);
    eNIPChange();
    m_nip->setFocus();
}

void TeTestujNIP::eNIPChange()
{
    m_result->setText(OpisTestuNip(m_nip->text()));
}

void TeTestujNIP::lWynikLinkClick(const QString &link)
{
    if (link == QLatin1String(kLinkDodajUrzad) && DodajUrzadDlaNipu(m_nip->text()))
        eNIPChange();
}
