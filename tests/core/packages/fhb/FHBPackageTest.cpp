// The flow-and-head boundary package on a 3 x 2 grid of two layers: the cell list and its chunks,
// older layouts, the settings record, the period concentrations and the transport sources, the
// input file, the data check, the import and the property rows.
#include "core/packages/base/BasicPackagesProject.h"
#include "core/model/ModelParts.h"
#include "core/storage/ZDatabase.h"
#include "core/values/Base64ValueCodec.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ss.h"
#include "core/packages/fhb/ZModflowFHBPackage.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QTextStream>
#include <QXmlStreamWriter>

namespace {

using Cell = ZModflowFHBCell;
// These are the codes a stored list and its rows carry as mBDType; the first-layout test below
// writes a bare 1 and expects it back as kHead.
constexpr int kHead = ZModflowFHBCell::SpecifiedHead;
constexpr int kFlow = ZModflowFHBCell::SpecifiedFlow;

// Takes zero-based indices in the order layer, row, column, while the Cell constructor wants the
// column before the row. Swapping the two in the call below would put cells on other grid cells,
// some outside the two rows.
Cell fhbCell(int layer, int row, int column, int type, const QList<double>& var, int direction = 0)
{
    Cell cell(layer, column, row, type);
    cell.var = var;
    cell.direction = direction;
    return cell;
}

// Each test gets its own project and one package on it. The model, the discretization, the project
// path and the folder for written files come from SmallGridProject, so a package replaced in
// mid-test still finds the same stored data.
class FHBPackageTest : public ::testing::Test, public SmallGridProject
{
protected:
    FHBPackageTest() : SmallGridProject(2)
    {
        setPeriods(*dis, {1, 1});
        // One transient period is what makes the written IFHBSS 1; the input file test sets this
        // period steady later and then expects 0.
        dis->periods[1].isSteady = false;
        fhb = std::make_unique<ZModflowFHBPackage>(model->packageParts(), nullptr);
    }

    // Values run along the rows, so entry row * 3 + column belongs to a grid cell: the third is
    // [1, 1, 3] and the fifth [1, 2, 2]. A failed ASSERT leaves only this helper, and the calling
    // test goes on.
    void storeIbound(const QList<double>& layer0)
    {
        ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_IBOUND", 0, -1, -1, layer0));
    }
    // The names come back sorted, so the binary chunks stand before the XML row and the tests can
    // compare whole lists. The pattern also has to match the upper-case spelling in which the
    // names are listed.
    QStringList cellRowNames() const
    {
        QStringList names;
        for (const QStringList& row : ZDatabase(path).selectRows(
                 QStringLiteral("SELECT Name FROM ModelData WHERE Name LIKE 'MDT_FHB_cells%' ORDER BY Name"), 1))
            names << row.value(0);
        return names;
    }
    // A stored package, times 1 and 2 and one flow cell, that a refused import leaves as it was.
    void storePackageOfOneFlowCell()
    {
        // Two times and two rates, so the series is complete; the refused imports look for exactly
        // {1, 2} afterwards.
        fhb->BDTIM = {1, 2};
        fhb->m_cells = {fhbCell(0, 0, 0, kFlow, {1, 2})};
        ASSERT_TRUE(fhb->SaveData(-1, -1, -1));
    }
    // Swaps in a new package on the same project, so whatever is read next comes from storage and
    // not from memory. The old package is destroyed: references to it or to its cells are invalid
    // from here on, and flags such as Active must be set again.
    ZModflowFHBPackage& reopened()
    {
        fhb = std::make_unique<ZModflowFHBPackage>(model->packageParts(), nullptr);
        return *fhb;
    }
    QStringList written(QString* log = nullptr)
    {
        // Without this flag WriteInputFile returns -1 instead of the 1 expected below, as the end
        // of the input file test shows.
        fhb->setRebuildWanted(true);
        QString text;
        QTextStream out(&text);
        EXPECT_EQ(fhb->WriteInputFile(&out, folder.path() + "/"), 1);
        out.flush();
        if (log)
            *log = text;
        QStringList lines;
        EXPECT_TRUE(readCrLfLines(folder.filePath("modflow.fhb"), lines));
        return lines;
    }
    // CheckModelData is expected to return true even when it lists warnings, so a finding can be
    // told only from the text.
    QString checked()
    {
        QString text;
        QTextStream out(&text);
        EXPECT_TRUE(fhb->CheckModelData(&out));
        out.flush();
        return text;
    }
    // A fresh package importing the text, given by name or as the name file's "named.fhb" on
    // unit 31; false with the refusal in `log`.
    bool import(const QByteArray& text, QString* log = nullptr, bool viaNameFile = false)
    {
        const QString file = folder.filePath(viaNameFile ? "named.fhb" : "input.fhb");
        testsupport::writeWholeFile(file, text);
        // Loops call this several times with the same path. The entry is added once and the file
        // behind it is rewritten for each call.
        if (viaNameFile && !model->GetInputFileByType("fhb"))
            model->AddInputFile("fhb", file, "31");
        QString logText;
        QTextStream out(&logText);
        // The package is replaced before the import, so what the tests see afterwards is either
        // from the file or from storage, never left over in memory. The caller's references into
        // the earlier package end here.
        reopened();
        // An empty name makes the package look up its file, and the units of its lists, through
        // the model's input files.
        const bool result = fhb->ImportModflow2000File(out, viaNameFile ? QString() : file);
        out.flush();
        if (log)
            *log = logText;
        return result;
    }

