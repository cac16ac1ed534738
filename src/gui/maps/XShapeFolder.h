#pragma once

#include "tree/XFolder.h"

// Top-level folder "Shapefiles".
// A least folder: it keeps its place, icon and stored states; its items come with their own
// subsystem, and until then it loads nothing.
class XShapeFolder : public XFolder
{
    Q_OBJECT

public:
    XShapeFolder(XObjectList* tree, const QString& text);

    QString getClassName() const override { return QStringLiteral("XShapeFolder"); }
    void loadItem(const QString&) override {}
};
