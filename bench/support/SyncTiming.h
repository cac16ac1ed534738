#pragma once

#include <sqlite3.h>

#include <atomic>
#include <ctime>

// The wall time the process's SQLite connections spend waiting for the disk: every sync of a
// database or journal file (fdatasync or fsync) and every deletion of a journal, which syncs
// its folder. A bench program installs it once, before any connection opens, as the default
// file system of SQLite (the program's connections and the bare sides' alike use the default);
// it hands every call on to the system's own and only times those two.
namespace sync_timing {

inline std::atomic<long long>& waitedNanoseconds()
{
    static std::atomic<long long> total{0};
    return total;
}

// The seconds spent in syncs and journal deletions so far.
inline double waitedSeconds()
{
    return 1e-9 * double(waitedNanoseconds().load());
}

inline long long monotonicNanoseconds()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

template <class Call>
int timed(Call&& call)
{
    const long long start = monotonicNanoseconds();
    const int result = call();
    waitedNanoseconds() += monotonicNanoseconds() - start;
    return result;
}

// An open file: the system's file follows this header in the same allocation.
struct TimedFile
{
    sqlite3_file base;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

inline sqlite3_file* realOf(sqlite3_file* file)
{
    return reinterpret_cast<TimedFile*>(file)->real();
}

inline sqlite3_vfs*& systemVfs()
{
    static sqlite3_vfs* vfs = nullptr;
    return vfs;
}

inline const sqlite3_io_methods* timedMethods(int version)
{
    static sqlite3_io_methods methods = [] {
        sqlite3_io_methods m{};
        m.xClose = [](sqlite3_file* f) { return realOf(f)->pMethods->xClose(realOf(f)); };
        m.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return realOf(f)->pMethods->xRead(realOf(f), b, n, o); };
        m.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
            return realOf(f)->pMethods->xWrite(realOf(f), b, n, o);
        };
        m.xTruncate = [](sqlite3_file* f, sqlite3_int64 s) { return realOf(f)->pMethods->xTruncate(realOf(f), s); };
        m.xSync = [](sqlite3_file* f, int flags) { return timed([&] { return realOf(f)->pMethods->xSync(realOf(f), flags); }); };
        m.xFileSize = [](sqlite3_file* f, sqlite3_int64* s) { return realOf(f)->pMethods->xFileSize(realOf(f), s); };
        m.xLock = [](sqlite3_file* f, int l) { return realOf(f)->pMethods->xLock(realOf(f), l); };
        m.xUnlock = [](sqlite3_file* f, int l) { return realOf(f)->pMethods->xUnlock(realOf(f), l); };
        m.xCheckReservedLock = [](sqlite3_file* f, int* r) { return realOf(f)->pMethods->xCheckReservedLock(realOf(f), r); };
        m.xFileControl = [](sqlite3_file* f, int op, void* a) { return realOf(f)->pMethods->xFileControl(realOf(f), op, a); };
        m.xSectorSize = [](sqlite3_file* f) { return realOf(f)->pMethods->xSectorSize(realOf(f)); };
        m.xDeviceCharacteristics = [](sqlite3_file* f) { return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f)); };
        m.xShmMap = [](sqlite3_file* f, int r, int s, int e, void volatile** p) {
            return realOf(f)->pMethods->xShmMap(realOf(f), r, s, e, p);
        };
        m.xShmLock = [](sqlite3_file* f, int o, int n, int fl) { return realOf(f)->pMethods->xShmLock(realOf(f), o, n, fl); };
        m.xShmBarrier = [](sqlite3_file* f) { realOf(f)->pMethods->xShmBarrier(realOf(f)); };
        m.xShmUnmap = [](sqlite3_file* f, int d) { return realOf(f)->pMethods->xShmUnmap(realOf(f), d); };
        m.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return realOf(f)->pMethods->xFetch(realOf(f), o, n, p); };
        m.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) { return realOf(f)->pMethods->xUnfetch(realOf(f), o, p); };
        return m;
    }();
    // The system's files of an older version lack the later members: say so, as they do.
    static sqlite3_io_methods byVersion[4];
    byVersion[version] = methods;
    byVersion[version].iVersion = version;
    return &byVersion[version];
}

inline int timedOpen(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    TimedFile* timedFile = reinterpret_cast<TimedFile*>(file);
    timedFile->base.pMethods = nullptr;
    const int result = systemVfs()->xOpen(systemVfs(), name, timedFile->real(), flags, outFlags);
    if (timedFile->real()->pMethods)
        timedFile->base.pMethods = timedMethods(timedFile->real()->pMethods->iVersion);
    return result;
}

// Installs the timing as SQLite's default file system, once; true when it is in place.
inline bool install()
{
    static const bool installed = [] {
        systemVfs() = sqlite3_vfs_find(nullptr);
        if (!systemVfs())
            return false;
        static sqlite3_vfs vfs = *systemVfs();  // its other calls, and its own data, as they are
        vfs.zName = "sync-timed";
        vfs.szOsFile = int(sizeof(TimedFile)) + systemVfs()->szOsFile;
        vfs.xOpen = timedOpen;
        vfs.xDelete = [](sqlite3_vfs*, const char* name, int syncFolder) {
            return timed([&] { return systemVfs()->xDelete(systemVfs(), name, syncFolder); });
        };
        vfs.xAccess = [](sqlite3_vfs*, const char* name, int flags, int* result) {
            return systemVfs()->xAccess(systemVfs(), name, flags, result);
        };
        vfs.xFullPathname = [](sqlite3_vfs*, const char* name, int size, char* out) {
            return systemVfs()->xFullPathname(systemVfs(), name, size, out);
        };
        return sqlite3_vfs_register(&vfs, 1) == SQLITE_OK;
    }();
    return installed;
}

}  // namespace sync_timing
