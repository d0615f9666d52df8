#include "reference/taxofficeedit.h"

#include "base/cp1250.h"
#include "base/messages.h"
#include "base/paths.h"
#include "base/qorerror.h"
#include "reference/banks.h"
#include "reference/taxoffices.h"
#include "rules/textutil.h"
#include "storage/qorlist.h"

#include <QFile>

#include <map>
#include <memory>
#include <vector>

namespace {

tQorList &offices()
{
    tQorList *list = ListaUrzedow();
    if (!list)
        throw QorError(QStringLiteral("%Baza urzędów skarbowych nie jest otwarta!"));
    return *list;
}

int indexOf(tQorList &list, const TUrzadSkarbowy *urzad)
{
    const int n = list.Count();
    for (int i = 0; i < n; ++i)
        if (list.At(i) == urzad)
            return i;
    return -1;
}

void requireOffice(const TUrzadSkarbowy *urzad)
{
    if (!urzad)
        throw QorError(QStringLiteral("Zaznacz jakiś urząd!"));
}

// The three accounts, one per line, or the headline of the reason they cannot be built.
QString threeAccounts(const TUrzadSkarbowy &urzad)
{
    try {
        return QStringLiteral("PIT: %1\nCIT: %2\nVAT: %3")
            .arg(KontoDlaPodatku(&urzad, QStringLiteral("222-3")), KontoDlaPodatku(&urzad, QStringLiteral("222-1")),
                 KontoDlaPodatku(&urzad, QStringLiteral("222-2")));
    } catch (const QorError &e) {
        return e.text().section(QLatin1Char('\n'), 0, 0);
    }
}

QStringList linesOf(const QString &text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

} // namespace

// ---- texts

QString EtykietaKontUrzedu(const TUrzadSkarbowy *urzad)
{
    return urzad ? threeAccounts(*urzad) : QStringLiteral("-");
}

QString InformacjaOKoncie(const TUrzadSkarbowy *urzad)
{
    QString text = QStringLiteral("Wpisz numer rachunku bankowego w formacie 1010XXX-YYYYY.\n"
                                  "Program przetwarza numer konta na wydruku do formatu IBAN "
                                  "w oparciu o wybrany rodzaj podatku - jeśli to potrzebne.");
    if (urzad)
        text += QStringLiteral("\nDla tego urzędu konta będą następujące:\n") + threeAccounts(*urzad);
    return text;
}

QString InformacjaOPrefiksach(const TUrzadSkarbowy *urzad)
{
    Q_UNUSED(urzad);
    return QStringLiteral("Dla każdego urzędu standardowo przypisano dwa prefiksy numerów NIP.\n"
                          "Numer NIP nadaje się raz na całe życie, a urzędy się zmieniają: podatnik, który "
                          "się przeprowadził, płaci do innego urzędu niż wskazuje prefiks jego NIPu.\n"
                          "Dopisz wtedy konkretny NIP do listy wyjątków.");
}

QString BankDlaKontaUrzedu(const QString &konto)
{
    if (konto.trimmed().isEmpty())
        return QString();
    return NazwaBanku(konto) + QStringLiteral(" 222-2323-232");
}

QString InformacjaOSortowaniu()
{
    return QStringLiteral("*Aby posortować urzędy, przejdź na zakładkę Tabela, \n"
                          "wybierz rodzaj sortowania klikając na nagłówku wybranej kolumny \n"
                          "i naciśnij przycisk Zachowaj.");
}

// ---- the form

FormularzUrzedu FormularzZUrzedu(const TUrzadSkarbowy *u)
{
    FormularzUrzedu f;
    if (!u)
        return f;
    f = {u->Nazwa,       u->Adres,       u->Kod,  u->Miasto, u->Wojewodztwo, u->Konto,
         u->PrefiksNip1, u->PrefiksNip2, u->Opis, u->Zasieg, u->MiastaGminy, bool(u->Iban)};
    return f;
}

void SprawdzKontoUrzedu(const QString &konto)
{
    const QString t = konto.trimmed();
    if (t.isEmpty())
        return;
    const TBankSkladnikiNumeruKonta p = RozbierzKontoBezPytania(t);
    if (p.NumerBanku.isEmpty() || p.NumerBanku == QLatin1String("?") || TylkoCyfry(p.NumerKonta).isEmpty())
        StopWith(QStringLiteral("Nieprawidłowe konto urzędu skarbowego: %1\nWpisz numer rachunku w formacie "
                                "1010XXX-YYYYY: numer rozliczeniowy banku (8 cyfr z poprawną cyfrą kontrolną), "
                                "myślnik i numer rachunku; albo cały numer NRB.")
                     .arg(t));
}

void ZastosujFormularz(TUrzadSkarbowy *u, const FormularzUrzedu &f)
{
    requireOffice(u);
    if (f.Konto.trimmed() != u->Konto.trimmed())
        SprawdzKontoUrzedu(f.Konto);
    u->Nazwa = f.Nazwa;
    u->Adres = f.Adres;
    u->Kod = f.Kod;
    u->Miasto = f.Miasto;
    u->Wojewodztwo = f.Wojewodztwo;
    u->Konto = f.Konto;
    u->PrefiksNip1 = f.PrefiksNip1;
    u->PrefiksNip2 = f.PrefiksNip2;
    u->Opis = f.Opis;
    u->Zasieg = f.Zasieg;
    u->MiastaGminy = f.MiastaGminy;
    u->Iban = f.Iban;
}

// ---- the list

TUrzadSkarbowy *NowyUrzad(const TUrzadSkarbowy *wzor)
{
    tQorList &list = offices();
    auto u = std::make_unique<TUrzadSkarbowy>();
    if (wzor) {
        ZastosujFormularz(u.get(), FormularzZUrzedu(wzor));
        u->InneNipy = wzor->InneNipy;
    }
    TUrzadSkarbowy *raw = u.get();
    list.Add(std::move(u));
    return raw;
}

bool UsunUrzad(TUrzadSkarbowy *urzad)
{
    requireOffice(urzad);
    tQorList &list = offices();
    const int index = indexOf(list, urzad);
    if (index < 0)
        throw QorError(QStringLiteral("Zaznacz jakiś urząd!"));
    if (!Ask(QStringLiteral("Czy usunąć ten urząd?\n%1\n%2").arg(urzad->Nazwa, urzad->Miasto)))
        return false;
    list.Remove(index);
    return true;
}

void ZachowajUrzedy()
{
    tQorList &list = offices();
    if (!list.Save())
        StopWith(QStringLiteral("%Nie udało się zapisać pliku\n") + list.FileName + QLatin1Char('\n') + LastStorageError());
}

// ---- the table

QStringList KolumnyTabeliUrzedow()
{
    return {QStringLiteral("nazwa urzędu"),   QStringLiteral("adres"),          QStringLiteral("kod"),
            QStringLiteral("miejscowość"),    QStringLiteral("konto"),          QStringLiteral("prefiks NIPu 1"),
            QStringLiteral("prefiks NIPu 2"), QStringLiteral("inne NIPy"),      QStringLiteral("opis"),
            QStringLiteral("zasięg")};
}

QStringList KomorkiUrzedu(const TUrzadSkarbowy &u)
{
    return {u.Nazwa, u.Adres, u.Kod, u.Miasto, u.Konto, u.PrefiksNip1, u.PrefiksNip2, u.InneNipy, u.Opis, u.Zasieg};
}

void ZastosujTabeleUrzedow(const QList<WierszTabeliUrzedow> &wiersze)
{
    tQorList &list = offices();
    // Every account typed or changed is checked before the list changes.
    constexpr int kKolumnaKonta = 4;
    for (int r = 0; r < wiersze.size(); ++r) {
        const WierszTabeliUrzedow &row = wiersze.at(r);
        const QString konto = row.komorki.value(kKolumnaKonta);
        if (row.urzad && row.urzad->Konto.trimmed() == konto.trimmed())
            continue;
        try {
            SprawdzKontoUrzedu(konto);
        } catch (const QorError &e) {
            throw QorError(e.text() + QStringLiteral("\n(wiersz %1 tabeli)").arg(r + 1));
        }
    }
    // Take every office out; the rows put back those they name, in their order.
    std::map<const QorPersistent *, std::unique_ptr<QorPersistent>> taken;
    while (list.Count() > 0) {
        std::unique_ptr<QorPersistent> item = list.Take(list.Count() - 1);
        const QorPersistent *key = item.get();
        taken.emplace(key, std::move(item));
    }
    for (const WierszTabeliUrzedow &row : wiersze) {
        std::unique_ptr<QorPersistent> item;
        if (row.urzad) {
            auto it = taken.find(row.urzad);
            if (it == taken.end())
                continue; // a row copied from another row's office does not take it twice
            item = std::move(it->second);
            taken.erase(it);
        } else {
            bool blank = true;
            for (const QString &c : row.komorki)
                blank = blank && c.trimmed().isEmpty();
            if (blank)
                continue;
            item = std::make_unique<TUrzadSkarbowy>();
        }
        auto *u = static_cast<TUrzadSkarbowy *>(item.get());
        const auto cell = [&row](int i) { return i < row.komorki.size() ? row.komorki.at(i) : QString(); };
        for (int i = 0; QString * field : {&u->Nazwa, &u->Adres, &u->Kod, &u->Miasto, &u->Konto, &u->PrefiksNip1,
                                           &u->PrefiksNip2, &u->InneNipy, &u->Opis, &u->Zasieg})
            *field = cell(i++);
        list.Add(std::move(item));
    }
    // `taken` now holds the offices of no row: they go with it.
    ZachowajUrzedy();
}

// ---- the maintenance import

namespace {

[[noreturn]] void badImportLine(int number, const QString &problem, const QString &line)
{
    throw QorError(QStringLiteral("%Plik urzędów skarbowych: wiersz %1 jest nieprawidłowy!\n%2\n%3\n"
                                  "Nie zaimportowano niczego.")
                       .arg(number)
                       .arg(problem, line.left(200)));
}

QList<UrzadZWykazu> parseOfficeList(const QString &text)
{
    QList<UrzadZWykazu> out;
    const QStringList lines = linesOf(text);
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        const int number = i + 1;
        if (line.trimmed().isEmpty() || QString(line).remove(QLatin1Char('\t')).trimmed().isEmpty())
            continue;
        const qsizetype tabs = line.count(QLatin1Char('\t'));
        if (tabs == 0)
            continue; // a title or a note, not a record
        if (tabs <= 5)
            badImportLine(number, QStringLiteral("Za mało kolumn (%1, potrzeba co najmniej 7).").arg(tabs + 1), line);
        for (QChar c : line)
            if (c.unicode() < 0x20 && c != QLatin1Char('\t'))
                badImportLine(number, QStringLiteral("Wiersz zawiera znak sterujący."), line);
        const QStringList cols = line.split(QLatin1Char('\t'));
        const auto col = [&cols](int n) { return n <= cols.size() ? cols.at(n - 1).trimmed() : QString(); };
        UrzadZWykazu o;
        o.kod = col(2);
        o.nazwa = col(3);
        o.miasto = col(4);
        o.adres = col(6);
        o.konto = col(8);
        o.konto.replace(QStringLiteral("-222"), QStringLiteral("-"));
        o.konto.replace(QStringLiteral("-223"), QStringLiteral("-"));
        o.zasieg = col(10);
        o.zasieg.replace(QStringLiteral("<br>"), QStringLiteral(" "), Qt::CaseInsensitive);
        o.wojewodztwo = col(14);
        o.miastaGminy = col(18);
        if (o.nazwa.isEmpty())
            badImportLine(number, QStringLiteral("Brak nazwy urzędu (kolumna 3)."), line);
        if (o.miasto.isEmpty())
            badImportLine(number, QStringLiteral("Brak miejscowości (kolumna 4)."), line);
        out.append(std::move(o));
    }
    return out;
}

TUrzadSkarbowy *matchingOffice(tQorList &list, const UrzadZWykazu &o)
{
    const int n = list.Count();
    TUrzadSkarbowy *byName = nullptr;
    for (int i = 0; i < n; ++i) {
        auto *u = list.ItemAt<TUrzadSkarbowy>(i);
        if (!u || !RowneBezWielkosci(u->Miasto, o.miasto))
            continue;
        const bool accounts = !u->Konto.trimmed().isEmpty() && !o.konto.isEmpty();
        if (accounts && TylkoCyfry(u->Konto) == TylkoCyfry(o.konto))
            return u;
        if (!accounts && !byName && RowneBezWielkosci(u->Nazwa, o.nazwa))
            byName = u;
    }
    return byName;
}

} // namespace

