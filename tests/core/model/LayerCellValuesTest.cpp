// A layer's cell values fetched at once (GetLayerCellValues, and ActiveCellRows on top of it) are
// what GetCellValue and IsActiveCell give cell by cell, wherever the values come from.
#include "core/model/SmallGridProject.h"
#include "core/model/ActiveCellRows.h"
#include "core/model/ModelDataStore.h"

#include <gtest/gtest.h>

#include <QFile>

#include <functional>
#include <vector>

namespace {

constexpr int kCellsPerLayer = 6;  // 3 columns x 2 rows
constexpr double kNoValue = ModelGrid::kNotAvailable;

// The base and the helpers are public so that the case lambdas, which are not members, can reach
// the model and store rows through a plain reference.
class LayerCellValues : public ::testing::Test, public SmallGridProject
{
public:
    LayerCellValues() : SmallGridProject(3) {}

    // A failed assertion only leaves this helper; the calling test goes on.
    void store(const QString& name, int layer, const QList<double>& values)
    {
        ASSERT_TRUE(ModelDataStore::writeDoubleList("m1", "ModelData", name, layer, -1, -1, values));
    }
    std::vector<double> layerAtOnce(int layer, const QString& name) const
    {
        // Handed over empty, so GetLayerCellValues has to give it the size of the layer itself.
        std::vector<double> values;
        model->GetLayerCellValues(layer, name, values);
        return values;
    }
    std::vector<double> cellByCell(int layer, const QString& name) const
    {
        std::vector<double> values;
        // Cells are numbered through all layers, one layer after the other: cell 4 of layer 1 is 1
        // * 6 + 4 = 10.
        for (int i = 0; i < kCellsPerLayer; ++i)
            values.push_back(model->GetCellValue(layer * kCellsPerLayer + i, name));
        return values;
    }
    // Every layer fetched at once, before and after the cells are read one by one (a read
    // changes what the model keeps), equals the cells read one by one.
    void expectSameAsCells(const QString& name)
    {
        for (int layer = 0; layer < 3; ++layer) {
            SCOPED_TRACE(layer);
            const std::vector<double> first = layerAtOnce(layer, name);
            EXPECT_EQ(first, cellByCell(layer, name));
            EXPECT_EQ(layerAtOnce(layer, name), cellByCell(layer, name));
            // Compared with the very first fetch as well, because both ways of reading could
            // otherwise drift together unnoticed.
            EXPECT_EQ(layerAtOnce(layer, name), first);
        }
    }
};

TEST_F(LayerCellValues, StoredRowsFilesAndTheEditBufferReadAsTheirCells)
{
    // The cases run on one project that is not reset in between, so each uses an array name of its
    // own. A current layer set by one case stays set for those after it.
    struct Case {
        const char* what;
        std::function<void(LayerCellValues&)> prepare;
        QString name;
        std::vector<double> layer1;  // what layer 1 holds
    };
    const Case cases[] = {
        {"stored rows, one short, one missing",
         [](LayerCellValues& t) {
             t.store("MDT_HK", 0, {1, 2, 3, 4, 5, 6});
             // A row of two values for six cells: the other four read as 0. Layer 2 gets no row.
             t.store("MDT_HK", 1, {7, 8});
         },
         "MDT_HK", {7, 8, 0, 0, 0, 0}},
        {"an array never stored", [](LayerCellValues&) {}, "MDT_VK", std::vector<double>(kCellsPerLayer, kNoValue)},
        {"working files, one written over a cell",
         [](LayerCellValues& t) {
             t.store("MDT_SS", 0, {1, 2, 3, 4, 5, 6});
             t.store("MDT_SS", 1, {1, 2, 3, 4, 5, 6});
             ASSERT_TRUE(t.model->CreateLayerBinaryFiles("MDT_SS", true, 9.0));
             // Changes cell 4 of layer 1, its fifth value, after the files were made from the
             // rows; the expected -3 shows that the working file is read and not the row.
             ASSERT_TRUE(t.model->SetCellValue(4, 1, -3.0, "MDT_SS"));
         },
         "MDT_SS", {1, 2, 3, 4, -3, 6}},
        {"an older working file shorter than the layer",
         [](LayerCellValues& t) {
             t.store("MDT_SY", 1, {1, 2, 3, 4, 5, 6});
             // File names count layers from 1, so this is the file of layer 1.
             QFile file(t.model->GetBinaryFolderPath(true) + "MDT_SY_Layer2.bin");
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             // Two values for six cells. The file is preferred although the row is complete, and
             // the cells past its end have no value, whereas those past the end of a short row
             // read as 0. The file is closed when the lambda ends, so its bytes are written before
             // the first read.
             const double two[2] = {5.5, 6.5};
             file.write(reinterpret_cast<const char*>(two), sizeof two);
         },
         "MDT_SY", {5.5, 6.5, kNoValue, kNoValue, kNoValue, kNoValue}},
        {"IBOUND of the current layer being edited",
         [](LayerCellValues& t) {
             t.store("MDT_IBOUND", 1, {1, 1, 1, 1, 1, 1});
             t.model->grid().currentLayer = 1;
             // Differs from the stored row of ones, so the expected values can only come from this
             // buffer.
             t.model->grid().currentLayerIBOUND = {0, 1, -1, 1, 0, 1};
         },
         "MDT_IBOUND", {0, 1, -1, 1, 0, 1}},
        {"tops kept whole", [](LayerCellValues& t) { t.store("MDT_CellTop", 1, {10, 11, 12, 13, 14, 15}); },
         "MDT_CellTop", {10, 11, 12, 13, 14, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare(*this);
        EXPECT_EQ(layerAtOnce(1, c.name), c.layer1);
        expectSameAsCells(c.name);
    }
    // Layers outside the grid have no value in any cell.
    EXPECT_EQ(layerAtOnce(3, "MDT_HK"), std::vector<double>(kCellsPerLayer, kNoValue));
    EXPECT_EQ(layerAtOnce(-1, "MDT_HK"), std::vector<double>(kCellsPerLayer, kNoValue));
}

TEST_F(LayerCellValues, ActiveCellRowsAnswerAsTheGrid)
{
    // Only values above 0 count as active: 2 does, while -1 is treated like 0.
    store("MDT_IBOUND", 0, {1, 0, -1, 2, 1, 0});
    store("MDT_IBOUND", 1, {1, 1});  // the rest of the layer reads as 0
    model->grid().currentLayer = 2;
    // Layer 2 has no stored row, so its two active cells can come only from the edit buffer.
    model->grid().currentLayerIBOUND = {0, 0, 1, 1, 0, 0};
    // Built once the rows and the buffer are in place; the test does not rely on it noticing later
    // changes.
    const ActiveCellRows rows(model->grid());
    std::vector<bool> expected = {true, false, false, true, true, false, true, true, false, false,
                                  false, false, false, false, true, true, false, false};
    // Runs two indices past either end, -2, -1, 18 and 19, where both must still agree. The list
    // of expected answers has 18 entries, so the check below keeps its subscript in range.
    for (int index3D = -2; index3D < 3 * kCellsPerLayer + 2; ++index3D) {
        SCOPED_TRACE(index3D);
        EXPECT_EQ(rows.isActive(index3D), model->grid().IsActiveCell(index3D));
        if (index3D >= 0 && index3D < 3 * kCellsPerLayer) {
            EXPECT_EQ(rows.isActive(index3D), expected[size_t(index3D)]);
        }
    }
}

}  // namespace
