// The completeness of a module's stored parameters and of the depression-storage data.
#include "core/gsflow/GsflowTestModel.h"

#include "gsflow/GsflowModuleMarks.h"

namespace {

using Level = GsflowModuleMarks::Level;
using Process = GsflowModuleMarks::Process;

class ModuleMarks : public GsflowTestModel
{
protected:
    void SetUp() override
    {
        makeModel(2, 1);
        storeHruGrid({1, 2});
    }
    void store(std::initializer_list<int> dataTypes)
    {
        for (int type : dataTypes)
            ASSERT_TRUE(GsflowData::saveHRUValuesToDB(model.get(), {{"1", 0.5}, {"2", 0.5}}, modelDataTypeName(type)));
    }
    Level level(Process process) { return GsflowModuleMarks::level(model.get(), process); }
};

TEST_F(ModuleMarks, AnEmptyProjectMarksNothing)
{
    for (Process process : GsflowModuleMarks::processes())
        EXPECT_EQ(level(process), Level::Empty) << int(process);
    EXPECT_FALSE(GsflowModuleMarks::depressionDataComplete(model.get()));
}

TEST_F(ModuleMarks, RunoffModuleDataCompleteTheMarkWithoutStartingIt)
{
    settings().RunoffModule = 1;
    store({XEnum::MDT_GSFLOW_smidx_coef, XEnum::MDT_GSFLOW_smidx_exp});
    EXPECT_EQ(level(Process::SurfaceRunoff), Level::Empty);
    store({XEnum::MDT_GSFLOW_carea_max, XEnum::MDT_GSFLOW_hru_percent_imperv, XEnum::MDT_GSFLOW_imperv_stor_max});
    EXPECT_EQ(level(Process::SurfaceRunoff), Level::Partial);
    store({XEnum::MDT_GSFLOW_snowinfil_max});
    EXPECT_EQ(level(Process::SurfaceRunoff), Level::Complete);
    settings().RunoffModule = 0;  // carea_min missing
    EXPECT_EQ(level(Process::SurfaceRunoff), Level::Partial);
}

TEST_F(ModuleMarks, OnlyAParametersOwnBlocksCount)
{
    // jh_coef_hru begins with jh_coef's name; tmax_allrain_sta with tmax_allrain's.
    settings().PotetModule = 2;
    store({XEnum::MDT_GSFLOW_lake_evap_adj, XEnum::MDT_GSFLOW_jh_coef_hru});
    EXPECT_EQ(level(Process::PotentialET), Level::Partial);
    store({XEnum::MDT_GSFLOW_jh_coef});
    EXPECT_EQ(level(Process::PotentialET), Level::Complete);
    settings().TempModule = 4;
    store({XEnum::MDT_GSFLOW_tmax_allrain_sta});
    EXPECT_EQ(level(Process::Temperature), Level::Partial);
    EXPECT_EQ(level(Process::Precipitation), Level::Empty);
}

TEST_F(ModuleMarks, DepressionDataNeedTheChosenAreaAndEveryFurtherParameter)
{
    settings().dprst_flag = true;
    settings().dprst_area_option = 1;
    store({XEnum::MDT_GSFLOW_dprst_area, XEnum::MDT_GSFLOW_dprst_depth_avg, XEnum::MDT_GSFLOW_dprst_et_coef,
           XEnum::MDT_GSFLOW_dprst_flow_coef, XEnum::MDT_GSFLOW_dprst_frac_init, XEnum::MDT_GSFLOW_dprst_frac_open,
           XEnum::MDT_GSFLOW_dprst_seep_rate_clos, XEnum::MDT_GSFLOW_dprst_seep_rate_open,
           XEnum::MDT_GSFLOW_op_flow_thres, XEnum::MDT_GSFLOW_sro_to_dprst_imperv, XEnum::MDT_GSFLOW_va_clos_exp,
           XEnum::MDT_GSFLOW_va_open_exp});
    EXPECT_FALSE(GsflowModuleMarks::depressionDataComplete(model.get()));  // sro_to_dprst: only its longer kin
    store({XEnum::MDT_GSFLOW_sro_to_dprst});
    EXPECT_FALSE(GsflowModuleMarks::depressionDataComplete(model.get()));  // dprst_frac_hru missing
    settings().dprst_area_option = 0;
    EXPECT_TRUE(GsflowModuleMarks::depressionDataComplete(model.get()));
    settings().dprst_area_option = 5;
    EXPECT_FALSE(GsflowModuleMarks::depressionDataComplete(model.get()));
    settings().dprst_area_option = 1;
    store({XEnum::MDT_GSFLOW_dprst_frac_hru});
    EXPECT_TRUE(GsflowModuleMarks::depressionDataComplete(model.get()));
    settings().dprst_flag = false;
    EXPECT_FALSE(GsflowModuleMarks::depressionDataComplete(model.get()));
}

}  // namespace
