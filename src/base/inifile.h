#pragma once
#include <QString>
#include <QStringList>
#include <QList>

// The program's own INI files ("qor.ini", "wyjatki.nip", "odsetki.dat"): Windows-1250
// text, CR LF line ends, sections and keys compared without regard to letter case as on
// Windows. Lines the reader does not understand (comments, blank lines) are kept as they
// were, so a file edited by hand keeps its shape when the program writes a value. Values
// are never cut. Writing replaces the file atomically.
class IniFile
{
public:
    IniFile() = default;
    explicit IniFile(const QString &path);

    // Reads the file; a missing file gives an empty document. Returns false when the file
    // exists but cannot be read.
    bool load();
    // Writes the document to its path through a temporary file and a rename. Creates the
    // folder when missing. Returns false (with errorString()) when that fails.
    bool save();

    void parse(const QByteArray &bytes);
    QByteArray serialize() const;

    QString path() const { return m_path; }
    QString errorString() const { return m_error; }

    bool contains(const QString &section, const QString &key) const;
    QString value(const QString &section, const QString &key,
                  const QString &defaultValue = QString()) const;
    void setValue(const QString &section, const QString &key, const QString &value);
    void removeKey(const QString &section, const QString &key);
    void removeSection(const QString &section);

    QStringList sections() const;
    QStringList keys(const QString &section) const;

private:
    struct Line
    {
        QString key;    // empty for a line that is not a key=value line
        QString value;
        QString raw;    // the line as read; null once the program changed the value
    };
    struct Section
    {
        QString name;   // empty name: lines before the first section header
        QList<Line> lines;
    };

    Section *findSection(const QString &name);
    const Section *findSection(const QString &name) const;

    QString m_path;
    QString m_error;
    QList<Section> m_sections;
};

// A double quote is stored as "~" (Windows strips quotes around INI values) and read back
// as a double quote; the files' documented form, so a "~" of a value also reads back as a
// double quote.
QString EncodeIniValue(const QString &value);
QString DecodeIniValue(const QString &stored);

// Reads and writes of single values, as the program's settings use them.
QString IniReadString(const QString &file, const QString &section, const QString &key,
                      const QString &defaultValue);
bool IniWriteString(const QString &file, const QString &section, const QString &key,
                    const QString &value);
int IniReadInt(const QString &file, const QString &section, const QString &key, int defaultValue);
bool IniWriteInt(const QString &file, const QString &section, const QString &key, int value);
bool IniReadBool(const QString &file, const QString &section, const QString &key, bool defaultValue);
bool IniWriteBool(const QString &file, const QString &section, const QString &key, bool value);
