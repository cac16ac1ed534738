/*
 * The first tests write face flows of chosen cells into a budget file and check the flux maps and
 * sections computed from them; the last reads a finished budget and compares sums with the
 * listing. The order is fixed: import the fixture, set faces, write or place the budget, then
 * build a map for a term and ask it for values. The term text selects between a flux made from
 * faces and a plain budget term.
 */
#include "core/contours/ContourModelParts.h"
#include "core/results/BudgetFileWriter.h"
#include "core/results/ResultFixtureModel.h"

#include "core/contours/ZModflowFlowContour.h"
#include "core/model/ModelDataStore.h"
#include "core/results/ZModflowFlowResult.h"

#include <numeric>

namespace {

// tr2k_s3 (3 layers of 10 x 10 cells) with face flows written by the test; mnw1 with the
// engine's own budget.
class FlowContourTest : public ResultFixtureModel
{
protected:
    static constexpr int kSide = 10, kLayerCells = 100;

    // Must run before a test sets a face or calls writeFaces: it imports the model and gives the
    // three arrays their 300 zeros, one for each cell.
    void useWrittenFaces()
    {
        ASSERT_TRUE(importFixture("tr2k_s3"));
        right = front = lower = QVector<float>(kLayerCells * 3, 0.0f);
    }
    // Face records of the first step; the compact form (IMETH 1) for the front faces.
    void writeFaces(bool withLower = true)
    {
        BudgetFileWriter writer;
        writer.full(1, 1, "FLOW RIGHT FACE", kSide, kSide, 3, right);
        writer.method1(1, 1, "FLOW FRONT FACE", kSide, kSide, 3, front);
        if (withLower)
            writer.full(1, 1, "FLOW LOWER FACE", kSide, kSide, 3, lower);
        ASSERT_TRUE(placeBytes(writer.bytes(), model->results().budgetFileName));
    }
    // The map is set to the end of the first step, the only one writeFaces fills; a test that
    // wants another step overwrites the date.
    std::unique_ptr<ZModflowFlowContour> map(const QString& term, const QString& type = "MDT_HorizontalFlowContour")
    {
        auto contour = std::make_unique<ZModflowFlowContour>(ContourModelParts::of(model.get()), nullptr, term, "test", type);
        contour->m_currentDateTime = dis().GetTimeStepEndDateTime(0, 0);
        contour->Sync = 1;
        return contour;
    }
    // Columns run fastest, then rows, then layers, all from 0: at(5, 5) is 55 and at(5, 5, 1) is
    // 155.
    static int at(int column, int row, int layer = 0) { return column + row * kSide + layer * kLayerCells; }

