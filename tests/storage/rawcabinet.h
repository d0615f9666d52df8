#pragma once
// Archives made with the cabinet library itself, so that a test can store names and sizes
// the program would never write, and patch what the library would not let it write.
#include <QByteArray>
#include <QList>
#include <gtest/gtest.h>

#include <utility>

// GLib names a structure member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <libgcab.h>
#pragma pop_macro("signals")

struct RawEntry
{
    QByteArray name; // UTF-8, stored as it is ("/" becomes "\" in the library)
    QByteArray bytes;
};

// An archive written by the cabinet library with MSZIP, the names exactly as given.
inline QByteArray MakeRawCabinet(const QList<RawEntry> &entries)
{
    GCabCabinet *cabinet = gcab_cabinet_new();
    GCabFolder *folder = gcab_folder_new(GCAB_COMPRESSION_MSZIP);
    for (const RawEntry &e : entries) {
        GBytes *bytes = g_bytes_new(e.bytes.constData(), gsize(e.bytes.size()));
        GCabFile *file = gcab_file_new_with_bytes(e.name.constData(), bytes);
        GDateTime *when = g_date_time_new_local(2026, 3, 7, 10, 11, 12);
        gcab_file_set_date_time(file, when);
        g_date_time_unref(when);
        EXPECT_TRUE(gcab_folder_add_file(folder, file, FALSE, nullptr, nullptr)) << e.name.constData();
        g_object_unref(file);
        g_bytes_unref(bytes);
    }
    EXPECT_TRUE(gcab_cabinet_add_folder(cabinet, folder, nullptr));
    GOutputStream *out = g_memory_output_stream_new_resizable();
    EXPECT_TRUE(gcab_cabinet_write_simple(cabinet, out, nullptr, nullptr, nullptr, nullptr));
    g_output_stream_close(out, nullptr, nullptr);
    auto *memory = G_MEMORY_OUTPUT_STREAM(out);
    const QByteArray result(static_cast<const char *>(g_memory_output_stream_get_data(memory)),
                            qsizetype(g_memory_output_stream_get_data_size(memory)));
    g_object_unref(out);
    g_object_unref(folder);
    g_object_unref(cabinet);
    return result;
}

// The offset of an entry's record in the table of files (its declared size comes first):
// the record ends with the stored name and its zero byte, 16 bytes of fields before it.
inline qsizetype EntryRecordOffset(const QByteArray &cabinet, const QByteArray &storedName)
{
    const qsizetype at = cabinet.indexOf(storedName + '\0', 36);
    return at < 0 ? -1 : at - 16;
}

inline void PutUInt32(QByteArray &bytes, qsizetype at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xff);
}

