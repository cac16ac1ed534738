// River and drain cells exchanged with the data tools: cell files byte for byte, one value from
// a 2-D matrix (with the drain's limits and "Create"), and the "cells" shapefile.
#include "core/packages/drn/ZModflowDRNPackage.h"
#include "core/model/DataImportRequest.h"
#include "core/model/PackageDataExchange.h"
#include "core/packages/riv/ZModflowRIVPackage.h"

#include "core/model/SmallGridProject.h"
#include "core/packages/list/RiverDrainProject.h"
#include "support/RecordingInteraction.h"
#include "support/OpenedShapefile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

namespace {

// A 10 x 10 grid of two layers, cells of 10 x 10, with a river and a drain package.
class RiverDrainDataTools : public RiverDrainProject
{
protected:
    RiverDrainDataTools() : RiverDrainProject(1) {}
    QString path(const QString& name) const { return project.folder.filePath(name); }
    // A file that cannot be opened reads as empty, so a missing export fails the comparison with
    // the expected text.
    QByteArray readFile(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Opened without the Text flag, so line ends reach the disk as given on each platform. The
    // file is closed when the helper returns, before an import reads it.
    void writeFile(const QString& name, const QByteArray& text) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // A 10 x 10 matrix with the given values (2-D index) and fill elsewhere.
    void writeMatrix(const QString& name, const QMap<int, double>& values, double fill = 0.0) const
    {
        // Seventeen significant digits let a double such as the no-value marker read back as
        // exactly the same number, which a comparison with that marker needs.
        QByteArray text = "10 10\n";
        for (int i = 0; i < 100; ++i)
            text += QByteArray::number(values.value(i, fill), 'g', 17) + ((i % 10 == 9) ? "\n" : " ");
        writeFile(name, text);
    }
    // The request carries format code 0 for a matrix, then the variable, the operation and the
    // window from row 1, column 1 to row 10, column 10, counted from 1. Variable numbers here are
    // not the field numbers of ModifyData: for the river, 1 is conductance, 2 stage and 3 the
    // riverbed bottom.
    bool importMatrix(ZModflowListPackageBase& package, const QString& name, int variable, int operation)
    {
        return package.dataExchange()->ImportData({path(name), 0, variable, operation, 1, 1, 10, 10, 0, 0, false, 0,
                                                   "ALL", {}});
    }

};

TEST_F(RiverDrainDataTools, CellFilesAreWrittenByteForByteAndReadBack)
{
    // Each field gets a different value, so a swapped column would show. Condfact and conc are set
    // although the file has no place for them, to prove that they come back as defaults.
    ZModflowRIVCell first = reach(1, 2, 3, 10.5, 1e-20, -4.25);
    first.RiverbedSedimentThickness = 0.8;
    first.density = 1025;
    first.parameterNumber = 7;
    first.Condfact = 3.0;
    first.conc[0] = 12.0;
    riv->m_Cells = {first, reach(0, 9, 9, 1.0 / 3.0, 250, 0)};
    const ZObjectData::FilterFormatList imports = riv->getImportFormats();
    ASSERT_EQ(imports.size(), 4);
    EXPECT_EQ(imports.at(0).kind, ExchangeFormat::AllCells);
    EXPECT_EQ(imports.at(0).subject, "River Cells");
    EXPECT_EQ(imports.at(0).patterns, "*.RIVCells");
    EXPECT_EQ(imports.at(1).kind, ExchangeFormat::LayerCells);
    EXPECT_EQ(imports.at(1).patterns, "*") << "a layer's cells are read from any file";
    // Code 101 stands for the current layer's cells and 100 for those of the whole grid; the
    // export and import calls below take the same codes.
    EXPECT_EQ(imports.at(1).code, 101);
    EXPECT_EQ(drn->getImportFormats().at(1).subject, "Drain Cells");
    EXPECT_EQ(drn->getImportFormats().at(1).patterns, "*.DRNCells");
    EXPECT_EQ(riv->getImportVariables().at(0).first, "Rivers");
    EXPECT_EQ(drn->getImportVariables().at(4).second, "pn");
    // Positions are written counted from 1, so layer 1, row 2, column 3 becomes "2 3 4". Only the
    // first record line carries the column names; the following one ends in a bare blank, and the
    // comparison covers that blank and the CR LF line ends.
    ASSERT_TRUE(riv->exportToFile(path("all.RIVCells"), 100, 0, {}));
    EXPECT_EQ(readFile("all.RIVCells"),
              QByteArray("#RiverCells -- Exported from Gravale\r\n1.0 -- file version\r\n"
                         "2 -- number of river cell instances\r\n"
                         "2 3 4 10.5 1E-20 -4.25 0.8 1025 7 -- Layer Row Column Stage Conductance "
                         "RiverbedBottomElevation RiverbedSedimentThickness WaterDensity ParameterNumber\r\n"
                         "1 10 10 0.333333333333333 250 0 0 0 0 \r\n"));
    model.grid().currentLayer = 1;
    ASSERT_TRUE(riv->exportToFile(path("none.RIVCells"), 101, 0, {}));
    // An empty list still exports with success and writes the three heading lines with a count of
    // 0. It also leaves m_Cells empty, so the records found after the import below can only come
    // from the file.
    riv->m_Cells = {};
    ASSERT_TRUE(riv->exportToFile(path("empty.RIVCells"), 100, 0, {}));
    EXPECT_EQ(readFile("empty.RIVCells"), QByteArray("#RiverCells -- Exported from Gravale\r\n1.0 -- file version\r\n"
                                                     "0 -- number of river cell instances\r\n"));

    ASSERT_TRUE(riv->dataExchange()->ImportData({path("all.RIVCells"), 100, 0, 0, 1, 1, 10, 10, 0, 0, false, 0, "ALL",
                                                 {}}));
    ASSERT_EQ(riv->m_Cells.size(), 2);
    const ZModflowRIVCell& back = riv->m_Cells.at(0);
    EXPECT_EQ(back.Layer, 1);
    EXPECT_EQ(back.Row, 2);
    EXPECT_EQ(back.Column, 3);
    EXPECT_EQ(back.Cond, 1e-20);
    EXPECT_EQ(back.Rbot, -4.25);
    EXPECT_EQ(back.RiverbedSedimentThickness, 0.8);
    EXPECT_EQ(back.density, 1025);
    EXPECT_EQ(back.parameterNumber, 7);
    EXPECT_EQ(back.Condfact, 1.0) << "the factor is not in the file";
    EXPECT_EQ(back.conc.at(0), ModflowCell::NoValue) << "nor are the concentrations";
    // The index is not in the file; it follows from the position counted from 0: layer 1 * 100
    // cells + row 2 * 10 + column 3 = 123.
    EXPECT_EQ(back.cellindex3D, 100 + 2 * 10 + 3);
    EXPECT_EQ(riv->m_Cells.at(1).Stage, 0.333333333333333) << "15 significant digits";

    // The other package's file is refused and changes nothing.
    drn->m_Cells = {drain(0, 1, 1, 5, 2, 12)};
    ASSERT_TRUE(drn->exportToFile(path("d.DRNCells"), 100, 0, {}));
    EXPECT_EQ(readFile("d.DRNCells"),
              QByteArray("#DrainCells -- Exported from Gravale\r\n1.0 -- file version\r\n"
                         "1 -- number of drain cell instances\r\n"
                         "1 2 2 5 2 0 12 -- Layer Row Column DrainElevation Conductance DrainBottomElevation "
                         "ParameterNumber\r\n"));
    // Messages collected so far are dropped, so that the refusal looked for next must come from
    // this import.
    recorder.messages.clear();
    EXPECT_FALSE(riv->dataExchange()->ImportData({path("d.DRNCells"), 100, 0, 0, 1, 1, 10, 10, 0, 0, false, 0, "ALL",
                                                  {}}));
    EXPECT_TRUE(recorder.messages.join('|').contains("The file does not contain river data."))
        << recorder.messages.join('|').toStdString();
    // The river list still holds the two records read earlier: a refused file must not empty or
    // shorten the list.
    EXPECT_EQ(riv->m_Cells.size(), 2);
    EXPECT_FALSE(drn->dataExchange()->ImportData({path("all.RIVCells"), 100, 0, 0, 1, 1, 10, 10, 0, 0, false, 0,
                                                  "ALL", {}}));
    EXPECT_TRUE(recorder.messages.join('|').contains("The file does not contain drain data."));

    // The current layer's form replaces that layer only; a drain line of six fields is skipped.
    writeFile("layer.DRNCells", "# drains\r\n#draincells\r\n1.0\r\n3\r\n"
                                "1,3,3 7 1 0 4\r\n1 4 4 7 1 0\r\n2 5 5 1 1 1 1\r\n");
    // The file's other lines test the reader's tolerance: a remark precedes the signature, the
    // signature is in lower case, and commas mix with blanks. Of the three records, "1 4 4 7 1 0"
    // is one field short and "2 5 5 1 1 1 1" belongs to the other layer, so only "1,3,3 7 1 0 4"
    // is taken.
    model.grid().currentLayer = 0;
    drn->m_Cells = {drain(0, 0, 0, 1, 1), drain(1, 8, 8, 1, 1)};
    ASSERT_TRUE(drn->dataExchange()->ImportData({path("layer.DRNCells"), 101, 0, 0, 1, 1, 10, 10, 0, 0, false, 0,
                                                 "ALL", {}}));
    // The current layer's old drain is gone, the other layer's drain moves to the front and the
    // new one follows it. Row 3 of the file is row 2 in the record.
    ASSERT_EQ(drn->m_Cells.size(), 2);
    EXPECT_EQ(drn->m_Cells.at(0).Layer, 1) << "the other layer's drain stays";
    EXPECT_EQ(drn->m_Cells.at(1).Row, 2);
    EXPECT_EQ(drn->m_Cells.at(1).parameterNumber, 4);
}

TEST_F(RiverDrainDataTools, MatrixValuesCombineInTheCurrentLayerAndCreateReaches)
{
    model.grid().currentLayer = 1;
    // Conductance and parameter are the values expected after the import. Each drain starts with
    // conductance 4 and parameter number 6, so the field that is not imported must keep that
    // number.
    struct Case {
        int variable;
        double value;
        double conductance;
        int parameter;
    };
    // Replace on the drain: conductances of 0 or less become 1e-20, parameter numbers 0 ... 10000.
    for (const Case& c : {Case{1, -3, 1e-20, 6}, Case{1, 0, 1e-20, 6}, Case{1, 2.5, 2.5, 6}, Case{4, 12345, 4, 10000},
                          Case{4, -2, 4, 0}, Case{4, 7.9, 4, 7}}) {
        // The second drain sits in the same row and column one layer up, with conductance 0. It
        // would turn into 1e-20 if the limit were applied outside the current layer.
        drn->m_Cells = {drain(1, 2, 3, 1, 4, 6), drain(0, 2, 3, 1, 0, 6)};
        // Index 23 is row 2, column 3, the drain's cell; the other entries hold the no-value
        // marker. Operation 0 replaces, and a parameter number loses its fraction, so 7.9 gives 7,
        // while 12345 is cut to 10000 and -2 raised to 0.
        writeMatrix("d.2DMatrix", {{23, c.value}}, ModflowCell::NoValue);
        ASSERT_TRUE(importMatrix(*drn, "d.2DMatrix", c.variable, 0));
        EXPECT_EQ(drn->m_Cells.at(0).Cond, c.conductance) << c.variable << " " << c.value;
        EXPECT_EQ(drn->m_Cells.at(0).parameterNumber, c.parameter) << c.variable << " " << c.value;
        EXPECT_EQ(drn->m_Cells.at(1).Cond, 0) << "a drain of another layer keeps its value";
    }

    // Create: a cell at every non-zero entry of the current layer, conductance 1e-20.
    riv->m_Cells = {reach(1, 3, 4, 1, 9, 0)};
    // The one non-zero entry, at index 34, meets the cell that already has a reach. Creating does
    // not merge or overwrite: the old reach stays at position 0 and the new one is appended with
    // stage 7.
    writeMatrix("r.2DMatrix", {{3 * 10 + 4, 7}});
    ASSERT_TRUE(importMatrix(*riv, "r.2DMatrix", 2, 9));
    ASSERT_EQ(riv->m_Cells.size(), 2) << "the existing reach gets one more instance";
    const ZModflowRIVCell& created = riv->m_Cells.at(1);
    EXPECT_EQ(created.Layer, 1);
    EXPECT_EQ(created.Row, 3);
    EXPECT_EQ(created.Column, 4);
    EXPECT_EQ(created.Stage, 7);
    EXPECT_EQ(created.Cond, 1e-20);
    EXPECT_EQ(created.Condfact, 1.0);

    // Entries the file leaves unset create nothing: a matrix of part of the grid.
    riv->m_Cells.clear();
    // The heading gives columns before rows, so "10 1" is a single row of ten values. The
    // request's window matches it with row 1 to 1 and column 1 to 10; the other nine rows get no
    // value from the file, and the zeros in the first row create nothing either.
    writeFile("short.2DMatrix", "10 1\n0 0 0 0 0 0 0 0 0 5\n");
    ASSERT_TRUE(riv->dataExchange()->ImportData({path("short.2DMatrix"), 0, 2, 9, 1, 1, 1, 10, 0, 0, false, 0, "ALL",
                                                 {}}));
    ASSERT_EQ(riv->m_Cells.size(), 1) << "only the value the file gave makes a reach";
    EXPECT_EQ(riv->m_Cells.at(0).Stage, 5);
    EXPECT_EQ(riv->m_Cells.at(0).Column, 9);

    // Divide by 0 leaves the value; Power works on the river's riverbed bottom.
    riv->m_Cells = {reach(1, 0, 0, 1, 16, 4)};
    // Operation 4 divides. The matrix holds 0 at the reach's cell, and the conductance of 16 must
    // neither become infinite nor fall to the 1e-20 floor.
    writeMatrix("z.2DMatrix", {{0, 0}});
    ASSERT_TRUE(importMatrix(*riv, "z.2DMatrix", 1, 4));
    EXPECT_EQ(riv->m_Cells.at(0).Cond, 16);
    // Operation 8 raises to a power: the riverbed bottom 4 to the power 0.5 gives 2. The zeros
    // elsewhere have no effect, as no other cell has a reach.
    writeMatrix("p.2DMatrix", {{0, 0.5}});
    ASSERT_TRUE(importMatrix(*riv, "p.2DMatrix", 3, 8));
    EXPECT_EQ(riv->m_Cells.at(0).Rbot, 2);
}

TEST_F(RiverDrainDataTools, CellsShapefileHoldsTheCurrentLayerWithAProjectionOnlyWhenGeographic)
{
    model.grid().currentLayer = 1;
    model.packageSet().editingData = riv;
    ZModflowRIVCell exported = reach(1, 2, 3, 10, 6, 4);
    exported.Condfact = 3;
    exported.RiverbedSedimentThickness = 0.5;
    exported.parameterNumber = 2;
    // The first reach is in layer 0 and must be left out while layer 1 is current, which leaves a
    // single feature.
    riv->m_Cells = {reach(0, 0, 0, 1, 1, 0), exported};
    // GDAL finds no shapefile driver until its drivers are registered, so this comes before the
    // files are opened.
    GDALAllRegister();
    // The names are compared as an ordered list, so a field added, dropped or moved fails the
    // test. They also fit the ten characters that a shapefile's attribute table allows for a name.
    const QStringList expectedFields[] = {
        {"ID", "Layer", "Row", "Column", "Stage", "Condfact", "Cond", "Rbot", "RbThick", "density", "pn"},
        {"ID", "Layer", "Row", "Column", "Elevation", "Condfact", "Cond", "DbElev", "pn"}};
    // The projection file is expected for id 0 and not for id 1. The id is part of the file name,
    // so a .prj written in one pass cannot be mistaken for the other's.
    for (const int coordinateSystem : {1, 0}) {
        session.coordinateSystemId = coordinateSystem;
        const QString file = path(QStringLiteral("rivers%1.shp").arg(coordinateSystem));
        riv->ExportToShapefile(file);
        // The id goes back to 1 right after the export, so the drain export after the loop does
        // not run with the 0 of the last pass.
        session.coordinateSystemId = 1;
        EXPECT_EQ(QFileInfo::exists(path(QStringLiteral("rivers%1.prj").arg(coordinateSystem))), coordinateSystem == 0);

        const OpenedShapefile shapefile(file);
        OGRLayer* layer = shapefile.layer();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(shapefileFieldNames(layer), expectedFields[0]);
        ASSERT_EQ(layer->GetFeatureCount(), 1);
        OGRFeature* feature = layer->GetNextFeature();
        // The ID is 2 although the file holds one feature: it matches the reach's place in the
        // whole list, counted from 1, and not its place among the exported ones. Row 2 likewise
        // appears as 3.
        EXPECT_EQ(feature->GetFieldAsInteger("ID"), 2);
        EXPECT_EQ(feature->GetFieldAsInteger("Row"), 3);
        EXPECT_EQ(feature->GetFieldAsDouble("Condfact"), 3);
        EXPECT_EQ(feature->GetFieldAsDouble("RbThick"), 0.5);
        EXPECT_EQ(feature->GetFieldAsInteger("pn"), 2);
        // GetNextFeature hands ownership to the caller, so the feature has to be destroyed here,
        // while the shapefile is still open.
        OGRFeature::DestroyFeature(feature);
    }

    model.packageSet().editingData = drn;
    // The drain is put in layer 1 because that layer is still current from the start of the test;
    // in layer 0 the file would have no feature.
    drn->m_Cells = {drain(1, 4, 4, 3, 2, 5)};
    drn->ExportToShapefile(path("drains.shp"));
    const OpenedShapefile shapefile(path("drains.shp"));
    OGRLayer* layer = shapefile.layer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(shapefileFieldNames(layer), expectedFields[1]);
    EXPECT_EQ(layer->GetFeatureCount(), 1);
}

}  // namespace
