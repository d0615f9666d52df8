/*
 * Reads and writes CAB archives through libgcab, keeping every archive wholly in memory.
 * BuildCabinet checks each input name, rejects names that repeat when case is ignored, and packs
 * all inputs into one MSZIP folder, returning the written bytes. CabinetReader reads the whole
 * file and lets the library parse it. It then checks names, entry count and declared sizes against
 * the shared limits, and finally re-reads the archive's own tables in layoutProblem; any failure
 * throws QorError from the constructor. extract decompresses only the chosen entries and checks
 * each against its declared size.
 */
#include "platform/cabinet.h"

#include "base/cp1250.h"
#include "base/qorerror.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

// GLib names a structure member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <libgcab.h>
#pragma pop_macro("signals")

namespace {

// The one shared CabinetLimits, default-constructed on first use; each reader copies it when
// constructed, so SetCabinetLimits affects only readers created afterwards.
CabinetLimits &limits()
{
    static CabinetLimits l;
    return l;
}

// Owns one GObject (or GBytes, GError) reference.
template <class T, void (*Free)(T *)>
struct Owned
{
    T *p = nullptr;
    Owned() = default;
    explicit Owned(T *pointer) : p(pointer) {}
    // Frees only a non-null pointer, so an Error that no call filled (the success case) costs
    // nothing.
    ~Owned() { if (p) Free(p); }
    Owned(const Owned &) = delete;
    Owned &operator=(const Owned &) = delete;
    T *get() const { return p; }
    // Gives a function that fills a pointer (such as a GError **) the slot to write into; p must
    // still be null then, or the earlier object is never freed.
    T **out() { return &p; }
};
// Adapts g_object_unref to the T * function-pointer parameter that Owned needs for each GObject
// type.
void unrefObject(void *o) { g_object_unref(o); }
template <class T>
void unref(T *o) { unrefObject(o); }
using Error = Owned<GError, g_error_free>;
using Bytes = Owned<GBytes, g_bytes_unref>;

QString errorText(const Error &e)
{
    // Empty text when no error was set.
    return e.get() ? QString::fromUtf8(e.get()->message) : QString();
}

// The stored name as text: UTF-8 when the entry says so, else the program's code page (the
// archives of the older program store Windows-1250 names). Null when the UTF-8 is broken.
QString decodeName(const char *name, guint32 attributes)
{
    // Takes the bytes up to the first NUL only.
    const QByteArray bytes(name);
    if (attributes & GCAB_FILE_ATTRIBUTE_NAME_IS_UTF) {
        if (!g_utf8_validate(bytes.constData(), bytes.size(), nullptr))
            return QString();
        return QString::fromUtf8(bytes);
    }
    return cp1250::decode(bytes);
}

QDateTime toQDateTime(GDateTime *when)
{
    if (!when)
        return QDateTime();
    // Whole seconds only; a null date gives an invalid QDateTime.
    return QDateTime::fromSecsSinceEpoch(g_date_time_to_unix(when));
}

QList<GCabFile *> filesOf(GCabCabinet *cabinet)
{
    QList<GCabFile *> files;
    // Collects the files of every folder, in folder order; only the list nodes are freed, the file
    // objects stay owned by the cabinet.
    GPtrArray *folders = gcab_cabinet_get_folders(cabinet);
    for (guint i = 0; folders && i < folders->len; ++i) {
        GSList *list = gcab_folder_get_files(GCAB_FOLDER(g_ptr_array_index(folders, i)));
        for (GSList *l = list; l; l = l->next)
            files << GCAB_FILE(l->data);
        g_slist_free(list);
    }
    return files;
}

[[noreturn]] void refuse(const QString &path, const QString &reason)
{
    // The reason comes first and the archive path follows on its own line.
    throw QorError(QStringLiteral("!Nie mogę odczytać archiwum: ") + reason + QStringLiteral("\r\n") + path);
}

// Little-endian fields of the archive's own tables; a read past the end marks the layout bad.
struct Fields
{
    const QByteArray &b;
    bool bad = false;
    quint32 at(qsizetype offset, int size)
    {
        // An out-of-range read returns 0 and sets bad, so callers may go on reading and test bad
        // once at the end.
        if (offset < 0 || offset + size > b.size()) {
            bad = true;
            return 0;
        }
        quint32 v = 0;
        // Reads from the highest byte down; bytes 4D 53 43 46 at offsets 0..3 give 0x4643534D.
        for (int i = size - 1; i >= 0; --i)
            v = (v << 8) | quint8(b.at(offset + i));
        return v;
    }
};

// The layout the archive declares, checked before any data are decompressed: one cabinet
// (not part of a set), every data block inside the file, every entry inside the data of its
// folder and no two entries sharing bytes, and the data of all folders together, as the
// blocks declare them, within the limit. The cabinet library trusts these numbers; an
// archive that lies in them is refused here.
QString layoutProblem(const QByteArray &b, const CabinetLimits &l)
{
    Fields f{b};
    if (f.at(0, 4) != 0x4643534du) // "MSCF"
        return QStringLiteral("archiwum jest uszkodzone albo nie jest archiwum CAB.");
    const quint32 coffFiles = f.at(16, 4);
    // Header fields: offset of the file table at 16, folder count at 26, file count at 28, flags
    // at 30; flag bits 0x1 and 0x2 mark a previous or next cabinet in a set.
    const quint32 folders = f.at(26, 2), files = f.at(28, 2), flags = f.at(30, 2);
    if (flags & 0x3)
        return QStringLiteral("archiwum jest częścią zestawu kilku archiwów; takich kopii program nie odczytuje.");
    qsizetype pos = 36;
    quint32 folderReserve = 0, dataReserve = 0;
    if (flags & 0x4) {
        const quint32 headerReserve = f.at(36, 2);
        folderReserve = f.at(38, 1);
        dataReserve = f.at(39, 1);
        // With reserve fields present the folder table follows them; a header reserve of 20 puts
        // it at 60 instead of 36.
        pos = 40 + headerReserve;
    }
    QList<qint64> folderBytes;
    qint64 total = 0;
    for (quint32 i = 0; i < folders && !f.bad; ++i) {
        // Each folder entry is 8 bytes plus the per-folder reserve: first data block offset (4
        // bytes), block count (2), compression (2).
        const qsizetype entry = pos + qsizetype(i) * (8 + folderReserve);
        qsizetype block = f.at(entry, 4);
        const quint32 blocks = f.at(entry + 4, 2);
        qint64 uncompressed = 0;
        for (quint32 k = 0; k < blocks && !f.bad; ++k) {
            // Each data block starts with checksum (4), compressed size (2), uncompressed size
            // (2); a block at 100 with no reserve and 500 compressed bytes puts the next one at
            // 608.
            const quint32 compressed = f.at(block + 4, 2);
            uncompressed += f.at(block + 6, 2);
            block += 8 + dataReserve + compressed;
            if (block > b.size())
                f.bad = true;
        }
        total += uncompressed;
        // Checked after each folder, so an oversized archive is refused before later folders are
        // read.
        if (total > l.totalBytes)
            return QStringLiteral("pliki w archiwum po rozpakowaniu zajęłyby za dużo miejsca (ponad %1 bajtów).").arg(l.totalBytes);
        folderBytes << uncompressed;
    }
    QList<QList<QPair<qint64, qint64>>> ranges(folderBytes.size());
    pos = coffFiles;
    for (quint32 i = 0; i < files && !f.bad; ++i) {
        const qint64 size = f.at(pos, 4), offset = f.at(pos + 4, 4);
        const quint32 folder = f.at(pos + 8, 2);
        // A file entry holds size, offset within its folder's data and folder index; its
        // NUL-terminated name starts 16 bytes in and may not exceed 255 bytes.
        const qsizetype name = b.indexOf('\0', pos + 16);
        if (name < 0 || name - (pos + 16) > 255)
            f.bad = true;
        // When no NUL is found pos becomes 0, but bad already ends the loop.
        pos = name + 1;
        // An entry must lie wholly within the uncompressed data its folder's blocks declare.
        if (folder >= quint32(folderBytes.size()) || offset + size > folderBytes.at(folder))
            return QStringLiteral("archiwum jest uszkodzone: jego pliki nie mieszczą się w jego danych.");
        ranges[folder] << qMakePair(offset, offset + size);
    }
    if (f.bad)
        return QStringLiteral("archiwum jest uszkodzone albo nie jest archiwum CAB.");
    for (QList<QPair<qint64, qint64>> &r : ranges) {
        std::sort(r.begin(), r.end());
        // Ranges are half-open and sorted by start: [0,100) and [50,80) overlap and are refused,
        // while [0,100) and [100,150) only touch and pass.
        for (qsizetype i = 1; i < r.size(); ++i)
            if (r.at(i).first < r.at(i - 1).second)
                return QStringLiteral("archiwum jest uszkodzone: dwa jego pliki zajmują te same dane.");
    }
    // An empty result means the layout passed every check.
    return QString();
}

} // namespace

