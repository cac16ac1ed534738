/*
 * Builds the scale bar from 2D actors whose length follows the main renderer's camera. Refresh
 * drops the old actors and chooses the Cartesian or the geographic drawing by the project's
 * coordinate system. Both measure the world distance under a fixed span of pixels, have a helper
 * pick a length for it, and project that length back to a display x where the bar ends. Positions
 * are worked out in plain pixels and multiplied by the image magnification only when the actors
 * are made.
 */
#include "gui/canvas/VScale.h"

#include "core/geometry/Geodesy.h"
#include "gui/canvas/ImageExportSettings.h"
#include "core/geometry/MapCoordinates.h"
#include "gui/canvas/MapView.h"
#include "core/display/ScaleBarLengths.h"

#include <vtkActor2D.h>
#include <vtkCamera.h>
#include <vtkCellArray.h>
#include <vtkInteractorObserver.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper2D.h>
#include <vtkProperty2D.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkTextActor.h>
#include <vtkTextProperty.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr double kFeetPerMetre = 3.2808399;
constexpr double kRadiansPerDegree = 0.017453292519943295;
const QString kWgs84 = QStringLiteral("WGE");

// The bar spans the 120 pixels from display x 6 to 126, at display y 6.
constexpr double kLeft = 6;
constexpr double kRight = 126;

// Turns a display pixel into a world point. A pixel alone has no depth, so the camera's focal
// point is projected first and its display depth is used for the pixel.
void barWorldPoint(vtkRenderer* renderer, double x, double y, double world[4])
{
    double focal[3], display[3];
    renderer->GetActiveCamera()->GetFocalPoint(focal);
    vtkInteractorObserver::ComputeWorldToDisplay(renderer, focal[0], focal[1], focal[2], display);
    vtkInteractorObserver::ComputeDisplayToWorld(renderer, x, y, display[2], world);
}

// The depth of 0 has no influence on the returned x as long as the camera looks along z in
// parallel projection.
double displayX(vtkRenderer* renderer, double worldX, double worldY)
{
    double display[3];
    vtkInteractorObserver::ComputeWorldToDisplay(renderer, worldX, worldY, 0, display);
    return display[0];
}

using Segment = std::pair<int, int>;

vtkSmartPointer<vtkActor2D> lineActor(const std::vector<std::pair<double, double>>& points,
                                      const std::vector<Segment>& segments, const QColor& color, int m)
{
    auto vertices = vtkSmartPointer<vtkPoints>::New();
    for (const auto& p : points)
        vertices->InsertNextPoint(p.first, p.second, 0);
    auto lines = vtkSmartPointer<vtkCellArray>::New();
    for (const Segment& s : segments) {
        const vtkIdType ids[2] = {s.first, s.second};
        lines->InsertNextCell(2, ids);
    }
    auto data = vtkSmartPointer<vtkPolyData>::New();
    data->SetPoints(vertices);
    data->SetLines(lines);
    auto mapper = vtkSmartPointer<vtkPolyDataMapper2D>::New();
    mapper->SetInputData(data);
    auto actor = vtkSmartPointer<vtkActor2D>::New();
    actor->SetMapper(mapper);
    actor->GetProperty()->SetColor(color.redF(), color.greenF(), color.blueF());
    actor->GetProperty()->SetLineWidth(float(2 * m));
    actor->PickableOff();
    return actor;
}

// Map point of a world point of the view (the view is the map turned about its centre).
bool viewPointToGeodetic(const MapView& view, double worldX, double worldY, double& lat, double& lng)
{
    // Works on the by-value parameters, so the caller's world point stays in view coordinates.
    view.viewToMap(worldX, worldY);
    return mercatorToGeodetic(worldX, worldY, kWgs84, &lat, &lng, kWgs84) == 0;
}

}  // namespace

VScale::VScale(MapView& view) : VObject(nullptr, nullptr, &view) {}

