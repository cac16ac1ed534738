/*
 * Runs the general-head boundary package through its storage, input and template files, model
 * check, cell and shape edits, imports and exports on a small grid. Two copies of the data matter:
 * the lists stored per stress period, reached with SaveCells and LoadCells, and `m_Cells`, the
 * list being edited. File writing, checking and sink/source cases start from stored periods, while
 * most editing cases fill `m_Cells` directly, and some then read the store to see that the edit
 * was saved too. Indices in code count from zero, those in files and messages from one.
 */
#include "core/packages/ghb/ZModflowGHBPackage.h"
#include "core/model/DataImportRequest.h"
#include "core/model/PackageDataExchange.h"

#include "core/storage/ZDatabase.h"
#include "core/values/XDataStream.h"
#include "core/model/SmallGridProject.h"
#include "core/packages/list/ListPackageTestProject.h"
#include "core/model/ModelDataStore.h"
#include "core/shapes/ZBaseline2D.h"
#include "core/shapes/ZPolygon2D.h"
#include "support/PestParameters.h"
#include "support/RecordingInteraction.h"
#include "support/OpenedShapefile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTextStream>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

namespace {

ZModflowGHBCell entry(int layer, int row, int column, double head, double cond, int parameter = 0)
{
    // The constructor takes the column before the row, the other way round from this helper.
    // Swapped arguments would compile and put the entry in the mirrored cell.
    ZModflowGHBCell c(layer, column, row, head, cond, 0.0);
    c.parameterNumber = parameter;
    return c;
}

// A 10 x 10 grid of two layers and three stress periods with its GHB package.
class GHBPackage : public ListPackageTestProject<ZModflowGHBPackage>
{
protected:
    GHBPackage() : ListPackageTestProject(2, 10, 10, 3, 100.0, 200.0) {}
    // A stored layer array of the grid's size: `fill` with some cells set.
    void setLayerArray(const QString& name, int layer, double fill, const QMap<int, double>& values = {})
    {
        // The size is taken from the grid at the time of the call, so a test that changes NROW or
        // NCOL has to do so first. The keys of `values` are row * NCOL + column.
        QList<double> array(QVector<double>(project.dis->NCOL * project.dis->NROW, fill).toList());
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            array[it.key()] = it.value();
        ASSERT_TRUE(ModelDataStore::writeDoubleList(model.m_id, "ModelData", name, layer, -1, -1, array));
    }
    // Cells are active (1) unless listed; the tests use 0 for no-flow and -1 for constant head.
    void setIbound(int layer, const QMap<int, double>& values = {}) { setLayerArray("MDT_IBOUND", layer, 1.0, values); }
    int chunkRows(int period)
    {
        // Counts the stored rows in the database itself, as LoadCells joins the chunks and would
        // not show how many there are.
        ZDatabase db(project.path);
        return db.selectString(QStringLiteral("select count(*) from ModelData where Name like 'MDT_GHB_cellsBin_%' "
                                              "and Period = %1")
                                   .arg(period))
            .toInt();
    }

