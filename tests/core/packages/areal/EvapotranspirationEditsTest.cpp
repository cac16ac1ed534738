// The evapotranspiration packages edited on a 3 x 2 grid of three layers: the editor's cell,
// reset and shape flows, shapes applied to the arrays, the data tools, grid refinement and the
// interpolation between periods.
#include "core/model/SmallGridProject.h"
#include "core/model/ModelParts.h"
#include "core/model/DataImportRequest.h"
#include "core/model/PackageDataExchange.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/model/ZModflowShapeCells.h"
#include "core/model/ModelDataStore.h"
#include "core/packages/ets/ZModflowETSPackage.h"
#include "core/packages/evt/ZModflowEVTPackage.h"
#include "core/shapes/ZPolygon2D.h"
#include "support/NearlyEqual.h"
#include "support/RecordingInteraction.h"
#include "support/RequestEdits.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <array>
#include <cmath>

namespace {

using testsupport::editCell;
using testsupport::editShape;

const QString kEtRows = QStringLiteral("ModelData");
// Marks a shape value that was never given; a shape holding it is not the same as one holding 0.
const double kUnset = ZModflowFlowPackage::kNoValue;

QList<double> allSix(double value)
{
    return QVector<double>(6, value).toList();
}

// A piece of a shape inside one cell: index is the cell's position in the layer (0 to 5 here), id
// names the shape, and pieces with the same id in a cell are averaged when a polyline is applied.
cell pieceOf(int index, const QString& id, const QList<double>& values)
{
    cell record;
    record.index = index;
    record.id = id;
    record.values = values;
    return record;
}

::testing::AssertionResult nearlyAll(const QList<double>& actual, const QList<double>& expected)
{
    // The lengths are compared first, since the loop reads both lists by the same index.
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << actual.size() << " values, not " << expected.size();
    for (int i = 0; i < actual.size(); ++i)
        if (!testsupport::nearlyEqual(actual.at(i), expected.at(i), 1e-12, 1e-12))
            return ::testing::AssertionFailure() << "cell " << i << ": " << actual.at(i) << ", not " << expected.at(i);
    return ::testing::AssertionSuccess();
}

// 23 values of an ETS shape: the five, then PXDP and PETM of each boundary.
QList<double> segmentsShape(double rate, double pxdp, double petm)
{
    // The first five places are rate, surface, depth, layer indicator and parameter number.
    // Boundary b then has its PXDP at 5 + 2b and its PETM at 6 + 2b, so nine boundaries make 5 +
    // 18 = 23 values.
    QList<double> values{rate, 2, 3, 1, 0};
    for (int boundary = 0; boundary < ZModflowETSPackage::MaxSegments - 1; ++boundary)
        values << pxdp << petm;
    return values;
}

// Both packages start with period 0 of five loaded, so a test can change their arrays directly and
// check separately what reached the store. They are members, so they are destroyed before the base
// class and the model it holds.
class EvapotranspirationEdits : public ::testing::Test, public SmallGridProject
{
protected:
    EvapotranspirationEdits() : SmallGridProject(3)
    {
        ::setPeriods(*dis, {1, 1, 1, 1, 1});
        evt = std::make_unique<ZModflowEVTPackage>(model->packageParts(), nullptr);
        ets = std::make_unique<ZModflowETSPackage>(model->packageParts(), nullptr);
        evt->LoadData(0, -1, -1, true, false);
        ets->LoadData(0, -1, -1, true, false);
    }
    // Writes to the store only; the arrays a package has loaded stay as they are.
    void store(const QString& key, int period, const QList<double>& values)
    {
        ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, kEtRows, key, -1, period, -1, values));
    }
    // The tests take an empty list to mean that nothing was stored under this key for the period.
    QList<double> stored(const QString& key, int period) const
    {
        QList<double> values;
        ModelDataStore::readDoubleList(model->m_id, kEtRows, key, -1, period, -1, values);
        return values;
    }
    // Replaces the periods by one for each end time, each with a single step that starts where the
    // one before it ended: 10, 20 gives 0 to 10 and 10 to 20. NPER is set with the list so that
    // the two agree.
    void setEndTimes(const QList<double>& ends)
    {
        dis->NPER = ends.size();
        dis->periods.clear();
        double start = 0;
        for (double end : ends) {
            StressPeriod period;
            TimeStep step;
            step.startElapsedTime = start;
            step.endElapsedTime = end;
            period.timeSteps = {step};
            period.nTimeSteps = 1;
            dis->periods << period;
            start = end;
        }
    }

    testsupport::RecordingInteraction recorder;
    std::unique_ptr<ZModflowEVTPackage> evt;
    std::unique_ptr<ZModflowETSPackage> ets;
};

