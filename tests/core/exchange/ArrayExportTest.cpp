/*
 * Checks what a package writes when its array or its cells are exported. Most tests build an
 * ExchangeProject, set the values of the current layer, export to a temporary file and compare the
 * text, often byte for byte. Layers other than the current one come from the model's data store.
 * The raster and shapefile tests also open their output with GDAL, which shows that another reader
 * agrees on size, position and attributes. A last group covers the projection file written beside
 * a raster.
 */
#include "core/exchange/ArrayExchangeWriting.h"
#include "core/exchange/ExchangeProject.h"

#include <QByteArrayList>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>
#include <gtest/gtest.h>

namespace {

using ArrayExchange::RasterOptions;

// Splitting at the line feed alone leaves the carriage return on each line, so the expected
// strings can check it. The empty piece after the final line feed is dropped, but blank lines
// elsewhere are kept and would show up in the counts.
QByteArrayList linesOf(const QByteArray& text)
{
    QByteArrayList lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Formats an expected number with 15 significant digits, the precision the weighted matrix is
// compared at: 1/21 gives 0.0476190476190476.
QByteArray g15(double value)
{
    return QByteArray::fromStdString(QString::asprintf("%.15G", value).toStdString());
}

// Names the nine positions of the option list, whose order is fixed. In these tests area 0 writes
// every point, 1 masks points outside the grid and 2 masks inactive cells as well.
QList<double> rasterOptions(int columns, int rows, int neighbours, double xmin, double xmax, double ymin, double ymax,
                            int area, int exclude)
{
    return {double(columns), double(rows), double(neighbours), xmin, xmax, ymin, ymax, double(area), double(exclude)};
}

TEST(ArrayExport, MatrixLayoutEndsEveryLineWithCrLf)
{
    ExchangeProject project(3, 2, 1);
    project.package->setCurrentValues(sequence(6));
    // The size line gives columns before rows, and each value is followed by a space, the last one
    // in a row included.
    EXPECT_EQ(project.exported(ArrayExchange::Matrix2D),
              QByteArray("#2DMATRIX -- MDT_HK; Exported from Gravale\r\n3 2 -- NCOL NROW\r\n1 2 3 \r\n4 5 6 \r\n"));
}

TEST(ArrayExport, WeightedMatrixDividesByTheSumOfTheValuesWithData)
{
    ExchangeProject project(3, 2, 1);
    project.package->setCurrentValues(sequence(6));
    QByteArrayList lines = linesOf(project.exported(ArrayExchange::WeightedMatrix2D));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines.at(0), "#2DMATRIX -- MDT_HK; Exported from Gravale\r");
    // The values 1 to 6 sum to 21.
    EXPECT_EQ(lines.at(2), g15(1.0 / 21) + " " + g15(2.0 / 21) + " " + g15(3.0 / 21) + " \r");

    // The no-data value neither counts in the sum nor changes.
    project.package->setCurrentValues({1, 3, ArrayExchange::noData, 0, 0, 0});
    lines = linesOf(project.exported(ArrayExchange::WeightedMatrix2D));
    // The sum is 1 + 3 = 4, which gives 0.25 and 0.75. Had the no-data value been counted, the sum
    // would be about -1E20 and both weights would vanish.
    EXPECT_EQ(lines.at(2), "0.25 0.75 -1E+20 \r");

    // A layer summing to 0 is written unchanged.
    project.package->setCurrentValues({1, -1, 2, -2, 0, 0});
    lines = linesOf(project.exported(ArrayExchange::WeightedMatrix2D));
    // 1 - 1 + 2 - 2 is 0, and dividing by it would give no usable weights.
    EXPECT_EQ(lines.at(2), "1 -1 2 \r");
}

TEST(ArrayExport, ModflowArrayOfEqualValuesIsOneConstantLine)
{
    ExchangeProject project(3, 2, 1);
    project.package->setCurrentValues({2.5, 2.5, 2.5, 2.5, 2.5, 2.5});
    EXPECT_EQ(project.exported(ArrayExchange::ModflowArray2D),
              QByteArray("#2DMODFLOWARRAY -- MDT_HK; Exported from Gravale\r\n3,2 -- NCOL NROW\r\nCONSTANT   2.5  \r\n"));
}

TEST(ArrayExport, ModflowArrayRowsBreakAfterTheValuesPerLine)
{
    struct Case { int ncol; int nrow; QList<int> counts; };
    // With this wrap option a line holds up to 20 values, and each grid row starts on a new line.
    // A row of 45 values breaks into 20, 20 and 5, and two rows of 40 give four lines of 20.
    const Case cases[] = {{45, 1, {20, 20, 5}}, {40, 2, {20, 20, 20, 20}}, {1, 3, {1, 1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ncol);
        ExchangeProject project(c.ncol, c.nrow, 1);
        project.model->setWrapOption(2);
        project.package->setCurrentValues(sequence(c.ncol * c.nrow));
        const QByteArrayList lines = linesOf(project.exported(ArrayExchange::ModflowArray2D));
        ASSERT_EQ(lines.size(), 3 + c.counts.size());
        EXPECT_EQ(lines.at(2), "INTERNAL 1 (FREE) -1 \r");
        // Three lines come first: the marker, the size and the control line. Calling simplified
        // removes the trailing space and carriage return, which would otherwise count as an extra
        // value.
        for (int i = 0; i < c.counts.size(); ++i)
            EXPECT_EQ(lines.at(3 + i).simplified().split(' ').size(), c.counts.at(i)) << "line " << i;
    }
}

TEST(ArrayExport, ThreeDimensionalArrayTakesOtherLayersFromTheStoredRowsAndZeroForAMissingOne)
{
    ExchangeProject project(3, 2, 3);
    // Three sources meet here: layer 0 is taken from the values in memory, layer 2 from its stored
    // row, and layer 1 has neither and becomes a constant 0.
    project.model->grid().currentLayer = 0;
    project.package->setCurrentValues(sequence(6));
    ASSERT_TRUE(project.store("MDT_HK", 2, QList<double>{7, 7, 7, 7, 7, 7}));
    const QByteArrayList lines = linesOf(project.exported(ArrayExchange::ModflowArray3D));
    // Two heading lines, three for the first layer with its control line, and one constant line
    // for each of the other two.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines.at(0), "#3DMODFLOWARRAY -- MDT_HK; Exported from Gravale\r");
    EXPECT_EQ(lines.at(1), "3,2,3 -- NCOL NROW NLAY \r");
    EXPECT_EQ(lines.at(2), "INTERNAL 1 (FREE) -1 \r");
    EXPECT_EQ(lines.at(3), "1 2 3 \r");
    EXPECT_EQ(lines.at(4), "4 5 6 \r");
    EXPECT_EQ(lines.at(5), "CONSTANT   0  \r");
    EXPECT_EQ(lines.at(6), "CONSTANT   7  \r");
}

TEST(ArrayExport, SurferGridWritesTheBottomRowFirstAndLeavesNoDataOutOfTheRange)
{
    ExchangeProject project(3, 2, 1);
    project.package->setCurrentValues({1, 2, 3, 4, ArrayExchange::noData, 6});
    // After the size come the ranges of x, y and z. The x and y ranges run between cell centres, 5
    // to 25 and 5 to 15, not between the outer edges. The z range is 1 to 6, because the no-data
    // value would otherwise be its minimum. The southern row 4, no data, 6 precedes the northern
    // one.
    EXPECT_EQ(project.exported(ArrayExchange::SurferGrid),
              QByteArray("DSAA\r\n3 2\r\n5 25\r\n5 15\r\n1 6\r\n4 -1e+20 6 \r\n1 2 3 \r\n"));
}

TEST(ArrayExport, CsvListsEveryCellCentreInCartesianCoordinates)
{
    ExchangeProject project(3, 2, 1);
    project.package->setCurrentValues(sequence(6, 0.5));
    const QByteArrayList lines = linesOf(project.exported(ArrayExchange::PointCsv));
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines.at(0), "#CSV -- MDT_HK; Exported from Gravale\r");
    // The first cell is the north-west one, centred at 5, 15. The last is centred at 25, 5 and
    // holds 0.5 + 5 = 5.5.
    EXPECT_EQ(lines.at(1), "5, 15, 0.5\r");
    EXPECT_EQ(lines.at(6), "25, 5, 5.5\r");
}

TEST(ArrayExport, RasterNeedsNineOptionsAndAsksForThreeHalvesOfTheNeighbours)
{
    ExchangeProject project(3, 2, 1);
    project.package->setCurrentValues(sequence(6));
    // The list has eight entries, one short, and the export must refuse it.
    EXPECT_FALSE(project.package->ExportData(project.path("short.asc"), ArrayExchange::AsciiRaster, "MDT_HK",
                                             {10, 10, 5, 0, 30, 0, 20, 0}));
    RasterOptions options;
    // Column and row counts that are not positive fall back to 100.
    ASSERT_TRUE(RasterOptions::fromList({0, -3, 5, 0, 1, 0, 1, 0, 1}, options));
    EXPECT_EQ(options.columns, 100);
    EXPECT_EQ(options.rows, 100);
    // Whole-number arithmetic: 5 * 3 / 2 is 7, and for a single neighbour 1 * 3 / 2 stays 1.
    EXPECT_EQ(options.interpolatorNeighbours(), 7);
    ASSERT_TRUE(RasterOptions::fromList({1, 1, 1, 0, 1, 0, 1, 0, 1}, options));
    EXPECT_EQ(options.interpolatorNeighbours(), 1);
}

TEST(ArrayExport, RasterHeaderAndMaskedPoints)
{
    ExchangeProject project(3, 2, 1);
    project.package->setCurrentValues(sequence(6));
    // Six raster points of 10 m over the grid plus one column east of it.
    const QByteArrayList lines =
        linesOf(project.exported(ArrayExchange::AsciiRaster, rasterOptions(4, 2, 1, 0, 40, 0, 20, 1, 0)));
    // Seven header lines and two raster rows. The points lie at x = 5, 15, 25 and 35, and the last
    // is beyond the grid's eastern edge at 30, so area 1 masks it.
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines.at(0), "NCOLS 4\r");
    EXPECT_EQ(lines.at(1), "NROWS 2\r");
    EXPECT_EQ(lines.at(2), "XLLCORNER 0\r");
    EXPECT_EQ(lines.at(3), "YLLCORNER 0\r");
    EXPECT_EQ(lines.at(4), "DX 10\r");
    EXPECT_EQ(lines.at(5), "DY 10\r");
    EXPECT_EQ(lines.at(6), "NODATA_value -1E20\r");
    // With one neighbour each raster point on a cell centre takes that cell's value.
    EXPECT_EQ(lines.at(7), "1 2 3 -1E20 \r");
    EXPECT_EQ(lines.at(8), "4 5 6 -1E20 \r");

