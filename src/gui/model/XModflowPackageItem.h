#pragma once

#include "gui/tree/XItem.h"

#include <functional>

class ModelPackageSet;
class XModflowItem;
class XPropertyTableWidget;
class ZModflowData;
class ZModflowPackage;

// The tree item of one package of a model, under the model's "Packages" folder. It owns the
// package (and through it the package's display) and its setting table, and offers the package
// commands of the tree: activate, deactivate, remove and export to a shapefile. The item of each package type derives
// from it and sets up its package, caption and table.
class XModflowPackageItem : public XItem
{
    Q_OBJECT

public:
    XModflowPackageItem(XModflowItem* modelItem, XItem* parent, const QString& caption);
    ~XModflowPackageItem() override;

    QString getClassName() const override { return QStringLiteral("XModflowPackageItem"); }
    void showContextMenu() override;

    // Links the package and the item both ways, makes the row follow the package's active flag
    // and registers the item with its model item.
    void adoptPackage(ZModflowPackage* package);
    // The package goes with its model: the item no longer owns it.
    void releasePackage();
    ZModflowPackage* package() const;
    XModflowItem* modelItem() const { return m_modelItem; }

protected:
    // The packages of the item's model; null without a model.
    ModelPackageSet* modelPackages() const;
    // Takes a package made for this item and draws it; the package is deleted when its display
    // cannot be built. A reopened item shows it only where its row is visible and follows its
    // active flag; a new one is shown (redrawn at once when redrawNew) and turns its row on.
    // makeSettingTable gives the item's setting table, or null for none.
    void attachPackage(ZModflowPackage* package, bool opened, bool redrawNew,
                       const std::function<XPropertyTableWidget*()>& makeSettingTable);

protected slots:
    void activatePackage();
    void deactivatePackage();
    void removePackage();
    virtual void ExportToShapefile();

private:
    bool isInEdit() const;
    bool isRemovable() const;
    // Switches the package (and MNW2's companion MNWI) on or off and refreshes what follows it.
    void applyActive(bool active);
    void updateGageActivity();

    XModflowItem* m_modelItem;
    ZModflowData* m_model;
};
