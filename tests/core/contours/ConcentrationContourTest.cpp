#include "core/contours/ContourModelParts.h"
#include "core/model/ModelTestProject.h"
#include "core/results/BudgetFileWriter.h"
#include "core/app/XEnum.h"
#include "core/contours/ZMt3dConc.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ZMt3dData.h"
#include "core/model/species.h"
#include "core/results/ZMt3dConcResult.h"
#include "support/TestSupport.h"
#include "support/TransportSpecies.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <limits>

namespace {

constexpr float kInactive = 1e30f;

// A new model of 3 x 2 cells and two layers with CINACT 1e30, one active species and its
// concentration file of one output at the end of the single period.
class ConcentrationContourTest : public ::testing::Test, protected ModelTestProject
{
protected:
    void SetUp() override
    {
        model = std::make_unique<ZModflowData>(nullptr, QString());
        model->setProjectFolder(folder.path());
        ASSERT_TRUE(model->InitializeNewModel(uniformGrid(3, 2, 2, 1)));
        ZMt3dData& transport = *model->GetMt3dData();
        transport.CINACT = kInactive;
        testsupport::setActiveSpecies(transport, {"salt"});
        BudgetFileWriter writer;
        const float end = float(model->grid().discretization->GetSimulationTime(model->grid().discretization->GetEndDateTime()));
        writer.concentrationRecord(3, 1, 1, end, "CONCENTRATION", 3, 2, 1, {2, kInactive, 4, 6, 8, 10});
        writer.concentrationRecord(3, 1, 1, end, "CONCENTRATION", 3, 2, 2, {1, 1, 1, 1, 1, 1});
        ASSERT_TRUE(testsupport::writeWholeFile(model->GetModelFolderPath(true) + "MT3D001.UCN", writer.bytes()));
    }
    void TearDown() override { model.reset(); }

    std::unique_ptr<ZMt3dConc> newMap()
    {
        auto map = std::make_unique<ZMt3dConc>(ContourModelParts::of(model.get()), model.get(), model->GetMt3dData(), nullptr);
        map->SpeciesID = model->GetMt3dData()->speciesList[0]->id;
        map->setResultFileName(map->speciesFilePath());
        map->m_currentDateTime = model->grid().discretization->GetEndDateTime();
        map->Sync = 1;
        return map;
    }

