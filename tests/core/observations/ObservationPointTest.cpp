/*
 * Checks how an observation point is stored and how it finds its place in the grid. Its time
 * series are kept apart from its XML, in ModelData rows whose upper-case names are built from the
 * series key, the point id and a chunk number. The XML holds the point's own fields, while cell,
 * local position and weights are worked out again from the map position on reading. The helpers
 * work in pairs: numbered makes a series that read fetches back, and written makes the bytes that
 * readBack parses into a new point.
 */
#include "ObservationTestModel.h"

#include "core/values/RecordXml.h"
#include "core/observations/ObservationSeriesRows.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

class ObservationPointTest : public ObservationTestModel
{
protected:
    // The tests rely on these sizes: the weights are computed for 4 columns and 3 rows, and the
    // TierBlend of the round trip has one entry for each of the 2 layers.
    void SetUp() override { makeModel(4, 3, 2); }

    // Halves are exact in binary floating point, so the tests may compare the values read back
    // without a tolerance. The calculated value is left unset on purpose, as one test looks at it.
    QList<TimeValue> numbered(int count)
    {
        QList<TimeValue> values;
        values.reserve(count);
        for (int i = 0; i < count; ++i) {
            TimeValue v;
            v.elapsedTime = i;
            v.observedValue = 0.5 * i;
            values.append(v);
        }
        return values;
    }

    // The result is the list alone: a series that is not stored shows as an empty list.
    QList<TimeValue> read(const QString& key, const QString& pointId, const QString& species = QString())
    {
        QList<TimeValue> values;
        ObservationPoint::readTimeValuesFromDB(model.get(), key, &values, pointId, species);
        return values;
    }

    QByteArray written(ObservationPoint& p)
    {
        QByteArray bytes;
        QXmlStreamWriter writer(&bytes);
        writer.writeStartDocument();
        p.writeXML(writer);
        writer.writeEndDocument();
        return bytes;
    }

    // Reading needs the model as well as the grid, because inline series of an old point are
    // written to the model's rows on the way. oldKeys is empty except for the old form, where it
    // names a series kept inline.
    ObservationPoint readBack(const QByteArray& bytes, const QStringList& oldKeys = {})
    {
        QXmlStreamReader reader(bytes);
        ObservationPoint p;
        p.readXML(model.get(), &model->grid(), reader, true, oldKeys);
        // An ASSERT would not compile here, since it returns without a value and this function
        // returns a point.
        EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
        return p;
    }
};

TEST_F(ObservationPointTest, ANewPointIsNamedAfterTheFirstFiveCharactersOfItsId)
{
    // The first five characters are a_b-c. Letters are put in upper case, the underscore becomes X
    // and the hyphen Y, which gives AXBYC.
    EXPECT_EQ(ObservationPoint::nameFromKey("a_b-cdefgh"), "AXBYC");
    const ObservationPoint p;
    EXPECT_EQ(p.id.size(), 22);
    EXPECT_EQ(p.name, ObservationPoint::nameFromKey(p.id));
    EXPECT_EQ(p.label, p.name);
    // Ids are made anew for each point, so points made by default do not replace each other in a
    // map keyed by id.
    EXPECT_NE(ObservationPoint().id, p.id);
}

TEST_F(ObservationPointTest, SeriesAreStoredInChunksOfAtMost200000Values)
{
    struct Case
    {
        int values;
        QStringList rows;
    };
    // The cases run on the same point, so their order matters. After 200001 values the series of 3
    // has to remove the second row, and the empty series has to remove the last one.
    const Case cases[] = {
        {200000, {"HEADOBSERVATION_BIN_P1_0"}},
        {200001, {"HEADOBSERVATION_BIN_P1_0", "HEADOBSERVATION_BIN_P1_1"}},
        {3, {"HEADOBSERVATION_BIN_P1_0"}},
        {0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values);
        const QList<TimeValue> values = numbered(c.values);
        ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(model.get(), "HeadObservation", values, "p1", QString()));
        // For 200001 values the row ending in 0 holds the first 200000 and the row ending in 1 the
        // single one left.
        EXPECT_EQ(storedRowNames("HeadObservation_Bin_p1_"), c.rows);
        const QList<TimeValue> back = read("HeadObservation", "p1");
        ASSERT_EQ(back.size(), c.values);
        if (c.values > 0) {
            // Checks that the chunks are joined in order: for 200001 values the last one must have
            // time 200000 and value 100000.
            EXPECT_EQ(back.last().elapsedTime, c.values - 1);
            EXPECT_EQ(back.last().observedValue, 0.5 * (c.values - 1));
            EXPECT_EQ(back.first().calculatedValue, TimeValue::kMissing);
        }
    }
}

