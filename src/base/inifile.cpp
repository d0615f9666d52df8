#include "base/inifile.h"

#include "base/cp1250.h"
#include "base/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

IniFile::IniFile(const QString &path) : m_path(path) {}

bool IniFile::load()
{
    m_sections.clear();
    m_error.clear();
    QFile f(m_path);
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly)) {
        m_error = f.errorString();
        return false;
    }
    parse(f.readAll());
    return true;
}

void IniFile::parse(const QByteArray &bytes)
{
    m_sections.clear();
    m_sections.append(Section{});
    const QString text = cp1250::decode(bytes);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (i == lines.size() - 1 && line.isEmpty())
            break; // the text ended with a line break
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            m_sections.append(Section{trimmed.mid(1, trimmed.size() - 2).trimmed(), {}});
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0 && !trimmed.startsWith(QLatin1Char(';'))) {
            QString value = line.mid(eq + 1).trimmed();
            // As on Windows, a value in matching quotes loses them.
            if (value.size() >= 2
                && ((value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
                    || (value.startsWith(QLatin1Char('\'')) && value.endsWith(QLatin1Char('\'')))))
                value = value.mid(1, value.size() - 2);
            m_sections.last().lines.append(Line{line.left(eq).trimmed(), value, line});
        } else {
            m_sections.last().lines.append(Line{QString(), QString(), line});
        }
    }
}

QByteArray IniFile::serialize() const
{
    QString out;
    for (const Section &s : m_sections) {
        if (!s.name.isNull())
            out += QLatin1Char('[') + s.name + QStringLiteral("]\r\n");
        for (const Line &l : s.lines) {
            // A line the program did not change is written as it was read.
            if (l.key.isEmpty() || !l.raw.isNull())
                out += l.raw;
            else
                out += l.key + QLatin1Char('=') + l.value;
            out += QStringLiteral("\r\n");
        }
    }
    return cp1250::encode(out);
}

bool IniFile::save()
{
    m_error.clear();
    QFileInfo info(m_path);
    if (!QDir().mkpath(info.absolutePath())) {
        m_error = QStringLiteral("Nie można utworzyć folderu %1").arg(info.absolutePath());
        return false;
    }
    QSaveFile f(m_path);
    if (!f.open(QIODevice::WriteOnly)) {
        m_error = f.errorString();
        return false;
    }
    f.write(serialize());
    if (!f.commit()) {
        m_error = f.errorString();
        return false;
    }
    return true;
}

IniFile::Section *IniFile::findSection(const QString &name)
{
    for (Section &s : m_sections)
        if (!s.name.isNull() && s.name.compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

const IniFile::Section *IniFile::findSection(const QString &name) const
{
    return const_cast<IniFile *>(this)->findSection(name);
}

bool IniFile::contains(const QString &section, const QString &key) const
{
    if (const Section *s = findSection(section))
        for (const Line &l : s->lines)
            if (!l.key.isEmpty() && l.key.compare(key, Qt::CaseInsensitive) == 0)
                return true;
    return false;
}

QString IniFile::value(const QString &section, const QString &key, const QString &defaultValue) const
{
    if (const Section *s = findSection(section))
        for (const Line &l : s->lines)
            if (!l.key.isEmpty() && l.key.compare(key, Qt::CaseInsensitive) == 0)
                return l.value;
    return defaultValue;
}

void IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    if (m_sections.isEmpty())
        m_sections.append(Section{});
    Section *s = findSection(section);
    if (!s) {
        m_sections.append(Section{section.isNull() ? QLatin1String("") : section, {}});
        s = &m_sections.last();
    }
    for (Line &l : s->lines)
        if (!l.key.isEmpty() && l.key.compare(key, Qt::CaseInsensitive) == 0) {
            if (l.value != value) {
                l.value = value;
                l.raw = QString();
            }
            return;
        }
    // A new key goes after the section's last key, before trailing blank lines.
    qsizetype at = s->lines.size();
    while (at > 0 && s->lines.at(at - 1).key.isEmpty() && s->lines.at(at - 1).raw.trimmed().isEmpty())
        --at;
    s->lines.insert(at, Line{key, value, QString()});
}

void IniFile::removeKey(const QString &section, const QString &key)
{
    if (Section *s = findSection(section))
        s->lines.removeIf([&](const Line &l) {
            return !l.key.isEmpty() && l.key.compare(key, Qt::CaseInsensitive) == 0;
        });
}

void IniFile::removeSection(const QString &section)
{
    m_sections.removeIf([&](const Section &s) {
        return !s.name.isNull() && s.name.compare(section, Qt::CaseInsensitive) == 0;
    });
}

QStringList IniFile::sections() const
{
    QStringList out;
    for (const Section &s : m_sections)
        if (!s.name.isNull())
            out << s.name;
    return out;
}

QStringList IniFile::keys(const QString &section) const
{
    QStringList out;
    if (const Section *s = findSection(section))
        for (const Line &l : s->lines)
            if (!l.key.isEmpty())
                out << l.key;
    return out;
}

QString EncodeIniValue(const QString &value)
{
    QString out = value;
    return out.replace(QLatin1Char('"'), QLatin1Char('~'));
}

QString DecodeIniValue(const QString &stored)
{
    QString out = stored;
    return out.replace(QLatin1Char('~'), QLatin1Char('"'));
}

QString IniReadString(const QString &file, const QString &section, const QString &key,
                      const QString &defaultValue)
{
    IniFile ini(file);
    ini.load();
    if (!ini.contains(section, key))
        return defaultValue;
    return DecodeIniValue(ini.value(section, key));
}

bool IniWriteString(const QString &file, const QString &section, const QString &key,
                    const QString &value)
{
    IniFile ini(file);
    if (!ini.load())
        return false;
    ini.setValue(section, key, EncodeIniValue(value));
    return ini.save();
}

int IniReadInt(const QString &file, const QString &section, const QString &key, int defaultValue)
{
    return ParseSettingInt(IniReadString(file, section, key, QString()), defaultValue);
}

bool IniWriteInt(const QString &file, const QString &section, const QString &key, int value)
{
    return IniWriteString(file, section, key, QString::number(value));
}

bool IniReadBool(const QString &file, const QString &section, const QString &key, bool defaultValue)
{
    return ParseSettingBool(IniReadString(file, section, key, QString()), defaultValue);
}

bool IniWriteBool(const QString &file, const QString &section, const QString &key, bool value)
{
    return IniWriteString(file, section, key, SettingBoolText(value));
}
