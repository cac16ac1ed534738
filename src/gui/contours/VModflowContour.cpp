#include "contours/VModflowContour.h"

#include "app/GAppData.h"
#include "common/PlaneRotation.h"
#include "common/StrokeFont.h"
#include "common/UserInteraction.h"
#include "contours/XModflowContourItem.h"
#include "contours/ZModflowContour.h"

#include <vtkActor.h>
#include <vtkAppendPolyData.h>
#include <vtkCellData.h>
#include <vtkCleanPolyData.h>
#include <vtkClipPolyData.h>
#include <vtkFloatArray.h>
#include <vtkGeometryFilter.h>
#include <vtkLookupTable.h>
#include <vtkNonMergingPointLocator.h>
#include <vtkOpenGLPolyDataMapper.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyLine.h>
#include <vtkPropCollection.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkStructuredGrid.h>
#include <vtkTriangleFilter.h>
#include <vtkUnstructuredGrid.h>

#include <algorithm>
#include <cmath>

namespace {

bool flagSet(const QList<bool>& flags, int index)
{
    // A flag list shorter than the levels (an old or damaged document) hides nothing.
    return index >= flags.size() || flags[index];
}

vtkSmartPointer<vtkPolyData> polyLinesToPolyData(vtkPoints* points, const QVector<QVector<vtkIdType>>& cells)
{
    auto grid = vtkSmartPointer<vtkUnstructuredGrid>::New();
    grid->SetPoints(points);
    for (const QVector<vtkIdType>& ids : cells) {
        auto line = vtkSmartPointer<vtkPolyLine>::New();
        line->GetPointIds()->SetNumberOfIds(ids.size());
        for (int k = 0; k < ids.size(); ++k)
            line->GetPointIds()->SetId(k, ids[k]);
        grid->InsertNextCell(line->GetCellType(), line->GetPointIds());
    }
    auto geometry = vtkSmartPointer<vtkGeometryFilter>::New();
    geometry->SetInputData(grid);
    geometry->Update();
    auto copy = vtkSmartPointer<vtkPolyData>::New();
    copy->DeepCopy(geometry->GetOutput());
    return copy;
}

}  // namespace

VModflowContour::VModflowContour(XModflowContourItem* item, ZModflowContour* data)
    : VObject(item, data),
      rowSectionActors(vtkSmartPointer<vtkPropCollection>::New()),
      columnSectionActors(vtkSmartPointer<vtkPropCollection>::New()),
      contour(data),
      contourItem(item),
      model(data ? data->modelData() : nullptr)
{
    m_props4 = vtkPropCollection::New();
    m_props5 = vtkPropCollection::New();
}

VModflowContour::~VModflowContour()
{
    rowSectionActors = nullptr;
    columnSectionActors = nullptr;
}

bool VModflowContour::fillRefreshWanted() const
{
    return !contourItem || contourItem->fillRefresh;
}

bool VModflowContour::lineRefreshWanted() const
{
    return !contourItem || contourItem->lineRefresh;
}

bool VModflowContour::Create()
{
    return Update(false);
}

bool VModflowContour::Refresh()
{
    return Update(false);
}

bool VModflowContour::Update(bool)
{
    WaitScope wait;
    const bool built = BuildActors();
    if (built)
        UpdateLinesAndLabels();
    if (contour)
        contour->m_bVisible = true;
    return built;
}