CabinetLimits CurrentCabinetLimits()
{
    return limits();
}

void SetCabinetLimits(const CabinetLimits &l)
{
    limits() = l;
}

bool IsPlainFileName(const QString &name)
{
    // Rejects empty names, names over 255 characters and any ".." sequence, so no entry can climb
    // out of a folder.
    if (name.isEmpty() || name.size() > 255 || name.contains(QStringLiteral("..")))
        return false;
    if (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        return false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        // Refuses C0 and C1 control characters and the Unicode line and paragraph separators.
        if (u < 0x20 || (u >= 0x7f && u < 0xa0) || u == 0x2028 || u == 0x2029)
            return false;
        // Path separators and the characters Windows forbids in file names.
        if (QStringLiteral("/\\:<>\"|?*").contains(c))
            return false;
    }
    return true;
}

QString ShownArchiveName(const QString &name)
{
    QString shown;
    // Shows at most 80 characters with control characters replaced by "?"; a 100-character name
    // shows 80 and an ellipsis, HTML-escaped inside Polish quotes.
    for (const QChar c : name.left(80)) {
        const char16_t u = c.unicode();
        shown += (u < 0x20 || (u >= 0x7f && u < 0xa0)) ? QChar(u'?') : c;
    }
    if (name.size() > 80)
        shown += QStringLiteral("…");
    return QStringLiteral("„") + shown.toHtmlEscaped() + QStringLiteral("”");
}