TEST_F(ObservationPointTest, TheSeriesOfOneSpeciesNeverReachTheOthersNorThoseWithoutSpecies)
{
    const QString key = "ConcentrationObservation";
    ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(model.get(), key, numbered(2), "p1", "speciesA"));
    ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(model.get(), key, numbered(3), "p1", "speciesB"));
    // Replaces the two values of species A with five; nothing of the earlier write may remain, and
    // species B shares the point id but not the series.
    ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(model.get(), key, numbered(5), "p1", "speciesA"));
    EXPECT_EQ(read(key, "p1", "speciesA").size(), 5);
    EXPECT_EQ(read(key, "p1", "speciesB").size(), 3) << "writing species A kept species B";

    // Concentrations without a species id are neither read nor written.
    EXPECT_TRUE(read(key, "p1").isEmpty());
    // Even an empty list, which elsewhere clears a series, is turned down without a species, and
    // the stored species stay.
    EXPECT_FALSE(ObservationPoint::writeTimeValuesToDB(model.get(), key, {}, "p1", QString()));
    EXPECT_EQ(read(key, "p1", "speciesB").size(), 3);

    // The head series of a point whose id begins like another's stays apart.
    ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(model.get(), "HeadObservation", numbered(4), "p1", QString()));
    // The rows of p1_7 begin with HEADOBSERVATION_BIN_P1_ just like those of p1. A match by that
    // prefix alone would mix the two points when reading and delete too much below.
    ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(model.get(), "HeadObservation", numbered(1), "p1_7", QString()));
    EXPECT_EQ(read("HeadObservation", "p1").size(), 4);

    ObservationPoint p;
    p.id = "p1";
    // The id is all that ties this otherwise new point to its rows; the delete covers the series
    // of each key and species written above.
    p.deleteAllTimeValuesFromDB(model.get());
    EXPECT_TRUE(storedRowNames("ConcentrationObservation_Bin_p1_").isEmpty());
    EXPECT_TRUE(read("HeadObservation", "p1").isEmpty());
    EXPECT_EQ(read("HeadObservation", "p1_7").size(), 1);
}

TEST_F(ObservationPointTest, EveryPointsSeriesOfAKeyReadsInOnePassAsEachReadsAlone)
{
    ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(model.get(), "HeadObservation", numbered(5), "p1", QString()));
    ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(model.get(), "HeadObservation", numbered(1), "p1_7", QString()));
    ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(model.get(), "HeadObservation", numbered(3), "q", QString()));
    // This row and the next belong to other keys, so the points r and s must not turn up among the
    // heads.
    ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(model.get(), "DrawdownObservation", numbered(2), "r", QString()));
    ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(model.get(), "ConcentrationObservation", numbered(2), "s", "sp"));

    const QHash<QString, QList<TimeValue>> every = ObservationSeriesRows::readEveryPoint(model->m_id, "HeadObservation");
    // The ids come out of the row names and are therefore in upper case. A caller has to look up
    // id.toUpper(), as the loop below does.
    EXPECT_EQ(QSet<QString>(every.keyBegin(), every.keyEnd()), (QSet<QString>{"P1", "P1_7", "Q"}));
    EXPECT_EQ(ObservationSeriesRows::pointsWithRows(model->m_id, "HeadObservation"), (QSet<QString>{"P1", "P1_7", "Q"}));
    for (const QString id : {"p1", "p1_7", "q"}) {
        SCOPED_TRACE(id.toStdString());
        const QList<TimeValue> alone = read("HeadObservation", id), together = every.value(id.toUpper());
        ASSERT_EQ(together.size(), alone.size());
        for (int i = 0; i < alone.size(); ++i)
            EXPECT_EQ(together[i].elapsedTime, alone[i].elapsedTime);
        EXPECT_EQ(together.last().observedValue, alone.last().observedValue);
    }
    // Writing an empty series removes the rows, so q no longer counts as a point with rows.
    ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(model.get(), "HeadObservation", {}, "q", QString()));
    EXPECT_EQ(ObservationSeriesRows::pointsWithRows(model->m_id, "HeadObservation"), (QSet<QString>{"P1", "P1_7"}));
}

