#pragma once
#include <QStringList>
#include <QTextStream>

// welorat-cli office NIP: the name and city of the tax office that serves the NIP, or why
// there is none (exit code 1).
int officeCommand(const QStringList &args, QTextStream &out, QTextStream &err);
// welorat-cli tax-account OFFICE SUFFIX: the office's account for a kind of tax; OFFICE is
// the office's four-digit code or its name (or a unique part of it), SUFFIX e.g. 222-3.
int taxAccountCommand(const QStringList &args, QTextStream &out, QTextStream &err);
// welorat-cli city POSTCODE: the town of a postal code.
int cityCommand(const QStringList &args, QTextStream &out, QTextStream &err);
