#include "reference/banks.h"
#include "reference/shippeddata.h"

#include "base/codepages.h"
#include "base/cp1250.h"
#include "base/messages.h"
#include "base/paths.h"
#include "base/qorerror.h"
#include "base/startup.h"
#include "base/status.h"
#include "rules/identifiers.h"
#include "rules/textutil.h"
#include "storage/databases.h"
#include "storage/databasestartup.h"
#include "storage/datafile.h"
#include "storage/qorlist.h"
#include "storage/qortypes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

OpcjeNumerowKont g_options;
bool g_printing = false;

// The table of central banks. Rows whose code is still in the national bank's directory
// (August 2025) carry the bank that uses the code today; codes that several banks once had
// and one bank now uses share its name. Codes no longer in the directory are marked so.
const std::vector<TCentralaBanku> kCentrale = {
    {"101", "NBP", "Narodowy Bank Polski"},
    {"102", "PKOBP", "Powszechna Kasa Oszczędności Bank Polski SA"},
    {"103", "HANDLOWY", "Bank Handlowy w Warszawie SA"},
    {"182", "HANDLOWY", "Bank Handlowy w Warszawie SA"},
    {"105", "ING", "ING Bank Śląski SA"},
    {"180", "ING", "ING Bank Śląski SA"},
    {"106", "ALIOR", "Alior Bank SA (dawniej Bank BPH SA)"},
    {"111", "ALIOR", "Alior Bank SA (dawniej Bank BPH SA)"},
    {"109", "SANTANDER", "Santander Bank Polska SA"},
    {"113", "BGK", "Bank Gospodarstwa Krajowego"},
    {"114", "MBANK", "mBank SA"},
    {"115", "MILLENNIUM", "Bank Millennium SA"},
    {"116", "MILLENNIUM", "Bank Millennium SA"},
    {"124", "PEKAO", "Bank Polska Kasa Opieki SA"},
    {"128", "HSBC", "HSBC Continental Europe SA Oddział w Polsce"},
    {"132", "POCZTOWY", "Bank Pocztowy SA"},
    {"134", "-", "numer wycofany z wykazu banków"},
    {"137", "DNB", "DNB Bank Polska SA"},
    {"136", "DNB", "DNB Bank Polska SA"},
    {"148", "DNB", "DNB Bank Polska SA"},
    {"140", "-", "numer wycofany z wykazu banków"},
    {"141", "PKOBP", "Powszechna Kasa Oszczędności Bank Polski SA (dawniej Nordea Bank Polska SA)"},
    {"144", "PKOBP", "Powszechna Kasa Oszczędności Bank Polski SA (dawniej Nordea Bank Polska SA)"},
    {"146", "VELO", "VeloBank SA"},
    {"147", "MILLENNIUM", "Bank Millennium SA (dawniej Euro Bank SA)"},
    {"150", "SANTANDER", "Santander Bank Polska SA"},
    {"152", "VELO", "VeloBank SA"},
    {"154", "BOS", "Bank Ochrony Środowiska SA"},
    {"155", "-", "numer wycofany z wykazu banków"},
    {"156", "VELO", "VeloBank SA"},
    {"158", "-", "numer wycofany z wykazu banków"},
    {"160", "BNPP", "BNP Paribas Bank Polska SA"},
    {"161", "SGB", "SGB-Bank SA"},
    {"204", "SGB", "SGB-Bank SA"},
    {"162", "-", "numer wycofany z wykazu banków"},
    {"163", "MBANK", "mBank SA"},
    {"167", "-", "numer wycofany z wykazu banków"},
    {"168", "PLUS", "PLUS BANK SA"},
    {"169", "-", "numer wycofany z wykazu banków"},
    {"171", "ALIOR", "Alior Bank SA"},
    {"174", "-", "numer wycofany z wykazu banków"},
    {"175", "BNPP", "BNP Paribas Bank Polska SA"},
    {"179", "CA", "Credit Agricole Bank Polska SA"},
    {"183", "DANSKE", "Danske Bank A/S SA Oddział w Polsce"},
    {"184", "SG", "Société Générale SA Oddział w Polsce"},
    {"185", "-", "numer wycofany z wykazu banków"},
    {"186", "BNPSA", "BNP Paribas S.A. Oddział w Polsce"},
    {"187", "NEST", "Nest Bank SA"},
    {"188", "DEUTSCHE", "Deutsche Bank Polska SA"},
    {"189", "PEKAOBH", "Pekao Bank Hipoteczny SA"},
    {"191", "SANTANDER", "Santander Bank Polska SA"},
    {"193", "BPS", "Bank Polskiej Spółdzielczości SA"},
    {"194", "CA", "Credit Agricole Bank Polska SA"},
    {"195", "PEKAO", "Bank Polska Kasa Opieki SA"},
    {"196", "SCB", "Santander Consumer Bank SA"},
    {"200", "BNPP", "BNP Paribas Bank Polska SA"},
    {"203", "BNPP", "BNP Paribas Bank Polska SA"},
    {"206", "SGB", "SGB-Bank SA"},
    {"209", "-", "numer wycofany z wykazu banków"},
    {"212", "SCB", "Santander Consumer Bank SA"},
    {"213", "VWBANK", "Volkswagen Bank GmbH Sp. z o.o. Oddział w Polsce"},
    {"214", "CAAUTO", "CA Auto Bank S.p.A. SA Oddział w Polsce"},
    {"215", "MBANKH", "mBank Hipoteczny SA"},
    {"219", "DNB", "DNB Bank Polska SA"},
    {"220", "HANDELSB", "Svenska Handelsbanken AB SA Oddział w Polsce"},
    {"221", "-", "numer wycofany z wykazu banków"},
    {"799", "KSKOK", "Krajowa SKOK"},
    {"800", "SBRS", "Spółdzielczy Bank Rozwoju SAMOPOMOC CHŁOPSKA"},
};

