// The reservoir cells edited: polygons, the drawn cells, moving cells to layers, refinement, the
// data tools' operations, sources, property rows, cell files, array files and the shapefile.
#include "core/packages/base/BasicPackagesProject.h"
#include "core/model/ModelParts.h"
#include "core/model/DataImportRequest.h"
#include "core/model/PackageDataExchange.h"
#include "core/packages/res/RESTestRecords.h"
#include "core/model/ModelDataStore.h"
#include "core/model/cell.h"
#include "core/packages/res/ZModflowRESPackage.h"
#include "support/RecordingInteraction.h"
#include "support/TestSupport.h"
#include "support/OpenedShapefile.h"

#include <gtest/gtest.h>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <QFile>
#include <QVector>

#include <tuple>

namespace {

// A value marker: a polygon record filled with it clears the cell at its position, and a source
// array entry holding it makes no cell.
constexpr double kNoValue = -999999999.0;

// Three layers of the 3 x 2 grid: tops 10, bottoms 0, -10, -20.
class RESEditsTest : public ::testing::Test, public SmallGridProject
{
protected:
    // The 3 passed to the base is the layer count. Every layer starts active everywhere, so a test
    // about inactive cells overwrites MDT_IBOUND for the layers it needs. Only layer 0 has a top
    // stored; each bottom is -10 times the layer index.
    RESEditsTest() : SmallGridProject(3)
    {
        res = new ZModflowRESPackage(model->packageParts(), nullptr);  // owned by the model
        const QList<double> ones = filled(6, 1);
        store("MDT_CellTop", 0, filled(6, 10));
        for (int layer = 0; layer < 3; ++layer) {
            store("MDT_CellBottom", layer, filled(6, -10.0 * layer));
            store("MDT_IBOUND", layer, ones);
        }
    }
    // Arrays hold one value for each cell of a layer, row by row: index = column + 3 * row, so
    // index 5 is row 1, column 2. The assertion sits in a void function because gtest's ASSERT
    // macros return from the function they stand in; the constructor can still call it.
    void store(const char* name, int layer, const QList<double>& values)
    {
        ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, "ModelData", name, layer, -1, -1, values));
    }
    // Builds one polygon intersection. The index is the cell's place within a layer (0 to 5). In
    // values, position 0 is the reservoir number, 1 the elevation, 2 the vertical K, 3 the
    // thickness and 4 the connection layer. The 100 concentrations of 0.5 let a test see that they
    // reach the cell.
    static cell record(int index, const QList<double>& values)
    {
        cell r;
        r.index = index;
        r.id = "polygon";
        r.values = values;
        r.conc = QVector<double>(100, 0.5).toList();
        return r;
    }
    QString path(const QString& name) const { return folder.filePath(name); }
    QString write(const QString& name, const QString& text)
    {
        testsupport::writeWholeFile(path(name), text.toLatin1());
        return path(name);
    }

    testsupport::RecordingInteraction recorder;
    ZModflowRESPackage* res = nullptr;
};

// The last argument -1 applies whole records. The records cover indices 0, 1, 3 and 4. The cell at
// index 1 is replaced although it lies in layer 2, so a whole polygon clears a position in every
// layer; the cell at index 5 is kept and comes first, ahead of the four new ones.
TEST_F(RESEditsTest, AWholePolygonReplacesTheCellsItCovers)
{
    res->m_cells = {reservoirTestCell(2, 0, 1, 5, 3), reservoirTestCell(0, 1, 2, 7, 3)};
    const QList<double> values = {2, 4.5, 0.1, 1.5, 2, 0, kNoValue};
    QList<cell> records;
    for (int index : {0, 1, 3, 4})
        records << record(index, values);
    res->ApplyPolygonIntersections(0, records, -1);
    ASSERT_EQ(res->m_cells.size(), 5);
    EXPECT_EQ(res->m_cells.at(0).IRES, 7) << "the cell outside stays";
    for (int k = 1; k < 5; ++k) {
        EXPECT_EQ(res->m_cells.at(k).IRES, 2);
        EXPECT_EQ(res->m_cells.at(k).Layer, 0);
        EXPECT_EQ(res->m_cells.at(k).RBTHCK, 1.5);
        EXPECT_EQ(res->m_cells.at(k).conc.value(3), 0.5);
    }
    EXPECT_TRUE(res->isModified());
    // A second package on the same model parts reads from the database, so it finds the five cells
    // only if the polygon call wrote them itself; the test never calls SaveData before this.
    ZModflowRESPackage reread(model->packageParts(), nullptr);
    ASSERT_TRUE(reread.LoadCellsFromDatabase()) << "stored at once";
    EXPECT_EQ(reread.m_cells.size(), 5);

    // Reservoir number 0, or no value at all, clears the positions.
    res->ApplyPolygonIntersections(0, {record(0, {0, 0, 0, 0, 1, 0, 0}), record(1, filled(7, kNoValue))}, -1);
    // Indices 0 and 1 are emptied, one by number 0 and one by the marker, which leaves the cells
    // at 3, 4 and 5.
    EXPECT_EQ(res->m_cells.size(), 3);
}

