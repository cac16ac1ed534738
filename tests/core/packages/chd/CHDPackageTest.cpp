/*
 * Tests the CHD package on a small layered grid, from stored cell records through display,
 * property rows, file output and import to the sources handed to transport. Records go in by
 * SaveCells, by a raw stored document or by an imported text file, and are read back through
 * stored. A cell may hold several records: writing the input file averages them, while importing
 * adds their heads. Stress periods without data of their own take over the cells of the previous
 * period, which several expectations depend on. Layer, row and column count from 0 in the records
 * and from 1 in files and messages.
 */
#include "core/packages/chd/ZModflowCHDPackage.h"

#include "core/values/Base64ValueCodec.h"
#include "core/values/XDataStream.h"
#include "core/model/SmallGridProject.h"
#include "core/packages/list/ListPackageTestProject.h"
#include "core/model/ModelDataStore.h"
#include "core/packages/oc/ZModflowOCPackage.h"
#include "support/RecordingInteraction.h"
#include "support/TransportSpecies.h"
#include "support/VersionOneCells.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

ZModflowCHDCell chdCell(int layer, int row, int column, double shead, double ehead, double flag = 1.0)
{
    ZModflowCHDCell c;
    c.Layer = layer;
    c.Row = row;
    c.Column = column;
    c.Shead = shead;
    c.Ehead = ehead;
    c.flag = flag;
    return c;
}

// A 5 x 4 grid of two layers and three stress periods with its CHD package.
class CHDPackage : public ListPackageTestProject<ZModflowCHDPackage>
{
protected:
    // The grid has 5 columns and 4 rows, so a cell's index is column + (row + layer * 4) * 5. The
    // index sums in the tests below follow this formula.
    CHDPackage() : ListPackageTestProject(2, 5, 4, 3, 10.0, 10.0) {}
    QStringList fileLines() { return ListPackageTestProject::fileLines("modflow.chd"); }
    // Writes the text to a file in the project folder and imports it. The file must be closed
    // first so that its buffered content is on disk. Version 1 is used for texts with auxiliary
    // columns and parameters, 0 for MODFLOW-96 texts. With keepData the records are merged into
    // the stored ones, otherwise they replace them.
    bool import(const char* text, int version, bool keepData = false)
    {
        const QString path = project.folder.filePath("import.chd");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        file.write(text);
        file.close();
        return chd->ImportModflowFile(log, path, version, keepData);
    }
    // Drops the found flag, so an empty result does not tell whether the period has no data or an
    // empty list. The import test asks PeriodInUse for that.
    QVector<ZModflowCHDCell> stored(int period)
    {
        bool found = false;
        return chd->LoadCells(period, found);
    }

    // Shorthand for the base class's package. The base is constructed before this member, so the
    // pointer is already set.
    ZModflowCHDPackage* chd = package;
};