    ZModflowGHBPackage* ghb = package;
};

TEST_F(GHBPackage, IdentityVariablesAndNameFileLine)
{
    EXPECT_EQ(model.packageSet().typedPackage(PackageKind::GHB), ghb);
    EXPECT_EQ(ghb->key(), QStringLiteral("MDT_GHB"));
    EXPECT_EQ(ghb->color0(), QColor(64, 64, 0));
    EXPECT_EQ(ghb->m_fOpacity, 90);
    EXPECT_EQ(ghb->shapeValueCount(), 6);
    const auto variables = ghb->getVariables();
    ASSERT_EQ(variables.size(), 5);
    EXPECT_EQ(variables.at(1).second, QStringLiteral("head"));
    EXPECT_STREQ(ghb->variableField("head"), "BHead");
    EXPECT_EQ(variables.at(4).second, QStringLiteral("pn"));
    // With no file name of its own the package falls back to modflow.ghb, which the line below
    // expects.
    ghb->m_qsOutputFileName.clear();
    EXPECT_EQ(ghb->GetNameFileEntry(), QStringLiteral("GHB") + QString(14, ' ') + QStringLiteral("111 modflow.ghb\r\n"));
    const ZModflowGHBCell fresh;
    EXPECT_EQ(fresh.Condfact, 1.0);
    EXPECT_EQ(fresh.conc.size(), 100);
}

TEST_F(GHBPackage, InputFileSkipsInactiveCellsAndReusesPeriods)
{
    // Enlarged before the IBOUND arrays are written, because these take their size from the grid,
    // and the entries below use row 11 and column 39.
    project.dis->NROW = 20;
    project.dis->NCOL = 50;
    setIbound(0, {{5, 0}, {6, -1}});  // row 1, columns 6 and 7 of layer 1
    setIbound(1);
    // The last two entries lie in the no-flow and the constant-head cell of row 1. Both are left
    // out of the file, so the maximum and the count of period 1 are 2, not 4.
    QVector<ZModflowGHBCell> cells{entry(0, 11, 39, 105.25, 350.5), entry(0, 11, 40, 105.25, 350.5),
                                 entry(0, 0, 5, 1, 2), entry(0, 0, 6, 1, 2)};
    ASSERT_TRUE(ghb->SaveCells(0, cells, true));
    model.GetMt3dData()->GHBELEV = 1;
    model.GetMt3dData()->GHBDENS = 1;
    // The flags are on for this header line alone. They go back to 0 before the file is written,
    // so its records end after the conductance.
    EXPECT_EQ(ghb->headerLine(120), QStringLiteral("120 508 AUX GHBELEV AUX GHBDENS NOPRINT -- 2. MXACTB IGHBCB [Option]\r\n"));
    model.GetMt3dData()->GHBELEV = 0;
    model.GetMt3dData()->GHBDENS = 0;

    ghb->setRebuildWanted(true);
    ASSERT_EQ(ghb->WriteInputFile(&log, folder()), 1) << logText.toStdString();
    const QStringList lines = fileLines("modflow.ghb");
    // Two heading lines, the count line of period 1, its two records, and one reuse line for each
    // of the periods 2 and 3.
    ASSERT_EQ(lines.size(), 2 + 1 + 2 + 2);
    EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("#Modflow General-Head Boundary Package Input File; Built by ")));
    EXPECT_EQ(lines.at(1), QStringLiteral("2 508 NOPRINT -- 2. MXACTB IGHBCB [Option]")) << "MXACTB counts the lines written";
    EXPECT_EQ(lines.at(2), QStringLiteral("2  0 -- 5. ITMP NP. Stress Period 1"));
    EXPECT_EQ(lines.at(3), QStringLiteral("1 12 40 105.25 350.5 -- 6. Layer Row Column Bhead Cond [GHBELEV] [GHBDENS]"));
    EXPECT_EQ(lines.at(4), QStringLiteral("1 12 41 105.25 350.5 "));
    EXPECT_EQ(lines.at(5), QStringLiteral("-1  0 -- 5. ITMP NP. Stress Period 2"));
    EXPECT_EQ(lines.at(6), QStringLiteral("-1  0 -- 5. ITMP NP. Stress Period 3"));

    // Data only in period 2: period 1 writes 0; printing on drops NOPRINT.
    ghb->clearData();
    ghb->setPeriodDataStatus({});
    ASSERT_TRUE(ghb->SaveCells(1, {entry(1, 0, 0, 3, 4)}, true));
    ghb->setRebuildWanted(true);
    ASSERT_EQ(ghb->WriteInputFile(&log, folder()), 1);
    const QStringList second = fileLines("modflow.ghb");
    // Period 1 has no earlier period to reuse, so it must write 0; a -1 there would refer to data
    // that does not exist.
    EXPECT_EQ(second.at(2), QStringLiteral("0  0 -- 5. ITMP NP. Stress Period 1"));
    EXPECT_EQ(second.at(3), QStringLiteral("1  0 -- 5. ITMP NP. Stress Period 2"));
    logText.clear();
    // A successful write uses up the rebuild wish, so a second call without setRebuildWanted
    // returns -1 and logs nothing.
    EXPECT_EQ(ghb->WriteInputFile(&log, folder()), -1);
    EXPECT_TRUE(logText.isEmpty());
}

TEST_F(GHBPackage, TemplateMarksDefinedParametersOnly)
{
    ASSERT_TRUE(ghb->SaveCells(0, {entry(0, 0, 0, 1, 2, 3), entry(0, 1, 0, 1, 4, 3), entry(0, 2, 0, 1, 8, 10000)}, true));
    // The two entries with number 3 give one name, and number 10000 gives none.
    EXPECT_EQ(ghb->SearchPestParameters(false), QStringList({"GHB_3@3"}));
    // Entries refer to number 3, but no such parameter is active in the model yet, so there is
    // nothing to mark and no file is made.
    EXPECT_EQ(ghb->WritePestTemplateFile(&log, folder()), -1);
    EXPECT_FALSE(QFile::exists(project.folder.filePath("pest.ghb")));

    setActivePestParameters(model, QStringList{"GHB_3"});
    ASSERT_EQ(ghb->WritePestTemplateFile(&log, folder()), 1) << logText.toStdString();
    const QStringList lines = fileLines("pest.ghb");
    // The marker line comes on top of the usual two headings, followed by the count line, three
    // records and two reuse lines. Index 4 is therefore the first record, whose conductance 2
    // gives way to the marker; the record with number 10000 keeps its 8.
    ASSERT_EQ(lines.size(), 3 + 1 + 3 + 2);
    EXPECT_EQ(lines.at(0), QStringLiteral("ptf !"));
    EXPECT_EQ(lines.at(4), QStringLiteral("1 1 1 1 ! GHB_3       !"));
    EXPECT_EQ(lines.at(6), QStringLiteral("1 3 1 1 8"));
}