QByteArray BuildCabinet(const QList<CabinetInput> &files)
{
    Owned<GCabCabinet, unref<GCabCabinet>> cabinet(gcab_cabinet_new());
    // The folder is owned by the cabinet once added; until then by this reference.
    Owned<GCabFolder, unref<GCabFolder>> folder(gcab_folder_new(GCAB_COMPRESSION_MSZIP));
    // Lower-cased, so "A.txt" and "a.TXT" count as the same name.
    QSet<QString> names;
    for (const CabinetInput &in : files) {
        if (!IsPlainFileName(in.name))
            throw QorError(QStringLiteral("Niedozwolona nazwa pliku w archiwum: ") + ShownArchiveName(in.name));
        if (names.contains(in.name.toLower()))
            throw QorError(QStringLiteral("Dwa pliki o tej samej nazwie w archiwum: ") + ShownArchiveName(in.name));
        names.insert(in.name.toLower());
        // g_bytes_new copies the data, so the GBytes does not depend on the input list.
        Bytes bytes(g_bytes_new(in.bytes.constData(), gsize(in.bytes.size())));
        Owned<GCabFile, unref<GCabFile>> file(gcab_file_new_with_bytes(in.name.toUtf8().constData(), bytes.get()));
        // An input without a valid time is stamped with the current local time.
        const QDateTime when = in.modified.isValid() ? in.modified : QDateTime::currentDateTime();
        GDateTime *date = g_date_time_new_local(when.date().year(), when.date().month(), when.date().day(),
                                                when.time().hour(), when.time().minute(), when.time().second());
        gcab_file_set_date_time(file.get(), date);
        g_date_time_unref(date);
        gcab_file_set_attributes(file.get(), GCAB_FILE_ATTRIBUTE_ARCH);
        Error error;
        // FALSE: the file is added without recursing into folders.
        if (!gcab_folder_add_file(folder.get(), file.get(), FALSE, nullptr, error.out()))
            throw QorError(QStringLiteral("Nie udało się dodać pliku do archiwum: ") + in.name + QStringLiteral("\r\n")
                           + errorText(error));
    }
    Error error;
    if (!gcab_cabinet_add_folder(cabinet.get(), folder.get(), error.out()))
        throw QorError(QStringLiteral("Nie udało się utworzyć archiwum.\r\n") + errorText(error));
    // A growable in-memory stream; it is closed before its data are read.
    Owned<GOutputStream, unref<GOutputStream>> out(g_memory_output_stream_new_resizable());
    if (!gcab_cabinet_write_simple(cabinet.get(), out.get(), nullptr, nullptr, nullptr, error.out())
        || !g_output_stream_close(out.get(), nullptr, error.out()))
        throw QorError(QStringLiteral("Nie udało się utworzyć archiwum.\r\n") + errorText(error));
    auto *memory = G_MEMORY_OUTPUT_STREAM(out.get());
    // Copies the written bytes out before the stream is released at the end of scope.
    return QByteArray(static_cast<const char *>(g_memory_output_stream_get_data(memory)),
                      qsizetype(g_memory_output_stream_get_data_size(memory)));
}

