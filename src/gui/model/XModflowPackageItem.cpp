/*
 * Ties one tree row to one package of a model, so that drawing, switching, exporting and removing
 * the package go through the row. attachPackage adopts the package first and builds its display
 * afterwards, because adoptPackage sets the ownership in m_pData, the check box and the
 * registration with the model item. The commands do nothing without a package; those that change
 * it also refuse while it is in edit and ask the user first, and activation and deactivation then
 * share applyActive. Whatever package m_pData still holds when the item is destroyed is deleted
 * with it.
 */
#include "gui/model/XModflowPackageItem.h"

#include "gui/widgets/FileChoices.h"
#include "gui/canvas/MapView.h"
#include "gui/model/ModelSelection.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "core/model/ModelParts.h"
#include "core/model/PackageShapes.h"
#include "core/model/ZModflowPackage.h"
#include "core/project/ProjectChangeKept.h"
#include "core/app/XEnum.h"
#include "core/interaction/UserInteraction.h"
#include "gui/canvas/VObject.h"
#include "core/model/ZModflowPackageDisplay.h"
#include "gui/tree/XObjectList.h"

#include <QIcon>
#include <QMenu>

XModflowPackageItem::XModflowPackageItem(XModflowItem* modelItem, XItem* parent, const QString& caption)
    : XItem(parent, caption), m_modelItem(modelItem), m_model(modelItem ? modelItem->model() : nullptr)
{
}

ModelPackageSet* XModflowPackageItem::modelPackages() const
{
    return m_model ? packagesOf(m_model) : nullptr;
}

XModflowPackageItem::~XModflowPackageItem()
{
    m_bDestroying = true;
    if (ZModflowPackage* owned = package()) {
        // Both links are cut before the delete, so that code run by the package's destruction
        // finds neither this item nor the package through them.
        owned->m_pItem = nullptr;
        m_pData = nullptr;
        delete owned;
    }
    deleteTables();
}

ZModflowPackage* XModflowPackageItem::package() const
{
    return ZObjectData::packageOf(m_pData);
}

void XModflowPackageItem::attachPackage(ZModflowPackage* package, bool opened, bool redrawNew,
                                        const std::function<XPropertyTableWidget*()>& makeSettingTable)
{
    if (!package)
        return;
    package->setItem(this);
    adoptPackage(package);
    auto* visual = dynamic_cast<VObject*>(&package->display());
    if (!visual || !visual->Update(false)) {
        // Ownership is given up before the delete; with m_pData still set, the item's destructor
        // would delete the package a second time.
        releasePackage();
        delete package;
        return;
    }
    m_pVisual = visual;
    // A reopened package whose row is hidden is not shown here, and a reopened one gets
    // Show(false) whatever redrawNew says.
    if (!opened || isVisibleInTree())
        visual->Show(redrawNew && !opened);
    if (XPropertyTableWidget* table = makeSettingTable ? makeSettingTable() : nullptr)
        m_pSettingTable = table;
    if (modelItem())
        m_pPropertyTable = modelItem()->propertyTable();
    if (opened)
        setDisabled(!package->Active);
    else
        setOnUpwards(true);
}

void XModflowPackageItem::adoptPackage(ZModflowPackage* package)
{
    // A null package leaves the item without data and the rest of the row as it was.
    m_pData = package;
    if (!package)
        return;
    package->m_pItem = this;
    setFlags(flags() | Qt::ItemIsUserCheckable);
    // The item takes the package's state: the check it is given is no change of the project.
    {
        const ProjectChangeKept kept(session());
        setCheckState(0, package->Active ? Qt::Checked : Qt::Unchecked);
    }
    setDisabled(!package->Active);
    if (m_modelItem)
        m_modelItem->SetPackageItem(package->m_Type, this);
    m_bCreated = true;
}

void XModflowPackageItem::releasePackage()
{
    m_pData = nullptr;
}

bool XModflowPackageItem::isInEdit() const
{
    return m_model && m_pData && m_model->packageSet().editingData == m_pData;
}

bool XModflowPackageItem::isRemovable() const
{
    return m_pData && m_pData->m_bRemovable;
}