    std::unique_ptr<ZModflowData> model;
};

TEST_F(ConcentrationContourTest, InactiveCellsShowNoValueAndStayOutOfTheRange)
{
    std::unique_ptr<ZMt3dConc> map = newMap();
    EXPECT_TRUE(map->resultFilename.endsWith("/MT3D001.UCN")) << map->resultFilename.toStdString();
    QList<double> shown;
    map->GetLayerValues(shown);
    ASSERT_EQ(shown.size(), 6);
    EXPECT_EQ(shown[1], ZModflowContour::kNoCellValue);
    EXPECT_EQ(map->Result2D[1], double(kInactive)) << "the value list keeps CINACT";
    EXPECT_EQ(shown[4], 8.0);
    map->UpdateValueRange(map->m_currentDateTime);
    EXPECT_EQ(map->m_Classification.default_minValue, 2.0);
    EXPECT_EQ(map->m_Classification.default_maxValue, 10.0);
    EXPECT_EQ(map->markedValueText(kInactive), "inactive");
    EXPECT_EQ(map->GetCellValue(1), double(kInactive));

    QList<double> column;
    map->GetColumnSectionValues(column, 1);
    ASSERT_EQ(column.size(), 4);  // NROW · NLAY
    EXPECT_EQ(column[0], ZModflowContour::kNoCellValue);
    EXPECT_EQ(column[1], 8.0);
    EXPECT_EQ(column[2], 1.0);
}

// Save As copies the model folder with the project: a map of a species and one stored with only
// its file's name read the copy's file from then on, never the old folder's, changed since.
TEST_F(ConcentrationContourTest, AfterSaveAsTheMapReadsTheNewModelFolder)
{
    const QString oldFile = model->GetModelFolderPath(false) + "MT3D001.UCN";
    const QByteArray written = testsupport::readWholeFile(oldFile);
    for (bool ofSpecies : {true, false}) {
        SCOPED_TRACE(ofSpecies ? "a map of a species" : "a map of a file");
        model->setProjectFolder(folder.path());
        ASSERT_TRUE(testsupport::writeWholeFile(oldFile, written));
        std::unique_ptr<ZMt3dConc> map = newMap();
        if (!ofSpecies) {
            map->SpeciesID.clear();
            map->setResultFileName(oldFile);
        }
        QList<double> shown;
        map->GetLayerValues(shown);
        ASSERT_EQ(shown.value(4), 8.0);

        const QString saved = folder.filePath(ofSpecies ? "saved" : "saved-file");
        ASSERT_TRUE(QDir().mkpath(saved + "/" + model->m_id));
        ASSERT_TRUE(QFile::copy(oldFile, saved + "/" + model->m_id + "/MT3D001.UCN"));
        model->setProjectFolder(saved);
        BudgetFileWriter changed;
        const float end = float(model->grid().discretization->GetSimulationTime(model->grid().discretization->GetEndDateTime()));
        changed.concentrationRecord(3, 1, 1, end, "CONCENTRATION", 3, 2, 1, {7, 7, 7, 7, 7, 7});
        changed.concentrationRecord(3, 1, 1, end, "CONCENTRATION", 3, 2, 2, {7, 7, 7, 7, 7, 7});
        ASSERT_TRUE(testsupport::writeWholeFile(oldFile, changed.bytes()));

        map->Result2D.clear();
        map->GetLayerValues(shown);
        EXPECT_EQ(shown.value(4), 8.0) << "the copy's concentration, not the old folder's 7";
        EXPECT_EQ(map->getResultFileName(), saved + "/" + model->m_id + "/MT3D001.UCN");
    }
}

TEST_F(ConcentrationContourTest, InvertedTopOfLayerReference)
{
    ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_CellTop", 0, -1, -1,
                                                 {5, 5, 5, 5, 5, 5}));
    std::unique_ptr<ZMt3dConc> map = newMap();
    map->m_Reference = XEnum::MDT_CellTop;
    map->InvertReference = true;
    QList<double> shown;
    map->GetLayerValues(shown);
    ASSERT_EQ(shown.size(), 6);
    EXPECT_EQ(shown[0], 3.0) << "5.0 less 2.0";
    EXPECT_EQ(shown[1], ZModflowContour::kNoCellValue);
    EXPECT_EQ(map->Result2D[1], double(kInactive)) << "CINACT is kept, not subtracted";
    EXPECT_EQ(map->GetCellValue(5), -5.0);
}

TEST_F(ConcentrationContourTest, FileOfTheSpeciesPlaceAmongTheActiveOnesAndPhase)
{
    ZMt3dData& transport = *model->GetMt3dData();
    testsupport::setActiveSpecies(transport, {"A", "B"});
    transport.speciesList[0]->isActive = false;
    ZMt3dConc map(ContourModelParts::of(model.get()), model.get(), model->GetMt3dData(), nullptr);
    map.SpeciesID = transport.speciesList[1]->id;
    EXPECT_TRUE(map.speciesFilePath().endsWith("/MT3D001.UCN")) << "B is the first active species";
    map.phase = 1;
    EXPECT_TRUE(map.speciesFilePath().endsWith("/Mt3d001s.ucn"));
    transport.speciesList[0]->isActive = true;
    map.phase = 0;
    EXPECT_TRUE(map.speciesFilePath().endsWith("/Mt3d002.ucn"));
    map.SpeciesID = "unknown";
    EXPECT_TRUE(map.speciesFilePath().isEmpty());
}

}  // namespace
