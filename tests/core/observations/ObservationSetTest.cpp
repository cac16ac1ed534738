/*
 * Exercises a set of observation points as a whole, from storing it to following changes of the
 * grid. Settings and points travel together as one XML document in a global ModelData row, while
 * time series stay in rows of their own until they are loaded or asked for. A set works on the
 * model it is given; once registered with setObservationSet it is also deleted by that model and
 * told of refinements and runs. Flags such as headComputed say whether values still fit the grid
 * and the last run, so the tests set them first and check that they fall. The chart settings,
 * which are part of the same document, are tested on their own as well.
 */
#include "ObservationTestModel.h"

#include "core/values/Base64ValueCodec.h"
#include "core/model/ModelDataStore.h"
#include "core/observations/ChartSettings.h"
#include "core/observations/ZObservation.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

class ObservationSetTest : public ObservationTestModel
{
protected:
    // Puts the point at the centre of the upper-left cell and returns a reference into set.points,
    // so that a test can go on to change the stored point.
    ObservationPoint& add(ZObservation& set, const QString& id, const QString& name)
    {
        ObservationPoint p = pointInCell(0, 0, 0.5, 0.5);
        p.id = id;
        p.name = name;
        return set.points.insert(id, p).value();
    }

    QByteArray storedSettings()
    {
        QByteArray bytes;
        ModelDataStore::readByteArrayGlobal(model->m_id, "ModelData", "MDT_ObservationPoint_BasicSettingsXML", bytes);
        return bytes;
    }

    // Stores bytes as they are, without a set, which lets tests offer documents that the writer
    // would not produce.
    void storeSettings(const QByteArray& bytes)
    {
        ASSERT_TRUE(ModelDataStore::writeByteArrayGlobal(model->m_id, "ModelData",
                                                          "MDT_ObservationPoint_BasicSettingsXML", bytes));
    }
};

TEST_F(ObservationSetTest, SymbolSizesFollowTheGridDiagonalWithAPositiveMinimum)
{
    makeModel(30, 40, 1);  // 3000 x 4000
    ZObservation set(model.get());
    // The diagonal of 3000 x 4000 is 5000, and 5000 / 300 = 16.67 is cut to 16.
    EXPECT_EQ(set.ObservationPointRadius, 16);
    EXPECT_EQ(set.ObservationPointLabelSize, 16);
    set.ObservationPointRadius = 3;
    set.ResetPointRadius();
    EXPECT_EQ(set.ObservationPointRadius, 16);

    makeModel(1, 2, 1);  // 100 x 200: the diagonal is below 300
    ZObservation small(model.get());
    // The diagonal is about 223.6, which would be cut to 0; the minimum of 1 keeps the symbols
    // visible.
    EXPECT_EQ(small.ObservationPointRadius, 1);
    EXPECT_EQ(small.ObservationPointLabelSize, 1);
}

TEST_F(ObservationSetTest, SettingsAndPointsSurviveASaveAndAReload)
{
    makeModel(4, 3, 2);
    {
        // The set lives in this block alone, so whatever the second set shows must have come
        // through the stored row.
        ZObservation set(model.get());
        add(set, "id1", "W1").Layer = 1;
        add(set, "id2", "W2");
        set.LabelColor = Qt::red;
        set.Draggable = false;
        set.currentType = 13;
        set.stageScatterChartSettings.showRegressionLine = true;
        set.headLineChartSettings.ymax = 42;
        set.RebuildNameIndex();
        ASSERT_TRUE(set.SaveBasicSettingsXML());
    }
    ZObservation back(model.get());
    ASSERT_TRUE(back.GetBasicSettingsXML());
    EXPECT_EQ(back.points.keys(), (QStringList{"id1", "id2"}));
    EXPECT_EQ(back.points["id1"].Layer, 1);
    EXPECT_EQ(back.LabelColor, QColor(Qt::red));
    EXPECT_FALSE(back.Draggable);
    EXPECT_EQ(back.currentType, 13);
    EXPECT_TRUE(back.stageScatterChartSettings.showRegressionLine);
    EXPECT_EQ(back.headLineChartSettings.ymax, 42);
    // The label was never assigned in this test: the default given by the set survives the reload
    // beside the changed ymax.
    EXPECT_EQ(back.headLineChartSettings.ylabel, "Hydraulic Head");
    // The index by name is available after loading without a call to RebuildNameIndex on the new
    // set.
    EXPECT_EQ(back.Name2ID.value("W2"), "id2");

    makeModel(2, 2, 1);
    ZObservation empty(model.get());
    EXPECT_FALSE(empty.GetBasicSettingsXML()) << "no stored row";
}

