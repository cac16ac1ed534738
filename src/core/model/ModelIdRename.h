#pragma once

#include <QString>

// Renaming a model's ID: the ID is also the name of the model's folder in the project folder
// and the key of its rows in ModelData, so a new ID must be a plain folder name, free in the
// database, and the rows and the folder move together or not at all.
namespace ModelIdRename {

// A name that stays inside the project folder as one folder: not empty, not "." or "..", and
// without separators, quotes, wildcards or control characters.
bool isPlainFolderName(const QString& id);
// ModelData rows that carry the ID (the ID bound as a parameter); -1 when the file cannot be read.
int storedRowCount(const QString& projectPath, const QString& id);

struct Outcome {
    bool renamed = false;
    bool folderMoved = false;  // the old folder now carries the new name
    QString message;           // what went wrong, for the person
};

// Moves the rows of oldId to newId and, when moveFolder is set, the model folder of oldId in
// projectFolder to newId first. A failed update puts the folder back under its old name.
Outcome rename(const QString& projectPath, const QString& projectFolder, const QString& oldId, const QString& newId,
               bool moveFolder);

}  // namespace ModelIdRename