TEST_F(GHBPackage, CheckReportsConductanceAndNoFlowCells)
{
    setIbound(0, {{0, 0}, {1, -1}});
    ASSERT_TRUE(ghb->SaveCells(0, {entry(0, 0, 0, 1, 0), entry(0, 0, 2, 1, 5)}, true));  // Cond 0 in a no-flow cell only
    // Here an active cell has a conductance of -1, so the error is raised, and its list then also
    // names the no-flow cell with conductance 0. In period 1 that same cell alone raises no error.
    // The three lists come in a fixed order: conductance, constant head, no-flow.
    ASSERT_TRUE(ghb->SaveCells(2, {entry(0, 0, 3, 1, -1), entry(0, 0, 0, 1, 0), entry(0, 0, 1, 1, 2)}, true));
    EXPECT_FALSE(ghb->CheckModelData(&log));
    EXPECT_EQ(logText, QStringLiteral("Modflow General-Head Boundary Package\r\n"
                                      "- Stress Period 1\r\n"
                                      "  [Warning] The following GHB cells are no-flow cells:\r\n"
                                      "  [1, 1, 1]\r\n"
                                      "- Stress Period 2\r\n"
                                      "  Data of the previous period will be used for simulation.\r\n"
                                      "- Stress Period 3\r\n"
                                      "  [Error] GHB conductance <= 0 in the following cells:\r\n"
                                      "  [1, 1, 4]\r\n"
                                      "  [1, 1, 1]\r\n"
                                      "  [Error] The following GHB cells are constant head cells:\r\n"
                                      "  [1, 1, 2]\r\n"
                                      "  [Warning] The following GHB cells are no-flow cells:\r\n"
                                      "  [1, 1, 1]\r\n"));
}

TEST_F(GHBPackage, LargePeriodsAreStoredInChunksAndReplacedWhole)
{
    ZModflowGHBCell small = entry(0, 1, 2, 3, 4);
    // A fresh entry carries 100 concentrations of 8 bytes, which for 450000 entries would come to
    // 360 MB. Without them the test stays small.
    small.conc.clear();
    QVector<ZModflowGHBCell> many;
    many.reserve(450000);
    for (int i = 0; i < 450000; ++i) {
        // The head repeats the index, so a chunk lost, doubled or joined in the wrong order shows
        // in the values read back and not just in the size.
        small.BHead = i;
        many.append(small);
    }
    ASSERT_TRUE(ghb->SaveCells(0, many, true));
    EXPECT_EQ(chunkRows(0), 3);
    bool found = false;
    const QVector<ZModflowGHBCell> read = ghb->LoadCells(0, found);
    ASSERT_EQ(read.size(), 450000);
    EXPECT_EQ(read.at(200000).BHead, 200000.0);
    EXPECT_EQ(read.last().BHead, 449999.0);
    EXPECT_EQ(ghb->GetSinkSourceCount(), 450000);

    ASSERT_TRUE(ghb->SaveCells(0, many.mid(0, 10), true));
    // The shorter list has to remove the old rows as well. If the second and third chunk stayed, a
    // load would append their entries to the ten new ones.
    EXPECT_EQ(chunkRows(0), 1);
    EXPECT_EQ(ghb->LoadCells(0, found).size(), 10);
    ASSERT_TRUE(ghb->SaveCells(1, {}, true));
    // An empty list leaves no chunk row, yet LoadCells still reports the period as found, so
    // "stored empty" stays different from "never stored".
    EXPECT_EQ(chunkRows(1), 0);
    EXPECT_TRUE(ghb->LoadCells(1, found).isEmpty());
    EXPECT_TRUE(found);
}

TEST_F(GHBPackage, RefinementSplitsConductanceOnly)
{
    project.dis->NCOL = 2;
    ZModflowGHBCell first = entry(0, 0, 0, 7, 10);
    first.density = 1025;
    ghb->m_Cells = {first, entry(0, 0, 1, 8, 3)};
    // The list gives the number of pieces for each old column and the return value is the new
    // column count. With {2, 1} column 0 becomes columns 0 and 1, and the old column 1 moves to 2.
    EXPECT_EQ(ghb->RefineColumns({1, 1}), 2);
    EXPECT_EQ(ghb->m_Cells.size(), 2);
    EXPECT_EQ(ghb->RefineColumns({2, 1}), 3);
    ASSERT_EQ(ghb->m_Cells.size(), 3);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(ghb->m_Cells.at(i).Column, i);
        // The conductance 10 is shared between the two pieces, so their sum stays the same. Head
        // and density describe a state and are copied unchanged.
        EXPECT_EQ(ghb->m_Cells.at(i).Cond, 5);
        EXPECT_EQ(ghb->m_Cells.at(i).BHead, 7);
        EXPECT_EQ(ghb->m_Cells.at(i).density, 1025);
    }
    EXPECT_EQ(ghb->m_Cells.at(2).Column, 2);
    EXPECT_EQ(ghb->m_Cells.at(2).Cond, 3);
}

