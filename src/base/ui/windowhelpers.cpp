#include "base/ui/windowhelpers.h"

#include "base/messages.h"
#include "base/qorerror.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLayout>
#include <QPushButton>

void ShowErrorMessage(const QString &text)
{
    MessageRequest r;
    SplitMessage(text, &r.headline, &r.detail);
    ShowMessageDialog(r);
}

bool RunShowingErrors(const std::function<void()> &command)
{
    try {
        command();
        return true;
    } catch (const QorError &e) {
        ShowErrorMessage(e.text());
        return false;
    }
}

QPushButton *CommandButton(QWidget *parent, QLayout *layout, const QString &caption, std::function<void()> action)
{
    auto *b = new QPushButton(caption, parent);
    b->setAutoDefault(false);
    layout->addWidget(b);
    QObject::connect(b, &QPushButton::clicked, parent, std::move(action));
    return b;
}

QString FileDialogFilter(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << parts.at(i) + QStringLiteral(" (") + QString(parts.at(i + 1)).replace(QLatin1Char(';'), QLatin1Char(' '))
                       + QLatin1Char(')');
    return filters.join(QStringLiteral(";;"));
}

QDialogButtonBox *OkCancelButtons(QDialog *dialog, const QString &okCaption, const QString &cancelCaption)
{
    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    box->button(QDialogButtonBox::Ok)->setText(okCaption);
    box->button(QDialogButtonBox::Cancel)->setText(cancelCaption);
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return box;
}
