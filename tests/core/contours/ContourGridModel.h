#pragma once

#include "core/model/ModelParts.h"
#include "ListContour.h"
#include "core/model/ModelTestProject.h"
#include "core/model/Layer.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"

#include <gtest/gtest.h>

#include <memory>

// A Cartesian model of a temporary project with a uniform grid of square cells (lower-left
// corner at the origin, row 0 at the top) and a contour of given values over it.
class ContourGridModel : public ::testing::Test, protected ModelTestProject
{
protected:
    void TearDown() override
    {
        contour.reset();
        model.reset();
    }

    void makeGrid(int ncol, int nrow, int nlay, double cellSize)
    {
        contour.reset();
        model = std::make_unique<ZModflowData>();
        model->m_id = QStringLiteral("m1");
        model->setProjectFolder(folder.path());
        model->sessionLink().setSession(&session);
        dis = new ZModflowDiscretization(model->packageParts());
        dis->NCOL = ncol;
        dis->NROW = nrow;
        dis->NLAY = nlay;
        dis->NPER = 1;
        for (int c = 0; c < ncol; ++c)
            dis->DELR.append(cellSize);
        for (int r = 0; r < nrow; ++r)
            dis->DELC.append(cellSize);
        for (int l = 0; l < nlay; ++l)
            dis->layers.append(Layer());
        dis->UpdateEdgeCoordinates();
        dis->UpdateGridPoints();
        contour = std::make_unique<ListContour>(model.get());
    }

    // Values 1, 2, 3, ... for every cell of a layer.
    static QList<double> countingValues(int count)
    {
        QList<double> values;
        for (int i = 0; i < count; ++i)
            values.append(i + 1);
        return values;
    }

    std::unique_ptr<ZModflowData> model;
    ZModflowDiscretization* dis = nullptr;
    std::unique_ptr<ListContour> contour;
};