// The same record is applied under two connection options. With NRESOP 2 the elevation -5 lies
// between the bottoms 0 and -10, which is layer index 1, stored as IRESL 2 because IRESL counts
// from 1. With NRESOP 0 the 3 at position 4 of the values is kept.
TEST_F(RESEditsTest, APolygonFollowsTheLandSurfaceWhenConnectedByLayer)
{
    ZPolygon2D polygon;
    // The same id that record() gives its cells, so the records belong to this polygon and its
    // AutoLayerNumber.
    polygon.m_id = "polygon";
    polygon.AutoLayerNumber = true;
    res->polygons = {polygon};
    const QList<double> values = {1, -5, 0.1, 1, 3, 0, 0};
    res->NRESOP = 2;
    res->ApplyPolygonIntersections(0, {record(0, values)}, -1);
    ASSERT_EQ(res->m_cells.size(), 1);
    EXPECT_EQ(res->m_cells.at(0).IRESL, 2) << "-5 lies in the second layer";
    res->NRESOP = 0;
    res->ApplyPolygonIntersections(0, {record(0, values)}, -1);
    EXPECT_EQ(res->m_cells.at(0).IRESL, 3) << "the polygon's own value";
}

// A last argument of 0 or more names one position in the record's values instead of the whole
// record: 3 is the thickness, 0 the reservoir number. This count starts one lower than the
// variable numbers of the array import, where 3 is the vertical K.
TEST_F(RESEditsTest, OneValueChangesTheCurrentLayersCellsOnly)
{
    model->grid().currentLayer = 1;
    // The first two cells share index 0 in layers 1 and 0, so only the layer tells them apart. The
    // third lies in the current layer, but no record names its index.
    res->m_cells = {reservoirTestCell(1, 0, 0, 4, 1), reservoirTestCell(0, 0, 0, 4, 1), reservoirTestCell(1, 0, 1, 4, 1)};
    res->ApplyPolygonIntersections(0, {record(0, {4, 2, 3, 9, 1, 0, 0}), record(2, {0, 0, 0, 0, 0, 0, 0})}, 3);
    EXPECT_EQ(res->m_cells.at(0).RBTHCK, 9);
    EXPECT_EQ(res->m_cells.at(1).RBTHCK, 0) << "another layer";
    EXPECT_EQ(res->m_cells.size(), 3) << "no cell is made where there was none";

    // Setting the reservoir number to 0 removes the cell rather than storing a 0. The layer 0 cell
    // at the same index must survive, as must the layer 1 cell in column 1.
    res->ApplyPolygonIntersections(0, {record(0, {0, 0, 0, 0, 0, 0, 0})}, 0);
    ASSERT_EQ(res->m_cells.size(), 2) << "number 0 deletes the current layer's cell";
    EXPECT_EQ(res->m_cells.at(0).Layer, 0);
    EXPECT_EQ(res->m_cells.at(1).Column, 1);
}

