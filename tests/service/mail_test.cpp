// The hand-over of a message to the desktop's mail program, checked with a stand-in
// "xdg-email" that records what it receives, and the .eml file read back by Python's own
// e-mail parser.
#include "base/qorerror.h"
#include "platform/mailhandover.h"
#include "support/mailstandin.h"
#include "support/scriptedmessages.h"
#include "support/testprofile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Writes the bytes to a file under the test profile and returns the path, which the message lists
// as an attachment.
QString zalacznik(const TestProfile &profile, const QString &name, const QByteArray &bytes)
{
    return profile.writeFile(name, bytes);
}

// Builds one message with a subject holding a newline and a body with an empty line. It also
// carries two attachments: one with non-ASCII text, the other with a non-ASCII name and binary
// bytes.
WiadomoscEmail wiadomosc(const TestProfile &profile)
{
    WiadomoscEmail w;
    w.adres = QStringLiteral("biuro@ceramika.pl");
    w.nazwaOdbiorcy = QStringLiteral("Anna Kowalska");
    w.adresNadawcy = QStringLiteral("jan@nowak.pl");
    w.nazwaNadawcy = QStringLiteral("Jan Nowak");
    w.temat = QStringLiteral("Wezwanie do zapłaty\nW/12");
    w.tresc = TrescWiadomosci(QStringLiteral("Szanowna Pani,"), QStringLiteral("prosimy o zapłatę.\n\nZ poważaniem"));
    w.zalaczniki = {zalacznik(profile, "wezwanie.txt", "kwota: 100,00 zł\n"),
                    zalacznik(profile, "Załącznik ąę.bin", QByteArray("\x00\x01\xff", 3))};
    return w;
}

// What Python's e-mail package reads from an .eml file: the headers decoded, the text and
// each attachment's name and bytes (hex).
QJsonObject czytajPythonem(const QString &path)
{
    // policy.default makes Python decode the encoded headers and parts, and defects counts what
    // the parser found malformed. Each attachment is returned as hex, whether its content comes
    // back as bytes or as text.
    const char *script = R"(
import email, json, sys
from email import policy
msg = email.message_from_binary_file(open(sys.argv[1], 'rb'), policy=policy.default)
out = {'to': str(msg['To']), 'from': str(msg['From']), 'subject': str(msg['Subject']),
       'unsent': str(msg['X-Unsent']), 'bcc': str(msg['Bcc']), 'defects': len(msg.defects),
       'attachments': []}
out['body'] = msg.get_body(preferencelist=('plain',)).get_content()
for part in msg.iter_attachments():
    out['attachments'].append({'name': part.get_filename(), 'hex': part.get_content().hex()
                               if isinstance(part.get_content(), bytes) else part.get_content().encode().hex()})
print(json.dumps(out))
)";
    QProcess p;
    p.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(script), path});
    // These checks do not stop the test. A failed run yields output that is not JSON, and fromJson
    // then gives an empty object whose values read as defaults.
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

TEST(MailHandOver, TheMailProgramReceivesSubjectBodyAndAttachmentsAsGiven)
{
    TestProfile profile;
    // MailStandIn has to exist before the hand-over so that it receives and records the call's
    // arguments.
    MailStandIn standIn(profile);
    const WiadomoscEmail w = wiadomosc(profile);
    const PrzekazaniePoczty p = PrzekazDoProgramuPocztowego(w);
    ASSERT_EQ(p.wynik, WynikPoczty::Przekazano) << OpisWyniku(p).toStdString();
    const QStringList args = standIn.arguments();
    ASSERT_FALSE(args.isEmpty());
    EXPECT_EQ(args.first(), QStringLiteral("--utf8"));
    EXPECT_EQ(args.last(), QStringLiteral("biuro@ceramika.pl"));
    EXPECT_EQ(standIn.option("--subject"), QStringLiteral("Wezwanie do zapłaty W/12")); // on one line
    // The empty line of the text reaches the mail program as one space.
    EXPECT_EQ(standIn.option("--body"), QStringLiteral("Szanowna Pani,\nprosimy o zapłatę.\n \nZ poważaniem"));
    // Attachments go out as repeated --attach options, in the message's order.
    EXPECT_EQ(standIn.options("--attach"), w.zalaczniki);
}

TEST(MailHandOver, EachOutcomeOfTheMailProgramIsToldApart)
{
    TestProfile profile;
    const WiadomoscEmail w = wiadomosc(profile);
    struct Case
    {
        int exitCode;
        bool present;
        WynikPoczty wynik;
        const char *opis;
    };
    // Exit code 3 counts as a missing program, like an absent one, but its description starts with
    // the code; exit code 4 is a program error.
    const Case cases[] = {
        {0, true, WynikPoczty::Przekazano, "przekazano"},
        {3, true, WynikPoczty::BrakProgramu, "3: Nie znalazłem programu pocztowego."},
        {4, true, WynikPoczty::BladProgramu, "4: Program pocztowy zgłosił błąd"},
        {0, false, WynikPoczty::BrakProgramu, "Nie znalazłem programu xdg-email"},
    };
    for (const Case &c : cases) {
        MailStandIn standIn(profile, c.exitCode, c.present);
        const PrzekazaniePoczty p = PrzekazDoProgramuPocztowego(w);
        EXPECT_EQ(p.wynik, c.wynik) << c.opis;
        EXPECT_TRUE(OpisWyniku(p).contains(QString::fromUtf8(c.opis))) << OpisWyniku(p).toStdString();
        // When the program is present and fails, the description also carries the program's own
        // output.
        if (c.present && c.exitCode)
            EXPECT_TRUE(OpisWyniku(p).contains(QStringLiteral("stand-in failed"))); // what it said
    }
    // These hand-overs do not produce Anulowano, so a result is filled in by hand to check its
    // description.
    PrzekazaniePoczty anulowano;
    anulowano.wynik = WynikPoczty::Anulowano;
    EXPECT_TRUE(OpisWyniku(anulowano).contains(QStringLiteral("nie przekazano")));
}

