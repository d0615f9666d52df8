/*
 * Puts together a message to support from the sender's details, technical facts read from /proc
 * and /sys, and the user's text. It then renders the message three ways: document mark-up, plain
 * e-mail text and a printed page. TekstWiadomosci builds the mark-up first, and TekstDoMaila and
 * DrukujWiadomosc both start from that mark-up. Contact addresses and the fax number are read from
 * the "Kontakt" settings section on each call, with built-in defaults.
 */
#include "service/technicalcontact.h"

#include "base/qorerror.h"
#include "base/settings.h"
#include "buildinfo.h"
#include "documents/templates.h"
#include "parties/usercontact.h"
#include "printing/dprinter.h"
#include "rules/textutil.h"
#include "storage/databases.h"
#include "storage/datafile.h"
#include "storage/qorlist.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSysInfo>

namespace {

const QString kSekcja = QStringLiteral("Kontakt");

QString wartosc(const QStringList &wartosci, const QString &nazwa)
{
    // A name missing from UserContactNames gives index -1, and value() then returns an empty
    // string, so the length checks fail instead of reading out of range.
    return wartosci.value(int(UserContactNames().indexOf(nazwa))).trimmed();
}

qint64 kilobajty(const QByteArray &meminfo, const char *pole)
{
    static const QRegularExpression liczba(QStringLiteral("(\\d+)"));
    for (const QByteArray &line : meminfo.split('\n'))
        if (line.startsWith(QByteArray(pole) + ':')) {
            const QRegularExpressionMatch m = liczba.match(QString::fromLatin1(line));
            return m.hasMatch() ? m.captured(1).toLongLong() : -1;
        }
    return -1;
}

QString kartySieciowe()
{
    QStringList names;
    // Each entry of /sys/class/net is an adapter name. The loopback "lo" is left out, and a
    // missing folder or no adapters gives "-".
    for (const QString &n : QDir(QStringLiteral("/sys/class/net")).entryList(QDir::Dirs | QDir::System | QDir::NoDotAndDotDot))
        if (n != QLatin1String("lo"))
            names << n;
    return names.isEmpty() ? QStringLiteral("-") : names.join(QStringLiteral("; "));
}

QString myslnik(const QString &text)
{
    // A blank text becomes "-"; any other text is kept with its spaces.
    return text.trimmed().isEmpty() ? QStringLiteral("-") : text;
}

} // namespace

QStringList RodzajeWiadomosci()
{
    // The order matters: index 2 is kRodzajZamowienia, the kind that opens the order form.
    return {QStringLiteral("kwestie techniczne"), QStringLiteral("Vuroz Izova"), QStringLiteral("zamówienia i marketing"),
            QStringLiteral("inne")};
}

QString TytulRodzaju(const QString &rodzaj)
{
    // The comparisons are exact and case-sensitive, so any other spelling falls to "Kontakt
    // ogólny".
    if (rodzaj == QLatin1String("kwestie techniczne"))
        return QStringLiteral("Kontakt techniczny");
    if (rodzaj == QLatin1String("Vuroz Izova"))
        return rodzaj;
    return QStringLiteral("Kontakt ogólny");
}

QString AdresPomocy()
{
    return SettingString(kSekcja, QStringLiteral("AdresPomocy"), QStringLiteral("pomoc@studioqor.example")).trimmed();
}

QString AdresPocztowyProducenta()
{
    return SettingString(kSekcja, QStringLiteral("AdresPocztowy"), QString::fromUtf8(buildinfo::companyName));
}

QString FaksProducenta()
{
    return SettingString(kSekcja, QStringLiteral("Faks"), QString());
}

bool DaneNadawcyKompletne(const QStringList &w)
{
    // Lengths count the characters of trimmed values: the city "Łódź" (4) passes and "Ełk" (3)
    // fails.
    return wartosc(w, QStringLiteral("Imię")).size() >= 2 && wartosc(w, QStringLiteral("Nazwisko")).size() >= 3
           && wartosc(w, QStringLiteral("Adres")).size() >= 6 && wartosc(w, QStringLiteral("Miasto")).size() > 3;
}

void SprawdzDaneNadawcy(const QStringList &wartosci, const QString &komunikat)
{
    if (!DaneNadawcyKompletne(wartosci))
        StopWith(komunikat + QStringLiteral("\nWymagane są: imię, nazwisko, adres i miasto!"));
}

