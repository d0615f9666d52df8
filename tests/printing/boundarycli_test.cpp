// What welorat-cli print-slip lets through to the slip is what the checks passed: bad
// identifiers, accounts, symbols, periods, amounts and texts are refused with their reason
// and exit code 1, and nothing is written; --force prints them with the reservations told.
#include "support/clirun.h"
#include "support/pdfreadback.h"
#include "support/testprofile.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

const QString kNip = QStringLiteral("5250001233");
const QString kNrb = QStringLiteral("69101000712222525300066500");

QStringList taxSlip(const QString &kind, const QString &pdf)
{
    return {"print-slip", "--kind", kind, "--pdf", pdf, "--cash", "--payer-name", "Jan Kowalski",
            "--recipient-name", "Urząd Skarbowy Gdańsk", "--recipient-account", kNrb, "--amount", "100",
            "--date", "2026-03-05", "--form", "VAT7", "--period", "26M02"};
}

QStringList transfer(const QString &pdf)
{
    return {"print-slip", "--kind", "29", "--pdf", pdf, "--cash", "--payer-name", "Jan Kowalski",
            "--recipient-name", "Anna Nowak", "--recipient-account", kNrb, "--amount", "100",
            "--title", "Czynsz", "--date", "2026-03-05"};
}

// Replaces the value of an option (or adds the option) in an argument list.
QStringList with(QStringList args, const QString &option, const QString &value)
{
    const qsizetype i = args.indexOf(option);
    if (i >= 0)
        args[i + 1] = value;
    else
        args << option << value;
    return args;
}

} // namespace

TEST(CliBoundary, BadPaymentsAreRefusedWithTheirReason)
{
    TestProfile profile;
    const QString pdf = profile.root() + "druk.pdf";
    struct Case
    {
        QStringList args;
        const char *message;
    };
    const QStringList nip = with(taxSlip("36", pdf), "--id-kind", "N");
    const Case cases[] = {
        // Identifiers of the tax slip, on each tax kind.
        {with(nip, "--id", "52500012331"), "identyfikator płatnika (NIP): niepoprawny numer „52500012331”"},
        {with(nip, "--id", "525000123"), "niepoprawny numer „525000123”"},
        {with(nip, "--id", "5250001234"), "niepoprawny numer „5250001234”"},
        {with(with(taxSlip("37", pdf), "--id-kind", "R"), "--id", "123"), "identyfikator płatnika (Regon)"},
        {with(with(taxSlip("40", pdf), "--id-kind", "N"), "--id", "ABCDEFGHIJ"), "niepoprawny numer „ABCDEFGHIJ”"},
        {with(with(taxSlip("40", pdf), "--id-kind", "N"), "--id", "PL5250001233X"), "niepoprawny numer"},
        // A transfer's account with wrong check digits; the same on the tax slip.
        {with(transfer(pdf), "--recipient-account", "68101000712222525300066500"),
         "rachunek odbiorcy: niepoprawny numer rachunku (68101000712222525300066500)"},
        {with(with(nip, "--id", kNip), "--recipient-account", "69101000712222525300066501"), "rachunek odbiorcy"},
        // Symbols, periods and amounts.
        {with(with(nip, "--id", kNip), "--form", QString::fromUtf8("X\x01")), "--form: znak sterujący U+0001"},
        {with(with(nip, "--id", kNip), "--form", "PIT-99"), "symbol formularza: nieznany symbol „PIT-99”"},
        {with(with(nip, "--id", kNip), "--form", "7VAT"), "nieznany symbol „7VAT”"},
        {with(with(nip, "--id", kNip), "--period", "99Z99"), "okres: niepoprawny okres „99Z99”"},
        {with(with(nip, "--id", kNip), "--period", "26M13"), "niepoprawny okres „26M13”"},
        {with(transfer(pdf), "--amount", "12,345"), "kwota 12,345 ma więcej niż dwa miejsca po przecinku"},
        {with(transfer(pdf), "--amount", "0,001"), "kwota 0,001 ma więcej niż dwa miejsca po przecinku"},
        // Texts: control characters, with the field named.
        {with(transfer(pdf), "--title", QString::fromUtf8("\x1b[31mCzynsz")), "--title: znak sterujący U+001B (pozycja 1)"},
        {with(transfer(pdf), "--payer-name", QString::fromUtf8("Jan\tKowalski")), "--payer-name: znak sterujący U+0009"},
    };
    for (const Case &c : cases) {
        const CliResult r = RunCli(c.args);
        EXPECT_EQ(r.code, 1) << c.args.join(' ').toStdString() << '\n' << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << c.message << "\n" << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(pdf)) << c.args.join(' ').toStdString();
        QFile::remove(pdf);
    }

    // The good payment the cases were made from prints.
    const CliResult good = RunCli(with(nip, "--id", kNip));
    ASSERT_EQ(good.code, 0) << good.err.toStdString();
    EXPECT_TRUE(QFile::exists(pdf));
}

TEST(CliBoundary, BytesThatAreNoTextNeverReachTheCommand)
{
    // Arguments are handed over as raw bytes: the runner's QStringList cannot carry them, so
    // a shell passes them.
    TestProfile profile;
    const QString pdf = profile.root() + "druk.pdf";
    struct Case { QByteArray bytes; const char *message; };
    const Case cases[] = {
        {QByteArray("Jan \xff\xfe Kowalski"), "Argument --payer-name: niepoprawny zapis UTF-8 (bajt 5)"},
        {QByteArray("X\x01\xff"), "Argument --payer-name: niepoprawny zapis UTF-8 (bajt 3)"},
        {QByteArray("Czynsz \xc5"), "niepoprawny zapis UTF-8 (bajt 8)"},
    };
    for (const Case &c : cases) {
        CliOptions options;
        options.program = QStringLiteral("/bin/sh");
        QFile script(profile.root() + "run.sh");
        ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        script.write("exec \"$@\" --payer-name \"$(printf '%s' \"$ARG\" | base64 -d)\"\n");
        script.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ARG", QString::fromLatin1(c.bytes.toBase64()));
        options.env = env;
        const CliResult r = RunCli({script.fileName(), QStringLiteral(WELORAT_CLI), "print-slip", "--kind", "29",
                                    "--pdf", pdf, "--amount", "1"},
                                   options);
        EXPECT_EQ(r.code, 1) << c.message << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

TEST(CliBoundary, ForcePrintsWithTheReservationsTold)
{
    TestProfile profile;
    const QString pdf = profile.root() + "druk.pdf";
    const QStringList args = with(with(taxSlip("36", pdf), "--id-kind", "N"), "--id", "5250001234");
    const CliResult forced = RunCli(QStringList{"--force"} + args);
    ASSERT_EQ(forced.code, 0) << forced.err.toStdString();
    EXPECT_TRUE(forced.err.contains(QString::fromUtf8("Drukuję mimo zastrzeżeń:"))) << forced.err.toStdString();
    EXPECT_TRUE(forced.err.contains(QString::fromUtf8("niepoprawny numer „5250001234”")));
    const PdfText text = ReadPdfText(pdf);
    QStringList words;
    for (const PdfWord &w : text.onPage(1))
        words << w.text;
    EXPECT_TRUE(words.join(QString()).contains("5250001234")) << words.join(' ').toStdString();

    // --yes answers questions; it does not stand for --force.
    QFile::remove(pdf);
    const CliResult yes = RunCli(QStringList{"--yes"} + args);
    EXPECT_EQ(yes.code, 1);
    EXPECT_FALSE(QFile::exists(pdf));
}