// ---- The editor ----

TEST_F(EvapotranspirationEdits, CellEditorGetsTheCellAndTheOptionAndOnlyAChangeMarksThePackage)
{
    // Row 1, column 2 is cell 1 * 3 + 2 = 5, the index used for the arrays below.
    model->grid().currentRow = 1;
    model->grid().currentColumn = 2;
    evt->Rate[5] = 0.002;
    evt->LayerIndicator[5] = 2;
    evt->NEVTOP = 1;
    QList<double> offered;
    QList<double> answer;
    const auto editor = [&](ZModflowEVTPackage&, ZModflowEVTPackage::EditRequest& request) {
        offered = request.values;
        // An empty answer accepts the request as it was offered.
        if (!answer.isEmpty())
            request.values = answer;
        return true;
    };
    // Cleared just before the edit, so that a mark found afterwards can only come from the edit.
    evt->setModified(false);
    editCell(*evt, CellEditPlace::CurrentCell, editor);
    // Five cell values in the order of the arrays, then NEVTOP as the sixth.
    EXPECT_EQ(offered, (QList<double>{0.002, 0, 0, 2, 0, 1}));
    EXPECT_FALSE(evt->isModified()) << "accepted unchanged";

    answer = {0.003, 10, 2, 3, 7, 2};
    editCell(*evt, CellEditPlace::CurrentCell, editor);
    EXPECT_TRUE(evt->isModified());
    EXPECT_EQ(evt->Rate[5], 0.003);
    EXPECT_EQ(evt->ParameterNumber[5], 7.0);
    EXPECT_EQ(evt->NEVTOP, 2);
    // The sixth value went to NEVTOP, so the current cell keeps only its five.
    EXPECT_EQ(evt->currentCellValues, (QList<double>{0.003, 10, 2, 3, 7}));
    EXPECT_TRUE(stored("MDT_EVT_RATE", 0).isEmpty()) << "the arrays reach the project with the next save";
}

// ETS always marks itself changed, stores its settings at once and announces a new NETSEG.
TEST_F(EvapotranspirationEdits, SegmentsEditorStoresItsSettingsAndResetFillsEveryCell)
{
    QList<double> offered;
    QList<double> answer = segmentsShape(0.004, 0.5, 0.25);
    // NETSOP and NETSEG follow the 23 shape values, at positions 23 and 24.
    answer << 1 << 3;
    const auto editor = [&](ZModflowETSPackage&, ZModflowETSPackage::EditRequest& request) {
        offered = request.values;
        request.values = answer;
        return true;
    };
    QSignalSpy segmentsChanged(ets.get(), &ZModflowETSPackage::SegmentCountChanged);
    editCell(*ets, CellEditPlace::Reset, editor);
    ASSERT_EQ(offered.size(), 25);
    EXPECT_EQ(offered.value(3), 1.0) << "a new package's layer indicator";
    EXPECT_EQ(offered.mid(23), (QList<double>{0, 0})) << "NETSOP and NETSEG";
    EXPECT_TRUE(ets->isModified());
    EXPECT_EQ(ets->Rate, allSix(0.004));
    // The keys count boundaries from 0, so PXDP8 is the last of the nine. It is filled although
    // NETSEG is 3: a reset writes every boundary, in use or not.
    EXPECT_EQ(ets->PXDP.value("MDT_ETS_PXDP8"), allSix(0.5));
    EXPECT_EQ(ets->PETM.value("MDT_ETS_PETM0"), allSix(0.25));
    EXPECT_EQ(segmentsChanged.size(), 1);
    // Both are zeroed so that the values found after ReadSettings can only have come from the
    // store.
    ets->NETSOP = ets->NETSEG = 0;
    ASSERT_TRUE(ets->ReadSettings());
    EXPECT_EQ(ets->NETSOP, 1);
    EXPECT_EQ(ets->NETSEG, 3) << "stored at once";
    EXPECT_TRUE(stored("MDT_ETS_RATE", 0).isEmpty()) << "the arrays wait for the next save";

    ets->setModified(false);
    editCell(*ets, CellEditPlace::CurrentCell, editor);
    EXPECT_TRUE(ets->isModified()) << "accepted, even unchanged";
    EXPECT_EQ(segmentsChanged.size(), 1) << "NETSEG stayed 3";
}

