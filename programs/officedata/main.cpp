// welorat-officedata: writes the shipped lists "skarbowe.dat" (tax offices) and "Miasta.dat"
// (towns by postal code) from the public tables kept in data/. The build runs it, so the
// lists beside the programs always come from those tables. What could not be matched is
// listed on the standard error stream: NIP prefixes whose office name is not in the office
// table, prefixes beyond the two an office can hold, offices whose city cannot be read off
// their name. Nothing is guessed.
//
// Usage: welorat-officedata TAX-OFFICES.tsv NIP-PREFIXES.tsv GEONAMES.tsv OUTPUT-FOLDER
#include "base/qorerror.h"
#include "reference/officedata.h"
#include "storage/datafile.h"
#include "storage/qorlist.h"
#include "storage/qortypes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {
QByteArray readTable(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() > 64 * 1024 * 1024)
        throw QorError(QStringLiteral("Nie mogę odczytać pliku ") + path);
    return f.readAll();
}

void report(QTextStream &err, const QString &title, const QStringList &lines)
{
    if (lines.isEmpty())
        return;
    err << "welorat-officedata: " << title << " (" << lines.size() << "):\n";
    for (const QString &l : lines)
        err << "  " << l << '\n';
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    err.setEncoding(QStringConverter::Utf8);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() != 4) {
        err << "Użycie: welorat-officedata URZĘDY.tsv PREFIKSY.tsv GEONAMES.tsv FOLDER\n";
        return 2;
    }
    try {
        RegisterStorageTypes();
        RegisterTaxOfficeTypes();
        RegisterPostalCodeTypes();
        const QByteArray geonames = readTable(args.at(2));
        UrzedyZbudowane offices = ZbudujUrzedy(readTable(args.at(0)), readTable(args.at(1)), geonames);
        QStringList skipped;
        auto towns = ZbudujMiasta(geonames, &skipped);

        tQorGenericLIst officeList;
        for (auto &u : offices.urzedy)
            officeList.Add(std::move(u));
        tQorGenericLIst townList;
        for (auto &m : towns)
            townList.Add(std::move(m));
        const QString folder = QDir(args.at(3)).absolutePath() + QLatin1Char('/');
        QDir().mkpath(folder);
        WriteFileAtomically(folder + QStringLiteral("skarbowe.dat"), officeList.ToBytes());
        WriteFileAtomically(folder + QStringLiteral("Miasta.dat"), townList.ToBytes());

        report(err, QStringLiteral("prefiksy NIP bez pasującego urzędu, pominięte"), offices.prefiksyBezUrzedu);
        report(err, QStringLiteral("prefiksy NIP ponad dwa dla jednego urzędu, pominięte"), offices.prefiksyPonadDwa);
        report(err, QStringLiteral("urzędy bez miasta (nie da się go pewnie odczytać z nazwy)"),
               offices.urzedyBezMiasta);
        report(err, QStringLiteral("wiersze GeoNames bez poprawnego kodu, pominięte"), skipped);
    } catch (const QorError &e) {
        err << e.text() << '\n';
        return 1;
    }
    return 0;
}
