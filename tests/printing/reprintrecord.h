#pragma once
#include "printing/slipdispatch.h"
#include "support/pdfjobs.h"

#include <gtest/gtest.h>

// A journal record as the reprint sees it: the order and its 225-byte block (empty for the
// ordinary kinds); counts the copies it files.
struct RekordZDziennika : RekordDoPrzedruku
{
    ZlecenieZaplaty z;
    QByteArray blok;
    mutable int kopie = 0;
    ZlecenieZaplaty zlecenie() const override { return z; }
    QByteArray blok225() const override { return blok; }
    void dodajKopieDoDziennika() const override { ++kopie; }
};

// Prints a fresh record again, first as a preview (no copy filed), then for real (one copy
// filed). Call it inside ASSERT_NO_FATAL_FAILURE.
inline void PrzedrukujNaPodgladzieIDoPdf(PdfJobs &jobs, const RekordZDziennika &r)
{
    jobs.frontend.setPreview(true);
    EXPECT_FALSE(DrukujZDziennika(r));
    EXPECT_EQ(r.kopie, 0);
    jobs.frontend.setPreview(false);
    ASSERT_TRUE(DrukujZDziennika(r));
    EXPECT_EQ(r.kopie, 1);
}
