#include "base/ui/windowhelpers.h"

#include "base/messages.h"
#include "base/qorerror.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>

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

QDialogButtonBox *OkCancelButtons(QDialog *dialog, const QString &okCaption, const QString &cancelCaption,
                                  std::function<void()> onOk)
{
    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QPushButton *ok = box->button(QDialogButtonBox::Ok);
    ok->setText(okCaption);
    ok->setDefault(true);
    box->button(QDialogButtonBox::Cancel)->setText(cancelCaption);
    if (onOk)
        QObject::connect(box, &QDialogButtonBox::accepted, dialog, [onOk = std::move(onOk)] { RunShowingErrors(onOk); });
    else
        QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return box;
}

QWidget *DialogParent()
{
    // A window a dialog can stand in front of: shown, and a real window (never the status
    // window of the start, which hides itself by a timer, nor a pop-up).
    const auto usable = [](QWidget *w) {
        return w && w->isVisible() && !w->isMinimized()
               && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog);
    };
    if (QWidget *modal = QApplication::activeModalWidget(); usable(modal))
        return modal;
    if (QWidget *active = QApplication::activeWindow(); usable(active))
        return active;
    // No window has the focus (another program has it, or none was activated yet): the
    // last shown window of the program is the one the user works in.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it)
        if (usable(*it))
            return *it;
    return nullptr;
}

void RaiseDialog(QWidget *dialog)
{
    dialog->raise();
    dialog->activateWindow();
}

// ---- unsaved edits

EditSnapshot::Values EditSnapshot::values() const
{
    Values out;
    if (!m_window)
        return out;
    for (QWidget *w : m_window->findChildren<QWidget *>()) {
        // Parts of a combo box or a spin box count through their owner.
        if (qobject_cast<QComboBox *>(w->parentWidget()) || qobject_cast<QAbstractSpinBox *>(w->parentWidget()))
            continue;
        if (auto *e = qobject_cast<QLineEdit *>(w)) {
            if (!e->isReadOnly())
                out.insert(w, e->text());
        } else if (auto *t = qobject_cast<QPlainTextEdit *>(w)) {
            if (!t->isReadOnly())
                out.insert(w, t->toPlainText());
        } else if (auto *t = qobject_cast<QTextEdit *>(w)) {
            if (!t->isReadOnly())
                out.insert(w, t->toPlainText());
        } else if (auto *c = qobject_cast<QComboBox *>(w)) {
            out.insert(w, c->currentText());
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            if (b->isCheckable())
                out.insert(w, b->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        } else if (auto *sb = qobject_cast<QAbstractSpinBox *>(w)) {
            out.insert(w, sb->text());
        } else if (auto *table = qobject_cast<QTableWidget *>(w)) {
            QStringList cells{QString::number(table->rowCount())};
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    if (const QTableWidgetItem *item = table->item(r, c); item && item->flags() & Qt::ItemIsEditable)
                        cells << item->text();
            out.insert(w, cells.join(QChar(0x1f)));
        }
    }
    return out;
}

void EditSnapshot::take()
{
    m_taken = values();
}

bool EditSnapshot::changed() const
{
    return values() != m_taken;
}

bool CloseWithoutEdits(bool edited, const QString &question, const std::function<void()> &save)
{
    if (!edited)
        return true;
    switch (AskYesNoCancel(question)) {
    case MessageResult::Ok:
        RunShowingErrors(save);
        return false;
    case MessageResult::No:
        return true;
    case MessageResult::Cancel:
        break;
    }
    return false;
}
