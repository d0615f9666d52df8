#pragma once
// Small helpers every window shares: running a command and showing its error, a command
// button in a row, the OK/Cancel row of a dialog with the program's Polish captions, the
// window a dialog belongs to, and the question asked when a window with unsaved edits is
// closed.
#include <QMap>
#include <QString>

#include <functional>

class QDialog;
class QDialogButtonBox;
class QLayout;
class QPushButton;
class QWidget;

// Shows a QorError's text in the message dialog (for handlers that catch it).
void ShowErrorMessage(const QString &text);

// Runs a window's command; a QorError it raises is shown in the message dialog and the
// window stays as it was. True when the command ended without an error.
bool RunShowingErrors(const std::function<void()> &command);

// A push button added to `layout` that runs `action` when clicked; it is never the dialog's
// default button, so Enter in a field does not press it.
QPushButton *CommandButton(QWidget *parent, QLayout *layout, const QString &caption, std::function<void()> action);

// A file dialog's filter from the program's "name|*.ext|name|*.ext" form (patterns of one entry
// separated by ";"): "name (*.ext);;name (*.ext)".
QString FileDialogFilter(const QString &filter);

// The dialog's "&OK" and "&Anuluj" (or other captions) as a QDialogButtonBox: OK is the
// default button and calls `onOk` (its error shown, the dialog staying open; the handler
// accepts the dialog itself) or, without one, the dialog's accept(); Cancel calls reject().
// The caller adds the box to its layout.
QDialogButtonBox *OkCancelButtons(QDialog *dialog, const QString &okCaption = QStringLiteral("&OK"),
                                  const QString &cancelCaption = QStringLiteral("&Anuluj"),
                                  std::function<void()> onOk = {});

// The window a dialog opened now belongs to: the modal dialog in front, else the active
// window, else the last visible top-level window; nullptr when none is shown. A dialog
// parented to it stays above it (and above a window that keeps itself on top).
QWidget *DialogParent();
// Puts a dialog that is being shown in front of its parent and gives it the focus.
void RaiseDialog(QWidget *dialog);

// What the user can change in a window, taken at one moment: the texts of the editable
// one-line and multi-line fields, the choices of check boxes, radio buttons and combo boxes,
// the values of spin boxes and the editable cells of tables (read-only fields and labels do
// not count). A window takes it when its values are loaded and compares it when it closes.
class EditSnapshot
{
public:
    explicit EditSnapshot(QWidget *window = nullptr) : m_window(window) {}
    void take();
    // True when something differs from the values taken.
    bool changed() const;

private:
    // Keyed by the widget: the order of a window's children changes as pages are raised.
    using Values = QMap<const QWidget *, QString>;
    Values values() const;
    QWidget *m_window;
    Values m_taken;
};

// For a window's reject() (Esc, the close button, "Anuluj"): true when it may close without
// its edits. Nothing edited closes at once. Otherwise asks `question` with "&Tak" (save:
// runs `save`, which shows its own error and keeps the window when it fails; the window is
// then closed or kept by `save` itself), "&Nie" (close, the edits are dropped) and "Anuluj"
// (stay).
bool CloseWithoutEdits(bool edited, const QString &question, const std::function<void()> &save);
