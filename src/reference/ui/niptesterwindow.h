// TeTestujNIP — "Tester... Sprawdź NIP!": the NIP check window.
#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;

// "Tester... Sprawdź NIP!": checks the NIP as it is typed and names the office that issued it.
class TeTestujNIP : public QDialog
{
    Q_OBJECT
public:
    explicit TeTestujNIP(QWidget *parent = nullptr);
    QLineEdit *eNIP() const { return m_nip; }
    QLabel *lWynik() const { return m_result; }

private:
    void eNIPChange();
    void lWynikLinkClick(const QString &link);

    QLineEdit *m_nip;
    QLabel *m_result;
};
