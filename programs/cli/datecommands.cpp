#include "datecommands.h"

#include "cli.h"
#include "rules/calendar.h"
#include "rules/dates.h"
#include "rules/periods.h"
#include "rules/taxforms.h"

namespace {

bool CzyDzisiaj(const QString &text)
{
    const QString t = text.trimmed();
    return t.compare(QLatin1String("today"), Qt::CaseInsensitive) == 0
        || t.compare(QLatin1String("dzisiaj"), Qt::CaseInsensitive) == 0;
}

QorDateTime DataArgumentu(const QString &text)
{
    return CzyDzisiaj(text) ? QorDateTime::today() : DataZTekstuLubBlad(text);
}

void ListaSzybkichPlatnosci(QTextStream &err)
{
    err << "Szybkie płatności (kod: nazwa):\n";
    for (const PozycjaSzybkiejPlatnosci &p : SzybkiePlatnosci()) {
        if (p.kod != 0)
            err << "  " << p.kod << ": " << p.tekst << '\n';
    }
}

} // namespace

int dateCommand(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QStringList args = arguments;
    const bool phrase = TakeFlag(args, QStringLiteral("--phrase"));
    const QString text = args.join(u' ');
    if (text.trimmed().isEmpty()) {
        err << "Użycie: welorat-cli date DATA|today [--phrase]\n";
        return 2;
    }
    const QorDateTime date = DataArgumentu(text);
    if (phrase) {
        out << OpisTerminu(date) << '\n';
        return 0;
    }
    out << DataTekstem(date) << '\n' << DataDluga(date) << '\n';
    const QString holiday = NazwaSwieta(date);
    if (!holiday.isEmpty())
        out << "święto: " << holiday << '\n';
    if (CzyDzienRoboczy(false, date)) {
        out << "dzień roboczy\n";
    } else {
        if (holiday.isEmpty())
            out << "dzień wolny\n";
        out << "najbliższy dzień roboczy: " << DataTekstem(NajblizszyDzienRoboczy(false, date)) << '\n';
    }
    return 0;
}

int dueCommand(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QStringList args = arguments;
    const QString on = TakeOption(args, QStringLiteral("--on"));
    const QString preset = args.join(u' ').trimmed();
    if (preset.isEmpty()) {
        err << "Użycie: welorat-cli due SZYBKA_PŁATNOŚĆ [--on DATA]\n";
        ListaSzybkichPlatnosci(err);
        return 2;
    }
    int code = 0;
    for (const PozycjaSzybkiejPlatnosci &p : SzybkiePlatnosci()) {
        if (p.kod != 0 && (preset == QString::number(p.kod)
                           || preset.compare(p.tekst, Qt::CaseInsensitive) == 0)) {
            code = p.kod;
            break;
        }
    }
    if (code == 0) {
        err << "Nieznana szybka płatność: " << preset << '\n';
        ListaSzybkichPlatnosci(err);
        return 2;
    }
    const QorDateTime today = on.trimmed().isEmpty() ? QorDateTime::today() : DataArgumentu(on);
    const TSzybkaPlatnoscPodatki p = SzybkaPlatnosc(code, today);
    const OkresPlatnosci period = OkresMiesiacaPrzed(p.termin);
    out << "termin: " << DataTekstem(p.termin) << " (" << DataDluga(p.termin) << ")\n"
        << "symbol: " << SymbolNaDruk(p.symbol) << '\n'
        << "konto: " << p.konto << '\n'
        << "okres: " << OkresNaDruk(period.rok, period.okres) << '\n';
    return 0;
}
