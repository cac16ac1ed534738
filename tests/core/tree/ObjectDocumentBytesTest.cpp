// The stored documents of the data objects and their parts keep their bytes: each sample below,
// every stored member away from its default, is written as the project files of earlier versions
// hold it (the digests are those of the documents written when each attribute was still written
// by hand).
#include "core/display/ClassificationParameters.h"
#include "core/display/LogoData.h"
#include "core/maps/ZCaptionData.h"
#include "core/maps/ZOSM.h"
#include "core/maps/ZRasterMapData.h"
#include "core/model/ZFDModel.h"
#include "core/shapes/ZShapeData.h"
#include "core/shapes/ZSymbolData.h"
#include "core/tree/ZItemLink.h"
#include "core/tree/ZObjectData.h"
#include "core/tree/ZTransformationData.h"
#include "core/tree/ZViewData.h"
#include "core/values/StoredDocumentDigest.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A tree entry whose states differ from what an object reads when they are absent.
class FoldedEntry : public ZItemLink
{
public:
    bool isOn() const override { return false; }
    // The setters ignore their argument, so the entry reports itself off and folded whatever is
    // called on it while a document is composed.
    void setOn(bool) override {}
    bool isExpanded() const override { return false; }
    void setExpanded(bool) override {}
    void updateObject(bool) override {}
    QString caption() const override { return {}; }
    void setCaption(const QString&) override {}
    ZObjectData* getData() const override { return nullptr; }
};

// In universal time, so that the stored form is the same in every time zone.
const QDateTime kWhen(QDate(2019, 4, 7), QTime(13, 45, 10), Qt::UTC);

// Gives the four dates fixed values, so the bytes do not hang on the moment of the run. No two are
// equal: with offsets of -3, 0, 10 and 30 days from kWhen, a date written under another's
// attribute changes the digest.
void fillDates(ZObjectData& object)
{
    object.m_currentDateTime = kWhen;
    object.m_startDateTime = kWhen.addDays(-3);
    object.m_endDateTime = kWhen.addDays(30);
    object.m_MT3DOutputTime = kWhen.addDays(10);
}

// Overwrites the members of a freshly made object. The values go into the digests of both object
// documents, so changing a stored one here means a new digest for both.
void fillObject(ZObjectData& object)
{
    object.m_DataVersion = QStringLiteral("1.02");
    object.m_qsObjectType = QStringLiteral("Shapefile");
    object.m_qsDisplayName = QStringLiteral("Wells");
    object.m_qsDescription = QStringLiteral("field wells");
    object.m_qsLog = QStringLiteral("imported");
    object.m_qsOutputFileName = QStringLiteral("wells");
    object.m_id = QStringLiteral("object-7");
    object.m_fOpacity = 55;
    object.m_Layer = 4;
    object.ShowPopupText = false;
    object.m_flowTerm = QStringLiteral("RIVER LEAKAGE");
    object.SettingsExpanded = false;
    object.Legend_Expanded = false;
    object.Label_Expanded = false;
    object.UserNotes = QStringLiteral("check the screens");
    object.m_x1 = 1.5;
    object.m_v4 = -2.25;
    fillDates(object);
    object.LineWidth = 3;
    object.m_bLODActor = true;
    object.m_bVisible = false;
    object.Active = false;
    object.InterpolationMethod = 2;
    object.replaceValue = 0.5;
    object.logTransform = true;
    object.numberofNeighbors = 12;
    object.radiusOfInfluence = 250;
    object.startColumn = 2;
    object.startRow = 3;
    object.endColumn = 8;
    object.endRow = 9;
}

// Composes an object's document in two steps, header first and common data second; the order is
// part of the bytes. The entry goes to the constructor. The test passes null once and a
// FoldedEntry once and expects a different digest for each.
QByteArray objectDocument(ZItemLink* entry)
{
    ZObjectData object(entry);
    fillObject(object);
    return objectDataElement([&](QXmlStreamWriter& w) {
        object.writeHeaderXML(w);
        object.writeCommonDataXML(w);
    });
}

QByteArray logoDocument()
{
    LogoData logo;
    logo.dataVerion = QStringLiteral("1.1");
    QImage image(2, 2, QImage::Format_ARGB32);
    // A new QImage of a given size has uninitialised pixels, so fill() must set them before the
    // image is used; otherwise its content could differ from run to run.
    image.fill(QColor(10, 20, 30));
    logo.image = image;
    logo.p1 = ZPoint2D(5, 6);
    logo.p2 = ZPoint2D(70, 80);
    logo.opacity = 40;
    logo.width = 9;
    logo.isOn = true;
    logo.isEnabled = false;
    logo.ProportionalResizeOn = false;
    logo.anchorLeft = false;
    logo.anchorBottom = false;
    return objectDataElement([&](QXmlStreamWriter& w) { logo.writeXML(w); });
}

