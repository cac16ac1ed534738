/*
 * Stores a period note through an array object and reads it back by data type from the model
 * alone, without that object. The stored status must be the same whether the array is a plain
 * property or a multi-species one, and a type without periods must yield none.
 */
#include "core/model/ModelTestProject.h"
#include "core/model/ModelParts.h"
#include "core/app/XEnum.h"
#include "core/model/ZModflowData.h"
#include "core/transport/ZMT3DMultiSpeciesData.h"

#include <gtest/gtest.h>

namespace {

class TransportArrayStatusTest : public ::testing::Test, protected ModelTestProject
{
protected:
    void SetUp() override
    {
        // A failed assertion here keeps the test body from running on a half-made model.
        model = std::make_unique<ZModflowData>(nullptr, QString());
        model->setProjectFolder(folder.path());
        ASSERT_TRUE(model->InitializeNewModel(uniformGrid(3, 2, 1, 3)));
    }
    // Releases the model while the base class's project folder still exists.
    void TearDown() override { model.reset(); }

    std::unique_ptr<ZModflowData> model;
};

// Parameter maps of per-period transport arrays read the period status the array stored.
TEST_F(TransportArrayStatusTest, StoredPeriodStatusOfSourceAndPrescribedArrays)
{
    // One type for each of the two array classes built below.
    for (int type : {int(XEnum::MDT_MT3DSSM_RCH), int(XEnum::MDT_MT3DDensity)}) {
        SCOPED_TRACE(type);
        QMap<int, StatusNote> status;
        std::unique_ptr<ZModflowAquiferProperty> array;
        if (type == XEnum::MDT_MT3DDensity)
            array = std::make_unique<ZModflowAquiferProperty>(type, model->packageParts(), nullptr, "d", "d", 0.0, 1, -1e30, 1e30,
                                                              QString(), true);
        else
            array = std::make_unique<ZMT3DMultiSpeciesData>(model->packageParts(), nullptr, type, "c", "c", -1e30, 1e30, QString(),
                                                            true);
        array->setPeriodDependent(true);
        StatusNote note;
        note.notes = "wet season";
        array->setPeriodStatusNote(2, note);
        // Saves the note to the model; the static reader below is given no array object to take it
        // from.
        ASSERT_TRUE(array->SetBasicSettingsXML());
        ASSERT_TRUE(ZMT3DMultiSpeciesData::storedPeriodStatus(*model, type, status));
        ASSERT_TRUE(status.contains(2));
        EXPECT_EQ(status[2].notes, "wet season");
    }
    // A fresh map, and a type for which nothing was stored: the reader reports false.
    QMap<int, StatusNote> status;
    EXPECT_FALSE(ZMT3DMultiSpeciesData::storedPeriodStatus(*model, XEnum::MDT_MT3DRCT_Kd, status))
        << "a time-independent array has no periods";
}

}  // namespace
