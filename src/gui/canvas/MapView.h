#pragma once

#include "gui/canvas/MapAnimation.h"
#include "core/app/Preferences.h"
#include "gui/app/RememberedLocations.h"
#include "core/geometry/PlaneRotation.h"
#include "core/project/ProjectSession.h"
#include "core/geometry/ZPoint2D.h"
#include "core/values/OSMData.h"

#include <QCursor>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTimer>

#include <array>

class VObject;
class VPushPin;
class QAction;
class XCanvas3D;
class XToolMenu;
class QWidget;
class vtkActor;
class vtkCamera;
class vtkRenderer;
class vtkRenderWindow;
class vtkRenderWindowInteractor;

// The map the views draw on: the canvas with its camera, renderers, render window and
// interactor while it lives; the map's rotation and the transforms between map and view
// coordinates; the view's extent, scale and axis exaggeration; the interaction mode and the
// drawing and hover flags; the animation through time and the remembered locations; the base
// maps' refresh flag; the highlight, the last pick and the mouse's place on the map; the map's
// cursors, the push pin and the highlight's blink. The main window owns it; the canvas and what
// draws on the map are given it.
class MapView : public QObject
{
    Q_OBJECT

public:
    // Half the width of the World Mercator plane the map is drawn on, in metres: what clamping
    // to the world keeps an extent within.
    static constexpr double worldLimit = 20037508.0;

    // The closing and busy flags and the coordinate system are the session's.
    MapView(ProjectSession& session, const Preferences& preferences, QObject* parent = nullptr);
    ~MapView() override;

    // The canvas registers itself, then its rendering chain, and withdraws when it goes.
    void attachCanvas(XCanvas3D* canvas);
    void attachRendering(vtkCamera* camera, vtkRenderer* mainRenderer, vtkRenderer* overlayRenderer,
                         vtkRenderWindow* renderWindow, vtkRenderWindowInteractor* interactor);
    void detachCanvas(XCanvas3D* canvas);
    // The main window's Tools menu registers itself as it is made (made with the map view it
    // works on) and withdraws as it goes: its checked actions are the map's current tool.
    void attachToolMenu(XToolMenu* menu);
    void detachToolMenu(XToolMenu* menu);
    // Null before the main window builds the menu, and for a map without one (tests).
    XToolMenu* toolMenu() const { return m_toolMenu; }
    // Whether the Tools menu's `action` (XToolMenu::pinAction, ...) is checked; false without
    // the menu.
    bool isToolChecked(QAction* XToolMenu::*action) const;

    XCanvas3D* canvas() const { return m_canvas; }
    QWidget* canvasWidget() const;
    vtkCamera* camera() const { return m_camera; }
    vtkRenderer* mainRenderer() const { return m_mainRenderer; }
    vtkRenderer* overlayRenderer() const { return m_overlayRenderer; }
    vtkRenderWindow* renderWindow() const { return m_renderWindow; }
    vtkRenderWindowInteractor* interactor() const { return m_interactor; }

    // The project is being closed: nothing is drawn.
    bool isClosing() const;
    // The open project's session and the preferences the map is drawn with.
    ProjectSession& session() const { return m_session; }
    const Preferences& preferences() const { return m_preferences; }
    // Draws the map once control is back in the event loop (at once without a canvas).
    void render();
    // Resets the overlay renderer's clipping range and draws the map.
    void renderOverlay();
    // Draws the map at once, so that each step of a slider's drag shows.
    void renderNow();
    // Takes the highlight's own actors off the map and forgets its owner; draws the map when
    // one was shown and `render` is set.
    void dropHighlight(bool render);

    // The map's turn on the screen: with the Rotation Tool down the active model's grid lies
    // level; the project's global data keeps it.
    const PlaneRotation& rotation() const { return m_rotation; }
    void setRotation(const PlaneRotation& rotation) { m_rotation = rotation; }

    // Map and view coordinates differ by the map's rotation.
    ZPoint2D mapToView(const ZPoint2D& point) const;
    void mapToView(double& x, double& y) const;
    ZPoint2D viewToMap(const ZPoint2D& point) const;
    void viewToMap(double& x, double& y) const;

    // The view's extent in the main renderer's world coordinates; false without a canvas, or
    // when clamping to the world changed it.
    bool getViewExtent(double& xmin, double& ymin, double& xmax, double& ymax, bool clampToWorld,
                       bool toMapCoordinates, double margin);
    // The margin and clamping steps of getViewExtent on a given extent.
    bool adjustExtent(double& xmin, double& ymin, double& xmax, double& ymax, bool clampToWorld,
                      bool toMapCoordinates, double margin) const;
    static bool getRendererExtent(vtkRenderWindow* window, vtkRenderer* renderer, double& x0, double& y0,
                                  double& x1, double& y1);
    // The view's four corners in map coordinates.
    QList<ZPoint2D> getViewPolygon();
    // The view's width and height per unit of the camera's parallel scale, kept by
    // updateViewScaleFactors.
    void updateViewScaleFactors();
    double worldWidthPerScale() const { return m_worldWidthPerScale; }
    double worldHeightPerScale() const { return m_worldHeightPerScale; }

