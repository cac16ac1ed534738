// Drain-return cells exchanged with the data tools and made from shapes: "#DRTCELLS" files byte
// for byte and read back with their return flow, the variable lists, array imports and copies,
// ModifyData with the recipient kept in the grid, and drains built or changed by polygons and
// polylines.
#include "packages/ZModflowDRTPackage.h"

#include "core/packages/ListPackageTestProject.h"
#include "core/packages/ShapeRecord.h"
#include "model/ZModflowUtility.h"
#include "shapes/ZBaseline2D.h"
#include "shapes/ZPolygon2D.h"

#include <gtest/gtest.h>

#include <QFile>

#include <tuple>

namespace {

ZModflowDRTCell drtDrain(int layer, int row, int column, double elevation, double cond)
{
    return ZModflowDRTCell(layer, column, row, elevation, cond);
}

ZModflowDRTCell drtReturning(ZModflowDRTCell cell, int layer, int row, int column, double proportion)
{
    cell.IsReturnFlowOn = true;
    cell.LayerReturn = layer;
    cell.RowReturn = row;
    cell.ColumnReturn = column;
    cell.ReturnFlowProportion = proportion;
    return cell;
}

// A 10 x 10 grid of three layers and three stress periods with a drain-return package.
class DRTDataTools : public ListPackageTestProject<ZModflowDRTPackage>
{
protected:
    DRTDataTools() : ListPackageTestProject(3, 10, 10, 3, 10.0, 10.0) {}

