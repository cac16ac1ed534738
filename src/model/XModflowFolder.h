#pragma once

#include "tree/XFolder.h"

// Top-level folder "Models" of the model items.
// A least folder: it keeps its place, icon and stored states; its items come with their own
// subsystem, and until then it loads nothing.
class XModflowFolder : public XFolder
{
    Q_OBJECT

public:
    XModflowFolder(XObjectList* tree, const QString& text);

    QString getClassName() const override { return QStringLiteral("XModflowFolder"); }
    void loadItem(const QString&) override {}
};
