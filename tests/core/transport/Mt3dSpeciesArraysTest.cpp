// Arrays stored per species: species kept apart while editing, the species switch, the undo of
// every species touched, the layout of the sink/source arrays and their mixing-package flags.
#include "core/app/XEnum.h"
#include "core/model/ModelParts.h"
#include "core/transport/TransportTestProject.h"
#include "core/model/ModelDataStore.h"
#include "support/RecordingInteraction.h"
#include "core/transport/Mt3dSSMPackage.h"
#include "core/transport/ZMT3DMultiSpeciesData.h"

#include <gtest/gtest.h>

using testsupport::RecordingInteraction;

namespace {

// Fixture for arrays that hold one list of values per species. It works on a model with two cells,
// one layer and one period, so each stored list has two values. Tests write lists straight into
// the model's store, edit through an array object, and read the store back to see what the edit
// did.
class Mt3dSpeciesArraysTest : public ::testing::Test, public TransportTestProject
{
protected:
    // Makes an array outside the model's own set, with limits wide enough not to matter. The flags
    // decide the keys it is stored under: without perPeriod the period is -1, and with
    // twoDimensional the layer is -1. "dummy" is the name that the cell rows show.
    std::unique_ptr<ZMT3DMultiSpeciesData> array(int type, bool perPeriod = false, bool twoDimensional = false)
    {
        auto made = std::make_unique<ZMT3DMultiSpeciesData>(model->packageParts(), nullptr, type, "dummy", "dummy", -1e30, 1e30,
                                                            QString(), true);
        made->setPeriodDependent(perPeriod);
        made->setTwoDimensional(twoDimensional);
        return made;
    }
    // The result of the read is ignored on purpose: when nothing is stored the list stays empty,
    // and tests use that to prove that no store took place.
    QList<double> stored(const QString& name, int layer, int period, int species) const
    {
        QList<double> values;
        model->readStoredReals(name, layer, period, species, values);
        return values;
    }
    // Starts editing as the menu does: the array becomes the model's edited object.
    void startEditing(ZMT3DMultiSpeciesData& edited)
    {
        // Whoever calls this must set the pointer back to null before the array goes out of scope,
        // since the model would otherwise keep the address of a destroyed object. The assertion
        // below leaves only this helper, not the calling test.
        model->packageSet().editingData = &edited;
        ASSERT_TRUE(edited.StartEdit());
    }
    void setValue(ZMT3DMultiSpeciesData& edited, double value)
    {
        // Changes the first cell only, so the second value in every expected list is the one
        // loaded at the start of the edit or at the last species switch.
        edited.setCurrentValue(0, value);
        edited.setModified(true);
    }

    std::unique_ptr<ZModflowData> model = makeModel("s1", 2, 1, 1, 1);
    ZMt3dData& transport = *model->GetMt3dData();
    RecordingInteraction interaction;
    const QList<double> same{1.0, 2.0};
};

TEST_F(Mt3dSpeciesArraysTest, EditingOneSpeciesLeavesTheOtherAlone)
{
    ASSERT_TRUE(model->writeStoredReals("MDT_MT3DSCONC", 0, -1, 0, same));
    ASSERT_TRUE(model->writeStoredReals("MDT_MT3DSCONC", 0, -1, 1, same));
    auto sconc = array(XEnum::MDT_MT3DSCONC);
    // The species index counts from 0 and has to be chosen before the edit starts, as it decides
    // which list is loaded and later stored.
    model->grid().currentSpeciesIndex = 1;
    startEditing(*sconc);
    EXPECT_EQ(sconc->currentValues(), same);
    setValue(*sconc, 9.0);
    ASSERT_TRUE(sconc->FinishEdit(ZObjectData::EditEnd::Keep));
    model->packageSet().editingData = nullptr;
    EXPECT_EQ(stored("MDT_MT3DSCONC", 0, -1, 1), (QList<double>{9.0, 2.0}));
    EXPECT_EQ(stored("MDT_MT3DSCONC", 0, -1, 0), same);
    // Species -1 is the key of an array without species; a value there would mean that the edit
    // was stored under the wrong key.
    EXPECT_TRUE(stored("MDT_MT3DSCONC", 0, -1, -1).isEmpty()) << "nothing stored without a species";
}

// The property table shows the shown species' value at the picked cell, with its place.
TEST_F(Mt3dSpeciesArraysTest, TheCellRowsShowTheShownSpeciesValue)
{
    ASSERT_TRUE(model->writeStoredReals("MDT_MT3DSCONC", 0, -1, 0, same));
    ASSERT_TRUE(model->writeStoredReals("MDT_MT3DSCONC", 0, -1, 1, {5.0, 6.5}));
    auto sconc = array(XEnum::MDT_MT3DSCONC);
    model->grid().currentSpeciesIndex = 1;
    startEditing(*sconc);
    // Cell 1 counted from 0 is the second cell, shown as [1, 1, 2] counted from 1. Its value 6.5
    // belongs to species 1; species 0 holds 2 there. An index of -1, no cell, gives no rows at
    // all.
    const QList<CellPropertyRow> rows = sconc->CellInfoRows(1);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].label, "dummy at [1, 1, 2]");
    EXPECT_EQ(rows[0].kind, CellPropertyRow::Header);
    EXPECT_EQ(rows[1].label, "dummy");
    EXPECT_EQ(rows[1].value, "6.5");
    EXPECT_TRUE(sconc->CellInfoRows(-1).isEmpty());
    ASSERT_TRUE(sconc->FinishEdit(ZObjectData::EditEnd::Keep));
    model->packageSet().editingData = nullptr;
}

