#include "reference/nipexceptions.h"

#include "base/inifile.h"
#include "base/paths.h"
#include "base/qorerror.h"
#include "rules/textutil.h"

#include <QList>

namespace {
const QString kSection = QStringLiteral("Wyjątki");

QString valueOf(const QString &nazwa, const QString &miasto)
{
    return EncodeIniValue(nazwa + QLatin1Char('|') + miasto);
}
} // namespace

bool CzytajWyjatekNip(const QString &nip, WyjatekNip *wyjatek)
{
    const QString key = TylkoCyfry(nip);
    if (key.isEmpty())
        return false;
    IniFile ini(NipExceptionsPath());
    if (!ini.load() || !ini.contains(kSection, key))
        return false;
    const QString value = DecodeIniValue(ini.value(kSection, key));
    const qsizetype bar = value.indexOf(QLatin1Char('|'));
    WyjatekNip w;
    w.Nazwa = bar < 0 ? value : value.left(bar);
    w.Miasto = bar < 0 ? QString() : value.mid(bar + 1);
    if (w.Nazwa.isEmpty() && w.Miasto.isEmpty())
        return false;
    if (wyjatek)
        *wyjatek = w;
    return true;
}

void ZapiszWyjatkiNip(const QList<WpisWyjatku> &wpisy)
{
    IniFile ini(NipExceptionsPath());
    if (!ini.load())
        throw QorError(QStringLiteral("!Nie mogę odczytać pliku wyjątków NIP!\n%1\n%2")
                           .arg(ini.path(), ini.errorString()));
    bool changed = false;
    for (const WpisWyjatku &w : wpisy) {
        const QString key = TylkoCyfry(w.nip);
        if (key.isEmpty())
            continue;
        const QString value = valueOf(w.nazwa, w.miasto);
        if (ini.contains(kSection, key) && ini.value(kSection, key) == value)
            continue;
        ini.setValue(kSection, key, value);
        changed = true;
    }
    if (changed && !ini.save())
        throw QorError(QStringLiteral("!Nie mogę zapisać pliku wyjątków NIP!\n%1\n%2")
                           .arg(ini.path(), ini.errorString()));
}

void ZapiszWyjatekNip(const QString &nip, const QString &nazwa, const QString &miasto)
{
    if (TylkoCyfry(nip).isEmpty())
        throw QorError(QStringLiteral("Nieprawidłowy NIP!\n") + nip);
    ZapiszWyjatkiNip({WpisWyjatku{nip, nazwa, miasto}});
}