TEST_F(ObservationPointTest, AFailedChunkWriteLeavesTheStoredSeriesAsItWas)
{
    ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(model.get(), "HeadObservation", numbered(3), "p1", QString()));
    {
        // The trigger becomes part of the database file and outlasts this connection, which closes
        // at the end of the block, before the series is written.
        ZDatabase db(projectPath);
        // The second chunk's row cannot be written.
        ASSERT_TRUE(db.execute("CREATE TRIGGER refuse BEFORE INSERT ON ModelData WHEN NEW.Name = "
                               "'HEADOBSERVATION_BIN_P1_1' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    }
    messages.clear();
    // The first row of the new series can be inserted and the second is refused. The old three
    // values must then be back, so deleting and inserting have to succeed or fail together.
    EXPECT_FALSE(ObservationPoint::writeTimeValuesToDB(model.get(), "HeadObservation", numbered(200001), "p1", QString()));
    EXPECT_EQ(read("HeadObservation", "p1").size(), 3);
    EXPECT_EQ(storedRowNames("HeadObservation_Bin_p1_"), QStringList{"HEADOBSERVATION_BIN_P1_0"});
}

TEST_F(ObservationPointTest, XmlRoundTripKeepsTheStoredFieldsAndPlacesThePointAgain)
{
    ObservationPoint p = pointInCell(2, 1, 0.25, 0.75);
    p.name = "Well 7";
    p.label = "W7";
    p.notes = "by the river";
    p.PointID = 12;
    // Layer -1 goes with a TierBlend over more than one layer: the point belongs to no single
    // layer but takes a share of each.
    p.Layer = -1;
    p.TierBlend = {0.25, 0.75};
    p.color = QColor(10, 20, 30);
    p.elevation = 123.5;
    p.DoSpatialInterpolation = false;
    p.plotStage = false;
    const ObservationPoint back = readBack(written(p));
    // Nothing in this test assigns the flag, and it must be set both on the point after writing
    // and on the one read back.
    EXPECT_TRUE(p.GSFLOWDataDefined);
    EXPECT_EQ(back.id, p.id);
    EXPECT_EQ(back.name, "Well 7");
    EXPECT_EQ(back.label, "W7");
    EXPECT_EQ(back.notes, "by the river");
    EXPECT_EQ(back.PointID, 12);
    EXPECT_EQ(back.Layer, -1);
    EXPECT_EQ(back.TierBlend, p.TierBlend);
    EXPECT_EQ(back.color, p.color);
    EXPECT_EQ(back.elevation, 123.5);
    EXPECT_FALSE(back.DoSpatialInterpolation);
    EXPECT_FALSE(back.plotStage);
    EXPECT_TRUE(back.GSFLOWDataDefined);
    // The cell and the local position come from the stored map position, which is why the
    // fractions are compared with a small tolerance.
    EXPECT_EQ(back.col, 2);
    EXPECT_EQ(back.row, 1);
    EXPECT_NEAR(back.local.x, 0.25, 1e-9);
    EXPECT_NEAR(back.local.y, 0.75, 1e-9);
    EXPECT_FLOAT_EQ(back.a1, p.a1);
    EXPECT_FLOAT_EQ(back.a3, p.a3);

    p.label.clear();
    EXPECT_EQ(readBack(written(p)).label, "Well 7") << "an empty label reads as the name";
}

// A point of the old form carries its series inline; reading it moves them into stored rows.
TEST_F(ObservationPointTest, AnOldPointMovesItsInlineSeriesIntoRows)
{
    // Builds one inline value of the old form; its numbers are encoded like the other attributes.
    auto value = [](double t, double v) {
        return QString("<V DataVersion=\"%1\" elapsedTime=\"%2\" observedValue=\"%3\"/>")
            .arg(toBase64Value(1.0), toBase64Value(t), toBase64Value(v));
    };
    const QString one = toBase64Value(1.0);
    // The first arg call fills %1 to %10 in one pass, and the second takes the lowest number left,
    // %11, which is the empty species id. The counts have to agree with the elements: two heads,
    // two species of one value each, and one stage value.
    const QString xml =
        QString("<ObservationPoint><MetaData DataVersion=\"%1\" m_id=\"%2\" name=\"%3\" mercator=\"%4\"/>"
                "<HeadObservation DataVersion=\"%1\" NumberofValues=\"%5\">%6%7</HeadObservation>"
                "<HeadResult DataVersion=\"%1\" NumberofValues=\"%8\"/>"
                "<DrawdownObservation DataVersion=\"%1\" NumberofValues=\"%8\"/>"
                "<DrawdownResult DataVersion=\"%1\" NumberofValues=\"%8\"/>"
                "<ConcentrationObservation DataVersion=\"%1\" NumberOfSpecies=\"%5\">"
                "<S SpeciesID=\"%9\" NumberofValues=\"%10\">%6</S><S SpeciesID=\"%11\" NumberofValues=\"%10\">%7</S>"
                "</ConcentrationObservation>"
                "<ConcentrationResult DataVersion=\"%1\" NumberOfSpecies=\"%8\"/>"
                "<stageObservation DataVersion=\"%1\" NumberofValues=\"%10\">%7</stageObservation>"
                "</ObservationPoint>")
            .arg(one, toBase64Value(QString("old1")), toBase64Value(QString("Old")),
                 toBase64Value(pointInCell(1, 1, 0.5, 0.5).mercator), toBase64Value(2), value(1, 10), value(2, 20),
                 toBase64Value(0), toBase64Value(QString("sp")), toBase64Value(1))
            .arg(toBase64Value(QString()));
    // The stage series is named as an old key here; the head and concentration series are moved
    // without being named.
    const ObservationPoint p = readBack(xml.toUtf8(), {"stageObservation"});
    // The document says version 1, but a point that has been read carries the current version.
    EXPECT_EQ(p.DataVersion, 2.1);
    EXPECT_EQ(p.id, "old1");
    EXPECT_EQ(p.col, 1);
    const QList<TimeValue> heads = read("HeadObservation", "old1");
    ASSERT_EQ(heads.size(), 2);
    EXPECT_EQ(heads[1].observedValue, 20);
    EXPECT_EQ(storedRowNames("HeadObservation_Bin_old1_"), QStringList{"HEADOBSERVATION_BIN_OLD1_0"});
    EXPECT_EQ(read("ConcentrationObservation", "old1", "sp").size(), 1);
    EXPECT_TRUE(storedRowNames("ConcentrationObservation_Bin_old1").size() == 1)
        << "the species without an id is not stored";
    EXPECT_EQ(read("stageObservation", "old1").size(), 1);
}

TEST_F(ObservationPointTest, WeightsOfTheFourCellCentresAroundThePoint)
{
    // Columns and rows are 100 wide; the grid is 4 x 3.
    struct Case
    {
        // One point and the cell centres left and right (xL, xR) and above and below (yA, yB) of
        // it. Where the grid ends and there is no centre, a line one unit outside the grid takes
        // its place: -1 on the left and top, 401 on the right of 4 columns, 301 below 3 rows.
        const char* what;
        int column, row;
        double fx, fy;
        double x, y, xL, xR, yA, yB;  // in column and row distances from the grid's upper-left corner
    };
    // The fraction fy counts upwards from the lower edge of the cell, while y counts downwards:
    // row 1 spans 100 to 200, so fy 0.25 lies at y 175.
    const Case cases[] = {
        {"inside", 1, 1, 0.75, 0.25, 175, 175, 150, 250, 150, 250},
        {"left half of column 0", 0, 1, 0.25, 0.25, 25, 175, -1, 50, 150, 250},
        {"right half of the last column", 3, 0, 0.75, 0.75, 375, 25, 350, 401, -1, 50},
        {"lower half of the last row", 2, 2, 0.5, 0.25, 250, 275, 150, 250, 250, 301},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ObservationPoint p = pointInCell(c.column, c.row, c.fx, c.fy);
        EXPECT_EQ(p.col, c.column);
        EXPECT_EQ(p.row, c.row);
        // Each weight is the area of the rectangle opposite its centre, so the nearest centre gets
        // the largest. For "inside", H = 75, K = 25, J = 75 and L = 25, hence a1 = 5625 (upper
        // left), a2 = 1875 (upper right), a3 = 625 (lower right) and a4 = 1875 (lower left),
        // together 10000, the area of a cell.
        const double H = std::abs(c.xR - c.x), K = std::abs(c.xL - c.x), J = std::abs(c.yB - c.y),
                     L = std::abs(c.yA - c.y);
        EXPECT_FLOAT_EQ(p.a1, float(H * J));
        EXPECT_FLOAT_EQ(p.a2, float(K * J));
        EXPECT_FLOAT_EQ(p.a3, float(L * K));
        EXPECT_FLOAT_EQ(p.a4, float(L * H));
    }

    ObservationPoint outside = pointInCell(1, 1, 0.5, 0.5);
    outside.mercator.x += 1e6;
    // Moving the map position changes nothing else by itself; cell and weights are stale until
    // this call.
    outside.UpdateInterpolationWeights(&model->grid());
    EXPECT_EQ(outside.col, -1);
    EXPECT_EQ(outside.row, -1);
    // Outside the grid -1 marks a weight as unset; as a product of distances a real weight cannot
    // be negative.
    for (float a : {outside.a1, outside.a2, outside.a3, outside.a4})
        EXPECT_EQ(a, -1.0f);
    EXPECT_FALSE(outside.UpdateInGridFlag(&model->grid()));
}

}  // namespace
