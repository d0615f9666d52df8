#include "officecommands.h"

#include "referencelists.h"
#include "reference/banks.h"
#include "reference/nipexceptions.h"
#include "reference/postalcodes.h"
#include "reference/shippeddata.h"
#include "reference/taxoffices.h"
#include "rules/identifiers.h"
#include "rules/textutil.h"
#include "storage/databases.h"
#include "storage/qorlist.h"
#include "storage/qortypes.h"

int officeCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    const QString nip = args.join(QString()).trimmed();
    if (nip.isEmpty()) {
        err << "Użycie: welorat-cli office NIP\n";
        return 2;
    }
    if (!SprawdzNip(nip)) {
        err << "Błędny NIP: " << nip << " (nie zgadza się suma kontrolna albo liczba cyfr)\n";
        return 1;
    }
    ReferenceLists lists;
    WymagajListy(ListaUrzedow(), QStringLiteral("urzędów skarbowych"));
    if (ListaUrzedow()->Count() == 0) {
        err << "Brak bazy urzędów skarbowych.\n";
        return 1;
    }
    const TUrzadSkarbowy *u = UrzadDlaNipu(nip);
    if (!u) {
        err << "Nie znalazłem urzędu skarbowego dla NIP " << TylkoCyfry(nip)
            << ": żaden urząd nie ma takiego prefiksu, a NIP nie jest na liście wyjątków.\n";
        return 1;
    }
    out << (u->Nazwa + QLatin1Char(' ') + u->Miasto).trimmed() << '\n';
    if (!CzytajWyjatekNip(nip, nullptr))
        out << "(urząd ustalony z prefiksu NIP: to urząd, który nadał numer, niekoniecznie dziś właściwy)\n";
    return 0;
}

int taxAccountCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.size() < 2) {
        err << "Użycie: welorat-cli tax-account URZĄD RODZAJ_KONTA (np. 1435 222-3)\n";
        return 2;
    }
    ReferenceLists lists;
    WymagajListy(ListaUrzedow(), QStringLiteral("urzędów skarbowych"));
    const TUrzadSkarbowy *u = ZnajdzUrzad(args.mid(0, args.size() - 1).join(QLatin1Char(' ')));
    out << KontoDlaPodatku(u, args.last()) << '\n';
    return 0;
}

int cityCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    const QString code = args.join(QString()).trimmed();
    if (code.isEmpty()) {
        err << "Użycie: welorat-cli city KOD_POCZTOWY\n";
        return 2;
    }
    if (!JestKodemPocztowym(code)) {
        err << "Kod pocztowy ma postać NN-NNN: " << code << '\n';
        return 1;
    }
    ReferenceLists lists;
    WymagajListy(Database(db::Miasta), QStringLiteral("miejscowości"));
    const QString town = MiastoDlaKodu(code);
    if (town.isEmpty()) {
        err << "Nie znalazłem miejscowości dla kodu " << code << '\n';
        return 1;
    }
    out << town << '\n';
    return 0;
}