// The drawn cell has Layer 0 throughout, yet it is displayed in layers 0, 1 and 2 in turn: the
// connection option decides, not the cell's own layer. IRESL 3 becomes layer index 2.
TEST_F(RESEditsTest, CellsAreDrawnInTheLayerOfTheConnectionOption)
{
    ZModflowRESCell byLayer = reservoirTestCell(0, 0, 0, 1, 1);
    byLayer.IRESL = 3;
    res->m_cells = {byLayer, reservoirTestCell(0, 0, 1, 0, 1)};
    // Only layer 0 is made inactive at index 0; layer 1 keeps its active flag from the fixture and
    // so becomes the highest active layer there.
    store("MDT_IBOUND", 0, {0, 1, 1, 1, 1, 1});
    const int layerOf[] = {0, 1, 2};  // top, highest active (column 0 starts in layer 2), IRESL 3
    for (int option = 0; option < 3; ++option) {
        res->NRESOP = option;
        res->RefreshDisplayCells(-1);
        ASSERT_EQ(res->displayCells().size(), 1) << "IRES 0 is not drawn";
        EXPECT_EQ(res->displayCells().at(0).Layer, layerOf[option]) << "option " << option;
    }
}

TEST_F(RESEditsTest, AutoLayerFollowsTheLandSurfaceThroughActiveLayers)
{
    // No layer is active at row 0, column 2.
    for (int layer = 0; layer < 3; ++layer)
        store("MDT_IBOUND", layer, {1, 1, 0, 1, 1, 1});
    // The elevations are checked against the bottoms 0, -10 and -20: 5 is above the first, -15
    // falls between the second and third, and -50 is below them all. The starting layers differ
    // from the expected ones, except in the last cell, which has to stay where it is.
    res->m_cells = {reservoirTestCell(2, 0, 0, 1, 5), reservoirTestCell(0, 0, 1, 1, -15), reservoirTestCell(0, 0, 1, 1, -50),
                    reservoirTestCell(1, 0, 2, 1, 5)};
    res->AutoLayer(false);
    EXPECT_EQ(res->m_cells.at(0).Layer, 0) << "above layer 0's bottom";
    EXPECT_EQ(res->m_cells.at(1).Layer, 2);
    EXPECT_EQ(res->m_cells.at(2).Layer, 2) << "below every active bottom: the lowest active layer";
    EXPECT_EQ(res->m_cells.at(3).Layer, 1) << "no active layer there: unchanged";
    // The 3D index moves together with the layer: column 1 of row 0 plus two layers of six cells
    // gives 13. An index left from layer 0 would still be 1.
    EXPECT_EQ(res->m_cells.at(1).cellindex3D, 1 + 2 * 6);
}

// Each list gives the number of parts for every old column or row, and the call returns the new
// total. Splitting column 0 in two copies its cell into columns 0 and 1 and shifts the cell of
// column 1 to column 2. The steps build on each other, so the row refinement starts from three
// cells.
TEST_F(RESEditsTest, RefinementCopiesCellsIntoTheNewColumnsAndRows)
{
    res->m_cells = {reservoirTestCell(0, 0, 0, 1, 4), reservoirTestCell(0, 1, 1, 2, 8)};
    EXPECT_EQ(res->RefineColumns({1, 1, 1}), 3);
    EXPECT_EQ(res->m_cells.size(), 2) << "all counts 1 change nothing";
    EXPECT_EQ(res->RefineColumns({2, 1, 1}), 4);
    ASSERT_EQ(res->m_cells.size(), 3);
    EXPECT_EQ(res->m_cells.at(0).Column, 0);
    EXPECT_EQ(res->m_cells.at(1).Column, 1);
    EXPECT_EQ(res->m_cells.at(1).BRES, 4) << "values copied, not divided";
    EXPECT_EQ(res->m_cells.at(2).Column, 2);
    EXPECT_EQ(res->RefineRows({1, 3}), 4);
    EXPECT_EQ(res->m_cells.size(), 5);
    // Row 1 becomes rows 1 to 3, so its one cell turns into three and the list grows from 3 to 5,
    // with the copy for row 3 last.
    EXPECT_EQ(res->m_cells.at(4).Row, 3);
    // The layer call returns 3, the grid's layer count, although the parts add up to 6.
    EXPECT_EQ(res->RefineLayers({2, 2, 2}), 3);
}

