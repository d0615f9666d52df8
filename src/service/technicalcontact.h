#pragma once
// A message to the maker's support: the kinds of message, the sender's details and their
// checks, the information about the program and the computer (never secrets: no
// environment, no other users' folders), the text of the message in the document mark-up
// and as plain text, and its two roads: printed for post or fax, or handed to the mail
// program.
#include "platform/mailhandover.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

// The product named in the subject of every message.
inline constexpr char kIdentyfikatorProduktu[] = "Welorat";

// The kinds offered on the first page, in order; the last but one opens the order form.
QStringList RodzajeWiadomosci();
inline constexpr int kRodzajZamowienia = 2;
// The title of a kind: "kwestie techniczne" → "Kontakt techniczny", "Vuroz Izova" → itself,
// any other → "Kontakt ogólny".
QString TytulRodzaju(const QString &rodzaj);

// The support's address (setting "Kontakt", "AdresPomocy") and the maker's postal address
// and fax numbers for the printed message ("AdresPocztowy", "Faks").
QString AdresPomocy();
QString AdresPocztowyProducenta();
QString FaksProducenta();

// The sender's details, in the order of UserContactNames(): first name at least 2
// characters, surname at least 3, address at least 6, city more than 3.
bool DaneNadawcyKompletne(const QStringList &wartosci);
// Stops with `komunikat` and "Wymagane są: imię, nazwisko, adres i miasto!" when they are
// not complete.
void SprawdzDaneNadawcy(const QStringList &wartosci, const QString &komunikat);
// The sender's e-mail (the "E-mail" value).
QString EmailNadawcy(const QStringList &wartosci);

struct WierszInformacji
{
    QString etykieta;
    QString wartosc;
};
// The program and the computer: product and maker, version, build, the system, the
// desktop, the toolkit, memory, the display platform, the printers given, the network
// adapters. Nothing from the environment beyond the desktop's name, no paths.
QList<WierszInformacji> InformacjeTechniczne(const QStringList &drukarki);
// "%s, wirtualnie %s (na dysku %s), wykorzystane %d%%" from the text of /proc/meminfo;
// "-" when it cannot be read.
QString OpisPamieci(const QByteArray &meminfo);

struct WiadomoscKontaktu
{
    QString rodzaj;                               // the kind's title
    QString tekst;                                // the user's text (plain)
    QList<QPair<QString, QString>> nadawca;       // label, value
    QList<WierszInformacji> informacje;
};
// The message in the document mark-up; the user's values escaped, "[DATA]" filled, and
// "[name]" of each of `kontrolki` (the wizard's controls by name) replaced by its text.
QString TekstWiadomosci(const WiadomoscKontaktu &k, const QMap<QString, QString> &kontrolki = {});
// The mark-up as plain text for e-mail: a rule becomes a line with "-", an empty line a
// line with ".".
QString TekstDoMaila(const QString &markup);

// The message handed to the mail program: to the support, subject "Welorat - " and the kind.
WiadomoscEmail WiadomoscDoPomocy(const WiadomoscKontaktu &k, const QString &markup,
                                 const QStringList &zalaczniki = {});
// Prints the message for post or fax with the maker's address in front (job "Wiadomość dla
// QOR"); true when it reached the printer.
bool DrukujWiadomosc(const QString &markup);

// Copies of the user's data files (the open databases of parties, the journal, the plan
// and the cash report) into the attachments folder; their paths.
QStringList KopieDanychDoZalaczenia();