TEST_F(CHDPackage, RecordsStoreDrawRefineAndHighlight)
{
    EXPECT_EQ(model.packageSet().typedPackage(PackageKind::CHD), chd);
    EXPECT_EQ(chd->key(), QStringLiteral("MDT_CHD"));
    EXPECT_EQ(chd->color0(), QColor(192, 253, 112));

    ZModflowCHDCell full = chdCell(1, 2, 2, 12.5, 11.25, -1.0);
    full.name = QStringLiteral("c1");
    full.SheadFactor = 2.5;
    full.EheadFactor = 3.5;
    full.density = 1025;
    full.HeadConversionOption = 2;
    full.parameterNumber = 7;
    // The three records have flags of -1, 0 and 1, so that the display step below can tell them
    // apart.
    ASSERT_TRUE(chd->SaveCells(0, {full, chdCell(0, 0, 0, 1, 2, 0.0), chdCell(0, 1, 1, 3, 4)}, true));
    const QVector<ZModflowCHDCell> read = stored(0);
    ASSERT_EQ(read.size(), 3);
    const ZModflowCHDCell& back = read.at(0);
    EXPECT_EQ(back.name, full.name);
    EXPECT_EQ(back.flag, -1.0);
    EXPECT_EQ(back.SheadFactor, 2.5);
    EXPECT_EQ(back.EheadFactor, 3.5);
    EXPECT_EQ(back.density, 1025);
    EXPECT_EQ(back.HeadConversionOption, 2);
    EXPECT_EQ(back.parameterNumber, 7);
    // Column 2, row 2, layer 1 gives 2 + (2 + 1 * 4) * 5 = 32. The index was never set on the
    // record, so it has to be worked out from the position.
    EXPECT_EQ(back.cellindex3D, 2 + (2 + 1 * 4) * 5);

    // Flags of 0 and below are kept but not drawn; value index 3 reads 0.0.
    ASSERT_TRUE(chd->LoadData(0, 0, -1, true, false));
    chd->RefreshDisplayCells(0);
    // Only the record with flag 1 remains, the one in row 1.
    ASSERT_EQ(chd->displayCells().size(), 1);
    EXPECT_EQ(chd->displayCells().at(0).Row, 1);
    EXPECT_EQ(chd->GetCellValue(back.cellindex3D, 1), 11.25);
    EXPECT_EQ(chd->GetCellValue(back.cellindex3D, 3), 0.0);

    // FloodFillParameter 3 compares parameter numbers.
    chd->setFloodFillParameter(3);
    // The highlight values cover one layer, so the index is column + row * 5 = 12 without a layer
    // part.
    EXPECT_EQ(chd->LayerHighlightValues(1).at(2 + 2 * 5), 7.0);

    // Column 2 of five becomes three: 7 columns, the start head copied into columns 2 to 4.
    EXPECT_EQ(chd->RefineColumns({1, 1, 3, 1, 1}), 7);
    QList<int> columns;
    // The start head 12.5 belongs to one original record, so it identifies the copies made from
    // it. An exact comparison works because the value is copied, not calculated.
    for (const ZModflowCHDCell& c : chd->m_Cells)
        if (c.Shead == 12.5)
            columns << c.Column;
    EXPECT_EQ(columns, QList<int>({2, 3, 4}));
}

// The property table lists each record at the cell under the cell's heading; the density shows
// only where the record converts heads by it.
TEST_F(CHDPackage, ThePropertyRowsListTheCellsRecords)
{
    ZModflowCHDCell converted = chdCell(1, 2, 3, 4.5, 5.5);
    converted.HeadConversionOption = 1;
    converted.density = 1025;
    chd->m_Cells = {chdCell(1, 2, 3, 1, 2), converted, chdCell(0, 0, 0, 7, 7)};
    const QList<ZModflowListPackageBase::PropertyRow> rows = chd->CellInfoRows(model.grid().GetCellIndex3D(3, 2, 1));
    // One header is followed by six rows for each of the two records in the cell; the record in
    // another cell adds none. Rows 1 to 6 belong to the first record and 7 to 12 to the second,
    // each group starting with its instance row.
    ASSERT_EQ(rows.size(), 1 + 2 * 6);
    EXPECT_EQ(rows.at(0).kind, CellPropertyRow::Header);
    EXPECT_EQ(rows.at(0).cellLayer, 1);
    EXPECT_EQ(rows.at(1).instanceNumber, 1);
    QStringList fields;
    for (int i = 8; i < 13; ++i)
        fields << rows.at(i).fieldKey;
    EXPECT_EQ(fields, (QStringList{"flag", "Shead", "Ehead", "HeadConversionOption", "density"}))
        << "each row names its field for the interface's label";
    EXPECT_EQ(rows.at(9).value, "4.5");
    // Row 6 is the first record's density. That record does not convert heads by it, so the value
    // is withheld, while row 12 shows 1025 for the converted one.
    EXPECT_EQ(rows.at(6).value, "N/A");
    EXPECT_EQ(rows.at(12).value, "1025");
    EXPECT_EQ(chd->CellInfoRows(model.grid().GetCellIndex3D(1, 1, 1)).at(1).kind, CellPropertyRow::None);
}

