// Stream segments drawn as polylines: the pieces of a polyline in the grid's cells become the
// segment's reaches, numbered along the line, in place of the reaches the segment had.
#include "core/packages/str/ZModflowSTRPackage.h"

#include "core/values/ModflowCell.h"
#include "core/model/SmallGridProject.h"
#include "core/packages/list/ShapeRecord.h"
#include "core/model/ModelDataStore.h"
#include "core/shapes/ZBaseline2D.h"

#include "support/RequestEdits.h"

#include <gtest/gtest.h>

namespace {

// Vertex values of a piece: stage, conductance per length, top, bottom, width, slope,
// roughness, parameter, unused, then the piece's length.
QList<double> pieceValues(double stage, double condPerLength, double bottom, double length)
{
    // The top lies 1 above the given bottom, so a bottom of 5 gives a top of 6. The parameter is
    // 4.7 on purpose: the reach must come out with the whole number 4, cut and not rounded to 5.
    return {stage, condPerLength, bottom + 1, bottom, 3, 0.001, 0.03, 4.7, 0, length};
}

// The 3 x 2 grid of two layers (tops 10, bottoms 0 and -10) with a stream package whose
// polylines "a" and "b" are segment 3 (inflow 12.5) and "zero" segment 0.
class STRPolylines : public ::testing::Test
{
protected:
    STRPolylines()
    {
        model.lengthUnit = 1;
        storeLayer("MDT_CellTop", 0, {10, 10, 10, 10, 10, 10});
        storeLayer("MDT_CellBottom", 0, {0, 0, 0, 0, 0, 0});
        storeLayer("MDT_CellBottom", 1, {-10, -10, -10, -10, -10, -10});
        // "a" and "b" share segment 3 but differ in inflow (12.5 and 7), so a reach's inflow tells
        // which line it came from.
        str->polylines = {segmentLine("a", 3, 12.5), segmentLine("b", 3, 7), segmentLine("zero", 0, 1)};
    }
    static ZBaseline2D segmentLine(const QString& id, double segment, double inflow)
    {
        ZBaseline2D line(9);
        line.m_id = id;
        line.properties = {segment, inflow};
        return line;
    }
    void storeLayer(const char* name, int layer, const QList<double>& values)
    {
        // ASSERT_TRUE returns from this helper only, so a failed write is reported but the calling
        // constructor or test goes on.
        ASSERT_TRUE(ModelDataStore::writeDoubleList(model.m_id, "ModelData", name, layer, -1, -1, values));
    }

