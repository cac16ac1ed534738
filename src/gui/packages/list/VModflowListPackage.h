#pragma once

#include "gui/packages/base/VModflowPackage.h"

// The cells of a list package (wells, flow and head boundaries) each as a square of its own,
// cells at one position drawn over each other.
class VModflowListPackage : public VModflowPackage
{
public:
    using VModflowPackage::VModflowPackage;

    QString className() override { return QStringLiteral("VModflowListPackage"); }
    void BuildPlanActors() override;
};
