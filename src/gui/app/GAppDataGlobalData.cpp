// The project-wide global data: one XML document in the project file.
#include "app/GAppData.h"

#include "storage/ZDatabase.h"
#include "storage/ZProjectFormat.h"
#include "values/Base64ValueCodec.h"
#include "common/MapView.h"
#include "common/MessageFunctions.h"
#include "maps/BasemapModel.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <vtkCamera.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

namespace {

const char* const kFolderNames[8] = {"Shapefile", "ModflowModel", "MyPlaces", "OSM", "Caption", "Image", "RasterMap", "View"};
// Index of each of those folders in folderOpen / folderOn (models, my places, shapefiles, base
// maps, captions, images, raster maps, views).
const int kFolderIndex[8] = {2, 0, 1, 3, 4, 5, 6, 7};

const char* const kCameraNames[11] = {"PositionX", "PositionY", "PositionZ", "FocalX",   "FocalY",       "FocalZ",
                                      "ViewUpX",   "ViewUpY",   "ViewUpZ",   "ViewAngle", "ParallelScale"};

template <typename T>
T attribute(const QXmlStreamAttributes& attributes, const char* name, const T& defaultValue)
{
    return fromBase64Value(attributes.value(QLatin1String(name)).toString(), defaultValue);
}

}  // namespace

QByteArray GAppData::globalDataDocument()
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(false);
    xml.writeStartDocument();
    xml.writeStartElement("GlobalSettings");
    xml.writeTextElement("ActiveModelID", activeModelId);
    xml.writeTextElement("DataVersion", globalDataVersion);
    xml.writeTextElement("Basemaps", toBase64Value(baseMaps));
    xml.writeTextElement("CoordinateSystemID", toBase64Value(coordinateSystemId));

    xml.writeStartElement("VisualAttributes");
    xml.writeAttribute("fXScale", toBase64Value(xScale));
    xml.writeAttribute("fYScale", toBase64Value(yScale));
    xml.writeAttribute("fZScale", toBase64Value(zScale));
    xml.writeAttribute("Magnification", toBase64Value(magnification));
    xml.writeAttribute("ScaleVisible", toBase64Value(scaleVisible));
    xml.writeAttribute("ScaleColor", toBase64Value(scaleColor));
    xml.writeAttribute("Rotate", toBase64Value(rotationToolChecked));
    xml.writeAttribute("rotationCenterX", toBase64Value(rotationCentre.x));
    xml.writeAttribute("rotationCenterY", toBase64Value(rotationCentre.y));
    xml.writeAttribute("rotationAngle", toBase64Value(rotationAngle));
    xml.writeAttribute("GridCursorOpacity", toBase64Value(gridCursorOpacity));
    xml.writeAttribute("MaskOpacity", toBase64Value(maskOpacity));
    xml.writeAttribute("PolylineOpacity", toBase64Value(polylineOpacity));
    xml.writeAttribute("PolygonOpacity", toBase64Value(polygonOpacity));
    xml.writeAttribute("AutoClearHighlight", toBase64Value(autoClearHighlight));
    xml.writeAttribute("GridCursorColor", toBase64Value(gridCursorColor));
    xml.writeAttribute("PolylineColor", toBase64Value(polylineColor));
    xml.writeAttribute("PolygonColor", toBase64Value(polygonColor));
    xml.writeAttribute("BackgroundColor", toBase64Value(backgroundColor));
    xml.writeAttribute("PopupTextColor", toBase64Value(popupTextColor));
    xml.writeAttribute("PopupTextFontSize", toBase64Value(popupTextFontSize));
    xml.writeAttribute("ChartOutputWidth", toBase64Value(chartOutputWidth));
    xml.writeAttribute("GSElevationUnit", toBase64Value(gsElevationUnit));
    xml.writeAttribute("ImageSizeLimit", toBase64Value(imageSizeLimit));
    xml.writeAttribute("LineUnit", toBase64Value(lineUnit));
    xml.writeAttribute("PathUnit", toBase64Value(pathUnit));
    xml.writeEndElement();

    xml.writeStartElement("TOC");
    for (int i = 0; i < 8; ++i)
        xml.writeAttribute(QStringLiteral("is_%1FolderOpen").arg(kFolderNames[i]), toBase64Value(folderOpen[size_t(kFolderIndex[i])]));
    for (int i = 0; i < 8; ++i)
        xml.writeAttribute(QStringLiteral("is_%1FolderOn").arg(kFolderNames[i]), toBase64Value(folderOn[size_t(kFolderIndex[i])]));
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
    xml.writeAttribute("ani_start", toBase64Value(animationStart));
    xml.writeAttribute("ani_end", toBase64Value(animationEnd));
    xml.writeAttribute("ani_steps", toBase64Value(animationSteps));
    xml.writeAttribute("ani_recording", toBase64Value(animationRecording));
    xml.writeAttribute("ani_format", toBase64Value(animationFormat));
    xml.writeAttribute("ani_framerate", toBase64Value(animationFrameRate));
    xml.writeAttribute("ani_outputFolder", toBase64Value(animationOutputFolder));
    xml.writeAttribute("ani_baseFilename", toBase64Value(animationBaseFilename));
    xml.writeEndElement();

    xml.writeStartElement("Location");
    xml.writeAttribute("lastFindLocationUnit", toBase64Value(lastFindLocationUnit));
    xml.writeAttribute("lastFindLocationProjection", toBase64Value(lastFindLocationProjection));
    xml.writeAttribute("lastFindLocationX", toBase64Value(lastFindLocationX));
    xml.writeAttribute("lastFindLocationY", toBase64Value(lastFindLocationY));
    xml.writeAttribute("LastUTMZone", toBase64Value(lastUtmZone));
    xml.writeAttribute("LastUTMHemisphere", toBase64Value(lastUtmHemisphere));
    xml.writeAttribute("LastDatum", toBase64Value(lastDatum));
    xml.writeEndElement();

    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

