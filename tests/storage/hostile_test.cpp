// Every fixture (and every input the fuzzer ever found, in fixtures/storage/fuzz/) read as
// every list type in both header forms: a read may fail with the storage's own error, never
// crash; a read that succeeds writes back bytes that read again to the same bytes.
#include "storage/storagetest.h"

#include <QDirIterator>

TEST_F(StorageTest, HostileBytesFailCleanlyOrRoundTrip)
{
    QDirIterator it(FixturePath(QString()), {QStringLiteral("*.dat"), QStringLiteral("*.bin"), QStringLiteral("crash-*"),
                                             QStringLiteral("oom-*"), QStringLiteral("timeout-*")},
                    QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        const QByteArray bytes = ReadAll(it.next());
        ++files;
        for (ListKind kind : {ListKind::List, ListKind::Sorted, ListKind::Generic}) {
            for (bool wide : {false, true}) {
                auto list = MakeList(kind, wide);
                tQorStream in(bytes);
                in.WideHeader = wide;
                try {
                    list->Load(in);
                } catch (const QorError &) {
                    continue;
                }
                QByteArray first;
                try {
                    first = list->ToBytes();
                } catch (const QorError &) {
                    continue; // too many items for the narrow header
                }
                auto again = MakeList(kind, wide);
                tQorStream in2(first);
                in2.WideHeader = wide;
                ASSERT_NO_THROW(again->Load(in2)) << it.fileName().toStdString();
                EXPECT_EQ(again->ToBytes(), first) << it.fileName().toStdString();
            }
        }
    }
    EXPECT_GE(files, 14);
}
