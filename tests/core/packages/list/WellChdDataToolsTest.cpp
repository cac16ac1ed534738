/*
 * Exercises the data tools of the well (WEL) and constant-head (CHD) packages: cell files, matrix
 * imports, shapefile export, modification, source arrays, shapes and layer copies. Tests usually
 * set the current layer and period first, because many tools work on these alone, then fill
 * m_Cells and compare it, or the stored period read by LoadCells, after the call. m_Cells is the
 * list in memory and LoadCells reads what was saved, so a test that needs stored data calls
 * SaveCells or SaveData beforehand. Messages to the user end up in the recorder, where the failure
 * cases look for them.
 */
#include "core/packages/chd/ZModflowCHDPackage.h"
#include "core/model/DataImportRequest.h"
#include "core/model/PackageDataExchange.h"
#include "core/packages/wel/ZModflowWELPackage.h"

#include "core/model/SmallGridProject.h"
#include "core/packages/list/ShapeRecord.h"
#include "core/model/ModelDataStore.h"
#include "support/RecordingInteraction.h"
#include "support/OpenedShapefile.h"

#include <gtest/gtest.h>

#include <QFile>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

namespace {

// Layer, row and column count from 0 here, while the cell files and the shapefile count from 1.
ZModflowWELCell dataWell(int layer, int row, int column, double rate, double density = 0.0, int parameter = 0)
{
    ZModflowWELCell w(layer, row, column, rate, density);
    w.parameterNumber = parameter;
    return w;
}

// A 10 x 10 grid of two layers and three stress periods, cells of 10 x 10, with WEL and CHD.
class WellChdDataTools : public ::testing::Test
{
protected:
    // Only sizes and cell widths are set. A test that needs cell coordinates has to call
    // UpdateEdgeCoordinates and UpdateGridPoints itself, as the shapefile test does.
    WellChdDataTools()
    {
        project.dis->NCOL = 10;
        project.dis->NROW = 10;
        project.dis->NPER = 3;
        project.dis->DELR = QList<double>(QVector<double>(10, 10.0).toList());
        project.dis->DELC = project.dis->DELR;
    }
    QString path(const QString& name) const { return project.folder.filePath(name); }
    void writeFile(const QString& name, const QByteArray& text)
    {
        // Opened without text mode, so the \r\n written in the tests reaches the disk unchanged on
        // any platform.
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // A file that cannot be opened gives an empty array, so a comparison with the expected text
    // fails. Line ends are not translated and are part of what is compared.
    QByteArray readFile(const QString& name)
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A 10 x 10 matrix of zeros with some cells (2-D index) set.
    void writeMatrix(const QString& name, const QMap<int, double>& values)
    {
        QByteArray text = "10 10\n";
        // Key i is row x 10 + column: 23 is row 2, column 3, counted from 0. Seventeen significant
        // digits bring a double back unchanged.
        for (int i = 0; i < 100; ++i)
            text += QByteArray::number(values.value(i, 0.0), 'g', 17) + ((i % 10 == 9) ? "\n" : " ");
        writeFile(name, text);
    }

    // Has to stay the first member: model, wel and chd are initialised from it in the order of
    // declaration.
    SmallGridProject project{2};
    ZModflowData& model = *project.model;
    ZModflowWELPackage* wel = new ZModflowWELPackage(model.packageParts());  // owned by the model
    ZModflowCHDPackage* chd = new ZModflowCHDPackage(model.packageParts());
    testsupport::RecordingInteraction recorder;
};

// Code 100 exports the wells of all layers, 101 those of the current layer.
TEST_F(WellChdDataTools, WellCellFileLinesAndLists)
{
    // Layer 1 is current, yet the well of layer 0 is exported too, because code 100 does not
    // filter by layer.
    model.grid().currentLayer = 1;
    wel->m_Cells = {dataWell(1, 2, 3, -35000), dataWell(0, 0, 0, 1e20, 1000.5, 7), dataWell(1, 9, 9, 0.1)};
    ASSERT_TRUE(wel->exportToFile(path("all.WELCells"), 100, 0, {}));
    // The well at (1, 2, 3) appears as 2 3 4. Only the first data line carries the column legend;
    // the later ones end in a space.
    EXPECT_EQ(readFile("all.WELCells"), QByteArray("#Wells -- Exported from Gravale\r\n1.0 -- file version\r\n"
                                                   "3 -- number of wells\r\n"
                                                   "2 3 4 -35000 0 0 -- Layer Row Column Q Density ParameterNumber\r\n"
                                                   "1 1 1 1E+20 1000.5 7 \r\n"
                                                   "2 10 10 0.1 0 0 \r\n"));
    model.grid().currentLayer = 0;
    wel->m_Cells = {dataWell(1, 2, 3, -1)};
    // With no well in the current layer the export still succeeds and writes a complete header
    // with the count 0.
    ASSERT_TRUE(wel->exportToFile(path("none.WELCells"), 101, 0, {}));
    EXPECT_EQ(readFile("none.WELCells"),
              QByteArray("#Wells -- Exported from Gravale\r\n1.0 -- file version\r\n0 -- number of wells\r\n"));

    const ZObjectData::FilterFormatList exports = wel->getExportFormats();
    ASSERT_EQ(exports.size(), 2);
    // Both formats have the same subject and file pattern, so only code and kind tell them apart.
    for (const ExchangeFormat& format : exports) {
        EXPECT_EQ(format.subject, "Wells");
        EXPECT_EQ(format.patterns, "*.WELCells");
    }
    EXPECT_EQ(exports.at(0).code, 100);
    EXPECT_EQ(exports.at(1).code, 101);
    EXPECT_EQ(exports.at(1).kind, ExchangeFormat::LayerCells);
    EXPECT_EQ(wel->getImportFormats().size(), 4);
    EXPECT_EQ(wel->getImportFormats().at(3).kind, ExchangeFormat::ModflowArray2D);
    EXPECT_EQ(wel->getImportFormats().at(3).code, 1);
    EXPECT_EQ(wel->getImportFormats().at(3).patterns, "*.2DArray");
    const ZObjectData::KeyLabelList variables = wel->getImportVariables();
    ASSERT_EQ(variables.size(), 4);
    EXPECT_EQ(variables.at(0), qMakePair(QStringLiteral("Wells"), QStringLiteral("Wells")));
    EXPECT_EQ(variables.at(1), qMakePair(QString(), QStringLiteral("Q"))) << "the interface names the rate";
    // The result is a C string or null, hence the string comparison here and the nullptr check for
    // an unknown key.
    EXPECT_STREQ(wel->variableField("Q"), "Q");
    EXPECT_EQ(variables.at(3).second, QStringLiteral("PN"));
    EXPECT_EQ(chd->getImportVariables().at(0).first, QStringLiteral("CHD Cells"));
    EXPECT_EQ(chd->getVariables().at(2).second, QStringLiteral("density"));
    EXPECT_STREQ(chd->variableField("density"), "density");
    EXPECT_EQ(chd->variableField("Density"), nullptr) << "variable keys are matched as written";
}

TEST_F(WellChdDataTools, WellCellFileReading)
{
    // The number on the count line limits how many lines are read, not how many wells result: 3
    // lines with one comment among them give 2 wells. Commas and tabs separate fields as blanks
    // do, and a parameter number may be written as 2.0.
    model.grid().currentLayer = 0;
    // Count 3: the second data line is a comment and still counts; the fourth line is not read.
    writeFile("read.WELCells", "# a note\r\n#Wells -- Exported from Gravale\r\n1.0 -- file version\r\n3\r\n"
                               "1 1 1 -10 0 0\r\n# skipped\r\n2,5,6,\t-30 1000 2.0\r\n1 2 2 -40 0 0\r\n");
    wel->m_Cells = {dataWell(0, 4, 4, -5)};
    ASSERT_TRUE(wel->ImportCellFile(path("read.WELCells"), 100));
    ASSERT_EQ(wel->m_Cells.size(), 2);
    EXPECT_EQ(wel->m_Cells.at(1).Q, -30);
    EXPECT_EQ(wel->m_Cells.at(1).Layer, 1);
    // The file's 2 5 6 is layer 1, row 4, column 5 from 0. A layer adds 10 rows, so the index is 5
    // + 14 x 10 = 145.
    EXPECT_EQ(wel->m_Cells.at(1).cellindex3D, 5 + (4 + 10) * 10);
    EXPECT_EQ(wel->m_Cells.at(1).density, 1000);

    // Row 0 and a column beyond the grid are skipped; the current layer's wells alone are replaced.
    writeFile("layer.WELCells", "#WELLS\r\n1.0\r\n4\r\n1 0 1 -1 0 0\r\n1 1 11 -2 0 0\r\n1 3 3 -3 0 0\r\n2 3 3 -4 0 0\r\n");
    wel->m_Cells = {dataWell(0, 4, 4, -5), dataWell(1, 4, 4, -6)};
    // Of the four lines only 1 3 3 survives: the first two lie off the grid and the last belongs
    // to layer 2, which code 101 leaves out. The new well comes after the ones kept from the other
    // layer.
    ASSERT_TRUE(wel->ImportCellFile(path("layer.WELCells"), 101));
    ASSERT_EQ(wel->m_Cells.size(), 2);
    EXPECT_EQ(wel->m_Cells.at(0).Q, -6) << "the other layer's wells stay";
    EXPECT_EQ(wel->m_Cells.at(1).Q, -3);

    // Refused files change nothing.
    writeFile("plain.txt", "1.0\r\n1\r\n1 1 1 -1 0 0\r\n");
    // The right first line is not enough; a file without a version line is refused as well.
    writeFile("header.WELCells", "#Wells -- Exported from Gravale\r\n\r\n");
    for (const char* name : {"plain.txt", "header.WELCells"}) {
        // Cleared for each file, so that the comparison proves exactly one message per refusal.
        recorder.messages.clear();
        EXPECT_FALSE(wel->ImportCellFile(path(name), 100)) << name;
        EXPECT_EQ(recorder.messages, QStringList({"The file does not contain well data."})) << name;
        EXPECT_EQ(wel->m_Cells.size(), 2) << name;
    }
    EXPECT_FALSE(wel->ImportCellFile(path("missing.WELCells"), 100));
    EXPECT_EQ(recorder.messages.last(), QStringLiteral("Could not open the selected file for reading.\n"));
}

// A round trip through the file, which holds cell, heads, option and density but neither flag,
// factors nor parameter number. What is missing comes back as a default.
TEST_F(WellChdDataTools, ChdCellFilesKeepHeadsAndSetTheFlag)
{
    model.grid().currentLayer = 0;
    ZModflowCHDCell cell = chd->newRecord(0, 1, 2);
    cell.Shead = 12.5;
    cell.Ehead = 1e20;
    cell.HeadConversionOption = 2;
    cell.density = 1025;
    cell.SheadFactor = 3;
    cell.parameterNumber = 4;
    // Set to 0 on purpose: the import has to give 1, so the value cannot have been carried over.
    cell.flag = 0;
    chd->m_Cells = {cell};
    ASSERT_TRUE(chd->exportToFile(path("c.CHDCells"), 100, 0, {}));
    EXPECT_EQ(readFile("c.CHDCells"),
              QByteArray("#CHDCells -- Exported from Gravale\r\n1.0 -- file version\r\n"
                         "1 -- number of CHD cell instances\r\n"
                         "1 2 3 12.5 1E+20 2 1025 -- Layer Row Column Shead Ehead HeadConversionOption density\r\n"));
    chd->m_Cells.clear();
    ASSERT_TRUE(chd->ImportCellFile(path("c.CHDCells"), 100));
    ASSERT_EQ(chd->m_Cells.size(), 1);
    const ZModflowCHDCell back = chd->m_Cells.at(0);
    EXPECT_EQ(back.flag, 1.0);
    EXPECT_EQ(back.Ehead, 1e20);
    EXPECT_EQ(back.HeadConversionOption, 2);
    EXPECT_EQ(back.SheadFactor, 1.0) << "factors and parameter numbers are not in the file";
    EXPECT_EQ(back.parameterNumber, 0);

    // The count covers both lines. The first has six fields and is passed over, so the cell left
    // is the second line's column 2, index 1.
    writeFile("six.CHDCells", "#CHDCells\r\n1.0\r\n2\r\n1 1 1 5 6 0\r\n1 1 2 5 6 0 1000\r\n");
    ASSERT_TRUE(chd->ImportCellFile(path("six.CHDCells"), 100));
    ASSERT_EQ(chd->m_Cells.size(), 1) << "a line of six fields is skipped";
    EXPECT_EQ(chd->m_Cells.at(0).Column, 1);
    writeFile("wells.WELCells", "#Wells\r\n1.0\r\n0\r\n");
    // The first line decides: a well file is refused here even though it lists no record.
    EXPECT_FALSE(chd->ImportCellFile(path("wells.WELCells"), 100));
    EXPECT_EQ(recorder.messages.last(), QStringLiteral("The file does not contain CHD data."));
}

// In the request the path is followed by 0, the variable (counted from 1), the operation and the
// subgrid as first row, first column, last row and last column, also from 1. Operation 9 creates
// records where the matrix is not 0.
TEST_F(WellChdDataTools, FieldImportsCombineOrCreate)
{
    model.grid().currentLayer = 1;
    writeMatrix("one.2DMatrix", {{23, 4.0}});
    wel->startRow = wel->startColumn = 1;
    ASSERT_TRUE(wel->dataExchange()->ImportData({path("one.2DMatrix"), 0, 1, 9, 1, 1, 10, 10, 0, 0, false, 0, "ALL",
                                                 {}}));
    // Only one of the 100 matrix values differs from 0, so a single well results, in the current
    // layer.
    ASSERT_EQ(wel->m_Cells.size(), 1);
    EXPECT_EQ(wel->m_Cells.at(0).Layer, 1);
    EXPECT_EQ(wel->m_Cells.at(0).Row, 2);
    EXPECT_EQ(wel->m_Cells.at(0).Column, 3);
    EXPECT_EQ(wel->m_Cells.at(0).Q, 4);
    // The subgrid rows 1 to 2 leave the value of row 3 out: nothing is created.
    wel->m_Cells.clear();
    ASSERT_TRUE(wel->dataExchange()->ImportData({path("one.2DMatrix"), 0, 1, 9, 1, 1, 2, 10, 0, 0, false, 0, "ALL",
                                                 {}}));
    EXPECT_TRUE(wel->m_Cells.isEmpty());

    // The variable counts from 1 but value() counts from 0, hence the "- 1" in the checks.
    // Variable 1 is the rate, 2 the density and 3 the parameter number.
    struct Case {
        int variable, operation;
        double matrixValue;
        double expected;
    };
    const Case cases[] = {
        {1, 4, 0.0, -8.0},    // Divide by 0 keeps the rate
        {1, 8, 3.0, -512.0},  // Power
        {3, 0, -2.9, -2.0},   // parameter numbers are truncated toward zero
        {2, 1, 5.5, 6.5},     // Add to the density
    };
    for (const Case& c : cases) {
        // The same cell in two layers: the first well is in the current layer and takes the
        // operation, the second must keep -8, 1 and 0. Power gives (-8) to the third, -512; Add
        // gives 1 + 5.5.
        wel->m_Cells = {dataWell(1, 2, 3, -8, 1, 0), dataWell(0, 2, 3, -8, 1, 0)};
        writeMatrix("v.2DMatrix", {{23, c.matrixValue}});
        ASSERT_TRUE(wel->dataExchange()->ImportData({path("v.2DMatrix"), 0, c.variable, c.operation, 1, 1, 10, 10, 0,
                                                     0, false, 0, "ALL", {}}));
        EXPECT_EQ(wel->m_Cells.at(0).value(c.variable - 1), c.expected) << c.variable << " " << c.operation;
        EXPECT_EQ(wel->m_Cells.at(1).value(c.variable - 1), c.variable == 1 ? -8 : c.variable == 2 ? 1 : 0)
            << "another layer";
    }
    // A file that cannot be read changes nothing.
    writeFile("bad.2DMatrix", "ten ten\n1 2 3\n");
    wel->m_Cells = {dataWell(1, 0, 0, -8)};
    EXPECT_FALSE(wel->dataExchange()->ImportData({path("bad.2DMatrix"), 0, 1, 0, 1, 1, 10, 10, 0, 0, false, 0, "ALL",
                                                  {}}));
    EXPECT_EQ(wel->m_Cells.at(0).Q, -8);

    // CHD "Create" records carry the flag and unit factors.
    chd->m_Cells.clear();
    // Variable 1 is the starting head for this package. The ending head is not filled from the
    // matrix and stays 0.
    ASSERT_TRUE(chd->dataExchange()->ImportData({path("one.2DMatrix"), 0, 1, 9, 1, 1, 10, 10, 0, 0, false, 0, "ALL",
                                                 {}}));
    ASSERT_EQ(chd->m_Cells.size(), 1);
    EXPECT_EQ(chd->m_Cells.at(0).Shead, 4);
    EXPECT_EQ(chd->m_Cells.at(0).Ehead, 0);
    EXPECT_EQ(chd->m_Cells.at(0).flag, 1.0);
    EXPECT_EQ(chd->m_Cells.at(0).EheadFactor, 1.0);
}

// Positions in the exported table count from 1 and refer to the package's whole list, not to the
// exported part of it.
TEST_F(WellChdDataTools, WellShapefileHoldsTheCurrentLayer)
{
    // The fixture does not compute cell coordinates, so this is done before the cells are exported
    // as shapes.
    project.dis->UpdateEdgeCoordinates();
    project.dis->UpdateGridPoints();
    model.grid().currentLayer = 1;
    model.packageSet().editingData = wel;
    wel->m_Cells = {dataWell(0, 0, 0, -1), dataWell(1, 2, 3, -4.5, 1025, 9)};
    const QString file = path("wells.shp");
    wel->ExportToShapefile(file);
    const OpenedShapefile shapefile(file);
    OGRLayer* layer = shapefile.layer();
    // Fatal, because the lines below use the pointer.
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(shapefileFieldNames(layer), QStringList({"ID", "Layer", "Row", "Column", "Q", "Density", "pn"}));
    EXPECT_EQ(layer->GetLayerDefn()->GetFieldDefn(6)->GetType(), OFTInteger);
    ASSERT_EQ(layer->GetFeatureCount(), 1);
    // The caller owns a feature returned by GetNextFeature, which is why it is destroyed at the
    // end.
    OGRFeature* feature = layer->GetNextFeature();
    EXPECT_EQ(feature->GetFieldAsInteger("ID"), 2) << "the position in the whole list";
    EXPECT_EQ(feature->GetFieldAsInteger("Layer"), 2);
    EXPECT_EQ(feature->GetFieldAsDouble("Q"), -4.5);
    EXPECT_EQ(feature->GetFieldAsInteger("pn"), 9);
    OGRFeature::DestroyFeature(feature);
}

TEST_F(WellChdDataTools, ModifyChangesHighlightsAndClamps)
{
    // Periods 0 and 2 get their own wells and period 1 none, so the test can tell a change in all
    // stored periods from one in the current period.
    ASSERT_TRUE(wel->SaveCells(0, {dataWell(0, 1, 1, -10, 1, 3), dataWell(1, 2, 2, -20, 1, 3)}, true));
    ASSERT_TRUE(wel->SaveCells(2, {dataWell(0, 3, 3, -30, 1, 3)}, true));
    model.grid().currentStressPeriod = 0;
    model.grid().currentLayer = 0;
    wel->LoadData(0, 0, -1, true, false);
    // Operation 1 adds 5 to the rates of layer 0: -10 becomes -5 in period 0 and -30 becomes -25
    // in period 2. The range from -1e300 to 1e300 lets all of these rates take part.
    wel->ModifyData("Q", ZModflowWELPackage::Rate, 1, "all", 5, -1e300, 1e300, 0, 0, -1, false, true);
    bool found = false;
    EXPECT_EQ(wel->LoadCells(0, found).at(0).Q, -5);
    EXPECT_EQ(wel->LoadCells(0, found).at(1).Q, -20) << "another layer";
    EXPECT_EQ(wel->LoadCells(2, found).at(0).Q, -25);
    EXPECT_EQ(wel->m_Cells.at(0).Q, -5) << "the current period is loaded again";
    QList<int> marks(QVector<int>(100, 0).toList());
    // Cell 11 is row 1, column 1. The well changed in period 2 is at cell 33 and must stay
    // unmarked.
    marks[11] = 1;
    EXPECT_EQ(wel->lastModifiedMarks(), marks) << "only the current period's wells of the layer are marked";
    EXPECT_TRUE(wel->isModified());

    struct Case {
        int field, operation;
        double value, expected;
    };
    // Density and parameter number are held within limits: 1 x 0 ends at 1e-20 and not at 0, 20000
    // at 10000 and -3.7 at 0. The rate of -5 comes from the first ModifyData call, so these cases
    // depend on it.
    const Case cases[] = {
        {ZModflowWELPackage::Density, 3, 0.0, 1e-20},
        {ZModflowWELPackage::ParameterNumber, 0, 20000, 10000},
        {ZModflowWELPackage::ParameterNumber, 0, -3.7, 0},
        {ZModflowWELPackage::Rate, 9, 100, -5},  // "None (display only)"
    };
    for (const Case& c : cases) {
        // The area name is not defined in this model, and the well still changes: an unknown name
        // does not narrow the selection. The last argument is false, and the marks of the earlier
        // call remain.
        wel->ModifyData({}, c.field, c.operation, "no-such-area", c.value, -1e300, 1e300, 0, 0, -1, false, false);
        EXPECT_EQ(wel->LoadCells(0, found).at(0).value(c.field), c.expected) << c.field << " " << c.operation;
    }
    EXPECT_EQ(wel->lastModifiedMarks(), marks);
    // A search range of 5 to 10 reaches no well.
    wel->ModifyData({}, ZModflowWELPackage::Rate, 0, "all", 1, 5, 10, 0, 0, -1, true, true);
    EXPECT_EQ(wel->LoadCells(0, found).at(0).Q, -5);
    EXPECT_EQ(wel->lastModifiedMarks(), QList<int>(QVector<int>(100, 0).toList()));

    ASSERT_TRUE(chd->SaveCells(0, {chd->createdRecord(0, 0, 0)}, true));
    chd->LoadData(0, 0, -1, true, false);
    // Multiplying by 0 stops at the same smallest density as for wells.
    chd->ModifyData({}, ZModflowCHDPackage::Density, 3, "all", 0, -1e300, 1e300, 0, 0, -1, false, false);
    ASSERT_EQ(chd->LoadCells(0, found).size(), 1);
    EXPECT_EQ(chd->LoadCells(0, found).at(0).density, 1e-20);
}

TEST_F(WellChdDataTools, SourceArraysRestoreOnAnUnreadableLayer)
{
    model.grid().currentLayer = 0;
    model.grid().currentStressPeriod = 0;
    // Only cell 5 (row 0, column 5) has a source value, and only layer 0 gets an array.
    QList<double> layer0(QVector<double>(100, 0.0).toList());
    layer0[5] = 2;
    ASSERT_TRUE(ModelDataStore::writeDoubleList(model.m_id, "ModelData", "SRC", 0, -1, -1, layer0));
    wel->m_Cells = {dataWell(0, 0, 5, -10), dataWell(1, 0, 5, -10)};
    // Layer 1 has no source array: the wells created for layer 0 disappear again.
    EXPECT_FALSE(wel->ApplySourceData("SRC", -1, -1, -1, 9, true, ZModflowWELPackage::Rate, "ALL", 0));
    EXPECT_EQ(recorder.messages.last(), QStringLiteral("Failed to read the source data of layer 1 from the database"));
    EXPECT_EQ(wel->m_Cells.size(), 2);
    bool found = false;
    wel->LoadCells(0, found);
    EXPECT_FALSE(found) << "nothing is saved";

    // Source layer 0 with the flag false works on that layer alone: operation 3 multiplies -10 by
    // 2, and the well in layer 1 keeps its rate.
    ASSERT_TRUE(wel->ApplySourceData("SRC", 0, -1, -1, 3, false, ZModflowWELPackage::Rate, "ALL", 0));
    EXPECT_EQ(wel->m_Cells.at(0).Q, -20);
    EXPECT_EQ(wel->m_Cells.at(1).Q, -10);
    EXPECT_EQ(wel->LoadCells(0, found).at(0).Q, -20);
    // With the flag true the array of layer 0 serves both layers, so the missing array of layer 1
    // does not matter. Two wells are created behind the two that exist.
    ASSERT_TRUE(wel->ApplySourceData("SRC", 0, -1, -1, 9, true, ZModflowWELPackage::Density, "ALL", 0));
    ASSERT_EQ(wel->m_Cells.size(), 4) << "one well per layer where the source is not 0";
    EXPECT_EQ(wel->m_Cells.at(3).Layer, 1);
    EXPECT_EQ(wel->m_Cells.at(3).density, 2);
}

// A well record holds rate, density and parameter number first; for polylines the piece's length
// is at index 4.
TEST_F(WellChdDataTools, WellsFromPolygonsAndPolylines)
{
    model.grid().currentLayer = 1;
    model.grid().currentStressPeriod = 0;
    wel->m_Cells = {dataWell(1, 0, 3, -9), dataWell(0, 0, 3, -9)};
    // Index 3 is row 0, column 3. The new well replaces the one of the current layer, and 4.7 is
    // cut to parameter number 4.
    wel->ApplyPolygonIntersections(0, {shapeRecord(3, "p1", {0.001, 1000, 4.7, 0}, {2.5})}, -1);
    QVector<ZModflowWELCell> here = wel->CellInstances(1, 0, 3);
    ASSERT_EQ(here.size(), 1);
    EXPECT_DOUBLE_EQ(here.at(0).Q, 0.1) << "0.001 per unit area on a 10 x 10 cell";
    EXPECT_EQ(here.at(0).density, 1000);
    EXPECT_EQ(here.at(0).parameterNumber, 4);
    EXPECT_EQ(here.at(0).conc, QList<double>{2.5});
    EXPECT_TRUE(here.at(0).m_id.isEmpty()) << "polygon wells keep no id";
    EXPECT_EQ(wel->CellInstances(0, 0, 3).size(), 1) << "other layers keep their wells";
    bool found = false;
    EXPECT_EQ(wel->LoadCells(0, found).size(), 2) << "the period is stored";

    // Rate 0: all values delete the covered wells; one value 0 deletes too, other values never.
    wel->ApplyPolygonIntersections(0, {shapeRecord(3, "p1", {0.001, 5, 0, 0})}, 1);
    EXPECT_EQ(wel->CellInstances(1, 0, 3).at(0).density, 5);
    wel->ApplyPolygonIntersections(0, {shapeRecord(3, "p1", {0, 5, 0, 0})}, 0);
    EXPECT_TRUE(wel->CellInstances(1, 0, 3).isEmpty());
    // The call before deleted the well, so it is put back to show that the mode for all values
    // deletes at rate 0 too.
    wel->m_Cells.append(dataWell(1, 0, 3, -9));
    wel->ApplyPolygonIntersections(0, {shapeRecord(3, "p1", {0, 5, 0, 0})}, -1);
    EXPECT_TRUE(wel->CellInstances(1, 0, 3).isEmpty());

    // A 50 m piece in a foot model of a geographic project: Q = 2 x 50 x 3.28...
    model.lengthUnit = 0;
    project.session.coordinateSystemId = 0;
    // Two equal pieces in one cell stay two wells and are not merged. Each has 2 x 50 m in feet, 2
    // x 164.042 = 328.084.
    wel->ApplyPolylineIntersections(true, {shapeRecord(5, "l1", {2, 0, 0, 0, 50}), shapeRecord(5, "l1", {2, 0, 0, 0, 50})}, -1);
    project.session.coordinateSystemId = 1;
    here = wel->CellInstances(1, 0, 5);
    ASSERT_EQ(here.size(), 2) << "one well per piece";
    EXPECT_DOUBLE_EQ(here.at(0).Q, 328.0839895013123);
    EXPECT_EQ(here.at(0).m_id, QStringLiteral("l1"));
}

// A record lists flag, starting head, ending head, density and head conversion option, in this
// order.
TEST_F(WellChdDataTools, ChdRecordsFromShapes)
{
    model.grid().currentLayer = 0;
    model.grid().currentStressPeriod = 0;
    struct Case {
        double option;
        int stored;
    };
    // The option is cut to a whole number and kept between 0 and 3: 7 gives 3, 2.9 gives 2 and -2
    // gives 0. Each pass replaces the cell of the one before, so there is still one instance.
    for (const Case c : {Case{7, 3}, Case{2.9, 2}, Case{-2, 0}}) {
        chd->ApplyPolygonIntersections(0, {shapeRecord(11, "p1", {1, 10, 20, 1025, c.option})}, -1);
        const QVector<ZModflowCHDCell> here = chd->CellInstances(0, 1, 1);
        ASSERT_EQ(here.size(), 1);
        EXPECT_EQ(here.at(0).HeadConversionOption, c.stored) << c.option;
        EXPECT_EQ(here.at(0).Shead, 10);
        EXPECT_EQ(here.at(0).Ehead, 20);
        EXPECT_EQ(here.at(0).density, 1025);
        EXPECT_EQ(here.at(0).flag, 1);
        EXPECT_EQ(here.at(0).m_id, QStringLiteral("p1"));
    }
    // Only index 2, the ending head, is applied. The flag of 0 in the same record therefore does
    // not delete the cell.
    chd->ApplyPolygonIntersections(0, {shapeRecord(11, "p1", {0, 10, 30, 1025, 0})}, 2);
    EXPECT_EQ(chd->CellInstances(0, 1, 1).at(0).Ehead, 30);
    // Polyline pieces apply like polygon cells, without their length.
    chd->ApplyPolylineIntersections(true, {shapeRecord(12, "l1", {1, 15, 15, 0, 0, 500})}, -1);
    EXPECT_EQ(chd->CellInstances(0, 1, 2).at(0).Shead, 15);
    chd->ApplyPolylineIntersections(true, {shapeRecord(12, "l1", {0, 15, 15, 0, 0, 500})}, 0);
    EXPECT_TRUE(chd->CellInstances(0, 1, 2).isEmpty()) << "flag 0 deletes";
}

// Copies layer 0 to layer 1 within period 0 and checks the stored result, wells and shapes alike.
TEST_F(WellChdDataTools, CopiedLayersReplaceTheTargetAndTakeTheShapes)
{
    model.grid().currentStressPeriod = 0;
    ZPolygon2D polygon = rectangle(0, 0, 50, 50, 1, 0);
    polygon.m_id = QStringLiteral("from-layer-0");
    wel->polygons = {polygon};
    wel->m_Cells = {dataWell(0, 1, 1, -1), dataWell(0, 2, 2, -2), dataWell(1, 5, 5, -9)};
    // Stores the wells and the polygon of layer 0, so that the shapes have a saved source to be
    // copied from.
    ASSERT_TRUE(wel->SaveData(0, 0, -1));
    ASSERT_TRUE(wel->CopyLayerData(0, -1, 0, 1));
    bool found = false;
    const QVector<ZModflowWELCell> stored = wel->LoadCells(0, found);
    // Two wells of layer 0 plus their two copies; the well with -9 that was in layer 1 is gone.
    ASSERT_EQ(stored.size(), 4);
    int inTarget = 0;
    for (const ZModflowWELCell& w : stored)
        if (w.Layer == 1) {
            ++inTarget;
            EXPECT_NE(w.Q, -9) << "the target layer's wells are replaced";
            // The copy needs an index for its new layer: the well at row 1, column 1 moves to 1 +
            // (1 + 10) x 10 = 111.
            EXPECT_EQ(w.cellindex3D, w.Column + (w.Row + 10) * 10);
        }
    EXPECT_EQ(inTarget, 2);
    // Emptied so that the polygon found afterwards can only come from what is stored for layer 1.
    wel->polygons.clear();
    wel->LoadData(0, 1, -1, true, true);
    ASSERT_EQ(wel->polygons.size(), 1);
    EXPECT_EQ(wel->polygons.at(0).m_id, QStringLiteral("from-layer-0"));

    // An empty source layer empties the CHD target layer.
    chd->m_Cells = {chd->createdRecord(1, 0, 0)};
    ASSERT_TRUE(chd->CopyLayerData(0, -1, 0, 1));
    EXPECT_TRUE(chd->LoadCells(0, found).isEmpty());
}

}  // namespace
