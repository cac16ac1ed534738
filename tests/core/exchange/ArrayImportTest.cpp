/*
 * Checks reading arrays and scattered points from files into a package. The fixture writes text to
 * a temporary file, imports it, then compares the values in memory, the rows in the model's data
 * store and the reported messages. Refused files must leave earlier values in place. Raster and
 * point readers are first tested directly on text streams, then through ImportData, which
 * interpolates onto the cells. Some tests create a second project for another data type, and these
 * call FollowUpImport after the import to update dependent data.
 */
#include "core/exchange/ArrayExchangeReading.h"
#include "core/model/DataImportRequest.h"
#include "core/model/PackageDataExchange.h"
#include "core/exchange/ArrayExchangeWriting.h"
#include "core/app/Preferences.h"
#include "core/exchange/ExchangeProject.h"

#include <QTextStream>

#include <gtest/gtest.h>

namespace {

using namespace ArrayExchange;

const QString matrixMessage = "The file format is invalid. The first line of the file must be #2DMATRIX\n"
                              "or must contains numbers of columns and rows.";

// Being an ExchangeProject itself, the fixture lets tests use package, model, stored and messages
// directly. GoogleTest constructs a new one for each test, so no values or messages carry over.
class ArrayImport : public ::testing::Test, public ExchangeProject
{
protected:
    ArrayImport() : ExchangeProject(3, 2, 2) { package->setCurrentValues(QList<double>{0, 0, 0, 0, 0, 0}); }