TEST_F(GHBPackage, PolygonAndPolylineEntries)
{
    model.grid().currentLayer = 1;
    ZPolygon2D polygon;
    polygon.m_id = QStringLiteral("p1");
    ghb->polygons.append(polygon);
    auto record = [](int index, const QString& id, QList<double> values) {
        cell c;
        c.index = index;
        c.id = id;
        c.values = values;
        c.conc = {2.5};
        return c;
    };
    ghb->m_Cells = {entry(1, 0, 3, 9, 9), entry(0, 0, 3, 9, 9)};
    // The last argument picks the value to apply: -1 applies them all, 0 the conductance and 1 the
    // head. The old entry of layer 1 is replaced, cell 4 gains one and the entry of layer 0 stays,
    // which makes three.
    ghb->ApplyPolygonIntersections(0, {record(3, "p1", {0.5, 12, 1, 1000, 4.7, 0}), record(4, "p1", {0.5, 12, 1, 1000, 4, 0})}, -1);
    ASSERT_EQ(ghb->m_Cells.size(), 3);
    const QVector<ZModflowGHBCell> here = ghb->CellInstances(1, 0, 3);
    ASSERT_EQ(here.size(), 1);
    // The shape's 0.5 is a conductance per area: 0.5 x 100 x 200 = 10000 for a cell of this grid.
    // The parameter number 4.7 is cut to 4 rather than rounded to 5.
    EXPECT_EQ(here.at(0).Cond, 10000);
    EXPECT_EQ(here.at(0).BHead, 12);
    EXPECT_EQ(here.at(0).parameterNumber, 4);
    EXPECT_EQ(here.at(0).conc, QList<double>{2.5});
    EXPECT_EQ(here.at(0).cellindex3D, 3 + 100);
    EXPECT_EQ(ghb->CellInstances(0, 0, 3).size(), 1) << "other layers keep their entries";
    EXPECT_TRUE(ghb->PeriodInUse(0));

    // One value: only where entries exist; a conductance giving 0 deletes them.
    ghb->ApplyPolygonIntersections(0, {record(3, "p1", {0.5, 20, 1, 1000, 4, 0}), record(7, "p1", {0.5, 20, 1, 1000, 4, 0})}, 1);
    EXPECT_EQ(ghb->CellInstances(1, 0, 3).at(0).BHead, 20);
    EXPECT_TRUE(ghb->CellInstances(1, 0, 7).isEmpty());
    // A conductance of 0 in cell 4, whose entry came from the first call.
    ghb->ApplyPolygonIntersections(0, {record(4, "p1", {0, 20, 1, 1000, 4, 0})}, 0);
    EXPECT_TRUE(ghb->CellInstances(1, 0, 4).isEmpty());
    // The no-value marker clears the shape's cells and creates none.
    ghb->ApplyPolygonIntersections(0, {record(3, "p1", {ModflowCell::NoValue, 20, 1, 1000, 4, 0})}, -1);
    EXPECT_TRUE(ghb->CellInstances(1, 0, 3).isEmpty());

    // Two pieces in one cell of a foot model: geographic projects measure them in metres,
    // Cartesian ones in the model's unit already.
    model.lengthUnit = 0;
    for (const int coordinateSystem : {0, 1}) {
        project.session.coordinateSystemId = coordinateSystem;
        // Each piece becomes an entry of its own, with the first value times the length in the
        // last one: 2 x 100 and 2 x 50. The second pass of the loop replaces the entries of the
        // first, so there are still two.
        ghb->ApplyPolylineIntersections(true, {record(5, "l1", {2, 1, 0, 0, 0, 0, 100}), record(5, "l1", {2, 1, 0, 0, 0, 0, 50})}, -1);
        const QVector<ZModflowGHBCell> pieces = ghb->CellInstances(1, 0, 5);
        ASSERT_EQ(pieces.size(), 2);
        const double factor = coordinateSystem == 0 ? 3.280839895013123 : 1.0;
        EXPECT_DOUBLE_EQ(pieces.at(0).Cond, 200 * factor);
        EXPECT_DOUBLE_EQ(pieces.at(1).Cond, 100 * factor);
    }
    // One conductance value: the last piece of the cell sets both entries.
    ghb->ApplyPolylineIntersections(true, {record(5, "l1", {2, 1, 0, 0, 0, 0, 100}), record(5, "l1", {3, 1, 0, 0, 0, 0, 50})}, 0);
    for (const ZModflowGHBCell& piece : ghb->CellInstances(1, 0, 5))
        EXPECT_DOUBLE_EQ(piece.Cond, 150);
}

