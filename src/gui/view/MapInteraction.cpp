/*
 * Connects a canvas's interactor to the map: three interactor styles, one command observing pick,
 * mouse-move, key and user events, and two measuring polylines are created together and torn down
 * together. The CanvasInteraction overrides pass the canvas's requests on to the styles or redraw
 * the polylines. The trackball style is the one installed at construction. The canvas's interactor
 * must outlive this object, because the destructor still detaches from it.
 */
#include "gui/view/MapInteraction.h"

#include "gui/app/ShellParts.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/model/ActiveModelAccess.h"
#include "gui/view/VPolyline.h"
#include "gui/view/XInteractorStyleRubberBandZoom.h"
#include "gui/view/XInteractorStyleTrackball.h"
#include "gui/view/XInteractorStyle_MeasureTool.h"
#include "gui/view/XVtkCommand.h"

#include <QColor>
#include <QPair>

#include <vtkCommand.h>
#include <vtkRenderWindowInteractor.h>

namespace {

// Renderer and parts are set before the style is returned, so it can handle events as soon as it
// is installed. The reference from New() stays with the caller; ~MapInteraction releases it.
template <class Style>
Style* newStyle(XCanvas3D& canvas, ShellParts& parts)
{
    Style* style = Style::New();
    style->SetCurrentRenderer(canvas.m_renderer);
    style->setParts(parts);
    return style;
}

VPolyline* newMeasure(MapView& view, const char* name)
{
    auto* measure = new VPolyline(&view);
    measure->Name = QLatin1String(name);
    return measure;
}

}  // namespace

MapInteraction::MapInteraction(XCanvas3D& canvas, ShellParts& parts)
    : m_canvas(canvas), m_parts(parts), m_trackballStyle(newStyle<XInteractorStyleTrackball>(canvas, parts)),
      m_zoomStyle(newStyle<XInteractorStyleRubberBandZoom>(canvas, parts)),
      m_measureStyle(newStyle<XInteractorStyle_MeasureTool>(canvas, parts)), m_command(XVtkCommand::New()),
      m_measureLine(newMeasure(parts.mapView, "VLINE")), m_measurePath(newMeasure(parts.mapView, "VPOLYLINE"))
{
    canvas.m_interactor->SetInteractorStyle(m_trackballStyle);
    // Both pointers are filled in before the observer is registered, since an event can run the
    // command from then on.
    m_command->canvas = &canvas;
    m_command->parts = &parts;
    for (unsigned long event : {unsigned(vtkCommand::EndPickEvent), unsigned(vtkCommand::MouseMoveEvent),
                                unsigned(vtkCommand::StartPickEvent), unsigned(vtkCommand::UserEvent),
                                unsigned(vtkCommand::KeyPressEvent), unsigned(vtkCommand::UserEvent + 1)})
        canvas.m_interactor->AddObserver(event, m_command);
}

MapInteraction::~MapInteraction()
{
    // The observer goes first, so that no event reaches the command during teardown. The
    // interactor lets go of its style before the styles' own references are released.
    m_canvas.m_interactor->RemoveObserver(m_command);
    delete m_measureLine;
    delete m_measurePath;
    m_canvas.m_interactor->SetInteractorStyle(nullptr);
    m_trackballStyle->Delete();
    m_zoomStyle->Delete();
    m_measureStyle->Delete();
    m_command->Delete();
}

MapInteraction* MapInteraction::of(const XCanvas3D& canvas) { return dynamic_cast<MapInteraction*>(canvas.interaction()); }

void MapInteraction::resetState()
{
    // 99 matches neither a border zone (1-8) nor 11, so the next UpdateCursor() sees a change and
    // sets the cursor again.
    m_trackballStyle->State = 99;
    m_zoomStyle->State = 99;
    m_measureStyle->State = 99;
}

void MapInteraction::refreshReadout(bool navigating)
{
    if (navigating)
        m_trackballStyle->Update();
    else
        m_zoomStyle->Update();
}

void MapInteraction::forgetVisual(VObject* visual)
{
    m_trackballStyle->forgetVisual(visual);
    m_zoomStyle->forgetVisual(visual);
    m_measureStyle->forgetVisual(visual);
}

void MapInteraction::viewUpdated() { ActiveModelAccess::redrawExtentMarks(m_parts.selection); }

void MapInteraction::redrawMeasurements()
{
    // The measuring lines' vertex squares keep their size in pixels.
    for (VPolyline* measure : {m_measureLine, m_measurePath})
        if (!measure->MapPoints.isEmpty()) {
            measure->Clear(false);
            measure->Update(false);
        }
}

void MapInteraction::clearMeasurements()
{
    for (VPolyline* measure : {m_measurePath, m_measureLine}) {
        measure->ClearPoints();
        measure->Clear(false);
    }
    m_measureLine->Finished = false;
}

void MapInteraction::setMeasureColors(const QColor& lineColor, const QColor& pathColor)
{
    const QPair<VPolyline*, QColor> measures[] = {{m_measureLine, lineColor}, {m_measurePath, pathColor}};
    for (const auto& measure : measures) {
        // The components run from 0 to 1, so a red of 255 is stored as 1.0. A polyline without
        // points only keeps the colour for later.
        measure.first->Color[0] = measure.second.redF();
        measure.first->Color[1] = measure.second.greenF();
        measure.first->Color[2] = measure.second.blueF();
        if (!measure.first->MapPoints.isEmpty())
            measure.first->Create();
    }
}
