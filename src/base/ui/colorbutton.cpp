#include "base/ui/colorbutton.h"

#include <QDialog>

QString TqorColorButton::captionFor(Kind kind)
{
    static const char *const captions[] = {"", "OK", "Anuluj", "Pomo&c", "&Tak", "&Nie",
                                           "&Zamknij", "&Przerwij", "Powtó&rz", "&Ignoruj", "&Wszystkie"};
    return QString::fromUtf8(captions[kind]);
}

int TqorColorButton::modalResultFor(Kind kind)
{
    switch (kind) {
    case bkOK:
    case bkYes:
    case bkAll:
    case bkRetry:
    case bkIgnore:
        return QDialog::Accepted;
    case bkCancel:
    case bkNo:
    case bkAbort:
        return QDialog::Rejected;
    default:
        return -1;
    }
}

TqorColorButton::TqorColorButton(Kind kind, QWidget *parent) : QPushButton(captionFor(kind), parent), m_kind(kind)
{
    setDefault(kind == bkOK || kind == bkYes);
    connect(this, &QPushButton::clicked, this, [this] {
        auto *dialog = qobject_cast<QDialog *>(window());
        if (m_kind == bkClose) {
            window()->close();
        } else if (dialog && modalResultFor(m_kind) >= 0) {
            dialog->done(modalResultFor(m_kind));
        }
    });
    if (kind == bkCancel || kind == bkNo)
        setShortcut(QKeySequence(Qt::Key_Escape));
}