// The editor sees unset values as the arrays' defaults; cancelled, the shape keeps its list.
TEST_F(EvapotranspirationEdits, ShapeEditorsShowDefaultsAndChangeTheShapeOnOkOnly)
{
    // The rectangle covers the whole grid, three columns by two rows of cells 10 wide. Its list is
    // then set to five unset values, fewer than the 23 an ETS shape can have.
    ZPolygon2D polygon = rectangle(0, 0, 30, 20, 1, kUnset);
    polygon.values = QVector<double>(5, kUnset).toList();
    ets->polygons.append(polygon);
    ets->setPickedVertex(0);
    ets->setModified(false);
    QList<double> offered;
    bool accept = false;
    const auto editor = [&](ZModflowETSPackage&, ZModflowETSPackage::EditRequest& request) {
        offered = request.values;
        EXPECT_EQ(request.role, ZModflowETSPackage::EditRequest::Polygon);
        EXPECT_EQ(request.polygon, &ets->polygons[0]);
        // The editor returns 25 values; the shape keeps the first 23 and the last two go to NETSOP
        // and NETSEG, as the checks after the second edit show.
        if (accept)
            request.values = segmentsShape(0.001, 0.4, 0.6) << 0 << 2;
        return accept;
    };
    editShape(*ets, true, editor);
    ASSERT_EQ(offered.size(), 25);
    // Unset values are offered as 0, except the layer indicator, which is offered as 1.
    EXPECT_EQ(offered.mid(0, 5), (QList<double>{0, 0, 0, 1, 0}));
    EXPECT_EQ(offered.value(22), 0.0) << "missing segment values show as 0";
    EXPECT_EQ(ets->polygons.at(0).values, QVector<double>(5, kUnset).toList()) << "cancelled";
    EXPECT_FALSE(ets->isModified());

    accept = true;
    editShape(*ets, true, editor);
    EXPECT_EQ(ets->polygons.at(0).values, segmentsShape(0.001, 0.4, 0.6));
    EXPECT_EQ(ets->NETSEG, 2);
    EXPECT_TRUE(ets->isModified());
}

// ---- Shapes ----