TEST_F(CHDPackage, VersionOneRecordsWithoutFactorsReadOne)
{
    // The document holds just three fields. Missing factors must read 1, because 0 would wipe out
    // a head multiplied by them, while the missing layer and column read 0. The index is then 3 *
    // 5 = 15.
    const QByteArray document = testsupport::versionOneCells(
        {{"CHD", {{"Row", toBase64Value(3)},
                    {"Shead", toBase64Value(4.5)},
                    {"flag", toBase64Value(1.0)}}}});
    ASSERT_TRUE(chd->writeCellsRow(0, chd->cellsHeaderName(), document));
    const QVector<ZModflowCHDCell> read = stored(0);
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read.at(0).Shead, 4.5);
    EXPECT_EQ(read.at(0).SheadFactor, 1.0);
    EXPECT_EQ(read.at(0).EheadFactor, 1.0);
    EXPECT_EQ(read.at(0).cellindex3D, 3 * 5);
}

TEST_F(CHDPackage, InputFileAveragesACellsRecordsAndLeavesNoFlowCellsOut)
{
    // With no file name set, the entry falls back to modflow.chd.
    chd->m_qsOutputFileName.clear();
    EXPECT_EQ(chd->GetNameFileEntry(), QStringLiteral("CHD") + QString(14, ' ') + QStringLiteral("105 modflow.chd\r\n"));

    // Twenty values cover one layer of 5 by 4 cells. Index 4 is the last column of the first row,
    // the cell that period 3 uses below.
    QList<double> ibound(QVector<double>(20, 1.0).toList());
    ibound[4] = 0;  // layer 1, row 1, column 5
    ASSERT_TRUE(ModelDataStore::writeDoubleList(model.m_id, "ModelData", "MDT_IBOUND", 0, -1, -1, ibound));
    ZModflowCHDCell a = chdCell(0, 1, 1, 10, 20);
    a.density = 1000;
    ZModflowCHDCell b = chdCell(0, 1, 1, 12, 22);
    b.density = 1025;
    b.HeadConversionOption = 1;
    // Period 2 is deliberately given no records, so that the file has to repeat period 1 with -1.
    ASSERT_TRUE(chd->SaveCells(0, {a, b}, true));
    ASSERT_TRUE(chd->SaveCells(2, {chdCell(0, 0, 4, 5, 5)}, true));
    EXPECT_EQ(write(), 1) << logText.toStdString();
    QStringList lines = fileLines();
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("#Modflow Time-Variant Specified Head Package Input File; Built by ")));
    EXPECT_EQ(lines.at(1), QStringLiteral("1 NOPRINT AUX CHDDENSOPT AUX CHDDEN")) << "one line for the two records of a cell";
    EXPECT_EQ(lines.at(2), QStringLiteral("1  0 -- 5. ITMP NP. Stress Period 1"));
    // Averages of the two records: (10 + 12) / 2 = 11, (20 + 22) / 2 = 21 and (1000 + 1025) / 2 =
    // 1012.5. The conversion option is 1 although only the second record sets it.
    EXPECT_EQ(lines.at(3), QStringLiteral("1 2 2 11 21 1 1012.5"));
    EXPECT_EQ(lines.at(4), QStringLiteral("-1  0 -- 5. ITMP NP. Stress Period 2"));
    // The only record of period 3 lies in the no-flow cell, so the count is 0. Writing -1 here
    // would bring back the cells of period 1.
    EXPECT_EQ(lines.at(5), QStringLiteral("0  0 -- 5. ITMP NP. Stress Period 3"));

    auto* oc = new ZModflowOCPackage(model.packageParts());  // owned by the model
    oc->PrintInputValues = true;
    EXPECT_EQ(write(), 1);
    // Printing input values removes NOPRINT but leaves its separating space, hence the two spaces
    // after the count.
    EXPECT_EQ(fileLines().at(1), QStringLiteral("1  AUX CHDDENSOPT AUX CHDDEN"));

    // The log still holds the messages of the two writes, and the comparison below needs the text
    // of the check alone.
    logText.clear();
    EXPECT_TRUE(chd->CheckModelData(&log));
    EXPECT_EQ(logText, QStringLiteral(
                           "Modflow Time-Variant Specified Head Package\r\n"
                           "- Stress Period 1\r\n"
                           "  [Warning] Multiple CHD instances are assigned to the following cells. One instance per cell\r\n"
                           "            with the average specified head and density values will be included in the simulation.\r\n"
                           "  [1, 2, 2]\r\n"
                           "- Stress Period 2\r\n"
                           "  Data of the previous period will be used for simulation.\r\n"
                           "- Stress Period 3\r\n"
                           "  [Warning] The following CHD cells are no-flow cells that cannot be converted\r\n"
                           "            to specified head by the CHD packge. These CHD cells will be excluded\r\n"
                           "            from the simulation.\r\n"
                           "  [1, 1, 5]\r\n"));
}

