#pragma once

#include "gui/tree/XFolder.h"

#include <QList>

class XOSMItem;

// Top-level folder "Base Maps" of the web base-map layers (geographic projects only; it is
// disabled in Cartesian ones). It makes layers from the application's catalogue, re-creates the
// stored ones, applies the catalogue dialog, and stops, refreshes and clears all layers at once.
class XOSMFolder : public XFolder
{
    Q_OBJECT

public:
    XOSMFolder(XObjectList* tree, const QString& text);

    QString getClassName() const override { return QStringLiteral("XOSMFolder"); }
    void setExpanded(bool open) override;
    void setVisible(bool on, bool render) override;
    void restoreFolderState() override;
    void removeAllChildren() override;
    void refreshShownChildren() override;
    void showContextMenu() override;
    void loadItem(const QString& key) override;

    // Sets the stop flag of every switched-on layer's tiles.
    void SetStopLoading(bool stop);
    // True while a switched-on layer runs its tile loop: project commands and closing wait.
    bool IsLoadingTiles() const;
    void LoadDefaultLayers();
    void RefreshLayers();
    void ClearLayers();
    XOSMItem* findLayer(const QString& id) const;
    bool hasCheckedLayer() const;
    QList<XOSMItem*> layers() const;
    // Brings the layers in line with the catalogue as the catalogue dialog left it.
    void applyCatalogue();

public slots:
    void ManageMaps();

private:
    XOSMItem* addLayer(const QString& id, bool on);
};
