/*
 * Takes shape values through the same steps in four methods: the base class's apply, then
 * roundReplacedBoundary() if the values were replaced, then a cell data notice if that returned
 * true. The order matters, since rounding before the base call would miss the values just applied.
 * No method here touches the grid's buffer itself.
 */
#include "core/packages/flow/ZModflowICBOUND.h"

#include "core/app/XEnum.h"
#include "core/tree/ZItemLink.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ModelNotices.h"
#include "core/model/ShapeValueApplication.h"
#include "core/model/ZModflowDiscretization.h"

ZModflowICBOUND::ZModflowICBOUND(const PackageParts& parts, ZItemLink* ownerItem, const QString& displayName, const QString& description,
    double minimum, double maximum)
    : ZModflowAquiferProperty(XEnum::MDT_ICBOUND, parts, ownerItem, displayName, description, 1.0, 0, minimum, maximum,
                              QString(), true)
{
}

void ZModflowICBOUND::ApplyPolygonData(int code)
{
    WaitScope wait;
    ZModflowAquiferProperty::ApplyPolygonData(code);
    // Replace is the one code that leads to rounding here; after another code the values stay as
    // the base class left them.
    if (code == ShapeValueApplication::Replace && roundReplacedBoundary())
        RefreshBoundaryDisplay();
}

void ZModflowICBOUND::ApplyAllPolygonData(int code, const ZModflowShapeCells::Progress& progress)
{
    WaitScope wait;
    ZModflowAquiferProperty::ApplyAllPolygonData(code, progress);
    if (code == ShapeValueApplication::Replace && roundReplacedBoundary())
        RefreshBoundaryDisplay();
}

void ZModflowICBOUND::ApplyPolylineData(bool replace)
{
    WaitScope wait;
    ZModflowAquiferProperty::ApplyPolylineData(replace);
    // With replace false the && stops before roundReplacedBoundary(), so neither rounding nor a
    // notice follows here.
    if (replace && roundReplacedBoundary())
        RefreshBoundaryDisplay();
}

void ZModflowICBOUND::ApplyAllPolylineData(bool replace, const ZModflowShapeCells::Progress& progress)
{
    WaitScope wait;
    ZModflowAquiferProperty::ApplyAllPolylineData(replace, progress);
    if (replace && roundReplacedBoundary())
        RefreshBoundaryDisplay();
}

void ZModflowICBOUND::RefreshBoundaryDisplay()
{
    emit modelNotices().cellDataChanged(-1);
}
