// Fuzz target: the program's own INI files (settings, "wyjatki.nip", "odsetki.dat") read by
// one reader. Whatever the bytes, writing the document and reading it again gives the same
// sections, keys and values; a value set and written reads back as set.
//
// Run: build/fuzz/fuzz/fuzz_settings_ini -max_total_time=600 corpus
#include "base/inifile.h"

#include <cstdio>
#include <cstdlib>

namespace {
bool sameValues(const IniFile &a, const IniFile &b)
{
    if (a.sections() != b.sections())
        return false;
    for (const QString &s : a.sections()) {
        if (a.keys(s) != b.keys(s))
            return false;
        for (const QString &k : a.keys(s))
            if (a.value(s, k) != b.value(s, k))
                return false;
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    IniFile ini;
    ini.parse(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    IniFile again;
    again.parse(ini.serialize());
    if (!sameValues(ini, again)) {
        std::fprintf(stderr, "written and read again differs\n");
        std::abort();
    }
    // A value of the program is written whole and read back as set.
    const QString value = QStringLiteral("Urząd Skarbowy | \"Śródmieście\" = ; [x]");
    ini.setValue(QStringLiteral("Wyjątki"), QStringLiteral("5250001233"), value);
    IniFile written;
    written.parse(ini.serialize());
    if (written.value(QStringLiteral("Wyjątki"), QStringLiteral("5250001233")) != value) {
        std::fprintf(stderr, "a value set does not read back\n");
        std::abort();
    }
    return 0;
}
