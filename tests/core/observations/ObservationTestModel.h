#pragma once

#include "core/model/ModelTestProject.h"
#include "core/storage/ZDatabase.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/observations/ObservationPoint.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>

// A point at the centre of a cell of the model, valued there without interpolation.
inline ObservationPoint cellCentrePoint(ZModflowData& model, const QString& id, int column, int row, int layer)
{
    ObservationPoint p;
    p.id = id;
    p.mercator = model.grid().discretization->GetPointInCell(column, row, 0.5, 0.5);
    p.local = model.grid().discretization->GetCellFraction(p.mercator.x, p.mercator.y);
    p.UpdateInterpolationWeights(&model.grid());
    p.DoSpatialInterpolation = false;
    p.Layer = layer;
    return p;
}

// A new model of a temporary project (uniform cells of 100 units) for observation points.
class ObservationTestModel : public ::testing::Test, protected ModelTestProject
{
protected:
    void TearDown() override { model.reset(); }

    void makeModel(int ncol, int nrow, int nlay, int nper = 1)
    {
        model = std::make_unique<ZModflowData>(nullptr, QString());
        model->setProjectFolder(folder.path());
        model->sessionLink().setSession(&session);
        ASSERT_TRUE(model->InitializeNewModel(uniformGrid(ncol, nrow, nlay, nper)));
    }

    // A point at a position inside a cell (fractions from the cell's lower-left corner), placed
    // in the grid as the set places it.
    ObservationPoint pointInCell(int column, int row, double fx, double fy)
    {
        ObservationPoint p;
        p.mercator = model->grid().discretization->GetPointInCell(column, row, fx, fy);
        p.geographic = p.mercator;
        p.local = model->grid().discretization->GetCellFraction(p.mercator.x, p.mercator.y);
        p.UpdateInterpolationWeights(&model->grid());
        return p;
    }

    // The names of the model's stored rows that begin so (names are stored upper-cased).
    QStringList storedRowNames(const QString& prefix)
    {
        QStringList names;
        ZDatabase db(projectPath);
        for (const QStringList& row : db.selectRows(
                 QStringLiteral("SELECT Name FROM ModelData WHERE ModelID = ? AND substr(Name, 1, ?) = ? ORDER BY Name"),
                 1, QVariantList{model->m_id, prefix.size(), prefix.toUpper()}))
            names << row.value(0);
        return names;
    }

    std::unique_ptr<ZModflowData> model;
};

inline QList<TimeValue> series(std::initializer_list<std::pair<double, double>> timesAndValues)
{
    QList<TimeValue> values;
    for (const auto& tv : timesAndValues) {
        TimeValue v;
        v.elapsedTime = tv.first;
        v.observedValue = tv.second;
        values.append(v);
    }
    return values;
}
