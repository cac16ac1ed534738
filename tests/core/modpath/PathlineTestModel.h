#pragma once

#include "core/model/ModelTestProject.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/modpath/ZModflowPathline.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

// A new model in a temporary project (uniform cells of 100, layers 10 thick below elevation 10,
// periods of length 1) with one particle-tracking instance.
class PathlineTestModel : public ::testing::Test, protected ModelTestProject
{
protected:
    static inline const QString kTable = QStringLiteral("ModelData");

    void makeModel(int ncol, int nrow, int nlay, int nper)
    {
        model = std::make_unique<ZModflowData>(nullptr, QString());
        model->setProjectFolder(folder.path());
        ASSERT_TRUE(model->InitializeNewModel(uniformGrid(ncol, nrow, nlay, nper)));
        instance = std::make_unique<ZModflowPathline>(model.get(), nullptr);
    }
    void TearDown() override
    {
        instance.reset();
        model.reset();
    }

    // A starting particle in a cell (zero-based) at the local position.
    static Particle particleAt(int column, int row, int layer, double lx = 0.5, double ly = 0.5, double lz = 0.5)
    {
        Particle p;
        p.cell = ZCell3D(column, row, layer);
        p.local = ZPoint3D(lx, ly, lz);
        return p;
    }

    // The lines of an instance file (CR LF ends, the last one included).
    QStringList fileLines(const QString& suffix) const
    {
        const QString text = QString::fromUtf8(testsupport::readWholeFile(instance->instanceFilePath(suffix)));
        EXPECT_TRUE(text.endsWith("\r\n")) << suffix.toStdString();
        QStringList lines = text.split("\r\n");
        lines.removeLast();
        return lines;
    }

    bool placeOutput(const QString& suffix, const QByteArray& text) const
    {
        return testsupport::writeWholeFile(instance->instanceFilePath(suffix), text);
    }

    std::unique_ptr<ZModflowData> model;
    std::unique_ptr<ZModflowPathline> instance;
};