TEST_F(EvapotranspirationEdits, PolygonsNeedAGivenRateAndReplaceWhateverTheOperation)
{
    ZPolygon2D polygon = rectangle(0, 0, 30, 20, 1, kUnset);
    polygon.values = QVector<double>(5, kUnset).toList();
    const ZModflowShapeCells cells(*dis);
    evt->Surface = allSix(4);
    // The last argument picks the value to apply: -1 for all, or a position in the shape's list,
    // so 1 is the surface alone. Neither call may put the unset marker into the arrays.
    evt->ApplyPolygonIntersections(0, cells.GetCellsInPolygon(polygon), -1);
    evt->ApplyPolygonIntersections(0, cells.GetCellsInPolygon(polygon), 1);
    EXPECT_EQ(evt->Surface, allSix(4)) << "a polygon never edited changes nothing";

    polygon.values = {5, 6, 7, 2, 9};
    for (int code = 0; code <= 7; ++code) {
        // Set back to 2 for each operation, so that adding (7), multiplying (10) or taking the
        // smaller (2) would all show up against the expected 5.
        evt->Rate = allSix(2);
        evt->ApplyPolygonIntersections(code, cells.GetCellsInPolygon(polygon), -1);
        EXPECT_EQ(evt->Rate, allSix(5)) << "operation " << code;
        EXPECT_EQ(evt->LayerIndicator, allSix(2)) << "operation " << code;
    }
    EXPECT_EQ(stored("MDT_EVT_DEPTH", 0), allSix(7)) << "a polygon apply stores the period";

    // Reset to 1, because the loop above has already given the depth 7.
    evt->Depth = allSix(1);
    evt->ApplyPolygonIntersections(0, cells.GetCellsInPolygon(polygon), 5);
    EXPECT_EQ(evt->Depth, allSix(1)) << "EVT has no value 5";
    EXPECT_TRUE(evt->isModified());
}

// Pieces of one polyline in a cell give their mean; a later polyline takes the cell over.
TEST_F(EvapotranspirationEdits, PolylinePiecesAverageAndALaterPolylineTakesTheCellOver)
{
    // The three pieces share cell 4 and id "a". Their rates give (1 + 2 + 6) / 3 = 3, and their
    // layer indicators and parameter numbers (1 + 2 + 2) / 3 = 1.67, kept as 1.
    const QList<cell> pieces = {pieceOf(4, "a", {1, 0, 0, 1, 1}), pieceOf(4, "a", {2, 0, 0, 2, 2}),
                                pieceOf(4, "a", {6, 0, 0, 2, 2})};
    evt->ApplyPolylineIntersections(true, pieces, -1);
    EXPECT_EQ(evt->Rate[4], 3.0);
    EXPECT_EQ(evt->LayerIndicator[4], 1.0) << "the mean 1.67 of whole numbers is truncated";
    EXPECT_EQ(evt->ParameterNumber[4], 1.0);
    // The pieces of "b" come after those of "a" in the same cell, so the result is 10 and not the
    // mean of all four, 4.75.
    evt->ApplyPolylineIntersections(false, pieces + QList<cell>{pieceOf(4, "b", {10, 0, 0, 1, 1})}, -1);
    EXPECT_EQ(evt->Rate[4], 10.0);
    EXPECT_TRUE(stored("MDT_EVT_RATE", 0).isEmpty()) << "EVT keeps a polyline apply until it is saved";

    QList<cell> segmentPieces;
    // The PXDP values are 0.1, 0.2 and 0.6, whose mean is 0.3; it is compared with a tolerance
    // because these decimals are not exact in binary.
    for (double rate : {1.0, 2.0, 6.0})
        segmentPieces << pieceOf(4, "a", segmentsShape(rate, rate / 10, 0.5));
    ets->ApplyPolylineIntersections(true, segmentPieces, -1);
    EXPECT_EQ(ets->Rate[4], 3.0);
    EXPECT_NEAR(ets->PXDP.value("MDT_ETS_PXDP4").value(4), 0.3, 1e-12);
    EXPECT_EQ(stored("MDT_ETS_RATE", 0).value(4), 3.0) << "ETS stores at once";

    // A vertex read back with five values does not reach the segments.
    ets->ApplyPolylineIntersections(true, {pieceOf(1, "c", {7, 0, 0, 1, 0})}, -1);
    // With -1 an ETS piece has to carry all 23 values; a shorter one is passed over whole, its
    // rate included.
    EXPECT_EQ(ets->Rate[1], 0.0);
    ets->ApplyPolylineIntersections(true, {pieceOf(1, "c", {7, 0, 0, 1, 0})}, 0);
    EXPECT_EQ(ets->Rate[1], 7.0) << "one array asks for five values";
}