// The operation codes used here are 0 for replace, 1 for add, 2 for subtract and 4 for divide. The
// two numbers after the operand bound the values that may be changed, so -1e300 to 1e300 lets
// every cell through. "ALL" and "all" both select the cells of every reservoir.
TEST_F(RESEditsTest, ModifyKeepsEachVariableInItsRangeAndMarksTheCells)
{
    res->m_cells = {reservoirTestCell(0, 0, 0, 1, 4), reservoirTestCell(1, 1, 2, 2, 8)};
    res->m_cells[0].HCRES = 2;
    model->grid().currentStressPeriod = 0;
    res->ModifyData({}, ZModflowRESPackage::VerticalK, 2 /*subtract*/, "ALL", 5, -1e300, 1e300, 0, 0, -1, false, false);
    // 2 - 5 would be -3; the vertical K is held at its small positive minimum instead.
    EXPECT_EQ(res->m_cells.at(0).HCRES, 1e-20);
    res->ModifyData({}, ZModflowRESPackage::ConnectionLayer, 1 /*add*/, "all", 7, -1e300, 1e300, 0, 0, -1, true, false);
    EXPECT_EQ(res->m_cells.at(0).IRESL, 3) << "at most NLAY";
    // The marks are one per position of a layer, whatever layer the cell is in: index 0 for the
    // first cell, and 2 + 3 * 1 = 5 for the second, which lies in layer 1.
    EXPECT_EQ(res->lastModifiedMarks(), QList<int>({1, 0, 0, 0, 0, 1}));
    res->ModifyData({}, ZModflowRESPackage::Elevation, 4 /*divide*/, "ALL", 0, -1e300, 1e300, 0, 0, -1, true, false);
    // Dividing by 0 leaves the value as it was.
    EXPECT_EQ(res->m_cells.at(1).BRES, 8);
    // The range 5 to 10 is tested against the value before the change: 8 lies inside and becomes
    // 1, while 4 lies outside and stays, although the new value 1 is itself outside the range.
    res->ModifyData({}, ZModflowRESPackage::Elevation, 0, "ALL", 1, 5, 10, 0, 0, -1, true, false);
    EXPECT_EQ(res->m_cells.at(0).BRES, 4) << "outside the value range";
    EXPECT_EQ(res->m_cells.at(1).BRES, 1);
}

// Operation 9 makes cells where the source holds a value and none exists. Of the six entries only
// 2.5 at index 1 and 3 at index 5 do so, and the new cells follow the existing one in the list
// with reservoir number 1.
TEST_F(RESEditsTest, SourceDataCreatesOrChangesCellsAndARefusedSourceChangesNothing)
{
    res->m_cells = {reservoirTestCell(0, 0, 0, 1, 4)};
    store("MDT_Source", 0, {0, 2.5, kNoValue, 0, 0, 3});
    ASSERT_TRUE(res->ApplySourceData("MDT_Source", 0, -1, -1, 9, 0, ZModflowRESPackage::VerticalK, "ALL", 0));
    ASSERT_EQ(res->m_cells.size(), 3) << "no cell from zero or from the no-value marker";
    EXPECT_EQ(res->m_cells.at(1).HCRES, 2.5);
    EXPECT_EQ(res->m_cells.at(1).IRES, 1);
    EXPECT_EQ(res->m_cells.at(2).Column, 2);
    EXPECT_EQ(res->m_cells.at(2).Row, 1);

    ASSERT_TRUE(res->ApplySourceData("MDT_Source", 0, -1, -1, 1 /*add*/, 0, ZModflowRESPackage::Elevation, "ALL", 0));
    // Adding uses the same array: the first cell gets 4 + 0, and the second, created with
    // elevation 0, gets 0 + 2.5.
    EXPECT_EQ(res->m_cells.at(0).BRES, 4);
    EXPECT_EQ(res->m_cells.at(1).BRES, 2.5);

    // Two values cannot fill a layer of six cells, so the source is refused with a message.
    store("MDT_Short", 0, {1, 2});
    const QList<ZModflowRESCell> before = res->m_cells;
    EXPECT_FALSE(res->ApplySourceData("MDT_Short", 0, -1, -1, 9, 0, 0, "ALL", 0));
    // value(0) yields an empty string if nothing was recorded, so a missing message fails the
    // check instead of reading past the list.
    EXPECT_EQ(recorder.messages.value(0), "Failed to read the source data of layer 0 from the database");
    EXPECT_EQ(res->m_cells.size(), before.size());
}

