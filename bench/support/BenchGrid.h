#pragma once

#include "core/model/Layer.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "support/BenchModflowModel.h"
#include "support/BenchProject.h"

#include <QVector>

// A one-layer model of side x side square cells in a bench project.
struct BenchGrid : BenchProject
{
    BenchGrid(int side, double cellWidth)
    {
        dis = new ZModflowDiscretization(model.packageParts());
        dis->NCOL = side;
        dis->NROW = side;
        dis->NLAY = 1;
        dis->DELR = QVector<double>(side, cellWidth).toList();
        dis->DELC = QVector<double>(side, cellWidth).toList();
        dis->layers = {Layer()};
        dis->UpdateEdgeCoordinates();
        dis->UpdateGridPoints();
    }

    ZModflowData model;
    ZModflowDiscretization* dis = nullptr;  // owned by the model
};

// The grid as the model "bench" of one stress period whose messages go nowhere: the ground of
// the package benchmarks.
struct PackageBenchGrid : BenchGrid
{
    PackageBenchGrid(int side, double cellWidth) : BenchGrid(side, cellWidth)
    {
        silenceBenchMessages();
        model.m_id = "bench";
        dis->NPER = 1;
    }
};
