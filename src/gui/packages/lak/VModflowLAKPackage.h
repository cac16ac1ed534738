#pragma once

#include "gui/packages/base/VModflowPackage.h"

// The lake cells on the map. Unlike the other packages' drawings it loads the lake data of the
// model's current period, layer and species at every update (the display cells of every layer
// come with it) and lets it go again unless the package is being edited.
class VModflowLAKPackage : public VModflowPackage
{
public:
    explicit VModflowLAKPackage(ZModflowPackage& package, XItem* item = nullptr, MapView* view = nullptr);
    VModflowLAKPackage(ZModflowPackage& package, MapView* view) : VModflowLAKPackage(package, nullptr, view) {}

    QString className() override { return QStringLiteral("VModflowLAKPackage"); }
    bool Update(bool render) override;
};