TEST_F(Mt3dSpeciesArraysTest, ASpeciesSwitchStoresTheShownLayerOnlyWhileEditing)
{
    auto sconc = array(XEnum::MDT_MT3DSCONC);
    // The switch moves the model's species index even when no edit is running, but leaves the
    // store alone.
    ASSERT_TRUE(sconc->ChangeSpecies(0, 1));
    EXPECT_TRUE(stored("MDT_MT3DSCONC", 0, -1, 0).isEmpty()) << "not being edited: nothing stored";
    EXPECT_EQ(model->grid().currentSpeciesIndex, 1);

    // Back to the first species, since the call above moved the index. Species 1 gets values of
    // its own so that the load after the next switch can be recognised.
    model->grid().currentSpeciesIndex = 0;
    ASSERT_TRUE(model->writeStoredReals("MDT_MT3DSCONC", 0, -1, 1, {5.0, 6.0}));
    startEditing(*sconc);
    ASSERT_TRUE(sconc->ChangeSpecies(0, 1));
    // Nothing was stored for species 0, so the edit began with zeros; the switch stores them
    // without asking whether they were modified.
    EXPECT_EQ(stored("MDT_MT3DSCONC", 0, -1, 0), (QList<double>{0.0, 0.0})) << "stored although unchanged";
    EXPECT_EQ(sconc->currentValues(), (QList<double>{5.0, 6.0}));
    EXPECT_EQ(model->grid().currentSpeciesIndex, 1);
    model->packageSet().editingData = nullptr;
}

TEST_F(Mt3dSpeciesArraysTest, DiscardingTheEditRestoresEverySpeciesTouched)
{
    ASSERT_TRUE(model->writeStoredReals("MDT_MT3DSCONC", 0, -1, 0, same));
    ASSERT_TRUE(model->writeStoredReals("MDT_MT3DSCONC", 0, -1, 1, same));
    auto sconc = array(XEnum::MDT_MT3DSCONC);
    ASSERT_TRUE(sconc->SetBasicSettingsXML());
    startEditing(*sconc);
    setValue(*sconc, 7.0);
    // Each switch stores the list being left: {7, 2} for species 0 here, {8, 2} for species 1 on
    // the way back. Discarding therefore has to undo values already in the store, for both
    // species, and not just drop the list in memory.
    ASSERT_TRUE(sconc->ChangeSpecies(0, 1));
    setValue(*sconc, 8.0);
    ASSERT_TRUE(sconc->ChangeSpecies(1, 0));
    EXPECT_EQ(stored("MDT_MT3DSCONC", 0, -1, 1), (QList<double>{8.0, 2.0}));
    EXPECT_FALSE(sconc->finishEditQuestion().isEmpty());
    ASSERT_TRUE(sconc->FinishEdit(ZObjectData::EditEnd::Discard));
    model->packageSet().editingData = nullptr;
    EXPECT_EQ(stored("MDT_MT3DSCONC", 0, -1, 0), same);
    EXPECT_EQ(stored("MDT_MT3DSCONC", 0, -1, 1), same);
    EXPECT_TRUE(sconc->finishEditQuestion().isEmpty()) << "nothing left to save";
}

