// welorat-interestdata: writes the shipped interest-rate file "odsetki.dat" from the tables
// kept in data/ (the continuous series of the rates and the tax-interest thresholds). Rows
// that cannot be read are listed on the standard error stream and left out.
//
// Usage: welorat-interestdata INTEREST-RATES.tsv THRESHOLDS.tsv OUTPUT-FOLDER
#include "base/inifile.h"
#include "reference/interestratesfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    err.setEncoding(QStringConverter::Utf8);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() != 3) {
        err << "Użycie: welorat-interestdata STAWKI.tsv PROGI.tsv FOLDER\n";
        return 2;
    }
    QByteArray tables[2];
    for (int i = 0; i < 2; ++i) {
        QFile f(args.at(i));
        if (!f.open(QIODevice::ReadOnly) || f.size() > 16 * 1024 * 1024) {
            err << "welorat-interestdata: nie mogę odczytać pliku " << args.at(i) << '\n';
            return 1;
        }
        tables[i] = f.readAll();
    }
    QStringList skipped;
    const StawkiOdsetek stawki = StawkiZTabel(tables[0], tables[1], &skipped);
    for (const QString &row : skipped)
        err << "welorat-interestdata: pominięty wiersz: " << row << '\n';
    IniFile ini(QDir(args.at(2)).filePath(QString::fromLatin1(kPlikOdsetek)));
    ZapiszStawki(ini, stawki);
    if (!ini.save()) {
        err << "welorat-interestdata: " << ini.errorString() << '\n';
        return 1;
    }
    return 0;
}
