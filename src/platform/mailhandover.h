#pragma once
// Handing a message to the desktop's mail program, the way Linux programs do it: the
// program "xdg-email" opens the user's mail client with the recipient, subject, body and
// attachments filled in, and the user sends it from there. The program never sends mail
// itself, so it reports a message as "handed over", never as "sent". When the hand-over is
// not possible, the message can be saved as an .eml file (RFC 5322, UTF-8, attachments as
// MIME parts) that any mail client opens.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

struct WiadomoscEmail
{
    QString adres;            // the recipient's address
    QString nazwaOdbiorcy;    // the recipient's name (may be empty)
    QString adresNadawcy;     // the sender's address, for the .eml file (may be empty)
    QString nazwaNadawcy;
    QString temat;
    QString tresc;            // plain text, "\n" line breaks
    QStringList zalaczniki;   // paths of files to attach
};

// The body of a note and its additional text: the note, a line break and the lines of the
// additional text, every empty line turned into one space (some mail clients drop a body
// that ends in empty lines, and some cut it at the first one).
QString TrescWiadomosci(const QString &notatka, const QString &dodatkowy);
// A subject (or an address) on one line: line breaks and other control characters become
// spaces.
QString OczyscTemat(const QString &temat);

// ---- the hand-over

enum class WynikPoczty {
    Przekazano,     // the mail program took the message
    Anulowano,      // the user gave up before the hand-over
    BrakProgramu,   // no "xdg-email", or it found no mail program
    BladProgramu,   // the mail program failed (exit code in `kod`)
};

struct PrzekazaniePoczty
{
    WynikPoczty wynik = WynikPoczty::Anulowano;
    int kod = 0;           // the exit code of "xdg-email"
    QString komunikat;     // what the program wrote on its error output, trimmed
};

// The name of the program run (tests and other desktops may put their own first on PATH).
inline constexpr char kProgramPoczty[] = "xdg-email";

// Runs "xdg-email --utf8 --subject … --body … --attach … address" and waits for it. A
// program still running after `czekajMs` counts as handed over (some mail clients keep it
// until their window closes); it is left running.
PrzekazaniePoczty PrzekazDoProgramuPocztowego(const WiadomoscEmail &wiadomosc, int czekajMs = 20000);
// The outcome in words, with the exit code where there is one ("4: Program pocztowy …").
QString OpisWyniku(const PrzekazaniePoczty &przekazanie);

// ---- the .eml file

// The message as an RFC 5322 file: UTF-8 headers encoded per RFC 2047, a text/plain part
// in UTF-8 (base64), each attachment as a base64 part with its file name, CR LF line ends,
// "X-Unsent: 1" so that mail clients open it as a message to send. Raises the user's message
// when an attachment cannot be read.
QByteArray ZbudujEml(const WiadomoscEmail &wiadomosc, const QDateTime &kiedy = QDateTime::currentDateTime());
// Writes the .eml file in one piece (a temporary file renamed into place); raises the
// user's message when it cannot be written.
void ZapiszEml(const QString &sciezka, const WiadomoscEmail &wiadomosc);

// ---- the whole send

enum class WynikWysylki { Przekazano, Zapisano, DoWydruku, Anulowano };
// Hands the message over. When that is not possible, the user is told why and offered to
// save the message as an .eml file (the file name comes from `plikEml`, given the proposed
// name; an empty answer cancels) or to print it (the caller prints on DoWydruku).
WynikWysylki WyslijEmail(const WiadomoscEmail &wiadomosc,
                         const std::function<QString(const QString &proponowana)> &plikEml);

// The folder for files the program writes before attaching them ("zalaczniki" in the
// profile, else in the cache folder); a mail program may read them only when the message
// is sent, so they stay a week before a later run removes them. Empty when none can be made.
QString FolderZalacznikow();
