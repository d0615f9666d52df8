#include "platform/mailhandover.h"

#include "base/messages.h"
#include "base/paths.h"
#include "base/qorerror.h"
#include "base/status.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimeZone>
#include <QUuid>

#include <memory>

namespace {

// Hand-overs whose mail program was still running when we stopped waiting: kept, never
// killed, so the user's message window stays open.
QList<QProcess *> &pozostawione()
{
    static QList<QProcess *> list;
    return list;
}

bool tylkoAscii(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() > 0x7e || (c.unicode() < 0x20 && c != QLatin1Char('\t')))
            return false;
    return true;
}

// An unstructured header value: as it is when plain ASCII, else RFC 2047 encoded words of
// UTF-8 in base64, each word under 76 characters and never splitting a character.
QByteArray slowoNaglowka(const QString &text)
{
    if (tylkoAscii(text))
        return text.toLatin1();
    QByteArray out;
    QString chunk;
    const auto flush = [&] {
        if (chunk.isEmpty())
            return;
        if (!out.isEmpty())
            out += "\r\n ";
        out += "=?UTF-8?B?" + chunk.toUtf8().toBase64() + "?=";
        chunk.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString c(text.at(i));
        if (text.at(i).isHighSurrogate() && i + 1 < text.size())
            c += text.at(++i);
        if ((chunk + c).toUtf8().size() > 45)
            flush();
        chunk += c;
    }
    flush();
    return out;
}

// "Name <address>", the name quoted or encoded as needed.
QByteArray adresNaglowka(const QString &nazwa, const QString &adres)
{
    const QByteArray a = OczyscTemat(adres).toUtf8(); // a line break would start a new header
    QString n = nazwa.simplified();
    if (n.isEmpty())
        return a;
    if (tylkoAscii(n)) {
        n.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
        return '"' + n.toLatin1() + "\" <" + a + '>';
    }
    return slowoNaglowka(n) + " <" + a + '>';
}

QByteArray base64Wierszami(const QByteArray &data)
{
    const QByteArray b = data.toBase64();
    QByteArray out;
    for (qsizetype i = 0; i < b.size(); i += 76)
        out += b.mid(i, 76) + "\r\n";
    return out;
}

// A file name parameter: plain when ASCII, else RFC 2231 (filename*=UTF-8''...).
QByteArray parametrNazwy(const char *name, const QString &file)
{
    if (tylkoAscii(file) && !file.contains(QLatin1Char('"')) && !file.contains(QLatin1Char('\\')))
        return QByteArray(name) + "=\"" + file.toLatin1() + '"';
    return QByteArray(name) + "*=UTF-8''" + file.toUtf8().toPercentEncoding();
}

QByteArray dataNaglowka(const QDateTime &kiedy)
{
    const QDateTime t = kiedy.isValid() ? kiedy : QDateTime::currentDateTime();
    const int offset = t.offsetFromUtc() / 60;
    return QLocale::c().toString(t, QStringLiteral("ddd, d MMM yyyy HH:mm:ss")).toLatin1()
           + QStringLiteral(" %1%2%3")
                 .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                 .arg(qAbs(offset) / 60, 2, 10, QLatin1Char('0'))
                 .arg(qAbs(offset) % 60, 2, 10, QLatin1Char('0'))
                 .toLatin1();
}

} // namespace

QString TrescWiadomosci(const QString &notatka, const QString &dodatkowy)
{
    QString tekst = notatka + QLatin1Char('\n') + dodatkowy;
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    tekst.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = tekst.split(QLatin1Char('\n'));
    for (QString &line : lines)
        if (line.isEmpty())
            line = QStringLiteral(" ");
    return lines.join(QLatin1Char('\n'));
}

QString OczyscTemat(const QString &temat)
{
    QString out;
    for (QChar c : temat)
        out += c.category() == QChar::Other_Control ? QLatin1Char(' ') : c;
    return out.simplified();
}

PrzekazaniePoczty PrzekazDoProgramuPocztowego(const WiadomoscEmail &w, int czekajMs)
{
    QStringList args{QStringLiteral("--utf8"), QStringLiteral("--subject"), OczyscTemat(w.temat),
                     QStringLiteral("--body"), w.tresc};
    for (const QString &file : w.zalaczniki)
        args << QStringLiteral("--attach") << QFileInfo(file).absoluteFilePath();
    args << OczyscTemat(w.adres);
    ShowStatus(QStringLiteral("Przekazuję wiadomość do programu pocztowego..."));
    auto process = std::make_unique<QProcess>();
    process->setProgram(QString::fromLatin1(kProgramPoczty));
    process->setArguments(args);
    process->setStandardInputFile(QProcess::nullDevice());
    process->start();
    PrzekazaniePoczty p;
    if (!process->waitForStarted(10000)) {
        p.wynik = WynikPoczty::BrakProgramu;
        p.komunikat = process->errorString();
        return p;
    }
    if (!process->waitForFinished(czekajMs)) {
        p.wynik = WynikPoczty::Przekazano; // the mail client holds it open
        pozostawione() << process.release();
        return p;
    }
    p.komunikat = QString::fromLocal8Bit(process->readAllStandardError()).trimmed();
    if (process->exitStatus() == QProcess::CrashExit) {
        p.wynik = WynikPoczty::BladProgramu;
        p.kod = -1;
        return p;
    }
    p.kod = process->exitCode();
    // xdg-email: 0 done, 3 no mail program found, others failures (1 syntax, 2 missing file,
    // 4 the action failed, 5 no permission to read a file).
    p.wynik = p.kod == 0 ? WynikPoczty::Przekazano : p.kod == 3 ? WynikPoczty::BrakProgramu : WynikPoczty::BladProgramu;
    return p;
}

