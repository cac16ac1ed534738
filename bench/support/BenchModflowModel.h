#pragma once

#include "core/interaction/UserInteraction.h"
#include "core/model/Layer.h"
#include "core/model/StressPeriod.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "support/BenchProject.h"

// Messages of the measured code go nowhere.
inline void silenceBenchMessages()
{
    static struct Quiet : UserInteraction {
        void message(const QString&, Kind, const QString&) override {}
    } quiet;
    UserInteraction::install(&quiet);
}

// A model "bench" of columns x rows x layers cells and the given stress periods (all default)
// in a bench project; messages go nowhere.
struct BenchModflowModel
{
    BenchModflowModel(int columns, int rows, int layers, int periods)
    {
        silenceBenchMessages();
        model.m_id = "bench";
        model.setProjectFolder(project.folder.path());
        dis = new ZModflowDiscretization(model.packageParts());
        dis->NCOL = columns;
        dis->NROW = rows;
        dis->NLAY = layers;
        dis->NPER = periods;
        for (int k = 0; k < layers; ++k)
            dis->layers << Layer();
        for (int p = 0; p < periods; ++p)
            dis->periods << StressPeriod();
    }

    void use() const { project.use(); }

    BenchProject project;
    ZModflowData model;
    ZModflowDiscretization* dis = nullptr;  // owned by the model
};