TEST_F(RESEditsTest, CurrentCellSourcesAndPropertyRows)
{
    model->grid().currentColumn = 1;
    model->grid().currentRow = 0;
    model->grid().currentLayer = 2;
    // Two cells stand above each other at row 0, column 1, in layers 0 and 1; the third is in row
    // 1. The current layer 2 holds none of them, so the current cells are gathered by column and
    // row, not by layer.
    res->m_cells = {reservoirTestCell(0, 0, 1, 1, 4), reservoirTestCell(1, 0, 1, 2, 8), reservoirTestCell(0, 1, 1, 3, 1)};
    res->updateCellIndices();
    res->GetCurrentCellValue();
    ASSERT_EQ(res->m_currentCells.size(), 2);
    // cellValue takes a 3D index: 1 + 6 is column 1 of layer 1. highlightValues is indexed within
    // a layer, and so has to combine both cells: (4 + 8) / 2 = 6.
    EXPECT_EQ(res->cellValue(1 + 6, ZModflowRESPackage::Elevation), 8);
    res->setFloodFillParameter(ZModflowRESPackage::Elevation);
    EXPECT_EQ(res->highlightValues().value(1), 6) << "the mean of the column's cells";

    res->NRESOP = 2;
    const QList<CellPropertyRow> rows = res->CellInfoRows(1);
    // One header, then seven rows for each cell. Rows 1 to 7 belong to the first cell, with its
    // elevation in row 2, its connection in row 6 and its concentrations in row 7.
    ASSERT_EQ(rows.size(), 1 + 2 * 7);
    EXPECT_EQ(rows.at(0).kind, CellPropertyRow::Header);
    EXPECT_EQ(std::make_pair(rows.at(0).cellRow, rows.at(0).cellColumn), std::make_pair(0, 1)) << "the interface names the cell";
    EXPECT_STREQ(rows.at(6).fieldKey, "connection");
    EXPECT_EQ(rows.at(2).value, "4");
    EXPECT_EQ(rows.at(6).value, "Layer 1");
    EXPECT_TRUE(rows.at(7).value.startsWith("0, 0, "));
    EXPECT_EQ(res->CellInfoRows(0).value(1).kind, CellPropertyRow::None);

    // The edited list replaces every cell of the current column: dropping one of the two and
    // writing back takes m_cells from 3 to 2. The cell of row 1 keeps its place at the front, and
    // the one written back goes to the end, moved from layer 1 to the current layer 2.
    res->m_currentCells.removeFirst();
    EXPECT_TRUE(res->SetCurrentCellValue());
    ASSERT_EQ(res->m_cells.size(), 2);
    EXPECT_EQ(res->m_cells.at(1).Layer, 2) << "placed in the current layer";

    ASSERT_TRUE(res->SaveData(-1, -1, -1));
    EXPECT_EQ(res->GetSinkSourceCount(), 2);
    const QList<ss> sources = res->GetSinkSourceCells(nullptr, 0);
    ASSERT_EQ(sources.size(), 2);
    EXPECT_EQ(sources.at(1).ITYPE, 22);
    // The source is placed by the layer the cell was just moved to: 1 + 2 * 6 = 13.
    EXPECT_EQ(sources.at(1).cellindex3D, 1 + 2 * 6);
    res->setIncludeConcInTransportModel(false);
    EXPECT_TRUE(res->GetSinkSourceCells(nullptr, 0).isEmpty());
}

