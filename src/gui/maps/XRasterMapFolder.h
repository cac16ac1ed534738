#pragma once

#include "gui/tree/XFolder.h"

// Top-level folder "Raster Maps": the georeferenced pictures under the model, each an
// XRasterMapItem; its expanded and on states are the project's.
class XRasterMapFolder : public XFolder
{
    Q_OBJECT

public:
    XRasterMapFolder(XObjectList* tree, const QString& text);

    QString getClassName() const override { return QStringLiteral("XRasterMapFolder"); }
    void showContextMenu() override;
    void loadItem(const QString& key) override;

public slots:
    void AddXItem() override;
};