// Spaces after every fourth digit: at positions 5, 10 and 15 when the text is that long.
QString groupInFours(const QString &digits)
{
    QString s = digits;
    for (int pos : {5, 10, 15})
        if (s.size() >= pos)
            s.insert(pos - 1, u' ');
    return s;
}

TBankSkladnikiNumeruKonta split(const QString &t)
{
    TBankSkladnikiNumeruKonta p;
    const QString d = TylkoCyfry(t);
    const auto sortCodeAt = [&](int from) { return d.size() >= from + 8 && SprawdzNumerRozliczeniowy(d.mid(from, 8)); };
    if (sortCodeAt(2)) {
        if (sortCodeAt(0)) {
            if (SprawdzIban(d) && !t.contains(u'-'))
                p = {d.left(2), d.mid(2, 8), d.mid(10)};
            else
                p = {QString(), d.left(8), d.mid(8)};
        } else if (SprawdzIban(d)) {
            p = {d.left(2), d.mid(2, 8), d.mid(10)};
        } else {
            p = {QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("?")};
        }
    } else if (sortCodeAt(0)) {
        p = {QString(), d.left(8), d.mid(8)};
    }
    // An older number typed with its dashes ("10101140-6666-222-3") keeps them.
    if (p.KontrolneCyfry.isEmpty() && !p.NumerBanku.isEmpty() && t.section(u'-', 0, 0) == p.NumerBanku
        && t.count(u'-') > 1 && t.size() > 8 && t.at(8) == u'-') {
        p.NumerBanku = t.left(8);
        p.NumerKonta = t.mid(9);
    }
    if (!p.KontrolneCyfry.isEmpty()) {
        p.NumerBanku = TylkoCyfry(p.NumerBanku);
        p.NumerKonta = TylkoCyfry(p.NumerKonta);
        if (!g_options.IBANciurkiem)
            p.NumerKonta = groupInFours(p.NumerKonta);
    }
    return p;
}

tQorList *shortList()
{
    return Database(db::MaleBanki);
}

QString fieldAt(const QStringList &fields, int column)
{
    return column >= 1 && column <= fields.size() ? fields.at(column - 1).trimmed() : QString();
}

// The clearing house's abbreviations in branch names.
QString shortenBranchName(QString name)
{
    ZamienWszystko(QStringLiteral("Bank Spółdzielczy"), QStringLiteral("BS"), name);
    ZamienWszystko(QStringLiteral("Oddział"), QStringLiteral("O."), name);
    ZamienWszystko(QStringLiteral("Filia"), QStringLiteral("F."), name);
    ZamienWszystko(QStringLiteral("Zespół"), QStringLiteral("Z."), name);
    ZamienWszystko(QStringLiteral("Zamiejscowy"), QStringLiteral("Zam."), name);
    return name;
}

QString singleSpaces(QString text)
{
    while (text.contains(QStringLiteral("  ")))
        text.replace(QStringLiteral("  "), QStringLiteral(" "));
    return text;
}

// The lines of a file: "\r\n", "\n" and "\r" all end a line.
QStringList linesOf(const QString &text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    return t.split(u'\n');
}

