/*
 * Holds the checks and helpers behind the party editor. The identifier checks treat an empty field
 * as valid, and the bank directory's answer is split into either a bank name or an explanation.
 * Alongside these come proper-case conversion, e-mail and WWW address patterns, and a
 * most-recently-used group list kept in an ini file in the configuration folder. Nothing keeps
 * state apart from that file, which HistoriaGrup reads and DodajDoHistoriiGrup rewrites.
 */
#include "parties/partyedit.h"

#include "base/inifile.h"
#include "base/paths.h"
#include "reference/banks.h"
#include "reference/taxoffices.h"
#include "rules/identifiers.h"
#include "rules/textutil.h"

#include <QDir>
#include <QRegularExpression>

namespace {

// Cap on the stored groups; also the number of keys, "0" to "99", that HistoriaGrup reads.
constexpr int kHistoryMax = 100;

QString historyPath()
{
    return QDir(ConfigDir()).filePath(QStringLiteral("qor.history"));
}

} // namespace

NipWEdycji SprawdzNipWEdycji(const QString &text)
{
    // Only the digits are checked, so dashes or spaces between them do not matter. A text without
    // any digits counts as empty and gives ok with no label.
    const QString digits = TylkoCyfry(text);
    if (digits.isEmpty())
        return {};
    if (!SprawdzNip(digits))
        return {false, QStringLiteral("BŁĘDNY NIP")};
    // The label is whatever NazwaUrzeduDlaNipu returns for the digits, which may be empty.
    return {true, NazwaUrzeduDlaNipu(digits)};
}

bool RegonWEdycjiPoprawny(const QString &text)
{
    // Whitespace-only text counts as empty; any other text goes to the check untrimmed.
    return text.trimmed().isEmpty() || SprawdzRegon(text);
}

bool PeselWEdycjiPoprawny(const QString &text)
{
    return text.trimmed().isEmpty() || SprawdzPesel(text);
}

bool KontoWEdycjiPoprawne(const QString &text)
{
    return text.trimmed().isEmpty() || SprawdzIban(text);
}

QStringList BledneNumery(const TDane &d)
{
    QStringList faults;
    // Faults are listed in the order account, NIP, REGON, PESEL. A NIP field with no digits at all
    // passes, since SprawdzNipWEdycji treats it as empty.
    if (!KontoWEdycjiPoprawne(d.Konto))
        faults << QStringLiteral("Konto %1: to nie jest pełny numer rachunku albo nie zgadzają się jego cyfry "
                                 "kontrolne.")
                      .arg(d.Konto.trimmed());
    if (!SprawdzNipWEdycji(d.NIP).ok)
        faults << QStringLiteral("NIP %1: BŁĘDNY NIP.").arg(d.NIP.trimmed());
    if (!RegonWEdycjiPoprawny(d.Regon))
        faults << QStringLiteral("REGON %1: błędna cyfra kontrolna.").arg(d.Regon.trimmed());
    if (!PeselWEdycjiPoprawny(d.PEsel))
        faults << QStringLiteral("PESEL %1: błędna cyfra kontrolna.").arg(d.PEsel.trimmed());
    return faults;
}

bool JestZnacznikiemBanku(const QString &text)
{
    const QString t = text.trimmed();
    // A marker is "-" or any text whose first character after trimming is the directory's marker
    // sign.
    return t == QStringLiteral("-") || t.startsWith(QChar(0x00BB));
}

QString RozpoznanyBank(const QString &account)
{
    if (account.trimmed().isEmpty())
        return QString();
    const QString name = NazwaBanku(account);
    // RozpoznanyBank and UwagaOBanku split the same lookup between them: for any account at most
    // one of the two is non-empty.
    return JestZnacznikiemBanku(name) ? QString() : name;
}

QString UwagaOBanku(const QString &account)
{
    if (account.trimmed().isEmpty())
        return QString();
    const QString name = NazwaBanku(account);
    return JestZnacznikiemBanku(name) ? name : QString();
}

void UstawLiteryPoLudzku(TDane &d)
{
    QString *fields[] = {&d.id, &d.Nazwa, &d.ImieNazwisko, &d.Firma, &d.Adres, &d.Kod, &d.Miasto,
                         &d.AdresWysylki, &d.KodWysylki, &d.MiastoWysylki, &d.Bank, &d.Konto, &d.NIP,
                         &d.Regon, &d.PEsel, &d.Paszport, &d.samochod, &d.Dowod, &d.dowodWystawca,
                         &d.dowodDataW, &d.email, &d.www, &d.telefon, &d.faks, &d.komorka};
    // A field containing "@" is left as typed, which keeps e-mail addresses out of the case
    // change.
    for (QString *f : fields)
        if (!f->contains(QLatin1Char('@')))
            *f = WielkieLiteryNazw(*f);
}

bool BrakWaznychDanych(const TDane &d)
{
    return d.Nazwa.isEmpty() && d.ImieNazwisko.isEmpty() && d.Firma.isEmpty() && d.Adres.isEmpty()
           && d.Kod.isEmpty() && d.Miasto.isEmpty();
}

bool PoprawnyAdresEmail(const QString &text)
{
    // Requires exactly one "@", no whitespace, angle brackets or quotes, and a domain with at
    // least one dot whose last part is non-empty. A domain without a dot fails.
    static const QRegularExpression re(QStringLiteral("^[^@\\s<>\"]+@[^@\\s<>\"]+\\.[^@\\s<>\".]+$"));
    return re.match(text.trimmed()).hasMatch();
}

bool PoprawnyAdresWww(const QString &text)
{
    // Accepts an optional http or https scheme in any case, a host of at least two dot-separated
    // parts, and an optional path starting with "/". Any other scheme fails.
    static const QRegularExpression re(
        QStringLiteral("^((https?)://)?[^\\s/.<>\"]+(\\.[^\\s/.<>\"]+)+(/[^\\s<>\"]*)?$"), QRegularExpression::CaseInsensitiveOption);
    return re.match(text.trimmed()).hasMatch();
}

QString AdresWwwDoOtwarcia(const QString &text)
{
    const QString t = text.trimmed();
    // Any "://" counts as a scheme, and the text is then kept as it is.
    return t.contains(QStringLiteral("://")) ? t : QStringLiteral("http://") + t;
}

QStringList HistoriaGrup()
{
    IniFile ini(historyPath());
    ini.load();
    QStringList groups;
    // Missing or empty keys are skipped, so the list comes out in key order without empty entries.
    for (int i = 0; i < kHistoryMax; ++i) {
        const QString g = ini.value(QStringLiteral("Grupa"), QString::number(i));
        if (!g.isEmpty())
            groups << g;
    }
    return groups;
}

void DodajDoHistoriiGrup(const QString &group)
{
    const QString g = group.trimmed();
    if (g.isEmpty())
        return;
    // The group moves to the front. An earlier identical entry (compared case-sensitively) is
    // removed first, so the list never holds it twice.
    QStringList groups = HistoriaGrup();
    groups.removeAll(g);
    groups.prepend(g);
    while (groups.size() > kHistoryMax)
        groups.removeLast();
    IniFile ini(historyPath());
    ini.load();
    // The whole section is removed and rewritten, so keys left over from a longer earlier list do
    // not survive. The file is loaded first so its other sections are kept.
    ini.removeSection(QStringLiteral("Grupa"));
    for (int i = 0; i < groups.size(); ++i)
        ini.setValue(QStringLiteral("Grupa"), QString::number(i), groups.at(i));
    ini.save();
}
