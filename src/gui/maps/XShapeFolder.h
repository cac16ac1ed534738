#pragma once

#include "gui/tree/XFolder.h"

// Top-level folder "Shapefiles": the shapefile layers of the map, each an XShapeItem; its
// expanded and on states are the project's.
class XShapeFolder : public XFolder
{
    Q_OBJECT

public:
    XShapeFolder(XObjectList* tree, const QString& text);

    QString getClassName() const override { return QStringLiteral("XShapeFolder"); }
    void showContextMenu() override;
    void loadItem(const QString& key) override;

public slots:
    void AddXItem() override { AddOfflineXItem(); }
    void AddOfflineXItem();
};