VScale::~VScale()
{
    // Inside the destructor this calls the class's own Hide, and false keeps it from drawing a
    // frame during teardown.
    if (m_mapView && m_mapView->overlayRenderer())
        Hide(false);
}

// Only takes the actors off the renderer. The smart pointers keep them alive until Refresh resets
// them or the object dies.
void VScale::Hide(bool render)
{
    vtkRenderer* overlay = m_mapView ? m_mapView->overlayRenderer() : nullptr;
    if (!overlay)
        return;
    for (vtkProp* prop : {static_cast<vtkProp*>(BarActor), static_cast<vtkProp*>(SecondBarActor),
                          static_cast<vtkProp*>(MetricLabelActor), static_cast<vtkProp*>(ImperialLabelActor)})
        if (prop)
            overlay->RemoveViewProp(prop);
    if (render)
        m_mapView->render();
}

bool VScale::Refresh()
{
    if (!m_mapView || !m_mapView->mainRenderer() || !m_mapView->overlayRenderer())
        return false;
    Hide(false);
    BarActor = nullptr;
    SecondBarActor = nullptr;
    MetricLabelActor = nullptr;
    ImperialLabelActor = nullptr;
    const int* size = m_mapView->mainRenderer()->GetSize();
    // Without a size the renderer cannot convert between pixels and world points, so no bar is
    // built until the window has one.
    if (m_mapView->preferences().scaleVisible && size[0] > 0 && size[1] > 0) {
        const int m = ImageExportSettings::magnification();
        if (m_mapView->session().coordinateSystemId != 0)
            drawCartesianBar(m_mapView->mainRenderer(), m_mapView->overlayRenderer(), m);
        else
            drawGeographicBar(m_mapView->mainRenderer(), m_mapView->overlayRenderer(), m);
    }
    // Runs also when the bar is switched off, so that the one just removed leaves the screen.
    m_mapView->render();
    return true;
}

// Takes x and y in unmagnified pixels: at magnification 2 the position 11, 5 becomes 22, 10 and
// the font size 26. The caller must store the returned actor in a member that Hide knows, or the
// label could not be removed later.
vtkSmartPointer<vtkTextActor> VScale::addLabel(vtkRenderer* overlay, const QString& text, double x, double y, int m)
{
    auto actor = vtkSmartPointer<vtkTextActor>::New();
    actor->SetInput(text.toUtf8().constData());
    actor->SetPosition(x * m, y * m);
    vtkTextProperty* property = actor->GetTextProperty();
    property->SetFontSize(13 * m);
    property->BoldOn();
    const QColor color = m_mapView->preferences().scaleColor;
    property->SetColor(color.redF(), color.greenF(), color.blueF());
    actor->PickableOff();
    overlay->AddViewProp(actor);
    return actor;
}

void VScale::drawCartesianBar(vtkRenderer* renderer, vtkRenderer* overlay, int m)
{
    // World lengths equal map lengths whatever the turn of the view, and the bar lies along the
    // view's horizontal, so the world points serve directly.
    double a[4], b[4];
    // kLeft also serves as the display y, because the bar starts 6 pixels from both edges.
    barWorldPoint(renderer, kLeft, kLeft, a);
    barWorldPoint(renderer, kRight, kLeft, b);
    const ScaleBarLength nice = metricScaleLength(b[0] - a[0]);
    // Since the bar starts at display x 6, its end comes from projecting the start plus the chosen
    // length. At 10 units per pixel the span measures 1200 units; a chosen length of 1000 would
    // then end at x 106.
    const int g = int(displayX(renderer, a[0] + nice.length, b[1]));
    BarActor = lineActor({{6.0 * m, 6.0 * m}, {6.0 * m, 20.0 * m}, {double(g) * m, 20.0 * m}, {double(g) * m, 6.0 * m}},
                         {{0, 1}, {1, 2}, {2, 3}}, m_mapView->preferences().scaleColor, m);
    overlay->AddViewProp(BarActor);
    MetricLabelActor = addLabel(overlay, cartesianScaleLabel(nice.label), 11, 5, m);
}

