#include "reference/postalcodes.h"

#include "base/startup.h"
#include "base/status.h"
#include "reference/shippeddata.h"
#include "rules/textutil.h"
#include "storage/databases.h"
#include "storage/databasestartup.h"
#include "storage/qorlist.h"
#include "storage/qortypes.h"

#include <QStringList>

#include <algorithm>

void TMiasto::Load(tQorStream &s)
{
    Kod = s.ReadPChar();
    Miasto = s.ReadPChar();
}

void TMiasto::Store(tQorStream &s) const
{
    if (Transient)
        return;
    s.WritePChar(Kod);
    s.WritePChar(Miasto);
}

QString TMiasto::ExportString(QChar separator) const
{
    return Kod + separator + Miasto + separator;
}

QString TMiasto::ExportTitleString(QChar separator) const
{
    return QStringLiteral("kod") + separator + QStringLiteral("miejscowość") + separator;
}

void TKodPocztowy::Load(tQorStream &s)
{
    for (QString &t : Teksty)
        t = s.ReadPChar();
    Bajty = s.readBytes(kBajty);
}

void TKodPocztowy::Store(tQorStream &s) const
{
    if (Transient)
        return;
    for (const QString &t : Teksty)
        s.WritePChar(t);
    QByteArray raw = Bajty.left(kBajty);
    raw.append(kBajty - raw.size(), '\0');
    s.writeBytes(raw);
}

QString TKodPocztowy::ExportString(QChar separator) const
{
    QString line;
    for (const QString &t : Teksty)
        line += t + separator;
    return line;
}

bool JestKodemPocztowym(const QString &kod)
{
    if (kod.size() != 6 || kod.at(2) != QLatin1Char('-'))
        return false;
    for (int i : {0, 1, 3, 4, 5})
        if (kod.at(i) < QLatin1Char('0') || kod.at(i) > QLatin1Char('9'))
            return false;
    return true;
}

QString MiastoDlaKodu(const QString &kod)
{
    tQorList *list = Database(db::Miasta);
    // A six-character text that is not a postal code would otherwise be compared with the
    // codes as text and land on an unrelated town.
    if (!list || !JestKodemPocztowym(kod))
        return QString();
    const int n = list->Count();
    QStringList towns;
    for (int i = 0; i < n; ++i) {
        const auto *m = list->ItemAt<TMiasto>(i);
        if (!m || m->Kod != kod || m->Miasto.isEmpty())
            continue;
        const bool repeated = std::any_of(towns.cbegin(), towns.cend(), [&](const QString &t) {
            return Zawiera(m->Miasto, t) || Zawiera(t, m->Miasto);
        });
        if (!repeated)
            towns.append(m->Miasto);
    }
    if (!towns.isEmpty())
        return towns.join(QStringLiteral(", "));
    for (int i = n - 1; i >= 0; --i) {
        const auto *m = list->ItemAt<TMiasto>(i);
        if (m && JestKodemPocztowym(m->Kod) && m->Kod <= kod)
            return m->Miasto;
    }
    return QString();
}

void OtworzBazyKodow()
{
    KopiujDostarczonaBaze(db::Miasta);
    for (int id : {db::KodyPocztowe, db::Miasta})
        if (!Database(id))
            OpenDatabase(id, std::make_unique<tQorGenericLIst>());
}

void RegisterPostalCodeTypes()
{
    if (!IsTypeRegistered(44052))
        RegisterType<TMiasto>(44052);
    if (!IsTypeRegistered(4052))
        RegisterType<TKodPocztowy>(4052);
    if (!IsTypeRegistered(4051))
        RegisterType<TKodItem>(4051);
}

void RegisterPostalCodeStartup(StartupSequence &sequence)
{
    sequence.add({StartupStage::ItemStorage, QStringLiteral("postal codes: types"),
                  [](StartupContext &) { RegisterPostalCodeTypes(); }, {}});
    AddDatabaseOpener(DatabaseGroup::PostalCodes, QStringLiteral("postal codes"), [] {
        ShowStatus(QStringLiteral("Odczytuję bazę kodów pocztowych..."));
        OtworzBazyKodow();
    });
}