QString EmailNadawcy(const QStringList &wartosci)
{
    return wartosc(wartosci, QStringLiteral("E-mail"));
}

QString OpisPamieci(const QByteArray &meminfo)
{
    const qint64 total = kilobajty(meminfo, "MemTotal");
    const qint64 available = kilobajty(meminfo, "MemAvailable");
    // A missing SwapTotal reads -1, which is clamped to 0 so it adds nothing.
    const qint64 swap = qMax<qint64>(0, kilobajty(meminfo, "SwapTotal"));
    if (total <= 0 || available < 0)
        return QStringLiteral("-");
    // The truncating division rounds the load up: 8000000 kB total and 2000001 kB available give
    // 100 - 25 = 75. qBound keeps the percentage within 0–100 even if MemAvailable exceeds
    // MemTotal.
    const int load = int(100 - available * 100 / total);
    return QStringLiteral("%1, wirtualnie %2 (na dysku %3), wykorzystane %4%")
        .arg(FileSizeText(total * 1024), FileSizeText((total + swap) * 1024), FileSizeText(swap * 1024))
        .arg(qBound(0, load, 100));
}

QList<WierszInformacji> InformacjeTechniczne(const QStringList &drukarki)
{
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    // An unreadable file gives an empty text, which OpisPamieci turns into "-".
    const QByteArray pamiec = meminfo.open(QIODevice::ReadOnly) ? meminfo.readAll() : QByteArray();
    return {
        {QStringLiteral("Program"), QStringLiteral("%1, %2").arg(QString::fromUtf8(buildinfo::productName),
                                                                 QString::fromUtf8(buildinfo::companyName))},
        {QStringLiteral("Wersja"), QString::fromUtf8(buildinfo::fileVersion)},
        {QStringLiteral("Biblioteka Qt"), QString::fromLatin1(qVersion())},
        {QStringLiteral("Uwagi"), QString()},
        {QStringLiteral("System"), QStringLiteral("%1, %2: %3").arg(myslnik(QSysInfo::prettyProductName()),
                                                                    myslnik(QSysInfo::kernelType()),
                                                                    myslnik(QSysInfo::kernelVersion()))},
        {QStringLiteral("Pulpit"), myslnik(qEnvironmentVariable("XDG_CURRENT_DESKTOP"))},
        {QStringLiteral("Architektura"), myslnik(QSysInfo::currentCpuArchitecture())},
        {QStringLiteral("Pamięć"), OpisPamieci(pamiec)},
        {QStringLiteral("Ekran"), myslnik(QGuiApplication::platformName())},
        {QStringLiteral("Drukarki"), myslnik(drukarki.join(QStringLiteral(", ")))},
        {QStringLiteral("Karty sieciowe"), kartySieciowe()},
    };
}

QString TekstWiadomosci(const WiadomoscKontaktu &k, const QMap<QString, QString> &kontrolki)
{
    // Every user value, label and control text is HTML-escaped before it enters the mark-up, so a
    // typed "<" cannot open a tag.
    const auto h = [](const QString &v) { return v.toHtmlEscaped(); };
    QString t = QStringLiteral("<br><center><titlefont>Studio QOR: ") + h(k.rodzaj) + QStringLiteral("<textfont><br>")
                + QStringLiteral("wygenerowano dnia: <b>[DATA]</b><br><left><hr>");
    t += QStringLiteral("-<br>");
    QString tekst = h(k.tekst);
    // Windows line ends become "\n" first, so each break gives exactly one "<br>".
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    t += QStringLiteral("<left><textFont><b>Treść wiadomości:</b><br>") + tekst + QStringLiteral("<hr>");
    t += QStringLiteral("-<br>");
    t += QStringLiteral("<hr><textfont>wysyłający:<br>");
    for (const auto &[label, value] : k.nadawca)
        t += QStringLiteral("%1:   <b>%2</b><br>").arg(h(label), h(value));
    t += QStringLiteral("-<br>");
    t += QStringLiteral("<opisfont></i><hr>informacje techniczne:<br>");
    for (const WierszInformacji &w : k.informacje)
        t += QStringLiteral("%1:   <b>%2</b><br>").arg(h(w.etykieta), h(w.wartosc));
    QList<PlaceholderValue> nazwy;
    for (auto it = kontrolki.begin(); it != kontrolki.end(); ++it)
        nazwy << PlaceholderValue{it.key(), h(it.value())};
    // The control values become placeholders for WypelnijSzablon, which also receives the mark-up
    // containing "[DATA]".
    return WypelnijSzablon(t, nullptr, nullptr, QorDateTime(), nazwy);
}

