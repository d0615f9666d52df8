#include "reference/taxoffices.h"

#include "base/messages.h"
#include "base/qorerror.h"
#include "base/startup.h"
#include "base/status.h"
#include "reference/banks.h"
#include "reference/nipcheck.h"
#include "reference/nipexceptions.h"
#include "reference/shippeddata.h"
#include "rules/identifiers.h"
#include "rules/textutil.h"
#include "storage/databases.h"
#include "storage/databasestartup.h"
#include "storage/qorlist.h"
#include "storage/qortypes.h"

#include <QRegularExpression>

// ---- the record

void TUrzadSkarbowy::Load(tQorStream &s)
{
    for (QString *t : {&Nazwa, &Adres, &Kod, &Miasto, &Konto, &PrefiksNip1, &PrefiksNip2, &InneNipy, &Opis,
                       &Zasieg, &Wojewodztwo, &MiastaGminy})
        *t = s.ReadPChar();
    Zaimportowany = QorFlag::fromRaw(s.readUInt8());
    for (QString *t : {&Rezerwa1, &Rezerwa2, &Rezerwa3, &Rezerwa4, &Rezerwa5})
        *t = s.ReadPChar();
    Iban = QorFlag::fromRaw(s.readUInt8());
    RezerwaBajty = s.readBytes(kRezerwaBajty);
}

void TUrzadSkarbowy::Store(tQorStream &s) const
{
    if (Transient)
        return;
    for (const QString *t : {&Nazwa, &Adres, &Kod, &Miasto, &Konto, &PrefiksNip1, &PrefiksNip2, &InneNipy, &Opis,
                             &Zasieg, &Wojewodztwo, &MiastaGminy})
        s.WritePChar(*t);
    s.writeUInt8(Zaimportowany.raw());
    for (const QString *t : {&Rezerwa1, &Rezerwa2, &Rezerwa3, &Rezerwa4, &Rezerwa5})
        s.WritePChar(*t);
    s.writeUInt8(Iban.raw());
    // The spare block always has its size, whatever an item built in memory holds.
    QByteArray spare = RezerwaBajty.left(kRezerwaBajty);
    spare.append(kRezerwaBajty - spare.size(), '\0');
    s.writeBytes(spare);
    RejestrujInneNipy(*this);
}

QString TUrzadSkarbowy::ExportString(QChar separator) const
{
    QString line;
    for (const QString *t : {&Nazwa, &Adres, &Kod, &Miasto, &Konto, &PrefiksNip1, &PrefiksNip2, &InneNipy, &Opis,
                             &Zasieg})
        line += *t + separator;
    return line;
}

QString TUrzadSkarbowy::ExportTitleString(QChar separator) const
{
    QString line;
    for (const char *t : {"nazwa urzędu", "adres", "kod", "miejscowość", "konto", "prefiks NIPu 1", "prefiks NIPu 2",
                          "inne NIPy", "opis", "zasięg"})
        line += QString::fromUtf8(t) + separator;
    return line;
}

