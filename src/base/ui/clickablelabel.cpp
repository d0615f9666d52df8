#include "base/ui/clickablelabel.h"

#include "base/messages.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

TqorClickableLabel::TqorClickableLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void TqorClickableLabel::setDropDownMenu(QMenu *menu)
{
    m_menu = menu;
    if (menu)
        connect(menu, &QMenu::triggered, this, &TqorClickableLabel::menuItemChosen, Qt::UniqueConnection);
}

void TqorClickableLabel::click()
{
    if (m_menu) {
        m_menu->popup(mapToGlobal(QPoint(0, height())));
        return;
    }
    emit clicked();
}

void TqorClickableLabel::menuItemChosen(QAction *action)
{
    // Items with a handler of their own are marked and left to it.
    if (action->property("ownHandler").toBool())
        return;
    const QString hint = action->statusTip().isEmpty() ? action->toolTip() : action->statusTip();
    if (m_actAsCombo && m_focusControl) {
        const QString text = hint.isEmpty() ? action->text().remove(QLatin1Char('&')) : hint;
        if (auto *edit = qobject_cast<QLineEdit *>(m_focusControl.data()))
            edit->setText(text);
        else if (auto *combo = qobject_cast<QComboBox *>(m_focusControl.data()))
            combo->setCurrentText(text);
        m_focusControl->setFocus();
        return;
    }
    if (!hint.isEmpty())
        Inform(hint);
}

void TqorClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        click();
    QLabel::mouseReleaseEvent(event);
}

void TqorClickableLabel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QLabel::keyPressEvent(event);
}

void TqorClickableLabel::enterEvent(QEnterEvent *event)
{
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    QLabel::enterEvent(event);
}

void TqorClickableLabel::leaveEvent(QEvent *event)
{
    QFont f = font();
    f.setUnderline(false);
    setFont(f);
    QLabel::leaveEvent(event);
}

TQorInfoLabel::TQorInfoLabel(const QString &information, QWidget *parent)
    : TqorClickableLabel(QStringLiteral("?"), parent), m_information(information)
{
    setFixedSize(17, 15);
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::Box);
}

void TQorInfoLabel::click()
{
    if (!m_information.isEmpty()) {
        Inform(QLatin1Char('*') + m_information);
        return;
    }
    if (receivers(SIGNAL(clicked())) > 0) {
        emit clicked();
        return;
    }
    Inform(QStringLiteral("*Pomoc nie jest dostępna.\nOpis programu i kontakt z autorami znajdziesz na stronie internetowej Studia QOR."));
}