// SEAWAT knows the density column as CHDDEN; files of earlier builds named it CHDDENS and still
// give their densities.
TEST_F(CHDPackage, DensitiesComeBackUnderEitherDeclaredName)
{
    model.runSettings().freeFormatInput = true;
    for (const char* name : {"CHDDEN", "CHDDENS"}) {
        logText.clear();
        const QByteArray text =
            QStringLiteral("1 AUX CHDDENSOPT AUX %1\n1 0\n1 2 1 5 6 1 1025\n-1 0\n-1 0\n").arg(name).toLatin1();
        ASSERT_TRUE(import(text.constData(), 1)) << name << logText.toStdString();
        EXPECT_FALSE(logText.contains("is not kept")) << name << logText.toStdString();
        const QVector<ZModflowCHDCell> cells = stored(0);
        ASSERT_EQ(cells.size(), 1) << name;
        EXPECT_EQ(cells.at(0).HeadConversionOption, 1) << name;
        EXPECT_EQ(cells.at(0).density, 1025) << name;
    }
}

TEST_F(CHDPackage, ImportMergesACellsRecordsAndReadsParametersAndDensities)
{
    model.runSettings().freeFormatInput = true;
    // The parameter ch_a has the value 2 and one cell with factors 3 and 4. Period 2 calls it as
    // CH_A, so names must match regardless of case. Period 1 has three records, two of them in the
    // same cell.
    ASSERT_TRUE(import("PARAMETER 1 1\n"
                       "3 AUX CHDDENSOPT AUX CHDDEN\n"
                       "ch_a chd 2 1\n"
                       "2 4 5 3 4 2 1000\n"
                       "3 0\n"
                       "1 1 1 10 20\n"
                       "1 1 1 12 22\n"
                       "1 2 1 5 6 1 1025\n"
                       "0 1\n"
                       "CH_A\n"
                       "-1 0\n",
                       1))
        << logText.toStdString();
    const QVector<ZModflowCHDCell> first = stored(0);
    ASSERT_EQ(first.size(), 2);
    // The heads of the shared cell are added, 10 + 12 = 22 and 20 + 22 = 42, but the flag stays 1
    // and is not summed.
    EXPECT_EQ(first.at(0).Shead, 22);
    EXPECT_EQ(first.at(0).Ehead, 42);
    EXPECT_EQ(first.at(0).flag, 1.0);
    EXPECT_EQ(first.at(1).HeadConversionOption, 1);
    EXPECT_EQ(first.at(1).density, 1025);
    const QVector<ZModflowCHDCell> second = stored(1);
    ASSERT_EQ(second.size(), 1);
    // Heads are the parameter value times the factor, 2 * 3 = 6 and 2 * 4 = 8. The factors and the
    // parameter number are kept with the record.
    EXPECT_EQ(second.at(0).Shead, 6);
    EXPECT_EQ(second.at(0).Ehead, 8);
    EXPECT_EQ(second.at(0).SheadFactor, 3);
    EXPECT_EQ(second.at(0).EheadFactor, 4);
    EXPECT_EQ(second.at(0).parameterNumber, 1);
    EXPECT_EQ(second.at(0).HeadConversionOption, 2);
    EXPECT_EQ(second.at(0).cellindex3D, 4 + (3 + 1 * 4) * 5);
    // Period 3 names no parameter: the engine drops the parameter's cells, and so does the import.
    EXPECT_TRUE(chd->PeriodInUse(2));
    EXPECT_TRUE(stored(2).isEmpty());

    // MODFLOW-96 records are specified-head cells too; Append adds the heads of a cell.
    ASSERT_TRUE(import("4\n1\n1 1 1 1 2\n-1\n-1\n", 0, true)) << logText.toStdString();
    const QVector<ZModflowCHDCell> appended = stored(0);
    ASSERT_EQ(appended.size(), 2);
    // The new record adds 1 and 2 to the heads already stored, 22 + 1 = 23 and 42 + 2 = 44. The
    // record in the other cell stays, so there are still two.
    EXPECT_EQ(appended.at(0).Shead, 23);
    EXPECT_EQ(appended.at(0).Ehead, 44);
    // The same text without keepData replaces the stored records, leaving one.
    ASSERT_TRUE(import("4\n1\n1 1 1 1 2\n-1\n-1\n", 0));
    ASSERT_EQ(stored(0).size(), 1);
    EXPECT_EQ(stored(0).at(0).flag, 1.0);
}