bool VModflowContour::BuildActors()
{
    if (!contour)
        return false;
    const bool refill = fillRefreshWanted();
    if (refill)
        m_props1->RemoveAllItems();
    const double z0 = -20.0 * contour->getDisplayOrder();
    if (!contour->UpdateContours(false))
        return false;
    const ClassificationParameters& classes = contour->m_Classification;
    if (classes.ValueColorMap.isEmpty() || contour->nncol < 2 || contour->nnrow < 2)
        return false;
    const int count = contour->nncol * contour->nnrow;
    if (contour->m_x.size() < count || contour->m_y.size() < count || contour->m_z.size() < count)
        return false;

    auto points = vtkSmartPointer<vtkPoints>::New();
    points->SetDataTypeToDouble();
    points->SetNumberOfPoints(count);
    auto scalars = vtkSmartPointer<vtkFloatArray>::New();
    scalars->SetNumberOfTuples(count);
    for (int k = 0; k < count; ++k) {
        points->SetPoint(k, contour->m_x[k], contour->m_y[k], z0);
        scalars->SetValue(k, float(contour->m_z[k]));
    }
    auto grid = vtkSmartPointer<vtkStructuredGrid>::New();
    grid->SetDimensions(contour->nncol, contour->nnrow, 1);
    grid->SetPoints(points);
    grid->GetPointData()->SetScalars(scalars);
    points->GetBounds(bounds);

    if (!contour->ContourColorFill || !refill)
        return true;
    const QList<double> levels = classes.ValueColorMap.uniqueKeys();
    auto table = vtkSmartPointer<vtkLookupTable>::New();
    table->SetNumberOfTableValues(levels.size());
    for (int i = 0; i < levels.size(); ++i) {
        const QColor colour = classes.ValueColorMap.value(levels[i]);
        table->SetTableValue(i, colour.redF(), colour.greenF(), colour.blueF(), 1.0);
    }
    table->SetTableRange(0, std::max(1, int(levels.size()) - 1));
    table->Build();

    auto geometry = vtkSmartPointer<vtkGeometryFilter>::New();
    geometry->SetInputData(grid);
    geometry->ReleaseDataFlagOn();
    geometry->Update();
    if (geometry->GetOutput()->GetNumberOfPoints() == 0)
        return true;
    vtkSmartPointer<vtkPolyData> bands = BuildColorBands(geometry->GetOutput(), levels, classes.PlotFlags);

    auto mapper = vtkSmartPointer<vtkOpenGLPolyDataMapper>::New();
    mapper->SetInputData(bands);
    mapper->SetScalarModeToUseCellData();
    mapper->SetLookupTable(table);
    mapper->UseLookupTableScalarRangeOn();
    mapper->SetColorModeToMapScalars();
    auto actor = vtkSmartPointer<vtkActor>::New();
    actor->SetMapper(mapper);
    actor->SetVisibility(true);
    actor->GetProperty()->SetOpacity(std::min(1.0, contour->m_fOpacity / 100.0));
    actor->GetProperty()->SetInterpolationToFlat();
    // A map shows the band colours as they are, whatever the light.
    actor->GetProperty()->LightingOff();
    actor->SetPickable(false);
    m_props1->AddItem(actor);
    if (contour->m_bPickable)
        canvasPickMap().insert(actor, this);
    return true;
}