    std::unique_ptr<ZModflowFHBPackage> fhb;
};

TEST_F(FHBPackageTest, ManyCellsGoIntoChunksInOrderAndFacesAreKeptInRange)
{
    QList<Cell> many;
    many.reserve(450000);
    // Its 3D index is 0 * 6 + 1 * 3 + 2 = 5, with six cells to a layer and three to a row. The
    // copies carry this index and the key through the chunks, which the checks on cell 7 confirm.
    const Cell first = fhbCell(0, 1, 2, kFlow, {});
    for (int i = 0; i < 450000; ++i) {
        many << first;  // a copy keeps the key: no new key to make for each
        // Each value equals the cell's position in the list, so a chunk read in the wrong order or
        // a cell lost at a seam shows up as a wrong number.
        many.last().var = {double(i)};
    }
    // Two faces outside the valid range go in: -1 has a meaning of its own and comes back as 7,
    // while 8 is past the last face and comes back as 0.
    many[0].direction = -1;
    many[1].direction = 8;
    ASSERT_TRUE(fhb->SaveCells(-1, many));
    EXPECT_EQ(cellRowNames(), QStringList({"MDT_FHB_CELLSBIN_0", "MDT_FHB_CELLSBIN_1", "MDT_FHB_CELLSBIN_2",
                                           "MDT_FHB_CELLSXML"}));
    bool found = false;
    const QList<Cell> read = reopened().GetCells(-1, found);
    ASSERT_TRUE(found);
    ASSERT_EQ(read.size(), 450000);
    // Positions 199999 and 200000 are neighbours, and the last cell lies in the tail; together
    // they test that the three binary rows are joined in order.
    EXPECT_EQ(read.at(199999).var, QList<double>{199999});
    EXPECT_EQ(read.at(200000).var, QList<double>{200000});
    EXPECT_EQ(read.last().var, QList<double>{449999});
    EXPECT_EQ(read.at(7).FHBCellID, first.FHBCellID);
    EXPECT_EQ(read.at(7).cellindex3D, 5);
    EXPECT_EQ(read.at(0).direction, 7) << "a stored -1 is the lateral faces";
    EXPECT_EQ(read.at(1).direction, 0) << "beyond the faces: the cell's interior";
    // Only GetCells has been called on this reopened package, yet the count covers the whole
    // stored list.
    EXPECT_EQ(fhb->GetSinkSourceCount(), 450000);

    // Saving a shorter list has to remove the old chunks as well, or they would remain beside a
    // header that counts no cells. The header row itself stays, and it is what makes found true
    // for an empty list.
    ASSERT_TRUE(fhb->SaveCells(-1, {}));
    EXPECT_EQ(cellRowNames(), QStringList({"MDT_FHB_CELLSXML"}));
    EXPECT_TRUE(fhb->GetCells(-1, found).isEmpty());
    EXPECT_TRUE(found) << "an empty list is a stored list";
}

TEST_F(FHBPackageTest, AListOfTheFirstLayoutLoadsAndIsSavedInTheCurrentOne)
{
    QByteArray document;
    QXmlStreamWriter w(&document);
    w.writeStartDocument();
    w.writeStartElement("Cells");
    // The list has a version of its own, apart from the DataVersion of each cell. Saving brings
    // the list to 2.1, while loading already brings the cell to 3.0.
    w.writeAttribute("CellDataVersion", toBase64Value(1.0));
    w.writeAttribute("numberofElements", toBase64Value(1));
    w.writeStartElement("Cell");
    w.writeAttribute("DataVersion", toBase64Value(1.0));
    // Indices are stored zero-based. The document holds no 3D index, so the loaded cell must
    // derive it: 1 * 6 + 1 * 3 + 2 = 11.
    w.writeAttribute("Layer", toBase64Value(1));
    w.writeAttribute("Row", toBase64Value(1));
    w.writeAttribute("Column", toBase64Value(2));
    w.writeAttribute("direction", toBase64Value(-1));
    w.writeAttribute("mBDType", toBase64Value(1));
    w.writeAttribute("var", toBase64Value(QList<double>{5, 6}));
    // Three concentrations are fewer than the 100 a loaded cell holds. The first three keep their
    // values and the rest are filled with the no-value marker.
    w.writeAttribute("conc", toBase64Value(QList<double>{1, 2, 3}));
    w.writeAttribute("FHBCellID", toBase64Value(QString("key1")));
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    // The row is written under a mixed-case name, and the listing further down gives it in upper
    // case.
    ASSERT_TRUE(ModelDataStore::writeByteArray(model->m_id, "ModelData", "MDT_FHB_cellsXML", -1, -1, -1, document));

    ASSERT_TRUE(fhb->LoadData(-1, -1, -1, true, false));
    ASSERT_EQ(fhb->m_cells.size(), 1);
    const Cell& cell = fhb->m_cells.first();
    EXPECT_EQ(cell.direction, 7);
    EXPECT_EQ(cell.mBDType, kHead);
    EXPECT_EQ(cell.var, (QList<double>{5, 6}));
    EXPECT_EQ(cell.conc.size(), 100);
    EXPECT_EQ(cell.conc.at(2), 3.0);
    EXPECT_EQ(cell.conc.at(3), ModflowCell::NoValue);
    EXPECT_EQ(cell.FHBCellID, "key1");
    EXPECT_EQ(cell.DataVersion, 3.0);
    EXPECT_EQ(cell.cellindex3D, 11);
    EXPECT_EQ(cellRowNames(), QStringList({"MDT_FHB_CELLSXML"})) << "loading writes nothing back";

    // Only this save changes the layout: the cell moves into a binary chunk and the XML row stays
    // as the header.
    ASSERT_TRUE(fhb->SaveData(-1, -1, -1));
    EXPECT_EQ(cellRowNames(), QStringList({"MDT_FHB_CELLSBIN_0", "MDT_FHB_CELLSXML"}));
    bool found = false;
    // The header gives the number of cells, and the version asked for next is the one this call
    // has read.
    EXPECT_EQ(reopened().ReadCellsHeader(-1, found), 1);
    EXPECT_DOUBLE_EQ(fhb->cellDataVersion(), 2.1);
    EXPECT_EQ(fhb->GetCells(-1, found).value(0).FHBCellID, "key1");
}

TEST_F(FHBPackageTest, SettingsAndPeriodConcentrationsAreStoredAndGiveTheTransportSources)
{
    fhb->BDTIM = {0, 507, 791};
    fhb->MultiplierHead = 2.0;
    ZFHBVarWeight weight;
    weight.name = "aux";
    weight.weight = 0.5;
    fhb->FlowVarWeight = {weight};
    // The cells differ in type, layer and position, so the sources below can be told apart and
    // shown not to depend on the type.
    fhb->m_cells = {fhbCell(0, 0, 0, kFlow, {1}), fhbCell(1, 1, 2, kHead, {2})};
    fhb->Active = true;
    // Period -1 stands for the package as a whole: settings and cells. Concentrations belong to a
    // real period and are saved separately below with period 0.
    ASSERT_TRUE(fhb->SaveData(-1, -1, -1));
    EXPECT_TRUE(fhb->GetSinkSourceCells(nullptr, 0).isEmpty()) << "no period row, no sources";

    fhb->periodData.cell_conc.insert(fhb->m_cells.at(0).FHBCellID, {4.5});
    // No cell has this key. Pruning drops it and keeps the entry of the existing cell, so the
    // saved period row holds one entry.
    fhb->periodData.cell_conc.insert("orphan", {1});
    fhb->PruneCellConcentrations();
    EXPECT_EQ(fhb->periodData.cell_conc.keys(), QStringList{fhb->m_cells.at(0).FHBCellID});
    ASSERT_TRUE(fhb->SaveData(0, -1, -1));

    ZModflowFHBPackage& again = reopened();
    // Set by hand on the new package, because an inactive one gives no sources, as the end of this
    // test shows.
    again.Active = true;
    // Loading period 0 into a fresh package also brings in the settings and cells saved under -1,
    // which the following checks rely on.
    ASSERT_TRUE(again.LoadData(0, -1, -1, true, false));
    EXPECT_EQ(again.BDTIM, (QList<double>{0, 507, 791}));
    EXPECT_EQ(again.MultiplierHead, 2.0);
    ASSERT_EQ(again.FlowVarWeight.size(), 1);
    EXPECT_EQ(again.FlowVarWeight.at(0).name, "aux");
    EXPECT_EQ(again.FlowVarWeight.at(0).weight, 0.5);
    EXPECT_EQ(again.periodData.cell_conc.size(), 1);

    const QList<ss> sources = again.GetSinkSourceCells(nullptr, 0);
    ASSERT_EQ(sources.size(), 2) << "every cell, whatever its type";
    EXPECT_EQ(sources.at(0).ITYPE, 23);
    // One value was stored for the cell; the source gets a full list of 100 with 4.5 first and the
    // no-value marker after it.
    EXPECT_EQ(sources.at(0).conc.size(), 100);
    EXPECT_EQ(sources.at(0).conc.at(0), 4.5);
    EXPECT_EQ(sources.at(0).conc.at(1), ModflowCell::NoValue);
    EXPECT_EQ(sources.at(1).conc, QVector<double>(100, ModflowCell::NoValue).toList()) << "no entry: no values";
    EXPECT_EQ(sources.at(1).cellindex3D, 11);
    again.Active = false;
    EXPECT_TRUE(again.GetSinkSourceCells(nullptr, 0).isEmpty());
}

TEST_F(FHBPackageTest, TheCurrentCellsGoBackWithKeysOfTheirOwn)
{
    fhb->m_cells = {fhbCell(0, 1, 1, kFlow, {1}), fhbCell(0, 0, 0, kHead, {2})};
    // Copied as a string, since the list it comes from grows and shrinks below.
    const QString kept = fhb->m_cells.at(1).FHBCellID;
    fhb->periodData.cell_conc.insert(fhb->m_cells.at(0).FHBCellID, {1});
    fhb->periodData.cell_conc.insert(kept, {2});
    model->grid().currentLayer = 0;
    model->grid().currentRow = 1;
    model->grid().currentColumn = 1;
    // Fills the buffer with the cells of the current grid cell, here the one flow cell at row 1,
    // column 1.
    fhb->GetCurrentCellValue();
    ASSERT_EQ(fhb->m_currentCells.size(), 1);
    model->grid().currentRow = 0;
    model->grid().currentColumn = 2;
    // The current position has moved, so the buffer is placed on another grid cell. Nothing was
    // there, and the source cell stays, so the list grows from two to three.
    ASSERT_TRUE(fhb->SetCurrentCellValue());
    ASSERT_EQ(fhb->m_cells.size(), 3);
    const Cell& placed = fhb->m_cells.last();
    EXPECT_EQ(placed.Column, 2);
    EXPECT_EQ(placed.cellindex2D, 2);
    // If the copy kept its source's key, both cells would share one concentration entry and
    // changing one would change the other. The copy gets a new key and an entry under it.
    EXPECT_NE(placed.FHBCellID, fhb->m_cells.at(0).FHBCellID);
    EXPECT_TRUE(fhb->periodData.cell_conc.contains(placed.FHBCellID));
    EXPECT_TRUE(fhb->periodData.cell_conc.contains(kept));

    // With nothing in the buffer, setting the cell at row 1, column 1 removes its flow cell. Cells
    // and concentration entries both go from three to two.
    fhb->m_currentCells.clear();
    model->grid().currentRow = 1;
    model->grid().currentColumn = 1;
    ASSERT_TRUE(fhb->SetCurrentCellValue());
    EXPECT_EQ(fhb->m_cells.size(), 2) << "an empty buffer empties the cell";
    EXPECT_EQ(fhb->periodData.cell_conc.size(), 2) << "the removed cell's key is dropped";
}

TEST_F(FHBPackageTest, InputFileWritesActiveFlowsAndOneMeanHeadLinePerGridCell)
{
    // Column 2 of the first row is constant head and column 1 of the second row is no-flow; the
    // other cells of this layer are active.
    storeIbound({1, 1, -1, 1, 0, 1});
    fhb->BDTIM = {0, 10, 20};
    // Seven cells go in and one flow and three head lines come out. The heads 10, 20 and 12 on [1,
    // 1, 2] share a line: (10 + 12) / 2 = 11, then 20 alone, then 0 as neither gives a third
    // value. The flow series 2000, 6000 is likewise filled up with 0.
    fhb->m_cells = {fhbCell(0, 0, 0, kFlow, {2000, 6000}),
                    fhbCell(0, 0, 1, kHead, {10, 20}),
                    fhbCell(0, 0, 2, kFlow, {1, 1, 1}),  // on a constant-head cell: left out
                    fhbCell(0, 0, 2, kHead, {5, 5, 5}),  // written
                    // on a no-flow cell: written, as the engine gives the cell the head (it stays no-flow)
                    fhbCell(0, 1, 1, kHead, {3, 3, 3}),
                    fhbCell(0, 0, 1, kHead, {12}, ZModflowFHBCell::kLateralFaces),
                    fhbCell(4, 0, 0, kFlow, {1, 1, 1})};  // outside the grid
    // These three settings make the list set by hand count as loaded and edited, so the build
    // stores it before writing.
    fhb->setModified(true);
    fhb->setDataLoaded(true);
    fhb->setLoadedPeriod(-1);
    QString log;
    const QString lines = written(&log).join('\n');
    EXPECT_EQ(lines.toStdString(), QStringList({"3 1 3 1 508 0 0 -- 1. NBDTIM NFLW NHED IFHBSS IFHBCB NFHBX1 NFHBX2",
                                  "110 1.0 0 -- 4a. IFHBUN CNSTM IFHBPT",
                                  "0 10 20  -- 4b. BDTIM(NBDTIM)",
                                  "110 1.0 0 -- 5a. IFHBUN CNSTM IFHBPT",
                                  "1 1 1 0 2000 6000 0  -- 5b. Layer Row Column IAUX FLWRAT(NBDTIM) ",
                                  "110 1.0 0 -- 7a. IFHBUN CNSTM IFHBPT",
                                  "1 1 2 -1 11 20 0  -- 7b. Layer Row Column IAUX SBHED(NBDTIM) ",
                                  "1 1 3 0 5 5 5  -- 7b. Layer Row Column IAUX SBHED(NBDTIM) ",
                                  "1 2 2 0 3 3 3  -- 7b. Layer Row Column IAUX SBHED(NBDTIM) "})
                                     .join('\n')
                                     .toStdString());
    // Messages and file lines number from one, so layer index 4 is named as 5.
    EXPECT_TRUE(log.contains("...The FHB cell at [5, 1, 1] lies outside the grid and is left out.\r\n")) << log.toStdString();
    // Unit 110 here has to agree with the IFHBUN of the written lists, which are inline in this
    // file.
    EXPECT_EQ(fhb->GetNameFileEntry(), "FHB              110 modflow.fhb\r\n");
    bool found = false;
    EXPECT_EQ(reopened().GetCells(-1, found).size(), 7) << "the build stored the edited cells first";
    ASSERT_TRUE(fhb->LoadData(-1, -1, -1, true, false));
    // Memory is now empty but marked as modified. Storing that would wipe the project's cells; the
    // nine lines written next show that the stored list was used.
    fhb->ClearCurrentData();
    fhb->setModified(true);
    EXPECT_EQ(written().size(), 9) << "a cleared list is not stored over the project's";

    // What we wrote reads back to the written values: the mean heads on their grid cells.
    ASSERT_TRUE(import(testsupport::readWholeFile(folder.filePath("modflow.fhb"))));
    // The reimport has one cell for each written line, so the two heads on [1, 1, 2] return as
    // one, and the cells left out do not return. The IAUX of -1 becomes face 7 again.
    ASSERT_EQ(fhb->m_cells.size(), 4);
    EXPECT_EQ(fhb->m_cells.at(1).var, (QList<double>{11, 20, 0}));
    EXPECT_EQ(fhb->m_cells.at(1).direction, 7);
    EXPECT_EQ(fhb->BDTIM, (QList<double>{0, 10, 20}));

    // Emptying the members of a loaded package, unlike ClearCurrentData above, is an edit that
    // counts: all item 1 counts become 0. The 4a and 4b lines are still written, the latter
    // without a time.
    fhb->BDTIM.clear();
    fhb->m_cells.clear();
    fhb->setModified(true);
    dis->periods[1].isSteady = true;
    EXPECT_EQ(written().mid(0, 3), (QStringList{"0 0 0 0 508 0 0 -- 1. NBDTIM NFLW NHED IFHBSS IFHBCB NFHBX1 NFHBX2",
                                                "110 1.0 0 -- 4a. IFHBUN CNSTM IFHBPT", " -- 4b. BDTIM(NBDTIM)"}));
    fhb->setRebuildWanted(false);
    // No rebuild is wanted, so the call reports -1, and the test can pass a null log stream.
    EXPECT_EQ(fhb->WriteInputFile(nullptr, folder.path() + "/"), -1);
}

// The no-value marker the dialogs pad a series with is a time without a value, as a short series
// is: a flow writes 0 there, a head the mean of the heads given for it (0 when none is).
TEST_F(FHBPackageTest, TimesWithoutAValueAreNeverWrittenAsTheMarker)
{
    // The whole first layer is active, so no cell is dropped and only the missing values affect
    // the lines.
    storeIbound({1, 1, 1, 1, 1, 1});
    constexpr double none = ModflowCell::NoValue;
    fhb->BDTIM = {0, 10, 20};
    // The flow line becomes 0 6000 0. For the heads a marker is left out of the mean rather than
    // counted as a number: (10 + 12) / 2 = 11, then 14 from the second cell alone, then 0.
    fhb->m_cells = {fhbCell(0, 0, 0, kFlow, {none, 6000, none}), fhbCell(0, 0, 1, kHead, {10, none, none}),
                    fhbCell(0, 0, 1, kHead, {12, 14, none})};
    fhb->setModified(true);
    fhb->setDataLoaded(true);
    fhb->setLoadedPeriod(-1);
    QString log;
    const QStringList lines = written(&log);
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines.at(4), "1 1 1 0 0 6000 0  -- 5b. Layer Row Column IAUX FLWRAT(NBDTIM) ");
    EXPECT_EQ(lines.at(6), "1 1 2 0 11 14 0  -- 7b. Layer Row Column IAUX SBHED(NBDTIM) ");
    // One message for the flow line and one for the joined head line, not one for each cell. The
    // head message counts 1 of 3 times because the second time still has a value from one of its
    // cells.
    EXPECT_EQ(log.count("has no value for"), 2) << log.toStdString();
    EXPECT_TRUE(log.contains("...The specified head at [1, 1, 2] has no value for 1 of the 3 BDTIM times: 0 is written "
                             "there.\r\n"))
        << log.toStdString();
}

