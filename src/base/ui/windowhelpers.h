#pragma once
// Small helpers every window shares: running a command and showing its error, a command
// button in a row, and the OK/Cancel row of a dialog with the program's Polish captions.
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

// The dialog's "&OK" and "&Anuluj" (or other captions) as a QDialogButtonBox: OK calls the
// dialog's accept(), Cancel its reject(). The caller adds the box to its layout.
QDialogButtonBox *OkCancelButtons(QDialog *dialog, const QString &okCaption = QStringLiteral("&OK"),
                                  const QString &cancelCaption = QStringLiteral("&Anuluj"));