TEST(MailHandOver, AFailingMailProgramOffersToSaveTheMessageAsAnEmlFile)
{
    TestProfile profile;
    MailStandIn standIn(profile, 4);
    const WiadomoscEmail w = wiadomosc(profile);
    const QString eml = profile.root() + "wiadomosc.eml";
    QString proponowana;
    {
        ScriptedMessages script;
        // The dialog showing the exit-4 description is answered with choice 0, which saves the
        // message. The block ends the script before the file is examined.
        script.expectPick(QStringLiteral("4: Program pocztowy zgłosił błąd"), 0);
        // The callback receives the proposed file name and returns the path to write to.
        EXPECT_EQ(WyslijEmail(w, [&](const QString &name) {
                      proponowana = name;
                      return eml;
                  }),
                  WynikWysylki::Zapisano);
    }
    // The proposed name comes from the subject, with the newline turned into a space and '/'
    // turned into '_'.
    EXPECT_TRUE(proponowana.endsWith(QStringLiteral("Wezwanie do zapłaty W_12.eml"))) << proponowana.toStdString();
    ASSERT_TRUE(QFile::exists(eml));
    const QJsonObject m = czytajPythonem(eml);
    EXPECT_EQ(m.value("defects").toInt(), 0);
    EXPECT_EQ(m.value("to").toString(), QStringLiteral("Anna Kowalska <biuro@ceramika.pl>"));
    EXPECT_EQ(m.value("from").toString(), QStringLiteral("Jan Nowak <jan@nowak.pl>"));
    EXPECT_EQ(m.value("subject").toString(), QStringLiteral("Wezwanie do zapłaty W/12"));
    EXPECT_EQ(m.value("unsent").toString(), QStringLiteral("1"));
    // The text part holds CR LF line ends, as text in a message must.
    EXPECT_EQ(m.value("body").toString().toStdString(), QString(w.tresc).replace("\n", "\r\n").toStdString());
    const QJsonArray attachments = m.value("attachments").toArray();
    ASSERT_EQ(attachments.size(), 2);
    EXPECT_EQ(attachments.at(0).toObject().value("name").toString(), QStringLiteral("wezwanie.txt"));
    EXPECT_EQ(attachments.at(0).toObject().value("hex").toString(),
              QString::fromLatin1(QByteArray("kwota: 100,00 zł\n").toHex()));
    // The non-ASCII name survives, and the attachments keep their order and their exact bytes,
    // including 00 and FF.
    EXPECT_EQ(attachments.at(1).toObject().value("name").toString(), QStringLiteral("Załącznik ąę.bin"));
    EXPECT_EQ(attachments.at(1).toObject().value("hex").toString(), QStringLiteral("0001ff"));
}

TEST(MailHandOver, WithoutAMailProgramTheUserMayPrintOrGiveUp)
{
    TestProfile profile;
    MailStandIn standIn(profile, 0, false);
    const WiadomoscEmail w = wiadomosc(profile);
    bool asked = false;
    const auto plik = [&](const QString &) {
        asked = true;
        return QString();
    };
    ScriptedMessages script;
    // Each of the three calls answers one dialog, in order. Choice 1 picks printing, and -1 closes
    // the dialog, which cancels. Choice 0 picks saving, but the file callback returns no name, so
    // that call cancels too.
    script.expectPick(QStringLiteral("Nie znalazłem programu xdg-email"), 1)
        .expectPick(QStringLiteral("Nie udało się przekazać"), -1)
        .expectPick(QStringLiteral("Nie udało się przekazać"), 0);
    EXPECT_EQ(WyslijEmail(w, plik), WynikWysylki::DoWydruku);
    EXPECT_EQ(WyslijEmail(w, plik), WynikWysylki::Anulowano);
    EXPECT_EQ(WyslijEmail(w, plik), WynikWysylki::Anulowano); // no file name given
    EXPECT_TRUE(asked);
}

TEST(MailHandOver, ALineBreakInAnAddressOrNameAddsNoHeader)
{
    TestProfile profile;
    WiadomoscEmail w = wiadomosc(profile);
    // A CR LF or LF followed by "Bcc:" inside the address or the sender's name must not become a
    // header line of the .eml file.
    w.adres = QStringLiteral("biuro@ceramika.pl\r\nBcc: obcy@poczta.pl");
    w.nazwaNadawcy = QStringLiteral("Jan\nBcc: obcy@poczta.pl");
    w.zalaczniki.clear();
    const QString eml = profile.root() + "x.eml";
    ZapiszEml(eml, w);
    const QJsonObject m = czytajPythonem(eml);
    // Python gives the text "None" for an absent header, so no Bcc header was written. The intact
    // subject shows the rest of the header block was still read correctly.
    EXPECT_EQ(m.value("bcc").toString(), QStringLiteral("None"));
    EXPECT_EQ(m.value("subject").toString(), QStringLiteral("Wezwanie do zapłaty W/12"));
}

TEST(MailHandOver, AnAttachmentThatCannotBeReadStopsTheEmlFile)
{
    TestProfile profile;
    WiadomoscEmail w = wiadomosc(profile);
    // A path to a file that does not exist is added to the attachments.
    w.zalaczniki << profile.root() + "nie-ma.txt";
    const QString eml = profile.root() + "x.eml";
    EXPECT_THROW(ZapiszEml(eml, w), QorError);
    // The throw leaves no partial .eml file behind.
    EXPECT_FALSE(QFile::exists(eml));
}

} // namespace
