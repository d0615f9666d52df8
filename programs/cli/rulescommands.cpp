#include "rulescommands.h"

#include "base/qorerror.h"
#include "cli.h"
#include "rules/amounts.h"
#include "rules/amountwords.h"

int wordsCommand(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QStringList args = arguments;
    const QString styleName = TakeOption(args, QStringLiteral("--style"),
                                         NazwaStylu(StylSlownie::Slownie));
    StylSlownie style;
    if (!StylZNazwy(styleName, &style)) {
        err << "Nieznany styl: " << styleName << " (dostępne: " << NazwyStylow().join(QStringLiteral(", "))
            << ")\n";
        return 2;
    }
    const QString text = args.join(u' ');
    if (text.trimmed().isEmpty()) {
        err << "Użycie: welorat-cli words KWOTA [--style NAZWA]\n";
        return 2;
    }
    out << KwotaWStylu(KwotaZTekstuLubBlad(text), style) << '\n';
    return 0;
}

int amountCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    const QString text = args.join(u' ');
    if (text.trimmed().isEmpty()) {
        err << "Użycie: welorat-cli amount TEKST\n";
        return 2;
    }
    out << KwotaTekstem(KwotaZTekstuLubBlad(text)) << '\n';
    return 0;
}