void XModflowPackageItem::updateGageActivity()
{
    ZModflowPackage* gage = m_model ? m_model->packageSet().typedPackage(PackageKind::GAGE) : nullptr;
    if (!gage)
        return;
    const ZModflowPackage* sfr = m_model->packageSet().typedPackage(PackageKind::SFR2);
    const ZModflowPackage* lak = m_model->packageSet().typedPackage(PackageKind::LAK);
    // A package that the model lacks counts as inactive: with no SFR2 and an active LAK, GAGE
    // becomes active; with both off it goes off.
    gage->Active = (sfr && sfr->Active) || (lak && lak->Active);
}

void XModflowPackageItem::applyActive(bool active)
{
    // Callers must have checked package(), since it is used here without a test. The flag is set
    // before the menus are announced and the row is updated, so whatever reads it from there on
    // finds the new state.
    ZModflowPackage* own = package();
    own->Active = active;
    if (own->m_Type == XEnum::MDT_MNW2 && m_model)
        if (ZModflowPackage* companion = m_model->packageSet().GetPackageByKey(modelDataTypeName(XEnum::MDT_MNWI)))
            companion->Active = active;
    if (ModelSelection* selection = modelSelection())
        selection->announceModelMenusChanged(m_modelItem);
    if (m_model)
        m_model->MarkPackagesModified(own->m_Type);
    setCheckState(0, active ? Qt::Checked : Qt::Unchecked);
    setDisabled(!active);
    updateObject(false);
    updateGageActivity();
}

void XModflowPackageItem::activatePackage()
{
    if (!package() || isInEdit())
        return;
    if (!UserInteraction::askYesNo(QStringLiteral("Activate the selected package?")))
        return;
    applyActive(true);
}

void XModflowPackageItem::deactivatePackage()
{
    if (!package() || isInEdit() || !isRemovable())
        return;
    if (!UserInteraction::askYesNo(QStringLiteral("Deactivate the selected package?")))
        return;
    applyActive(false);
}

void XModflowPackageItem::removePackage()
{
    ZModflowPackage* own = package();
    if (!own || isInEdit() || !isRemovable())
        return;
    if (!UserInteraction::askYesNo(QStringLiteral("Proceed to remove the selected package and delete its data?")))
        return;
    if (m_model)
        m_model->MarkPackagesModified(own->m_Type);
    own->clearData();
    if (ModelSelection* selection = modelSelection())
        selection->announceModelMenusChanged(m_modelItem);
    hideObject(true);
    if (mapView() && mapView()->highlightOwner == static_cast<QObject*>(this))
        dropHighlight(true);
    removeDataFromDatabase();
    // The destructor deletes the package as well, and no member may be touched after this line,
    // here or in a caller.
    delete this;
}

void XModflowPackageItem::ExportToShapefile()
{
    ZModflowPackage* exported = package();
    if (!exported)
        return;
    const QString fileName = FileChoices::saveShapefile();
    if (fileName.isEmpty())
        return;
    // A package with shapes exports those; one without them falls back to its cells.
    if (PackageShapes* shapes = exported->shapes())
        shapes->ExportToShapefile(fileName);
    else
        exported->ExportCellsToShapefile(fileName);
}

void XModflowPackageItem::showContextMenu()
{
    QMenu menu(treeWidget());
    if (isRemovable() && !isInEdit()) {
        if (isDisabled()) {
            menu.addAction(QIcon(":/images/activate.png"), "Activate Package", this,
                           &XModflowPackageItem::activatePackage)
                ->setToolTip("Activate this package.");
        } else {
            menu.addAction(QIcon(":/images/deactivate.png"), "Deactivate Package", this,
                           &XModflowPackageItem::deactivatePackage)
                ->setToolTip("Deactivate this package.");
        }
        menu.addAction(QIcon(":/images/remove.png"), "Remove Package", this, &XModflowPackageItem::removePackage)
            ->setToolTip("Remove this package and erase its data.");
        menu.addSeparator();
    }
    if (package() && package()->m_bShapefileExport)
        menu.addAction(QIcon(":/images/export.png"), "Export to Shapefile", this, &XModflowPackageItem::ExportToShapefile);
    menu.setToolTipsVisible(true);
    // The entry chosen may be Remove Package, which deletes this item, so nothing that uses the
    // item may follow.
    XObjectList::execMenu(menu);
}