TEST_F(RESEditsTest, CellFilesGoOutAndComeBack)
{
    // The third cell differs from the other two in every exported field, and its small K makes the
    // file use exponent notation.
    ZModflowRESCell third = reservoirTestCell(2, 1, 2, 3, -2.25);
    third.IRESL = 3;
    third.HCRES = 1e-7;
    third.RBTHCK = 0.5;
    third.parameterNumber = 12;
    res->m_cells = {reservoirTestCell(0, 0, 0, 1, 10), reservoirTestCell(1, 0, 1, 2, 11), third};
    res->NRESOP = 2;
    ASSERT_TRUE(res->exportToFile(path("cells.RESCells"), 100, 0, {}));
    const QStringList lines = QString::fromLatin1(testsupport::readWholeFile(path("cells.RESCells"))).split("\r\n");
    EXPECT_EQ(lines.mid(0, 4), QStringList({"#ReservoirCells -- Exported from Gravale", "1.0 -- file version",
                                            "2 -- layer connection option", "3 -- number of reservoir cell instances"}));
    // Rows, columns and layers are written counting from 1. Only the first cell line carries the
    // column names; later lines end in a blank after the parameter number.
    EXPECT_EQ(lines.at(4),
              "1 1 1 1 10 0 0 0 -- ReservoirNumber IRESL Row Column Elevation RBVerticalK RBThickness ParameterNumber");
    EXPECT_EQ(lines.at(6), "3 3 2 3 -2.25 1E-07 0.5 12 ");

    const QList<ZModflowRESCell> exported = res->m_cells;
    res->m_cells.clear();
    // Reset so that the 2 expected after the import can only come from the file. The 100 in the
    // import request selects the cell file, as it does in the export.
    res->NRESOP = 0;
    ASSERT_TRUE(res->dataExchange()->ImportData({path("cells.RESCells"), 100, 0, 0, 0, 0, 0, 0, 0, 0, false, 0, "ALL",
                                                 {}}));
    EXPECT_EQ(res->NRESOP, 2);
    ASSERT_EQ(res->m_cells.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const ZModflowRESCell& a = exported.at(i);
        const ZModflowRESCell& b = res->m_cells.at(i);
        EXPECT_EQ(std::tie(a.IRES, a.IRESL, a.Row, a.Column, a.BRES, a.HCRES, a.RBTHCK, a.parameterNumber),
                  std::tie(b.IRES, b.IRESL, b.Row, b.Column, b.BRES, b.HCRES, b.RBTHCK, b.parameterNumber));
        // The file has no field for the cell's layer, so all cells come back in layer 0, even
        // those exported from layers 1 and 2. That is why Layer is left out of the comparison
        // above.
        EXPECT_EQ(b.Layer, 0);
    }

    // Five announced over three lines, one of them with IRESL 0 and one out of the grid.
    write("short.RESCells", "#ReservoirCells\n1.0\n1\n5\n1 0 1 1 1 1 1 0\n1 1 3 1 1 1 1 0\n2 1 2 3 5 1 1 0\n");
    // The import succeeds although fewer lines follow than announced. The line with IRESL 0 and
    // the line for row 3 of a two-row grid are skipped, and the remaining cell, reservoir 2,
    // replaces the three from before.
    ASSERT_TRUE(res->ImportCellsFile(path("short.RESCells")));
    ASSERT_EQ(res->m_cells.size(), 1);
    EXPECT_EQ(res->m_cells.at(0).IRES, 2);

    write("other.RESCells", "#GHBCells\n1.0\n1\n1\n1 1 1 1 1 1 1 0\n");
    // Emptied so that the comparison with the whole list also shows that the refusal gives exactly
    // one message.
    recorder.messages.clear();
    EXPECT_FALSE(res->ImportCellsFile(path("other.RESCells")));
    EXPECT_EQ(recorder.messages, QStringList{"The file does not contain reservoir data."});
    EXPECT_EQ(res->m_cells.size(), 1) << "no change";
}

