// The project-wide global data: one XML document in the project file.
#include "gui/app/GAppData.h"

#include "gui/app/RememberedLocations.h"
#include "core/interaction/UserInteraction.h"
#include "core/storage/ZDatabase.h"
#include "core/storage/ZProjectFormat.h"
#include "core/values/SettingTable.h"
#include "core/values/TextElementTable.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

const char* const kFolderNames[8] = {"Shapefile", "ModflowModel", "MyPlaces", "OSM", "Caption", "Image", "RasterMap", "View"};
// Slot of each of those folders in the tree's folder states (models, my places, shapefiles, base
// maps, captions, images, raster maps, views).
const int kFolderIndex[8] = {2, 0, 1, 3, 4, 5, 6, 7};

template <typename T>
T attribute(const QXmlStreamAttributes& attributes, const char* name, const T& defaultValue)
{
    return fromBase64Value(attributes.value(QLatin1String(name)).toString(), defaultValue);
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
            "Basemaps", [](const G& data) { return data.applicationMapView().baseMapsText(); },
            [](const QString& text, G& data) { data.applicationMapView().readBaseMaps(text); }),
        Element::encoded(
            "CoordinateSystemID", [](const G& data) { return toBase64Value(data.session().coordinateSystemId); },
            [](const QString& text, G& data) { data.session().coordinateSystemId = fromBase64Value(text, 0); }),
    };
    return table;
}

// "VisualAttributes" is written in four runs, the map's and the preferences' in turn; absent ones
// read as the fallbacks.
const SettingTable<Preferences>& scaleBarPreferences()
{
    using P = Preferences;
    static const SettingTable<P> table{
        {"ScaleVisible", &P::scaleVisible},
        {"ScaleColor", &P::scaleColor},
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
    m_mapView->writePart(ApplicationMapView::DocumentPart::Scales, xml);
    scaleBarPreferences().write(xml, m_preferences);
    m_mapView->writePart(ApplicationMapView::DocumentPart::Rotation, xml);
    drawingPreferences().write(xml, m_preferences);
    xml.writeEndElement();

    xml.writeStartElement("TOC");
    for (int i = 0; i < 8; ++i)
        xml.writeAttribute(QStringLiteral("is_%1FolderOpen").arg(kFolderNames[i]), toBase64Value(folderStates.open[size_t(kFolderIndex[i])]));
    for (int i = 0; i < 8; ++i)
        xml.writeAttribute(QStringLiteral("is_%1FolderOn").arg(kFolderNames[i]), toBase64Value(folderStates.on[size_t(kFolderIndex[i])]));
    xml.writeEndElement();

    xml.writeStartElement("Camera");
    m_mapView->writePart(ApplicationMapView::DocumentPart::Camera, xml);
    xml.writeEndElement();

    xml.writeStartElement("Animation");
    m_mapView->writePart(ApplicationMapView::DocumentPart::Animation, xml);
    xml.writeEndElement();

    xml.writeStartElement("Location");
    locationSettings().write(xml, m_mapView->locations());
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
    m_mapView->startDocument(m_session.workingFolder());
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
            m_mapView->readPart(ApplicationMapView::DocumentPart::Scales, a);
            scaleBarPreferences().read(a, m_preferences);
            m_mapView->readPart(ApplicationMapView::DocumentPart::Rotation, a);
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
            m_mapView->readPart(ApplicationMapView::DocumentPart::Camera, a);
            xml.skipCurrentElement();
        } else if (name == QLatin1String("Animation")) {
            m_mapView->readPart(ApplicationMapView::DocumentPart::Animation, a);
            xml.skipCurrentElement();
        } else if (name == QLatin1String("Location")) {
            locationSettings().read(a, m_mapView->locations());
            xml.skipCurrentElement();
        } else {
            xml.skipCurrentElement();
        }
    }
    if (m_mapView->takeOwnBaseMapsWhenNone())
        emit defaultBaseMapsRequested();
    if (xml.hasError()) {
        UserInteraction::warning(xml.errorString());
        return false;
    }
    emit folderStatesChanged();
    m_mapView->showBackground(m_preferences.backgroundColor, !m_session.closing);
    return true;
}
