#include "contours/ZModflowContour.h"

#include "model/ZFDModel.h"
#include "tree/ZItemLink.h"
#include "values/Base64ValueCodec.h"
#include "interaction/UserInteraction.h"
#include "model/ModelDataStore.h"
#include "model/ModelParts.h"

#include <QDebug>
#include <QXmlStreamAttributes>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

const QString kContourDocumentTable = QStringLiteral("ModelData");
constexpr int kContourListVersion = 2;

template <typename T>
T readContourValue(const QXmlStreamAttributes& attributes, const char* name, const T& current)
{
    return fromBase64Value(attributes.value(QLatin1String(name)).toString(), current);
}

}  // namespace

QString ZModflowContour::documentRowName() const
{
    return m_qsObjectType + m_id + QStringLiteral("_XML");
}

bool ZModflowContour::writeXML()
{
    if (!m_bChanged)
        return true;
    const QByteArray document = composeDocument(true, [this](QXmlStreamWriter& writer) {
        m_LogoData.writeXML(writer);
        m_Classification.writeXML(writer);
        writeDetails(writer);
    });
    m_bChanged = false;
    return ModelDataStore::writeByteArrayGlobal(model ? modelObjectOf(model)->m_id : QString(), kContourDocumentTable,
                                                documentRowName(), document);
}

void ZModflowContour::writeDetails(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(QStringLiteral("Details"));
    auto put = [&writer](const char* name, const auto& value) {
        writer.writeAttribute(QLatin1String(name), toBase64Value(value));
    };
    put("Sync", Sync);
    put("SkipDryArea", SkipDryArea);
    put("stressPeriod", stressPeriod);
    put("timeStep", timeStep);
    put("layer", layer);
    put("IgnoreInactiveCells", IgnoreInactiveCells);
    put("m_ResolutionLevel", m_ResolutionLevel);
    put("m_Reference", m_Reference);
    put("InvertReference", InvertReference);
    put("ContourColorFill", ContourColorFill);
    put("m_contourLineVisible", m_contourLineVisible);
    put("m_contourLineColor", m_contourLineColor);
    put("m_contourLineWidth", m_contourLineWidth);
    put("m_contourLineOpacity", m_contourLineOpacity);
    put("m_contourLabelLineWidth", m_contourLabelLineWidth);
    put("m_contourLabelFontSize", m_contourLabelFontSize);
    put("m_contourLabelDistance", m_contourLabelDistance);
    put("m_contourLabelVisible", m_contourLabelVisible);
    put("m_contourLabelFontSizeFactor", m_contourLabelFontSizeFactor);
    put("m_contourLabelDistanceFactor", m_contourLabelDistanceFactor);
    put("m_contourLabelNumberOfDigits", m_contourLabelNumberOfDigits);
    put("m_ContourLabelFormat", m_ContourLabelFormat);
    put("m_contourLabelColor", m_contourLabelColor);
    put("m_contourLabelOpacity", m_contourLabelOpacity);
    put("m_contourLableOrientation", m_contourLableOrientation);
    put("m_centered", m_centered);
    put("m_zetaMarkerVisible", m_zetaMarkerVisible);
    put("m_zetaMarkerColor", m_zetaMarkerColor);
    put("m_zetaMarkerLineWidth", m_zetaMarkerLineWidth);
    put("m_zetaMarkerSize", m_zetaMarkerSize);
    put("m_zetaMarkerOpacity", m_zetaMarkerOpacity);
    put("m_GWLVisible", m_GWLVisible);
    put("m_GWLColor", m_GWLColor);
    put("m_GWLLineWidth", m_GWLLineWidth);
    put("m_GWLOpacity", m_GWLOpacity);
    put("serialdataversion", kContourListVersion);
    put("nnrow", nnrow);
    put("nncol", nncol);
    if (Sync == 0) {
        writer.writeAttribute(QStringLiteral("m_x"), toBase64ValueCompressed(m_x));
        writer.writeAttribute(QStringLiteral("m_y"), toBase64ValueCompressed(m_y));
        writer.writeAttribute(QStringLiteral("m_z"), toBase64ValueCompressed(m_z));
        writer.writeAttribute(QStringLiteral("Result2D"), toBase64ValueCompressed(Result2D));
    }
    put("isMultiSpecies", isMultiSpecies);
    put("is2D", is2D);
    put("isTimeDependent", isTimeDependent);
    put("resultFilename", resultFilename);
    put("SpeciesID", SpeciesID);
    put("phase", phase);
    writer.writeEndElement();
}

bool ZModflowContour::readXML()
{
    QByteArray document;
    if (!ModelDataStore::readByteArrayGlobal(model ? modelObjectOf(model)->m_id : QString(), kContourDocumentTable,
                                             documentRowName(), document))
        return false;
    QString error;
    const bool read = parseDocument(document, [this](QXmlStreamReader& reader) {
        if (reader.name() == QLatin1String("LogoData")) {
            m_LogoData.readXML(reader, false);
        } else if (reader.name() == QLatin1String("ClassificationParameters")) {
            m_Classification.readXML(reader, false);
        } else {
            if (reader.name() == QLatin1String("Details"))
                readDetails(reader.attributes());
            reader.skipCurrentElement();
        }
    }, &error);
    if (m_pItem) {
        m_pItem->setExpanded(m_bXItemExpanded);
        m_pItem->setOn(m_bXItemOn);
    }
    if (!read) {
        UserInteraction::warning(QStringLiteral("%1: %2").arg(QStringLiteral("ZModflowContour::readXML"), error));
        return false;
    }
    m_bChanged = false;
    return true;
}