QList<UrzadZWykazu> CzytajWykazUrzedow(const QByteArray &bytes)
{
    return parseOfficeList(cp1250::decode(bytes));
}

WynikImportuUrzedow ImportujUrzedy(const QByteArray &bytes)
{
    tQorList &list = offices();
    const QList<UrzadZWykazu> imported = CzytajWykazUrzedow(bytes);
    WynikImportuUrzedow result;
    for (const UrzadZWykazu &o : imported) {
        TUrzadSkarbowy *u = matchingOffice(list, o);
        if (u) {
            ++result.zaktualizowane;
        } else {
            u = NowyUrzad(nullptr);
            ++result.nowe;
        }
        u->Kod = o.kod;
        u->Nazwa = o.nazwa;
        u->Miasto = o.miasto;
        u->Adres = o.adres;
        u->Konto = o.konto;
        u->Zasieg = o.zasieg;
        u->Wojewodztwo = o.wojewodztwo;
        u->MiastaGminy = o.miastaGminy;
        u->Zaimportowany = true;
    }
    return result;
}

WynikImportuUrzedow ImportujUrzedyZPliku(const QString &fileName)
{
    constexpr qint64 kMaxFile = 16 * 1024 * 1024;
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        StopWith(QStringLiteral("%Nie mogę otworzyć pliku\n") + fileName + QLatin1Char('\n') + f.errorString());
    if (f.size() > kMaxFile)
        StopWith(QStringLiteral("%Plik jest za duży jak na wykaz urzędów skarbowych.\n") + fileName);
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        StopWith(QStringLiteral("%Błąd odczytu pliku\n") + fileName + QLatin1Char('\n') + f.errorString());
    return ImportujUrzedy(bytes);
}

QStringList LiniePlikuWyjatkow()
{
    QFile f(NipExceptionsPath());
    QStringList lines;
    if (f.open(QIODevice::ReadOnly) && f.size() < 16 * 1024 * 1024)
        lines = linesOf(cp1250::decode(f.readAll()));
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        throw QorError(QStringLiteral("Lista wyjątków jest pusta!\nLub nie udało się jej odczytać."));
    return lines;
}
