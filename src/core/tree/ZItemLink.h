#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class ZModflowData;
class ZModflowPackage;
class ZObjectData;

// The table-of-contents entry that shows a data object, as the object sees it: its check and
// expansion states (kept in the object's document), its caption, and a refresh after the
// object changed. The interface's tree items implement it.
class ZItemLink
{
public:
    virtual ~ZItemLink() = default;

    virtual bool isOn() const = 0;
    virtual void setOn(bool on) = 0;
    virtual bool isExpanded() const = 0;
    virtual void setExpanded(bool expand) = 0;
    virtual void updateObject(bool) = 0;
    virtual QString caption() const = 0;
    virtual void setCaption(const QString& text) = 0;
    virtual ZObjectData* getData() const = 0;
    // Whether the entry can be used (a switched-off package's entry cannot).
    virtual void setEnabled(bool /*enabled*/) {}
};

// What a model object asks of the tree item of its model: the entries below it with their data,
// its fixed child folders, the re-creation of stored child items, and the notice that a data
// array's cells changed.
class ZModelTreeLink
{
public:
    virtual ~ZModelTreeLink() = default;

    virtual ZItemLink* itemLink() = 0;
    // Ids of the project's other models (a new model's id must differ from them).
    virtual QStringList siblingModelIds() const = 0;
    // The item takes the new model object as its data.
    virtual void adoptModel(ZModflowData* model) = 0;
    virtual QList<ZItemLink*> subtreeLinks() const = 0;
    virtual ZItemLink* childFolderLink(const QString& key) const = 0;
    virtual void RestoreChildItem(const QString& typeKey, const QString& key) = 0;
    // The maps drawn from an array (by its key) draw it again. The model and its packages do
    // not call this nor ShowData: they say what changed through the model's notices
    // (ModelNotices), which the item listens to.
    virtual void EmitCellDataChanged(const QString& name) = 0;
    // Opens the log of a data check for the person to review.
    virtual void ShowCheckLogFile(const QString& /*logPath*/) {}
    // Shows the model's data of a cell (a 3-D index; -1 the current cell) again, after values
    // changed.
    virtual void ShowData(int /*cellIndex*/) {}

    // Keys of the model's child folders, in the order of the model document.
    static QStringList folderKeys();
};
