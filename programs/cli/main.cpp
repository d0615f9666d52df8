#include "backupcommands.h"
#include "bankcommands.h"
#include "base/messages.h"
#include "base/qorerror.h"
#include "buildinfo.h"
#include "cashcommands.h"
#include "cli.h"
#include "datecommands.h"
#include "journalcommands.h"
#include "officecommands.h"
#include "paymentcodecommands.h"
#include "rulescommands.h"
#include "slipcommands.h"
#include "storagecommands.h"
#include "taxpaymentcommands.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>
#include <memory>

namespace {

int versionCommand(const QStringList &, QTextStream &out, QTextStream &)
{
    out << buildinfo::productName << ' ' << buildinfo::fileVersion << '\n';
    return 0;
}

// Every command of the program. A subsystem adds its commands here.
const CliCommand kCommands[] = {
    {"--version", "--version", versionCommand},
    {"dump", "dump [--lista RODZAJ] [--szeroki] PLIK", dumpCommand},
    {"copy", "copy [--lista RODZAJ] [--szeroki] WEJŚCIE WYJŚCIE", copyCommand},
    {"words", "words KWOTA [--style slownie|cyfry|cyfry-ulamek]", wordsCommand},
    {"amount", "amount TEKST", amountCommand},
    {"date", "date DATA|today [--phrase]", dateCommand},
    {"due", "due SZYBKA_PŁATNOŚĆ [--on DATA]", dueCommand},
    {"check", "check nip|regon|pesel|sortcode|nrb|iban WARTOŚĆ", checkCommand},
    {"office", "office NIP", officeCommand},
    {"tax-account", "tax-account URZĄD RODZAJ_KONTA", taxAccountCommand},
    {"city", "city KOD_POCZTOWY", cityCommand},
    {"bank", "bank NUMER-KONTA", bankCommand},
    {"print-slip", "print-slip --kind N --pdf PLIK.pdf [--payer-name …] [--amount 1234,56] [--cash] …", printSlipCommand},
    {"journal", "journal PLIK [--elixir N | --videotel N --key KLUCZ]", journalCommand},
    {"cash-report", "cash-report PLIK", cashReportCommand},
    {"micro-account", "micro-account NIP|PESEL", microAccountCommand},
    {"zus-account", "zus-account NIP --range NNN", zusAccountCommand},
    {"qr", "qr --account NRB [--nip NIP] [--amount KWOTA] [--name NAZWA] [--title TYTUŁ] [--png PLIK.png]", qrCommand},
    {"backup", "backup [--reference] PLIK.qor", backupCommand},
    {"restore", "restore PLIK.qor NAZWA_PLIKU...", restoreCommand},
};

void usage(QTextStream &err)
{
    err << "Użycie: welorat-cli POLECENIE [ARGUMENTY]\nPolecenia:\n";
    for (const CliCommand &c : kCommands)
        err << "  " << c.usage << '\n';
}

} // namespace

QString TakeOption(QStringList &args, const QString &option, const QString &defaultValue)
{
    const qsizetype i = args.indexOf(option);
    if (i < 0 || i + 1 >= args.size())
        return defaultValue;
    const QString value = args.at(i + 1);
    args.remove(i, 2);
    return value;
}

bool TakeFlag(QStringList &args, const QString &flag)
{
    return args.removeAll(flag) > 0;
}

int main(int argc, char **argv)
{
    // Commands that print need fonts and painting; on a machine without a display they draw
    // off screen.
    const bool prints = argc > 1 && qstrcmp(argv[1], "print-slip") == 0;
    if (prints && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> application;
    if (prints)
        application = std::make_unique<QGuiApplication>(argc, argv);
    else
        application = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Welorat Plus"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);

    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty()) {
        usage(err);
        return 2;
    }
    const QString name = args.takeFirst();
    for (const CliCommand &c : kCommands) {
        if (name != QLatin1String(c.name))
            continue;
        try {
            return c.run(args, out, err);
        } catch (const QorError &e) {
            QString headline, detail;
            SplitMessage(e.text(), &headline, &detail);
            while (headline.size() > 1 && QStringLiteral("!*%?").contains(headline.at(0)))
                headline.remove(0, 1);
            err << headline;
            if (!detail.isEmpty())
                err << '\n' << detail;
            err << '\n';
            return 1;
        }
    }
    err << "Nieznane polecenie: " << name << '\n';
    usage(err);
    return 2;
}