vtkSmartPointer<vtkPolyData> VModflowContour::BuildColorBands(vtkPolyData* polygons, const QList<double>& levels,
                                                              const QList<bool>& flags)
{
    auto output = vtkSmartPointer<vtkPolyData>::New();
    if (!polygons || levels.size() < 2)
        return output;
    auto append = vtkSmartPointer<vtkAppendPolyData>::New();
    append->ReleaseDataFlagOn();
    int appended = 0;
    vtkSmartPointer<vtkPolyData> remainder;
    for (int i = 0; i + 1 < levels.size(); ++i) {
        const double a = levels[i];
        const double b = levels[i + 1];
        if (i == 0) {
            auto triangles = vtkSmartPointer<vtkTriangleFilter>::New();
            triangles->SetInputData(polygons);
            triangles->ReleaseDataFlagOn();
            auto lowest = vtkSmartPointer<vtkClipPolyData>::New();
            lowest->SetInputConnection(triangles->GetOutputPort());
            // Nodes exactly on the first level stay in the first band.
            lowest->SetValue(a - (b - a) * 1e-6);
            lowest->InsideOutOff();
            // Each band is cleaned on its own; merging the cut points of the whole remainder
            // at every level costs more than it saves.
            lowest->SetLocator(vtkSmartPointer<vtkNonMergingPointLocator>::New());
            lowest->Update();
            remainder = lowest->GetOutput();
        }
        auto clip = vtkSmartPointer<vtkClipPolyData>::New();
        clip->SetInputData(remainder);
        clip->SetValue(b);
        clip->InsideOutOn();
        clip->GenerateClippedOutputOn();
        clip->SetLocator(vtkSmartPointer<vtkNonMergingPointLocator>::New());
        clip->Update();
        vtkPolyData* band = clip->GetOutput();
        if (band->GetNumberOfCells() > 0 && flagSet(flags, i)) {
            auto clean = vtkSmartPointer<vtkCleanPolyData>::New();
            clean->SetInputData(band);
            auto triangles = vtkSmartPointer<vtkTriangleFilter>::New();
            triangles->SetInputConnection(clean->GetOutputPort());
            triangles->Update();
            auto piece = vtkSmartPointer<vtkPolyData>::New();
            piece->DeepCopy(triangles->GetOutput());
            auto index = vtkSmartPointer<vtkFloatArray>::New();
            index->SetNumberOfComponents(1);
            index->SetNumberOfTuples(piece->GetNumberOfCells());
            index->FillValue(float(i));
            piece->GetCellData()->SetScalars(index);
            append->AddInputData(piece);
            ++appended;
        }
        remainder = clip->GetClippedOutput();
        if (remainder->GetNumberOfCells() == 0)
            break;
    }
    if (appended == 0)
        return output;
    append->Update();
    output->DeepCopy(append->GetOutput());
    return output;
}

QVector<ContourLevel> VModflowContour::TracedLevels() const
{
    QVector<ContourLevel> result;
    if (!contour)
        return result;
    const ClassificationParameters& classes = contour->m_Classification;
    const QList<double> levels = classes.ValueColorMap.uniqueKeys();
    for (int v = 0; v < levels.size(); ++v) {
        const bool own = flagSet(classes.PlotFlags, v);
        const bool boundsShownBand = v >= 2 && flagSet(classes.PlotFlags, v - 1) && contour->ContourColorFill;
        if (!own && !boundsShownBand)
            continue;
        ContourLevel level;
        level.colour = classes.ValueColorMap.value(levels[v]);
        level.value = levels[v];
        level.labelHeight = double(contour->m_contourLabelFontSize * float(contour->m_contourLabelFontSizeFactor));
        level.labelSpacing = double(contour->m_contourLabelDistance * float(contour->m_contourLabelDistanceFactor));
        level.lineWidth = unsigned(std::max(1, contour->m_contourLineWidth));
        level.labelled = contour->m_contourLabelVisible;
        result.append(level);
    }
    return result;
}

QString VModflowContour::LabelText(double value, int format, int digits)
{
    const char letter = format == 0 ? 'f' : format == 1 ? 'E' : 'G';
    return QString("%1").arg(value, 0, letter, digits);
}

double VModflowContour::liftedZ() const
{
    const double dx = bounds[1] - bounds[0];
    const double dy = bounds[3] - bounds[2];
    const double diagonal = std::sqrt(dx * dx + dy * dy);
    const double scale = gAppData && gAppData->zScale != 0.0f ? double(gAppData->zScale) : 1.0;
    const double order = contour ? contour->getDisplayOrder() : 0.0;
    return diagonal / 100.0 / scale - 20.0 * order;
}

void VModflowContour::UpdateLinesAndLabels()
{
    if (!contour || !lineRefreshWanted())
        return;
    m_props4->RemoveAllItems();
    m_props5->RemoveAllItems();
    WaitScope wait;
    const QVector<ContourLevel> levels = TracedLevels();
    const QVector<double> x(contour->m_x.begin(), contour->m_x.end());
    const QVector<double> y(contour->m_y.begin(), contour->m_y.end());
    const QVector<double> z(contour->m_z.begin(), contour->m_z.end());
    ContourLines tracer(contour->nncol, contour->nnrow, x, y, z, levels, contour->m_ContourLabelFormat,
                        contour->m_contourLabelNumberOfDigits, contour->m_contourLableOrientation);
    tracer.CreateContours();
    if (contour->m_contourLineVisible)
        DrawContourLines(tracer);
    if (contour->m_contourLabelVisible)
        DrawContourLabels(tracer);
}