// The matrix files start with the column count and the row count. The request's third value is the
// variable, counted from 1 (2 elevation, 3 vertical K), and the fourth the operation; then come
// the first row, first column, last row and last column, also counted from 1.
TEST_F(RESEditsTest, ArrayFilesSetOneVariableOrCreateCells)
{
    res->m_cells = {reservoirTestCell(0, 0, 0, 1, 4)};
    res->setModified(false);
    write("values.2DMatrix", "3 2\n0 2.5 0\n0 0 4\n");
    ASSERT_TRUE(res->dataExchange()->ImportData({path("values.2DMatrix"), 0, 3, 9, 1, 1, 2, 3, 0, 0, false, 0, "ALL",
                                                 {}}));
    ASSERT_EQ(res->m_cells.size(), 3);
    // Only the nonzero entries create cells: 2.5 at index 1 and 4 at index 5, listed after the
    // existing cell.
    EXPECT_EQ(res->m_cells.at(1).HCRES, 2.5);
    EXPECT_EQ(res->m_cells.at(2).HCRES, 4);
    EXPECT_EQ(res->m_cells.at(2).IRES, 1);
    EXPECT_TRUE(res->isModified());

    res->setModified(false);
    write("levels.2DMatrix", "3 2\n7 8 9\n1 1 1\n");
    ASSERT_TRUE(res->dataExchange()->ImportData({path("levels.2DMatrix"), 0, 2, 1 /*add*/, 1, 1, 2, 3, 0, 0, false, 0,
                                                 "ALL", {}}));
    // 4 + 7, the matrix's first value.
    EXPECT_EQ(res->m_cells.at(0).BRES, 11);
    EXPECT_TRUE(res->isModified()) << "an array import marks the package changed";
    EXPECT_FALSE(res->ImportArrayValues(path("levels.2DMatrix"), 0, 0, 0, "ALL")) << "variable 0 is the whole cell";
    write("bad.2DMatrix", "three rows\n1 2 3\n");
    const QList<ZModflowRESCell> before = res->m_cells;
    // Cleared after the earlier import set it, so that the check below shows that a matrix with an
    // unreadable size line leaves the package unmarked.
    res->setModified(false);
    EXPECT_FALSE(res->dataExchange()->ImportData({path("bad.2DMatrix"), 0, 2, 0, 1, 1, 2, 3, 0, 0, false, 0, "ALL",
                                                  {}}));
    EXPECT_FALSE(res->isModified());
    EXPECT_EQ(res->m_cells.at(0).BRES, before.at(0).BRES);
}

// The import dialog's start and end rows and columns place a smaller matrix on the grid and
// bound it; the package's earlier sub-grid plays no part.
TEST_F(RESEditsTest, AnArrayImportTakesTheSubgridOfTheDialog)
{
    struct Case {
        const char* matrix;
        int firstRow, firstColumn, lastRow, lastColumn;
        QList<double> bedElevations;  // of the cells at (0, 0), (1, 1) and (1, 2)
    };
    const Case cases[] = {
        {"2 1\n7 8\n", 2, 2, 2, 3, {1, 7, 8}},     // a 2 x 1 matrix from row 2, column 2
        {"3 2\n5 5 5\n6 6 6\n", 1, 1, 1, 3, {5, 2, 3}},  // the end row leaves the second row out
        {"2 1\n7 8\n", 2, 2, 2, 2, {1, 7, 3}},     // the end column leaves the second value out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.matrix);
        // Rebuilt for each case, with elevations 1, 2 and 3, so that a cell the import leaves
        // alone shows its starting value.
        res->m_cells = {reservoirTestCell(0, 0, 0, 1, 1), reservoirTestCell(0, 1, 1, 1, 2),
                        reservoirTestCell(0, 1, 2, 1, 3)};
        // The package's own sub-grid covers the whole grid here. If the import used it, the first
        // case would put 7 into the cell at (0, 0) instead of the one at (1, 1).
        res->startRow = res->startColumn = 1;
        res->endRow = 2;
        res->endColumn = 3;
        write("offset.2DMatrix", c.matrix);
        ASSERT_TRUE(res->dataExchange()->ImportData({path("offset.2DMatrix"), 0, 2, 0, c.firstRow, c.firstColumn,
                                                     c.lastRow,
                                    c.lastColumn, 0, 0, false, 0, "ALL", {}}));
        QList<double> bedElevations;
        for (const ZModflowRESCell& cell : res->m_cells)
            bedElevations << cell.BRES;
        EXPECT_EQ(bedElevations, c.bedElevations);
    }
}