TEST_F(FHBPackageTest, CheckListsCellsOnConstantHeadAndNoFlowGridCells)
{
    // With no cells at all, both parts pass with a wording of their own, different from the plain
    // [Pass] at the end of this test.
    EXPECT_EQ(checked(), "Modflow Flow and Head Boundary Package\r\n- Specified-flow cells\r\n"
                         "  [Pass] - no specified-flow cells found\r\n- Specified-head cells\r\n"
                         "  [Pass] - no specified-head cells found\r\n");
    storeIbound({1, 1, -1, 1, 0, 1});
    // Every flow cell on a constant-head or no-flow cell is warned of, not passed over.
    fhb->m_cells = {fhbCell(0, 0, 2, kFlow, {1}), fhbCell(0, 1, 1, kFlow, {1}), fhbCell(0, 0, 2, kFlow, {1}),
                    fhbCell(0, 1, 1, kHead, {1}), fhbCell(0, 0, 0, kHead, {1})};
    ASSERT_TRUE(fhb->SaveData(-1, -1, -1));
    // The list is read back from storage for this check, since the new package has nothing in
    // memory. The two flow cells on [1, 1, 3] give two lines, and the head cell on the active [1,
    // 1, 1] gives none.
    reopened();
    EXPECT_EQ(checked(), "Modflow Flow and Head Boundary Package\r\n- Specified-flow cells\r\n"
                         "  [Warning] The following specified-flow cells are constant head cells:\r\n"
                         "  [1, 1, 3]\r\n  [1, 1, 3]\r\n"
                         "  [Warning] The following specified-flow cells are no-flow cells:\r\n  [1, 2, 2]\r\n"
                         "- Specified-head cells\r\n"
                         "  [Warning] The following specified-head cells are no-flow cells.\r\n"
                         "  No-flow cells cannot be converted to specified-head\r\n  [1, 2, 2]\r\n");
    fhb->m_cells = {fhbCell(0, 0, 0, kHead, {1})};
    EXPECT_TRUE(checked().endsWith("- Specified-head cells\r\n  [Pass]\r\n"));
}

