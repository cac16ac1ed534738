/*
 * Draws the interface markers of one row or column section. Both overrides lead to drawMarkers,
 * which clears the section's old actors, has the contour compute its section values, reads the
 * cell tops and bottoms from the model data, and turns them into rings that share a single poly
 * data and actor. The contour's section lists are filled by that computation, so they are read
 * only after it has succeeded. A false return leaves the section without markers.
 */
#include "gui/contours/VSWI2Contour.h"

#include "core/app/XEnum.h"
#include "core/model/ZFDModel.h"
#include "core/interaction/UserInteraction.h"
#include "core/contours/SectionOverlayGeometry.h"
#include "core/contours/ZModflowContour.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"
#include "gui/canvas/SectionView.h"

#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPropCollection.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

bool VSWI2Contour::UpdateSectionView(int row, SectionView& view)
{
    return drawMarkers(true, row, view);
}

bool VSWI2Contour::UpdateSectionView2(int column, SectionView& view)
{
    return drawMarkers(false, column, view);
}

bool VSWI2Contour::drawMarkers(bool rowSection, int index, SectionView& view)
{
    const ModelGrid* grid = modelParts.grid;
    vtkPropCollection* actors = rowSection ? rowSectionActors.Get() : columnSectionActors.Get();
    // The old rings go before the first test, so hiding the markers or failing further down cannot
    // leave stale ones in the view.
    RemoveActors(view.sectionPickMap(), actors, view.sectionRenderer(), nullptr, false);
    actors->RemoveAllItems();
    if (!contour || !contour->m_zetaMarkerVisible || !grid || !grid->discretization)
        return false;
    const double e = view.verticalExaggeration();
    const int resolution = contour->m_ResolutionLevel;
    // The native level is set just for this computation and the user's level is put back before
    // the result is tested, so a failed build does not change the setting either.
    contour->m_ResolutionLevel = ZModflowContour::Native;
    const bool built = rowSection ? contour->UpdateRowSection(index, e) : contour->UpdateColumnSection(index, e);
    contour->m_ResolutionLevel = resolution;
    if (!built || contour->m_Classification.ValueColorMap.isEmpty())
        return false;
    vtkObject::GlobalWarningDisplayOff();
    ZModflowDiscretization* dis = grid->discretization;
    // A row section runs across the columns and has NCOL cells per layer; a column section has
    // NROW.
    const int count = rowSection ? dis->NCOL : dis->NROW;
    const int layers = dis->NLAY;
    const double length = rowSection ? dis->GetTotalColumnWidth(false) : dis->GetTotalRowWidth(false);
    const double radius = SectionOverlayGeometry::zetaMarkerRadius(contour->m_zetaMarkerSize, dis->GetMaximumTop(),
                                                                   dis->GetMinimumBottom(), e, length);
    WaitScope wait;
    QList<double> tops, bottoms;
    const QString topKey = modelDataTypeName(XEnum::MDT_CellTop);
    const QString bottomKey = modelDataTypeName(XEnum::MDT_CellBottom);
    if (rowSection) {
        ModelDataStore::readRowSection(modelParts.identity->m_id, "ModelData", topKey, layers, dis->NCOL, index, -1,
                                       -1, tops, 0.0);
        ModelDataStore::readRowSection(modelParts.identity->m_id, "ModelData", bottomKey, layers, dis->NCOL, index, -1,
                                       -1, bottoms, 0.0);
    } else {
        ModelDataStore::readColumnSection(modelParts.identity->m_id, "ModelData", topKey, layers, dis->NROW, dis->NCOL,
                                          index, -1, -1, tops, 0.0);
        ModelDataStore::readColumnSection(modelParts.identity->m_id, "ModelData", bottomKey, layers, dis->NROW,
                                          dis->NCOL, index, -1, -1, bottoms, 0.0);
    }
    const QList<double>& xs = rowSection ? contour->rowSectionX : contour->columnSectionX;
    const QList<double>& values = rowSection ? contour->rowSectionValues : contour->columnSectionValues;
    // With 3 layers and 10 columns both lists must hold 30 entries; any other size ends the
    // drawing before values are matched with cells.
    if (xs.size() != count * layers || values.size() != count * layers)
        return false;
    const QList<QList<QPointF>> rings =
        SectionOverlayGeometry::zetaMarkers(xs, values, tops, bottoms, layers, count, radius, e);
    // Display order 3 gives z = -60, so a larger order lies further back.
    const double z = -20.0 * contour->getDisplayOrder();
    auto points = vtkSmartPointer<vtkPoints>::New();
    points->SetDataTypeToDouble();
    auto data = vtkSmartPointer<vtkPolyData>::New();
    data->SetPoints(points);
    data->SetLines(vtkSmartPointer<vtkCellArray>::New());
    for (const QList<QPointF>& ring : rings) {
        // The rings share one point array: if the first ring has 16 points, the second starts at
        // index 16.
        const int first = static_cast<int>(points->GetNumberOfPoints());
        for (const QPointF& p : ring)
            points->InsertNextPoint(p.x(), p.y(), z);
        InsertPolyLineCell(data, ring.size(), first);
    }
    // A section that the interface does not cross gets no actor, yet still counts as success.
    if (!rings.isEmpty())
        CreateColoredActor(data, view.sectionPickMap(), actors, contour->m_zetaMarkerColor,
                           contour->m_zetaMarkerOpacity, contour->m_zetaMarkerLineWidth, 0xffff, nullptr, false, false);
    AddActors(actors, view.sectionRenderer(), nullptr, false);
    return true;
}