struct CabinetReader::Impl
{
    QString path;
    QByteArray bytes;
    Owned<GCabCabinet, unref<GCabCabinet>> cabinet;
    QList<GCabFile *> files; // owned by the cabinet, in the order of `entries`
    QList<CabinetEntry> entries;
};

CabinetReader::CabinetReader(const QString &path) : d(std::make_unique<Impl>())
{
    d->path = path;
    const CabinetLimits l = limits();
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        throw QorError(QStringLiteral("Plik nie istnieje!\r\n") + path);
    // The size limit is checked before any byte is read.
    if (info.size() > l.archiveBytes)
        refuse(path, QStringLiteral("plik jest za duży (%1 bajtów) jak na kopię zapasową.").arg(info.size()));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        refuse(path, file.errorString());
    // At most one byte more than the size seen above: a file that grows meanwhile is caught
    // without reserving memory for the largest archive allowed.
    d->bytes = file.read(info.size() + 1);
    if (file.error() != QFileDevice::NoError)
        refuse(path, file.errorString());
    // A file that shrank is refused here too.
    if (d->bytes.size() != info.size())
        refuse(path, QStringLiteral("plik zmienił się w trakcie odczytu."));

    // The stream reads the bytes in place; they live as long as the reader.
    Owned<GInputStream, unref<GInputStream>> in(
        g_memory_input_stream_new_from_data(d->bytes.constData(), gssize(d->bytes.size()), nullptr));
    d->cabinet.p = gcab_cabinet_new();
    Error error;
    if (!gcab_cabinet_load(d->cabinet.get(), in.get(), nullptr, error.out()))
        refuse(path, QStringLiteral("archiwum jest uszkodzone albo nie jest archiwum CAB (") + errorText(error)
                         + QStringLiteral(")."));

    d->files = filesOf(d->cabinet.get());
    // The entry count is checked before any name is decoded.
    if (d->files.size() > l.entries)
        refuse(path, QStringLiteral("archiwum zawiera za dużo plików (%1).").arg(d->files.size()));
    QSet<QString> seen;
    qint64 total = 0;
    for (GCabFile *f : d->files) {
        CabinetEntry e;
        const char *raw = gcab_file_get_name(f);
        // An entry without a name decodes to empty text and is refused as not a plain file name.
        e.name = decodeName(raw ? raw : "", gcab_file_get_attributes(f));
        e.size = gcab_file_get_size(f);
        e.modified = toQDateTime(gcab_file_get_date_time(f));
        if (!IsPlainFileName(e.name))
            refuse(path, QStringLiteral("niedozwolona nazwa pliku w archiwum: ") + ShownArchiveName(e.name)
                             + QStringLiteral(". Nazwa może być tylko zwykłą nazwą pliku, bez folderów."));
        if (seen.contains(e.name.toLower()))
            refuse(path, QStringLiteral("archiwum zawiera dwa pliki o nazwie ") + ShownArchiveName(e.name)
                             + QStringLiteral("."));
        seen.insert(e.name.toLower());
        // Sizes here are the ones the library parsed; layoutProblem below checks them against the
        // raw tables.
        if (e.size > l.entryBytes)
            refuse(path, QStringLiteral("plik %1 w archiwum jest za duży (%2 bajtów).")
                             .arg(ShownArchiveName(e.name))
                             .arg(e.size));
        total += e.size;
        if (total > l.totalBytes)
            refuse(path, QStringLiteral("pliki w archiwum po rozpakowaniu zajęłyby za dużo miejsca (ponad %1 bajtów).")
                             .arg(l.totalBytes));
        d->entries << e;
    }
    // Runs last, over the same bytes, so an archive the library accepted can still be refused.
    if (const QString problem = layoutProblem(d->bytes, l); !problem.isEmpty())
        refuse(path, problem);
}

