#include "base/settings.h"

#include "base/inifile.h"
#include "base/messages.h"
#include "base/paths.h"

#include <QDate>
#include <QSet>
#include <QSettings>
#include <QStringList>
#include <QtEndian>

#include <memory>

namespace {

const QString kExtString = QStringLiteral("*** ext string ***");
// A value that the native registry keeps as an expandable string. In the INI-format
// stand-in such a value is a list whose first item is "REG_EXPAND_SZ"
// ("Name=REG_EXPAND_SZ, %SystemRoot%"): the program writes strings only, and QSettings
// quotes a string that contains ", ", so this form only ever comes from outside.
const QString kExpandMarker = QStringLiteral("REG_EXPAND_SZ");

std::unique_ptr<QSettings> openRoot(RegRoot root)
{
#ifdef Q_OS_WIN
    const QString key = root == RegRoot::CurrentUser ? QStringLiteral("HKEY_CURRENT_USER\\Software\\QOR")
                                                     : QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\QOR");
    return std::make_unique<QSettings>(key, QSettings::NativeFormat);
#else
    return std::make_unique<QSettings>(RegistryLocation(root), QSettings::IniFormat);
#endif
}

// QSettings separates groups with "/" and "\"; a value name keeps both as plain characters.
QString escapeName(const QString &name)
{
    QString out = name;
    out.replace(QLatin1Char('%'), QStringLiteral("%25"));
    out.replace(QLatin1Char('/'), QStringLiteral("%2F"));
    out.replace(QLatin1Char('\\'), QStringLiteral("%5C"));
    return out;
}

QStringList sectionParts(const QString &section)
{
    QString s = section;
    s.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return s.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

// Enters the groups of the section, matching each existing group without regard to
// letter case; returns the number of groups entered. Missing groups are entered with the
// caller's spelling when `create` is set, else the walk stops and returns -1.
int enterSection(QSettings &s, const QString &section, bool create)
{
    int depth = 0;
    for (const QString &part : sectionParts(section)) {
        QString name = part;
        bool found = false;
        for (const QString &g : s.childGroups())
            if (g.compare(part, Qt::CaseInsensitive) == 0) {
                name = g;
                found = true;
                break;
            }
        if (!found && !create) {
            for (int i = 0; i < depth; ++i)
                s.endGroup();
            return -1;
        }
        s.beginGroup(name);
        ++depth;
    }
    return depth;
}

QString findKey(QSettings &s, const QString &name)
{
    const QString escaped = escapeName(name);
    for (const QString &k : s.childKeys())
        if (k.compare(escaped, Qt::CaseInsensitive) == 0)
            return k;
    return QString();
}

void leave(QSettings &s, int depth)
{
    for (int i = 0; i < depth; ++i)
        s.endGroup();
}

QSet<QString> &reportedFailures()
{
    static QSet<QString> keys;
    return keys;
}

void reportWriteFailure(const QString &reason)
{
    // Once a day: the do-not-show key carries the day number. The key is also kept in
    // memory, since writing it to a failing registry may fail as well.
    const QString key = QStringLiteral("RegSaveErr%1").arg(QDate::currentDate().toJulianDay());
    if (reportedFailures().contains(key))
        return;
    reportedFailures().insert(key);
    MessageRequest req;
    req.headline = QStringLiteral("!Nie udała się wymiana danych z Rejestrem Windows! ") + reason;
    req.dontShowKey = key;
    req.offerDontShow = true;
    ShowMessageDialog(req);
}

bool writeVariant(RegRoot root, const QString &section, const QString &name, const QVariant &value)
{
    auto s = openRoot(root);
    const int depth = enterSection(*s, section, true);
    QString key = findKey(*s, name);
    if (key.isEmpty())
        key = escapeName(name);
    s->setValue(key, value);
    leave(*s, depth);
    s->sync();
    if (s->status() != QSettings::NoError) {
        reportWriteFailure(QStringLiteral("Can't open key. Software\\QOR\\") + section);
        return false;
    }
    return true;
}

} // namespace

QString RegistryLocation(RegRoot root)
{
#ifdef Q_OS_WIN
    return root == RegRoot::CurrentUser ? QStringLiteral("HKEY_CURRENT_USER\\Software\\QOR")
                                        : QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\QOR");
#else
    return ConfigDir()
        + (root == RegRoot::CurrentUser ? QStringLiteral("rejestr-uzytkownika.ini")
                                        : QStringLiteral("rejestr-komputera.ini"));
#endif
}

bool ParseSettingBool(const QString &text, bool defaultValue)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return defaultValue;
    static const QStringList yes = {QStringLiteral("1"), QStringLiteral("true"),
                                    QStringLiteral("tak"), QStringLiteral("yes")};
    for (const QString &y : yes)
        if (t.compare(y, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString SettingBoolText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

int ParseSettingInt(const QString &text, int defaultValue)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : defaultValue;
}

QString RegReadStringAt(RegRoot root, const QString &section, const QString &name,
                        const QString &defaultValue)
{
    auto s = openRoot(root);
    const int depth = enterSection(*s, section, false);
    if (depth < 0)
        return defaultValue;
    const QString key = findKey(*s, name);
    const QVariant v = key.isEmpty() ? QVariant() : s->value(key);
    leave(*s, depth);
    if (!v.isValid())
        return defaultValue;
    if (v.typeId() == QMetaType::QByteArray) {
        const QByteArray b = v.toByteArray();
        if (b.size() < 4)
            return defaultValue;
        return QString::number(qFromLittleEndian<qint32>(b.constData()));
    }
    if (v.typeId() == QMetaType::QStringList) {
        const QStringList list = v.toStringList();
        if (!list.isEmpty() && list.first() == kExpandMarker)
            return kExtString;
        return list.join(QStringLiteral(", "));
    }
    return v.toString();
}

QString RegReadStringMachineThenUser(const QString &section, const QString &name,
                                     const QString &defaultValue)
{
    const QString machine = RegReadStringAt(RegRoot::LocalMachine, section, name, QString());
    if (!machine.isEmpty())
        return machine;
    return RegReadStringAt(RegRoot::CurrentUser, section, name, defaultValue);
}

bool RegWriteStringAt(RegRoot root, const QString &section, const QString &name, const QString &value)
{
    return writeVariant(root, section, name, value);
}

bool RegWriteBytesAt(RegRoot root, const QString &section, const QString &name, const QByteArray &value)
{
    return writeVariant(root, section, name, value);
}

bool RegDeleteValueAt(RegRoot root, const QString &section, const QString &name)
{
    auto s = openRoot(root);
    const int depth = enterSection(*s, section, false);
    if (depth < 0)
        return true;
    const QString key = findKey(*s, name);
    if (!key.isEmpty())
        s->remove(key);
    leave(*s, depth);
    s->sync();
    return s->status() == QSettings::NoError;
}

QString RegReadString(const QString &section, const QString &name, const QString &defaultValue)
{
    return RegReadStringAt(RegRoot::CurrentUser, section, name, defaultValue);
}

bool RegReadBool(const QString &section, const QString &name, bool defaultValue)
{
    return ParseSettingBool(RegReadString(section, name, QString()), defaultValue);
}

int RegReadInt(const QString &section, const QString &name, int defaultValue)
{
    return ParseSettingInt(RegReadString(section, name, QString()), defaultValue);
}

bool RegWriteString(const QString &section, const QString &name, const QString &value)
{
    return RegWriteStringAt(RegRoot::CurrentUser, section, name, value);
}

bool RegWriteBool(const QString &section, const QString &name, bool value)
{
    return RegWriteString(section, name, SettingBoolText(value));
}

bool RegWriteInt(const QString &section, const QString &name, int value)
{
    return RegWriteString(section, name, QString::number(value));
}

QString SettingString(const QString &section, const QString &name, const QString &defaultValue)
{
    const QString fromIni = IniReadString(IniFilePath(), section, name, QString());
    if (!fromIni.isEmpty())
        return fromIni;
    return RegReadString(section, name, defaultValue);
}

bool SettingBool(const QString &section, const QString &name, bool defaultValue)
{
    return IniReadBool(IniFilePath(), section, name, RegReadBool(section, name, defaultValue));
}

int SettingInt(const QString &section, const QString &name, int defaultValue)
{
    return IniReadInt(IniFilePath(), section, name, RegReadInt(section, name, defaultValue));
}

void SetSettingString(const QString &section, const QString &name, const QString &value)
{
    IniWriteString(IniFilePath(), section, name, value);
    RegWriteString(section, name, value);
}

void SetSettingStrings(const QString &section, const QList<QPair<QString, QString>> &values)
{
    IniFile ini(IniFilePath());
    if (ini.load()) {
        for (const auto &[name, value] : values)
            ini.setValue(section, name, EncodeIniValue(value));
        ini.save();
    }
    auto s = openRoot(RegRoot::CurrentUser);
    const int depth = enterSection(*s, section, true);
    for (const auto &[name, value] : values) {
        QString key = findKey(*s, name);
        if (key.isEmpty())
            key = escapeName(name);
        s->setValue(key, value);
    }
    leave(*s, depth);
    s->sync();
    if (s->status() != QSettings::NoError)
        reportWriteFailure(QStringLiteral("Can't open key. Software\\QOR\\") + section);
}

void SetSettingBool(const QString &section, const QString &name, bool value)
{
    IniWriteBool(IniFilePath(), section, name, value);
    RegWriteBool(section, name, value);
}

void SetSettingInt(const QString &section, const QString &name, int value)
{
    IniWriteInt(IniFilePath(), section, name, value);
    RegWriteInt(section, name, value);
}
