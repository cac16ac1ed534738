// Zeta-surface maps on swtex4's grid (15 columns, 20 rows, 4 layers) from zeta files written here:
// the surface's own records at the map's layer and date, sections at cell centres, the cell value
// and a stored map read back.
#include "core/contours/ContourModelParts.h"
#include "SwtexResultModel.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ModelResultFiles.h"
#include "core/app/XEnum.h"
#include "core/contours/ZModflowSWI2Contour.h"
#include "core/results/BudgetFileWriter.h"
#include "core/results/ZModflowSWI2Result.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// The base class gives the model and its folder; the fixture adds files with known elevations and
// owns the map under test.
class SWI2ContourTest : public ::testing::Test, protected SwtexResultModel
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(import());
        // Without a head file no cell is blanked, so the maps show exactly what was written and
        // the tests can compare whole lists.
        removeModelFile(model->results().headFileName);
        moveTo(0, 0);
    }
    static int cell(int row, int column) { return (column - 1) + (row - 1) * 15; }
    // The elevation of a surface in a cell (0-based 3-D index).
    static float elevation(int surface, int index3D) { return -float(surface * 10000 + index3D); }

    // One record per surface at the end of the first step of period 1.
    void writeZeta(int surfaces)
    {
        BudgetFileWriter writer;
        for (int surface = 1; surface <= surfaces; ++surface) {
            // One record holds all 4 layers, 1200 values in a row, unlike the records per layer of
            // the head file. An index below 10000 cannot run into the surface's part of the value:
            // surface 2 at index 917 is -20917, which a float holds exactly.
            QVector<float> values(15 * 20 * 4);
            for (int i = 0; i < values.size(); ++i)
                values[i] = elevation(surface, i);
            // The record carries its step, its period and the surface's label, so surfaces can be
            // told apart by label alone.
            writer.full(1, 1, ZModflowSWI2Result::surfaceLabel(surface).toLatin1().constData(), 15, 20, 4, values);
        }
        const QString path = model->GetModelFolderPath(true) + model->results().zetaFileName;
        QFile::remove(path);
        ASSERT_TRUE(testsupport::writeWholeFile(path, writer.bytes()));
    }
    // Each call replaces the map the fixture owns. Pointers to the earlier map, and to its reader,
    // are no longer valid afterwards.
    ZModflowSWI2Contour* newMap(int surface)
    {
        map = std::make_unique<ZModflowSWI2Contour>(ContourModelParts::of(model.get()), nullptr,
                                                    ZModflowSWI2Result::surfaceLabel(surface),
                                                    "Zeta Surface [L] (SWI2)", model->results().resultFiles());
        // The map stands at the model's date, the end of the first step, which is where writeZeta
        // puts its records.
        map->m_currentDateTime = model->m_currentDateTime;
        return map.get();
    }

    std::unique_ptr<ZModflowSWI2Contour> map;
};

// The number is set flush right so that the label stays 16 characters long for one digit and for
// two. One blank more or less and the label would match no record.
TEST(SWI2ResultLabel, TheSurfaceNumberFillsTwoCharacters)
{
    EXPECT_EQ(ZModflowSWI2Result::surfaceLabel(2), "      ZETASRF  2");
    EXPECT_EQ(ZModflowSWI2Result::surfaceLabel(10), "      ZETASRF 10");
}

