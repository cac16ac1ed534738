/*
 * Checks a proposed model ID, counts the rows that carry it, and renames folder and rows. The
 * rename repeats neither check, so a caller runs both on the new ID first.
 */
#include "core/model/ModelIdRename.h"

#include "core/storage/ZDatabase.h"
#include "core/files/ProjectPaths.h"

#include <QDir>

namespace ModelIdRename {

namespace {

const char* const kUpdate = "UPDATE ModelData SET ModelID = ? WHERE ModelID = ?";

}  // namespace

bool isPlainFolderName(const QString& id)
{
    return ProjectPaths::isPlainName(id);
}

int storedRowCount(const QString& projectPath, const QString& id)
{
    ZDatabase database(projectPath);
    bool ok = false;
    // The count is 0 for a free ID; text that is no number becomes -1, which must not be taken for
    // free.
    const int count =
        database.selectString(QStringLiteral("SELECT count(*) FROM ModelData WHERE ModelID = ?"), {id}).toInt(&ok);
    return ok ? count : -1;
}

Outcome rename(const QString& projectPath, const QString& projectFolder, const QString& oldId, const QString& newId,
               bool moveFolder)
{
    Outcome outcome;
    QDir project(projectFolder);
    if (moveFolder) {
        // The folder goes first because a second move can undo it; a failure here leaves the rows
        // untouched.
        if (!project.rename(oldId, newId)) {
            outcome.message = QStringLiteral("Failed to rename the folder. The folder or its file(s) may be in use.");
            return outcome;
        }
        outcome.folderMoved = true;
    }
    ZDatabase database(projectPath);
    // The bound values follow the statement's placeholders: new ID first, then old.
    if (!database.execute(QLatin1String(kUpdate), {newId, oldId})) {
        outcome.message =
            QStringLiteral("Failed to rename the Model ID in the database with the following statement\n%1").arg(QLatin1String(kUpdate));
        // The folder follows the rows: both keep the old name.
        if (outcome.folderMoved && project.rename(newId, oldId))
            outcome.folderMoved = false;
        // If the move back failed, folderMoved stays true while renamed is false, which tells the
        // caller that folder and rows now differ.
        return outcome;
    }
    outcome.renamed = true;
    return outcome;
}

}  // namespace ModelIdRename
