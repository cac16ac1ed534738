#include "modpath/MapToolStyles.h"

#include "canvas/MapView.h"
#include "canvas/XCanvas3D.h"
#include "modpath/XInteractorStyle_Modpath.h"
#include "modpath/XInteractorStyle_Observation.h"
#include "view/XInteractorStyleRubberBandZoom.h"
#include "view/XInteractorStyleTrackball.h"
#include "view/XInteractorStyle_MeasureTool.h"

#include <QHash>

#include <vtkRenderWindowInteractor.h>

namespace {

struct CanvasOwnStyles
{
    XInteractorStyleRubberBandZoom* modpath = nullptr;
    XInteractorStyleRubberBandZoom* observation = nullptr;
};

QHash<const XCanvas3D*, CanvasOwnStyles>& canvasOwnStyles()
{
    static QHash<const XCanvas3D*, CanvasOwnStyles> styles;
    return styles;
}

template <class Style>
XInteractorStyleRubberBandZoom* canvasOwnStyle(XCanvas3D& canvas, XInteractorStyleRubberBandZoom* CanvasOwnStyles::*slot)
{
    QHash<const XCanvas3D*, CanvasOwnStyles>& styles = canvasOwnStyles();
    if (!styles.contains(&canvas))
        QObject::connect(&canvas, &QObject::destroyed, [key = &canvas] {
            const CanvasOwnStyles own = canvasOwnStyles().take(key);
            for (XInteractorStyleRubberBandZoom* style : {own.modpath, own.observation})
                if (style)
                    style->Delete();
        });
    XInteractorStyleRubberBandZoom*& style = styles[&canvas].*slot;
    if (!style) {
        style = Style::New();
        style->SetCurrentRenderer(canvas.m_renderer);
    }
    return style;
}

template <class Style>
void activateMapStyle(MapView& view, XCanvas3D& canvas, Style* style)
{
    style->setMapView(view);
    canvas.m_interactor->SetInteractorStyle(style);
    style->State = 99;
    style->OnMouseMove();
}

}  // namespace

void MapToolStyles::install() { ToolMenu::setStyleSwitch(&MapToolStyles::activate); }

void MapToolStyles::activate(MapView& view, ToolMenu::ToolMode mode)
{
    XCanvas3D* canvas = view.canvas();
    if (!canvas)
        return;
    switch (mode) {
    case ToolMenu::PanMode:
        activateMapStyle(view, *canvas, canvas->m_trackballStyle);
        break;
    case ToolMenu::ZoomMode:
        activateMapStyle(view, *canvas, canvas->m_zoomStyle);
        break;
    case ToolMenu::MeasureMode:
        activateMapStyle(view, *canvas, canvas->m_measureStyle);
        break;
    case ToolMenu::ModpathMode:
        activateMapStyle(view, *canvas, canvasOwnStyle<XInteractorStyle_Modpath>(*canvas, &CanvasOwnStyles::modpath));
        break;
    case ToolMenu::ObservationMode:
        activateMapStyle(view, *canvas, canvasOwnStyle<XInteractorStyle_Observation>(*canvas, &CanvasOwnStyles::observation));
        break;
    default:
        break;
    }
}
