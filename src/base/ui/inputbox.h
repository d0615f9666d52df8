// TeQorInputBox — the one-line question box of the message dialog.
#pragma once
#include "base/messages.h"

#include <QDialog>

class QLineEdit;

// A small window with a prompt and one text field. A prompt beginning with "#" loses that
// character and the field shows "*" for every character typed.
class TeQorInputBox : public QDialog
{
    Q_OBJECT
public:
    explicit TeQorInputBox(const InputRequest &request, QWidget *parent = nullptr);
    QLineEdit *field() const { return m_field; }

    // OK returns the field's text, Cancel the default.
    static QString ask(const InputRequest &request, QWidget *parent = nullptr);

private:
    QLineEdit *m_field;
};
