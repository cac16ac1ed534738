#include "gui/contours/VHeadContour.h"

#include "core/interaction/UserInteraction.h"
#include "core/contours/SectionOverlayGeometry.h"
#include "core/contours/ZModflowContour.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModflowRunSettings.h"
#include "core/model/ZModflowDiscretization.h"
#include "gui/canvas/SectionView.h"
#include "core/results/ZModflowHeadResult.h"

#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPropCollection.h>
#include <vtkSmartPointer.h>

bool VHeadContour::UpdateRowSectionOverlay(SectionView& view, int row)
{
    return drawWaterTable(true, row, view);
}

bool VHeadContour::UpdateColumnSectionOverlay(SectionView& view, int column)
{
    return drawWaterTable(false, column, view);
}

bool VHeadContour::drawWaterTable(bool rowSection, int index, SectionView& view)
{
    const ModelGrid* grid = modelParts.grid;
    if (!contour || !contour->m_GWLVisible || !grid || !grid->discretization)
        return false;
    vtkObject::GlobalWarningDisplayOff();
    ZModflowDiscretization* dis = grid->discretization;
    const double e = view.verticalExaggeration();
    const double z = -20.0 * contour->getDisplayOrder();
    const int count = rowSection ? dis->NCOL : dis->NROW;
    ZModflowHeadResult* reader = contour->headsOfResultFiles();
    if (!reader || !reader->ScanFile())
        return false;
    const std::unique_ptr<float[]> heads = rowSection ? reader->GetRowSection(contour->m_currentDateTime, index)
                                                      : reader->GetColumnSection(contour->m_currentDateTime, index);
    if (!heads)
        return false;
    WaitScope wait;
    const QList<double>& edges = rowSection ? dis->columnEdges : dis->rowEdges;
    const QList<QList<QPointF>> lines = SectionOverlayGeometry::waterTable(
        edges, heads.get(), dis->NLAY, count, modelParts.runSettings->HDRY, modelParts.runSettings->HNOFLOW, e);
    if (lines.isEmpty())
        return true;
    auto points = vtkSmartPointer<vtkPoints>::New();
    points->SetDataTypeToDouble();
    auto data = vtkSmartPointer<vtkPolyData>::New();
    data->SetPoints(points);
    data->SetLines(vtkSmartPointer<vtkCellArray>::New());
    for (const QList<QPointF>& line : lines) {
        const int first = static_cast<int>(points->GetNumberOfPoints());
        for (const QPointF& p : line)
            points->InsertNextPoint(p.x(), p.y(), z);
        InsertPolyLineCell(data, line.size(), first);
    }
    vtkPropCollection* actors = rowSection ? rowSectionActors.Get() : columnSectionActors.Get();
    CreateColoredActor(data, view.sectionPickMap(), actors, contour->m_GWLColor, contour->m_GWLOpacity,
                       contour->m_GWLLineWidth, 0xffff, nullptr, false, false);
    return true;
}
