/*
 * Owns the application data's map view and carries its state through the starting, reading,
 * writing and closing of a project. Scales, rotation and animation each have one table that pairs
 * document names with members and serves both directions, so writing and reading stay in step. The
 * camera's state lives in VTK and is copied through an array of eleven values instead. The camera,
 * renderer, render window and Tools menu can be missing, so each is tested before use.
 */
#include "gui/canvas/AppDataMapView.h"

#include "core/values/Base64ValueCodec.h"
#include "core/values/SettingTable.h"
#include "gui/app/OwnBaseMapList.h"
#include "gui/app/XToolMenu.h"
#include "gui/canvas/MapView.h"

#include <QColor>
#include <QXmlStreamAttributes>
#include <QXmlStreamWriter>

#include <vtkCamera.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

namespace {

// The order is the layout of the values array in writeCamera and readCamera: 0 to 2 position, 3 to
// 5 focal point, 6 to 8 view up, 9 view angle, 10 parallel scale. The names are also the keys in
// saved projects, so a renamed one would read as 0 from an existing document.
const char* const kCameraNames[11] = {"PositionX", "PositionY", "PositionZ", "FocalX",   "FocalY",       "FocalZ",
                                      "ViewUpX",   "ViewUpY",   "ViewUpZ",   "ViewAngle", "ParallelScale"};

// A real of the document; an absent one reads as 0.
double documentReal(const QXmlStreamAttributes& a, const char* name)
{
    return fromBase64Value(a.value(QLatin1String(name)).toString(), 0.0);
}

// The map's rotation with its angle or a coordinate of its centre read anew.
void readRotationAngle(const QXmlStreamAttributes& a, const char* key, MapView& view)
{
    // A rotation is replaced whole, so the part not being read is carried over from the current
    // one. The angle and the two centre coordinates can therefore arrive one at a time, in any
    // order.
    view.setRotation(PlaneRotation(documentReal(a, key), view.rotation().centre()));
}

void readRotationCentreX(const QXmlStreamAttributes& a, const char* key, MapView& view)
{
    // With the centre at (3, 4), reading 10 here gives (10, 4) and leaves the angle alone.
    view.setRotation(PlaneRotation(view.rotation().angle(), ZPoint2D(documentReal(a, key), view.rotation().centre().y)));
}

void readRotationCentreY(const QXmlStreamAttributes& a, const char* key, MapView& view)
{
    view.setRotation(PlaneRotation(view.rotation().angle(), ZPoint2D(view.rotation().centre().x, documentReal(a, key))));
}

// The map's runs of "VisualAttributes", in written order; absent ones read as these fallbacks.
const SettingTable<MapView>& scaleSettings()
{
    using V = MapView;
    static const SettingTable<V> table{
        {"fXScale", &V::xScale, 1.0f},
        {"fYScale", &V::yScale, 1.0f},
        {"fZScale", &V::zScale, 1.0f},
        {"Magnification", &V::magnification, 1},
    };
    return table;
}

const SettingTable<MapView>& rotationSettings()
{
    using V = MapView;
    using Setting = SettingTable<V>::Setting;
    // The view offers the rotation only as a whole, so its three numbers go through function
    // pairs, while the tool's checked state is a plain member.
    static const SettingTable<V> table{
        {"Rotate", &V::rotationToolChecked, false},
        Setting::encoded(
            "rotationCenterX", [](const V& view) { return toBase64Value(view.rotation().centre().x); }, readRotationCentreX),
        Setting::encoded(
            "rotationCenterY", [](const V& view) { return toBase64Value(view.rotation().centre().y); }, readRotationCentreY),
        Setting::encoded(
            "rotationAngle", [](const V& view) { return toBase64Value(view.rotation().angle()); }, readRotationAngle),
    };
    return table;
}

// "Animation", in written order; an absent one keeps its member.
const SettingTable<MapAnimation>& animationSettings()
{
    using A = MapAnimation;
    static const SettingTable<A> table{
        {"ani_start", &A::start},
        {"ani_end", &A::end},
        {"ani_steps", &A::steps},
        {"ani_recording", &A::recording},
        {"ani_format", &A::format},
        {"ani_framerate", &A::frameRate},
        {"ani_outputFolder", &A::outputFolder},
        {"ani_baseFilename", &A::baseFilename},
    };
    return table;
}

QString animationFolder(const QString& workingFolder)
{
    return workingFolder + "/" + "animation";
}

}  // namespace

AppDataMapView::AppDataMapView(ProjectSession& session, const Preferences& preferences)
    : m_view(std::make_unique<MapView>(session, preferences))
{
    // Gives the view an output folder from the start; startDocument sets it again for the folder
    // of each new document.
    m_view->animation.outputFolder = animationFolder(session.workingFolder());
}

AppDataMapView::~AppDataMapView()
{
    // Set while the view is still whole, since m_view is destroyed only after this body; code that
    // runs during the view's teardown can then see the flag.
    m_view->destroying = true;
}