    // Members are initialised in the order they are declared: model refers into project and str is
    // built from model, so these three lines must keep their order.
    SmallGridProject project{2};
    ZModflowData& model = *project.model;
    ZModflowSTRPackage* str = new ZModflowSTRPackage(model.packageParts(), nullptr);  // owned by the model
};

TEST_F(STRPolylines, PiecesInActiveCellsAreNumberedAlongTheLineAndOnlyTheFirstTakesTheInflow)
{
    // Cell 2, the last of the top row, is inactive. The line crosses it, but it must yield no
    // reach and leave no gap in the reach numbers.
    storeLayer("MDT_IBOUND", 0, {1, 1, 0, 1, 1, 1});
    ZModflowSTRCell typed(0, 1, 1);
    typed.segment = 3;
    typed.reach = 1;
    ZModflowSTRCell other(0, 0, 0);
    other.segment = 4;
    other.reach = 1;
    str->m_PeriodData.Reaches = {typed, other};
    ZModflowSTRSegment segment;
    segment.SegmentNumber = 3;
    segment.Iupseg = 4;
    str->m_PeriodData.Segments = {segment};

    QList<cell> pieces;
    // The line runs right along the top row (0, 1, 2) and back along the bottom row (5, 4). Cell 5
    // before cell 4 shows that reaches follow the order of the pieces and not the cell index.
    for (int index : {0, 1, 2, 5, 4})
        pieces << shapeRecord(index, "a", pieceValues(8, 2, 5, 10));
    pieces << shapeRecord(3, "a", {8, 2, 6, 5});  // too few values
    // A piece without a stage is dropped as well. Both bad pieces lie in cell 3, which no good
    // piece uses, so a reach there would show at once.
    pieces << shapeRecord(3, "a", pieceValues(ModflowCell::NoValue, 2, 5, 10));
    str->ApplyPolylineIntersections(true, pieces, -1);

    const QList<ZModflowSTRCell>& reaches = str->m_PeriodData.Reaches;
    ASSERT_EQ(reaches.size(), 5) << "the typed reach of segment 3 is replaced, segment 4 stays";
    EXPECT_EQ(reaches.at(0).segment, 4);
    const QList<int> cells{0, 1, 5, 4};
    for (int i = 0; i < 4; ++i) {
        // Index 0 holds the kept reach of segment 4; the new reaches are appended after it, hence
        // i + 1.
        const ZModflowSTRCell& reach = reaches.at(i + 1);
        EXPECT_EQ(reach.reach, i + 1);
        EXPECT_EQ(reach.cellindex2D, cells.at(i));
        EXPECT_EQ(reach.inflow, i == 0 ? 12.5 : 0.0);
        // Conductance per length times the piece's length: 2 * 10 = 20.
        EXPECT_EQ(reach.Cond, 20);
        EXPECT_EQ(reach.sTop, 6);
        EXPECT_EQ(reach.parameterNumber, 4);
        EXPECT_EQ(reach.m_id, "a");
    }
    ASSERT_EQ(str->m_PeriodData.Segments.size(), 1) << "the segment record keeps its upstream segment";
    EXPECT_EQ(str->m_PeriodData.Segments.first().Iupseg, 4);
    EXPECT_TRUE(str->isModified());
}

TEST_F(STRPolylines, SegmentZeroGivesNothingAndASecondLineOfTheSegmentReplacesTheFirst)
{
    str->ApplyPolylineIntersections(true, {shapeRecord(0, "zero", pieceValues(8, 2, 5, 10))}, -1);
    EXPECT_TRUE(str->m_PeriodData.Reaches.isEmpty());

    // Line "a" first gives segment 3 two reaches, in cells 0 and 1. Line "b" then names the same
    // segment with a single piece, so one reach in cell 3 with inflow 7 shows that both old ones
    // are gone.
    str->ApplyPolylineIntersections(true, {shapeRecord(0, "a", pieceValues(8, 2, 5, 10)),
                                           shapeRecord(1, "a", pieceValues(8, 2, 5, 10))}, -1);
    str->ApplyPolylineIntersections(true, {shapeRecord(3, "b", pieceValues(8, 2, 5, 10))}, -1);
    ASSERT_EQ(str->m_PeriodData.Reaches.size(), 1);
    EXPECT_EQ(str->m_PeriodData.Reaches.first().cellindex2D, 3);
    EXPECT_EQ(str->m_PeriodData.Reaches.first().inflow, 7);
}

TEST_F(STRPolylines, LengthsInFeetAndAutoLayerByTheStreambedBottom)
{
    struct Case {
        int unit;
        double cond;
    };
    // With unit 1 the length is taken as it is: 100 * 2 = 200. With unit 0 it is first turned from
    // metres into feet: 328.084 * 2 = 656.168.
    for (const Case& c : {Case{1, 200.0}, Case{0, 100 * 3.280839895013123 * 2}}) {
        model.lengthUnit = c.unit;
        project.session.coordinateSystemId = 0;
        str->ApplyPolylineIntersections(true, {shapeRecord(0, "a", pieceValues(8, 2, 5, 100))}, -1);
        project.session.coordinateSystemId = 1;
        // Each round applies segment 3 again and so replaces the reach of the round before; the
        // count stays 1.
        ASSERT_EQ(str->m_PeriodData.Reaches.size(), 1);
        EXPECT_NEAR(str->m_PeriodData.Reaches.first().Cond, c.cond, 1e-9) << c.unit;
    }

    str->polylines[0].AutoLayerNumber = true;
    // The bottom of -5 lies between the cell bottoms 0 and -10, so the piece belongs to the second
    // layer, index 1. Its 3-D index is one layer of 6 cells plus cell 4, which is 10.
    str->ApplyPolylineIntersections(true, {shapeRecord(4, "a", pieceValues(8, 2, -5, 10))}, -1);
    ASSERT_EQ(str->m_PeriodData.Reaches.size(), 1);
    EXPECT_EQ(str->m_PeriodData.Reaches.first().Layer, 1) << "a bottom below layer 1 goes to layer 2";
    EXPECT_EQ(str->m_PeriodData.Reaches.first().cellindex3D, 6 + 4);
}

}  // namespace

