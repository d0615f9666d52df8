#include "base/ui/inputbox.h"

#include "base/ui/windowhelpers.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TeQorInputBox::TeQorInputBox(const InputRequest &request, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TeQorInputBox"));
    setWindowTitle(request.caption);
    QString prompt = request.prompt;
    const bool hidden = prompt.startsWith(QLatin1Char('#'));
    if (hidden)
        prompt.remove(0, 1);
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(prompt, this);
    label->setWordWrap(true);
    m_field = new QLineEdit(request.defaultText, this);
    m_field->setObjectName(QStringLiteral("eTekst"));
    if (hidden) {
        m_field->setEchoMode(QLineEdit::Password);
        setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    }
    label->setBuddy(m_field);
    QDialogButtonBox *buttons = OkCancelButtons(this, QStringLiteral("&OK"), QStringLiteral("Anuluj"));
    layout->addWidget(label);
    layout->addWidget(m_field);
    layout->addWidget(buttons);
    m_field->selectAll();
    m_field->setFocus();
}

QString TeQorInputBox::ask(const InputRequest &request, QWidget *parent)
{
    TeQorInputBox box(request, parent);
    return box.exec() == QDialog::Accepted ? box.field()->text() : request.defaultText;
}