void VScale::drawGeographicBar(vtkRenderer* renderer, vtkRenderer* overlay, int m)
{
    double a[4], b[4];
    barWorldPoint(renderer, kLeft, kLeft, a);
    barWorldPoint(renderer, kRight, kLeft, b);
    double latA = 0, lngA = 0, latB = 0, lngB = 0;
    // When either end has no geographic position nothing is drawn, and the actors stay null from
    // Refresh.
    if (!viewPointToGeodetic(*m_mapView, a[0], a[1], latA, lngA) || !viewPointToGeodetic(*m_mapView, b[0], b[1], latB, lngB))
        return;
    // The length is measured on the globe and not in projected units, because Mercator stretches
    // distances more the further they lie from the equator.
    const double metres = greatCircleDistance(latA, lngA, latB, lngB);
    const ScaleBarLength metric = metricScaleLength(metres);
    // The imperial length is chosen in feet on its own, so it usually differs from the metric one;
    // 304.8 metres go in as about 1000 feet.
    const ScaleBarLength imperial = imperialScaleLength(metres * kFeetPerMetre);

    // The bar runs along the view's horizontal: on the map that is the direction from A to B
    // (east in an unturned view), a bearing that the conformal projection keeps.
    ZPoint2D mapA(a[0], a[1]), mapB(b[0], b[1]);
    m_mapView->viewToMap(mapA.x, mapA.y);
    m_mapView->viewToMap(mapB.x, mapB.y);
    // The east difference comes first, which gives a bearing clockwise from north: a step straight
    // east is atan2(d, 0), a quarter turn.
    const double bearing = std::atan2(mapB.x - mapA.x, mapB.y - mapA.y);
    // Holds longitude in x and latitude in y, both in radians; the end point below is read back in
    // the same order.
    const ZPoint2D start(lngA * kRadiansPerDegree, latA * kRadiansPerDegree);
    // Walks the length in metres from the start along the bearing, then goes through Mercator and
    // view coordinates to a display x. Returns false when the end cannot be projected, leaving x
    // untouched.
    auto endX = [&](double length, double& x) {
        const ZPoint2D end = computeDestination(start, bearing, metersToRadians(length));
        double mx = 0, my = 0;
        if (geodeticToMercator(end.y / kRadiansPerDegree, end.x / kRadiansPerDegree, kWgs84, &mx, &my, kWgs84) != 0)
            return false;
        m_mapView->mapToView(mx, my);
        x = displayX(renderer, mx, my);
        return true;
    };
    double v = 0, w = 0;
    if (!endX(metric.length, v) || !endX(imperial.length / kFeetPerMetre, w))
        return;
    // Both ends must lie right of the bar's start. Written as a negated test, it also turns away a
    // result that is not a number.
    if (!(v > 6 && w > 6))
        return;
    const double mv = double(m) * std::trunc(v), mw = double(m) * std::trunc(w);
    // Points 0 to 2 are the left upright, 3 and 4 the metric end, 5 and 6 the imperial end. The
    // base runs from 1 to 3 and from 3 to 5, so it reaches the further end whichever of the two
    // lengths is greater.
    BarActor = lineActor({{6.0 * m, 6.0 * m}, {6.0 * m, 20.0 * m}, {6.0 * m, 34.0 * m}, {mv, 20.0 * m},
                          {mv, 6.0 * m}, {mw, 20.0 * m}, {mw, 34.0 * m}},
                         {{0, 1}, {1, 2}, {1, 3}, {3, 4}, {3, 5}, {5, 6}}, m_mapView->preferences().scaleColor, m);
    overlay->AddViewProp(BarActor);
    MetricLabelActor = addLabel(overlay, metric.label, 11, 5, m);
    ImperialLabelActor = addLabel(overlay, imperial.label, 11, 24, m);
}