TEST_F(GHBPackage, CellFilesRoundTripAndLayerImportKeepsOtherLayers)
{
    model.grid().currentLayer = 1;
    ghb->m_Cells = {entry(0, 0, 0, 1.5, 2), entry(1, 2, 3, 4, 5, 6), entry(1, 9, 9, -1E-5, 7)};
    const QString file = project.folder.filePath("cells.GHBCells");
    ASSERT_TRUE(ghb->exportToFile(file, ZModflowGHBPackage::kAllCellsFormat, 0, {}));
    const QStringList lines = fileLines("cells.GHBCells");
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines.at(0), QStringLiteral("#GHBCells -- Exported from Gravale"));
    EXPECT_EQ(lines.at(1), QStringLiteral("1.0 -- file version"));
    EXPECT_EQ(lines.at(2), QStringLiteral("3 -- number of GHB cell instances"));
    // The column description follows only the first record; later ones end after the last number.
    EXPECT_EQ(lines.at(3), QStringLiteral("1 1 1 1.5 2 0 0 0 -- Layer Row Column Head Conductance GHBElevation Density ParameterNumber"));
    EXPECT_EQ(lines.at(5), QStringLiteral("2 10 10 -1E-05 7 0 0 0 "));

    ghb->m_Cells = {entry(0, 5, 5, 1, 1), entry(1, 5, 5, 1, 1)};
    // Replaces the entries of the current layer, here the second, with those the file has for that
    // layer. The all-cells format below replaces the whole list instead.
    ASSERT_TRUE(ghb->ImportCellFile(file, ZModflowGHBPackage::kLayerCellsFormat));
    EXPECT_EQ(ghb->CellInstances(0, 5, 5).size(), 1) << "another layer's entries stay";
    EXPECT_TRUE(ghb->CellInstances(0, 0, 0).isEmpty()) << "file entries of other layers are not taken";
    EXPECT_TRUE(ghb->CellInstances(1, 5, 5).isEmpty());
    ASSERT_EQ(ghb->CellInstances(1, 2, 3).size(), 1);
    EXPECT_EQ(ghb->CellInstances(1, 2, 3).at(0).parameterNumber, 6);
    ASSERT_TRUE(ghb->ImportCellFile(file, ZModflowGHBPackage::kAllCellsFormat));
    EXPECT_EQ(ghb->m_Cells.size(), 3);

    QFile plain(project.folder.filePath("plain.txt"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    // The same layout without the #GHBCells line at the top. That alone has the file refused, and
    // the list in memory must survive the refusal.
    plain.write("1.0\r\n1\r\n1 1 1 1 1 0 0 0\r\n");
    plain.close();
    EXPECT_FALSE(ghb->ImportCellFile(plain.fileName(), ZModflowGHBPackage::kAllCellsFormat));
    EXPECT_EQ(ghb->m_Cells.size(), 3);
    EXPECT_TRUE(recorder.messages.join('\n').contains("The file does not contain general-head boundary data."));
}

TEST_F(GHBPackage, ArrayImportChangesTheCurrentLayerAndCreatesFromGivenValues)
{
    model.grid().currentLayer = 0;
    ghb->m_Cells = {entry(0, 0, 0, 10, 1), entry(1, 0, 0, 10, 1), entry(0, 0, 1, 10, 1)};
    QFile matrix(project.folder.filePath("a.2DMatrix"));
    ASSERT_TRUE(matrix.open(QIODevice::WriteOnly));
    QString text = "10 10\n";
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 10; ++column)
            text += row == 0 && column == 0 ? "5 " : row == 0 && column == 1 ? "-999999999 " : row == 3 && column == 4 ? "2 " : "0 ";
        text += "\n";
    }
    matrix.write(text.toLatin1());
    matrix.close();
    // The matrix adds 5 in the first cell, giving 10 + 5 = 15. The 2 at row 3, column 4 meets no
    // entry, and adding does not create one, as the later count of five confirms.
    ASSERT_TRUE(ghb->dataExchange()->ImportData({matrix.fileName(), 0, 2, 1, 1, 1, 10, 10, 0, 0, false, 0, "ALL",
                                                 {}}));  // add to the head
    EXPECT_EQ(ghb->m_Cells.at(0).BHead, 15);
    EXPECT_EQ(ghb->m_Cells.at(1).BHead, 10) << "other layers unchanged";
    EXPECT_EQ(ghb->m_Cells.at(2).BHead, 10) << "the no-value marker changes nothing";

    ASSERT_TRUE(ghb->dataExchange()->ImportData({matrix.fileName(), 0, 1, 9, 1, 1, 10, 10, 0, 0, false, 0, "ALL",
                                                 {}}));  // create conductances
    ASSERT_EQ(ghb->m_Cells.size(), 3 + 2) << "the marker creates no entry";
    EXPECT_EQ(ghb->CellInstances(0, 3, 4).at(0).Cond, 2);
    // The new entry joins the one already in that cell, so it is the last of the two; the first
    // keeps its conductance of 1.
    EXPECT_EQ(ghb->CellInstances(0, 0, 0).last().Cond, 5);
}

