#pragma once

#include <QList>
#include <QString>

class ZObjectData;

// What the project commands need of the object tree: the objects to store, in tree order, and
// a way to hand it the objects of a project being opened.
class ZProjectContents
{
public:
    virtual ~ZProjectContents() = default;

    // Child items of every top-level folder that is stored (whose skip flag is clear), in tree
    // order; null for an item without a data object.
    virtual QList<QList<ZObjectData*>> storedFolders() = 0;
    // Passes a stored object's key to the first stored folder of its type, which creates the
    // item and the object and lets the object read its row; unknown types are skipped.
    virtual void addObject(const QString& key, const QString& dataType) = 0;
    // Quiets the tree while a project loads.
    virtual void setSignalsBlocked(bool blocked) = 0;
};