void RejestrujInneNipy(const TUrzadSkarbowy &urzad)
{
    QList<WpisWyjatku> wpisy;
    for (const QString &piece : urzad.InneNipy.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (!TylkoCyfry(piece).isEmpty())
            wpisy.append({piece, urzad.Nazwa, urzad.Miasto});
    if (!wpisy.isEmpty())
        ZapiszWyjatkiNip(wpisy);
}

// ---- look-ups

tQorList *ListaUrzedow()
{
    return Database(db::UrzedySkarbowe);
}

namespace {

template <class Test>
TUrzadSkarbowy *firstOffice(Test test)
{
    tQorList *list = ListaUrzedow();
    if (!list)
        return nullptr;
    const int n = list->Count();
    for (int i = 0; i < n; ++i)
        if (auto *u = list->ItemAt<TUrzadSkarbowy>(i); u && test(*u))
            return u;
    return nullptr;
}

bool prefixMatches(const QString &prefix, const QString &digits)
{
    return !prefix.isEmpty() && digits.startsWith(prefix, Qt::CaseInsensitive);
}

} // namespace

TUrzadSkarbowy *UrzadDlaNipu(const QString &nip)
{
    const QString digits = TylkoCyfry(nip);
    if (digits.size() <= 2)
        return nullptr;
    WyjatekNip w;
    if (SprawdzNip(digits) && CzytajWyjatekNip(digits, &w)) {
        if (TUrzadSkarbowy *u = firstOffice([&](const TUrzadSkarbowy &o) {
                return RowneBezWielkosci(o.Nazwa, w.Nazwa) && RowneBezWielkosci(o.Miasto, w.Miasto);
            }))
            return u;
        MessageRequest r;
        r.headline = QStringLiteral("NIP jest na liście wyjątków, ale nie znalazłem dla niego pasującego urzędu "
                                    "skarbowego!");
        r.detail = QStringLiteral("Ustaw powiązanie jeszcze raz.") + digits;
        r.dontShowKey = QStringLiteral("BrakUrzeduDlaNIPuListaWyjatkow");
        r.offerDontShow = true;
        ShowMessageDialog(r);
    }
    return firstOffice([&](const TUrzadSkarbowy &o) {
        return prefixMatches(o.PrefiksNip1, digits) || prefixMatches(o.PrefiksNip2, digits);
    });
}

QString NazwaUrzeduDlaNipu(const QString &nip)
{
    if (!SprawdzNip(nip))
        return QStringLiteral("BŁĘDNY NIP");
    const TUrzadSkarbowy *u = UrzadDlaNipu(nip);
    return u ? u->Nazwa + QLatin1Char(' ') + u->Miasto : QString();
}

QString SprawdzNipWPolu(const QString &nip, Qt::GlobalColor *kolor)
{
    const QString digits = TylkoCyfry(nip);
    if (digits.isEmpty() || SprawdzNip(digits)) {
        if (kolor)
            *kolor = Qt::white;
        return digits.isEmpty() ? QString() : NazwaUrzeduDlaNipu(digits);
    }
    if (kolor)
        *kolor = Qt::yellow;
    return QStringLiteral("BŁĘDNY NIP");
}

// ---- accounts

QString PrzyrostekRodzajuKonta(const QString &rodzaj)
{
    const qsizetype colon = rodzaj.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return rodzaj.trimmed();
    // The suffix is the side of the colon that holds digits: "-222-2: VAT, akcyza" in the
    // single form, "VAT: 222-2" in the bulk form.
    const QString left = rodzaj.left(colon);
    return (TylkoCyfry(left).isEmpty() ? rodzaj.mid(colon + 1) : left).trimmed();
}

namespace {
[[noreturn]] void noAccount(const TUrzadSkarbowy &u)
{
    throw QorError(QStringLiteral("Brak konta urzędu skarbowego!\n%1 %2\nW bazie urzędów skarbowych nie ma numeru "
                                  "konta tego urzędu. Uzupełnij go, zanim wydrukujesz przelew.")
                       .arg(u.Nazwa, u.Miasto)
                       .trimmed());
}
} // namespace

QString KontoDlaPodatku(const TUrzadSkarbowy *urzad, const QString &rodzaj)
{
    if (!urzad)
        throw QorError(QStringLiteral("Wybierz urząd skarbowy!"));
    const QString base = urzad->Konto.trimmed();
    if (base.isEmpty())
        noAccount(*urzad);
    const QString suffix = PrzyrostekRodzajuKonta(rodzaj);
    if (urzad->Iban) {
        const TBankSkladnikiNumeruKonta parts = RozbierzKontoBezPytania(base);
        const QString sort = TylkoCyfry(parts.NumerBanku);
        const QString number = TylkoCyfry(parts.NumerKonta);
        if (sort.isEmpty() || number.isEmpty() || parts.NumerBanku == QLatin1String("?"))
            throw QorError(QStringLiteral("Nieprawidłowe konto urzędu skarbowego!\n%1 %2\n%3")
                               .arg(urzad->Nazwa, urzad->Miasto, base));
        const QString text = sort + QLatin1Char('-') + number.rightJustified(6, QLatin1Char('0'))
                             + TylkoCyfry(suffix) + QStringLiteral("000000");
        return ZbudujNrb(text, false).remove(QLatin1Char(' '));
    }
    QString s = suffix;
    if (s.size() > 4 && TylkoCyfry(s) == s)
        s.insert(4, QLatin1Char('-'));
    QString account = base + s;
    while (account.contains(QLatin1String("--")))
        account.replace(QLatin1String("--"), QLatin1String("-"));
    return account;
}

TDane UrzadJakoDane(const TUrzadSkarbowy *urzad)
{
    TDane d;
    if (!urzad)
        return d;
    d.Nazwa = urzad->Nazwa;
    d.Adres = urzad->Adres;
    d.Kod = urzad->Kod;
    d.Miasto = urzad->Miasto;
    d.Konto = urzad->Konto;
    // No account, no bank: the field stays empty rather than showing a marker.
    d.Bank = urzad->Konto.trimmed().isEmpty() ? QString() : NazwaBanku(urzad->Konto);
    return d;
}

// ---- pickers and descriptions

QString OpisUrzedu(const TUrzadSkarbowy *urzad)
{
    if (!urzad)
        return QString();
    const auto e = [](const QString &s) { return s.toHtmlEscaped(); };
    return QStringLiteral("<b>%1</b><br>%2<br>%3")
        .arg(e(urzad->Nazwa), e(LiniaAdresu(urzad->Adres, urzad->Kod, urzad->Miasto)), e(urzad->Konto));
}

void WypelnijListeUrzedow(QList<WierszUrzedu> &lista, bool krotko)
{
    lista.clear();
    tQorList *list = ListaUrzedow();
    if (!list)
        return;
    const int n = list->Count();
    for (int i = 0; i < n; ++i) {
        auto *u = list->ItemAt<TUrzadSkarbowy>(i);
        if (!u)
            continue;
        lista.append({krotko ? u->Nazwa + QLatin1Char(' ') + u->Miasto : OpisUrzedu(u), u});
    }
}

void PrzypiszNip(const QString &nip, const TUrzadSkarbowy *urzad)
{
    if (!urzad)
        throw QorError(QStringLiteral("Wybierz urząd skarbowy!\nPrzypisanie NIPu nie było możliwe."));
    if (!SprawdzNip(nip))
        throw QorError(QStringLiteral("Nieprawidłowy NIP!\n%1\nPrzypisanie nie było możliwe.").arg(nip));
    if (UrzadDlaNipu(nip) == urzad)
        throw QorError(QStringLiteral("Ten NIP jest już przypisany dla tego urzędu!\nPrzypisanie nie było możliwe."));
    const QString digits = TylkoCyfry(nip);
    if (!Ask(QStringLiteral("Czy ustawić NIP %1 na stałe dla tego urzędu skarbowego?\n%2\n%3")
                 .arg(digits, urzad->Nazwa, urzad->Miasto)))
        return;
    ZapiszWyjatekNip(digits, urzad->Nazwa, urzad->Miasto);
}

TUrzadSkarbowy *ZnajdzUrzad(const QString &kodLubNazwa)
{
    const QString text = kodLubNazwa.simplified();
    if (text.isEmpty())
        throw QorError(QStringLiteral("Podaj kod albo nazwę urzędu skarbowego!"));
    if (TUrzadSkarbowy *u = firstOffice([&](const TUrzadSkarbowy &o) { return !o.KodUrzedu().isEmpty() && o.KodUrzedu() == text; }))
        return u;
    if (TUrzadSkarbowy *u = firstOffice([&](const TUrzadSkarbowy &o) { return RowneBezWielkosci(o.Nazwa, text); }))
        return u;
    QList<TUrzadSkarbowy *> found;
    firstOffice([&](const TUrzadSkarbowy &o) {
        if (Zawiera(text, o.Nazwa))
            found.append(const_cast<TUrzadSkarbowy *>(&o));
        return false;
    });
    if (found.size() == 1)
        return found.first();
    if (found.isEmpty())
        throw QorError(QStringLiteral("Nie znalazłem urzędu skarbowego!\n") + text);
    QStringList names;
    for (const TUrzadSkarbowy *u : found.mid(0, 10))
        names.append(u->Nazwa);
    if (found.size() > 10)
        names.append(QStringLiteral("... i %1 innych").arg(found.size() - 10));
    throw QorError(QStringLiteral("Tej nazwie odpowiada kilka urzędów skarbowych!\n") + names.join(QLatin1Char('\n')));
}

// ---- start-up

void OtworzBazeUrzedow()
{
    KopiujDostarczonaBaze(db::UrzedySkarbowe);
    if (!Database(db::UrzedySkarbowe))
        OpenDatabase(db::UrzedySkarbowe, std::make_unique<tQorGenericLIst>());
}

void RegisterTaxOfficeTypes()
{
    if (!IsTypeRegistered(2503))
        RegisterType<TUrzadSkarbowy>(2503);
}

namespace {
std::optional<UrzadNipu> officeForTester(const QString &nip)
{
    const TUrzadSkarbowy *u = UrzadDlaNipu(nip);
    if (!u)
        return std::nullopt;
    return UrzadNipu{u->Nazwa, u->Adres, u->Kod, u->Miasto, u->Konto, u->Zasieg, u->MiastaGminy};
}
} // namespace

void RegisterTaxOfficeStartup(StartupSequence &sequence)
{
    sequence.add({StartupStage::ItemStorage, QStringLiteral("tax offices: types"),
                  [](StartupContext &) {
                      RegisterTaxOfficeTypes();
                      UstawWyszukiwanieUrzeduNipu(officeForTester);
                  },
                  [] { UstawWyszukiwanieUrzeduNipu({}); }});
    AddDatabaseOpener(DatabaseGroup::TaxOffices, QStringLiteral("tax offices"), [] {
        ShowStatus(QStringLiteral("Odczytuję bazę urzędów skarbowych..."));
        OtworzBazeUrzedow();
    });
}
