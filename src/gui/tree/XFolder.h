#pragma once

#include "gui/tree/XItem.h"

class XObjectList;
struct TreeFolderStates;

// Top-level entry of the table of contents holding the saved objects of one object type. It
// has no data object or visual; show, hide, refresh and removal pass on to its children. A
// folder whose states belong to the project names its slot in its tree's folder states, and its
// expanded and on states are recorded there and restored from there.
class XFolder : public XItem
{
    Q_OBJECT

public:
    XFolder(XObjectList* tree, const QString& text);
    ~XFolder() override;

    QString getClassName() const override;
    void refreshShownVisuals() override;
    void showSettings() override;
    void setExpanded(bool open) override;
    void setVisible(bool on, bool render) override;
    void restoreFolderState() override;

    // Creates the item of the stored object with database key `key` as a child.
    virtual void loadItem(const QString& key) = 0;

    QString typeName;

protected:
    // Slot in the tree's folder states; -1 for a folder whose states are not stored.
    int m_stateSlot = -1;
    // The tree's folder states when this folder's are stored there; null otherwise.
    TreeFolderStates* storedStates() const;
    // The standard folder menu: the add entry (when given), then show, hide and remove all.
    void showFolderMenu(const QString& addText);
    // Puts a freshly made child in place, or deletes it when it was not created.
    bool adoptNewChild(XItem* child, bool makeCurrent);
};