// Value 5 of ETS applies every segment pair, whether the rate is given or not.
TEST_F(EvapotranspirationEdits, SegmentValuesApplyAllPairsAtOnce)
{
    QList<double> values = segmentsShape(kUnset, 0.2, 0.7);
    // PETM of boundary b is at 6 + 2b, so this is position 12. One value unlike the others shows
    // that each pair reaches its own array.
    values[6 + 2 * 3] = 0.9;  // PETM of boundary 3
    // The second piece has 22 values, one short of the full list, so cell 3 stays at 0 while cell
    // 2 is written. The unset rate does not hold the segments back here.
    ets->ApplyPolygonIntersections(0, {pieceOf(2, "p", values), pieceOf(3, "p", values.mid(0, 22))},
                                   ZModflowETSPackage::kSegmentValues);
    EXPECT_EQ(ets->PXDP.value("MDT_ETS_PXDP0"), (QList<double>{0, 0, 0.2, 0, 0, 0}));
    EXPECT_EQ(ets->PETM.value("MDT_ETS_PETM3"), (QList<double>{0, 0, 0.9, 0, 0, 0})) << "a short list adds nothing";
    EXPECT_EQ(ets->Rate, allSix(0));
    EXPECT_EQ(stored("MDT_ETS_PETM3", 0).value(2), 0.9);

    ets->ApplyPolylineIntersections(true, {pieceOf(5, "l", segmentsShape(1, 0.3, 0.4))},
                                    ZModflowETSPackage::kSegmentValues);
    EXPECT_EQ(ets->PXDP.value("MDT_ETS_PXDP8").value(5), 0.3);
    // The piece gives a rate of 1, but a request for the segment values leaves the rate array
    // alone.
    EXPECT_EQ(ets->Rate.value(5), 0.0) << "only the segments";
    ets->ApplyPolygonIntersections(0, {pieceOf(0, "p", segmentsShape(1, 0.3, 0.4))}, 7);
    EXPECT_EQ(ets->PXDP.value("MDT_ETS_PXDP1").value(0), 0.0) << "value 7 applies nothing";
}

// ---- Variables, cell rows and the data tools ----

TEST_F(EvapotranspirationEdits, SegmentVariablesFollowNetseg)
{
    // Four segments have three inner boundaries, so there are 5 + 3 + 3 = 11 variables: the five,
    // then PXDP at positions 5 to 7 and PETM at 8 to 10. Field names count the boundaries from 1
    // and the storage keys from 0, so position 8 is PETM1 by name and position 10 has the key
    // MDT_ETS_PETM2.
    ets->NETSEG = 4;
    const auto variables = ets->getVariables();
    ASSERT_EQ(variables.size(), 11);
    EXPECT_STREQ(ets->variableField(variables.at(5).second), "PXDP1");
    EXPECT_STREQ(ets->variableField(variables.at(7).second), "PXDP3");
    EXPECT_STREQ(ets->variableField(variables.at(8).second), "PETM1");
    EXPECT_EQ(variables.at(10).second, "MDT_ETS_PETM2");
    EXPECT_EQ(ets->GetImportFields().keys().size(), 11);
    // The last argument is a position in that list, so 11 is one past the end and is refused,
    // while 10 is the last one accepted.
    EXPECT_FALSE(ets->exportToFile(folder.filePath("out.txt"), 0, 11, {}));
    EXPECT_TRUE(ets->exportToFile(folder.filePath("out.txt"), 0, 10, {}));
    EXPECT_TRUE(ets->currentValues().isEmpty());
    // The layer indicator's range ends at 3, the number of layers in the grid.
    EXPECT_EQ(ets->GetValueRangeMap().value("MDT_ETS_IETS"), (QList<double>{1, 3, 0}));
    EXPECT_EQ(ets->GetValueRangeMap().value("MDT_ETS_PETM2"), (QList<double>{0, 1, 1}));

    // A single segment has no inner boundary, which leaves the five.
    ets->NETSEG = 1;
    EXPECT_EQ(ets->getVariables().size(), 5);
    EXPECT_EQ(ets->GetDataMap().size(), 5);

    // The equal-value highlight compares the chosen variable; ETS beyond its segments nothing,
    // EVT its rate.
    ets->setFloodFillParameter(2);
    ets->Depth[1] = 4;
    // Cell 6 + 1 lies in the second layer. The arrays hold one layer of six, so the index is
    // brought back to cell 1.
    EXPECT_EQ(ets->GetCellValue(6 + 1), 4.0);
    // With NETSEG at 1 only the positions 0 to 4 exist, and ETS answers NaN for the others.
    ets->setFloodFillParameter(9);
    EXPECT_TRUE(std::isnan(ets->GetCellValue(1)));
    evt->Rate[1] = 0.5;
    evt->setFloodFillParameter(7);
    EXPECT_EQ(evt->GetCellValue(1), 0.5);
}

