// welorat-bankdata: writes the shipped bank lists "banki.dat" and "Oddzialy.dat" from the
// national bank's directory (in its published layout, code page 852). The build runs it so
// that the lists beside the programs always come from the directory kept in data/.
//
// Usage: welorat-bankdata DIRECTORY.txt OUTPUT-FOLDER
#include "base/qorerror.h"
#include "reference/banks.h"
#include "storage/datafile.h"
#include "storage/qorlist.h"
#include "storage/qortypes.h"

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
    if (args.size() != 2) {
        err << "Użycie: welorat-bankdata WYKAZ.txt FOLDER\n";
        return 2;
    }
    try {
        RegisterStorageTypes();
        RegisterBankTypes();
        QFile in(args.at(0));
        if (!in.open(QIODevice::ReadOnly) || in.size() > kMaxBankFileSize)
            throw QorError(QStringLiteral("Nie mogę odczytać pliku ") + args.at(0));
        auto banks = CzytajBazeNBP(in.readAll());
        tQorGenericLIst bankList;
        tQorGenericLIst shortList;
        for (auto &b : banks) {
            shortList.Add(MalyBankZ(*b));
            bankList.Add(std::move(b));
        }
        const QString folder = QDir(args.at(1)).absolutePath() + QLatin1Char('/');
        QDir().mkpath(folder);
        WriteFileAtomically(folder + QStringLiteral("banki.dat"), bankList.ToBytes());
        WriteFileAtomically(folder + QStringLiteral("Oddzialy.dat"), shortList.ToBytes());
    } catch (const QorError &e) {
        err << e.text() << '\n';
        return 1;
    }
    return 0;
}