TEST_F(ObservationSetTest, OlderDocumentsKeepTheirSizesAndLackFourChartSettings)
{
    makeModel(4, 3, 1);
    ZObservation writer(model.get());
    writer.headLineChartSettings.ymax = 7;
    writer.concentrationScatterChartSettings.ymax = 8;
    writer.streamflowLineChartSettings.ymax = 9;
    QString document = QString::fromUtf8(writer.composeSettingsDocument());
    // An old document: symbol sizes by font size and factors, no streamflow and stage charts.
    const int details = document.indexOf("<Details ");
    // The 9 is the length of "<Details ", so the old attributes go in directly behind the
    // element's name.
    document.insert(details + 9, QString("LabelFontSize=\"%1\" ObservationPointSize=\"%2\" LabelFontSizeFactor=\"%3\" ")
                                     .arg(toBase64Value(2.0), toBase64Value(5), toBase64Value(3)));
    // With the newer attributes gone, the sizes can be derived from the old ones alone.
    document.remove(QRegularExpression(" ObservationPointRadius=\"[^\"]*\""));
    document.remove(QRegularExpression(" ObservationPointLabelSize=\"[^\"]*\""));
    // Matches four elements, a line and a scatter chart for both streamflow and stage.
    document.remove(QRegularExpression("<(streamflow|stage)(Line|Scatter)ChartSettings [^>]*/>"));
    storeSettings(document.toUtf8());

    ZObservation set(model.get());
    ASSERT_TRUE(set.GetBasicSettingsXML());
    // The font size 2 times the factor 5 for points gives 10, and times the factor 3 for labels
    // gives 6.
    EXPECT_EQ(set.ObservationPointRadius, 10);
    EXPECT_EQ(set.ObservationPointLabelSize, 6);
    EXPECT_EQ(set.headLineChartSettings.ymax, 7);
    // The charts that are present must still get their own values although four others are absent.
    EXPECT_EQ(set.concentrationScatterChartSettings.ymax, 8);
    // The 9 set above went away with the removed element, so it must not show up here.
    EXPECT_EQ(set.streamflowLineChartSettings.ymax, ChartSettings().ymax) << "left at its default";
    EXPECT_EQ(set.streamflowLineChartSettings.ylabel, "Streamflow");
}

TEST_F(ObservationSetTest, BrokenDocumentWarnsAndKeepsThePointsReadSoFar)
{
    makeModel(4, 3, 1);
    ZObservation writer(model.get());
    add(writer, "id1", "W1");
    add(writer, "id2", "W2");
    QByteArray document = writer.composeSettingsDocument();
    // Points are written in the order of their ids, so the cut falls before id2: id1 is complete
    // and the root is never closed.
    document.truncate(document.lastIndexOf("<ObservationPoint>"));
    storeSettings(document);
    ZObservation set(model.get());
    EXPECT_FALSE(set.GetBasicSettingsXML());
    // The result is false although a point was read, so a caller cannot take false to mean that
    // the set is unchanged.
    EXPECT_EQ(set.points.keys(), QStringList{"id1"});
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("ZObservation::GetBasicSettingsXML: ")) << messages[0].toStdString();
}

