#pragma once
// Postal codes and towns: the town directory TMiasto (database 41 "Miasta.dat", kept in
// ascending postal code order), the postal code records TKodPocztowy and TKodItem of the
// postal code list (database 9 "Kody.dat"), and the town for a typed postal code.
#include "storage/qoritems.h"

#include <QByteArray>
#include <array>
#include <QString>

class StartupSequence;

// A town of the directory: postal code ("NN-NNN") and town name, stored as two texts.
class TMiasto : public tQorObject
{
    QOR_CLASS(TMiasto)
public:
    QString Kod;
    QString Miasto;

    void Load(tQorStream &stream) override;
    void Store(tQorStream &stream) const override;
    QString ExportString(QChar separator) const override;
    QString ExportTitleString(QChar separator) const override;
};

// A postal code record of the postal code list: eight texts and 16 raw bytes, kept as read.
class TKodPocztowy : public tQorObject
{
    QOR_CLASS(TKodPocztowy)
public:
    static constexpr int kTeksty = 8;
    static constexpr int kBajty = 16;
    std::array<QString, kTeksty> Teksty;
    QByteArray Bajty = QByteArray(kBajty, '\0');

    void Load(tQorStream &stream) override;
    void Store(tQorStream &stream) const override;
    QString ExportString(QChar separator) const override;
};

// The generic item form of a postal code record.
class TKodItem : public TqorGenericItem
{
    QOR_CLASS(TKodItem)
};

// Whether the text is a postal code in its written form: two digits, a dash, three digits.
bool JestKodemPocztowym(const QString &kod);

// The town for a postal code, or empty text. Only a code in the form "NN-NNN" is looked up.
// Every town listed under the code is named, joined by ", " (a name that contains another,
// or is contained in it, letter case aside, is not repeated); a code that is not listed
// gives the town of the nearest lower listed code; a code below every listed one gives
// nothing. Empty while the town directory is not open.
QString MiastoDlaKodu(const QString &kod);

// Copies the shipped "Miasta.dat" when the data folder has none, then opens databases 9 and
// 41 for reading on first use. Used by start-up and by welorat-cli.
void OtworzBazyKodow();
void RegisterPostalCodeTypes();
// Registers the three classes (stage ItemStorage) and adds the opener of group 3
// ("Odczytuję bazę kodów pocztowych...").
void RegisterPostalCodeStartup(StartupSequence &sequence);