    QVector<float> right, front, lower;
};

// Neither case nor the trailing blank matters, and a term that is no flux gives -1.
TEST_F(FlowContourTest, FluxKindsFollowTheTermInAnyCase)
{
    EXPECT_EQ(ZModflowFlowContour::fluxKindOf("HORIZONTAL FLUX "), 1);
    EXPECT_EQ(ZModflowFlowContour::fluxKindOf("Horizontal Flux"), 1);
    EXPECT_EQ(ZModflowFlowContour::fluxKindOf("vertical FLUX "), 0);
    EXPECT_EQ(ZModflowFlowContour::fluxKindOf("TOTAL FLUX "), 2);
    EXPECT_EQ(ZModflowFlowContour::fluxKindOf("          DRAINS"), -1);
}

// A cell's left face is the right face of its left neighbour. Cell (5, 5) has 6 and 2 across
// columns, mean 4, and 2 and 4 across rows, mean 3, so its horizontal flux is sqrt(16 + 9) = 5.
TEST_F(FlowContourTest, FluxMapsAreTheMeansOfTheFacesOfEachCell)
{
    useWrittenFaces();
    right[at(4, 5)] = 6.0f;
    right[at(5, 5)] = 2.0f;
    front[at(5, 4)] = 2.0f;
    front[at(5, 5)] = 4.0f;
    right[at(8, 0)] = 8.0f;  // the last column's own right face is 0
    lower[at(5, 5)] = -3.0f;
    writeFaces();

    auto horizontal = map("HORIZONTAL FLUX ");
    QList<double> values;
    horizontal->GetLayerValues(values);
    ASSERT_EQ(values.size(), kLayerCells);
    EXPECT_DOUBLE_EQ(values[at(5, 5)], 5.0);
    // Column 9 averages the 8 from column 8 with its own 0.
    EXPECT_DOUBLE_EQ(values[at(9, 0)], 4.0);

    auto vertical = map("VERTICAL FLUX ", "MDT_VerticalFlowContour");
    vertical->layer = 1;
    vertical->GetLayerValues(values);
    EXPECT_DOUBLE_EQ(values[at(5, 5)], 1.5);  // upper face -3 and its own lower face 0

    auto total = map("TOTAL FLUX ", "MDT_CellFlowContour");
    total->GetLayerValues(values);
    // In the top layer there is no upper face to average with, so the lower face counts in full:
    // 3, not 1.5. With the horizontal 5 the total is sqrt(34), about 5.83.
    EXPECT_DOUBLE_EQ(values[at(5, 5)], std::sqrt(25.0 + 9.0));

    // Sections take the same faces: column 5 holds row 5 of layer 0 at 5, row 5 of the row
    // section column 5.
    QList<double> section;
    horizontal->GetColumnSectionValues(section, 5);
    ASSERT_EQ(section.size(), 3 * kSide);
    EXPECT_DOUBLE_EQ(section[5], 5.0);
    horizontal->GetRowSectionValues(section, 5);
    ASSERT_EQ(section.size(), 3 * kSide);
    EXPECT_DOUBLE_EQ(section[5], 5.0);
    vertical->GetColumnSectionValues(section, 5);
    // Entry 15 is row 5 of layer 1, because each layer takes ten entries.
    EXPECT_DOUBLE_EQ(section[kSide + 5], 1.5);
}

TEST_F(FlowContourTest, InactiveCellsAndMissingFaces)
{
    useWrittenFaces();
    // This face lies between cells (2, 2) and (3, 2), so both would show a mean of 5 if (3, 2)
    // were active.
    right[at(2, 2)] = 10.0f;
    writeFaces(false);
    QList<double> ibound = QVector<double>(kLayerCells, 1.0).toList();
    ibound[at(3, 2)] = 0.0;
    ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_IBOUND", 0, -1, -1, ibound));

    auto horizontal = map("HORIZONTAL FLUX ");
    QList<double> values;
    horizontal->GetLayerValues(values);
    EXPECT_DOUBLE_EQ(values[at(3, 2)], 0.0) << "inactive: 0 without IgnoreInactiveCells";
    horizontal->IgnoreInactiveCells = true;
    horizontal->GetLayerValues(values);
    EXPECT_EQ(values[at(3, 2)], -1e20);
    EXPECT_DOUBLE_EQ(values[at(2, 2)], 5.0);

    auto vertical = map("VERTICAL FLUX ", "MDT_VerticalFlowContour");
    vertical->GetLayerValues(values);
    ASSERT_EQ(values.size(), kLayerCells);
    EXPECT_TRUE(std::all_of(values.begin(), values.end(), [](double v) { return v == 0.0; }))
        << "no lower faces in the file: every vertical flux is 0";

    // A missing term leaves the map empty; all-empty values leave an open range.
    auto drains = map("          DRAINS", "MDT_DrainFlowContour");
    drains->GetLayerValues(values);
    EXPECT_TRUE(values.isEmpty());
    drains->UpdateValueRange(drains->m_currentDateTime);
    EXPECT_EQ(drains->m_Classification.default_minValue, std::numeric_limits<double>::max());
}

TEST_F(FlowContourTest, TermMapsPerUnitAreaSumBackToTheListingAndCellValuesAgree)
{
    ASSERT_TRUE(importFixture("mnw1"));
    ASSERT_TRUE(place("mnw1.cbc", model->results().budgetFileName));
    // The rates of mnw1.lst's budget at step 15 of period 1 (in minus out).
    const double listed = -948872.875;
    const double recharge = 2730000.0;
    // Ties the constant above to the text of the listing, so the expected rate cannot drift from
    // its source.
    ASSERT_TRUE(listing("mnw1.lst").contains("DRAINS =      948872.8750"));
    EXPECT_FALSE(model->results().GetFlowResult()->ScanFlowTerms()) << "mnw1.cbc holds no face flows";

    const struct {
        const char* term;
        const char* type;
        double rate;
    } terms[] = {{"          DRAINS", "MDT_DrainFlowContour", listed}, {"        RECHARGE", "MDT_RCHContour", recharge}};
    const int ncol = dis().NCOL, nrow = dis().NROW;
    // Every cell is made active, because an inactive cell shows 0 and its flow would be lacking
    // from the sum.
    const QList<double> active = QVector<double>(ncol * nrow, 1.0).toList();
    for (int k = 0; k < dis().NLAY; ++k)
        ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_IBOUND", k, -1, -1, active));
    for (const auto& t : terms) {
        SCOPED_TRACE(t.term);
        auto contour = map(t.term, t.type);
        contour->m_currentDateTime = dis().GetTimeStepEndDateTime(0, 14);
        double sum = 0.0;
        int compared = 0;
        for (int k = 0; k < dis().NLAY; ++k) {
            contour->layer = k;
            QList<double> values;
            contour->GetLayerValues(values);
            ASSERT_EQ(values.size(), ncol * nrow);
            for (int c = 0; c < ncol * nrow; ++c) {
                // The map holds rates per unit area, so each value is multiplied by its cell's
                // area, column width times row height, before summing.
                const double area = dis().DELR[c % ncol] * dis().DELC[c / ncol];
                sum += values[c] * area;
                // Only the first 20 cells with flow are compared singly; the counter runs on and
                // shows below that there were some. GetCellValue takes an index through all
                // layers, hence the offset of k layers.
                if (values[c] != 0.0 && compared++ < 20) {
                    EXPECT_NEAR(contour->GetCellValue(c + k * ncol * nrow), values[c], 1e-6 * std::abs(values[c]))
                        << "the cell value is per unit area like the map";
                }
            }
        }
        EXPECT_GT(compared, 0);
        EXPECT_NEAR(sum, t.rate, 1e-6 * std::abs(t.rate));
    }
}

}  // namespace
