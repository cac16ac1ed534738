#pragma once

#include <QString>

#include <functional>
#include <memory>

class MapView;
class ProjectSession;
class QColor;
class QXmlStreamAttributes;
class QXmlStreamWriter;
struct Preferences;
struct RememberedLocations;

// The map view as the application data holds it (MapView, which stands above it): made by the
// maker the interface installs at start-up (InterfaceServices), taken through the steps of a
// project's close, and writing and reading its parts of the project's global-data document.
class ApplicationMapView
{
public:
    // The map view's runs of attributes in the global-data document: its scales and
    // magnification and its rotation among the "VisualAttributes", and the "Camera" and
    // "Animation" elements.
    enum class DocumentPart { Scales, Rotation, Camera, Animation };

    using Maker = std::function<std::unique_ptr<ApplicationMapView>(ProjectSession& session, const Preferences& preferences)>;
    // The installed maker; none before the interface installs it.
    static Maker& maker();

    virtual ~ApplicationMapView() = default;

    virtual MapView& view() = 0;
    // The places the map remembers.
    virtual RememberedLocations& locations() = 0;

    // A project's close: begun (the map stops blinking), the project's base maps and highlight
    // forgotten, the map's project objects and tools cleared once the tree's are gone, ended.
    virtual void beginProjectClose() = 0;
    virtual void forgetProject() = 0;
    virtual void clearProjectObjects() = 0;
    virtual void endProjectClose() = 0;

    // The attributes of a part into the element the writer is in, and read back (an absent
    // one reads as its fallback or keeps its value, as the part says).
    virtual void writePart(DocumentPart part, QXmlStreamWriter& writer) const = 0;
    virtual void readPart(DocumentPart part, const QXmlStreamAttributes& attributes) = 0;
    // The project's base maps as the document's "Basemaps" text, and read from it.
    virtual QString baseMapsText() const = 0;
    virtual void readBaseMaps(const QString& text) = 0;
    // Before a document is applied: the animation's folder in the working folder, the map not
    // turned and its rotation tool off.
    virtual void startDocument(const QString& workingFolder) = 0;
    // A document that named no base maps leaves the person's own: true when it took them.
    virtual bool takeOwnBaseMapsWhenNone() = 0;
    // The map's background in the colour, drawn again unless `render` is false.
    virtual void showBackground(const QColor& colour, bool render) = 0;
};