    // Area 2 also masks the inactive cells.
    ASSERT_TRUE(project.store("MDT_IBOUND", 0, {1, 0, 1, 1, 1, 1}));
    const QByteArrayList active =
        linesOf(project.exported(ArrayExchange::AsciiRaster, rasterOptions(3, 2, 1, 0, 30, 0, 20, 2, 1)));
    // The second cell of the top row has a 0 in the stored MDT_IBOUND array, so its point is
    // masked although it lies inside the grid.
    EXPECT_EQ(active.at(7), "1 -1E20 3 \r");
}

TEST(ArrayExport, RasterWithoutDataWritesTheNoDataValueInAreaAll)
{
    ExchangeProject project(3, 2, 1);
    project.package->setCurrentValues(QList<double>{-1E20, -1E20, -1E20, -1E20, -1E20, -1E20});
    const QByteArrayList lines =
        linesOf(project.exported(ArrayExchange::AsciiRaster, rasterOptions(2, 1, 3, 0, 30, 0, 20, 0, 0)));
    // Area 0 masks nothing, so the value goes through the number format and reads -1E+20, unlike
    // the fixed text -1E20 written for masked points.
    EXPECT_EQ(lines.at(7), "-1E+20 -1E+20 \r");
}

TEST(ArrayExport, RasterOpensInGdalWithItsSizeAndCorner)
{
    ExchangeProject project(3, 2, 1);
    project.package->setCurrentValues(sequence(6));
    const QString file = project.path("grid.asc");
    ASSERT_TRUE(project.package->ExportData(file, ArrayExchange::AsciiRaster, "MDT_HK",
                                            rasterOptions(6, 4, 3, 100, 130, 200, 220, 0, 0)));
    // Drivers must be registered before GDALOpen can recognise a format.
    GDALAllRegister();
    GDALDataset* dataset = static_cast<GDALDataset*>(GDALOpen(file.toUtf8().constData(), GA_ReadOnly));
    ASSERT_NE(dataset, nullptr);
    EXPECT_EQ(dataset->GetRasterXSize(), 6);
    EXPECT_EQ(dataset->GetRasterYSize(), 4);
    double transform[6] = {};
    ASSERT_EQ(dataset->GetGeoTransform(transform), CE_None);
    // The transform starts at the upper left corner, while the file header names the lower left
    // one. The top is therefore 220, a cell is 30 / 6 = 5 wide, and the row step is negative: -20
    // / 4 = -5.
    EXPECT_DOUBLE_EQ(transform[0], 100.0);
    EXPECT_DOUBLE_EQ(transform[1], 5.0);
    EXPECT_DOUBLE_EQ(transform[3], 220.0);
    EXPECT_DOUBLE_EQ(transform[5], -5.0);
    int hasNoData = 0;
    // Compared as float, because -1E20 read through a single-precision band differs from the
    // double in its last digits.
    EXPECT_FLOAT_EQ(float(dataset->GetRasterBand(1)->GetNoDataValue(&hasNoData)), -1E20f);
    EXPECT_TRUE(hasNoData);
    GDALClose(dataset);
}

