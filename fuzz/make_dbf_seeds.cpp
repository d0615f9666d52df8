// Writes the dBase tables of the tests into a folder, as the seeds of fuzz_dbf_table.
#include "support/dbffixtures.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Użycie: make_dbf_seeds FOLDER\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dir.path()))
        return 1;
    const bool ok = WriteDbfFixture(dir.filePath(QStringLiteral("firmy852.dbf")), FirmsFixture(cp852::encode))
                    && WriteDbfFixture(dir.filePath(QStringLiteral("firmymazovia.dbf")), FirmsFixture(mazovia::encode))
                    && WriteDbfFixture(dir.filePath(QStringLiteral("ludzie.dbf")), PeopleFixture())
                    && WriteDbfFixture(dir.filePath(QStringLiteral("duza.dbf")), ManyFirmsFixture(40));
    return ok ? 0 : 1;
}
