/*
 * Reads, prepares and saves a project's SQLite file, and makes and restores the store copy kept
 * beside it. A save counts the tree items, writes the version rows and every object's description
 * into two temporary tables, then renames those over the real ones inside one batch. Compaction
 * and clean-up follow on a separate connection once the batch has ended. The functions share no
 * state: each works on the database or path it is given, while a save also changes the objects it
 * writes.
 */
#include "core/project/ZProjectFile.h"

#include "core/storage/ProjectFileAccess.h"
#include "core/project/ProjectFileInspection.h"
#include "core/storage/ZDatabase.h"
#include "core/tree/ZObjectData.h"
#include "core/storage/ZProjectFormat.h"
#include "core/values/XDataStream.h"

#include <QFile>
#include <QFileInfo>

namespace {

const char* const kTempObjects = "tempObjects";
const char* const kTempVersionControl = "tempVersionControl";
const char* const kOlderArrayTable = "ModelDataStore";
const char* const kBackupArrayTable = "ModelDataBackup";

QString versionValue(ZDatabase& database, const char* key)
{
    QString value;
    database.selectValue(ZDatabase::VersionControlTable, key, "Data", value);
    return value;
}

}  // namespace

ZProjectFile::VersionRows ZProjectFile::readVersionRows(ZDatabase& database)
{
    // The values fill VersionRows by position, so their order must follow the order of its fields.
    return {versionValue(database, "Magic Number"), versionValue(database, "Version Number"),
            versionValue(database, "Number of Items"), versionValue(database, "QDataStreamVersion")};
}

ZProjectFile::Format ZProjectFile::checkFormat(const QString& path)
{
    return ProjectFileInspection(path).format();
}

void ZProjectFile::prepareForEditing(ZDatabase& database)
{
    // Dropped before it is created, so that editing starts with an empty backup table whatever an
    // earlier session left.
    database.dropTable(kBackupArrayTable);
    database.createModelDataTable(kBackupArrayTable);
    // The current array table has to go first, because SQLite refuses to rename a table to a name
    // in use. A file without the older table keeps its arrays untouched.
    if (database.tableExists(kOlderArrayTable)) {
        database.dropTable(ZDatabase::ModelDataTable);
        database.renameTable(kOlderArrayTable, ZDatabase::ModelDataTable);
    }
}

QList<QPair<QString, QString>> ZProjectFile::storedObjects(ZDatabase& database)
{
    const QStringList keys = database.selectColumn("GuidKey", ZDatabase::ObjectsTable);
    QList<QPair<QString, QString>> objects;
    // The keys' own order in the table does not matter: objectKeysInLoadOrder decides it, and each
    // type is then looked up by its key.
    for (const QString& key : ZProjectFormat::objectKeysInLoadOrder(keys)) {
        QString type;
        database.selectValue(ZDatabase::ObjectsTable, key, "DataType", type);
        objects.append({key, type});
    }
    return objects;
}

int ZProjectFile::countItems(const QList<QList<ZObjectData*>>& folders)
{
    int count = 0;
    for (const QList<ZObjectData*>& folder : folders) {
        for (ZObjectData* object : folder) {
            // An item without a data object adds nothing here, though it still takes a position in
            // the save. Folders {A with 3 tree items, null} and {B with 2} give 5.
            if (object)
                count += object->CountTreeItems();
        }
    }
    return count;
}

namespace {

// The fresh temporary tables with the version rows, and the global data row when asked for.
bool writeTemporaryTables(ZDatabase& database, const ZProjectFile::SaveRequest& request,
                          int numberOfItems)
{
    // Tables left by a save that did not finish would still hold their old rows, so both are
    // dropped first. From here on the first failing step makes ok false and skips the rest.
    database.dropTable(kTempObjects);
    database.dropTable(kTempVersionControl);
    bool ok = database.createObjectTable(kTempObjects) &&
              database.createVersionTable(kTempVersionControl);
    ok = ok && database.writeTextValue(kTempVersionControl, "Magic Number", ZProjectFormat::magicText());
    ok = ok && database.writeTextValue(kTempVersionControl, "Version Number", request.versionText);
    ok = ok && database.writeTextValue(kTempVersionControl, "Number of Items",
                                       QString::number(numberOfItems));
    // The values are always written in the stream format of this program, whatever an opened
    // file's row said.
    ok = ok && database.writeTextValue(kTempVersionControl, "QDataStreamVersion",
                                       QString::number(XDataStream::FormatVersion));
    if (ok && request.writeGlobalData)
        ok = request.writeGlobalData(database);
    return ok;
}

}  // namespace

