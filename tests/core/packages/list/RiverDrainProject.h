#pragma once

#include "core/project/ProjectSession.h"
#include "core/model/SmallGridProject.h"
#include "core/packages/drn/ZModflowDRNPackage.h"
#include "core/packages/riv/ZModflowRIVPackage.h"
#include "support/RecordingInteraction.h"

#include <gtest/gtest.h>

#include <QVector>

// A 10 x 10 grid of 10 m cells (x and y from 0 to 100) in two layers with a river and a drain
// package, an application context, a project session the model was given and every question
// answered by `recorder`.
class RiverDrainProject : public ::testing::Test
{
protected:
    explicit RiverDrainProject(int periods = 3)
    {
        project.dis->NCOL = 10;
        project.dis->NROW = 10;
        project.dis->NPER = periods;
        project.dis->DELR = QVector<double>(10, 10.0).toList();
        project.dis->DELC = project.dis->DELR;
        project.dis->UpdateEdgeCoordinates();
        project.dis->UpdateGridPoints();
    }
    // A river reach and a drain at a cell (0-based), other values at their defaults.
    static ZModflowRIVCell reach(int layer, int row, int column, double stage, double cond, double rbot = 0.0,
                                   int parameter = 0)
    {
        ZModflowRIVCell cell(layer, column, row, stage, cond, rbot, 0.0);
        cell.parameterNumber = parameter;
        return cell;
    }
    static ZModflowDRNCell drain(int layer, int row, int column, double elevation, double cond, int parameter = 0)
    {
        ZModflowDRNCell cell;
        cell.Layer = layer;
        cell.Row = row;
        cell.Column = column;
        cell.Elevation = elevation;
        cell.Cond = cond;
        cell.parameterNumber = parameter;
        return cell;
    }

    SmallGridProject project{2};
    ZModflowData& model = *project.model;
    ZModflowRIVPackage* riv = new ZModflowRIVPackage(model.packageParts());  // owned by the model
    ZModflowDRNPackage* drn = new ZModflowDRNPackage(model.packageParts());
    ProjectSession& session = project.session;  // the model's
    testsupport::RecordingInteraction recorder;
};