void ZModflowContour::readDetails(const QXmlStreamAttributes& a)
{
    Sync = readContourValue(a, "Sync", Sync);
    SkipDryArea = readContourValue(a, "SkipDryArea", SkipDryArea);
    stressPeriod = readContourValue(a, "stressPeriod", stressPeriod);
    timeStep = readContourValue(a, "timeStep", timeStep);
    layer = readContourValue(a, "layer", layer);
    IgnoreInactiveCells = readContourValue(a, "IgnoreInactiveCells", IgnoreInactiveCells);
    m_ResolutionLevel = readContourValue(a, "m_ResolutionLevel", m_ResolutionLevel);
    m_Reference = readContourValue(a, "m_Reference", m_Reference);
    InvertReference = readContourValue(a, "InvertReference", InvertReference);
    ContourColorFill = readContourValue(a, "ContourColorFill", ContourColorFill);
    m_contourLineVisible = readContourValue(a, "m_contourLineVisible", m_contourLineVisible);
    m_contourLineColor = readContourValue(a, "m_contourLineColor", m_contourLineColor);
    m_contourLineWidth = readContourValue(a, "m_contourLineWidth", m_contourLineWidth);
    m_contourLineOpacity = readContourValue(a, "m_contourLineOpacity", m_contourLineOpacity);
    m_contourLabelLineWidth = readContourValue(a, "m_contourLabelLineWidth", m_contourLabelLineWidth);
    m_contourLabelFontSize = readContourValue(a, "m_contourLabelFontSize", m_contourLabelFontSize);
    m_contourLabelDistance = readContourValue(a, "m_contourLabelDistance", m_contourLabelDistance);
    m_contourLabelVisible = readContourValue(a, "m_contourLabelVisible", m_contourLabelVisible);
    m_contourLabelFontSizeFactor = readContourValue(a, "m_contourLabelFontSizeFactor", m_contourLabelFontSizeFactor);
    m_contourLabelDistanceFactor = readContourValue(a, "m_contourLabelDistanceFactor", m_contourLabelDistanceFactor);
    m_contourLabelNumberOfDigits = readContourValue(a, "m_contourLabelNumberOfDigits", m_contourLabelNumberOfDigits);
    m_ContourLabelFormat = readContourValue(a, "m_ContourLabelFormat", m_ContourLabelFormat);
    m_contourLabelColor = readContourValue(a, "m_contourLabelColor", m_contourLabelColor);
    m_contourLabelOpacity = readContourValue(a, "m_contourLabelOpacity", m_contourLabelOpacity);
    m_contourLableOrientation = readContourValue(a, "m_contourLableOrientation", m_contourLableOrientation);
    m_centered = readContourValue(a, "m_centered", m_centered);
    m_zetaMarkerVisible = readContourValue(a, "m_zetaMarkerVisible", m_zetaMarkerVisible);
    m_zetaMarkerColor = readContourValue(a, "m_zetaMarkerColor", m_zetaMarkerColor);
    m_zetaMarkerLineWidth = readContourValue(a, "m_zetaMarkerLineWidth", m_zetaMarkerLineWidth);
    m_zetaMarkerSize = readContourValue(a, "m_zetaMarkerSize", m_zetaMarkerSize);
    m_zetaMarkerOpacity = readContourValue(a, "m_zetaMarkerOpacity", m_zetaMarkerOpacity);
    // Older documents kept the label size and distance as a base and a factor.
    m_contourLabelFontSize *= float(m_contourLabelFontSizeFactor);
    m_contourLabelDistance *= float(m_contourLabelDistanceFactor);
    m_contourLabelFontSizeFactor = 1;
    m_contourLabelDistanceFactor = 1;
    m_GWLVisible = readContourValue(a, "m_GWLVisible", m_GWLVisible);
    m_GWLColor = readContourValue(a, "m_GWLColor", m_GWLColor);
    m_GWLLineWidth = readContourValue(a, "m_GWLLineWidth", m_GWLLineWidth);
    m_GWLOpacity = readContourValue(a, "m_GWLOpacity", m_GWLOpacity);
    serialDataVersion = readContourValue(a, "serialdataversion", 1);
    nnrow = readContourValue(a, "nnrow", nnrow);
    nncol = readContourValue(a, "nncol", nncol);
    if (Sync == 0) {
        auto list = [&a, this](const char* name, const QList<double>& current) {
            const QString text = a.value(QLatin1String(name)).toString();
            return serialDataVersion == kContourListVersion ? fromBase64ValueCompressed(text, current)
                                                               : fromBase64Value(text, current);
        };
        m_x = list("m_x", m_x);
        m_y = list("m_y", m_y);
        m_z = list("m_z", m_z);
        Result2D = list("Result2D", Result2D);
    }
    isMultiSpecies = readContourValue(a, "isMultiSpecies", isMultiSpecies);
    is2D = readContourValue(a, "is2D", is2D);
    isTimeDependent = readContourValue(a, "isTimeDependent", isTimeDependent);
    resultFilename = readContourValue(a, "resultFilename", resultFilename);
    SpeciesID = readContourValue(a, "SpeciesID", SpeciesID);
    phase = readContourValue(a, "phase", phase);
    qDebug() << "contour result file" << resultFilename << "species" << SpeciesID << "phase" << phase;
}

bool ZModflowContour::DeleteFromDB()
{
    m_bChanged = true;
    return ModelDataStore::deleteModelData(model ? modelObjectOf(model)->m_id : QString(), kContourDocumentTable,
                                           documentRowName(), -1, -1, -1);
}