ZProjectFile::SaveResult ZProjectFile::writeDescriptions(const QString& path,
                                                        const SaveRequest& request)
{
    SaveResult result;
    result.numberOfItems = countItems(request.folders);
    // The 4 are the two report(2) calls, one after the swap and one at the very end. With 10 items
    // the total is 14: the objects bring it to 10, the swap to 12, the end to 14. A failed save
    // skips the swap's share and ends below the total.
    const int total = result.numberOfItems + 4;
    int done = 0;
    auto report = [&](int step) {
        done += step;
        if (request.progress)
            request.progress(done, total);
    };

    bool ok = false;
    {
        // Every write of the save, the swap included, goes into this one transaction: one disk
        // sync per save, and a program that dies inside it leaves the previous tables in place.
        ZDatabase::Batch batch(path);
        // Declared after the batch and so destroyed before it: this connection is gone by the time
        // an uncommitted batch rolls back.
        ZDatabase database(path);
        ok = batch.isOpen() && writeTemporaryTables(database, request, result.numberOfItems);

        int sequence = 1;
        for (const QList<ZObjectData*>& folder : request.folders) {
            for (ZObjectData* object : folder) {
                // The position is taken before the null check, so a missing object leaves a gap:
                // A, null, B get 1, 2 and 3.
                const int position = sequence++;
                if (!object || !ok)
                    continue;
                // These two are set on the live object before it is written, and they stay changed
                // when the save fails later.
                object->m_nSequence = position;
                object->m_qsStorageKey = ZProjectFormat::storageKey(position, object->m_id);
                if (!object->writeXML()) {
                    result.failedObjects.append(object->m_qsDisplayName);
                    break;  // the rest of this folder is skipped; the other folders still write
                }
                report(object->CountTreeItems());
            }
        }
        // When the temporary tables could not be made, no object was tried and failedObjects is
        // empty, so ok has to be tested as well. In the swap each old table is dropped before the
        // temporary one takes its name.
        if (ok && result.failedObjects.isEmpty()) {
            // Checked first: after an error that ended the transaction, the swap's statements
            // would each commit on their own.
            ok = batch.isOpen() &&
                 database.execute(QStringLiteral("DROP TABLE IF EXISTS VersionControl; "
                                                 "ALTER TABLE tempVersionControl RENAME TO VersionControl; "
                                                 "DROP TABLE IF EXISTS Objects; "
                                                 "ALTER TABLE tempObjects RENAME TO Objects; "
                                                 "DROP TABLE IF EXISTS ModelDataStore;")) &&
                 batch.commit();
            report(2);
        } else {
            // What the objects wrote beside their descriptions stays, as it did before batching;
            // the temporary tables go below.
            ok = false;
            batch.commit();
        }
    }  // a batch not committed rolls back here
    // Opened outside the batch's scope because SQLite does not run VACUUM inside a transaction.
    // The temporary tables are dropped before compacting, so their pages are given back too.
    ZDatabase database(path);
    if (!ok) {
        database.dropTable(kTempVersionControl);
        database.dropTable(kTempObjects);
    }
    if (request.compact)
        database.execute(QStringLiteral("VACUUM;"));
    report(2);
    // Compaction has no say in this: the descriptions are already committed when it runs.
    result.saved = ok;
    return result;
}

QString ZProjectFile::makeStoreCopy(const QString& projectPath, const QString& heldStorePath,
                                    const std::function<QString()>& newKey)
{
    auto freshName = [&] { return projectPath + ".Store." + newKey(); };
    // The held path is only a first choice, so the caller must go on with the path returned.
    QString storePath = heldStorePath.isEmpty() ? freshName() : heldStorePath;
    // A file in the way is deleted and its name reused; one that cannot be deleted is left alone
    // and a new key tried, which is checked in turn. If "p.Store.k1" is held open, the copy may go
    // to "p.Store.k2".
    while (QFileInfo::exists(storePath)) {
        const bool removed = ProjectFileAccess::isWritableFile(storePath) && QFile::remove(storePath);
        if (!removed)
            storePath = freshName();
    }
    return ProjectFileAccess::copyOver(projectPath, storePath) ? storePath : QString();
}

bool ZProjectFile::restoreStoreCopy(const QString& projectPath, const QString& storePath)
{
    if (storePath.isEmpty() || !QFileInfo::exists(storePath))
        return false;
    // On failure the store copy is kept, so the last saved state is still there for another
    // attempt.
    if (!ProjectFileAccess::copyOver(storePath, projectPath))
        return false;
    // The project file is already restored at this point, so the result does not depend on the
    // deletion.
    QFile::remove(storePath);
    return true;
}