TEST_F(GHBPackage, ModifyDataKeepsTheShownPeriodAndBounds)
{
    ASSERT_TRUE(ghb->SaveCells(0, {entry(0, 0, 0, 1, 4), entry(1, 0, 0, 1, 4)}, true));
    ASSERT_TRUE(ghb->SaveCells(2, {entry(0, 0, 0, 1, 8)}, true));
    model.grid().currentStressPeriod = 0;
    // Loads period 0 as the shown one. It has two entries and period 2 has one, so the size of
    // `m_Cells` tells afterwards which period is in memory.
    ghb->LoadData(0, 0, -1, true, false);
    ghb->ModifyData({}, ZModflowGHBPackage::Conductance, 4, QStringLiteral("all"), 1e30, -1e300, 1e300, 0, 0, -1, false, true);
    bool found = false;
    EXPECT_EQ(ghb->LoadCells(0, found).at(0).Cond, 1e-20) << "conductance stays at 1e-20 or more";
    EXPECT_EQ(ghb->LoadCells(0, found).at(1).Cond, 4) << "other layers unchanged";
    EXPECT_EQ(ghb->LoadCells(2, found).at(0).Cond, 1e-20);
    ASSERT_EQ(ghb->m_Cells.size(), 2) << "the shown period is reloaded, not the last one changed";
    EXPECT_EQ(ghb->m_Cells.at(0).Cond, 1e-20);

    ghb->ModifyData({}, ZModflowGHBPackage::ParameterNumber, 0, QStringLiteral("no-such-area"), 12.9, -1, 1, 0, 2, -1, true, false);
    // The parameter number is an integer, so 12.9 is cut to 12 and not rounded up.
    EXPECT_EQ(ghb->LoadCells(2, found).at(0).parameterNumber, 12);
}

TEST_F(GHBPackage, AutoLayerFollowsTheHead)
{
    // Layer bottoms 0 and -10; column 10 of row 1 is inactive in both layers.
    setLayerArray("MDT_CellTop", 0, 10.0);
    setLayerArray("MDT_CellTop", 1, 0.0);
    setLayerArray("MDT_CellBottom", 0, 0.0);
    setLayerArray("MDT_CellBottom", 1, -10.0);
    setIbound(0, {{9, 0}});
    setIbound(1, {{9, 0}});
    // Each entry starts in a layer that does not fit, apart from the last. Head 5 lies between 10
    // and 0 and goes to layer 0; head -5 lies between 0 and -10 and goes to layer 1; head -50 lies
    // below both bottoms.
    ghb->m_Cells = {entry(1, 0, 0, 5, 1), entry(0, 0, 1, -5, 1), entry(0, 0, 2, -50, 1), entry(1, 0, 9, 5, 1)};
    ghb->AutoLayer(false);
    EXPECT_EQ(ghb->m_Cells.at(0).Layer, 0);
    EXPECT_EQ(ghb->m_Cells.at(1).Layer, 1);
    EXPECT_EQ(ghb->m_Cells.at(2).Layer, 1) << "below every bottom: the lowest active layer";
    EXPECT_EQ(ghb->m_Cells.at(3).Layer, 1) << "no active layer: stays";
    bool found = false;
    // The period was never saved by this test, so finding the new layer in the store shows that
    // AutoLayer writes its result there.
    EXPECT_EQ(ghb->LoadCells(0, found).at(1).Layer, 1);
}

TEST_F(GHBPackage, SinkSourcesCarryEveryEntryOfTheEffectivePeriod)
{
    ZModflowGHBCell source = entry(1, 2, 3, 1, 0);
    source.conc[0] = 7.5;
    ASSERT_TRUE(ghb->SaveCells(0, {source, entry(0, 0, 0, 1, 2)}, true));
    // Period 1 has no data, so the entries of period 0 serve. The source with conductance 0 is
    // listed too, since the transport model is given each entry.
    const QList<ss> list = ghb->GetSinkSourceCells(nullptr, 1);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(0).ITYPE, 5);
    EXPECT_EQ(list.at(0).cellindex3D, 3 + (2 + 10) * 10);
    EXPECT_EQ(list.at(0).conc.at(0), 7.5);
    // Switching the concentrations off for transport empties the list although the stored entries
    // are unchanged.
    ghb->setIncludeConcInTransportModel(false);
    EXPECT_TRUE(ghb->GetSinkSourceCells(nullptr, 0).isEmpty());
}