QString TekstDoMaila(const QString &markup)
{
    QString t = markup;
    // Rules become "-" lines before the tags are stripped, because stripping alone would turn them
    // into plain line breaks.
    t.replace(QRegularExpression(QStringLiteral("<hr>"), QRegularExpression::CaseInsensitiveOption),
              QStringLiteral("<br>-<br>"));
    QStringList lines = TekstBezZnacznikow(t).split(QLatin1Char('\n'));
    for (QString &line : lines)
        if (line.trimmed().isEmpty())
            line = QStringLiteral(".");
    // Leading "." lines, left over from blank lines at the top, are removed so the mail starts
    // with text.
    while (!lines.isEmpty() && lines.first() == QLatin1String("."))
        lines.removeFirst();
    return lines.join(QLatin1Char('\n'));
}

WiadomoscEmail WiadomoscDoPomocy(const WiadomoscKontaktu &k, const QString &markup, const QStringList &zalaczniki)
{
    WiadomoscEmail w;
    w.adres = AdresPomocy();
    w.nazwaOdbiorcy = QString::fromUtf8(buildinfo::companyName);
    w.temat = QString::fromLatin1(kIdentyfikatorProduktu) + QStringLiteral(" - ") + k.rodzaj;
    w.tresc = TrescWiadomosci(TekstDoMaila(markup), QString());
    for (const auto &[label, value] : k.nadawca)
        if (label == QLatin1String("E-mail"))
            w.adresNadawcy = value;
    QStringList imie;
    for (const auto &[label, value] : k.nadawca)
        if (label == QLatin1String("Imię") || label == QLatin1String("Nazwisko"))
            imie << value;
    // simplified removes the extra spaces left when the first name or the surname is empty.
    w.nazwaNadawcy = imie.join(QLatin1Char(' ')).simplified();
    w.zalaczniki = zalaczniki;
    return w;
}

bool DrukujWiadomosc(const QString &markup)
{
    const auto h = [](const QString &v) { return v.toHtmlEscaped(); };
    QString naglowek = QStringLiteral("<opisfont>Wiadomość dla: <b>") + h(AdresPocztowyProducenta()) + QStringLiteral("</b>");
    if (!FaksProducenta().trimmed().isEmpty())
        naglowek += QStringLiteral("<br>faks: <b>") + h(FaksProducenta()) + QStringLiteral("</b>");
    naglowek += QStringLiteral("<br>e-mail: <b>") + h(AdresPomocy()) + QStringLiteral("</b><hr>");
    const DocumentFonts &fonts = dpOptions().fonts;
    return dpPrintText(QStringLiteral("Wiadomość dla QOR"), naglowek + markup, &fonts.TextFont);
}

QStringList KopieDanychDoZalaczenia()
{
    const QString folder = FolderZalacznikow();
    if (folder.isEmpty())
        StopWith(QStringLiteral("Nie mogę utworzyć folderu na załączniki!"));
    QStringList kopie;
    for (int id : {int(db::Uzytkownicy), int(db::Kontrahenci), int(db::DziennikZetorka), int(db::PlanZetorka),
                   int(db::RaportKasowy)}) {
        const tQorList *list = Database(id);
        // A database that is not open, or whose file does not exist, is skipped without an error.
        if (!list || !QFileInfo::exists(list->FileName))
            continue;
        const QString kopia = QDir(folder).filePath(QFileInfo(list->FileName).fileName());
        // An old copy is removed first because QFile::copy does not overwrite. A failed copy stops
        // the whole run and leaves the copies already made in the folder.
        QFile::remove(kopia);
        if (!QFile::copy(list->FileName, kopia))
            StopWith(QStringLiteral("Nie mogę skopiować pliku danych!\n%1").arg(list->FileName));
        kopie << kopia;
    }
    return kopie;
}
