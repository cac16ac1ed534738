/*
 * Checks what head and interbed maps show for the imported swtex4 model, whose grid has 15 columns
 * and 20 rows, so 300 cells per layer. The fixture imports the model, places the head file and
 * moves to the end of the first step before a test builds its map from the model's parts.
 * GetLayerValues then does the work: it hands back the list to display, with blanks and the
 * reference applied, and leaves the values as read in Result2D. Several tests compare the two, so
 * a cell blanked in one must still hold its number in the other.
 */
#include "core/contours/ContourModelParts.h"
#include "SwtexResultModel.h"
#include "core/app/XEnum.h"
#include "core/contours/ZModflowHead.h"
#include "core/contours/ZModflowIBSContour.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ModflowRunSettings.h"
#include "core/results/ZModflowHeadResult.h"
#include "core/results/ZModflowIBSResult.h"

#include <gtest/gtest.h>

namespace {

// The base class supplies the model and its file helpers. SetUp has to run in its order: the
// import creates the model whose results name the head file, and NCOL is checked because cell()
// has 15 built in.
class ResultContourTest : public ::testing::Test, protected SwtexResultModel
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(import());
        ASSERT_TRUE(place("swtex4.hed", model->results().headFileName));
        ASSERT_EQ(model->grid().discretization->NCOL, 15);
        model->grid().currentLayer = 0;
        moveTo(0, 0);
    }
    // Turns a 1-based row and column into the 0-based index within a layer: cell(15, 5) is 4 + 14
    // * 15 = 214.
    static int cell(int row, int column) { return (column - 1) + (row - 1) * 15; }
};

TEST_F(ResultContourTest, HeadsLessTheTopAndInactiveCells)
{
    ZModflowHead head(ContourModelParts::of(model.get()), nullptr);
    head.m_Reference = XEnum::MDT_CellTop;
    // Inverting turns head minus top into top minus head, so the cell shows 150 - 130.579 =
    // 19.421, a positive depth.
    head.InvertReference = true;
    QList<double> shown;
    head.GetLayerValues(shown);
    ASSERT_EQ(shown.size(), 300);
    EXPECT_NEAR(shown[cell(15, 5)], 150 - 130.579, 1e-3);
    // Row 1, column 1 is inactive: its head is HNOFLO (0), so it is blank in both lists.
    EXPECT_EQ(shown[cell(1, 1)], ZModflowContour::kNoCellValue);
    EXPECT_EQ(head.Result2D[cell(1, 1)], 0.0) << "a cell without head keeps its value in Result2D";
    EXPECT_EQ(head.resultFilename, model->results().GetHeadResult()->filePath());
}

// The map marks the cells by the run settings it is handed, not by the model's: here a copy whose
// HNOFLO is the head of row 15, column 5 rather than the model's 0.
TEST_F(ResultContourTest, CellsAreMarkedByTheRunSettingsHandedToTheMap)
{
    ModflowRunSettings settings;
    settings.HDRY = model->runSettings().HDRY;
    // Both checks guard the test's premise. With an HDRY of 0, the zero in row 1, column 1 would
    // be blanked as dry, and the later check that nothing marks it would fail.
    ASSERT_NE(settings.HDRY, 0.0);
    ASSERT_EQ(model->runSettings().HNOFLOW, 0.0);
    ContourModelParts parts = ContourModelParts::of(model.get());
    parts.runSettings = &settings;
    {
        ZModflowHead probe(parts, nullptr);
        QList<double> shown;
        probe.GetLayerValues(shown);
        ASSERT_EQ(shown.size(), 300);
        // The value is taken from Result2D of a first map so that it equals, bit for bit, what the
        // second map will read. The rounded 130.579 would match no cell.
        settings.HNOFLOW = probe.Result2D[cell(15, 5)];
    }
    ZModflowHead head(parts, nullptr);
    QList<double> shown;
    head.GetLayerValues(shown);
    ASSERT_EQ(shown.size(), 300);
    EXPECT_EQ(shown[cell(15, 5)], ZModflowContour::kNoCellValue);
    EXPECT_EQ(shown[cell(1, 1)], 0.0) << "the model's HNOFLO marks nothing here";
    EXPECT_EQ(head.markedValueText(settings.HNOFLOW), QStringLiteral("inactive"));
    EXPECT_EQ(head.markedValueText(0.0), QString());
}

TEST_F(ResultContourTest, IgnoredInactiveCellsAreBlankOnlyInTheDisplay)
{
    QList<double> ibound;
    // The edit goes through the data store, so the map meets it when it reads the model's data.
    // The head file is untouched, which is why Result2D still holds 130.579 afterwards.
    ASSERT_TRUE(ModelDataStore::readDoubleList(model->m_id, "ModelData", "MDT_IBOUND", 0, -1, -1, ibound));
    ibound[cell(15, 5)] = 0;  // an active cell with a head made inactive
    ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_IBOUND", 0, -1, -1, ibound));
    ZModflowHead head(ContourModelParts::of(model.get()), nullptr);
    head.IgnoreInactiveCells = true;
    QList<double> shown;
    head.GetLayerValues(shown);
    EXPECT_EQ(shown[cell(15, 5)], ZModflowContour::kNoCellValue);
    EXPECT_NEAR(head.Result2D[cell(15, 5)], 130.579, 1e-3);
}