TEST_F(GHBPackage, ShapefileHoldsTheCurrentLayersEntries)
{
    project.dis->UpdateEdgeCoordinates();
    project.dis->UpdateGridPoints();
    model.grid().currentLayer = 1;
    model.packageSet().editingData = ghb;
    ZModflowGHBCell second = entry(1, 2, 3, 4.5, 6);
    second.Condfact = 2;
    second.ElevationOfGHB = 7;
    second.density = 1025;
    second.parameterNumber = 9;
    ghb->m_Cells = {entry(0, 0, 0, 1, 1), second};
    const QString file = project.folder.filePath("ghb.shp");
    ASSERT_TRUE(ghb->ExportRecordsToShapefile(file));
    const OpenedShapefile shapefile(file);
    OGRLayer* layer = shapefile.layer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(shapefileFieldNames(layer), QStringList({"ID", "Layer", "Row", "Column", "GHBHead", "Condfact", "Cond", "GHBElev", "Density", "pn"}));
    // Only the entry of the current layer is exported. The check also makes sure that the next
    // call returns a feature, as it is used without a null test.
    ASSERT_EQ(layer->GetFeatureCount(), 1);
    OGRFeature* feature = layer->GetNextFeature();
    // The ID is the position in `m_Cells` counted from one, not the number of the feature in the
    // file.
    EXPECT_EQ(feature->GetFieldAsInteger("ID"), 2);
    EXPECT_EQ(feature->GetFieldAsInteger("Row"), 3);
    EXPECT_EQ(feature->GetFieldAsInteger("Column"), 4);
    EXPECT_EQ(feature->GetFieldAsDouble("Condfact"), 2);
    EXPECT_EQ(feature->GetFieldAsDouble("Density"), 1025);
    EXPECT_EQ(feature->GetFieldAsInteger("pn"), 9);
    EXPECT_EQ(feature->GetGeometryRef()->getGeometryType(), wkbPolygon);
    // GetNextFeature hands the feature over to the caller, who has to release it.
    OGRFeature::DestroyFeature(feature);
}

TEST_F(GHBPackage, SourceArraysChangeOrCreateEntries)
{
    model.grid().currentLayer = 0;
    QList<double> source(QVector<double>(100, 0.0).toList());
    source[0] = 3;
    source[1] = ModflowCell::NoValue;
    source[55] = 8;
    ASSERT_TRUE(ModelDataStore::writeDoubleList(model.m_id, "ModelData", "SOURCE", 0, -1, -1, source));
    ASSERT_TRUE(ModelDataStore::writeDoubleList(model.m_id, "ModelData", "SHORT", 0, -1, -1, {1, 2}));
    ghb->m_Cells = {entry(0, 0, 0, 10, 2), entry(0, 0, 1, 10, 2), entry(1, 0, 0, 10, 2)};

    // SHORT has 2 values where the grid needs 100, so the read fails, a message is recorded and no
    // entry is touched.
    EXPECT_FALSE(ghb->ApplySourceData("SHORT", 0, -1, -1, 3, false, ZModflowGHBPackage::Head, "ALL", 0));
    EXPECT_TRUE(recorder.messages.join('\n').contains("Failed to read the source data of layer 0 from the database"));
    EXPECT_EQ(ghb->m_Cells.size(), 3);

    ASSERT_TRUE(ghb->ApplySourceData("SOURCE", 0, -1, -1, 3, false, ZModflowGHBPackage::Head, "ALL", 0));  // multiply
    EXPECT_EQ(ghb->m_Cells.at(0).BHead, 30);
    EXPECT_EQ(ghb->m_Cells.at(1).BHead, 10) << "the no-value marker leaves the entry";
    EXPECT_EQ(ghb->m_Cells.at(2).BHead, 10) << "another layer";
    bool found = false;
    EXPECT_EQ(ghb->LoadCells(0, found).at(0).BHead, 30);

    ASSERT_TRUE(ghb->ApplySourceData("SOURCE", 0, -1, -1, 9, false, ZModflowGHBPackage::Head, "ALL", 0));
    // Mode 9 creates one entry for the value at index 0 and one for index 55, which is row 5,
    // column 5.
    ASSERT_EQ(ghb->m_Cells.size(), 3 + 2) << "non-zero values create entries; the marker does not";
    EXPECT_EQ(ghb->m_Cells.last().BHead, 8);
    // Only heads are given, so the conductance takes the lowest value kept, 1e-20. An entry with a
    // conductance of 0 would be dropped by a cell edit.
    EXPECT_EQ(ghb->m_Cells.last().Cond, 1e-20);
    EXPECT_EQ(ghb->m_Cells.last().Row, 5);
}

TEST_F(GHBPackage, SectionEditsPlaceAddedEntriesAtTheEditedCell)
{
    // The request remembers the cell it was made for, and applyCellEdit gives that place and its
    // index to each instance kept, whatever position the instance carries.
    ZModflowGHBPackage::CellEditRequest request = ghb->cellEditRequest(CellEditPlace::RowSection, 1, 2, 3);
    request.instances = {entry(0, 9, 9, 1, 4), entry(0, 9, 9, 1, 0)};  // as added at another cell
    ghb->applyCellEdit(request);
    EXPECT_EQ(ghb->m_RowSectionCells.size(), 1);
    ASSERT_EQ(ghb->m_Cells.size(), 1) << "a conductance of 0 is not kept";
    EXPECT_EQ(ghb->m_Cells.at(0).Layer, 1);
    EXPECT_EQ(ghb->m_Cells.at(0).Row, 2);
    EXPECT_EQ(ghb->m_Cells.at(0).Column, 3);
    EXPECT_EQ(ghb->m_Cells.at(0).cellindex3D, 3 + (2 + 10) * 10);
    EXPECT_EQ(ghb->GetImportFields().value(0), QList<int>({100, 101}));
    EXPECT_EQ(ghb->GetImportFields().value(5), QList<int>({0, 1}));
}