void GAppData::saveGlobalData()
{
    ZDatabase database(projectPath);
    database.replaceObjectData(QLatin1String(ZProjectFormat::kGlobalDataKey), QLatin1String(ZProjectFormat::kGlobalDataKey), globalDataDocument(),
                               QStringLiteral("tempObjects"));
}

bool GAppData::loadGlobalData()
{
    QByteArray document;
    {
        ZDatabase database(projectPath);
        if (!database.readObjectData(document, QLatin1String(ZProjectFormat::kGlobalDataKey), ZDatabase::ObjectsTable))
            return false;
    }
    if (document.isEmpty())
        return false;
    return applyGlobalDataDocument(document);
}

bool GAppData::applyGlobalDataDocument(const QByteArray& document)
{
    animationOutputFolder = getWorkingFolder() + "/" + "animation";
    rotationAngle = 0;
    rotationCentre = ZPoint2D(0, 0);
    rotationToolChecked = false;
    coordinateSystemId = 0;

    QXmlStreamReader xml(document);
    while (xml.readNextStartElement()) {
        const QStringRef name = xml.name();
        const QXmlStreamAttributes a = xml.attributes();
        if (name == QLatin1String("GlobalSettings")) {
            continue;  // its children are read next
        } else if (name == QLatin1String("ActiveModelID")) {
            activeModelId = xml.readElementText();
        } else if (name == QLatin1String("DataVersion")) {
            globalDataVersion = QStringLiteral("1.0");
            xml.skipCurrentElement();
        } else if (name == QLatin1String("Basemaps")) {
            baseMaps = fromBase64Value(xml.readElementText(), QMap<QString, OSMData>());
            BasemapModel::readOwnMaps();  // its servers, not the project's, are the person's choice
        } else if (name == QLatin1String("CoordinateSystemID")) {
            coordinateSystemId = fromBase64Value(xml.readElementText(), 0);
        } else if (name == QLatin1String("VisualAttributes")) {
            xScale = attribute(a, "fXScale", 1.0f);
            yScale = attribute(a, "fYScale", 1.0f);
            zScale = attribute(a, "fZScale", 1.0f);
            magnification = attribute(a, "Magnification", 1);
            scaleVisible = attribute(a, "ScaleVisible", scaleVisible);
            scaleColor = attribute(a, "ScaleColor", scaleColor);
            rotationToolChecked = attribute(a, "Rotate", false);
            rotationCentre.x = attribute(a, "rotationCenterX", 0.0);
            rotationCentre.y = attribute(a, "rotationCenterY", 0.0);
            rotationAngle = attribute(a, "rotationAngle", 0.0);
            gridCursorOpacity = attribute(a, "GridCursorOpacity", 80.0);
            maskOpacity = attribute(a, "MaskOpacity", 70.0);
            polylineOpacity = attribute(a, "PolylineOpacity", 80.0);
            polygonOpacity = attribute(a, "PolygonOpacity", 80.0);
            autoClearHighlight = attribute(a, "AutoClearHighlight", autoClearHighlight);
            gridCursorColor = attribute(a, "GridCursorColor", QColor(Qt::yellow));
            polylineColor = attribute(a, "PolylineColor", QColor(Qt::blue));
            polygonColor = attribute(a, "PolygonColor", QColor(Qt::darkGreen));
            backgroundColor = attribute(a, "BackgroundColor", QColor(230, 230, 210));
            popupTextColor = attribute(a, "PopupTextColor", QColor(Qt::black));
            popupTextFontSize = attribute(a, "PopupTextFontSize", 14);
            chartOutputWidth = attribute(a, "ChartOutputWidth", 2000);
            gsElevationUnit = attribute(a, "GSElevationUnit", 1);
            imageSizeLimit = attribute(a, "ImageSizeLimit", imageSizeLimit);
            lineUnit = attribute(a, "LineUnit", lineUnit);
            pathUnit = attribute(a, "PathUnit", pathUnit);
            xml.skipCurrentElement();
        } else if (name == QLatin1String("TOC")) {
            for (int i = 0; i < 8; ++i) {
                const size_t index = size_t(kFolderIndex[i]);
                folderOpen[index] = attribute(a, qPrintable(QStringLiteral("is_%1FolderOpen").arg(kFolderNames[i])), true);
                folderOn[index] = attribute(a, qPrintable(QStringLiteral("is_%1FolderOn").arg(kFolderNames[i])), true);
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
            animationStart = attribute(a, "ani_start", animationStart);
            animationEnd = attribute(a, "ani_end", animationEnd);
            animationSteps = attribute(a, "ani_steps", animationSteps);
            animationRecording = attribute(a, "ani_recording", animationRecording);
            animationFormat = attribute(a, "ani_format", animationFormat);
            animationFrameRate = attribute(a, "ani_framerate", animationFrameRate);
            animationOutputFolder = attribute(a, "ani_outputFolder", animationOutputFolder);
            animationBaseFilename = attribute(a, "ani_baseFilename", animationBaseFilename);
            xml.skipCurrentElement();
        } else if (name == QLatin1String("Location")) {
            lastFindLocationUnit = attribute(a, "lastFindLocationUnit", lastFindLocationUnit);
            lastFindLocationProjection = attribute(a, "lastFindLocationProjection", lastFindLocationProjection);
            lastFindLocationX = attribute(a, "lastFindLocationX", lastFindLocationX);
            lastFindLocationY = attribute(a, "lastFindLocationY", lastFindLocationY);
            lastUtmZone = attribute(a, "LastUTMZone", lastUtmZone);
            lastUtmHemisphere = attribute(a, "LastUTMHemisphere", lastUtmHemisphere);
            lastDatum = attribute(a, "LastDatum", lastDatum);
            xml.skipCurrentElement();
        } else {
            xml.skipCurrentElement();
        }
    }
    if (baseMaps.isEmpty()) {
        baseMaps = BasemapModel::readOwnMaps();
        emit defaultBaseMapsRequested();
    }
    if (xml.hasError()) {
        showMessageBox(xml.errorString());
        return false;
    }
    setMapRotation(rotationAngle, rotationCentre);
    emit folderStatesChanged();
    if (vtkRenderer* mainRenderer = m_mapView->mainRenderer()) {
        mainRenderer->SetBackground(backgroundColor.redF(), backgroundColor.greenF(), backgroundColor.blueF());
        mainRenderer->ResetCameraClippingRange();
    }
    if (vtkRenderWindow* renderWindow = m_mapView->renderWindow(); renderWindow && !closing)
        renderWindow->Render();
    return true;
}
