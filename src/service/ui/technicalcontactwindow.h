// TeKontaktTechniczny — "Kontakt techniczny": a message to the maker's support.
#pragma once
#include "base/ui/wizard.h"

#include <functional>

class QCheckBox;
class QPlainTextEdit;
class QRadioButton;
class QTableWidget;
class TqorUserData;

// Pages " Witamy " (the kind of message), " Twoje dane " (the sender's contact data, saved
// when left), " Informacje " (the program and the computer, editable), " Meritum " (the
// text), " Odpowiedź " and " Wyślij " (printed for post or fax, or handed to the mail
// program, with everything that will be sent shown first).
class TeKontaktTechniczny : public TqorWizard
{
    Q_OBJECT
public:
    explicit TeKontaktTechniczny(QWidget *parent = nullptr);

    QRadioButton *rbRodzaj[4];
    TqorUserData *gDane;
    QTableWidget *gInformacje;
    QPlainTextEdit *mTresc;
    QRadioButton *rbDrukuj, *rbMail;
    QCheckBox *cbZalacz;
    QPlainTextEdit *mPodglad;
    // Asks for the name of the .eml file (the save dialog; tests put their own).
    std::function<QString(const QString &proponowana)> wybierzPlikEml;

    QString rodzaj() const;
    // The message in the mark-up, and what the mail program receives.
    QString tekstWiadomosci() const;
    QString podglad() const;

protected:
    void validatePage(int index) override;
    void finish() override;
    void pageShown(int index) override;
    void done(int result) override;

private:
    QWidget *budujWitamy();
    QWidget *budujDane();
    QWidget *budujInformacje();
    QWidget *budujMeritum();
    QWidget *budujOdpowiedz();
    QWidget *budujWyslij();
    void odswiezPodglad();
    void wydrukuj();
    QStringList m_zalaczniki;
};

// Opens the wizard modally; true when the message was printed, handed over or saved.
bool KontaktTechniczny(QWidget *parent = nullptr);