// PXDP and PETM each take one row, their values joined with commas in the order of the boundaries.
// With three segments that is two values each, and a boundary left at its default appears as 0.
TEST_F(EvapotranspirationEdits, CellRowsJoinTheSegmentsInUse)
{
    ets->NETSEG = 3;
    ets->PXDP["MDT_ETS_PXDP0"][4] = 0.25;
    ets->PXDP["MDT_ETS_PXDP1"][4] = 0.5;
    ets->PETM["MDT_ETS_PETM1"][4] = 0.125;
    // The index counts through all layers: 16 - 12 = 4 is the cell within a layer, row 1 and
    // column 1 from 0. The layer is reported as -1, since these arrays hold one value for each
    // column of cells.
    const auto rows = ets->CellInfoRows(2 * 6 + 4);  // layer 3, row 2, column 2
    ASSERT_EQ(rows.size(), 9);
    EXPECT_EQ((std::array<int, 3>{rows[0].cellLayer, rows[0].cellRow, rows[0].cellColumn}),
              (std::array<int, 3>{-1, 1, 1}));
    EXPECT_STREQ(rows[4].fieldKey, "IETS");
    EXPECT_STREQ(rows[6].fieldKey, "NETSEG");
    EXPECT_EQ(rows[6].value, "3");
    EXPECT_STREQ(rows[7].fieldKey, "PXDP");
    EXPECT_EQ(rows[7].value, "0.25, 0.5");
    EXPECT_STREQ(rows[8].fieldKey, "PETM");
    EXPECT_EQ(rows[8].value, "0, 0.125");

    ets->NETSEG = 1;
    // NETSEG, PXDP and PETM have rows only when there is more than one segment, so nine rows
    // become six.
    EXPECT_EQ(ets->CellInfoRows(4).size(), 6);
    const auto evtRows = evt->CellInfoRows(1 * 3 + 0);
    ASSERT_EQ(evtRows.size(), 6);
    EXPECT_EQ((std::array<int, 2>{evtRows[0].cellRow, evtRows[0].cellColumn}), (std::array<int, 2>{1, 0}));
    EXPECT_STREQ(evtRows[1].fieldKey, "EVTR");
}