TEST(ArrayExport, FormatListsFollowTheArrayAndTheGrid)
{
    ExchangeProject project(3, 2, 1);
    auto codes = [](const ZObjectData::FilterFormatList& list) {
        QList<int> result;
        for (const auto& entry : list)
            result << entry.code;
        return result;
    };
    EXPECT_EQ(codes(project.package->getExportFormats()), (QList<int>{0, 7, 1, 2, 3, 4, 5}));
    EXPECT_EQ(codes(project.package->getImportFormats()), (QList<int>{0, 1, 2, 3, 5, 4}));
    // Position and code differ in the import list: the entry at index 4 has code 5.
    EXPECT_EQ(project.package->getImportFormats().at(4).kind, ExchangeFormat::PointCsv);
    EXPECT_EQ(project.package->getImportFormats().at(4).patterns, "*.csv");
    // A two-dimensional array and one column of 20 m among columns of 10 m together take codes 2
    // and 3 out of both lists. Setting the coordinate system to 0 adds code 6 to the import list.
    project.package->setTwoDimensional(true);
    project.dis->DELR[1] = 20.0;
    EXPECT_EQ(codes(project.package->getExportFormats()), (QList<int>{0, 7, 1, 4, 5}));
    project.session.coordinateSystemId = 0;
    EXPECT_EQ(codes(project.package->getImportFormats()), (QList<int>{0, 1, 5, 4, 6}));
}