    // The defaults replace the present values and place the file's first value in the first cell.
    // The fixed 2 and 3 equal the fixture's row and column counts.
    bool import(const QByteArray& text, int format, int manipulation = 0, int startRow = 1, int startColumn = 1)
    {
        const QString file = writeText("import.txt", text);
        return package->ImportArrayFile(file, format, package->key(), manipulation, startRow, startColumn, 2, 3, "all");
    }
};

TEST_F(ArrayImport, MatrixValuesFillRowsAndAreStored)
{
    // All six values stand on one line yet fill two grid rows, so the size line decides the layout
    // and not the line breaks.
    ASSERT_TRUE(import("#2DMATRIX\n3 2\n1 2 3 4 5 6\n", Matrix2D));
    EXPECT_EQ(package->currentValues(), (QList<double>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(stored("MDT_HK", 0), package->currentValues());
    EXPECT_TRUE(package->isModified());
}

TEST_F(ArrayImport, MatrixWithoutMarkerMustStartWithItsSize)
{
    // The first line is neither the marker nor a pair of numbers, so the file is refused before
    // anything is stored or changed. The later import shows that text after the two numbers is
    // accepted.
    EXPECT_FALSE(import("# a comment\n3 2\n1 2 3 4 5 6\n", Matrix2D));
    EXPECT_EQ(messages, QStringList{matrixMessage});
    EXPECT_TRUE(stored("MDT_HK", 0).isEmpty());
    EXPECT_EQ(package->currentValues(), (QList<double>{0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(import("3 2 -- NCOL NROW\n1 2 3\n4 5 6\n", Matrix2D));
}

TEST_F(ArrayImport, StartRowZeroDropsTheFirstFileRow)
{
    // Start row 0 puts the first file row one above the grid, where it is dropped. File rows two
    // and three then land in grid rows one and two.
    ASSERT_TRUE(import("#2DMATRIX\n3 3\n1 2 3\n4 5 6\n7 8 9\n", Matrix2D, 0, 0));
    EXPECT_EQ(package->currentValues(), (QList<double>{4, 5, 6, 7, 8, 9}));
}

TEST_F(ArrayImport, ManipulationsCombineWithThePresentValues)
{
    struct Case { int code; double present; double read; double expected; };
    // Each case lists the code, the present value, the value read and the result. Codes 0 to 3
    // replace, add, subtract (2 - 3 = -1) and multiply. Code 4 divides, 6 / 3 = 2, but keeps the
    // present 6 when the file holds 0. Code 7 gives the mean 2.5, and code 8 raises to a power, 2
    // to the third being 8.
    const Case cases[] = {{0, 2, 3, 3}, {1, 2, 3, 5}, {2, 2, 3, -1}, {3, 2, 3, 6}, {4, 6, 3, 2}, {4, 6, 0, 6},
                          {5, 2, 3, 2}, {6, 2, 3, 3}, {7, 2, 3, 2.5}, {8, 2, 3, 8}, {9, 2, 3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        package->setCurrentValues({c.present, c.present, c.present, c.present, c.present, c.present});
        package->setModified(false);
        const QByteArray value = QByteArray::number(c.read);
        ASSERT_TRUE(import("#2DMATRIX\n1 1\n" + value + "\n", Matrix2D, c.code));
        EXPECT_EQ(package->currentValues().at(0), c.expected);
        // The file holds a single value, so the second cell must stay untouched.
        EXPECT_EQ(package->currentValues().at(1), c.present);
        // A successful import marks the package as modified even where the result equals the old
        // value, as in the division by 0.
        EXPECT_TRUE(package->isModified());
    }
}

TEST_F(ArrayImport, SurferRowsRunFromSouthToNorth)
{
    const QByteArray grid = "DSAA\n3 2\n5 25\n5 15\n1 6\n1 2 3\n4 5 6\n";
    ASSERT_TRUE(import(grid, SurferGrid));
    // The first file row is the southernmost and so becomes the last grid row: 4 5 6 ends up on
    // top.
    EXPECT_EQ(package->currentValues(), (QList<double>{4, 5, 6, 1, 2, 3}));
    EXPECT_FALSE(import("DSAB\n3 2\n", SurferGrid));
    EXPECT_EQ(messages.last(), surferFormatMessage());
}

TEST_F(ArrayImport, ModflowArrayNeedsItsMarkerAndReadableValues)
{
    ASSERT_TRUE(import("#2DMODFLOWARRAY\n3,2\nINTERNAL 1 (FREE) -1\n1 2 3\n4 5 6\n", ModflowArray2D));
    EXPECT_EQ(stored("MDT_HK", 0), (QList<double>{1, 2, 3, 4, 5, 6}));

    // Unlike the plain matrix, this format is refused without its marker line, even if the rest
    // can be read.
    EXPECT_FALSE(import("3,2\nCONSTANT 4\n", ModflowArray2D));
    EXPECT_EQ(messages.last(), modflowArray2DFormatMessage());

    // An unreadable block fails the import and stores nothing.
    const int before = messages.size();
    EXPECT_FALSE(import("#2DMODFLOWARRAY\n3,2\nINTERNAL 1 (FREE) -1\n1 2 x\n", ModflowArray2D));
    EXPECT_EQ(messages.size(), before + 1);
    // These are still the values from the first import in this test.
    EXPECT_EQ(stored("MDT_HK", 0), (QList<double>{1, 2, 3, 4, 5, 6}));
}

TEST_F(ArrayImport, ThreeDimensionalImportStoresEveryLayerItReads)
{
    model->grid().currentLayer = 1;
    package->setCurrentValues({9, 9, 9, 9, 9, 9});
    // Code 1 adds. In layer 1 the nines in memory become 9 + 1 = 10 up to 9 + 6 = 15, although
    // they were never stored. The file describes three layers while the model has two.
    const QByteArray text = "#3DMODFLOWARRAY\n3,2,3\nCONSTANT 1\nINTERNAL 1 (FREE) -1\n1 2 3 4 5 6\nCONSTANT 3\n";
    ASSERT_TRUE(import(text, ModflowArray3D, 1));
    // Layer 0 had no stored row: zeros plus the file; layer 1 is the loaded one.
    EXPECT_EQ(stored("MDT_HK", 0), (QList<double>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(stored("MDT_HK", 1), (QList<double>{10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(package->currentValues(), stored("MDT_HK", 1));
}

TEST_F(ArrayImport, IntegerArraysStoreWholeNumbersLikeTheirEditBuffers)
{
    ExchangeProject ibound(3, 2, 1, XEnum::MDT_IBOUND, false);
    ibound.package->setCurrentValues({1, 1, 1, 1, 1, 1});
    ibound.model->grid().currentLayerIBOUND = {1, 1, 1, 1, 1, 1};
    // The fractions tell truncation from rounding: 1.7 must become 1 and not 2, and -1.2 must
    // become -1 and not -2.
    const QString file = ibound.writeText("ibound.txt", "#2DMATRIX\n3 2\n1.7 -1.2 0 1 1 1\n");
    ASSERT_TRUE(ibound.package->ImportArrayFile(file, Matrix2D, "MDT_IBOUND", 0, 1, 1, 2, 3, "all"));
    ibound.package->FollowUpImport(Matrix2D);
    const QList<double> expected{1, -1, 0, 1, 1, 1};
    EXPECT_EQ(ibound.stored("MDT_IBOUND", 0), expected);
    // The grid keeps its own copy of this array, and after FollowUpImport it must equal the stored
    // row.
    EXPECT_EQ(ibound.model->grid().currentLayerIBOUND, expected);
}

TEST_F(ArrayImport, BottomImportOnTheFirstLayerMovesTheTopOfTheSecondWhenAdjusting)
{
    for (const bool adjust : {true, false}) {
        SCOPED_TRACE(adjust);
        // Declared before the project, so it is destroyed after it. The session link is given its
        // address.
        Preferences preferences;
        preferences.autoAdjustLayerElevation = adjust;
        ExchangeProject bottoms(3, 2, 2, XEnum::MDT_CellBottom);
        bottoms.model->sessionLink().setPreferences(&preferences);
        bottoms.package->setCurrentValues({0, 0, 0, 0, 0, 0});
        const QString file = bottoms.writeText("botm.txt", "#2DMATRIX\n3 2\n1 2 3 4 5 6\n");
        ASSERT_TRUE(bottoms.package->ImportArrayFile(file, Matrix2D, "MDT_CellBottom", 0, 1, 1, 2, 3, "all"));
        bottoms.package->FollowUpImport(Matrix2D);
        // The bottom of the first layer is the top of the second. With adjusting on, the imported
        // values are stored as that top; with it off, no such row may appear.
        EXPECT_EQ(bottoms.stored("MDT_CellTop", 1).isEmpty(), !adjust);
        if (adjust) {
            EXPECT_EQ(bottoms.stored("MDT_CellTop", 1), (QList<double>{1, 2, 3, 4, 5, 6}));
        }
    }
}

// ---- Scattered data -----------------------------------------------------------------------------

DataPoints readRaster(const QByteArray& text, NoDataMatch match, bool* ok = nullptr)
{
    // The stream works on a local copy, which is declared first and so outlives it.
    QByteArray copy = text;
    QTextStream in(&copy);
    DataPoints points;
    const bool read = readAsciiRaster(in, match, points);
    if (ok)
        *ok = read;
    return points;
}

TEST(ScatteredData, RasterValuesStandAtTheCellCentresFromTheNorth)
{
    bool ok = false;
    const DataPoints points = readRaster(
        "ncols 2\nnrows 2\nxllcorner 100\nyllcorner 200\ncellsize 10\nNODATA_value -9999\n1 2\n3 4\n",
        NoDataMatch::Almost, &ok);
    ASSERT_TRUE(ok);
    // Half a cell is added to the corner: 100 + 5 = 105. The first file row is the northern one,
    // at 200 + 20 - 5 = 215.
    EXPECT_EQ(points.x, (QVector<double>{105, 115, 105, 115}));
    EXPECT_EQ(points.y, (QVector<double>{215, 215, 205, 205}));
    EXPECT_EQ(points.values, (QVector<double>{1, 2, 3, 4}));
}

TEST(ScatteredData, RasterWithoutNoDataValueIsRefused)
{
    // Starts as true, so a false afterwards must come from the reader.
    bool ok = true;
    readRaster("ncols 2\nnrows 2\nxllcorner 100\nyllcorner 200\ncellsize 10\n1 2\n3 4\n", NoDataMatch::Almost, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(invalidRasterMessage(), "The selected file does not contain valid ESRI grid data.\n");
}

TEST(ScatteredData, NoDataIsMatchedWithinATolerenceByTheImportOnly)
{
    const QByteArray text =
        "NCOLS 3\nNROWS 1\nXLLCENTER 0\nYLLCENTER 0\nDX 1\nDY 1\nNODATA_VALUE -9999\n-9999.00001 -9999 5\n";
    // The first value differs from the no-data value by 0.00001. The almost-equal match drops both
    // it and the second value, while the exact match drops just the second.
    EXPECT_EQ(readRaster(text, NoDataMatch::Almost).values, QVector<double>{5});
    EXPECT_EQ(readRaster(text, NoDataMatch::Exact).values, (QVector<double>{-9999.00001, 5}));
}

TEST(ScatteredData, PointFilePassesOverLinesWithoutThreeNumbers)
{
    // Commas, spaces and tabs separate numbers, but semicolons do not, so that line is passed over
    // like the heading, the note and the blank line. A fourth number is ignored.
    QByteArray text = "x,y,value\n# note\n\n1,2,3\n4 5 6 7\n1;2;3\n8\t9\t10\n";
    QTextStream in(&text);
    DataPoints points;
    readPointFile(in, points);
    EXPECT_EQ(points.x, (QVector<double>{1, 4, 8}));
    EXPECT_EQ(points.values, (QVector<double>{3, 6, 10}));
}

TEST_F(ArrayImport, RasterImportInterpolatesOntoTheCellsAndStoresByTheArraysDimensions)
{
    ExchangeProject rates(3, 2, 2, XEnum::MDT_HK);
    // A period-dependent array must be stored under the current stress period, here 2, and not
    // under the -1 used for arrays without periods.
    rates.package->setPeriodDependent(true);
    rates.model->grid().currentStressPeriod = 2;
    rates.model->grid().currentLayer = 1;
    rates.package->setCurrentValues({0, 0, 0, 0, 0, 0});
    // One raster cell per model cell, on the same centres.
    const QString file = rates.writeText(
        "grid.asc", "ncols 3\nnrows 2\nxllcorner 0\nyllcorner 0\ncellsize 10\nnodata_value -1\n1 2 3\n4 -1 6\n");
    ASSERT_TRUE(rates.package->dataExchange()->ImportData({file, AsciiRaster, 0, 0, 1, 1, 2, 3, 1, 100.0, false, 0.01,
                                                           "all", {}}));
    // The checked cells coincide with raster points, so interpolation must return their values
    // exactly. The cell whose raster value is no data is not checked.
    EXPECT_EQ(rates.package->currentValues().at(0), 1.0);
    EXPECT_EQ(rates.package->currentValues().at(5), 6.0);
    EXPECT_EQ(rates.stored("MDT_HK", 1, 2), rates.package->currentValues());
    EXPECT_TRUE(rates.stored("MDT_HK", 1, -1).isEmpty());
}

TEST_F(ArrayImport, PointFileWithoutPointsIsReported)
{
    // Both lines have just two numbers, so no point is left to interpolate from.
    const QString file = writeText("two.csv", "1,2\n3,4\n");
    EXPECT_FALSE(package->dataExchange()->ImportData({file, PointCsv, 0, 0, 1, 1, 2, 3, 3, 100.0, false, 0.01, "all",
                                                      {}}));
    EXPECT_EQ(messages, QStringList{"The selected file does not contain valid data.\n"});
}

}  // namespace