TEST_F(GHBPackage, ShapeEditsStoreTheAcceptedValuesAndCellRowsListInstances)
{
    ZPolygon2D polygon = rectangle(0, 0, 100, 200, 1, ModflowCell::NoValue);
    polygon.m_id = QStringLiteral("p1");
    ghb->polygons.append(polygon);
    ghb->setPickedVertex(0);
    // Reset so that the last check proves that applying the edit is what marks the package as
    // modified.
    ghb->setModified(false);
    std::optional<ZModflowGHBPackage::ShapeEditRequest> request = ghb->shapeEditRequest(true);
    ASSERT_TRUE(request);
    EXPECT_FALSE(ghb->shapeEditRequest(false)) << "no polyline is picked";
    // Copied before the accepted values overwrite the request. The rectangle comes with fewer than
    // six values, and the gaps are filled with the no-value marker, not with 0.
    const QList<double> shown = request->values;
    request->values = {0.5, 12, 1, 1000, 3, ModflowCell::NoValue};
    request->autoLayer = true;
    request->includeConc = false;
    ghb->applyShapeEdit(*request);
    ASSERT_EQ(shown.size(), 6) << "values padded to six";
    EXPECT_EQ(shown.at(4), ModflowCell::NoValue);
    const ZPolygon2D& edited = ghb->polygons.first();
    EXPECT_EQ(edited.values.mid(0, 5), QList<double>({0.5, 12, 1, 1000, 3}));
    EXPECT_TRUE(edited.AutoLayerNumber);
    EXPECT_FALSE(ghb->includesConcInTransportModel());
    EXPECT_TRUE(ghb->isModified());

    ZModflowGHBCell c = entry(1, 2, 3, 4, 5);
    c.conc[0] = ModflowCell::NoValue;
    c.conc[1] = 2.5;
    ghb->m_Cells = {c, c};
    const QList<ZModflowListPackageBase::PropertyRow> rows = ghb->CellInfoRows(3 + (2 + 10) * 10);
    // One header row and seven rows for each instance, so the second instance starts at index 1 +
    // 7 = 8.
    ASSERT_EQ(rows.size(), 1 + 2 * 7);
    EXPECT_EQ(rows.at(0).kind, CellPropertyRow::Header);
    EXPECT_EQ(rows.at(0).cellColumn, 3);
    EXPECT_EQ(rows.at(8).instanceNumber, 2);
    EXPECT_EQ(rows.at(2).value, QStringLiteral("5"));
    // A concentration holding the no-value marker is shown as 0.
    EXPECT_TRUE(rows.at(7).value.startsWith(QStringLiteral("0, 2.5, ")));
    EXPECT_EQ(ghb->CellInfoRows(0).at(1).kind, CellPropertyRow::None);
}

TEST(GHBCellStoredForm, IsFieldByFieldInStreamOrder)
{
    ZModflowGHBCell c(1, 3, 2, 12.5, 0.75, 9.0);
    c.name = "B";
    c.m_id = "id";
    c.Condfact = 0.5;
    c.density = 1025;
    c.cellindex2D = 23;
    c.cellindex3D = 123;
    c.parameterNumber = 7;
    c.conc = {1.5, ModflowCell::NoValue};
    QByteArray expected;
    {
        XDataStream s(&expected, QIODevice::WriteOnly);
        // Many neighbouring fields share a type, so a swap in the operators would still decode,
        // only into the wrong members. Note the column before the row, and the conductance before
        // its factor. The number of concentrations precedes their values.
        s << 2.0 << QString("B") << QString("id") << qint32(1) << qint32(3) << qint32(2) << qint32(23) << qint32(123)
          << 12.5 << 0.75 << 0.5 << 9.0 << 1025.0 << qint32(7) << qint32(2) << 1.5 << ModflowCell::NoValue;
    }
    QByteArray written;
    {
        XDataStream s(&written, QIODevice::WriteOnly);
        s << c;
    }
    EXPECT_EQ(written, expected);
    // Reads the bytes built by hand, not those just written, so that the same mistake in both
    // operators cannot cancel out.
    XDataStream in(expected);
    ZModflowGHBCell read;
    in >> read;
    EXPECT_EQ(in.status(), QDataStream::Ok);
    EXPECT_EQ(read.BHead, 12.5);
    EXPECT_EQ(read.Condfact, 0.5);
    EXPECT_EQ(read.ElevationOfGHB, 9.0);
    EXPECT_EQ(read.density, 1025.0);
    EXPECT_EQ(read.parameterNumber, 7);
    EXPECT_EQ(read.Row, 2);
    EXPECT_EQ(read.conc, c.conc);

    // `read` still holds the values of the full record, so the stream status is what tells a
    // caller that the decoding failed.
    XDataStream cut(expected.left(5 + 8 + 12 + 8));  // inside the numbers
    cut >> read;
    EXPECT_NE(cut.status(), QDataStream::Ok) << "a record cut short does not decode";
}

}  // namespace