TEST(ArrayExport, UnwritableFileIsReportedAndUnknownFormatFails)
{
    ExchangeProject project(3, 2, 1);
    project.package->setCurrentValues(sequence(6));
    // The folder does not exist, so opening the file fails and exactly one message must be
    // reported. For the unknown format 42 just the false result is checked.
    EXPECT_FALSE(project.package->ExportData(project.path("missing/folder/x.txt"), ArrayExchange::Matrix2D, "k", {}));
    ASSERT_EQ(project.messages.size(), 1);
    EXPECT_EQ(project.messages.first(), "Could not open the selected file for writing.\n");
    EXPECT_FALSE(project.package->ExportData(project.path("x.txt"), 42, "k", {}));
}

}  // namespace

namespace {

TEST(CellShapefile, CellsOfTheCurrentLayerReadBackInOgr)
{
    ExchangeProject project(3, 2, 2);
    project.model->grid().currentLayer = 1;
    auto cellAt = [](int layer, int row, int column) {
        ModflowCell cell;
        cell.Layer = layer;
        cell.Row = row;
        cell.Column = column;
        return cell;
    };
    // The first cell is in layer 0 and must be left out, since the current layer is 1. That leaves
    // two features.
    project.package->setDisplayCells({cellAt(0, 0, 0), cellAt(1, 1, 2), cellAt(1, 0, 1)});
    const QString file = project.path("cells.shp");
    ASSERT_TRUE(project.package->ExportCellsToShapefile(file));
    EXPECT_FALSE(QFile::exists(project.path("cells.prj")));  // a Cartesian project has no projection

    GDALAllRegister();
    GDALDataset* dataset =
        static_cast<GDALDataset*>(GDALOpenEx(file.toUtf8().constData(), GDAL_OF_VECTOR, nullptr, nullptr, nullptr));
    ASSERT_NE(dataset, nullptr);
    OGRLayer* layer = dataset->GetLayer(0);
    ASSERT_NE(layer, nullptr);
    OGRFeatureDefn* definition = layer->GetLayerDefn();
    ASSERT_EQ(definition->GetFieldCount(), 4);
    const char* names[] = {"ID", "Layer", "Row", "Column"};
    for (int i = 0; i < 4; ++i)
        EXPECT_STREQ(definition->GetFieldDefn(i)->GetNameRef(), names[i]);
    ASSERT_EQ(layer->GetFeatureCount(), 2);
    // Counting features can move the layer's reading position, so it is set back before the first
    // feature is fetched.
    layer->ResetReading();
    OGRFeature* first = layer->GetNextFeature();
    // The cell with indices 1, 1, 2 is written with one-based layer, row and column. Its ID of 2
    // matches its place in the display list, with the skipped cell counted.
    EXPECT_EQ(first->GetFieldAsInteger("ID"), 2);
    EXPECT_EQ(first->GetFieldAsInteger("Layer"), 2);
    EXPECT_EQ(first->GetFieldAsInteger("Row"), 2);
    EXPECT_EQ(first->GetFieldAsInteger("Column"), 3);
    OGREnvelope envelope;
    first->GetGeometryRef()->getEnvelope(&envelope);
    // Column index 2 spans x from 20 to 30, and row index 1 is the southern row, with y from 0 to
    // 10.
    EXPECT_DOUBLE_EQ(envelope.MinX, 20.0);
    EXPECT_DOUBLE_EQ(envelope.MaxX, 30.0);
    EXPECT_DOUBLE_EQ(envelope.MinY, 0.0);
    EXPECT_DOUBLE_EQ(envelope.MaxY, 10.0);
    // The caller owns a feature returned by GetNextFeature. It is destroyed before the dataset
    // closes because it refers to the layer's definition.
    OGRFeature::DestroyFeature(first);
    GDALClose(dataset);
}

TEST(ArrayExportProjection, GeographicRasterGetsAWorldMercatorProjectionUnlessOneIsThere)
{
    ExchangeProject project(3, 2, 1);
    // This switches the project away from the Cartesian default, under which no projection file is
    // wanted.
    project.session.coordinateSystemId = 0;
    project.package->setCurrentValues(sequence(6));
    const QList<double> options = {3, 2, 1, 0, 30, 0, 20, 0, 0};
    ASSERT_TRUE(project.package->ExportData(project.path("map.asc"), ArrayExchange::AsciiRaster, "MDT_HK", options));
    const QByteArray prj = testsupport::readWholeFile(project.path("map.prj"));
    OGRSpatialReference reference;
    ASSERT_EQ(reference.importFromWkt(prj.constData()), OGRERR_NONE);
    EXPECT_TRUE(reference.IsProjected());
    // A projection file with the raster's base name is already there, and the export must leave
    // its content alone.
    testsupport::writeWholeFile(project.path("kept.prj"), "mine");
    ASSERT_TRUE(project.package->ExportData(project.path("kept.asc"), ArrayExchange::AsciiRaster, "MDT_HK", options));
    EXPECT_EQ(testsupport::readWholeFile(project.path("kept.prj")), QByteArray("mine"));
}

}  // namespace
