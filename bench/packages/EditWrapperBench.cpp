// The edit cycle of HK with its parameter numbers on a 1000 x 1000 x 10 grid: StartEdit and a
// saved FinishEdit of the two-member wrapper, against the two arrays edited one after the other
// as plain arrays.
#include "packages/ZModflowAquiferProperty.h"
#include "packages/ZModflowAquiferPropertyEditWraper.h"

#include "app/XEnum.h"
#include "support/CellArrayBenchProject.h"
#include "common/UserInteraction.h"
#include "model/ZModflowDiscretization.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <memory>

namespace {

struct WrapperBenchProject : CellArrayBenchProject
{
    WrapperBenchProject() : CellArrayBenchProject(1000, 1000, 10)
    {
        // Both arrays exist, as after their first edit.
        std::unique_ptr<ZModflowAquiferProperty>(hk())->InitializeData();
        std::unique_ptr<ZModflowAquiferProperty>(numbers())->InitializeData();
    }

    ZModflowAquiferProperty* hk()
    {
        return new ZModflowAquiferProperty(XEnum::MDT_HK, &model, nullptr, "HK", "HK [L/T]", 0.0001, 1, 1e-30, 1e30,
                                           QString(), false);
    }
    ZModflowAquiferProperty* numbers()
    {
        return new ZModflowAquiferProperty(XEnum::MDT_HK_PN, &model, nullptr, "Parameter Number",
                                           "Parameter Number [-]", 0.0, 0, 0.0, 10000, QString(), true);
    }
};

void BM_WrapperEditCycle(benchmark::State& state)
{
    WrapperBenchProject project;
    for (auto _ : state) {
        ZModflowAquiferPropertyEditWraper wrapper(&project.model, XEnum::MDT_HK, "HK", 2);
        wrapper.AddProperty(project.hk());
        wrapper.AddProperty(project.numbers());
        project.model.editingData = &wrapper;
        wrapper.StartEdit();
        wrapper.modified = true;
        wrapper.FinishEdit(false);
        project.model.editingData = nullptr;
    }
}

void BM_TwoPlainArrayEditCycles(benchmark::State& state)
{
    WrapperBenchProject project;
    for (auto _ : state) {
        for (ZModflowAquiferProperty* made : {project.hk(), project.numbers()}) {
            std::unique_ptr<ZModflowAquiferProperty> array(made);
            project.model.editingData = array.get();
            array->StartEdit();
            array->modified = true;
            array->FinishEdit(false);
            project.model.editingData = nullptr;
        }
    }
}

BENCHMARK(BM_WrapperEditCycle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwoPlainArrayEditCycles)->Unit(benchmark::kMillisecond);

}  // namespace
