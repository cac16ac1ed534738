#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

class ZDatabase;
class ZObjectData;

// The project file's side of opening and saving, free of widgets: the format checks, the rows
// read at open, the all-or-nothing write of the objects' descriptions and the store copy that
// lets a close without saving put the file back as it was at the last save.
class ZProjectFile
{
public:
    struct VersionRows {
        QString magic;
        QString version;
        QString numberOfItems;
        QString dataStreamVersion;
    };

    // Outcome of the format check of a file about to be opened.
    enum class Format {
        Project,           // tables present, magic number right
        OlderProject,      // the same, in the older layout that opening converts
        InvalidTables,     // an SQLite file without the project tables
        NotProject,        // no SQLite file, or the magic number is wrong
        Damaged,           // an SQLite file that cannot be read (truncated, its pages broken)
        Refused            // a project that would reach outside its folder or run code of its own
    };

    static VersionRows readVersionRows(ZDatabase& database);
    // Reads the file without changing it (ProjectFileInspection).
    static Format checkFormat(const QString& path);

    // Readies an opened file for editing: a fresh backup array table and, for a file of the
    // older layout, its stored arrays as the array table.
    static void prepareForEditing(ZDatabase& database);

    // The stored objects in load order: (key, type name) by position.
    static QList<QPair<QString, QString>> storedObjects(ZDatabase& database);

    struct SaveRequest {
        QString versionText;       // the program's version, written as "Version Number"
        // Child items of the stored top-level folders in tree order; null where an item has no
        // data object (it still takes a position).
        QList<QList<ZObjectData*>> folders;
        bool compact = false;
        // Writes the project's global data row into the temporary object table.
        std::function<bool(ZDatabase&)> writeGlobalData;
        // Called after every item and after the swap, with the work done so far (in tree items).
        std::function<void(int done, int total)> progress;
    };

    struct SaveResult {
        bool saved = false;
        int numberOfItems = 0;
        QStringList failedObjects;  // display names of objects whose description failed
    };

    static int countItems(const QList<QList<ZObjectData*>>& folders);

    // Writes every object's description into fresh temporary tables and swaps them in for the
    // object and version tables in one transaction, only when every object wrote: the file then
    // holds either the previous save or this one, also when the program dies in between.
    static SaveResult writeDescriptions(const QString& path, const SaveRequest& request);

    // "<project path>.Store.<key>": (re)made beside the project; the held path is reused when
    // given. Empty when the copy failed.
    static QString makeStoreCopy(const QString& projectPath, const QString& heldStorePath,
                                 const std::function<QString()>& newKey);
    // Puts the store copy back in place of the project file through a temporary file, and
    // deletes the store copy only once the project file holds it.
    static bool restoreStoreCopy(const QString& projectPath, const QString& storePath);
};
