#pragma once
// The banks' payment QR code ("kod QR do zapłaty telefonem"): the text a banking app reads to
// fill in a transfer. Nine fields separated by "|", always all nine:
//     NIP|PL|NRB|KWOTA|NAZWA|TYTUŁ|R1|R2|R3
// the recipient's NIP (10 digits; empty for a person), the country "PL", the recipient's
// 26-digit account, the amount in grosze zero-padded to 6 digits ("000000" leaves the amount
// to the payer), the recipient's name (at most 20 characters), the title (at most 32) and
// three reserve fields, left empty. The whole text is UTF-8 and at most 160 characters.
//
// Texts lose "|" and control characters and their runs of spaces; a name or title longer
// than its field is cut at a word where that keeps at least half of it, else at the limit.
// Every such change is reported in `uwagi`, in the user's words.
#include "rules/kwota.h"

#include <QChar>
#include <QString>
#include <QStringList>

inline constexpr int kQrNazwa = 20;
inline constexpr int kQrTytul = 32;
inline constexpr int kQrDlugosc = 160;
inline constexpr qint64 kQrNajwiekszaKwotaGrosze = 999999; // six digits: 9 999,99 zł

struct PlatnoscQr
{
    QString nip;    // the recipient's NIP as typed (dashes and spaces allowed), may be empty
    QString konto;  // the recipient's account: 26 digits, "PL" and spaces allowed
    Kwota kwota;    // 0: the payer types the amount
    QString nazwa;  // the recipient's name
    QString tytul;  // the title
};

struct KodQr
{
    QString tekst;     // the text the symbol encodes
    QStringList uwagi; // what was cut, left out or changed, one sentence each
};

// Raises the user's message, and makes no code, when the account is not a valid Polish
// 26-digit account or the amount is negative. An amount above 9 999,99 zł does not fit the
// field: the code leaves it to the payer ("000000") and says so. A NIP that is not a valid
// one is left out with a note.
KodQr TekstKoduQr(const PlatnoscQr &platnosc);

// The title of a tax payment made as an ordinary transfer to the micro-account: identifier
// kind and identifier, period and form symbol, separated by spaces
// ("N5253000665 26M11 JPK_V7M"), each part without spaces, the identifier also without dashes.
QString TytulPodatkowyQr(QChar rodzajIdentyfikatora, const QString &identyfikator, const QString &okres,
                         const QString &symbol);