    // 1 holds the base maps' tile loading, 0 lets it go on.
    void setBaseMapRefresh(int stop);
    int baseMapStop() const { return m_baseMapStop; }
    // Lowers the flag without telling the base maps (an opened project's maps start loading
    // when they are next drawn).
    void clearBaseMapStop() { m_baseMapStop = 0; }

    // Refreshes the canvas's interactor style: the navigation style while "Pan Tool" is checked,
    // else the rubber-band zoom style.
    void updateInteractorStyle();

    // Marks the place the view zoomed to for ten seconds.
    VPushPin* pushPin() const { return m_pushPin; }

    enum CursorId {
        GrabOnCursor, GrabOffCursor, HandCursor, ZoomCursor, SelectionCursor, SouthCursor, NorthCursor,
        EastCursor, WestCursor, SouthEastCursor, SouthWestCursor, NorthEastCursor, NorthWestCursor,
        TargetCursor, ParticleCrossCursor, CursorCount
    };
    const QCursor& cursor(CursorId id) const { return m_cursors[size_t(id)]; }
    // A new cursor of the map's kind, for a window that has no map view of its own.
    static QCursor makeCursor(CursorId id);

    // The steps of closing a project that concern the map: the blink and the tile loading stop
    // first; once the project's objects are gone, the interaction, the canvas's own props and
    // the highlight are cleared; at the end the blink starts again.
    void beginProjectClose();
    void clearAfterProjectObjects();
    void endProjectClose();

    const QTimer& blinkTimer() const { return m_blinkTimer; }

    // The highlight: up to two actors of their own, the tree item whose visual draws it (a
    // HighlightOwner) and the highlighted element's id.
    vtkActor* highlightActor1 = nullptr;
    vtkActor* highlightActor2 = nullptr;
    QObject* highlightOwner = nullptr;
    QString highlightId;

    // The element the map styles last selected or dragged (its visual and its index as text),
    // the probe flag (while set a pick only shows the picked object's pop-up text) and the
    // mouse's last position on the map.
    VObject* lastPickedVisual = nullptr;
    QString lastPickedId;
    bool probing = false;
    ZPoint2D lastMouseMapPosition;

    // Checked state of the Tools menu's Rotation Tool: the map turns with the active model's grid.
    bool rotationToolChecked = false;
    // The exaggeration of the view's axes (the project's global data keeps it).
    float xScale = 1.0f;
    float yScale = 1.0f;
    float zScale = 1.0f;
    // 0 navigation, 1 editing a data object's shapes or cells, 2 editing the grid.
    int interactionMode = 0;
    // Lowered while the shown objects are drawn again one by one: each leaves the frame to the
    // end of the whole.
    bool viewReady = true;
    // Set while the camera is moved by a zoom or pan of several frames.
    bool cameraMoving = false;
    // Set while the mouse is over a pickable element of the map.
    bool pickHover = false;
    // Raised when the program ends: the interaction styles leave the map alone.
    bool destroying = false;
    // The frames of an animated zoom.
    int zoomSteps = 80;
    // The magnification of the last image export (the project's global data keeps it).
    int magnification = 1;
    MapAnimation animation;
    RememberedLocations locations;
    // The base-map services the project offers, by id (the project's global data keeps them).
    QMap<QString, OSMData> baseMaps;

public slots:
    void blink();

signals:
    void baseMapRefreshChanged(int stop);

private:
    void createCursors();

    PlaneRotation m_rotation;
    ProjectSession& m_session;
    const Preferences& m_preferences;
    XCanvas3D* m_canvas = nullptr;
    XToolMenu* m_toolMenu = nullptr;
    vtkCamera* m_camera = nullptr;
    vtkRenderer* m_mainRenderer = nullptr;
    vtkRenderer* m_overlayRenderer = nullptr;
    vtkRenderWindow* m_renderWindow = nullptr;
    vtkRenderWindowInteractor* m_interactor = nullptr;
    double m_worldWidthPerScale = 1.0;
    double m_worldHeightPerScale = 1.0;
    int m_baseMapStop = 0;
    VPushPin* m_pushPin = nullptr;
    std::array<QCursor, CursorCount> m_cursors;
    QTimer m_blinkTimer;
    double m_blinkOpacity = 1.0;
    bool m_blinkStopRequested = false;
};