TEST_F(ObservationSetTest, NameIndexTakesTheGreaterIdAndDeletesKeepEveryNameEverUsed)
{
    makeModel(4, 3, 1);
    ZObservation set(model.get());
    add(set, "b", "SAME");
    add(set, "a", "SAME");
    add(set, "c", "OTHER");
    // Ids are visited in ascending order and a later one replaces an earlier one of the same name,
    // so b wins over a.
    const QMap<QString, QString> names = set.RebuildNameIndex();
    EXPECT_EQ(names.value("SAME"), "b");
    EXPECT_EQ(set.Name2ID, names);

    // One observed series, one result series and one bound to a species: deleting the points has
    // to clear the rows of all three sorts.
    ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(model.get(), "HeadObservation", series({{1, 2}}), "a", QString()));
    ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(model.get(), "HeadResult", series({{1, 2}}), "a", QString()));
    ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(model.get(), "ConcentrationObservation", series({{1, 2}}), "c", "s"));
    set.DeleteAllPoints();
    EXPECT_TRUE(set.points.isEmpty());
    EXPECT_TRUE(set.Name2ID.isEmpty());
    // Name2ID follows the present points, while AllName2ID also keeps the names of deleted ones.
    EXPECT_EQ(set.AllName2ID.keys(), (QStringList{"OTHER", "SAME"}));
    EXPECT_TRUE(storedRowNames("HeadObservation").isEmpty());
    EXPECT_TRUE(storedRowNames("HeadResult").isEmpty());
    EXPECT_TRUE(storedRowNames("ConcentrationObservation").isEmpty());
}

TEST_F(ObservationSetTest, RefinedLayersSpreadAPointOverTheNewLayersOfItsOldOne)
{
    makeModel(4, 3, 3);
    ZObservation set(model.get());
    ObservationPoint& split = add(set, "split", "S");
    split.Layer = 1;
    split.TierBlend = {0, 1, 0};
    ObservationPoint& below = add(set, "below", "B");
    below.Layer = 2;
    below.TierBlend = {0, 0, 1};
    ObservationPoint& short_ = add(set, "short", "T");
    short_.Layer = 0;
    // One entry for three layers: the missing ones have to count as zero instead of being read
    // past the end of the list.
    short_.TierBlend = {1};
    for (ObservationPoint& p : set.points)
        p.headComputed = true;
    // The list gives the number of new layers for each old one. Old layer 0 stays 0, old layer 1
    // becomes 1 to 3, and old layer 2 becomes 4.
    set.RefineLayers({1, 3, 1});
    const ObservationPoint& s = set.points["split"];
    // The point's weight of 1 is shared by three layers, 1/3 each, so it no longer lies in a
    // single layer.
    EXPECT_EQ(s.Layer, -1);
    ASSERT_EQ(s.TierBlend.size(), 5);
    EXPECT_EQ(s.TierBlend, (QList<double>{0, 1.0 / 3, 1.0 / 3, 1.0 / 3, 0}));
    EXPECT_EQ(set.points["below"].Layer, 4);
    EXPECT_EQ(set.points["below"].TierBlend, (QList<double>{0, 0, 0, 0, 1}));
    EXPECT_EQ(set.points["short"].Layer, 0);
    EXPECT_EQ(set.points["short"].TierBlend, (QList<double>{1, 0, 0, 0, 0}));
    // Values computed for the old layers do not fit the new ones, so the flag falls.
    EXPECT_FALSE(s.headComputed);
}

TEST_F(ObservationSetTest, PointsWithUsableHeadsAndTheLoadOfOneType)
{
    makeModel(4, 3, 1);
    ZObservation set(model.get());
    add(set, "none", "N");
    add(set, "missing", "M");
    add(set, "usable", "U");
    add(set, "off", "O").active = false;
    // These points have stored rows, but -99999 stands for a missing value, so a row by itself
    // does not make a head usable. In the next series one real value among missing ones is enough.
    ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(model.get(), "HeadObservation", series({{1, -99999}, {2, -99999}}),
                                                      "missing", QString()));
    ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(model.get(), "HeadObservation", series({{1, -99999}, {2, 5}}),
                                                      "usable", QString()));
    ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(model.get(), "HeadObservation", series({{1, 5}}), "off", QString()));
    // The question is answered from the values in memory, not from the rows, so the load has to
    // come first.
    EXPECT_FALSE(set.HasHeadObservations()) << "nothing loaded yet";
    set.LoadObservedValues(ZObservation::Head);
    EXPECT_EQ(set.points["usable"].headObserved.size(), 2);
    // Loading one type leaves the others empty.
    EXPECT_TRUE(set.points["usable"].drawdownObserved.isEmpty());
    EXPECT_TRUE(set.HasHeadObservations());
    EXPECT_TRUE(set.points["usable"].hasHeadData);
    EXPECT_FALSE(set.points["missing"].hasHeadData) << "only -99999";
    EXPECT_FALSE(set.points["off"].hasHeadData) << "inactive";
    EXPECT_FALSE(set.HasDrawdownObservations());
    EXPECT_FALSE(set.HasStageObservations()) << "no lake package";
    EXPECT_FALSE(set.HasStreamflowObservations()) << "no streamflow-routing package";
}

