#pragma once

#include "tree/XFolder.h"

// Top-level folder "Raster Maps" of the georeferenced images.
// A least folder: it keeps its place, icon and stored states; its items come with their own
// subsystem, and until then it loads nothing.
class XRasterMapFolder : public XFolder
{
    Q_OBJECT

public:
    XRasterMapFolder(XObjectList* tree, const QString& text);

    QString getClassName() const override { return QStringLiteral("XRasterMapFolder"); }
    void loadItem(const QString&) override {}
};