[[noreturn]] void badLine(const QString &what, int lineNumber, const QString &problem, const QString &line)
{
    StopWith(QStringLiteral("%%1: wiersz %2 jest nieprawidłowy, baza banków nie została zmieniona.\n%3\n%4")
                 .arg(what)
                 .arg(lineNumber)
                 .arg(problem, line.left(120)));
}

void checkNoControlCharacters(const QString &what, int lineNumber, const QString &line)
{
    for (QChar c : line)
        if (c.unicode() < 32 && c != u'\t')
            badLine(what, lineNumber, QStringLiteral("Wiersz zawiera znaki sterujące - to nie jest plik tekstowy."), line);
}

QByteArray readBankFile(const QString &fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        StopWith(QStringLiteral("%Nie mogę otworzyć pliku\n") + fileName + QStringLiteral("\n") + f.errorString());
    if (f.size() > kMaxBankFileSize)
        StopWith(QStringLiteral("%Plik jest za duży jak na wykaz banków (%1).\n%2")
                     .arg(FileSizeText(f.size()), fileName));
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        StopWith(QStringLiteral("%Błąd odczytu pliku\n") + fileName + QStringLiteral("\n") + f.errorString());
    return bytes;
}

template <class T>
void replaceItems(tQorList &list, std::vector<std::unique_ptr<T>> items)
{
    list.EnsureLoaded(); // the old file's state becomes the baseline of the save's checks
    list.NeedsLoad = false;
    list.FreeAll();
    for (auto &item : items)
        list.Add(std::move(item));
}

tQorList &openedList(int id)
{
    tQorList *list = Database(id);
    if (!list)
        StopWith(QStringLiteral("%Baza banków nie jest otwarta.\n") + DatabaseTable(id).defaultFileName);
    return *list;
}

void saveList(tQorList &list)
{
    if (!list.Save())
        StopWith(QStringLiteral("%Nie udało się zapisać pliku\n") + list.FileName + QStringLiteral("\n") + LastStorageError());
}

std::vector<std::unique_ptr<TMalyBAnk>> shortEntries(tQorList &banks)
{
    std::vector<std::unique_ptr<TMalyBAnk>> out;
    const int n = banks.Count();
    out.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        if (const auto *b = banks.ItemAt<TBAnk>(i))
            out.push_back(MalyBankZ(*b));
    return out;
}

} // namespace

// ---- items

void TMalyBAnk::Load(tQorStream &s)
{
    Numer = s.ReadPChar();
    Nazwa = s.ReadPChar();
}

void TMalyBAnk::Store(tQorStream &s) const
{
    if (Transient)
        return;
    s.WritePChar(Numer);
    s.WritePChar(Nazwa);
}

QString TMalyBAnk::ExportString(QChar separator) const
{
    return Numer + separator + Nazwa + separator;
}

QString TMalyBAnk::ExportTitleString(QChar separator) const
{
    return QStringLiteral("numer") + separator + QStringLiteral("nazwa") + separator;
}

const std::vector<TCentralaBanku> &CentraleBankow()
{
    return kCentrale;
}

const OpcjeNumerowKont &NumeryKont()
{
    return g_options;
}

void UstawNumeryKont(const OpcjeNumerowKont &options)
{
    g_options = options;
}

void UstawDrukowanieKont(bool printing)
{
    g_printing = printing;
}

// ---- accounts

TBankSkladnikiNumeruKonta RozbierzKontoBezPytania(const QString &account)
{
    return split(account);
}

TBankSkladnikiNumeruKonta RozbierzKonto(const QString &account)
{
    TBankSkladnikiNumeruKonta p = split(account);
    if (!account.isEmpty() && p.NumerBanku.isEmpty() && p.NumerKonta.isEmpty() && g_printing) {
        if (AskDetailed(QStringLiteral("Podany numer konta nie jest prawidłowy, nie może zostać użyty. Przerwać?"),
                        account + QStringLiteral("\n") + QStringLiteral("Możesz kontynuować na własną ")
                            + QStringLiteral("odpowiedzialność, ale takie zlecenie płatnicze i tak zostanie odrzucone.")))
            StopWith(QStringLiteral("Przerwano."));
        p.NumerBanku = account.section(u'-', 0, 0);
        const qsizetype dash = account.indexOf(u'-');
        p.NumerKonta = dash < 0 ? QString() : account.mid(dash + 1);
    }
    return p;
}