TEST_F(ObservationSetTest, ChangedGridPlacesThePointsAgainAndClearsTheirValues)
{
    makeModel(4, 3, 1);
    ZObservation set(model.get());
    ObservationPoint& p = add(set, "p", "P");
    // Only the map position is moved; the point still claims column 0 and row 0 until
    // UpdatePointCells runs.
    p.mercator = model->grid().discretization->GetPointInCell(3, 2, 0.5, 0.5);
    p.headComputed = p.stageComputed = true;
    set.UpdatePointCells();
    EXPECT_EQ(set.points["p"].col, 3);
    EXPECT_EQ(set.points["p"].row, 2);
    EXPECT_TRUE(set.points["p"].inGrid);
    EXPECT_FALSE(set.points["p"].headComputed);
    EXPECT_FALSE(set.points["p"].stageComputed);
    // Far outside the grid the point stays in the set but loses its cell and its weights.
    set.points["p"].mercator.x -= 1e7;
    set.UpdatePointCells();
    EXPECT_FALSE(set.points["p"].inGrid);
    EXPECT_EQ(set.points["p"].col, -1);
    EXPECT_EQ(set.points["p"].a1, -1.0f);
}

TEST_F(ObservationSetTest, TheModelDeletesItsSetAndTheSetLeavesTheModel)
{
    makeModel(2, 2, 1);
    // The model owns the set from here on and deletes it in RemoveModel, so the test must not.
    model->setObservationSet(new ZObservation(model.get()));
    model->RemoveModel();
    EXPECT_EQ(model->observationSet(), nullptr);
    auto* set = new ZObservation(model.get());
    model->setObservationSet(set);
    // In the other direction the set's destructor has to take it out of the model, which would
    // otherwise keep a pointer to freed memory.
    delete set;
    EXPECT_EQ(model->observationSet(), nullptr);
}

TEST_F(ObservationSetTest, StationsAreThePointsWithAValueOfTheirKind)
{
    makeModel(2, 2, 1);
    ZObservation set(model.get());
    EXPECT_TRUE(set.GetPrecipPointIds().isEmpty());
    // With true, an entry for "no station" is added under the id -999999999, even when there are
    // no stations.
    EXPECT_EQ(set.GetPrecipPoints(true).keys(), QStringList{"-999999999"});
    add(set, "b-first", "B").elevation = 12;
    add(set, "c-missing", "C");
    add(set, "d-inactive", "D").active = false;
    ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(model.get(), "precipObservation", series({{1, -99999}, {2, 0.3}}),
                                                      "b-first", QString()));
    ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(model.get(), "precipObservation", series({{1, -99999}}),
                                                      "c-missing", QString()));
    ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(model.get(), "precipObservation", series({{1, 2}}),
                                                      "d-inactive", QString()));
    // A station needs one value that is not missing, which rules out c-missing. Being inactive
    // does not rule a point out here, unlike for the heads.
    EXPECT_EQ(set.GetPrecipPointIds(), (QStringList{"b-first", "d-inactive"}));
    const QMap<QString, QString> names = set.GetPrecipPoints(true);
    EXPECT_EQ(names.value("-999999999"), "None");
    EXPECT_EQ(names.value("b-first"), "B");
    EXPECT_EQ(set.GetPrecipPointElevations(false).value("b-first"), 12);
    // The points come with their series loaded from the rows, and the missing value is part of it.
    EXPECT_EQ(set.GetPrecipObservationPoints().value("b-first").precipObserved.size(), 2);
    // The precipitation rows do not make a point a station of another kind.
    EXPECT_TRUE(set.GetTmaxPointIds().isEmpty());
}