TEST_F(EvapotranspirationEdits, DataToolsWorkOnTheLoadedPeriodOnly)
{
    // The map names the depth alone; an array missing from it keeps its values.
    evt->SetDataMap({{"MDT_EVT_DEPTH", allSix(3)}});
    EXPECT_EQ(evt->Depth, allSix(3));
    EXPECT_EQ(evt->Rate, allSix(0));

    // "All Periods" in the modify tool still changes the current period only.
    evt->ModifyData("MDT_EVT_DEPTH", 2, 1, "ALL", 2, -1e30, 1e30, 0, 0, -1, true, true);
    // The tool added 2 to the 3 set above.
    EXPECT_EQ(evt->Depth, allSix(5));
    EXPECT_EQ(stored("MDT_EVT_DEPTH", 0), allSix(5));
    EXPECT_TRUE(stored("MDT_EVT_DEPTH", 1).isEmpty());
    EXPECT_TRUE(evt->currentValues().isEmpty());

    // With two segments the variables are the five, PXDP0 at position 5 and PETM0 at 6, the
    // position the import below asks for.
    ets->NETSEG = 2;
    model->grid().currentStressPeriod = 0;
    const QString raster = folder.filePath("petm.asc");
    // Three by two raster cells of size 10 match the grid's cells, and the values are all equal,
    // so the result does not depend on how a cell is sampled.
    testsupport::writeWholeFile(raster, "ncols 3\nnrows 2\nxllcorner 0\nyllcorner 0\ncellsize 10\n"
                                        "nodata_value -1\n0.5 0.5 0.5\n0.5 0.5 0.5\n");
    ASSERT_TRUE(ets->dataExchange()->ImportData({raster, 4, 6, 0, 1, 1, 2, 3, 1, 100.0, false, 0.01, "ALL", {}}));
    EXPECT_EQ(ets->PETM.value("MDT_ETS_PETM0"), allSix(0.5));
    EXPECT_EQ(stored("MDT_ETS_PETM0", 0), allSix(0.5));
    EXPECT_TRUE(ets->currentValues().isEmpty());

    // Three values cannot cover the six cells. The refusal must leave the loaded array, the store
    // and the current values as they were.
    store("MDT_Source", 0, {1, 2, 3});
    EXPECT_FALSE(ets->ApplySourceData("MDT_Source", -1, 0, -1, 0, 0, 5, "ALL", 0));
    EXPECT_EQ(recorder.messages.value(0), "Failed to read the source data from the database");
    EXPECT_EQ(ets->PXDP.value("MDT_ETS_PXDP0"), allSix(0));
    EXPECT_TRUE(stored("MDT_ETS_PXDP0", 0).isEmpty());
    EXPECT_TRUE(ets->currentValues().isEmpty());
}

// ---- Refinement and periods ----

TEST_F(EvapotranspirationEdits, RefinementRepeatsCellsAndMovesLayerIndicators)
{
    // Each cell has its own rate, so the refined list shows which old cell each new one came from.
    evt->Rate = {1, 2, 3, 4, 5, 6};
    evt->LayerIndicator = {1, 2, 3, 1, 2, 3};
    evt->SetPeriodStatus(0, 1, 1);
    // The refinement works on the stored period, so the arrays set above have to be saved first.
    ASSERT_TRUE(evt->SaveData(0, -1, -1));
    // The middle column is split in three and the rows stay: 1, 2, 3 becomes 1, 2, 2, 2, 3.
    // Splitting the top layer in two moves the indicators 1, 2, 3 to 2, 3, 4.
    evt->RefineGridPeriod({1, 3, 1}, {1, 1}, {2, 1, 1}, 0, nullptr);
    EXPECT_EQ(stored("MDT_EVT_RATE", 0), (QList<double>{1, 2, 2, 2, 3, 4, 5, 5, 5, 6}));
    EXPECT_EQ(stored("MDT_EVT_IEVT", 0), (QList<double>{2, 3, 3, 3, 4, 2, 3, 3, 3, 4}))
        << "old layer 1 became layers 1 and 2: its indicator points to the lower one";

    // A period whose rate has the wrong length is neither refined nor rewritten.
    store("MDT_EVT_RATE", 1, {1, 2, 3, 4});
    // The other arrays get the right length, so the rate alone can be why the period is left as it
    // is.
    for (const char* key : {"MDT_EVT_SURFACE", "MDT_EVT_DEPTH", "MDT_EVT_IEVT", "MDT_EVT_PN"})
        store(key, 1, allSix(1));
    evt->SetPeriodStatus(1, 1, 1);
    evt->RefineGridPeriod({1, 3, 1}, {1, 1}, {1, 1, 1}, 1, nullptr);
    EXPECT_EQ(stored("MDT_EVT_RATE", 1), (QList<double>{1, 2, 3, 4}));
    EXPECT_EQ(stored("MDT_EVT_DEPTH", 1), allSix(1));

    // A segment array the period lacks is made by the refinement, of zeros.
    ets->PXDP.remove("MDT_ETS_PXDP3");
    // The row count has to be set before RefineColumns: the array it makes for the missing key
    // holds 2 rows of 5 columns, 10 zeros.
    ets->m_newRowCount = 2;
    EXPECT_EQ(ets->RefineColumns({1, 3, 1}), 5);
    EXPECT_EQ(ets->PXDP.value("MDT_ETS_PXDP3"), QVector<double>(10, 0.0).toList());
    EXPECT_EQ(ets->RefineLayers({1, 2, 1}), 3);
}