QByteArray classesDocument()
{
    ClassificationParameters classes;
    classes.m_DataVersion = QStringLiteral("1.01");
    classes.minSymbolSize = 3;
    classes.maxSymbolSize = 9;
    classes.SymbolShapeID = 2;
    classes.useLogScale = true;
    classes.colorRampNumber = 5;
    classes.nClasses = 3;
    classes.minValue = 1;
    classes.maxValue = 100;
    classes.default_nClasses = 4;
    classes.default_minValue = 0.5;
    classes.default_maxValue = 200;
    // classify() runs after the class count, the limits and the log switch are set. The flag is
    // cleared after it, because index 1 must exist by then and a later classification could
    // overwrite it.
    classes.classify();
    classes.PlotFlags[1] = false;
    return objectDataElement([&](QXmlStreamWriter& w) { classes.writeXML(w); });
}

QByteArray symbolDocument()
{
    ZSymbolData symbols;
    // These six values are 1 to 6 in mixed order, each used once, so an attribute filled from the
    // wrong one of these members changes the digest.
    symbols.showType = 2;
    symbols.ValueFieldComboBoxIndex = 1;
    symbols.ColorSchemeComboBoxIndex = 3;
    symbols.ValueComboBoxIndex = 4;
    symbols.NormalizationComboBoxIndex = 5;
    symbols.ColorRampComboBoxIndex = 6;
    symbols.ValueComboBoxString = QStringLiteral("DEPTH");
    symbols.NormalizationComboBoxString = QStringLiteral("AREA");
    symbols.singleSymbolLabel = QStringLiteral("Every well");
    symbols.setUniqueValues({QStringLiteral("north"), QStringLiteral("south")});
    // The three lists belong together by index: "1" goes with red and flag 1, "10" with blue and
    // flag 0. As the entries differ, writing them in another order shows.
    symbols.classValues = {QStringLiteral("1"), QStringLiteral("10")};
    symbols.classColors = {Qt::red, Qt::blue};
    symbols.classPlotFlags = {1, 0};
    symbols.SingleSymbolPlotFlag = 0;
    symbols.m_min = -1;
    symbols.m_max = 12;
    symbols.defaultMin = -2;
    symbols.defaultMax = 14;
    symbols.useLog = 1;
    return objectDataElement([&](QXmlStreamWriter& w) { symbols.writeXML(w); });
}

// Only the stored form matters here; apply() is not called. The translation and both centres have
// three different components each, so mixed-up axes change the bytes.
QByteArray transformationDocument()
{
    ZTransformationData transformation;
    transformation.translate = {10, -20, 1};
    transformation.m_scale = 2.5;
    transformation.m_ScalingCenter = {1, 2, 3};
    transformation.m_Angle = 30;
    transformation.m_RotationCenter = {4, 5, 6};
    transformation.m_RotationAxis = {0, 1, 0};
    transformation.m_transformationOrder = ZTransformationData::RotateScaleTranslate;
    return objectDataElement([&](QXmlStreamWriter& w) { transformation.writeXML(w); });
}

QByteArray modelDetailsDocument()
{
    ZFDModel model;
    model.lengthUnit = 0;
    model.timeUnit = 3;
    model.massUnit = 2;
    model.concentrationUnit = 0;
    model.datetimeFormat = 2;
    model.GeoreferencingMethod = 1;
    model.GridAzimuth = 75;
    model.ActualGridAzimuth = 80;
    model.GridLatitude = 47.5;
    model.GridLongitude = 8.25;
    model.Corners = {ZPoint2D(0, 0), ZPoint2D(100, 0), ZPoint2D(100, 50), ZPoint2D(0, 50)};
    // Six stamps in steps of 60 seconds, from 13:45:10 for the start to 13:50:10 for the SEAWAT
    // stamp, so that none can stand in for another.
    model.ModflowTimeStampStart = kWhen;
    model.ModflowTimeStamp = kWhen.addSecs(60);
    model.MT3DMSTimeStamp = kWhen.addSecs(120);
    model.PHT3DTimeStamp = kWhen.addSecs(180);
    model.PESTTimeStamp = kWhen.addSecs(240);
    model.SEAWATTimeStamp = kWhen.addSecs(300);
    return objectDataElement([&](QXmlStreamWriter& w) { model.writeCommonDataXML(w); });
}

