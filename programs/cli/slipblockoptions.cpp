#include "slipblockoptions.h"

#include "cli.h"
#include "printing/slipblock.h"
#include "rules/amounts.h"

namespace {

bool number(const QString &text, const char *option, int *out, QTextStream &err)
{
    if (text.isEmpty())
        return true;
    bool ok = false;
    *out = text.toInt(&ok);
    if (!ok || *out < 0) {
        err << text << " nie jest numerem (" << option << ").\n";
        return false;
    }
    return true;
}

} // namespace

bool TakeSlipBlockOptions(QStringList &args, ZlecenieZaplaty &z, QTextStream &err)
{
    DaneKasowe cash;
    bool anyCash = false;
    const struct { const char *option; int *value; } numbers[] = {
        {"--doc-number", &cash.numer}, {"--report-number", &cash.raport}, {"--report-position", &cash.pozycja}};
    for (const auto &n : numbers) {
        const QString text = TakeOption(args, QString::fromLatin1(n.option));
        anyCash |= !text.isEmpty();
        if (!number(text, n.option, n.value, err))
            return false;
    }
    cash.numerTekst = TakeOption(args, QStringLiteral("--number-text"));
    cash.planKasowy = TakeOption(args, QStringLiteral("--cash-plan"));
    anyCash |= !cash.numerTekst.isEmpty() || !cash.planKasowy.isEmpty();

    DaneZleceniaBankowego bank;
    bank.waluta = TakeOption(args, QStringLiteral("--currency"));
    const QString amount = TakeOption(args, QStringLiteral("--currency-amount"));
    bank.kosztyBeneficjenta = TakeFlag(args, QStringLiteral("--costs-beneficiary"));
    bank.pilny = TakeFlag(args, QStringLiteral("--urgent"));
    bank.niehandlowy = TakeFlag(args, QStringLiteral("--non-trade"));
    bank.calySaldo = TakeFlag(args, QStringLiteral("--whole-balance"));
    bank.gotowka = TakeFlag(args, QStringLiteral("--withdraw-cash"));
    const bool anyBank = !bank.waluta.isEmpty() || !amount.isEmpty() || bank.kosztyBeneficjenta || bank.pilny
                         || bank.niehandlowy || bank.calySaldo || bank.gotowka;
    if (!amount.isEmpty()) {
        const std::optional<Kwota> k = OdczytajKwote(amount);
        if (!k) {
            err << amount << " nie jest kwotą.\n";
            return false;
        }
        bank.kwotaWWalucie = *k;
    }
    if (anyCash && anyBank) {
        err << "Podaj dane albo dowodu kasowego, albo zlecenia bankowego, nie jedne i drugie.\n";
        return false;
    }
    if (anyCash)
        z.zalacznik = BlokKasowy(cash);
    else if (anyBank)
        z.zalacznik = BlokZleceniaBankowego(bank);
    return true;
}
