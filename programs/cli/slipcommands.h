#pragma once
#include <QStringList>
#include <QTextStream>

// welorat-cli print-slip --kind N --pdf OUT.pdf [order fields]: prints one payment slip to a
// PDF file with the layout of kind N, so that a layout can be produced and checked without
// a window.
int printSlipCommand(const QStringList &args, QTextStream &out, QTextStream &err);