TEST(ChartSettingsTest, AttributesAreBase64StreamFormsAndRoundTrip)
{
    ChartSettings s;
    s.name = "headLineChartSettings";
    s.datetimeFormat = QString::fromUtf8("dd.MM.yyyy \xC3\xA9");
    s.LegendType = 1;
    s.xmin = -2.5;
    // The label is null, not just empty, and the round trip has to keep that difference.
    ASSERT_TRUE(s.ylabel.isNull());
    QByteArray bytes;
    {
        QXmlStreamWriter writer(&bytes);
        writer.writeStartElement("Root");
        s.writeXML(writer);
        writer.writeEndElement();
    }
    EXPECT_TRUE(bytes.contains("<headLineChartSettings version=\"AAAAAQ==\" size=\"AAAAZA==\"")) << bytes.constData();
    // The order of the attributes is part of the stored form and is checked as such.
    EXPECT_LT(bytes.indexOf("LegendIsOn"), bytes.indexOf("LegendType"));
    EXPECT_LT(bytes.indexOf("LegendType"), bytes.indexOf("showRegressionLine"));

    ChartSettings back;
    // Filled beforehand, so that a null label afterwards can only come from the document.
    back.ylabel = "to be replaced";
    QXmlStreamReader reader(bytes);
    reader.readNextStartElement();  // Root
    back.readXML(reader);
    EXPECT_TRUE(back.ylabel.isNull());
    EXPECT_EQ(back.datetimeFormat, s.datetimeFormat);
    EXPECT_EQ(back.LegendType, 1);
    EXPECT_EQ(back.xmin, -2.5);
    EXPECT_TRUE(back.name.isEmpty()) << "the element's name is not read";

    // An element without the attributes of the chart settings must leave the present values alone
    // instead of resetting them.
    ChartSettings kept;
    kept.ymax = 3;
    QXmlStreamReader bare("<Root><other/></Root>");
    bare.readNextStartElement();
    kept.readXML(bare);
    EXPECT_EQ(kept.ymax, 3);
}

}  // namespace

namespace {

// The model keeps its points in step with a refinement of its grid and marks their values stale
// after a flow run.
TEST_F(ObservationSetTest, ThePointsFollowARefinedGridAndRunsMakeTheirValuesStale)
{
    makeModel(3, 2, 2);
    auto* set = new ZObservation(model.get());
    model->setObservationSet(set);
    ObservationPoint p = pointInCell(1, 1, 0.5, 0.5);
    p.Layer = 1;
    p.TierBlend = {0, 1};
    p.headComputed = p.stageComputed = true;
    set->points.insert(p.id, p);
    // The lists count the new parts of each old column, row and layer. Column 0 becomes 0 and 1,
    // so old column 1 moves to 2; the rows stay; old layer 1 becomes the new layers 1 to 3.
    model->RefineModelGrid({2, 1, 1}, {1, 1}, {1, 3});
    const ObservationPoint& refined = set->points[p.id];
    EXPECT_EQ(refined.col, 2) << "the first column was split in two";
    EXPECT_EQ(refined.row, 1);
    EXPECT_EQ(refined.Layer, -1);
    EXPECT_EQ(refined.TierBlend, (QList<double>{0, 1.0 / 3, 1.0 / 3, 1.0 / 3}));
    EXPECT_FALSE(refined.headComputed);

    // The refinement cleared both flags, so they are raised again to show that a flow run clears
    // them too, without any change of the grid.
    set->points[p.id].headComputed = set->points[p.id].stageComputed = true;
    model->InvalidateObservationValues();
    EXPECT_FALSE(set->points[p.id].headComputed);
    EXPECT_FALSE(set->points[p.id].stageComputed);
}

}  // namespace