namespace {

// The picked vertex's values go to the vertex editor as copies with unset values shown as 0.
class STRVertexEdit : public STRPolylines
{
protected:
    STRVertexEdit()
    {
        ZBaseline2D& line = str->polylines[0];
        // Both lists are left shorter than the editor needs: the inflow is missing here, and the
        // vertex gets two values, the first of them unset.
        line.properties = {3};
        line.AppendVertex(2, 15);
        line.AppendVertex(25, 15);
        line.vertices[0].values = {ModflowCell::NoValue, 2};
        line.vertices[0].conc = {ModflowCell::NoValue};
        str->setPickedVertex(0);
    }
    void editVertex()
    {
        testsupport::editShape(*str, false,
                               [this](ZModflowSTRPackage&, ZModflowSTRPackage::VertexEditRequest& request) {
                                   // The request is copied before the answer can change it, so the
                                   // tests see what the editor was offered. Without an answer set,
                                   // the edit counts as cancelled.
                                   asked = request;
                                   return answer ? answer(request) : false;
                               });
    }

    ZModflowSTRPackage::VertexEditRequest asked;
    std::function<bool(ZModflowSTRPackage::VertexEditRequest&)> answer;
};

TEST_F(STRVertexEdit, ACancelledEditLeavesTheVertexAsItWas)
{
    // The flag is cleared first so that the check at the end speaks of the edit alone and not of
    // the setup.
    str->setModified(false);
    editVertex();
    EXPECT_EQ(asked.properties, (QList<double>{3, 0}));
    // The unset stage becomes 0, the 2 stays, and the seven values the vertex lacks are filled
    // with 0.
    EXPECT_EQ(asked.values, (QList<double>{0, 2, 0, 0, 0, 0, 0, 0, 0}));
    const ZBaseline2D& line = str->polylines[0];
    EXPECT_EQ(line.properties, QList<double>{3});
    // The zeros shown in the request were not written back: the vertex still has two values and
    // its unset mark.
    EXPECT_EQ(line.vertices[0].values, (QList<double>{ModflowCell::NoValue, 2}));
    EXPECT_FALSE(str->isModified());
}

TEST_F(STRVertexEdit, AnAcceptedEditWritesThePolylineAndVertex)
{
    answer = [](ZModflowSTRPackage::VertexEditRequest& request) {
        request.properties = {5, 1.5};
        request.values[0] = 11;
        request.calculateStage = 1;
        request.autoLayerNumber = true;
        request.modified = true;
        return true;
    };
    editVertex();
    const ZBaseline2D& line = str->polylines[0];
    EXPECT_EQ(line.properties, (QList<double>{5, 1.5}));
    // Accepting writes the full list, so the vertex grows from two values to nine.
    EXPECT_EQ(line.vertices[0].values.size(), 9);
    EXPECT_EQ(line.vertices[0].values.at(0), 11);
    EXPECT_TRUE(line.AutoLayerNumber);
    // The stage choice is a setting of the whole package, while the automatic layer belongs to the
    // polyline.
    EXPECT_EQ(str->ICALC, 1);
    EXPECT_TRUE(str->isModified());
}

}  // namespace
