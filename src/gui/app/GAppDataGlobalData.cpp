// The project-wide global data: one XML document in the project file.
#include "gui/app/GAppData.h"

#include "core/interaction/UserInteraction.h"
#include "core/storage/ZDatabase.h"
#include "core/storage/ZProjectFormat.h"
#include "core/values/SettingTable.h"
#include "core/values/TextElementTable.h"
#include "gui/canvas/MapView.h"
#include "gui/maps/BasemapModel.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <vtkCamera.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

namespace {

const char* const kFolderNames[8] = {"Shapefile", "ModflowModel", "MyPlaces", "OSM", "Caption", "Image", "RasterMap", "View"};
// Slot of each of those folders in the tree's folder states (models, my places, shapefiles, base
// maps, captions, images, raster maps, views).
const int kFolderIndex[8] = {2, 0, 1, 3, 4, 5, 6, 7};

const char* const kCameraNames[11] = {"PositionX", "PositionY", "PositionZ", "FocalX",   "FocalY",       "FocalZ",
                                      "ViewUpX",   "ViewUpY",   "ViewUpZ",   "ViewAngle", "ParallelScale"};

template <typename T>
T attribute(const QXmlStreamAttributes& attributes, const char* name, const T& defaultValue)
{
    return fromBase64Value(attributes.value(QLatin1String(name)).toString(), defaultValue);
}

// A member of the map view, kept as a member of the application data was: an absent one reads
// as the fallback.
template <typename T>
SettingTable<GAppData>::Setting viewSetting(const char* key, T MapView::*member, const T& fallback)
{
    return SettingTable<GAppData>::Setting::encoded(
        key, [member](const GAppData& data) { return toBase64Value(data.mapView().*member); },
        [member, fallback](const QXmlStreamAttributes& a, const char* k, GAppData& data) {
            RecordXml::Reader{a}(k, data.mapView().*member, fallback);
        });
}

// The map's rotation with its angle or a coordinate of its centre read anew (an absent one
// reads as 0).
void readRotationAngle(const QXmlStreamAttributes& a, const char* key, GAppData& data)
{
    MapView& view = data.mapView();
    view.setRotation(PlaneRotation(attribute(a, key, 0.0), view.rotation().centre()));
}

void readRotationCentreX(const QXmlStreamAttributes& a, const char* key, GAppData& data)
{
    MapView& view = data.mapView();
    const ZPoint2D centre(attribute(a, key, 0.0), view.rotation().centre().y);
    view.setRotation(PlaneRotation(view.rotation().angle(), centre));
}

void readRotationCentreY(const QXmlStreamAttributes& a, const char* key, GAppData& data)
{
    MapView& view = data.mapView();
    const ZPoint2D centre(view.rotation().centre().x, attribute(a, key, 0.0));
    view.setRotation(PlaneRotation(view.rotation().angle(), centre));
}

// The text elements that lead the document, in written order.
const TextElementTable<GAppData>& leadingElements()
{
    using G = GAppData;
    using Element = TextElementTable<G>::Element;
    static const TextElementTable<G> table{
        Element::encoded(
            "ActiveModelID", [](const G& data) { return data.session().activeModelId; },
            [](const QString& text, G& data) { data.session().activeModelId = text; }),
        // There has been one version of the document only.
        Element::marker(
            "DataVersion", [](const G& data) { return data.globalDataVersion; },
            [](G& data) { data.globalDataVersion = QStringLiteral("1.0"); }),
        Element::encoded(
            "Basemaps", [](const G& data) { return toBase64Value(data.mapView().baseMaps); },
            [](const QString& text, G& data) {
                data.mapView().baseMaps = fromBase64Value(text, QMap<QString, OSMData>());
                BasemapModel::readOwnMaps();  // its servers, not the project's, are the person's choice
            }),
        Element::encoded(
            "CoordinateSystemID", [](const G& data) { return toBase64Value(data.session().coordinateSystemId); },
            [](const QString& text, G& data) { data.session().coordinateSystemId = fromBase64Value(text, 0); }),
    };
    return table;
}

// "VisualAttributes" is written in four runs, the map's and the preferences' in turn; absent ones
// read as these fallbacks.
const SettingTable<GAppData>& mapScaleSettings()
{
    using G = GAppData;
    static const SettingTable<G> table{
        viewSetting("fXScale", &MapView::xScale, 1.0f),
        viewSetting("fYScale", &MapView::yScale, 1.0f),
        viewSetting("fZScale", &MapView::zScale, 1.0f),
        viewSetting("Magnification", &MapView::magnification, 1),
    };
    return table;
}

const SettingTable<Preferences>& scaleBarPreferences()
{
    using P = Preferences;
    static const SettingTable<P> table{
        {"ScaleVisible", &P::scaleVisible},
        {"ScaleColor", &P::scaleColor},
    };
    return table;
}

const SettingTable<GAppData>& mapRotationSettings()
{
    using G = GAppData;
    using Setting = SettingTable<G>::Setting;
    static const SettingTable<G> table{
        viewSetting("Rotate", &MapView::rotationToolChecked, false),
        Setting::encoded(
            "rotationCenterX", [](const G& data) { return toBase64Value(data.mapView().rotation().centre().x); },
            readRotationCentreX),
        Setting::encoded(
            "rotationCenterY", [](const G& data) { return toBase64Value(data.mapView().rotation().centre().y); },
            readRotationCentreY),
        Setting::encoded(
            "rotationAngle", [](const G& data) { return toBase64Value(data.mapView().rotation().angle()); },
            readRotationAngle),
    };
    return table;
}

const SettingTable<Preferences>& drawingPreferences()
{
    using P = Preferences;
    static const SettingTable<P> table{
        {"GridCursorOpacity", &P::gridCursorOpacity, 80.0},
        {"MaskOpacity", &P::maskOpacity, 70.0},
        {"PolylineOpacity", &P::polylineOpacity, 80.0},
        {"PolygonOpacity", &P::polygonOpacity, 80.0},
        {"AutoClearHighlight", &P::autoClearHighlight},
        {"GridCursorColor", &P::gridCursorColor, QColor(Qt::yellow)},
        {"PolylineColor", &P::polylineColor, QColor(Qt::blue)},
        {"PolygonColor", &P::polygonColor, QColor(Qt::darkGreen)},
        {"BackgroundColor", &P::backgroundColor, QColor(230, 230, 210)},
        {"PopupTextColor", &P::popupTextColor, QColor(Qt::black)},
        {"PopupTextFontSize", &P::popupTextFontSize, 14},
        {"ChartOutputWidth", &P::chartOutputWidth, 2000},
        {"GSElevationUnit", &P::gsElevationUnit, 1},
        {"ImageSizeLimit", &P::imageSizeLimit},
        {"LineUnit", &P::lineUnit},
        {"PathUnit", &P::pathUnit},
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

// "Location", in written order; an absent one keeps its member.
const SettingTable<RememberedLocations>& locationSettings()
{
    using L = RememberedLocations;
    static const SettingTable<L> table{
        {"lastFindLocationUnit", &L::findUnit},
        {"lastFindLocationProjection", &L::findProjection},
        {"lastFindLocationX", &L::findX},
        {"lastFindLocationY", &L::findY},
        {"LastUTMZone", &L::utmZone},
        {"LastUTMHemisphere", &L::utmHemisphere},
        {"LastDatum", &L::datum},
    };
    return table;
}

}  // namespace

QByteArray GAppData::globalDataDocument()
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(false);
    xml.writeStartDocument();
    xml.writeStartElement("GlobalSettings");
    leadingElements().write(xml, *this);

    xml.writeStartElement("VisualAttributes");
    mapScaleSettings().write(xml, *this);
    scaleBarPreferences().write(xml, m_preferences);
    mapRotationSettings().write(xml, *this);
    drawingPreferences().write(xml, m_preferences);
    xml.writeEndElement();

    xml.writeStartElement("TOC");
    for (int i = 0; i < 8; ++i)
        xml.writeAttribute(QStringLiteral("is_%1FolderOpen").arg(kFolderNames[i]), toBase64Value(folderStates.open[size_t(kFolderIndex[i])]));
    for (int i = 0; i < 8; ++i)
        xml.writeAttribute(QStringLiteral("is_%1FolderOn").arg(kFolderNames[i]), toBase64Value(folderStates.on[size_t(kFolderIndex[i])]));
    xml.writeEndElement();

    double values[11] = {0};
    if (vtkCamera* camera = m_mapView->camera()) {
        camera->GetPosition(values);
        camera->GetFocalPoint(values + 3);
        camera->GetViewUp(values + 6);
        values[9] = camera->GetViewAngle();
        values[10] = camera->GetParallelScale();
    }
    xml.writeStartElement("Camera");
    for (int i = 0; i < 11; ++i)
        xml.writeAttribute(QLatin1String(kCameraNames[i]), toBase64Value(values[i]));
    xml.writeEndElement();

    xml.writeStartElement("Animation");
    animationSettings().write(xml, m_mapView->animation);
    xml.writeEndElement();

    xml.writeStartElement("Location");
    locationSettings().write(xml, m_mapView->locations);
    xml.writeEndElement();

    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

void GAppData::saveGlobalData()
{
    ZDatabase database(m_session.projectPath);
    database.replaceObjectData(QLatin1String(ZProjectFormat::kGlobalDataKey), QLatin1String(ZProjectFormat::kGlobalDataKey), globalDataDocument(),
                               QStringLiteral("tempObjects"));
}

bool GAppData::loadGlobalData()
{
    QByteArray document;
    {
        ZDatabase database(m_session.projectPath);
        if (!database.readObjectData(document, QLatin1String(ZProjectFormat::kGlobalDataKey), ZDatabase::ObjectsTable))
            return false;
    }
    if (document.isEmpty())
        return false;
    return applyGlobalDataDocument(document);
}

bool GAppData::applyGlobalDataDocument(const QByteArray& document)
{
    m_mapView->animation.outputFolder = m_session.workingFolder() + "/" + "animation";
    m_mapView->setRotation(PlaneRotation());
    m_mapView->rotationToolChecked = false;
    m_session.coordinateSystemId = 0;

    QXmlStreamReader xml(document);
    while (xml.readNextStartElement()) {
        const QStringRef name = xml.name();
        const QXmlStreamAttributes a = xml.attributes();
        if (name == QLatin1String("GlobalSettings")) {
            continue;  // its children are read next
        } else if (leadingElements().read(xml, *this)) {
            continue;
        } else if (name == QLatin1String("VisualAttributes")) {
            mapScaleSettings().read(a, *this);
            scaleBarPreferences().read(a, m_preferences);
            mapRotationSettings().read(a, *this);
            drawingPreferences().read(a, m_preferences);
            xml.skipCurrentElement();
        } else if (name == QLatin1String("TOC")) {
            for (int i = 0; i < 8; ++i) {
                const size_t index = size_t(kFolderIndex[i]);
                folderStates.open[index] = attribute(a, qPrintable(QStringLiteral("is_%1FolderOpen").arg(kFolderNames[i])), true);
                folderStates.on[index] = attribute(a, qPrintable(QStringLiteral("is_%1FolderOn").arg(kFolderNames[i])), true);
            }
            xml.skipCurrentElement();
        } else if (name == QLatin1String("Camera")) {
            double values[11];
            for (int i = 0; i < 11; ++i)
                values[i] = attribute(a, kCameraNames[i], 0.0);
            if (vtkCamera* camera = m_mapView->camera()) {
                camera->SetPosition(values);
                camera->SetFocalPoint(values + 3);
                camera->SetViewUp(values + 6);
                camera->SetViewAngle(values[9]);
                camera->SetParallelScale(values[10]);
            }
            xml.skipCurrentElement();
        } else if (name == QLatin1String("Animation")) {
            animationSettings().read(a, m_mapView->animation);
            xml.skipCurrentElement();
        } else if (name == QLatin1String("Location")) {
            locationSettings().read(a, m_mapView->locations);
            xml.skipCurrentElement();
        } else {
            xml.skipCurrentElement();
        }
    }
    if (m_mapView->baseMaps.isEmpty()) {
        m_mapView->baseMaps = BasemapModel::readOwnMaps();
        emit defaultBaseMapsRequested();
    }
    if (xml.hasError()) {
        UserInteraction::warning(xml.errorString());
        return false;
    }
    emit folderStatesChanged();
    if (vtkRenderer* mainRenderer = m_mapView->mainRenderer()) {
        mainRenderer->SetBackground(m_preferences.backgroundColor.redF(), m_preferences.backgroundColor.greenF(), m_preferences.backgroundColor.blueF());
        mainRenderer->ResetCameraClippingRange();
    }
    if (vtkRenderWindow* renderWindow = m_mapView->renderWindow(); renderWindow && !m_session.closing)
        renderWindow->Render();
    return true;
}
