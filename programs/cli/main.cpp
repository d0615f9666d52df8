#include "backupcommands.h"
#include "bankcommands.h"
#include "base/messages.h"
#include "base/qorerror.h"
#include "buildinfo.h"
#include "cashcommands.h"
#include "cli.h"
#include "databasecommands.h"
#include "datecommands.h"
#include "dbfcommands.h"
#include "envelopecommands.h"
#include "journalcommands.h"
#include "officecommands.h"
#include "paymentcodecommands.h"
#include "printing/paymentcheck.h"
#include "rules/inputcheck.h"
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
    {"envelope", "envelope --format DL|C5|B5|C4|B4 --pdf PLIK.pdf [--kind envelope|page|label] [--window left|right|left-top|…] "
                 "[--to-title …] [--to-person …] [--to-company …] [--to-address …] [--to-postcode …] [--to-city …] "
                 "[--from-…] [--note …] [--note-left …] [--body …] [--no-frame] [--portrait] [--description …] "
                 "[--value KWOTA] [--cod KWOTA]",
     envelopeCommand},
    {"zus-account", "zus-account NIP --range NNN", zusAccountCommand},
    {"import-dbf", "import-dbf PLIK --into users|contractors [--map POLE=KOLUMNA ...] [--cp852|--mazovia] [--proper-case]",
     importDbfCommand},
    {"qr", "qr --account NRB [--nip NIP] [--amount KWOTA] [--name NAZWA] [--title TYTUŁ] [--png PLIK.png]", qrCommand},
    {"export-db", "export-db NAZWA --format text|html [--output PLIK]", exportDbCommand},
    {"backup", "backup [--reference] PLIK.qor", backupCommand},
    {"restore", "restore PLIK.qor NAZWA_PLIKU...", restoreCommand},
};

void usage(QTextStream &err)
{
    err << "Użycie: welorat-cli [--yes] [--force] POLECENIE [ARGUMENTY]\nPolecenia:\n";
    for (const CliCommand &c : kCommands)
        err << "  " << c.usage << '\n';
    err << "--yes: odpowiada „tak” na pytania (bez niego: odpowiedź bezpieczna, „nie”).\n"
           "--force: drukuje mimo zastrzeżeń kontroli danych (bez niego: odmawia).\n";
}

// Messages go to standard error. Nobody is there to answer a question: every question gets
// its safe answer, "no", unless the user said --yes beforehand.
class CliMessages : public MessageSink
{
public:
    explicit CliMessages(bool yes) : m_yes(yes) {}
    MessageResult show(const MessageRequest &r) override
    {
        QString text = r.headline;
        while (text.size() > 1 && QStringLiteral("!*%?").contains(text.at(0)))
            text.remove(0, 1);
        if (!r.detail.isEmpty())
            text += QLatin1Char('\n') + r.detail;
        if (r.question)
            text += m_yes ? QStringLiteral("\n(odpowiedź: tak, --yes)")
                          : QStringLiteral("\n(odpowiedź: nie; --yes odpowiada „tak”)");
        std::fputs(text.toUtf8().constData(), stderr);
        std::fputc('\n', stderr);
        return m_yes ? MessageResult::Ok : MessageResult::Cancel;
    }
    int pick(const PickRequest &request) override { return request.startIndex; }
    QString input(const InputRequest &request) override { return request.defaultText; }

private:
    bool m_yes;
};

// Arguments arrive as bytes: bytes that are no UTF-8 text are refused before anything reads
// them, with the option they belong to.
bool argumentsAreText(int argc, char **argv, QTextStream &err)
{
    for (int i = 1; i < argc; ++i) {
        const QString reason = PowodNiepoprawnegoUtf8(QByteArray(argv[i]));
        if (reason.isEmpty())
            continue;
        const bool afterOption = i > 1 && qstrncmp(argv[i - 1], "--", 2) == 0;
        err << "Argument " << (afterOption ? QString::fromLatin1(argv[i - 1]) : QString::number(i)) << ": " << reason
            << '\n';
        return false;
    }
    return true;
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

void RefuseBadText(const QString &option, const QString &value, bool lines)
{
    const QString reason = PowodNiepoprawnegoTekstu(value, lines);
    if (!reason.isEmpty())
        throw QorError(option + QStringLiteral(": ") + reason);
}

int main(int argc, char **argv)
{
    // Commands that print need fonts and painting; on a machine without a display they draw
    // off screen.
    // The command is the first argument after the switches of the whole run.
    int command = 1;
    while (command < argc && (qstrcmp(argv[command], "--yes") == 0 || qstrcmp(argv[command], "--force") == 0))
        ++command;
    const bool prints = command < argc && (qstrcmp(argv[command], "print-slip") == 0 || qstrcmp(argv[command], "envelope") == 0);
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

    if (!argumentsAreText(argc, argv, err))
        return 1;
    const QStringList switches = QCoreApplication::arguments().mid(1, command - 1);
    QStringList args = QCoreApplication::arguments().mid(command);
    const bool yes = switches.contains(QStringLiteral("--yes"));
    UstawPolitykeZastrzezen(switches.contains(QStringLiteral("--force")) ? PolitykaZastrzezen::Przyjmuj
                                                                          : PolitykaZastrzezen::Odmawiaj);
    CliMessages messages(yes);
    SetMessageSink(&messages);
    struct Uninstall { ~Uninstall() { SetMessageSink(nullptr); } } uninstall;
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