// The matrix view's arrays: the current layer's first cell of each column and row, 0 elsewhere;
// a changed value goes back into that cell, a value where no cell is makes none.
TEST_F(RESEditsTest, TheMatrixViewShowsAndWritesBackTheCurrentLayersCells)
{
    model->grid().currentLayer = 0;
    // The first two cells share layer 0, row 0, column 1, so the arrays can show only one of them.
    // The third is in layer 1 at index 3, where the test later writes an 8 for layer 0.
    res->m_cells = {reservoirTestCell(0, 0, 1, 2, 4.5), reservoirTestCell(0, 0, 1, 3, 9),
                    reservoirTestCell(1, 1, 0, 1, 7)};
    QMap<QString, QList<double>> map = res->GetDataMap();
    EXPECT_EQ(map.size(), ZModflowRESPackage::kVariableCount);
    EXPECT_EQ(map.value("elevation"), QList<double>({0, 4.5, 0, 0, 0, 0}));
    EXPECT_EQ(map.value("reservoir number"), QList<double>({0, 2, 0, 0, 0, 0}));
    res->setModified(false);
    map["elevation"][1] = 6;
    map["elevation"][3] = 8;  // no reservoir cell there
    // A reservoir number is cut to a whole number, not rounded: 4.7 becomes 4.
    map["reservoir number"][1] = 4.7;
    res->SetDataMap(map);
    ASSERT_EQ(res->m_cells.size(), 3);
    EXPECT_EQ(res->m_cells.at(0).BRES, 6);
    EXPECT_EQ(res->m_cells.at(0).IRES, 4) << "whole numbers";
    EXPECT_EQ(res->m_cells.at(1).BRES, 9) << "the second cell at that place is not shown";
    EXPECT_EQ(res->m_cells.at(2).BRES, 7) << "another layer";
    EXPECT_TRUE(res->isModified());
}

TEST_F(RESEditsTest, ShapefileHoldsTheCurrentLayersCellsWithTheirListPositions)
{
    model->grid().currentLayer = 1;
    // The package is made the one being edited before it is exported.
    model->packageSet().editingData = res;
    ZModflowRESCell second = reservoirTestCell(1, 1, 2, 4, 3.5);
    second.parameterNumber = 6;
    // The cell of layer 0 comes first so that the exported cell's list position differs from its
    // place in the file: the one feature has ID 2, the position counted from 1.
    res->m_cells = {reservoirTestCell(0, 0, 0, 1, 1), second};
    res->ExportToShapefile(path("reservoirs.shp"));
    const OpenedShapefile shapefile(path("reservoirs.shp"));
    OGRLayer* layer = shapefile.layer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(shapefileFieldNames(layer), QStringList({"ID", "Layer", "Row", "Column", "IRES", "BRES", "HCRES", "RBTHCK", "IRESL", "pn"}));
    ASSERT_EQ(layer->GetFeatureCount(), 1);
    // GDAL hands the feature over to the caller, so it has to be destroyed below; the layer
    // belongs to the opened dataset and must not be freed. The count asserted above ensures there
    // is a feature to read.
    OGRFeature* feature = layer->GetNextFeature();
    EXPECT_EQ(feature->GetFieldAsInteger("ID"), 2);
    EXPECT_EQ(feature->GetFieldAsInteger("Layer"), 2);
    EXPECT_EQ(feature->GetFieldAsInteger("IRES"), 4);
    EXPECT_EQ(feature->GetFieldAsDouble("BRES"), 3.5);
    EXPECT_EQ(feature->GetFieldAsInteger("pn"), 6);
    OGRFeature::DestroyFeature(feature);
}

}  // namespace