TEST_F(SWI2ContourTest, AMapReadsItsSurfacesRecordsAtItsLayer)
{
    writeZeta(2);
    ZModflowSWI2Contour* zeta = newMap(2);
    ASSERT_EQ(zeta->reader()->GetIndex(zeta->m_flowTerm).size(), 1) << "only the second surface's record";
    EXPECT_EQ(zeta->m_qsObjectType, "MDT_SWI2ZetaContour");
    // The first and the last layer check that the right slice is cut from the record: row 15,
    // column 5 is index 214 and then 3 * 300 + 214 = 1114, so -20214 and -21114.
    for (int layer : {0, 3}) {
        zeta->layer = layer;
        QList<double> shown;
        zeta->GetLayerValues(shown);
        ASSERT_EQ(shown.size(), 300) << layer;
        EXPECT_EQ(shown[cell(15, 5)], elevation(2, layer * 300 + cell(15, 5))) << layer;
        EXPECT_EQ(zeta->Result2D, shown) << "without heads and a reference";
    }
    // The index covers the whole grid: 917 is row 2, column 3 of layer 4, so the value is -20917.
    EXPECT_EQ(zeta->GetCellValue(3 * 300 + cell(2, 3)), elevation(2, 3 * 300 + cell(2, 3)));

    QList<double> column;
    // Column 4 counted from 0 is column 5. Index 2 * 20 + 14 = 54 is row 15 of layer 3, the cell
    // with the value -20814.
    zeta->GetColumnSectionValues(column, 4);
    ASSERT_EQ(column.size(), 4 * 20);
    EXPECT_EQ(column[2 * 20 + 14], elevation(2, 2 * 300 + cell(15, 5)));

    // The file has two surfaces, so a map of the third finds an empty index and must answer
    // kNoValue, not the value of another surface. The pointer zeta is invalid from this line on.
    ZModflowSWI2Contour* missing = newMap(3);
    EXPECT_TRUE(missing->reader()->GetIndex(missing->m_flowTerm).isEmpty());
    EXPECT_EQ(missing->GetCellValue(0), ZModflowFlowResult::kNoValue) << "no record of the surface";
}

TEST_F(SWI2ContourTest, SectionsHaveOneNodePerCellAtItsCentre)
{
    writeZeta(1);
    ZModflowSWI2Contour* zeta = newMap(1);
    // The second argument scales the section's elevations and leaves the distances along it as
    // they are.
    ASSERT_TRUE(zeta->UpdateColumnSection(4, 2.0));
    ASSERT_EQ(zeta->columnSectionX.size(), 4 * 20) << "NROW nodes per layer";
    EXPECT_EQ(zeta->columnSectionNodeColumns, 20);
    EXPECT_EQ(zeta->columnSectionNodeRows, 4);
    ZModflowDiscretization* dis = model->grid().discretization;
    // The edges are brought up to date before the test reads them for its own sum.
    dis->UpdateEdgeCoordinates();
    // Index 20 + 3 is layer 2, row 4, both counted from 1. Its node lies halfway between the row's
    // two edges.
    EXPECT_DOUBLE_EQ(zeta->columnSectionX[20 + 3], (dis->rowEdges[3] + dis->rowEdges[4]) / 2);
    QList<double> tops, bottoms;
    ModelDataStore::readColumnSection(model->m_id, "ModelData", "MDT_CellTop", 4, 20, 15, 4, -1, -1, tops, 0.0);
    ModelDataStore::readColumnSection(model->m_id, "ModelData", "MDT_CellBottom", 4, 20, 15, 4, -1, -1, bottoms, 0.0);
    // The node's height is the middle of the cell's top and bottom, times the factor 2 given
    // above.
    EXPECT_DOUBLE_EQ(zeta->columnSectionZ[20 + 3], (tops[23] + bottoms[23]) / 2 * 2.0);
    // The value is that of the same cell in the 3-D index: 300 + 49 = 349, so -10349.
    EXPECT_EQ(zeta->columnSectionValues[20 + 3], elevation(1, 300 + cell(4, 5)));
    // The finest resolution must not add nodes: the row section keeps one per cell, 4 * 15 = 60.
    zeta->m_ResolutionLevel = ZModflowContour::Highest;
    ASSERT_TRUE(zeta->UpdateRowSection(0, 1.0));
    EXPECT_EQ(zeta->rowSectionX.size(), 4 * 15) << "whatever the resolution";
}

