#pragma once
#include "journal/journal.h"
#include "printing/slipdispatch.h"

// A journal record as the slip printer reprints it: its payment order, and the copy that a
// real print files at the head of the journal.
class RekordDziennikaDoPrzedruku : public RekordDoPrzedruku
{
public:
    explicit RekordDziennikaDoPrzedruku(const TDziennikItem &record) : m_record(record) {}
    ZlecenieZaplaty zlecenie() const override;
    QByteArray blok225() const override { return m_record.Blok225; }
    void dodajKopieDoDziennika() const override;

private:
    const TDziennikItem &m_record;
};

// Lets the journal window's "Wydrukuj jeszcze raz..." print through the slip printer.
void InstallJournalReprint();
