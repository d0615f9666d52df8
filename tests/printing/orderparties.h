#pragma once
#include "storage/tdane.h"

#include <QString>

// The two parties most printing tests put on their orders: a payer in Gdańsk and the tax
// office of Warszawa-Śródmieście, each with the account the test gives.

inline TDane platnikZGdanska(const QString &konto)
{
    TDane d;
    d.Nazwa = QStringLiteral("Jan Kowalski");
    d.Adres = QStringLiteral("ul. Długa 5/7");
    d.Kod = QStringLiteral("00-950");
    d.Miasto = QStringLiteral("Gdańsk");
    d.Konto = konto;
    return d;
}

inline TDane urzadSrodmiescie(const QString &konto)
{
    TDane d;
    d.Nazwa = QStringLiteral("Urząd Skarbowy Warszawa-Śródmieście");
    d.Adres = QStringLiteral("ul. Lindleya 14");
    d.Kod = QStringLiteral("02-013");
    d.Miasto = QStringLiteral("Warszawa");
    d.Konto = konto;
    return d;
}
