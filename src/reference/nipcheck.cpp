#include "reference/nipcheck.h"
#include "rules/identifiers.h"
#include "rules/textutil.h"

namespace {
WyszukiwanieUrzeduNipu &lookup()
{
    static WyszukiwanieUrzeduNipu l;
    return l;
}
} // namespace

void UstawWyszukiwanieUrzeduNipu(WyszukiwanieUrzeduNipu l)
{
    lookup() = std::move(l);
}

bool JestWyszukiwanieUrzeduNipu()
{
    return bool(lookup());
}

QString OpisTestuNip(const QString &text)
{
    const QString d = TylkoCyfry(text);
    if (d.size() <= 9)
        return QStringLiteral("<b>Wpisz numer NIP</b> - powinien mieć przynajmniej 10 cyfr.<hr>");
    if (!SprawdzNip(d))
        return QStringLiteral("<b>Błędny numer NIP!</b> Nie zgadza się suma kontrolna. Numer jest źle wpisany lub "
                              "fałszywy.<hr>");
    if (!lookup())
        return QStringLiteral("Numer jest poprawny. <br><br>%1<br>Wykaz urzędów skarbowych nie jest dostępny, więc nie "
                              "mogę powiedzieć, który urząd nadał ten numer.<hr>")
            .arg(d);
    if (const std::optional<UrzadNipu> u = lookup()(d)) {
        const auto e = [](const QString &s) { return s.toHtmlEscaped(); };
        return QStringLiteral("Numer jest poprawny. <br><br>%1<br><b>%2</b><br>%3<br>konto: %4<hr>%5<br>%6")
            .arg(d, e(u->Nazwa), e(LiniaAdresu(u->Adres, u->Kod, u->Miasto)), e(u->Konto), e(u->Wlasciwosc),
                 e(u->MiastaIGminy));
    }
    return QStringLiteral("Numer formalnie poprawny, ale <b>nieznany urząd skarbowy.</b> Jeśli wiesz, jaki urząd "
                          "skarbowy nadał ten numer NIP, <a href=\"DODAJ_US\">popraw je!</a><hr>");
}

QString PodpowiedzTestuNip()
{
    return QStringLiteral("Numer NIP nadaje się raz na całe życie podatnika: urząd podany niżej to ten, który numer "
                          "nadał, niekoniecznie ten, który jest dziś właściwy.");
}

namespace {
std::function<void(const QString &)> &adder()
{
    static std::function<void(const QString &)> a;
    return a;
}
} // namespace

void UstawDodawanieUrzedu(std::function<void(const QString &nip)> add)
{
    adder() = std::move(add);
}

bool DodajUrzadDlaNipu(const QString &nip)
{
    if (!adder())
        return false;
    adder()(nip);
    return true;
}