TEST_F(FHBPackageTest, ImportReadsMultipliersFacesAuxiliaryBlocksAndOtherUnits)
{
    // Given by name, every list is inline whatever its unit; CNSTM 2 doubles the heads.
    QString log;
    // Item 1 announces two times, one flow cell, two head cells and one auxiliary flow variable.
    // In order follow its name and weight, the times, the flow cell, the block of auxiliary values
    // 9. 9., which must be read past to reach the heads, and the two head cells.
    ASSERT_TRUE(import("2 1 2 0 44 1 0\n"
                       "flowaux 0.25\n"
                       "31 1. 0\n"
                       "0.0\n"
                       "100. -- BDTIM's second value on the next line\n"
                       "77 1. 0\n"
                       "1 2 1 -1 2000. 6000.\n"
                       "31 1. 0\n"
                       "9. 9.\n"
                       "31 2.0 0\n"
                       "1 1 3 9 5. 6.\n"
                       "2 2 3 3 1. 2.\n",
                       &log))
        << log.toStdString();
    EXPECT_EQ(fhb->BDTIM, (QList<double>{0, 100}));
    ASSERT_EQ(fhb->m_cells.size(), 3);
    // Refers into the package's list, so it holds only until the next import replaces the package.
    const Cell& flow = fhb->m_cells.at(0);
    EXPECT_EQ(flow.mBDType, kFlow);
    EXPECT_EQ(flow.Layer, 0);
    EXPECT_EQ(flow.Row, 1);
    EXPECT_EQ(flow.Column, 0);
    EXPECT_EQ(flow.direction, 7) << "IAUX -1";
    EXPECT_EQ(flow.var, (QList<double>{2000, 6000}));
    EXPECT_EQ(fhb->m_cells.at(1).direction, 0) << "IAUX 9";
    // CNSTM is applied while reading: 5 * 2 = 10 and 6 * 2 = 12. MultiplierHead still records the
    // 2, so the build must write 1.0, or a reader would double the heads again.
    EXPECT_EQ(fhb->m_cells.at(1).var, (QList<double>{10, 12}));
    EXPECT_EQ(fhb->m_cells.at(2).cellindex3D, 11);
    EXPECT_EQ(fhb->MultiplierHead, 2.0);
    ASSERT_EQ(fhb->FlowVarWeight.size(), 1);
    EXPECT_EQ(fhb->FlowVarWeight.at(0).name, "flowaux");
    EXPECT_TRUE(log.contains("1. Data: NBDTIM NFLW NHED IFHBSS IFHBCB NFHBX1 NFHBX2\r\n2, 1, 2, 0, 44, 1, 0\r\n"));
    EXPECT_TRUE(log.endsWith("....imported successfully.\r\n")) << log.toStdString();
    EXPECT_TRUE(written().contains("1 1 3 0 10 12  -- 7b. Layer Row Column IAUX SBHED(NBDTIM) "))
        << "the build writes CNSTM 1.0 and the multiplied heads";

    // Through the name file: a list of another unit is read from that unit's file.
    testsupport::writeWholeFile(folder.filePath("times.dat"), "0. 15.\n");
    // Unit 32 must be listed before the import looks for it. The head list names unit 31, the
    // package's own, and so is read from the package file itself.
    model->AddInputFile("data", folder.filePath("times.dat"), "32");
    ASSERT_TRUE(import("2 0 1 0 0 0 0\n32 1.0 0\n31 1.0 0\n1 1 1 0 3. 4.\n", &log, true)) << log.toStdString();
    EXPECT_EQ(fhb->BDTIM, (QList<double>{0, 15}));
    EXPECT_EQ(fhb->m_cells.value(0).var, (QList<double>{3, 4}));
}