// composeXML() returns the whole document, so no objectDataElement() wrapper is needed here or in
// the samples below. As in objectDocument(), the entry may be null.
QByteArray captionDocument(ZItemLink* entry)
{
    ZCaptionData caption(entry);
    caption.m_id = QStringLiteral("caption-1");
    caption.m_qsDescription = QStringLiteral("Heads {yyyy}-{m}");
    caption.p1 = ZPoint2D(0.1, 0.7);
    caption.p2 = ZPoint2D(0.3, 0.1);
    caption.color = QColor(200, 100, 50);
    caption.FontFamily = 2;
    caption.FontWeight = 1;
    caption.FontStyle = 1;
    caption.TextAlignment = 2;
    caption.TextShadow = true;
    caption.initialized = true;
    caption.isEnabled = false;
    caption.m_bVisible = false;
    caption.General_Expanded = false;
    return caption.composeXML();
}

// Makes one part whose points zigzag: x grows by 10 and y alternates between 0 and 5. For 4 points
// this gives (0,0), (10,5), (20,0), (30,5). With 0 points, partStarts would still name a part at
// index 0.
ZComplexPolygon2D quadrilateral(int points)
{
    ZComplexPolygon2D outline;
    for (int i = 0; i < points; ++i)
        outline.points << ZPoint2D(i * 10.0, (i % 2) * 5.0);
    outline.partStarts = {0};
    return outline;
}

QByteArray rasterMapDocument()
{
    ZRasterMapData map;
    fillDates(map);
    map.m_id = QStringLiteral("raster-1");
    map.Name = QStringLiteral("topography.png");
    map.comments = QStringLiteral("scanned sheet");
    map.zoomScale = 3.5;
    map.ShowVertices = 0;
    map.ShowPolygon = 0;
    map.GeoreferenceOptions = ZRasterMapData::FourVertices;
    map.polygonColor = QColor(1, 2, 3);
    map.polygons = quadrilateral(4);
    QImage image(3, 1, QImage::Format_RGB32);
    image.fill(Qt::green);
    map.image = image;
    return map.composeXML();
}

QByteArray viewDocument()
{
    ZViewData view;
    fillDates(view);
    view.m_id = QStringLiteral("view-1");
    view.name = QStringLiteral("wellfield");
    view.comments = QStringLiteral("zoomed in");
    view.zoomScale = 1.25;
    view.showVertices = 0;
    view.color = QColor(9, 8, 7);
    // The outline is assigned directly instead of through setFromPolygon(), which would add a
    // mid-point after each vertex and turn the 4 points into 8.
    view.outline = quadrilateral(4);
    return view.composeXML();
}

QByteArray tileServerDocument()
{
    ZOSM tiles;
    fillDates(tiles);
    tiles.m_id = QStringLiteral("tiles-1");
    tiles.serverURL = QStringLiteral("https://tiles.example.org/{z}/{x}/{y}.png");
    tiles.minZoom = 3;
    tiles.maxZoom = 12;
    tiles.comments = QStringLiteral("base map");
    return tiles.composeXML();
}

QByteArray shapefileDocument()
{
    ZShapeData layer;
    fillDates(layer);
    layer.m_id = QStringLiteral("shapes-1");
    layer.ColorFill = QColor(1, 2, 3);
    layer.ColorOutline = QColor(4, 5, 6);
    layer.shapeType = 5;
    layer.m_LineWidth = 3;
    layer.m_symbolNumber = 2;
    layer.m_symbolSize = 7;
    layer.m_identifyField = 2;
    layer.FeatureData_Expanded = false;
    layer.PointFeature_Expanded = false;
    layer.PolylineFeature_Expanded = false;
    layer.PolygonFeature_Expanded = false;
    layer.Label_Expanded = false;
    layer.ShowLabel = 1;
    layer.LabelField = 3;
    layer.labelFontSize = 12;
    layer.polylineLabelDistance = 4;
    layer.labelColor = QColor(7, 8, 9);
    layer.labelingStyle = 2;
    layer.m_fillPolygon = false;
    layer.ApproximationTolerance = 5;
    layer.NumberOfFields = 3;
    return layer.composeXML();
}

