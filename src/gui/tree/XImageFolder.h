#pragma once

#include "gui/tree/XFolder.h"

// Top-level folder "Image Overlays": pictures laid over the map view.
class XImageFolder : public XFolder
{
    Q_OBJECT

public:
    XImageFolder(XObjectList* tree, const QString& text);

    QString getClassName() const override { return QStringLiteral("XImageFolder"); }
    void showContextMenu() override;
    void loadItem(const QString& key) override;

public slots:
    void AddXItem() override;
};