TEST_F(FHBPackageTest, RefusedImportsNameTheLineAndKeepTheStoredPackage)
{
    storePackageOfOneFlowCell();
    struct Case {
        const char* what;
        QByteArray text;
        // The expected text after the file name; it starts with the line number, so a refusal that
        // names another line fails the case.
        const char* refusal;
    };
    const Case cases[] = {
        {"cut BDTIM", "2 1 0 0 0 0 0\n31 1. 0\n0.0", "line 3: the file ends before BDTIM(2) of 4b"},
        {"junk rate", "1 1 0 0 0 0 0\n31 1. 0\n0.\n31 1. 0\n1 1 1 0 abc\n", "line 5: \"abc\" is not a finite number"},
        {"outside the grid", "1 0 1 0 0 0 0\n31 1. 0\n0.\n31 1. 0\n1 3 1 0 5.\n",
         "line 5: the cell [1, 3, 1] lies outside the model grid of 2 layers, 2 rows and 3 columns"},
        {"unit not listed", "1 1 0 0 0 0 0\n55 1. 0\n0.\n", "line 2: IFHBUN is 55, a unit the name file does not list"},
        {"negative count", "1 -1 1 0 0 0 0\n", "line 1: a count of item 1 is -1"},
        // Each value is named by its variable, the engine's checks of item 1 to 3 with their reason.
        {"junk count", "1 0 abc 0 0 0 0\n", "line 1: \"abc\" is not a whole number (expected NHED)"},
        {"junk head", "1 0 1 0 0 0 0\n31 1. 0\n0.\n31 1. 0\n1 1 1 0\nabc\n",
         "line 6: \"abc\" is not a finite number (expected SBHED(1) of record 1 of 7b)"},
        {"junk control", "1 1 0 0 0 0 0\n31 x 0\n", "line 2: \"x\" is not a finite number (expected CNSTM of 4a)"},
        {"six auxiliary variables", "1 0 1 0 0 0 6\n",
         "line 1: NFHBX2 is 6; the engine stops on more than 5 auxiliary variables"},
        {"a weight above 1", "1 1 0 0 0 1 0\nCONC 1.5\n", "line 2: the weight of CONC is 1.5; the engine stops on a "
                                                              "weight below 0 or above 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString log;
        // Goes through the name file, because with a file given by name every list is inline and
        // the unit that is not listed would not be refused.
        EXPECT_FALSE(import(c.text, &log, true));
        EXPECT_TRUE(log.contains(QString("named.fhb, ") + c.refusal)) << log.toStdString();
        bool found = false;
        // GetCells reads the stored list, while m_cells is the memory of the package that refused
        // the file. The first must be unchanged and the second empty.
        EXPECT_EQ(fhb->GetCells(-1, found).value(0).var, (QList<double>{1, 2})) << "nothing of the file is kept";
        EXPECT_TRUE(fhb->m_cells.isEmpty());
    }
}

// Neither flow nor head cells: the engine cancels the package after item 1, before it looks at
// the other counts, and reads nothing more. Nothing after item 1 is read or kept.
TEST_F(FHBPackageTest, ItemOneOfNoCellsEndsTheFileAsTheEngineCancelsThePackage)
{
    // Gives the project a cell to lose: unlike a refused import, this one succeeds and replaces
    // the stored list with an empty one.
    storePackageOfOneFlowCell();
    const struct {
        const char* what;
        QByteArray text;
        const char* counts;
    } cases[] = {
        {"a list of a unit not listed after it", "1 0 0 0 0 0 0\n55 1. 0\n0.\n", "NFLW is 0 and NHED 0"},
        {"negative and oversized counts", "-3 -1 0 0 0 -2 9\nabc\n", "NFLW is -1 and NHED 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString log;
        // The second case has a negative NBDTIM and nine auxiliary variables, which would be
        // refused if there were cells. Success here shows that the cell counts are judged first.
        ASSERT_TRUE(import(c.text, &log, true)) << log.toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral("named.fhb, line 1: %1, neither above 0; the engine cancels the package "
                                                "(\"SPECIFIED FLOW AND HEAD BOUNDARY OPTION CANCELLED\")")
                                     .arg(QLatin1String(c.counts))))
            << log.toStdString();
        EXPECT_TRUE(fhb->BDTIM.isEmpty());
        EXPECT_EQ(fhb->NBDTIM, 0);
        EXPECT_EQ(fhb->NFHBX2, 0);
        bool found = false;
        // Reopened first, so that the empty list is seen in storage and not merely in the
        // importing package.
        EXPECT_TRUE(reopened().GetCells(-1, found).isEmpty()) << "the stored cells are the file's: none";
    }
}

