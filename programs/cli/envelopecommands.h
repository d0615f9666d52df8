#pragma once
#include <QStringList>
#include <QTextStream>

// welorat-cli envelope --format DL|C5|B5|C4|B4 --pdf FILE [--kind envelope|page|label] …:
// an envelope, an address page for a window envelope or a parcel label, printed to PDF by
// the program's own layouts. The addressee is given with --to-title, --to-person,
// --to-company, --to-address, --to-postcode, --to-city; the sender with --from-… likewise.
int envelopeCommand(const QStringList &args, QTextStream &out, QTextStream &err);
