#include "base/documentfonts.h"

#include <QFontDatabase>

bool FaceInstalled(const QString &face)
{
    if (face.trimmed().isEmpty())
        return false;
    const QStringList families = QFontDatabase::families();
    for (const QString &f : families)
        if (f.compare(face.trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

namespace {
enum class Kind { Sans, Serif, Mono };

Kind kindOf(const QString &face)
{
    const QString f = face.toLower();
    static const char *const serif[] = {"times", "goudy", "georgia", "garamond", "book antiqua",
                                        "cambria", "palatino", "serif"};
    static const char *const mono[] = {"courier", "consolas", "lucida console", "mono"};
    for (const char *m : mono)
        if (f.contains(QLatin1String(m)))
            return Kind::Mono;
    for (const char *s : serif)
        if (f.contains(QLatin1String(s)) && !f.contains(QLatin1String("sans")))
            return Kind::Serif;
    return Kind::Sans;
}
} // namespace

QString SubstituteFace(const QString &face)
{
    if (FaceInstalled(face))
        return face.trimmed();
    struct Choice { const char *metric; const char *fallback; };
    static const Choice choices[] = {{"Liberation Sans", "DejaVu Sans"},
                                     {"Liberation Serif", "DejaVu Serif"},
                                     {"Liberation Mono", "DejaVu Sans Mono"}};
    const Choice &c = choices[int(kindOf(face))];
    if (FaceInstalled(QString::fromLatin1(c.metric)))
        return QString::fromLatin1(c.metric);
    if (FaceInstalled(QString::fromLatin1(c.fallback)))
        return QString::fromLatin1(c.fallback);
    return QStringLiteral("DejaVu Sans");
}

// The free face with the same letter widths as a core face, or empty for other faces.
static QString metricCompatible(const QString &face)
{
    const QString f = face.trimmed().toLower();
    if (f == QLatin1String("arial") || f == QLatin1String("arial ce"))
        return QStringLiteral("Liberation Sans");
    if (f == QLatin1String("times new roman") || f == QLatin1String("times new roman ce"))
        return QStringLiteral("Liberation Serif");
    if (f == QLatin1String("courier new") || f == QLatin1String("courier new ce"))
        return QStringLiteral("Liberation Mono");
    return QString();
}

QString FirstInstalledFace(const QStringList &faces)
{
    for (const QString &f : faces)
        if (FaceInstalled(f))
            return f;
    for (const QString &f : faces) {
        const QString m = metricCompatible(f);
        if (!m.isEmpty() && FaceInstalled(m))
            return m;
    }
    return SubstituteFace(faces.isEmpty() ? QString() : faces.first());
}

static QFont documentFont(const QStringList &faces, int points, bool bold = false, bool italic = false)
{
    QFont f(FirstInstalledFace(faces));
    f.setPointSize(points);
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferOutline);
    return f;
}

DocumentFonts DefaultDocumentFonts()
{
    const QStringList title = {"Tahoma", "Verdana", "Arial CE", "Arial"};
    const QStringList text = {"Goudy Old Style CE ATT", "Times New Roman CE", "Times New Roman"};
    const QStringList envelope = {"Verdana", "Tahoma", "Arial CE", "Arial"};
    const QStringList red = {"Verdana", "Trebuchet MS", "Tahoma", "Arial CE", "Arial"};
    const QStringList invoiceTitle = {"Tahoma", "Verdana", "Georgia", "Arial CE", "Arial"};
    const QStringList invoiceText = {"Goudy Old Style CE ATT", "Times New Roman CE", "Times New Roman",
                                     "Arial CE", "Arial"};
    DocumentFonts d;
    d.TitleFont = documentFont(title, 12, true);
    d.TextFont = documentFont(text, 11);
    d.OpisFont = documentFont(text, 8, false, true);
    d.KopertaFont = documentFont(envelope, 14);
    d.OkienkoFont = documentFont(envelope, 10);
    d.CzerwoneDruki = documentFont(red, 10);
    d.CzerwoneDrukiOpis = documentFont(red, 7);
    d.FakturaTitleFont = documentFont(invoiceTitle, 12, true);
    d.FakturaTextFont = documentFont(invoiceText, 10);
    d.FakturaOpisFont = documentFont(invoiceText, 8, false, true);
    return d;
}