MapView& AppDataMapView::view()
{
    return *m_view;
}

RememberedLocations& AppDataMapView::locations()
{
    return m_view->locations;
}

void AppDataMapView::beginProjectClose()
{
    m_view->beginProjectClose();
}

void AppDataMapView::forgetProject()
{
    m_view->baseMaps.clear();
    // The view must not keep pointing at an owner from the project being closed, because clearing
    // the highlight calls through this pointer.
    m_view->highlightOwner = nullptr;
}

void AppDataMapView::clearProjectObjects()
{
    m_view->clearAfterProjectObjects();
    if (XToolMenu* menu = m_view->toolMenu())
        menu->resetTools();
}

void AppDataMapView::endProjectClose()
{
    m_view->endProjectClose();
}

void AppDataMapView::writePart(DocumentPart part, QXmlStreamWriter& writer) const
{
    // A part without a case here is silently left out, so a new one needs its case both here and
    // in readPart.
    switch (part) {
    case DocumentPart::Scales: scaleSettings().write(writer, *m_view); break;
    case DocumentPart::Rotation: rotationSettings().write(writer, *m_view); break;
    case DocumentPart::Camera: writeCamera(writer); break;
    case DocumentPart::Animation: animationSettings().write(writer, m_view->animation); break;
    }
}

void AppDataMapView::readPart(DocumentPart part, const QXmlStreamAttributes& attributes)
{
    switch (part) {
    case DocumentPart::Scales: scaleSettings().read(attributes, *m_view); break;
    case DocumentPart::Rotation: rotationSettings().read(attributes, *m_view); break;
    case DocumentPart::Camera: readCamera(attributes); break;
    case DocumentPart::Animation: animationSettings().read(attributes, m_view->animation); break;
    }
}

// Without a camera (no canvas yet) the document holds zeros.
void AppDataMapView::writeCamera(QXmlStreamWriter& writer) const
{
    double values[11] = {0};
    if (vtkCamera* camera = m_view->camera()) {
        camera->GetPosition(values);
        // The offsets make each VTK call fill its own three slots of the one array, as
        // kCameraNames orders them.
        camera->GetFocalPoint(values + 3);
        camera->GetViewUp(values + 6);
        values[9] = camera->GetViewAngle();
        values[10] = camera->GetParallelScale();
    }
    for (int i = 0; i < 11; ++i)
        writer.writeAttribute(QLatin1String(kCameraNames[i]), toBase64Value(values[i]));
}

void AppDataMapView::readCamera(const QXmlStreamAttributes& attributes)
{
    double values[11];
    // All eleven values are read before the camera is touched; a missing attribute gives 0 rather
    // than the camera's present value.
    for (int i = 0; i < 11; ++i)
        values[i] = documentReal(attributes, kCameraNames[i]);
    // Without a camera the values read are dropped, not kept for a later one.
    if (vtkCamera* camera = m_view->camera()) {
        camera->SetPosition(values);
        camera->SetFocalPoint(values + 3);
        camera->SetViewUp(values + 6);
        camera->SetViewAngle(values[9]);
        camera->SetParallelScale(values[10]);
    }
}

QString AppDataMapView::baseMapsText() const
{
    return toBase64Value(m_view->baseMaps);
}

// The project's services are kept, but the person's own list, not the project, says which
// servers are theirs to contact.
void AppDataMapView::readBaseMaps(const QString& text)
{
    m_view->baseMaps = fromBase64Value(text, QMap<QString, OSMData>());
    // The returned list is not used, so the maps just taken from the project stay in the view.
    OwnBaseMapList::read();
}

void AppDataMapView::startDocument(const QString& workingFolder)
{
    m_view->animation.outputFolder = animationFolder(workingFolder);
    // Clears the turn and the tool state left by the previous document, so a new one starts
    // unrotated.
    m_view->setRotation(PlaneRotation());
    m_view->rotationToolChecked = false;
}

bool AppDataMapView::takeOwnBaseMapsWhenNone()
{
    // Maps already in the view win over the person's own list. True means that the list was taken,
    // even if it was empty itself.
    if (!m_view->baseMaps.isEmpty())
        return false;
    m_view->baseMaps = OwnBaseMapList::read();
    return true;
}

void AppDataMapView::showBackground(const QColor& colour, bool render)
{
    if (vtkRenderer* mainRenderer = m_view->mainRenderer()) {
        // The colour's parts are passed as fractions from 0 to 1, the range VTK expects: a red of
        // 255 becomes 1.0.
        mainRenderer->SetBackground(colour.redF(), colour.greenF(), colour.blueF());
        mainRenderer->ResetCameraClippingRange();
    }
    // The colour is set even when render is false; it then shows at the next drawing, which spares
    // a caller with more changes an extra one.
    if (vtkRenderWindow* renderWindow = m_view->renderWindow(); renderWindow && render)
        renderWindow->Render();
}
