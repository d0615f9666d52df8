#include "reference/bankbrowse.h"

#include "base/cp1250.h"
#include "reference/banks.h"
#include "rules/textutil.h"
#include "storage/datafile.h"

namespace {
bool passes(const QString &filter, const QString &text)
{
    return filter.isEmpty() || Zawiera(filter, text);
}
} // namespace

bool BankPasuje(const TBAnk &bank, const FiltrBankow &f)
{
    return passes(f.Miasto, bank.Miasto())
           && (f.Nazwa.isEmpty() || Zawiera(f.Nazwa, bank.Nazwa())
               || Zawiera(f.Nazwa, BankCentralnyDlaNumeru(bank.Numer())))
           && passes(f.Numer, bank.Numer());
}

QStringList KolumnyBankow()
{
    return {QStringLiteral("lp"),    QStringLiteral("numer"), QStringLiteral("bank"),
            QStringLiteral("skrót"), QStringLiteral("nazwa"), QStringLiteral("ulica"),
            QStringLiteral("kod"),   QStringLiteral("miasto"), QStringLiteral("rozlicza przez")};
}

QStringList WierszBanku(int lp, const TBAnk &bank)
{
    return {QString::number(lp), bank.Numer(), BankCentralnyDlaNumeru(bank.Numer()), bank.Skrot(),
            bank.Nazwa(),        bank.Ulica(), bank.Kod(), bank.Miasto(), QString()};
}

QString PodsumowanieBankow(int shown, int total)
{
    return QStringLiteral("<b>%1</b> banków, %2 ogółem w bazie.").arg(shown).arg(total);
}

void ZapiszBankiDoPliku(const QString &fileName, const QList<QStringList> &rows)
{
    QString text = KolumnyBankow().join(u'\t') + QStringLiteral("\r\n");
    for (const QStringList &row : rows)
        text += row.join(u'\t') + QStringLiteral("\r\n");
    WriteFileAtomically(fileName, cp1250::encode(text));
}
