/*
 * Writes objects to XML, reads them back and compares, and feeds hand-made or empty elements to
 * the readers to pin down what a missing or invalid attribute leaves behind. Small helpers place a
 * reader on an element or collect what a writer produced, so one section can be tested without a
 * whole document, while other tests go through composeDocument and parseDocument. Where a result
 * depends on the coordinate system or on the hook that disables saving, an environment is
 * installed for one scope.
 */
#include "core/model/ZFDModel.h"
#include "core/tree/ZObjectData.h"
#include "core/tree/ZTransformationData.h"
#include "core/values/Base64ValueCodec.h"
#include "gui/tree/XItem.h"

#include <QTreeWidget>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <gtest/gtest.h>

namespace {

// Reads the first element of `xml` with `read`, positioned as a document reader would be.
template <typename Read>
void readElement(const QString& xml, Read read)
{
    // A new reader is placed before the document, where there are no attributes to read, so it has
    // to be moved onto the element first.
    QXmlStreamReader reader(xml);
    reader.readNextStartElement();
    read(reader);
}

// Returns just what the callback wrote: no document start is added, so the text can go straight
// into readElement.
template <typename Write>
QString writeElement(Write write)
{
    QString xml;
    QXmlStreamWriter writer(&xml);
    write(writer);
    return xml;
}

// The attributes are pasted in unchanged, so the caller supplies the quotes and any Base64
// encoding.
QString header(const QString& attributes)
{
    return "<Header " + attributes + "/>";
}

// Installs an environment for one scope and puts the earlier one back at its end, also when a
// failed assertion returns early. The environment is shared by all objects, so lambdas that refer
// to a test's locals must not stay installed after the test.
class ScopedEnvironment {
public:
    // The initialiser list runs before the body, so the earlier environment is saved before it is
    // replaced.
    explicit ScopedEnvironment(const ZObjectData::Environment& env) : saved(ZObjectData::environment())
    {
        ZObjectData::setEnvironment(env);
    }
    ~ScopedEnvironment() { ZObjectData::setEnvironment(saved); }

private:
    ZObjectData::Environment saved;
};

// Each row gives the attributes of a header and the version, layer and type that must result. A
// version that is missing, 1.00 or not a number becomes 1.01, while 1.02 is kept. Layer 1000 is
// kept, but 0 and 1001 both become 1. The old type names gain a 1 after SandBox, also in front of
// a suffix such as Contour.
TEST(ZObjectData, HeaderCorrectsVersionLayerAndOldTypeNames)
{
    const XItem::BareItemsForTests bareItems;  // items outside an object tree
    struct Case {
        QString attributes;
        QString version;
        int layer;
        QString type;
    } cases[] = {
        {"", "1.01", 1, ""},
        {"m_DataVersion=\"1.00\"", "1.01", 1, ""},
        {"m_DataVersion=\"abc\"", "1.01", 1, ""},
        {"m_DataVersion=\"1.02\" m_Layer=\"" + toBase64Value(1000) + "\"", "1.02", 1000, ""},
        {"m_Layer=\"" + toBase64Value(0) + "\"", "1.01", 1, ""},
        {"m_Layer=\"" + toBase64Value(1001) + "\"", "1.01", 1, ""},
        {"m_qsObjectType=\"" + toBase64Value(QString("MDT_SandBox")) + "\"", "1.01", 1, "MDT_SandBox1"},
        {"m_qsObjectType=\"" + toBase64Value(QString("MDT_SandBoxContour")) + "\"", "1.01", 1,
         "MDT_SandBox1Contour"},
    };
    for (const Case& c : cases) {
        // A new object for each row, so that a value read in an earlier row cannot pass for a
        // correction in this one.
        ZObjectData object;
        readElement(header(c.attributes), [&](QXmlStreamReader& r) { object.readHeaderXML(r, false); });
        EXPECT_EQ(object.m_DataVersion, c.version) << c.attributes.toStdString();
        EXPECT_EQ(object.m_Layer, c.layer) << c.attributes.toStdString();
        EXPECT_EQ(object.m_qsObjectType, c.type) << c.attributes.toStdString();
    }
}

// Sends one object through a whole document and compares member by member. Some members, such as
// Label_Expanded and m_x1, are deliberately not set here, so that untouched values are seen to
// come back too.
TEST(ZObjectData, HeaderAndCommonDataRoundTrip)
{
    const XItem::BareItemsForTests bareItems;  // items outside an object tree
    ZObjectData written;
    written.m_DataVersion = "1.05";
    written.m_qsObjectType = "MDT_SandBox";
    written.m_qsDisplayName = "Wells Ä";
    written.m_qsDescription = "d";
    written.m_qsLog = "log";
    written.m_qsOutputFileName = "out.txt";
    written.m_fOpacity = 42.5;
    written.m_Layer = 7;
    written.ShowPopupText = false;
    written.m_flowTerm = "RIVER LEAKAGE";
    written.Vector_Expanded = false;
    written.GWL_Expanded = false;
    written.UserNotes = "notes";
    written.m_x3 = 12.25;
    written.m_v4 = -3;
    written.m_startDateTime = QDateTime(QDate(2020, 5, 6), QTime(7, 8, 9));
    written.LineWidth = 4;
    written.m_bPickable = true;
    written.m_bVisible = false;
    written.Active = false;
    written.InterpolationMethod = 2;
    written.replaceValue = 9.5;
    written.logTransform = true;
    written.numberofNeighbors = 12;
    written.radiusOfInfluence = 250;
    written.endRow = 40;
    written.startColumn = 3;

    // Neither composeDocument nor parseDocument gets a callback here, so the header and the common
    // data are handled by these two methods alone.
    const QByteArray document = written.composeDocument(true, {});
    EXPECT_EQ(written.m_qsObjectType, "MDT_SandBox1");  // renamed in the object itself

    ZObjectData read;
    ASSERT_TRUE(read.parseDocument(document, {}));
    EXPECT_EQ(read.m_DataVersion, "1.05");
    EXPECT_EQ(read.m_qsObjectType, "MDT_SandBox1");
    EXPECT_EQ(read.m_qsDisplayName, "Wells Ä");
    EXPECT_EQ(read.m_qsDescription, "d");
    EXPECT_EQ(read.m_qsLog, "log");
    EXPECT_EQ(read.m_qsOutputFileName, "out.txt");
    // New objects get ids of their own, so equal ids mean that the stored one has replaced the
    // reader's.
    EXPECT_EQ(read.m_id, written.m_id);
    EXPECT_EQ(read.m_fOpacity, 42.5);
    EXPECT_EQ(read.m_Layer, 7);
    EXPECT_FALSE(read.ShowPopupText);
    EXPECT_EQ(read.m_flowTerm, "RIVER LEAKAGE");
    EXPECT_FALSE(read.Vector_Expanded);
    EXPECT_FALSE(read.GWL_Expanded);
    EXPECT_TRUE(read.Label_Expanded);
    EXPECT_EQ(read.UserNotes, "notes");
    EXPECT_EQ(read.m_x3, 12.25);
    EXPECT_EQ(read.m_v4, -3);
    // The value of an m_x1 that was not set; it must come back as this number beside m_x3 and
    // m_v4, which were.
    EXPECT_EQ(read.m_x1, -999999999);
    EXPECT_EQ(read.m_startDateTime, written.m_startDateTime);
    // Comparing two QDateTime values compares the moment, so a UTC time for the same moment would
    // pass the line above; the time specification needs its own check.
    EXPECT_EQ(read.m_startDateTime.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(read.LineWidth, 4);
    EXPECT_TRUE(read.m_bPickable);
    EXPECT_FALSE(read.m_bVisible);
    EXPECT_FALSE(read.Active);
    EXPECT_EQ(read.InterpolationMethod, 2);
    EXPECT_EQ(read.replaceValue, 9.5);
    EXPECT_TRUE(read.logTransform);
    EXPECT_EQ(read.numberofNeighbors, 12);
    EXPECT_EQ(read.radiusOfInfluence, 250);
    EXPECT_EQ(read.endRow, 40);
    EXPECT_EQ(read.startColumn, 3);
}

// Without a tree item there is no state to store, so both attributes are left out and a reader
// ends up with true for each. With an item the states are written as they are at that moment.
TEST(ZObjectData, TreeItemStatesAreWrittenOnlyWithAnItem)
{
    const XItem::BareItemsForTests bareItems;  // items outside an object tree
    ZObjectData loose;
    const QString withoutItem = writeElement([&](QXmlStreamWriter& w) { loose.writeCommonDataXML(w); });
    EXPECT_FALSE(withoutItem.contains("XItemExpanded"));
    EXPECT_FALSE(withoutItem.contains("XItemOn"));
    ZObjectData reread;
    readElement(withoutItem, [&](QXmlStreamReader& r) { reread.readCommonDataXML(r, false); });
    EXPECT_TRUE(reread.m_bXItemExpanded);
    EXPECT_TRUE(reread.m_bXItemOn);

    QTreeWidget tree;
    XItem* folder = new XItem(&tree, "Models");
    XItem* item = new XItem(folder, "Model");
    // The child gives the item something to expand and collapse.
    new XItem(item, "child");
    ZObjectData owned(item);
    for (bool state : {false, true}) {
        // The two states are set to opposite values in both passes, so a reader or writer that
        // mixed up the two attributes would fail.
        item->setExpanded(!state);
        item->setOn(state);
        const QString xml = writeElement([&](QXmlStreamWriter& w) { owned.writeCommonDataXML(w); });
        ZObjectData back;
        readElement(xml, [&](QXmlStreamReader& r) { back.readCommonDataXML(r, false); });
        EXPECT_EQ(back.m_bXItemExpanded, !state);
        EXPECT_EQ(back.m_bXItemOn, state);
    }
}

// An element without attributes treats the two members differently: the radius keeps the 77 it
// had, while the number of neighbours loses its 5 and becomes 30.
TEST(ZObjectData, CommonDataWithoutRadiusKeepsTheMember)
{
    const XItem::BareItemsForTests bareItems;  // items outside an object tree
    ZObjectData object;
    object.radiusOfInfluence = 77;
    object.numberofNeighbors = 5;
    readElement("<CommonData/>", [&](QXmlStreamReader& r) { object.readCommonDataXML(r, false); });
    EXPECT_EQ(object.radiusOfInfluence, 77);
    EXPECT_EQ(object.numberofNeighbors, 30);
}

// With system 1 the point (1, 1) is moved by (1, 2) to (2, 3), doubled to (4, 6) and turned by 90
// degrees to (-6, 4). The order matters: moving last would give (-1, 4). With system 0 the call
// returns false and both coordinates stay as they were.
TEST(ZObjectData, ModelToWorldOnlyInCartesianProjects)
{
    const XItem::BareItemsForTests bareItems;  // items outside an object tree
    ZObjectData object;
    object.m_pTransformation->translate = {1, 2, 0};
    object.m_pTransformation->m_scale = 2;
    object.m_pTransformation->m_Angle = 90;
    for (int system : {0, 1}) {
        // Declared inside the loop, so each pass puts the earlier environment back before the next
        // one installs its own.
        ScopedEnvironment env({{}, [system] { return system; }, {}, {}});
        double x = 1, y = 1;
        EXPECT_EQ(object.modelToWorld(x, y), system == 1);
        EXPECT_NEAR(x, system == 1 ? -6 : 1, 1e-12);
        EXPECT_NEAR(y, system == 1 ? 4 : 1, 1e-12);
    }
}

TEST(ZObjectData, IdentityOrderAndDefaults)
{
    const XItem::BareItemsForTests bareItems;  // items outside an object tree
    ZObjectData a, b;
    EXPECT_EQ(a.m_id.size(), 22);
    EXPECT_NE(a.m_id, b.m_id);
    a.m_Layer = 3;
    // Asked before m_Type is set, so 1003 is the order for layer 3 with the type still untouched.
    EXPECT_EQ(a.getDisplayOrder(), 1003);
    a.m_Type = 2000;
    EXPECT_EQ(a.getDataTypes(), QList<int>{2000});
    EXPECT_EQ(a.getClassName(), "ZObjectData");
    EXPECT_EQ(a.CountTreeItems(), 1);
    EXPECT_FALSE(a.writeXML());
    EXPECT_FALSE(a.readXML());
}

// StartEdit clears a changed flag left from before, and FinishEdit clears the one set during the
// edit. Over the whole edit the environment must be told true and then false, once each, because a
// true without its false would leave saving disabled. The tree item is refreshed once in all.
TEST(ZObjectData, EditDisablesSavingUntilItEnds)
{
    const XItem::BareItemsForTests bareItems;  // items outside an object tree
    // Replaces the refresh with a counter, so the test sees how often the object calls its item.
    struct RecordingItem : XItem {
        using XItem::XItem;
        int updates = 0;
        void updateObject(bool) override { ++updates; }
    };
    QList<bool> disabled;
    ScopedEnvironment env({{}, {}, [&](bool off) { disabled.append(off); }, {}});
    QTreeWidget tree;
    RecordingItem item(&tree, "Object");
    ZObjectData object(&item);
    object.m_bChanged = true;
    EXPECT_TRUE(object.StartEdit());
    EXPECT_FALSE(object.m_bChanged);
    // Set again as a change made during the edit; otherwise the flag would already be false and
    // the check after FinishEdit would prove nothing.
    object.m_bChanged = true;
    EXPECT_TRUE(object.FinishEdit(ZObjectData::EditEnd::Keep));
    EXPECT_FALSE(object.m_bChanged);
    EXPECT_EQ(disabled, (QList<bool>{true, false}));
    EXPECT_EQ(item.updates, 1);
}

// A model keeps its own values in a ZFDModelDetails element next to the common data that every
// object has. The flow term belongs to the common part and the units, grid and corners to the
// details, so both elements have to survive the trip.
TEST(ZFDModel, DetailsRoundTripBesideTheSharedCommonData)
{
    ZFDModel written;
    written.lengthUnit = 0;
    written.timeUnit = 3;
    written.massUnit = 2;
    written.concentrationUnit = 4;
    written.datetimeFormat = 5;
    written.GeoreferencingMethod = 1;
    written.GridAzimuth = 75;
    written.ActualGridAzimuth = 76;
    written.GridLatitude = 47.5;
    written.GridLongitude = 8.25;
    written.Corners = {ZPoint2D(1, 2), ZPoint2D(3, 4), ZPoint2D(5, 6), ZPoint2D(7, 8)};
    written.MT3DMSTimeStamp = QDateTime(QDate(2021, 1, 2), QTime(3, 4, 5), Qt::UTC);
    written.m_flowTerm = "STORAGE";
    // The callback adds the details element; CommonData is written by composeDocument itself, as
    // in the round trip without a callback.
    const QByteArray document = written.composeDocument(
        true, [&](QXmlStreamWriter& w) { written.writeCommonDataXML(w); });
    EXPECT_TRUE(document.contains("<CommonData"));
    EXPECT_TRUE(document.contains("<ZFDModelDetails"));

    ZFDModel read;
    // Only the details element reaches this callback. A failed assertion returns from the lambda
    // and not from the test, so the details would stay unread and the comparisons below would fail
    // as well.
    ASSERT_TRUE(read.parseDocument(document, [&](QXmlStreamReader& r) {
        ASSERT_EQ(r.name(), QLatin1String("ZFDModelDetails"));
        read.readCommonDataXML(r, false);
    }));
    EXPECT_EQ(read.m_flowTerm, "STORAGE");
    EXPECT_EQ(read.lengthUnit, 0);
    EXPECT_EQ(read.timeUnit, 3);
    EXPECT_EQ(read.massUnit, 2);
    EXPECT_EQ(read.concentrationUnit, 4);
    EXPECT_EQ(read.datetimeFormat, 5);
    EXPECT_EQ(read.GeoreferencingMethod, 1);
    EXPECT_EQ(read.GridAzimuth, 75);
    EXPECT_EQ(read.ActualGridAzimuth, 76);
    EXPECT_EQ(read.GridLatitude, 47.5);
    EXPECT_EQ(read.GridLongitude, 8.25);
    EXPECT_EQ(read.Corners, written.Corners);
    EXPECT_EQ(read.MT3DMSTimeStamp, written.MT3DMSTimeStamp);
    // The moment alone does not tell UTC from local time, so the specification is checked as well.
    EXPECT_EQ(read.MT3DMSTimeStamp.timeSpec(), Qt::UTC);
}

// Reading an empty details element does not leave the model as it was: the four corners it started
// with are removed, timeUnit goes from 4 to 0 and lengthUnit from 2 to 1. Only datetimeFormat is
// seen to keep its value, 9.
TEST(ZFDModel, AbsentDetailsTakeTheirDefaults)
{
    ZFDModel model;
    EXPECT_EQ(model.Corners.size(), 4);
    EXPECT_EQ(model.m_startDateTime.time(), QTime(0, 0));
    EXPECT_EQ(model.m_startDateTime.date(), QDate::currentDate());
    // The name is that of the base class, so it cannot be used to tell a model from a plain
    // object.
    EXPECT_EQ(model.getClassName(), "ZObjectData");
    model.datetimeFormat = 9;
    model.timeUnit = 4;
    model.lengthUnit = 2;
    readElement("<ZFDModelDetails/>", [&](QXmlStreamReader& r) { model.readCommonDataXML(r, false); });
    EXPECT_TRUE(model.Corners.isEmpty());
    EXPECT_EQ(model.datetimeFormat, 9);
    EXPECT_EQ(model.timeUnit, 0);
    EXPECT_EQ(model.lengthUnit, 1);
    EXPECT_EQ(model.GridAzimuth, 90);
}

// The translation and the two centres hold different numbers, so vectors stored under each other's
// names would be noticed.
TEST(ZTransformationData, StoredRecordComesBackWithItsAxis)
{
    ZTransformationData written;
    written.translate = {1, 2, 3};
    written.m_scale = 0.5;
    written.m_ScalingCenter = {4, 5, 6};
    written.m_Angle = -30;
    written.m_RotationCenter = {7, 8, 9};
    // This axis has length 1, since 0.36 + 0.64 = 1, so normalising it would not change its
    // direction or scale.
    written.m_RotationAxis = {0.6, 0, 0.8};
    written.m_transformationOrder = 5;
    const QString xml = writeElement([&](QXmlStreamWriter& w) { written.writeXML(w); });
    ZTransformationData read;
    readElement(xml, [&](QXmlStreamReader& r) { read.readXML(r, false); });
    EXPECT_EQ(read.translate, written.translate);
    EXPECT_EQ(read.m_scale, 0.5);
    EXPECT_EQ(read.m_ScalingCenter, written.m_ScalingCenter);
    EXPECT_EQ(read.m_Angle, -30);
    EXPECT_EQ(read.m_RotationCenter, written.m_RotationCenter);
    EXPECT_EQ(read.m_RotationAxis, written.m_RotationAxis);
    EXPECT_EQ(read.m_transformationOrder, 5);
}

// What p2 holds when nobody sets it depends on the path: a new object has (150, 150), which is
// stored and comes back, whereas an element without attributes sets both points to (0, 0). The
// same empty element leaves isEnabled as it was.
TEST(LogoData, RoundTripAndReadingDefaults)
{
    LogoData written;
    written.dataVerion = "2.0";
    written.image = QImage(3, 2, QImage::Format_ARGB32);
    // A QImage made from a size and a format has undefined pixels, so it is filled before one of
    // them is compared.
    written.image.fill(Qt::red);
    written.p1 = ZPoint2D(5, 6);
    written.opacity = 55;
    written.width = 9;
    written.isOn = true;
    written.anchorBottom = false;
    const QString xml = writeElement([&](QXmlStreamWriter& w) { written.writeXML(w); });
    LogoData read;
    readElement(xml, [&](QXmlStreamReader& r) { read.readXML(r, false); });
    EXPECT_EQ(read.dataVerion, "2.0");
    EXPECT_EQ(read.image.size(), QSize(3, 2));
    EXPECT_EQ(read.image.pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(read.p1, ZPoint2D(5, 6));
    EXPECT_EQ(read.p2, ZPoint2D(150, 150));
    EXPECT_EQ(read.opacity, 55);
    EXPECT_EQ(read.width, 9);
    EXPECT_TRUE(read.isOn);
    EXPECT_FALSE(read.anchorBottom);

    LogoData empty;
    empty.isEnabled = false;
    readElement("<LogoData/>", [&](QXmlStreamReader& r) { empty.readXML(r, false); });
    EXPECT_EQ(empty.p1, ZPoint2D(0, 0));
    EXPECT_EQ(empty.p2, ZPoint2D(0, 0));
    EXPECT_FALSE(empty.isEnabled);  // kept
    EXPECT_TRUE(empty.image.isNull());
}

}  // namespace
