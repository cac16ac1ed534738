/*
 * Exports small grids of known values in each format code and compares the written text line by
 * line. A test builds its grid first, because that creates the contour, then fills its layers and
 * calls the helper that exports to a temporary folder and reads the file back. The helper keeps
 * the export's return value apart from the text, so success and content can be checked separately.
 */
#include "ContourGridModel.h"

#include "support/TestSupport.h"

#include <QStringList>

#include <cmath>

namespace {

class ContourExportTest : public ContourGridModel
{
protected:
    QString exported(int format, const QList<double>& options = {})
    {
        // The path depends on the format alone, so a second export of the same format within a
        // test goes to the same file.
        const QString file = folder.filePath(QString("export_%1.txt").arg(format));
        result = contour->ExportData(file, format, QString(), options);
        return QString::fromLatin1(testsupport::readWholeFile(file));
    }
    QStringList lines(const QString& text) const
    {
        // A non-fatal check, since the fatal ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(text.isEmpty() || text.endsWith("\r\n"));
        QStringList list = text.split("\r\n");
        // Text ending in a line break splits into one extra empty piece, as does empty text;
        // dropping it makes the size the number of real lines, 0 for an empty file.
        list.removeLast();
        return list;
    }
    bool result = false;
};

TEST_F(ContourExportTest, MatrixOfASmallGrid)
{
    makeGrid(3, 2, 1, 10);
    contour->layers[0] = countingValues(6);
    EXPECT_EQ(exported(0), "#2DMATRIX -- Exported from Gravale\r\n3 2 -- NCOL NROW\r\n1 2 3 \r\n4 5 6 \r\n");
    EXPECT_TRUE(result);
}

TEST_F(ContourExportTest, WeightedMatrixDividesByTheSumOfValuedCells)
{
    makeGrid(3, 2, 1, 10);
    contour->layers[0] = countingValues(6);
    QStringList text = lines(exported(7));
    ASSERT_EQ(text.size(), 4);
    // The values add up to 21, so the first row is 1/21, 2/21 and 3/21.
    EXPECT_EQ(text[2], "0.0476190476190476 0.0952380952380952 0.142857142857143 ");
    // A cell without value keeps its marker and leaves the others' weights alone.
    contour->layers[0] = {1, 2, 3, 4, 5, ZModflowContour::kNoCellValue};
    text = lines(exported(7));
    // Without the sixth cell the sum is 15: 1/15, 2/15 and 3/15.
    EXPECT_EQ(text[2], "0.0666666666666667 0.133333333333333 0.2 ");
    EXPECT_EQ(text[3], "0.266666666666667 0.333333333333333 -1E+20 ");
}

TEST_F(ContourExportTest, UniformLayerIsOneConstantLine)
{
    makeGrid(3, 2, 1, 10);
    contour->layers[0] = {5, 5, 5, 5, 5, 5};
    EXPECT_EQ(exported(1), "#2DMODFLOWARRAY -- Exported from Gravale\r\n3,2 -- NCOL NROW\r\nCONSTANT   5  \r\n");
}

TEST_F(ContourExportTest, AllLayersAreWrittenAndTheShownLayerKept)
{
    makeGrid(3, 2, 2, 10);
    contour->layers[0] = {5, 5, 5, 5, 5, 5};
    contour->layers[1] = countingValues(6);
    // The second layer is the shown one; the export has to pass through the first layer too and
    // still leave the layer index and its values as they were.
    contour->layer = 1;
    const QStringList text = lines(exported(2));
    ASSERT_GE(text.size(), 6);
    EXPECT_EQ(text[0], "#3DMODFLOWARRAY -- Exported from Gravale");
    EXPECT_EQ(text[1], "3,2,2 -- NCOL NROW NLAY ");
    EXPECT_EQ(text[2], "CONSTANT   5  ");
    EXPECT_EQ(text[3], "INTERNAL 1 (FREE) -1 ");
    EXPECT_EQ(contour->layer, 1);
    EXPECT_EQ(contour->Result2D, countingValues(6));
}

TEST_F(ContourExportTest, SurferGridRunsOverValuedCellsAndBlanksTheOthers)
{
    makeGrid(10, 10, 1, 100);
    QList<double> values = countingValues(100);
    values[0] = ZModflowContour::kNoCellValue;
    contour->layers[0] = values;
    contour->getExportFormats();
    const QStringList text = lines(exported(3));
    // Five header lines and ten grid rows.
    ASSERT_EQ(text.size(), 15);
    EXPECT_EQ(text[0], "DSAA");
    EXPECT_EQ(text[1], "10 10");
    // The extent runs between the outer cell centres: half a cell, 50, in from the edges at 0 and
    // 1000.
    EXPECT_EQ(text[2], "50 950");
    EXPECT_EQ(text[3], "50 950");
    // The cell that held 1 has no value, so the range starts at 2.
    EXPECT_EQ(text[4], "2 100");
    // Rows are written from the bottom up, so the grid's last row comes first and its top row,
    // with the blanked cell, last.
    EXPECT_EQ(text[5], "91 92 93 94 95 96 97 98 99 100 ");
    EXPECT_TRUE(text[14].startsWith("1.70141e+38 2 3 ")) << text[14].toStdString();
}

TEST_F(ContourExportTest, SurferGridIsOfferedOnlyForUniformGrids)
{
    makeGrid(3, 2, 1, 10);
    // Asks for the list anew on each call, so that the changed column width below is taken into
    // account.
    auto offers = [this](int format) {
        for (const ExchangeFormat& offered : contour->getExportFormats())
            if (offered.code == format)
                return true;
        return false;
    };
    EXPECT_TRUE(offers(3));
    EXPECT_TRUE(offers(5));
    // This code is not on offer, yet the export accepts it when called directly, as the weighted
    // matrix test does.
    EXPECT_FALSE(offers(7));
    dis->DELR[1] = 20;
    EXPECT_FALSE(offers(3));
}

TEST_F(ContourExportTest, RasterOfALayerWithoutValuesIsBlank)
{
    makeGrid(3, 2, 1, 10);
    contour->layers[0] = QList<double>{-1e20, -1e20, -1e20, -1e20, -1e20, -1e20};
    const QStringList text = lines(exported(4, {4, 2, 3, 0, 30, 0, 20, 0}));
    ASSERT_EQ(text.size(), 9);
    EXPECT_EQ(text[0], "NCOLS 4");
    // The x range of 0 to 30 over 4 columns gives 30 / 4 = 7.5.
    EXPECT_EQ(text[4], "DX 7.5");
    EXPECT_EQ(text[6], "NODATA_value -1E20");
    EXPECT_EQ(text[7], "-1E20 -1E20 -1E20 -1E20 ");
    EXPECT_EQ(text[8], "-1E20 -1E20 -1E20 -1E20 ");
}

TEST_F(ContourExportTest, RasterInterpolatesAndMasksOutsideTheModel)
{
    makeGrid(3, 2, 1, 10);
    contour->layers[0] = {7, 7, 7, 7, 7, 7};
    dis->modelCorners = {ZPoint2D(0, 0), ZPoint2D(30, 0), ZPoint2D(30, 20), ZPoint2D(0, 20)};
    // Two raster rows over y 0 to 40: the upper one lies beyond the model.
    QStringList text = lines(exported(4, {0, 2, 3, 0, 30, 0, 40, 1}));
    ASSERT_EQ(text.size(), 9);
    // A column count of 0 in the options falls back to 100.
    EXPECT_EQ(text[0], "NCOLS 100");
    EXPECT_EQ(text[7].count("-1E20 "), 100);
    EXPECT_EQ(text[8].count("7 "), 100);
    // Options that stop before the extent leave the file empty, and the export still reports
    // success.
    text = lines(exported(4, {0, 2, 3}));
    EXPECT_TRUE(result);
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(ContourExportTest, ExportDialogOptionsReachTheRaster)
{
    makeGrid(3, 2, 1, 10);
    contour->layers[0] = countingValues(6);
    const QString file = folder.filePath("dialog.asc");
    ASSERT_TRUE(contour->exportToFile(file, 4, 0, {2, 1, 3, 0, 30, 0, 20, 0, 1}));
    const QStringList text = lines(QString::fromLatin1(testsupport::readWholeFile(file)));
    ASSERT_EQ(text.size(), 8);
    EXPECT_EQ(text[0], "NCOLS 2");
    EXPECT_EQ(text[1], "NROWS 1");
    // Each value is followed by a blank, so two blanks mean two values.
    EXPECT_EQ(text[7].count(' '), 2);
    EXPECT_FALSE(text[7].contains("-1E20"));
}

TEST_F(ContourExportTest, CsvListsCellCentres)
{
    makeGrid(3, 2, 1, 10);
    contour->layers[0] = countingValues(6);
    const QStringList text = lines(exported(5));
    ASSERT_EQ(text.size(), 7);
    EXPECT_EQ(text[0], "#CSV");
    // Row 0 is at the top, so the first cell's centre is at y 15 of 20, and the last cell's at y
    // 5.
    EXPECT_EQ(text[1], "5, 15, 1");
    EXPECT_EQ(text[6], "25, 5, 6");
}

TEST_F(ContourExportTest, CsvOfAGeographicProjectListsLongitudeAndLatitude)
{
    makeGrid(3, 2, 1, 10);
    contour->layers[0] = countingValues(6);
    session.coordinateSystemId = 0;
    const QStringList text = lines(exported(5));
    ASSERT_EQ(text.size(), 7);
    const QStringList first = text[1].split(", ");
    ASSERT_EQ(first.size(), 3);
    // On the WGS 84 ellipsoid near the origin of the map's Mercator, 5 m east is 5 / a radians
    // of longitude and 15 m north 15 / (a (1 - e^2)) radians of latitude.
    const double a = 6378137.0, e2 = 0.00669437999014, degrees = 180.0 / M_PI;
    EXPECT_NEAR(first[0].toDouble(), 5 / a * degrees, 1e-12);
    // The latitude formula is a linear approximation at the equator, and has a wider tolerance
    // than the longitude.
    EXPECT_NEAR(first[1].toDouble(), 15 / (a * (1 - e2)) * degrees, 1e-11);
    EXPECT_EQ(first[2], "1");
}

TEST_F(ContourExportTest, UnknownFormatWritesAnEmptyFileAndFails)
{
    makeGrid(3, 2, 1, 10);
    contour->layers[0] = countingValues(6);
    EXPECT_TRUE(exported(6).isEmpty());
    EXPECT_FALSE(result);
    // The folder does not exist, so the file cannot be opened.
    EXPECT_FALSE(contour->ExportData(folder.filePath("missing/x.txt"), 0, QString(), {}));
    // One message in all: the unknown format above failed without adding any.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first(), "Could not open the selected file for writing.\n");
}

}  // namespace
