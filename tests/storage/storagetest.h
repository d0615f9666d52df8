#pragma once
#include <cctype>
#include <string>
// Shared set-up of the storage tests: the stored classes registered, a temporary folder
// that is also the current folder (the damaged-file copies land there), fixture access.
#include "storage/qorlist.h"
#include "storage/qortypes.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

inline QString FixturePath(const QString &name)
{
    return QStringLiteral(WELORAT_SOURCE_DIR "/tests/fixtures/storage/") + name;
}

inline QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

inline void WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

class StorageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterStorageTypes();
        ASSERT_TRUE(m_dir.isValid());
        m_previousCurrent = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
    }
    void TearDown() override { QDir::setCurrent(m_previousCurrent); }
    QString path(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }
    QStringList filesMatching(const QString &pattern) const
    {
        return QDir(m_dir.path()).entryList({pattern}, QDir::Files);
    }

    QTemporaryDir m_dir;
    QString m_previousCurrent;
};

enum class ListKind { List, Sorted, Generic };

inline std::unique_ptr<tQorList> MakeList(ListKind kind, bool wide = false)
{
    std::unique_ptr<tQorList> list;
    switch (kind) {
    case ListKind::List: list = std::make_unique<tQorList>(); break;
    case ListKind::Sorted: list = std::make_unique<tQorSortedList>(); break;
    case ListKind::Generic: list = std::make_unique<tQorGenericLIst>(); break;
    }
    list->WideHeader = wide;
    return list;
}

// A readable test name from a fixture's file name and the case's index ("wide_list_8").
inline std::string FixtureTestName(const char *fixture, size_t index)
{
    std::string name;
    for (const char *c = fixture; *c && *c != '.'; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name + "_" + std::to_string(index);
}
