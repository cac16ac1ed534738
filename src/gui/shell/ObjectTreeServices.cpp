/*
 * Builds the top-level folders of an object tree and empties tree and docks when a project closes.
 * Nothing here runs by itself: install() stores the two functions in hooks, and the work is done
 * when a hook is called. The closing part reaches the tree, docks and selection through the
 * GAppData it is handed, and the tree's folders themselves outlive it.
 */
#include "gui/shell/ObjectTreeServices.h"

#include "gui/app/GAppData.h"
#include "gui/app/InterfaceGlobals.h"
#include "gui/app/ProjectObjectsCloser.h"
#include "gui/maps/XCaptionFolder.h"
#include "gui/maps/XOSMFolder.h"
#include "gui/maps/XRasterMapFolder.h"
#include "gui/maps/XShapeFolder.h"
#include "gui/model/ModelSelection.h"
#include "core/model/StoredRowsKept.h"
#include "gui/model/XModflowFolder.h"
#include "gui/tree/XFolder.h"
#include "gui/tree/XImageFolder.h"
#include "gui/app/ShellParts.h"
#include "gui/tree/XObjectList.h"
#include "gui/tree/XPropertyDockWindow.h"
#include "gui/tree/XSettingDockWindow.h"
#include "gui/tree/XViewFolder.h"

#include <QIcon>

namespace {

// A project whose document names no base maps gets the default list.
XOSMFolder* baseMapFolder(XObjectList* tree)
{
    auto* folder = new XOSMFolder(tree, "Base Maps");
    // Without gAppData the folder is made all the same, just unconnected. The folder is the
    // receiver, so Qt drops the connection when it is deleted.
    if (gAppData)
        QObject::connect(gAppData, &GAppData::defaultBaseMapsRequested, folder, &XOSMFolder::LoadDefaultLayers);
    return folder;
}

QList<XFolder*> topLevelFolders(XObjectList* tree)
{
    struct FolderSpec {
        XFolder* folder;
        const char* icon;
        bool on;
    };
    // The folders are created in the order written here, and the returned list keeps that order.
    const FolderSpec specs[] = {
        {new XViewFolder(tree, "Views"), ":/images/view.png", false},
        {new XCaptionFolder(tree, "Captions"), ":/images/gv/caption.png", false},
        {new XImageFolder(tree, "Image Overlays"), ":/images/landsat16.png", true},
        {new XRasterMapFolder(tree, "Raster Maps"), ":/images/raster.png", true},
        {baseMapFolder(tree), ":/images/roadsign16.png", true},
        {new XShapeFolder(tree, "Shapefiles"), ":/images/shapefile.png", false},
        {new XModflowFolder(tree, "Models"), ":/images/modflow16.png", false},
    };
    QList<XFolder*> folders;
    for (const FolderSpec& spec : specs) {
        spec.folder->setIcon(0, QIcon(spec.icon));
        // Folders marked false are not switched off; they keep the state their constructor gave
        // them.
        if (spec.on)
            spec.folder->setOn(true);
        folders.append(spec.folder);
    }
    return folders;
}

void closeProjectObjects(GAppData& data)
{
    // Selection and docks let go first, while the objects they may refer to still exist.
    if (data.objectTree)
        data.objectTree->shellParts().selection.clear();
    if (auto* dock = qobject_cast<XSettingDockWindow*>(data.settingDock))
        dock->setWidget(nullptr);
    if (auto* dock = qobject_cast<XPropertyDockWindow*>(data.propertyDock))
        dock->setWidget(nullptr);
    {
        // The stored data of the removed objects stays in the project file.
        const StoredRowsKept kept;
        // The inner block ends the life of `kept` right after the deletions, so it covers them and
        // nothing later.
        if (data.objectTree)
            for (XFolder* folder : data.objectTree->folders())
                folder->deleteAllChildren();
    }

    // The states are reset before the tree restores from them, so the closed project's states are
    // not applied again.
    data.folderStates = TreeFolderStates();
    if (data.objectTree)
        data.objectTree->restoreFolderStates();
}

}  // namespace

namespace ObjectTreeServices {

void install()
{
    XObjectList::folderMaker() = topLevelFolders;
    projectObjectsCloser() = closeProjectObjects;
}

}  // namespace ObjectTreeServices