CabinetReader::~CabinetReader() = default;

const QString &CabinetReader::path() const
{
    return d->path;
}

const QList<CabinetEntry> &CabinetReader::entries() const
{
    return d->entries;
}

int CabinetReader::indexOf(const QString &name) const
{
    // Case-insensitive like the duplicate check, so at most one entry matches.
    for (int i = 0; i < d->entries.size(); ++i)
        if (d->entries.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QList<QByteArray> CabinetReader::extract(const QList<int> &indexes) const
{
    QSet<GCabFile *> wanted;
    for (int i : indexes) {
        // Every index is checked before anything is decompressed; a bad index throws without the
        // archive path.
        if (i < 0 || i >= d->files.size())
            throw QorError(QStringLiteral("Nie znalazłem pliku w archiwum!"));
        wanted.insert(d->files.at(i));
    }
    // Only the wanted entries are decompressed, into memory (no path is given). Their
    // declared sizes passed the limits when the archive was opened.
    const auto keep = [](GCabFile *file, gpointer data) -> gboolean {
        return static_cast<QSet<GCabFile *> *>(data)->contains(file);
    };
    Error error;
    // A repeated index asks for one file once, because wanted is a set.
    if (!gcab_cabinet_extract(d->cabinet.get(), nullptr, keep, nullptr, &wanted, nullptr, error.out()))
        refuse(d->path, QStringLiteral("dane archiwum są uszkodzone (") + errorText(error) + QStringLiteral(")."));
    QList<QByteArray> result;
    for (int i : indexes) {
        GBytes *bytes = gcab_file_get_bytes(d->files.at(i));
        gsize size = 0;
        const void *data = bytes ? g_bytes_get_data(bytes, &size) : nullptr;
        // A missing or short result, including a null GBytes with size 0 for a non-empty entry, is
        // refused.
        if (qint64(size) != d->entries.at(i).size)
            refuse(d->path, QStringLiteral("plik %1 w archiwum jest niekompletny; archiwum jest uszkodzone.").arg(ShownArchiveName(d->entries.at(i).name)));
        // Copies the data out of the GBytes the cabinet file owns.
        result << QByteArray(static_cast<const char *>(data), qsizetype(size));
    }
    return result;
}