TEST_F(ResultContourTest, SyncModesDecideWhetherTheFileIsReadAgain)
{
    ZModflowHead head(ContourModelParts::of(model.get()), nullptr);
    QList<double> shown;
    head.GetLayerValues(shown);
    const double first = shown[cell(15, 5)];
    // The date moves to period 3, step 60 (both counted from 0 here) before the lock. A map that
    // ignored Sync = 0 would have to look for other heads in a file that is gone.
    head.m_currentDateTime = model->grid().discretization->GetTimeStepEndDateTime(2, 59);
    head.Sync = 0;
    removeModelFile(model->results().headFileName);
    head.GetLayerValues(shown);
    EXPECT_EQ(shown[cell(15, 5)], first) << "a locked map keeps its values without the file";
    ASSERT_TRUE(place("swtex4.hed", model->results().headFileName));
    head.Sync = 1;
    head.GetLayerValues(shown);
    // listedHeads counts from 1 and takes layer, step and period, so (1, 60, 3) is the date set
    // above as (2, 59).
    EXPECT_NEAR(shown[cell(15, 5)], listedHeads(1, 60, 3)[cell(15, 5)], 1e-3);
}

// The index runs through the whole grid: 2 * 300 + 142 = 742 is row 10, column 8 of layer 3. The
// reference must come from that layer and not from the one the map shows; subtracting -150 adds
// 150 to the head.
TEST_F(ResultContourTest, CellValueOfAnotherLayerTakesThatLayersReference)
{
    ZModflowHead head(ContourModelParts::of(model.get()), nullptr);
    head.m_Reference = XEnum::MDT_CellBottom;
    const QList<double> heads = listedHeads(3, 1, 1);
    ASSERT_EQ(heads.size(), 300);
    // Layer 3's bottom is -150.
    EXPECT_NEAR(head.GetCellValue(2 * 300 + cell(10, 8)), heads[cell(10, 8)] + 150, 1e-3);
}

TEST_F(ResultContourTest, SubsidenceFromTheInterbedFile)
{
    ASSERT_TRUE(place("swtex4.sb", model->results().interbedFileName));
    // The label is padded on the left to the 16 characters of a MODFLOW record label, and the
    // blanks count when records are matched.
    ZModflowIBSContour subsidence(ContourModelParts::of(model.get()), nullptr, "      SUBSIDENCE",
                                  "Subsidence [L] (IBS)", "MDT_IBSSubsidenceContour", model->results().resultFiles());
    ASSERT_FALSE(subsidence.reader()->index().isEmpty());
    subsidence.m_currentDateTime = model->grid().discretization->GetTimeStepEndDateTime(1, 59);
    QList<double> shown;
    subsidence.GetLayerValues(shown);
    ASSERT_EQ(shown.size(), 300);
    EXPECT_NEAR(shown[cell(9, 10)], 0.611, 1e-3);
    EXPECT_EQ(shown[cell(1, 1)], ZModflowContour::kNoCellValue) << "no head there: blank";

    // Locked in an earlier session: the stored values are shown without the file.
    ZModflowIBSContour stored(ContourModelParts::of(model.get()), nullptr, "      SUBSIDENCE",
                              "Subsidence [L] (IBS)", "MDT_IBSSubsidenceContour", model->results().resultFiles());
    // This map has read nothing itself. Sync = 0 together with a filled Result2D is what lets it
    // show values once the file is removed.
    stored.Sync = 0;
    stored.Result2D = subsidence.Result2D;
    removeModelFile(model->results().interbedFileName);
    stored.GetLayerValues(shown);
    ASSERT_EQ(shown.size(), 300);
    EXPECT_NEAR(shown[cell(9, 10)], 0.611, 1e-3);

    ZModflowIBSContour compaction(ContourModelParts::of(model.get()), nullptr, "      COMPACTION",
                                  "Compaction [L] (IBS)", "MDT_IBSCompactionContour", model->results().resultFiles());
    EXPECT_TRUE(compaction.reader()->index().isEmpty()) << "the file holds subsidence only";
}

TEST_F(ResultContourTest, DefaultLevelsSpanTheHeadsOfTheLayer)
{
    ZModflowHead head(ContourModelParts::of(model.get()), nullptr);
    QList<double> shown;
    head.GetLayerValues(shown);
    head.updateTime();
    const auto& classes = head.m_Classification;
    ASSERT_FALSE(classes.ValueColorMap.isEmpty());
    double lo = 1e300, hi = -1e300;
    // Blank cells are left out of the range, since the marker is no head and would otherwise
    // become one of its ends.
    for (double v : shown)
        if (v != ZModflowContour::kNoCellValue) {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    EXPECT_DOUBLE_EQ(classes.ValueColorMap.firstKey(), lo);
    EXPECT_DOUBLE_EQ(classes.ValueColorMap.lastKey(), hi);
}

}  // namespace