TEST_F(CHDPackage, TransportSourcesNeedTheOptionAnActivePackageAndAConcentration)
{
    ASSERT_TRUE(chd->SaveCells(0, {chdCell(0, 0, 1, 5, 5), chdCell(1, 2, 3, 5, 5)}, true));
    testsupport::setActiveSpecies(*model.GetMt3dData(), {"Cl", "Na"});
    QList<double> sodium(QVector<double>(20, 0.0).toList());
    // Index 3 + 2 * 5 = 13 within the layer matches the second CHD record. The first record's cell
    // has no concentration for either species, so it must not become a source.
    sodium[3 + 2 * 5] = 35.5;  // layer 2, row 3, column 4
    ASSERT_TRUE(ModelDataStore::writeDoubleList(model.m_id, "ModelData", "MDT_MT3DSSM_CONSTANT_HEAD", 1, 1, 1, sodium));
    EXPECT_TRUE(chd->GetSinkSourceCells(nullptr, 1).isEmpty()) << "the option is off";

    ASSERT_TRUE(model.GetMt3dData()->ssmPackage());
    model.GetMt3dData()->ssmPackage()->setProperty("ConstantHead", true);
    const QList<ss> sources = chd->GetSinkSourceCells(nullptr, 1);  // period 2 uses period 1's cells
    ASSERT_EQ(sources.size(), 1);
    EXPECT_EQ(sources.at(0).ITYPE, 1);
    EXPECT_EQ(sources.at(0).cellindex3D, 3 + (2 + 1 * 4) * 5);
    // The list has one entry per active species in their order: nothing is stored for Cl, which
    // gives 0, and Na gives 35.5.
    EXPECT_EQ(sources.at(0).conc, QList<double>({0.0, 35.5}));
    // The option and the concentrations are still in place, so the empty result can only come from
    // the inactive package.
    chd->Active = false;
    EXPECT_TRUE(chd->GetSinkSourceCells(nullptr, 1).isEmpty());
}

}  // namespace