    QString path(const QString& name) const { return project.folder.filePath(name); }
    QByteArray readFile(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void writeFile(const QString& name, const QByteArray& text) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    bool importFile(const QString& name, int format, int variable = 0, int operation = 0)
    {
        recorder.messages.clear();
        return package->ImportData(path(name), format, variable, operation, 1, 1, 10, 10, 0, 0, false, 0, "ALL");
    }
    // A 10 x 10 matrix with the given values (2-D index) and 0 elsewhere.
    void writeMatrix(const QString& name, const QMap<int, double>& values) const
    {
        QByteArray text = "10 10\n";
        for (int i = 0; i < 100; ++i)
            text += QByteArray::number(values.value(i, 0.0), 'g', 17) + ((i % 10 == 9) ? "\n" : " ");
        writeFile(name, text);
    }
    QString messages() const { return recorder.messages.join('|'); }

    ZModflowDRTPackage* drt = package;
};

TEST_F(DRTDataTools, CellFilesAreWrittenByteForByteAndReadBackWithTheirReturnFlow)
{
    ZModflowDRTCell notReturning = drtDrain(1, 0, 0, 3, 2);
    notReturning.ReturnFlowProportion = 0.7;  // kept from an earlier edit, but return flow is off
    notReturning.parameterNumber = 4;
    drt->m_ReturnFlow = true;
    drt->m_Cells = {drtReturning(drtDrain(0, 1, 2, 10.5, 100), 0, 4, 6, 0.4), notReturning};
    ASSERT_TRUE(drt->exportToFile(path("all.DRTCells"), 100, 0, {}));
    EXPECT_EQ(readFile("all.DRTCells"),
              QByteArray("#DRTCELLS -- Exported from Gravale\r\n1.0 -- file version\r\n1 -- IsReturnFlowActivated\r\n"
                         "2 -- number of drain cell instances\r\n"
                         "1 2 3 10.5 100 1 5 7 0.4 0 0 -- Layer Row Column DrainElevation Conductance LayerReturn "
                         "RowReturn ColumnReturn ReturnFlowProportion DrainBottomElevation ParameterNumber\r\n"
                         "2 1 1 3 2 1 1 1 0 0 4 \r\n"));
    model.currentLayer = 2;
    ASSERT_TRUE(drt->exportToFile(path("none.DRTCells"), 101, 0, {}));
    EXPECT_EQ(readFile("none.DRTCells"),
              QByteArray("#DRTCELLS -- Exported from Gravale\r\n1.0 -- file version\r\n1 -- IsReturnFlowActivated\r\n"
                         "0 -- number of drain cell instances\r\n"));

    drt->m_Cells.clear();
    drt->m_ReturnFlow = false;
    ASSERT_TRUE(importFile("all.DRTCells", 100));
    ASSERT_EQ(drt->m_Cells.size(), 2);
    EXPECT_TRUE(drt->m_ReturnFlow) << "the option line sets RETURNFLOW";
    const ZModflowDRTCell& first = drt->m_Cells.at(0);
    EXPECT_EQ(std::make_tuple(first.Layer, first.Row, first.Column, first.Elevation, first.Cond),
              std::make_tuple(0, 1, 2, 10.5, 100.0));
    EXPECT_EQ(std::make_tuple(first.LayerReturn, first.RowReturn, first.ColumnReturn, first.ReturnFlowProportion),
              std::make_tuple(0, 4, 6, 0.4));
    EXPECT_TRUE(first.IsReturnFlowOn) << "a drain returning flow keeps returning it";
    EXPECT_FALSE(drt->m_Cells.at(1).IsReturnFlowOn);
    EXPECT_EQ(drt->m_Cells.at(1).parameterNumber, 4);
    EXPECT_EQ(drt->m_Cells.at(1).cellindex3D, 100);

    // Under an option line of 0 no drain returns flow; a return layer written 0 drops the drain.
    writeFile("off.DRTCells", "#DRTCELLS\r\n1.0\r\n0\r\n3\r\n1 2 3 5 1 1 1 1 0.5 0 0\r\n"
                              "1 3 3 5 1 0 1 1 0.5 0 0\r\n1 4 4 5 1 1 1 1 0.5 0\r\n");
    ASSERT_TRUE(importFile("off.DRTCells", 100));
    EXPECT_FALSE(drt->m_ReturnFlow);
    ASSERT_EQ(drt->m_Cells.size(), 1) << "outside-grid recipient and a short line are passed over";
    EXPECT_FALSE(drt->m_Cells.at(0).IsReturnFlowOn);
    EXPECT_EQ(messages(), "") << "both are passed over silently";

    writeFile("drains.DRNCells", "#DrainCells -- Exported from Gravale\r\n1.0\r\n1\r\n1 1 1 5 2 0 0\r\n");
    EXPECT_FALSE(importFile("drains.DRNCells", 100));
    EXPECT_TRUE(messages().contains("The file does not contain drain data.")) << messages().toStdString();
    EXPECT_EQ(drt->m_Cells.size(), 1) << "a refused file changes nothing";
}

TEST_F(DRTDataTools, VariableListsAndArrayImports)
{
    const ZObjectData::KeyLabelList variables = drt->getVariables();
    ASSERT_EQ(variables.size(), 8);
    EXPECT_EQ(variables.at(2),
              qMakePair(QString("Elevation of Drain Bottom (SEAWAT) [L]"), QString("drainbottomelevation")));
    EXPECT_EQ(variables.at(4), qMakePair(QString("Column Return [-]"), QString("Column Return")));
    EXPECT_EQ(variables.at(7).second, "returnflowproportion");
    const ZObjectData::KeyLabelList imports = drt->getImportVariables();
    ASSERT_EQ(imports.size(), 5) << "arrays reach the drain's own values only";
    EXPECT_EQ(imports.at(0).first, "Drains");
    EXPECT_EQ(imports.at(4).second, "pn");
    EXPECT_EQ(drt->GetImportFields().size(), 5);
    EXPECT_EQ(drt->getImportFormats().at(1).first, "Drain Cells in the current layer (*.DRTCells)");

    drt->m_Cells = {drtDrain(0, 0, 0, 1.0, 8.0)};
    writeMatrix("create.2DMatrix", {{1, 5.0}, {2, ModflowCell::NoValue}});
    ASSERT_TRUE(importFile("create.2DMatrix", 0, 2, 9));
    ASSERT_EQ(drt->m_Cells.size(), 2) << "only the entry 5 creates a drain";
    EXPECT_EQ(drt->m_Cells.at(1).Column, 1);
    EXPECT_EQ(drt->m_Cells.at(1).Cond, 1e-20);
    EXPECT_EQ(drt->m_Cells.at(1).Elevation, 5.0);

    writeMatrix("zero.2DMatrix", {});
    ASSERT_TRUE(importFile("zero.2DMatrix", 0, 2, 4));
    EXPECT_EQ(drt->m_Cells.at(1).Elevation, 5.0) << "a division by 0 changes nothing";
    writeMatrix("number.2DMatrix", {{0, 12.5}});
    ASSERT_TRUE(importFile("number.2DMatrix", 0, 4, 0));
    EXPECT_EQ(drt->m_Cells.at(0).parameterNumber, 12);
}

TEST_F(DRTDataTools, ModifyAndCopyKeepTheRecipientInTheGrid)
{
    using Values = ZModflowDRTCell::Values;
    struct Case {
        int field;
        int code;
        double x;
        double expected;  // the value as the data tools see it (recipients counted from 1)
    };
    const Case cases[] = {
        {Values::Conductance, 3, 0.0, 1e-20},
        {Values::ColumnReturn, 1, 1.0, 10.0},  // at the last column already
        {Values::ColumnReturn, 0, 0.0, 1.0},
        {Values::LayerReturn, 1, 5.0, 3.0},
        {Values::ReturnFlowProportion, 0, 2.0, 1.0},
        {Values::ReturnFlowProportion, 2, 1.0, 0.0},
    };
    for (const Case& c : cases) {
        ZModflowDRTCell cell = drtReturning(drtDrain(0, 1, 1, 4.0, 6.0), 0, 0, 9, 0.5);
        drt->m_Cells = {cell};  // ModifyData stores the loaded period first
        ASSERT_TRUE(drt->SaveCells(0, drt->m_Cells, true));
        drt->ModifyData(QString(), c.field, c.code, "ALL", c.x, -1e300, 1e300, 0, 0, -1, false, false);
        ASSERT_EQ(drt->m_Cells.size(), 1);
        EXPECT_EQ(drt->m_Cells.at(0).value(c.field), c.expected) << "field " << c.field << ", code " << c.code;
    }

    // A copy of a stored array keeps the same bounds; a wrong-size source keeps the drains.
    ASSERT_TRUE(ZModflowUtility::writeDoubleList(model.m_id, "ModelData", "MDT_Top", 0, -1, -1,
                                                 QVector<double>(100, 25.0).toList()));
    drt->m_Cells = {drtReturning(drtDrain(0, 1, 1, 4.0, 6.0), 0, 0, 0, 0.5)};
    ASSERT_TRUE(drt->ApplySourceData("MDT_Top", 0, -1, -1, 0, false, Values::RowReturn, "ALL", 0));
    EXPECT_EQ(drt->m_Cells.at(0).RowReturn, 9) << "row 25 is kept at the last row";
    ASSERT_TRUE(drt->ApplySourceData("MDT_Top", 0, -1, -1, 0, false, Values::ReturnFlowProportion, "ALL", 0));
    EXPECT_EQ(drt->m_Cells.at(0).ReturnFlowProportion, 1.0);

    ASSERT_TRUE(ZModflowUtility::writeDoubleList(model.m_id, "ModelData", "MDT_Bottom", 0, -1, -1,
                                                 QVector<double>(50, 1.0).toList()));
    recorder.messages.clear();
    EXPECT_FALSE(drt->ApplySourceData("MDT_Bottom", 0, -1, -1, 0, false, Values::Conductance, "ALL", 0));
    EXPECT_EQ(messages(), "Failed to read the source data of layer 0 from the database");
    EXPECT_EQ(drt->m_Cells.at(0).Cond, 6.0);
}

TEST_F(DRTDataTools, RefinedColumnsSplitTheDrainAndMoveItsRecipient)
{
    drt->m_Cells = {drtReturning(drtDrain(0, 0, 1, 2, 6), 0, 0, 5, 0.5),
                    drtReturning(drtDrain(0, 0, 4, 2, 6), 0, 0, 1, 0.5),
                    drtReturning(drtDrain(0, 0, 8, 2, 6), 0, 0, 12, 0.5)};
    QList<int> counts = QVector<int>(10, 1).toList();
    counts[1] = 3;
    ASSERT_EQ(drt->RefineColumns(counts), 12);
    ASSERT_EQ(drt->m_Cells.size(), 5);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(drt->m_Cells.at(i).Column, 1 + i);
        EXPECT_EQ(drt->m_Cells.at(i).Cond, 2) << "the conductance is split";
        EXPECT_EQ(drt->m_Cells.at(i).ColumnReturn, 7) << "old column 6 begins at new column 8";
    }
    EXPECT_EQ(drt->m_Cells.at(3).ColumnReturn, 1) << "at the first new column of its old one";
    EXPECT_EQ(drt->m_Cells.at(4).ColumnReturn, 12) << "a recipient outside the old grid stays";
    EXPECT_EQ(drt->m_Cells.at(4).RowReturn, 0);
}

// Cells of 10 x 10 in three layers: tops 10, bottoms 0, -10 and -20; polygon "p" and polyline
// "l" with AutoLayerNumber as a case sets it.
class DRTShapes : public DRTDataTools
{
protected:
    DRTShapes()
    {
        storeConstant("MDT_CellTop", 0, 10);
        for (int layer = 0; layer < 3; ++layer)
            storeConstant("MDT_CellBottom", layer, -10.0 * layer);
        ZPolygon2D polygon;
        polygon.m_id = QStringLiteral("p");
        ZBaseline2D polyline(7);
        polyline.m_id = QStringLiteral("l");
        drt->polygons = {polygon};
        drt->polylines = {polyline};
    }
    void storeConstant(const char* name, int layer, double value)
    {
        ASSERT_TRUE(ZModflowUtility::writeConstantList(model.m_id, "ModelData", name, layer, -1, -1, 100, value));
    }
    // Shape values in the package's order: conductance, elevation, recipient column, row and
    // layer (0-based), proportion, parameter number, bottom elevation, return-flow switch.
    static QList<double> values(double cond, double elevation, double column, double proportion = 0.5,
                                double returnFlow = 1)
    {
        return {cond, elevation, column, 2, 1, proportion, 7, -3, returnFlow, 0};
    }
};

TEST_F(DRTShapes, PolygonsBuildDrainsWithTheirRecipients)
{
    drt->m_Cells = {drtDrain(0, 0, 3, 1, 9)};
    drt->ApplyPolygonIntersections(0, {shapeRecord(3, "p", values(0.5, 4, 3.9999), {2.5})}, -1);
    ASSERT_EQ(drt->m_Cells.size(), 1) << "the cell's old drain is replaced";
    const ZModflowDRTCell& built = drt->m_Cells.at(0);
    EXPECT_EQ(built.Cond, 50) << "0.5 per unit area over a cell of 100";
    EXPECT_EQ(std::make_tuple(built.Elevation, built.ColumnReturn, built.RowReturn, built.LayerReturn),
              std::make_tuple(4.0, 3, 2, 1)) << "a polygon truncates its recipient";
    EXPECT_EQ(std::make_tuple(built.ReturnFlowProportion, built.parameterNumber, built.DrainBottomElevation),
              std::make_tuple(0.5, 7, -3.0));
    EXPECT_TRUE(built.IsReturnFlowOn);
    EXPECT_EQ(built.conc.value(0), 2.5);

    drt->ApplyPolygonIntersections(0, {shapeRecord(3, "p", values(0, 4, 1))}, -1);
    EXPECT_TRUE(drt->m_Cells.isEmpty()) << "conductance 0 builds none and the old drain is gone";

    drt->polygons[0].AutoLayerNumber = true;
    drt->ApplyPolygonIntersections(0, {shapeRecord(3, "p", values(0.5, -15, 1, 0.5, 0))}, -1);
    ASSERT_EQ(drt->m_Cells.size(), 1);
    EXPECT_EQ(drt->m_Cells.at(0).Layer, 2) << "the elevation lies in layer 3 while layer 1 is current";
    EXPECT_FALSE(drt->m_Cells.at(0).IsReturnFlowOn);
    bool found = false;
    EXPECT_EQ(drt->LoadCells(0, found).size(), 1) << "the period is stored";
}

TEST_F(DRTShapes, PolylinesRoundTheirRecipientsAndApplyOneValue)
{
    drt->polylines[0].properties = {1};
    QList<double> piece = values(2, 4, 3.9999);
    piece << 3.0;  // the piece's length
    drt->ApplyPolylineIntersections(true, {shapeRecord(5, "l", piece)}, -1);
    ASSERT_EQ(drt->m_Cells.size(), 1);
    EXPECT_EQ(drt->m_Cells.at(0).Cond, 6) << "Cartesian lengths are in model units";
    EXPECT_EQ(drt->m_Cells.at(0).ColumnReturn, 4) << "a polyline rounds its recipient";
    EXPECT_TRUE(drt->m_Cells.at(0).IsReturnFlowOn) << "from the polyline's first property";

    drt->m_Cells << drtDrain(0, 0, 5, 1, 1);
    using Index = ZModflowDRTPackage::ShapeValue;
    struct Case {
        int index;
        double ZModflowDRTCell::*member;  // null: the concentrations
        double expected;
    };
    const Case cases[] = {
        {Index::Conductance, &ZModflowDRTCell::Cond, 6.0},
        {Index::Proportion, &ZModflowDRTCell::ReturnFlowProportion, 0.25},
        {Index::BottomElevation, &ZModflowDRTCell::DrainBottomElevation, -3.0},
        {Index::Concentrations, nullptr, 8.0},
    };
    for (const Case& c : cases) {
        QList<double> applied = values(2, 4, 3.9999, 0.25);
        applied << 3.0;
        drt->ApplyPolylineIntersections(true, {shapeRecord(5, "l", applied, {8.0})}, c.index);
        ASSERT_EQ(drt->m_Cells.size(), 2);
        for (const ZModflowDRTCell& cell : drt->m_Cells)
            EXPECT_EQ(c.member ? cell.*c.member : cell.conc.value(0), c.expected) << "index " << c.index;
    }
    drt->ApplyPolylineIntersections(true, {shapeRecord(5, "l", piece)}, Index::ColumnReturn);
    EXPECT_EQ(drt->m_Cells.at(1).ColumnReturn, 3) << "an applied recipient is truncated";
    drt->m_Cells[1].IsReturnFlowOn = false;
    drt->ApplyPolylineIntersections(true, {shapeRecord(5, "l", piece)}, Index::ReturnFlow);
    EXPECT_FALSE(drt->m_Cells.at(1).IsReturnFlowOn) << "the switch is applied by building only";
}

}  // namespace
