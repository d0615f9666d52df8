#include "journal/journalexport.h"

#include "base/codepages.h"
#include "base/cp1250.h"
#include "base/messages.h"
#include "base/paths.h"
#include "base/qorerror.h"
#include "journal/journal.h"
#include "printing/slipblock.h"
#include "reference/banks.h"
#include "rules/amounts.h"
#include "rules/dates.h"
#include "rules/taxforms.h"
#include "rules/textutil.h"

#include <QFile>
#include <QFileInfo>

namespace {

WyborPlikuEksportu &chooser()
{
    static WyborPlikuEksportu c;
    return c;
}

QString oneLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// A text field of the Elixir-O line: one line, no double quotes (they would end the field
// early), plain letters, "_" for every space, in double quotes.
QString elixirText(const QString &text)
{
    QString t = BezPolskichLiter(oneLine(text));
    t.remove(QLatin1Char('"'));
    t.replace(QLatin1Char(' '), QLatin1Char('_'));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

// The sort code of an account: digits 3 to 10 of a 26-digit number; for an older number
// the bank part of its split.
QString sortCode(const QString &account)
{
    const QString digits = TylkoCyfry(account);
    if (digits.size() == 26)
        return digits.mid(2, 8);
    return TylkoCyfry(RozbierzKontoBezPytania(account).NumerBanku);
}

// A part of a "|"-separated field: a "|" of its own would move the parts after it.
QString part(const QString &text)
{
    QString t = oneLine(text);
    t.replace(QLatin1Char('|'), QLatin1Char(' '));
    return t.left(35);
}

QString party(const QString &first, const QString &second, const TDane &d)
{
    return part(first) + QLatin1Char('|') + part(second) + QLatin1Char('|') + part(d.Adres) + QLatin1Char('|')
           + part(d.Kod + QLatin1Char(' ') + d.Miasto);
}

} // namespace

QString LiniaElixir(const TDziennikItem &r)
{
    if (TylkoCyfry(r.Wystawca.Konto).isEmpty())
        throw QorError(QStringLiteral("Brak numeru rachunku zleceniodawcy!"));
    if (TylkoCyfry(r.Odbiorca.Konto).isEmpty())
        throw QorError(QStringLiteral("Brak numeru rachunku odbiorcy!"));

    const QorDateTime date = r.Data().isNull() ? QorDateTime::today() : r.Data();
    QString payerName = oneLine(r.Wystawca.Nazwa);
    payerName.replace(QLatin1Char('|'), QLatin1Char(' '));
    // A tax payment carries the banks' structured details of its tax block instead of the
    // free title, and the classification of payments to a tax authority.
    const bool tax = RodzajPodatki(r.Rodzaj()) && r.Blok225.count('\0') != r.Blok225.size();
    QString title;
    if (tax) {
        const DanePodatkowe d = OdczytajBlokPodatkowy(r.Blok225);
        title = SzczegolyPlatnosciPodatkowej(d.RodzajIdentyfikatora, d.Identyfikator, d.Okres, d.Symbol,
                                             d.Zobowiazanie);
    } else {
        title = oneLine(r.Tytul());
    }
    title.replace(QLatin1Char('|'), QLatin1Char(' '));
    const QString comma = QStringLiteral(",");
    QStringList f;
    f << QStringLiteral("110");
    f << date.date().toString(QStringLiteral("yyyyMMdd"));
    f << QString::number(ZaokraglijKwote(r.KwotaWpisu()).units() / Kwota::kGrosz);
    f << sortCode(r.Wystawca.Konto);
    f << QStringLiteral("0");
    f << QLatin1Char('"') + TylkoCyfry(r.Wystawca.Konto) + QLatin1Char('"');
    f << QLatin1Char('"') + TylkoCyfry(r.Odbiorca.Konto) + QLatin1Char('"');
    f << elixirText(party(payerName.left(35), payerName.mid(35, 35), r.Wystawca));
    f << elixirText(party(r.Odbiorca.ImieNazwisko, r.Odbiorca.Nazwa, r.Odbiorca));
    f << QStringLiteral("0");
    f << sortCode(r.Odbiorca.Konto);
    f << elixirText(title.left(35) + QLatin1Char('|') + title.mid(35, 35) + QLatin1Char('|') + title.mid(70, 35)
                    + QLatin1Char('|') + title.mid(105, 35));
    // Field 15, the classification of the order ("klasyfikacja polecenia"): 51 an ordinary
    // transfer, 71 a payment to a tax authority, as the banks' published descriptions of
    // their Elixir-O import files give them.
    f << QStringLiteral("\"\"") << QStringLiteral("\"\"") << (tax ? QStringLiteral("\"71\"") : QStringLiteral("\"51\""));
    return f.join(comma);
}

QString LiniaVideoTel(const TDziennikItem &r, const QString &klucz)
{
    const QString recipient = r.Odbiorca.Nazwa;
    const QString payer = r.Wystawca.Nazwa;
    auto account = [](const QString &a) {
        QString t = a;
        t.remove(QLatin1Char(' '));
        return t;
    };
    const qint64 grosze = ZaokraglijKwote(r.KwotaWpisu()).units() / Kwota::kGrosz;
    const qint64 magnitude = grosze < 0 ? -grosze : grosze;
    const QString amount = (grosze < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / 100)
                           + QLatin1Char('.') + QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    QStringList f;
    f << PoleCsv(NazwaBanku(r.Odbiorca.Konto));
    f << PoleCsv(PodzielNaWiersze(34, recipient));
    f << PoleCsv(account(r.Odbiorca.Konto));
    f << TylkoCyfry(klucz);
    f << amount;
    f << PoleCsv(NazwaBanku(r.Wystawca.Konto));
    f << PoleCsv(PodzielNaWiersze(34, payer));
    f << PoleCsv(account(r.Wystawca.Konto));
    f << PoleCsv(r.Tytul());
    f << PoleCsv(QStringLiteral("PLN"));
    f << PoleCsv(Skroc(30, recipient));
    f << PoleCsv(PodzielNaWiersze(34, recipient));
    f << PoleCsv(QStringLiteral("N"));
    f << PoleCsv(QString());
    return f.join(QLatin1Char(' '));
}

void DopiszLinie(const QString &fileName, const QString &line)
{
    const QByteArray bytes = cp1250::encode(line) + QByteArray("\r\n");
    QFile file(fileName);
    const bool existed = file.exists();
    const qint64 before = existed ? QFileInfo(fileName).size() : 0;
    const QString failed = QStringLiteral("Nie udało się dopisać linii do pliku ") + fileName + QStringLiteral(".\r\n");

    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        throw QorError(failed + file.errorString());
    const qint64 written = file.write(bytes);
    const bool flushed = file.flush();
    QString error = file.errorString();
    file.close();
    if (written == bytes.size() && flushed) {
        // Read back what the file now ends with.
        QFile check(fileName);
        if (check.open(QIODevice::ReadOnly) && check.size() == before + bytes.size()) {
            check.seek(before);
            if (check.read(bytes.size()) == bytes)
                return;
        }
        error = QStringLiteral("Linia zapisana w pliku różni się od wysłanej.");
    }
    // Undo a partial line so that the file holds exactly what it held before.
    if (existed)
        QFile::resize(fileName, before);
    else
        QFile::remove(fileName);
    throw QorError(failed + error);
}

void UstawWyborPlikuEksportu(WyborPlikuEksportu c)
{
    chooser() = std::move(c);
}

namespace {

bool exportLine(const QString &line, const QString &title, const QString &filter, const QString &extension)
{
    const QString initial = QFileInfo(ProgramFilePath()).completeBaseName() + QLatin1Char('.') + extension;
    const QString fileName = chooser() ? chooser()(title, filter, initial) : QString();
    if (fileName.isEmpty())
        throw QorError(title + QStringLiteral(": Nie wybrano lokalizacji."));
    DopiszLinie(fileName, line);
    return true;
}

} // namespace

bool EksportujElixir(const TDziennikItem &record)
{
    return exportLine(LiniaElixir(record), QStringLiteral("Plik Elixir-O"),
                      QStringLiteral("Pliki Elixir|*.xir|Pliki tekstowe|*.txt"), QStringLiteral("xir"));
}

bool EksportujVideoTel(const TDziennikItem &record)
{
    const QString key = InputText(QStringLiteral("Podaj klucz (liczba całkowita)"), record.Tytul(), record.Tytul());
    return exportLine(LiniaVideoTel(record, key), QStringLiteral("Plik VideoTel"),
                      QStringLiteral("Pliki Videotel|*.imp|Pliki tekstowe|*.txt"), QStringLiteral("imp"));
}
