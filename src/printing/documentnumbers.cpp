#include "printing/documentnumbers.h"

#include "base/paths.h"
#include "base/qorerror.h"
#include "base/settings.h"
#include "printing/dprinter.h"
#include "printing/printoptions.h"
#include "rules/dates.h"

#include <iterator>

namespace {

// Letters that the date format would read as time codes (or that are reserved for them):
// each stands in the pattern as a character of the private-use area while the pattern is
// formatted, and comes back afterwards. No pattern holds those characters, so nothing the
// user typed can turn into another letter.
constexpr char16_t kLitery[] = u"cChHtTnNsSaApP";
constexpr char16_t kZastepstwo = 0xE000;

QString sformatuj(const QString &wzor, QorDateTime data)
{
    if (wzor.isEmpty())
        return QString();
    QString w = wzor;
    for (QChar &c : w) {
        for (int i = 0; kLitery[i]; ++i)
            if (c == QChar(kLitery[i])) {
                c = QChar(char16_t(kZastepstwo + i));
                break;
            }
    }
    QString out = FormatujDate(w, data, u'/');
    for (QChar &c : out) {
        const int i = c.unicode() - kZastepstwo;
        if (i >= 0 && i < int(std::size(kLitery)) - 1)
            c = QChar(kLitery[i]);
    }
    return out;
}

const RodzajNumeracji &opis(RodzajDokumentu rodzaj)
{
    const int i = int(rodzaj);
    const QList<RodzajNumeracji> &all = RodzajeNumeracji();
    if (i < 0 || i >= all.size())
        InternalError(7801);
    return all.at(i);
}

NumeracjaDokumentu &numeracja(RodzajDokumentu rodzaj)
{
    PrintOptions &o = dpOptions();
    if (o.numeracja.size() != RodzajeNumeracji().size())
        o.numeracja = PrintOptions::domyslnaNumeracja();
    return o.numeracja[int(rodzaj)];
}

} // namespace

QString NumerDokumentu(const QString &przed, const QString &numer, const QString &po, QorDateTime data)
{
    const QorDateTime d = data.date().isValid() ? data : QorDateTime::today();
    return sformatuj(przed, d) + numer + sformatuj(po, d);
}

QString NumerDokumentu(RodzajDokumentu rodzaj, int numer, QorDateTime data)
{
    const NumeracjaDokumentu &n = numeracja(rodzaj);
    return NumerDokumentu(n.przed, QString::number(numer), n.po, data);
}

int OstatniNumer(RodzajDokumentu rodzaj)
{
    NumeracjaDokumentu &n = numeracja(rodzaj);
    n.ostatni = SettingInt(kSekcjaFaktury, QString::fromLatin1(opis(rodzaj).kluczOstatni), n.ostatni);
    return n.ostatni;
}

int NastepnyNumer(RodzajDokumentu rodzaj)
{
    return OstatniNumer(rodzaj) + 1;
}

void ZapiszOstatniNumer(RodzajDokumentu rodzaj, int numer)
{
    const QString key = QString::fromLatin1(opis(rodzaj).kluczOstatni);
    numeracja(rodzaj).ostatni = numer;
    SetSettingInt(kSekcjaFaktury, key, numer);
    // Read back: a number that did not reach the settings could be given out again.
    if (SettingInt(kSekcjaFaktury, key, numer + 1) != numer)
        StopWith(QStringLiteral("Nie udało się zapisać numeru dokumentu w ustawieniach programu!\n"
                                "Sprawdź, czy plik ustawień można zapisać: ")
                 + IniFilePath());
}
