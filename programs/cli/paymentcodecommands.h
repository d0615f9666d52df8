#pragma once
#include <QStringList>
#include <QTextStream>

// welorat-cli zus-account NIP --range NNN: the payer's ZUS contribution account, grouped.
int zusAccountCommand(const QStringList &args, QTextStream &out, QTextStream &err);
// welorat-cli qr --account NRB [--nip NIP] [--amount KWOTA] [--name NAZWA] [--title TYTUŁ]
// [--png PLIK.png]: the payment QR code's text (its notes on standard error), and its symbol
// as a PNG image.
int qrCommand(const QStringList &args, QTextStream &out, QTextStream &err);
