#pragma once

#include "core/display/RulerMeasureDisplay.h"

#include <QHash>
#include <QMap>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class CanvasInteraction;
class MapView;
class QVTKOpenGLNativeWidget;
class VObject;
class vtkCamera;
class vtkCellPicker;
class vtkGenericOpenGLRenderWindow;
class vtkInteractorStyle;
class vtkLightKit;
class vtkProp;
class vtkPropCollection;
class vtkRenderWindowInteractor;
class vtkRenderer;
class XStatusBarLabels;
class VLogo;
class VScale;

// The central map and 3-D view: a parallel projection of map coordinates in which every visual
// object draws. It owns the VTK rendering chain, publishes its camera, renderers, render window
// and interactor in its map view, and moves the camera (centre and scale, animated zoom
// to a rectangle, zoom to the saved location, reset). It owns the map furniture (scale bar,
// notice line) and the interaction it is given (the interactor styles, the event command and
// the measure tool's lines, which the ruler window clears; CanvasInteraction).
class XCanvas3D : public QWidget, public RulerMeasureDisplay
{
    Q_OBJECT

public:
    explicit XCanvas3D(MapView& view, QWidget* parent = nullptr);
    ~XCanvas3D() override;

    double GetPixelSize(double z);
    void SetCameraView(double x, double y, double scale);
    void AnimateCamera(double x, double y, double scale, int steps, double totalMilliseconds);
    // Camera moves draw their in-between frames with pauses between them (the default). Turned
    // off, a move draws only its last frame and ends at the same camera; the interface tests,
    // which draw in software, turn it off.
    static void setCameraAnimation(bool on);
    static bool cameraAnimation();
    void ZoomToExtent(double x1, double y1, double x2, double y2, int steps);
    // Jumps to the last saved location (or the default view) without in-between frames, as the
    // program does when it starts or a project is opened.
    void ShowLastSavedLocation();
    void ResetCamera();
    void UpdateView();
    // True while UpdateView runs; what it redraws may ask for a refresh, which then waits.
    bool isUpdatingView() const { return m_updatingView; }
    // Sets the interaction state of the map styles to 99 (no interaction).
    void ResetInteractionState();
    // Refreshes the read-outs of the navigation style (navigating) or of the rubber-band zoom
    // style.
    void updateInteractorStyle(bool navigating);
    // The map's mouse and keyboard handling, made by the shell for the canvas (none: the map
    // draws and does not answer the mouse); the canvas owns it and deletes it first.
    void setInteraction(std::unique_ptr<CanvasInteraction> interaction);
    CanvasInteraction* interaction() const { return m_interaction.get(); }
    // A visual is being destroyed: the styles and the map view forget it.
    void forgetVisual(VObject* visual);
    // Renders the main view now (camera clipping range first).
    void render();
    // Renders the main view once control is back in the event loop: requests made while one is
    // pending (the steps of one change) share that render.
    void requestRender();
    bool renderPending() const { return m_renderDue; }
    // Holds the frames of one change made of many steps (a model's import: its items, grid,
    // camera and tables, with events processed between them): while a hold lives, render() and
    // the requested renders only note that a frame is due, and the last hold to end asks for
    // that one frame. Frames the window system asks for (an expose) are drawn as ever.
    class RenderHold
    {
    public:
        explicit RenderHold(XCanvas3D* canvas);
        ~RenderHold();
        RenderHold(const RenderHold&) = delete;
        RenderHold& operator=(const RenderHold&) = delete;

    private:
        QPointer<XCanvas3D> m_canvas;
    };
    // The frames the map's render window has drawn since the canvas was made.
    int framesDrawn() const { return m_framesDrawn; }
    QVTKOpenGLNativeWidget* vtkWidget() const { return m_vtkWidget; }
    MapView& mapView() const { return m_view; }

    // What draws the shown objects again for a new view (the object tree's redraw), and the
    // status bar's labels the canvas and its styles write the mouse's place to; the main window
    // gives both. Without them nothing is redrawn and nothing is shown.
    void setObjectRedraw(const std::function<void()>& redraw) { m_objectRedraw = redraw; }
    void setStatusLabels(XStatusBarLabels* labels);
    XStatusBarLabels* statusLabels() const;

    void clearMeasurements() override;
    void setMeasureColors(const QColor& lineColor, const QColor& pathColor) override;
    // Redraws the scale bar and the notice line (after a resize or a new project).
    void refreshFurniture();
    // What a map item has to say about what it draws, shown above the notice line until the
    // same source sets an empty text; notices of several sources are shown one after the other.
    void setMapNotice(const QString& source, const QString& text);
    QString mapNotice() const;

    vtkRenderer* m_renderer;
    vtkRenderer* m_overlayRenderer;
    vtkGenericOpenGLRenderWindow* m_renderWindow;
    vtkRenderWindowInteractor* m_interactor;
    VScale* m_scale = nullptr;
    VLogo* m_logo = nullptr;
    vtkLightKit* m_lightKit;
    vtkCellPicker* m_picker;
    vtkCamera* m_camera;
    QHash<vtkProp*, VObject*> m_propToObject;
    bool m_mouseInside = false;
    QMap<QString, QString> m_mapNotices;
    vtkPropCollection* m_mainAuxProps;
    vtkPropCollection* m_overlayAuxProps;
    vtkPropCollection* m_highlightProps;

signals:
    // The main window shows the note and refreshes what depends on the view's size.
    void resized();
    void mouseEntered(const QString& note);

public slots:
    void ZoomToLastSavedLocation();
    void ZoomToUSA();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The render window took a new size: the furniture is placed again once the event is done.
    void renderWindowResized();
    // The render window drew a frame: counted, and put on the screen.
    void frameDrawn();
    void zoomToLastSavedLocation(int steps);
    void zoomToUSA(int steps);

    MapView& m_view;
    std::unique_ptr<CanvasInteraction> m_interaction;
    std::function<void()> m_objectRedraw;
    // May go before the canvas when the main window closes.
    QPointer<XStatusBarLabels> m_statusLabels;
    QVTKOpenGLNativeWidget* m_vtkWidget;
    bool m_updatingView = false;
    unsigned long m_resizeObserver = 0;
    bool m_furnitureDue = false;
    bool m_renderDue = false;
    int m_renderHolds = 0;
    int m_framesDrawn = 0;
    unsigned long m_frameObserver = 0;
};