QString OpisWyniku(const PrzekazaniePoczty &p)
{
    QString tekst;
    switch (p.wynik) {
    case WynikPoczty::Przekazano:
        return QStringLiteral("Wiadomość przekazano do programu pocztowego.");
    case WynikPoczty::Anulowano:
        return QStringLiteral("Przerwano; wiadomości nie przekazano do programu pocztowego.");
    case WynikPoczty::BrakProgramu:
        tekst = p.kod == 0 ? QStringLiteral("Nie znalazłem programu %1, który przekazuje wiadomości do programu "
                                            "pocztowego.")
                                 .arg(QString::fromLatin1(kProgramPoczty))
                           : QStringLiteral("%1: Nie znalazłem programu pocztowego.").arg(p.kod);
        break;
    case WynikPoczty::BladProgramu:
        tekst = p.kod < 0 ? QStringLiteral("Program pocztowy przerwał pracę z błędem.")
                          : QStringLiteral("%1: Program pocztowy zgłosił błąd i nie przyjął wiadomości.").arg(p.kod);
        break;
    }
    if (!p.komunikat.isEmpty())
        tekst += QLatin1Char('\n') + p.komunikat;
    return tekst;
}

QByteArray ZbudujEml(const WiadomoscEmail &w, const QDateTime &kiedy)
{
    QByteArray eml;
    if (!w.adresNadawcy.trimmed().isEmpty())
        eml += "From: " + adresNaglowka(w.nazwaNadawcy, w.adresNadawcy) + "\r\n";
    eml += "To: " + adresNaglowka(w.nazwaOdbiorcy, w.adres) + "\r\n";
    eml += "Subject: " + slowoNaglowka(OczyscTemat(w.temat)) + "\r\n";
    eml += "Date: " + dataNaglowka(kiedy) + "\r\n";
    eml += "MIME-Version: 1.0\r\nX-Unsent: 1\r\n";
    QString tresc = w.tresc;
    tresc.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QByteArray tekst = "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n"
                             + base64Wierszami(tresc.replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toUtf8());
    if (w.zalaczniki.isEmpty())
        return eml + tekst;
    const QByteArray granica = "=_welorat_" + QUuid::createUuid().toByteArray(QUuid::Id128);
    eml += "Content-Type: multipart/mixed; boundary=\"" + granica + "\"\r\n\r\n";
    eml += "--" + granica + "\r\n" + tekst;
    for (const QString &path : w.zalaczniki) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            StopWith(QStringLiteral("Nie mogę odczytać załącznika!\n%1\n%2").arg(path, f.errorString()));
        const QString name = QFileInfo(path).fileName();
        eml += "--" + granica + "\r\n";
        eml += "Content-Type: application/octet-stream; " + parametrNazwy("name", name) + "\r\n";
        eml += "Content-Disposition: attachment; " + parametrNazwy("filename", name) + "\r\n";
        eml += "Content-Transfer-Encoding: base64\r\n\r\n" + base64Wierszami(f.readAll());
    }
    return eml + "--" + granica + "--\r\n";
}

void ZapiszEml(const QString &sciezka, const WiadomoscEmail &w)
{
    const QByteArray bytes = ZbudujEml(w);
    QSaveFile f(sciezka);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        StopWith(QStringLiteral("Nie udało się zapisać wiadomości!\n%1\n%2").arg(sciezka, f.errorString()));
}

WynikWysylki WyslijEmail(const WiadomoscEmail &w, const std::function<QString(const QString &)> &plikEml)
{
    const PrzekazaniePoczty p = PrzekazDoProgramuPocztowego(w);
    if (p.wynik == WynikPoczty::Przekazano)
        return WynikWysylki::Przekazano;
    const QStringList wybory = {QStringLiteral("zapisz wiadomość w pliku .eml (otworzysz go programem pocztowym)"),
                                QStringLiteral("wydrukuj wiadomość")};
    const int wybor = PickFromList(wybory, QStringLiteral("Nie udało się przekazać wiadomości"),
                                   QStringLiteral("<b>Nie udało się przekazać wiadomości do programu pocztowego.</b><br>")
                                       + OpisWyniku(p).toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")),
                                   0);
    if (wybor == 1)
        return WynikWysylki::DoWydruku;
    if (wybor != 0)
        return WynikWysylki::Anulowano;
    QString name = OczyscTemat(w.temat);
    for (QChar &c : name)
        if (QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    const QString sciezka = plikEml(QDir(MyDocumentsDir()).filePath((name.isEmpty() ? QStringLiteral("wiadomosc") : name)
                                                                      + QStringLiteral(".eml")));
    if (sciezka.isEmpty())
        return WynikWysylki::Anulowano;
    ZapiszEml(sciezka, w);
    return WynikWysylki::Zapisano;
}

QString FolderZalacznikow()
{
    static QString folder;
    if (!folder.isEmpty())
        return folder;
    const QString root = !ProfileRoot().isEmpty() ? ProfileRoot()
                                                  : QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const QString path = QDir(root).filePath(QStringLiteral("zalaczniki"));
    if (!QDir().mkpath(path))
        return QString();
    // The mail program may read an attachment only when the message is sent, so files stay
    // for a week before a later run removes them.
    const QDateTime tydzien = QDateTime::currentDateTime().addDays(-7);
    for (const QFileInfo &f : QDir(path).entryInfoList(QDir::Files))
        if (f.lastModified() < tydzien)
            QFile::remove(f.absoluteFilePath());
    folder = path;
    return folder;
}