// End times 10, 20, 35, 40, 50: the rate 1 .. 5 is interpolated, the layer indicator copied,
// and the segment arrays in use follow, counting their steps anew.
TEST_F(EvapotranspirationEdits, InterpolationFillsTheSegmentArraysInUse)
{
    setEndTimes({10, 20, 35, 40, 50});
    // Three segments use the boundaries 0 and 1, so four segment arrays are interpolated: PXDP0,
    // PXDP1, PETM0 and PETM1.
    ets->NETSEG = 3;
    store("MDT_ETS_RATE", 0, allSix(1));
    store("MDT_ETS_RATE", 4, allSix(5));
    store("MDT_ETS_IETS", 0, allSix(2));
    store("MDT_ETS_IETS", 4, allSix(3));
    store("MDT_ETS_PXDP1", 0, allSix(0.2));
    store("MDT_ETS_PXDP1", 4, allSix(0.6));
    // Boundary 2 is beyond those in use, so this array must stay absent from the periods between.
    store("MDT_ETS_PETM2", 0, allSix(0.5));
    QSignalSpy steps(ets.get(), &ZModflowPackage::AdvanceInterpolationStep);
    ets->InterpolatePeriods(0, 4, -1);

    // Weights come from the end times and not from the period numbers: period 1 ends at 20, so 1 +
    // 4 * (20 - 10) / (50 - 10) = 2, and likewise 35 gives 3.5 and 40 gives 4.
    const double rates[] = {2, 3.5, 4};
    for (int period = 1; period <= 3; ++period) {
        EXPECT_TRUE(nearlyAll(stored("MDT_ETS_RATE", period), allSix(rates[period - 1]))) << period;
        // The indicator is taken from the first period, 2, and not blended towards the 3 of the
        // last.
        EXPECT_EQ(stored("MDT_ETS_IETS", period), allSix(2)) << period;
        EXPECT_EQ(stored("MDT_ETS_PETM1", period), allSix(0)) << "in use, missing: zeros";
        EXPECT_TRUE(stored("MDT_ETS_PETM2", period).isEmpty()) << "beyond NETSEG - 1";
    }
    // A quarter of the way from 0.2 to 0.6 is 0.3.
    EXPECT_TRUE(nearlyAll(stored("MDT_ETS_PXDP1", 1), allSix(0.3)));
    // The five arrays take one step for each of the three periods between, 15 in all, and the four
    // segment arrays take 12 more. The signal at index 15 is therefore the first of the segment
    // arrays.
    ASSERT_EQ(steps.size(), 5 * 3 + 4 * 3);
    EXPECT_EQ(steps.at(15).at(0).toInt(), 1) << "the segment arrays count from 1";
    EXPECT_EQ(steps.last().at(0).toInt(), 12);

    // Real end times: 10.2 and 10.8 are not the same moment.
    setEndTimes({10.2, 10.8, 20.2});
    store("MDT_ETS_PXDP0", 0, allSix(0));
    store("MDT_ETS_PXDP0", 2, allSix(1));
    ets->InterpolatePeriods(0, 2, -1);
    // (10.8 - 10.2) / (20.2 - 10.2) = 0.06; with times cut to whole numbers the result would be 0.
    EXPECT_TRUE(nearlyAll(stored("MDT_ETS_PXDP0", 1), allSix(0.06)));
}

}  // namespace
