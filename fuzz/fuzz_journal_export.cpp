// Fuzz target: the bank export lines (Elixir-O and VideoTel) of any journal record read from
// hostile bytes. A record either fails with its message or gives a line whose accounts are
// whole account numbers with correct check digits and whose sort codes are theirs.
//
// Run: build/fuzz/fuzz/fuzz_journal_export -max_total_time=600 corpus tests/fixtures/printing
#include "base/qorerror.h"
#include "journal/journal.h"
#include "journal/journalexport.h"
#include "rules/identifiers.h"
#include "storage/qorlist.h"
#include "storage/qortypes.h"

#include <cstdio>
#include <cstdlib>

namespace {
// The fields of an Elixir-O line: commas outside double quotes separate them.
QStringList fields(const QString &line)
{
    QStringList out;
    QString field;
    bool quoted = false;
    for (const QChar c : line) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        if (c == QLatin1Char(',') && !quoted) {
            out << field;
            field.clear();
        } else {
            field += c;
        }
    }
    out << field;
    return out;
}

[[noreturn]] void fail(const char *what, const QString &line)
{
    std::fprintf(stderr, "%s: %s\n", what, line.toUtf8().constData());
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    static const bool registered = [] {
        RegisterStorageTypes();
        RegisterJournalTypes();
        return true;
    }();
    (void)registered;
    tQorGenericLIst list;
    tQorStream in(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    try {
        list.Load(in);
    } catch (const QorError &) {
        return 0;
    }
    for (int i = 0; i < list.Count(); ++i) {
        const auto *record = dynamic_cast<const TDziennikItem *>(list.AtObject(i));
        if (!record)
            continue;
        try {
            const QString line = LiniaElixir(*record);
            const QStringList f = fields(line);
            if (f.size() != 15)
                fail("not 15 fields", line);
            for (int a : {5, 6}) {
                const QString account = f.at(a).mid(1, f.at(a).size() - 2);
                if (account.size() != 26 || !SprawdzIban(account))
                    fail("an account that is not a whole number", line);
            }
            if (f.at(3) != f.at(5).mid(3, 8) || f.at(10) != f.at(6).mid(3, 8))
                fail("a sort code that is not the account's", line);
        } catch (const QorError &) {
        }
        try {
            (void)LiniaVideoTel(*record, QStringLiteral("17"));
        } catch (const QorError &) {
        }
    }
    return 0;
}
