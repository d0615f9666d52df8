// TqorColorButton — a button that shows and picks a colour.
#pragma once
#include <QPushButton>

// A button of a standard kind, with the kind's caption and modal result: OK and "&Tak" are
// default buttons, "Anuluj" and "&Nie" cancel; "&Zamknij" closes the window.
class TqorColorButton : public QPushButton
{
    Q_OBJECT
public:
    enum Kind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };

    explicit TqorColorButton(Kind kind, QWidget *parent = nullptr);
    Kind kind() const { return m_kind; }
    static QString captionFor(Kind kind);
    // The QDialog result the button gives its window (0 for none).
    static int modalResultFor(Kind kind);

private:
    Kind m_kind;
};
