// welorat-cli cash-report: a cash report file listed with its turnover and balance.
#include "cashcommands.h"

#include "journalcommands.h"
#include "payments/cashreport.h"
#include "storage/qorlist.h"

int cashReportCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.size() != 1) {
        err << "Użycie: welorat-cli cash-report PLIK\n";
        return 2;
    }
    tQorGenericLIst list;
    LoadRecordFile(args.at(0), list);
    out << KolumnyRaportu().join(QLatin1Char('\t')) << '\n';
    for (const QStringList &row : WierszeRaportu(list))
        out << row.join(QLatin1Char('\t')) << '\n';
    return 0;
}
