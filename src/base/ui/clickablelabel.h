// TqorClickableLabel, TQorInfoLabel — labels that act on a click and show a hint.
#pragma once
#include <QLabel>
#include <QPointer>

#include <QMenu>

// A label that reacts to clicks and underlines itself under the mouse. With a drop-down
// menu the click opens the menu just below the label; a menu item without a handler of its
// own (marked with the property "ownHandler") puts its hint (or caption) into the focus
// control when the label acts as a combo to an edit, else shows its hint as a message.
class TqorClickableLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TqorClickableLabel(const QString &text = QString(), QWidget *parent = nullptr);

    void setDropDownMenu(QMenu *menu);
    QMenu *dropDownMenu() const { return m_menu; }
    void setFocusControl(QWidget *control) { m_focusControl = control; }
    void setActAsComboToEdit(bool on) { m_actAsCombo = on; }

    // What a click does (also from the keyboard: Space or Enter when focused).
    virtual void click();

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void menuItemChosen(QAction *action);

    QPointer<QMenu> m_menu;
    QPointer<QWidget> m_focusControl;
    bool m_actAsCombo = false;
};

// The "?" label with an information text shown as an information message.
class TQorInfoLabel : public TqorClickableLabel
{
    Q_OBJECT
public:
    explicit TQorInfoLabel(const QString &information = QString(), QWidget *parent = nullptr);
    void setInformation(const QString &text) { m_information = text; }
    QString information() const { return m_information; }
    void click() override;

private:
    QString m_information;
};