vtkPolyData* VModflowContour::CreateLinePolyData(const QVector<ContourPolyline>& lines, double z)
{
    auto points = vtkSmartPointer<vtkPoints>::New();
    points->SetDataTypeToDouble();
    QVector<QVector<vtkIdType>> cells;
    for (const ContourPolyline& line : lines) {
        QVector<vtkIdType> ids;
        for (int k = 0; k < line.x.size(); ++k)
            ids.append(points->InsertNextPoint(line.x[k], line.y[k], z));
        cells.append(ids);
    }
    vtkSmartPointer<vtkPolyData> data = polyLinesToPolyData(points, cells);
    data->Register(nullptr);
    return data;
}

void VModflowContour::DrawContourLines(const ContourLines& tracer)
{
    if (tracer.polylines().isEmpty())
        return;
    vtkPolyData* data = CreateLinePolyData(tracer.polylines(), liftedZ());
    const QColor colour = contour->m_contourLineColor;
    CreateActor(data, canvasPickMap(), m_props4, contour->m_contourLineOpacity, contour->m_contourLineWidth, 0xffff,
                colour.redF(), colour.greenF(), colour.blueF(), 1, 1, 1, nullptr, false, false);
    data->Delete();
}

void VModflowContour::DrawContourLabels(const ContourLines& tracer)
{
    if (tracer.labels().isEmpty())
        return;
    const double z = liftedZ();
    auto points = vtkSmartPointer<vtkPoints>::New();
    points->SetDataTypeToDouble();
    QVector<QVector<vtkIdType>> cells;
    for (const ContourLabel& label : tracer.labels()) {
        const QString text = LabelText(label.value, contour->m_ContourLabelFormat, contour->m_contourLabelNumberOfDigits);
        const double h = label.height;
        double ax = label.orientation ? label.endX : label.startX;
        double ay = label.orientation ? label.endY : label.startY;
        const double angle = label.angle + (label.orientation ? 180.0 : 0.0);
        const double radians = angle * M_PI / 180.0;
        const double s = std::sin(radians), c = std::cos(radians);
        if (contour->m_centered) {
            ax += h / 2 * s;
            ay -= h / 2 * c;
        }
        for (const Stroke& stroke : getTextStrokes(text)) {
            QVector<vtkIdType> ids;
            for (int k = 0; k < stroke.x.size(); ++k) {
                double px = 0, py = 0;
                rotatePoint(ax + h * stroke.x[k], ay + h * stroke.y[k], ax, ay, s, c, px, py);
                ids.append(points->InsertNextPoint(px, py, z));
            }
            cells.append(ids);
        }
    }
    vtkSmartPointer<vtkPolyData> data = polyLinesToPolyData(points, cells);
    const QColor colour = contour->m_contourLabelColor;
    CreateActor(data, canvasPickMap(), m_props5, contour->m_contourLabelOpacity, contour->m_contourLabelLineWidth,
                0xffff, colour.redF(), colour.greenF(), colour.blueF(), 1, 1, 1, nullptr, false, false);
}

void VModflowContour::Hide(bool render)
{
    VObject::Hide(false);
    ClearCollections();
    m_props1->Delete();
    m_props4->Delete();
    m_props5->Delete();
    m_props1 = vtkPropCollection::New();
    m_props4 = vtkPropCollection::New();
    m_props5 = vtkPropCollection::New();
    if (m_pData)
        m_pData->clearData();
    if (render && gAppData && gAppData->mainRenderer) {
        gAppData->mainRenderer->ResetCameraClippingRange();
        if (gAppData->renderWindow)
            gAppData->renderWindow->Render();
    }
}
