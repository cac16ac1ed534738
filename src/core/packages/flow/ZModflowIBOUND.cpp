/*
 * Applies polygon and polyline values through the base class and, when they replace the old ones,
 * rounds the result and tells the views. The base call comes first because the rounding works on
 * the values it leaves behind. RestoreIBOUND() stands apart from that path: it copies the edited
 * values into the grid's buffer and resets the discretization's cached values.
 */
#include "core/packages/flow/ZModflowIBOUND.h"

#include "core/app/XEnum.h"
#include "core/tree/ZItemLink.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ModelNotices.h"
#include "core/model/ShapeValueApplication.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"

ZModflowIBOUND::ZModflowIBOUND(const PackageParts& parts, ZItemLink* ownerItem, const QString& displayName, const QString& description,
    double minimum, double maximum)
    : ZModflowAquiferProperty(XEnum::MDT_IBOUND, parts, ownerItem, displayName, description, 1.0, 0, minimum, maximum,
                              QString(), true)
{
}

void ZModflowIBOUND::ApplyPolygonData(int code)
{
    WaitScope wait;
    ZModflowAquiferProperty::ApplyPolygonData(code);
    // The code is tested first, so under any other code roundReplacedBoundary() is not called;
    // when it returns false, no notice is sent from here.
    if (code == ShapeValueApplication::Replace && roundReplacedBoundary())
        RefreshBoundaryDisplay();
}

void ZModflowIBOUND::ApplyAllPolygonData(int code, const ZModflowShapeCells::Progress& progress)
{
    WaitScope wait;
    ZModflowAquiferProperty::ApplyAllPolygonData(code, progress);
    if (code == ShapeValueApplication::Replace && roundReplacedBoundary())
        RefreshBoundaryDisplay();
}

void ZModflowIBOUND::ApplyPolylineData(bool replace)
{
    WaitScope wait;
    ZModflowAquiferProperty::ApplyPolylineData(replace);
    if (replace && roundReplacedBoundary())
        RefreshBoundaryDisplay();
}

void ZModflowIBOUND::ApplyAllPolylineData(bool replace, const ZModflowShapeCells::Progress& progress)
{
    WaitScope wait;
    ZModflowAquiferProperty::ApplyAllPolylineData(replace, progress);
    if (replace && roundReplacedBoundary())
        RefreshBoundaryDisplay();
}

void ZModflowIBOUND::RefreshBoundaryDisplay()
{
    emit modelNotices().cellDataChanged(-1);
}

void ZModflowIBOUND::RestoreIBOUND()
{
    if (dataType == XEnum::MDT_IBOUND)
        grid().currentLayerIBOUND = m_currentValues;
    // Runs whatever the type test above decided; a grid without a discretization skips it.
    if (grid().discretization)
        grid().discretization->ResetCachedValues();
}
