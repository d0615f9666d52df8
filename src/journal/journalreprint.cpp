#include "journal/journalreprint.h"

#include "journal/journalview.h"
#include "printing/paymentorder.h"

ZlecenieZaplaty RekordDziennikaDoPrzedruku::zlecenie() const
{
    ZlecenieZaplaty z;
    z.rodzaj = m_record.Rodzaj();
    z.platnik = m_record.Wystawca;
    z.odbiorca = m_record.Odbiorca;
    z.dodatkowyTekst = m_record.DodatkowyTekst();
    z.tytul = m_record.Tytul();
    z.drukujDate = m_record.DrukujDate();
    z.drukujKwote = m_record.DrukujKwote();
    z.data = m_record.Data();
    z.kwota = m_record.KwotaWpisu();
    z.zalacznik = m_record.Blok92;
    return z;
}

void RekordDziennikaDoPrzedruku::dodajKopieDoDziennika() const
{
    DodajWydrukowany(m_record);
}

void InstallJournalReprint()
{
    UstawPonownyWydruk([](const TDziennikItem &record) {
        // The record remembers whether it was paid in cash; the slip follows it.
        dpCashPayment = record.Gotowkowy();
        DrukujZDziennika(RekordDziennikaDoPrzedruku(record));
    });
}