QString NazwaBanku(const QString &account)
{
    if (account.trimmed().isEmpty())
        return QStringLiteral("-");
    QString key = split(account).NumerBanku;
    if (key.isEmpty())
        key = account.contains(u'-') ? account.left(8) : account.mid(2, 8);
    tQorList *list = shortList();
    if (!list || list->Count() == 0)
        return QStringLiteral("» brak bazy banków");
    const int n = list->Count();
    for (int i = 0; i < n; ++i) {
        const auto *b = list->ItemAt<TMalyBAnk>(i);
        if (b && b->Numer == key)
            return b->Nazwa;
    }
    return QStringLiteral("» nie rozpoznany bank");
}

QString BankCentralnyDlaNumeru(const QString &sortCode)
{
    const QString code = sortCode.left(3);
    if (code.size() < 3)
        return QString();
    for (const TCentralaBanku &c : kCentrale)
        if (code == QLatin1String(c.Kod))
            return QString::fromUtf8(c.Nazwa);
    return QString();
}

QString BankCentralny(const QString &account)
{
    return BankCentralnyDlaNumeru(split(account).NumerBanku);
}

QString FormatujKonto(const QString &checkDigits, const QString &sortCode, const QString &accountPart)
{
    if (!g_options.IBANdzielonyCo4)
        return checkDigits + sortCode + accountPart;
    QString sort = TylkoCyfry(sortCode);
    if (sort.size() >= 5)
        sort.insert(4, u' ');
    QStringList parts;
    for (const QString &part : {checkDigits, sort, groupInFours(TylkoCyfry(accountPart))})
        if (!part.isEmpty())
            parts << part;
    return parts.join(u' ');
}

// ---- outside files

std::vector<std::unique_ptr<TBAnk>> CzytajBazeKIR(const QByteArray &bytes)
{
    const QString what = QStringLiteral("Plik KIR");
    const QStringList lines = linesOf(cp1250::decode(bytes));
    std::vector<std::unique_ptr<TBAnk>> out;
    bool first = true;
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.count(u'\t') <= 4)
            continue;
        checkNoControlCharacters(what, i + 1, line);
        for (const char *abbr : {"ul.", "pl.", "al.", "os.", "oś."})
            ZamienWszystko(QString::fromUtf8(abbr), QString::fromUtf8(abbr) + u' ', line);
        line.replace(u'.', QStringLiteral(". "));
        line = singleSpaces(line);
        const QStringList f = line.split(u'\t');
        const QString numer = fieldAt(f, 1).section(u',', 0, 0).trimmed();
        if (first && TylkoCyfry(fieldAt(f, 1)).isEmpty()) {
            first = false;
            continue; // a header line
        }
        first = false;
        if (numer.size() != 8 || TylkoCyfry(numer) != numer)
            badLine(what, i + 1, QStringLiteral("Numer rozliczeniowy \"%1\" nie ma 8 cyfr.").arg(numer), lines.at(i));
        auto b = std::make_unique<TBAnk>();
        b->Texts[0] = numer;
        b->Texts[1] = fieldAt(f, 2);
        b->Texts[2] = fieldAt(f, 3);
        b->Texts[3] = shortenBranchName(WielkieLiteryNazw(fieldAt(f, 4) + u' ' + fieldAt(f, 5)).trimmed());
        b->Texts[4] = WielkieLiteryNazw(fieldAt(f, 7));
        b->Texts[5] = fieldAt(f, 8);
        b->Texts[6] = WielkieLiteryNazw(fieldAt(f, 9));
        QString clearing = fieldAt(f, 12).section(u',', 0, 0).trimmed();
        b->Texts[7] = clearing.size() < 8 ? QString() : clearing;
        b->Flags[0] = fieldAt(f, 13).toInt() > 0;
        b->Flags[1] = fieldAt(f, 14).toInt() > 0;
        b->Flags[2] = fieldAt(f, 15).toInt() > 0;
        b->Ints[0] = fieldAt(f, 6).toInt();
        out.push_back(std::move(b));
    }
    if (out.empty())
        StopWith(QStringLiteral("%Plik KIR nie zawiera żadnego banku, baza banków nie została zmieniona."));
    return out;
}