TEST_F(FHBPackageTest, PropertyRowsShowEachCellOfTheGridCell)
{
    Cell flow = fhbCell(0, 1, 0, kFlow, {1.5, ModflowCell::NoValue});
    fhb->m_cells = {flow, fhbCell(0, 1, 0, kHead, {7}, 3)};
    fhb->periodData.cell_conc.insert(flow.FHBCellID, {0.25});
    // Index 3 is row 1, column 0 of the first layer: 1 * 3 + 0. The eleven rows are one header and
    // five for each of the two cells: instance, type, face, series and concentrations.
    const QList<CellPropertyRow> rows = fhb->CellInfoRows(3);
    ASSERT_EQ(rows.size(), 11);
    // The interface names the rows by their kind, place and field key.
    EXPECT_EQ(rows.at(0).kind, CellPropertyRow::Header);
    EXPECT_EQ(QString("%1 %2 %3").arg(rows.at(0).cellLayer).arg(rows.at(0).cellRow).arg(rows.at(0).cellColumn), "0 1 0");
    EXPECT_EQ(rows.at(1).kind, CellPropertyRow::Instance);
    EXPECT_EQ(rows.at(1).instanceNumber, 1);
    EXPECT_STREQ(rows.at(2).fieldKey, "mBDType");
    // The interface names the type (none first, then by code) and the face (by code).
    EXPECT_EQ(rows.at(2).valueName, ZModflowFHBCell::SpecifiedFlow);
    EXPECT_EQ(rows.at(3).valueName, 0);
    EXPECT_STREQ(rows.at(4).fieldKey, ZModflowFHBCell::kFlowSeriesKey);
    // The no-value marker is shown as 0 and never as its number.
    EXPECT_EQ(rows.at(4).value, "1.5, 0");
    EXPECT_STREQ(rows.at(5).fieldKey, "conc");
    EXPECT_TRUE(rows.at(5).value.startsWith("0.25, 0, 0"));
    EXPECT_EQ(rows.at(6).instanceNumber, 2);
    EXPECT_EQ(rows.at(7).valueName, ZModflowFHBCell::SpecifiedHead);
    EXPECT_EQ(rows.at(8).valueName, 3);
    EXPECT_STREQ(rows.at(9).fieldKey, ZModflowFHBCell::kHeadSeriesKey);
    // Counting the character works because every value is a single 0 and the separators contain
    // none.
    EXPECT_EQ(rows.at(10).value.count("0"), 100) << "no map entry: 100 zeros";
    for (const CellPropertyRow& row : rows)
        EXPECT_TRUE(row.label.isEmpty()) << "no words of the model's: " << row.label.toStdString();
    const QList<CellPropertyRow> empty = fhb->CellInfoRows(0);
    // A grid cell without boundary cells still gets its header, followed by one row of kind None.
    ASSERT_EQ(empty.size(), 2);
    EXPECT_EQ(empty.at(1).kind, CellPropertyRow::None);
}

}  // namespace
