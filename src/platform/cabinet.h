#pragma once
// Cabinet archives with MSZIP compression, the form of full backups and data sets: building
// one in memory from named blocks of bytes, and reading one that may come from anywhere.
//
// A reader trusts nothing in the archive: before anything is allocated for an entry, the
// archive's own size, the number of its entries and every declared size are checked against
// the limits; every stored name must be a plain file name, and no two may be equal (letter
// case aside). An archive that breaks any rule is refused whole, with a Polish message that
// shows the offending name escaped. Entries are extracted into memory only, never to a path
// taken from the archive; the caller decides where the bytes go.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

struct CabinetLimits
{
    qint64 archiveBytes = qint64(512) << 20; // the archive file itself
    qint64 entryBytes = qint64(256) << 20;   // one entry, as declared
    qint64 totalBytes = qint64(1) << 30;     // all entries together, as declared
    int entries = 4096;
};
// The limits in force (tests lower them to show an oversized entry without building one).
CabinetLimits CurrentCabinetLimits();
void SetCabinetLimits(const CabinetLimits &limits);

// A plain file name: not empty, at most 255 characters, no "/", "\", ":", "..", control
// characters, no mark-up or shell characters (< > " | ? *), no trailing dot or blank.
bool IsPlainFileName(const QString &name);
// A name from an archive as a message may show it: mark-up escaped, control characters as
// "?", at most 80 characters.
QString ShownArchiveName(const QString &name);

struct CabinetInput
{
    QString name;       // stored as given; must be a plain file name
    QByteArray bytes;
    QDateTime modified; // the entry's date; now when invalid
};

// The archive's bytes (one MSZIP folder). Raises QorError when a name is not plain, two
// names are equal (letter case aside) or the library fails.
QByteArray BuildCabinet(const QList<CabinetInput> &files);

struct CabinetEntry
{
    QString name;
    qint64 size = 0;
    QDateTime modified;
};

class CabinetReader
{
public:
    // Reads the archive file whole and its table of contents; raises QorError with the path
    // when the file is missing, too big, damaged or breaks a rule above.
    explicit CabinetReader(const QString &path);
    ~CabinetReader();
    CabinetReader(const CabinetReader &) = delete;
    CabinetReader &operator=(const CabinetReader &) = delete;

    const QString &path() const;
    const QList<CabinetEntry> &entries() const;
    // The index of the entry of that name (letter case aside), -1 when there is none.
    int indexOf(const QString &name) const;
    // The entries' bytes, in the order of `indexes`, in one pass over the archive. Raises
    // QorError when the data are damaged or an entry's bytes differ from its declared size.
    QList<QByteArray> extract(const QList<int> &indexes) const;
    QByteArray extract(int index) const { return extract(QList<int>{index}).value(0); }

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