std::vector<std::unique_ptr<TBAnk>> CzytajBazeNBP(const QByteArray &bytes)
{
    const QString what = QStringLiteral("Wykaz NBP");
    constexpr int kFields = 32;
    const QStringList lines = linesOf(cp852::decode(bytes));
    std::vector<std::unique_ptr<TBAnk>> out;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (line.trimmed().isEmpty())
            continue;
        checkNoControlCharacters(what, i + 1, line);
        const QStringList f = line.split(u'\t');
        if (f.size() != kFields)
            badLine(what, i + 1, QStringLiteral("Wiersz ma %1 pól zamiast %2.").arg(f.size()).arg(kFields), line);
        const QString numer = fieldAt(f, 5);
        if (numer.size() != 8 || TylkoCyfry(numer) != numer || !SprawdzNumerRozliczeniowy(numer))
            badLine(what, i + 1, QStringLiteral("\"%1\" nie jest numerem rozliczeniowym.").arg(numer), line);
        const QString institution = fieldAt(f, 1);
        QString skrot;
        for (const TCentralaBanku &c : kCentrale)
            if (institution == QLatin1String(c.Kod) && qstrcmp(c.Symbol, "-") != 0)
                skrot = QString::fromUtf8(c.Symbol);
        if (skrot.isEmpty()) {
            skrot = fieldAt(f, 2);
            ZamienWszystko(QStringLiteral("Bank Spółdzielczy"), QStringLiteral("BS"), skrot);
            ZamienWszystko(QStringLiteral("Spółdzielcza Kasa Oszczędnościowo-Kredytowa"), QStringLiteral("SKOK"), skrot);
            ZamienWszystko(QStringLiteral("Spółka Akcyjna"), QStringLiteral("SA"), skrot);
        }
        auto b = std::make_unique<TBAnk>();
        b->Texts[0] = numer;
        b->Texts[1] = institution;
        b->Texts[2] = singleSpaces(skrot);
        b->Texts[3] = singleSpaces(shortenBranchName(fieldAt(f, 6)));
        b->Texts[4] = fieldAt(f, 9);
        b->Texts[5] = fieldAt(f, 10);
        b->Texts[6] = fieldAt(f, 8);
        out.push_back(std::move(b));
    }
    if (out.empty())
        StopWith(QStringLiteral("%Wykaz NBP nie zawiera żadnego banku, baza banków nie została zmieniona."));
    return out;
}

std::unique_ptr<TMalyBAnk> MalyBankZ(const TBAnk &bank)
{
    auto m = std::make_unique<TMalyBAnk>();
    m->Numer = bank.Numer();
    m->Nazwa = bank.Skrot() + u' ' + bank.Nazwa();
    return m;
}

int WczytajBazeKIR(const QString &fileName)
{
    tQorList &banks = openedList(db::Banki);
    ShowStatus(QStringLiteral("Wczytuję bazę banków..."));
    struct Hide { ~Hide() { HideStatus(); } } hide;
    auto items = CzytajBazeKIR(readBankFile(fileName));
    const int count = int(items.size());
    replaceItems(banks, std::move(items));
    saveList(banks);
    Inform(QStringLiteral("Banków: %1").arg(count));
    return count;
}

int WczytajBazeNBP(const QString &fileName)
{
    tQorList &banks = openedList(db::Banki);
    tQorList &small = openedList(db::MaleBanki);
    ShowStatus(QStringLiteral("Wczytuję bazę banków..."));
    struct Hide { ~Hide() { HideStatus(); } } hide;
    auto items = CzytajBazeNBP(readBankFile(fileName));
    const int count = int(items.size());
    replaceItems(banks, std::move(items));
    replaceItems(small, shortEntries(banks));
    saveList(banks);
    saveList(small);
    Inform(QStringLiteral("Banków: %1").arg(count));
    return count;
}

int ZapiszMaleBanki()
{
    tQorList &banks = openedList(db::Banki);
    tQorList &small = openedList(db::MaleBanki);
    auto entries = shortEntries(banks);
    const int count = int(entries.size());
    replaceItems(small, std::move(entries));
    saveList(small);
    return count;
}

// ---- shipped data and start-up

void OtworzBazyBankow()
{
    for (int id : {db::Banki, db::MaleBanki}) {
        const QString path = RememberedDatabasePath(id);
        KopiujDostarczonaBaze(id);
        if (!Database(id))
            OpenDatabase(id, std::make_unique<tQorGenericLIst>());
    }
}

void RegisterBankTypes()
{
    if (!IsTypeRegistered(32071))
        RegisterType<TBAnk>(32071);
    if (!IsTypeRegistered(32095))
        RegisterType<TMalyBAnk>(32095);
}

void RegisterBankStartup(StartupSequence &sequence)
{
    sequence.add({StartupStage::ItemStorage, QStringLiteral("banks: types"),
                  [](StartupContext &) { RegisterBankTypes(); }, {}});
    AddDatabaseOpener(DatabaseGroup::Banks, QStringLiteral("banks"), [] {
        ShowStatus(QStringLiteral("Odczytuję bazę banków..."));
        OtworzBazyBankow();
    });
}