TEST_F(Mt3dSpeciesArraysTest, SinkSourceArraysAreStoredByTheirLayoutAndSwitchTheirUseOn)
{
    struct Case
    {
        int type;
        bool twoDimensional;
        // Pointer to the member that must become true when an array of this type is stored, so one
        // loop can check three different flags.
        bool Mt3dSSMPackage::*flag;
    };
    for (const Case& c : {Case{XEnum::MDT_MT3DSSM_RCH, true, &Mt3dSSMPackage::RCH},
                          Case{XEnum::MDT_MT3DSSM_CONSTANT_HEAD, false, &Mt3dSSMPackage::ConstantHead},
                          Case{XEnum::MDT_MT3DSSM_EVT, true, &Mt3dSSMPackage::EVT}}) {
        auto ssmArray = array(c.type, true, c.twoDimensional);
        startEditing(*ssmArray);
        setValue(*ssmArray, 4.0);
        ASSERT_TRUE(ssmArray->FinishEdit(ZObjectData::EditEnd::Keep));
        model->packageSet().editingData = nullptr;
        const QString name = modelDataTypeName(c.type);
        // A two-dimensional array is stored under layer -1, a cell-by-cell one under layer 0; both
        // use period 0 as they depend on the period.
        EXPECT_EQ(stored(name, c.twoDimensional ? -1 : 0, 0, 0), (QList<double>{4.0, 0.0})) << name.toStdString();
        EXPECT_TRUE(transport.ssm->*c.flag) << name.toStdString();
        // Cleared in memory only. If the reload brings it back, keeping the edit must have stored
        // the flag and not merely set it.
        transport.ssm->*c.flag = false;
        ASSERT_TRUE(transport.ssm->GetBasicSettingsXML());
        EXPECT_TRUE(transport.ssm->*c.flag) << "the mixing package's settings were stored";
    }
    EXPECT_FALSE(transport.ssm->LAK);

    // The loop left this flag on, in memory and in the store; both are turned off so that a wrong
    // switch by the next edit would show after the reload.
    transport.ssm->EVT = false;
    ASSERT_TRUE(transport.ssm->SetBasicSettingsXML());
    auto sconc = array(XEnum::MDT_MT3DSCONC);
    startEditing(*sconc);
    setValue(*sconc, 1.0);
    ASSERT_TRUE(sconc->FinishEdit(ZObjectData::EditEnd::Keep));
    model->packageSet().editingData = nullptr;
    ASSERT_TRUE(transport.ssm->GetBasicSettingsXML());
    EXPECT_FALSE(transport.ssm->EVT) << "an initial concentration switches no sink/source on";
}

// The aquifer-property base stores its full document for a new array; the short one replaces it
// at the first store, and both read.
TEST_F(Mt3dSpeciesArraysTest, SettingsDocumentOfEitherFormReads)
{
    auto sconc = array(XEnum::MDT_MT3DDSP_DMCOEF);
    QByteArray bytes;
    ASSERT_TRUE(ModelDataStore::readByteArray("s1", "ModelData", "MDT_MT3DDSP_DMCOEF_BasicSettingsXML", -1, -1, -1, bytes));
    EXPECT_TRUE(bytes.contains("ClassificationParameters")) << bytes.toStdString();
    EXPECT_TRUE(sconc->GetBasicSettingsXML());
    sconc->setPeriodStatusNote(2, StatusNote());
    ASSERT_TRUE(sconc->SetBasicSettingsXML());
    ASSERT_TRUE(ModelDataStore::readByteArray("s1", "ModelData", "MDT_MT3DDSP_DMCOEF_BasicSettingsXML", -1, -1, -1, bytes));
    EXPECT_FALSE(bytes.contains("ClassificationParameters"));
    EXPECT_TRUE(bytes.contains("Details"));
    // Emptied so that the note for period 2 can only come back from the stored short document.
    sconc->setPeriodDataStatus({});
    ASSERT_TRUE(sconc->GetBasicSettingsXML());
    EXPECT_TRUE(sconc->periodDataStatus().contains(2));
    EXPECT_TRUE(interaction.messages.isEmpty()) << interaction.messages.join('|').toStdString();
}

}  // namespace