// Composes all documents while the table is built, then compares the digests one by one. A
// mismatch means that some byte changed: an attribute's name, place, number format or value, or a
// sample above. Replace a digest only when the stored form is meant to change, since project files
// already written keep the old one.
TEST(ObjectDocumentBytes, EachDocumentKeepsTheBytesOfEarlierVersions)
{
    FoldedEntry entry;
    const struct
    {
        const char* document;
        QByteArray bytes;
        const char* digest;
    } cases[] = {
        {"object header and common data", objectDocument(nullptr), "5aa1747c8d41a14949218f64695705781d02e09f"},
        {"object with its tree entry", objectDocument(&entry), "cb3567da58e129582cc109f176b5b4662af77e68"},
        {"logo", logoDocument(), "d1642d9ff4621e84e76f387cd6c4ba06cab93633"},
        {"classes", classesDocument(), "53dd0ae0c96dacb6d6912fb6d3f47be9e36d2b59"},
        {"symbols", symbolDocument(), "f55b5950595b487f6210ab00e1312ba6240e8458"},
        {"transformation", transformationDocument(), "ec60d3aedd77bae7d635c4df5d74417d60d8ee4f"},
        {"model details", modelDetailsDocument(), "abb48bb407a831c14cc763871f02570af8f0e918"},
        {"caption", captionDocument(nullptr), "39228acda50c3bb18e6d6bbb61645934968f2d1a"},
        {"caption with its tree entry", captionDocument(&entry), "a54a6583dd7937dbab4d7dc0702dc52036cc690a"},
        {"raster map", rasterMapDocument(), "53db067c125ddbe0cf714769aef2b54cc8fb2f04"},
        {"view", viewDocument(), "610914d6f6c588f5fb57b64cb7327f5b9b1c8d15"},
        {"shapefile", shapefileDocument(), "0800a4f867d245ae418ae439a08710a7c0826535"},
        {"tile server", tileServerDocument(), "b74c68d1200e38b6a6ac41634f8c086e1499284e"},
    };
    // EXPECT rather than ASSERT lets the loop go on, so one run reports each document that
    // differs. The full text is printed because a digest only tells that something changed, not
    // where.
    for (const auto& c : cases)
        EXPECT_EQ(documentDigest(c.bytes), c.digest) << c.document << ":\n" << c.bytes.toStdString();
}

// Documents of earlier versions without the settings: each reads as the fallbacks of its reader,
// which are not always the defaults of a new object.
TEST(ObjectDocumentBytes, DetailsWithoutSettingsReadTheirFallbacks)
{
    const QByteArray bare = "<ObjectData><Header/><Details/></ObjectData>";
    QString error;

    ZCaptionData caption;
    // ASSERT stops the test here, since the members left by a failed read say nothing about the
    // fallbacks.
    ASSERT_TRUE(caption.readDocument(bare, &error)) << error.toStdString();
    EXPECT_EQ(caption.p1, ZPoint2D(0, 0));
    EXPECT_EQ(caption.color, QColor(Qt::white));
    // The two flags fall back to opposite values, so one shared fallback for missing flags would
    // not do.
    EXPECT_FALSE(caption.m_bVisible);
    EXPECT_TRUE(caption.m_bXItemExpanded);

    ZViewData view;
    // Both members are moved off their fallbacks first. The results 0 and 1 thus prove that the
    // reader writes the fallback into the object instead of leaving the member as it was.
    view.zoomScale = 4;
    view.showVertices = 0;
    ASSERT_TRUE(view.readDocument(bare, &error)) << error.toStdString();
    EXPECT_EQ(view.zoomScale, 0.0);
    EXPECT_EQ(view.showVertices, 1);

    ZOSM tiles;
    ASSERT_TRUE(tiles.readDocument(bare, &error)) << error.toStdString();
    EXPECT_EQ(tiles.minZoom, 1);
    EXPECT_EQ(tiles.maxZoom, 18);

    ZShapeData layer;
    ASSERT_TRUE(layer.readDocument("<ObjectData><Header/><Details/><Features/></ObjectData>", &error))
        << error.toStdString();
    EXPECT_EQ(layer.ColorOutline, QColor(Qt::black));
    EXPECT_EQ(layer.labelFontSize, 10);
    EXPECT_EQ(layer.ApproximationTolerance, 1);
    // The field to identify falls back to 1 even though the layer has 0 fields, so it cannot be
    // taken as a valid field number without looking at NumberOfFields.
    EXPECT_EQ(layer.m_identifyField, 1);
    EXPECT_EQ(layer.NumberOfFields, 0);

    ZSymbolData symbols;
    // As with the view, a value set beforehand must not survive the read; a missing text becomes
    // empty.
    symbols.ValueComboBoxString = QStringLiteral("DEPTH");
    // The symbols are read from a stream, not with readDocument(). The reader is handed over at
    // the very start, before any token has been read.
    QXmlStreamReader reader(QByteArray("<SymbolData/>"));
    symbols.readXML(reader, true);
    EXPECT_TRUE(symbols.singleSymbolLabel.isEmpty());
    EXPECT_TRUE(symbols.ValueComboBoxString.isEmpty());
    EXPECT_EQ(symbols.SingleSymbolPlotFlag, 0);
}

}  // namespace
