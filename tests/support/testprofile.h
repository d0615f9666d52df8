#pragma once
#include <QString>
#include <QTemporaryDir>

// A temporary profile: WELORAT_HOME points into a new empty folder for as long as the
// object lives, so nothing a test does reaches the user's own settings and data.
class TestProfile
{
public:
    TestProfile();
    ~TestProfile();
    QString root() const { return m_dir.path() + QLatin1Char('/'); }
    // Writes a file under the profile (folders are created) and returns its full path.
    QString writeFile(const QString &relative, const QByteArray &bytes) const;
    static QByteArray readFile(const QString &path);

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
};
