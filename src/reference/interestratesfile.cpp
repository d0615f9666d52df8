#include "reference/interestratesfile.h"

#include "base/inifile.h"
#include "base/log.h"
#include "base/paths.h"
#include "base/qorerror.h"
#include "base/startup.h"
#include "base/status.h"
#include "reference/shippeddata.h"

namespace {

struct Stan
{
    StawkiOdsetek stawki;
    StawkiOdsetek zapisane; // what the file holds
    bool wczytane = false;
};
Stan &stan()
{
    static Stan s;
    return s;
}

void zapiszDoPliku(const StawkiOdsetek &stawki)
{
    IniFile ini(InterestRatesPath());
    ini.load(); // keeps hand edits and other sections of the file
    ZapiszStawki(ini, stawki);
    if (!ini.save())
        StopWith(QStringLiteral("Nie udało się zapisać stawek odsetek!\n") + ini.path() + QStringLiteral("\n")
                 + ini.errorString());
    stan().zapisane = stawki;
}

} // namespace

StawkiOdsetek &StawkiProgramu()
{
    if (!stan().wczytane)
        WczytajStawkiOdsetek();
    return stan().stawki;
}

void WczytajStawkiOdsetek()
{
    ShowStatus(QStringLiteral("Odczytuję stawki odsetek..."));
    const QString path = InterestRatesPath();
    KopiujDostarczonyPlik(QString::fromLatin1(kPlikOdsetek), path);
    IniFile ini(path);
    if (!ini.load())
        AppendLog(QStringLiteral("Nie mogę odczytać stawek odsetek: ") + path);
    stan().stawki = OdczytajStawki(ini);
    stan().zapisane = stan().stawki;
    stan().wczytane = true;
}

void ZmienStawkiOdsetek(const StawkiOdsetek &stawki)
{
    stan().stawki = stawki;
    stan().wczytane = true;
    zapiszDoPliku(stawki);
}

void ZapiszStawkiOdsetekJesliZmienione()
{
    if (stan().wczytane && !(stan().stawki == stan().zapisane))
        zapiszDoPliku(stan().stawki);
}

void RegisterInterestStartup(StartupSequence &sequence)
{
    sequence.add({StartupStage::ModuleDatabases, QStringLiteral("interest rates"),
                  [](StartupContext &) { WczytajStawkiOdsetek(); },
                  [] {
                      try {
                          ZapiszStawkiOdsetekJesliZmienione();
                      } catch (const QorError &e) {
                          AppendLog(e.text());
                      }
                  }});
}