TEST_F(SWI2ContourTest, TheReaderFollowsANewFileAndAStoredMapComesBack)
{
    writeZeta(1);
    ZModflowSWI2Contour* zeta = newMap(1);
    // The same reader is kept through the whole rewrite, so what is tested is its own refresh and
    // not the index of a new object.
    ZModflowSWI2Result* reader = zeta->reader();
    ASSERT_EQ(reader->GetIndex(zeta->m_flowTerm).size(), 1);
    // A run writes the file again with more steps.
    BudgetFileWriter longer;
    QVector<float> values(15 * 20 * 4, -3.0f);
    longer.full(1, 1, "      ZETASRF  1", 15, 20, 4, values);
    longer.full(1, 2, "      ZETASRF  1", 15, 20, 4, values);
    const QString path = model->GetModelFolderPath(true) + model->results().zetaFileName;
    ASSERT_TRUE(testsupport::writeWholeFile(path, longer.bytes()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Two writes in quick succession can end up with the same time of last change. Setting it 5
    // seconds ahead makes the file plainly newer, whatever the file system's resolution.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    file.close();
    // Asked to scan again, the reader must drop its index of one record and find both.
    reader->ScanBudgetFile(zeta->m_flowTerm);
    EXPECT_EQ(reader->GetIndex(zeta->m_flowTerm).size(), 2);

    // Layer, colour and id are set before writeXML so that the stored map has something to bring
    // back; the second map has to carry the same id before it is reloaded.
    zeta->layer = 2;
    zeta->m_contourLineColor = Qt::red;
    zeta->m_id = "zeta_map";
    ASSERT_TRUE(zeta->writeXML());
    ZModflowSWI2Contour stored(ContourModelParts::of(model.get()), nullptr, QString(), QString(),
                               model->results().resultFiles());
    stored.m_id = "zeta_map";
    ASSERT_TRUE(stored.ReloadFromProject());
    EXPECT_EQ(stored.m_flowTerm, "      ZETASRF  1");
    EXPECT_EQ(stored.m_qsDisplayName, "Zeta Surface [L] (SWI2)");
    EXPECT_EQ(stored.layer, 2);
    EXPECT_EQ(stored.m_contourLineColor, QColor(Qt::red));
    // The reloaded label has to reach the reader too: the index under it holds the two records of
    // the longer file.
    EXPECT_EQ(stored.reader()->GetIndex(stored.m_flowTerm).size(), 2);
}

// Save As copies the model folder with the project: the map reads the copy's zeta file from then
// on, not the old folder's, written again since.
TEST_F(SWI2ContourTest, AfterSaveAsTheMapReadsTheNewModelFolder)
{
    writeZeta(1);
    ZModflowSWI2Contour* zeta = newMap(1);
    const auto shown = [&] {
        // Emptied so that the values must come from the file again.
        zeta->Result2D.clear();
        QList<double> values;
        zeta->GetLayerValues(values);
        // The elevations in these files are all negative, so 1 can only mean that nothing was
        // read.
        return values.value(cell(15, 5), 1.0);
    };
    ASSERT_EQ(shown(), elevation(1, cell(15, 5)));
    const ModelResultFiles before = model->results().resultFiles();
    const QString copy = folder.filePath("saved") + "/" + model->m_id;
    // QFile::copy does not create folders, so the new model folder has to exist first.
    ASSERT_TRUE(QDir().mkpath(copy));
    ASSERT_TRUE(QFile::copy(before.zetas(), copy + "/" + model->results().zetaFileName));
    // The map is not told about the move. It has to find the new folder through the model's parts
    // when it is next asked for values.
    model->setProjectFolder(folder.filePath("saved"));
    BudgetFileWriter other;
    other.full(1, 1, "      ZETASRF  1", 15, 20, 4, QVector<float>(15 * 20 * 4, -3.0f));
    // The old file stays readable with the same label and step, so a map that still looked there
    // would show -3 and not -10214.
    ASSERT_TRUE(testsupport::writeWholeFile(before.zetas(), other.bytes()));

    EXPECT_EQ(shown(), elevation(1, cell(15, 5))) << "the copy's surface, not the old folder's -3";
    EXPECT_EQ(zeta->reader()->filePath(), ModelResultFiles(copy).zetas());
}

}  // namespace
