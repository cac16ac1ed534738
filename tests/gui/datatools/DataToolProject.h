#pragma once

#include "core/model/SmallGridProject.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "support/RecordingInteraction.h"

#include "core/app/XEnum.h"
#include "core/project/ProjectSession.h"
#include "core/storage/ZDatabase.h"
#include "core/model/ModelDataStore.h"
#include "core/packages/flow/ZModflowAquiferProperty.h"
#include "core/packages/flow/ZModflowAquiferPropertyEditWraper.h"
#include "core/packages/rch/ZModflowRCHPackage.h"
#include "core/packages/wel/ZModflowWELPackage.h"

#include <QFile>
#include <QVector>

#include <gtest/gtest.h>

#include <memory>

namespace datatools {

inline QList<double> filledWith(int count, double value)
{
    return QVector<double>(count, value).toList();
}

// A Cartesian model of `columns` x `rows` cells of 10 m in two layers and three periods of one
// time unit, in a temporary project. The data tools act on what is set as the model's edited
// object: HK with its parameter numbers through their wrapper, the wells or the recharge.
// Messages and questions go to the recorder.
class DataToolProject : public ::testing::Test
{
protected:
    explicit DataToolProject(int columns = 3, int rows = 2) : project(2)
    {
        dis().NCOL = columns;
        dis().NROW = rows;
        dis().DELR = filledWith(columns, 10.0);
        dis().DELC = filledWith(rows, 10.0);
        dis().UpdateEdgeCoordinates();
        dis().UpdateGridPoints();
        setPeriods(dis(), {1, 1, 1});
        ZDatabase(project.path).createModelDataTable("ModelDataBackup");
    }
    ~DataToolProject() override { model.packageSet().editingData = nullptr; }

    ZModflowDiscretization& dis() { return *project.dis; }
    int cells() const { return project.dis->NCOL * project.dis->NROW; }

    // HK (range 1e-30 to 1e30, zero not allowed) and its parameter numbers, layer values stored,
    // edited through their wrapper on the model's current layer.
    ZModflowAquiferPropertyEditWraper* editHK(const QList<double>& layer0, const QList<double>& layer1)
    {
        store("MDT_HK", 0, -1, layer0);
        store("MDT_HK", 1, -1, layer1);
        for (int layer = 0; layer < 2; ++layer)
            store("MDT_HK_PN", layer, -1, filledWith(cells(), 0));
        wrapper = std::make_unique<ZModflowAquiferPropertyEditWraper>(model.packageParts(), XEnum::MDT_HK,
                                                                      "Horizontal Hydraulic Conductivity", 2);
        wrapper->AddProperty(new ZModflowAquiferProperty(XEnum::MDT_HK, model.packageParts(), nullptr,
            "Horizontal Hydraulic Conductivity", "Horizontal Hydraulic Conductivity [L/T]", 0.0001, 1, 1e-30, 1e30,
            QString(), false));
        wrapper->AddProperty(new ZModflowAquiferProperty(XEnum::MDT_HK_PN, model.packageParts(), nullptr, "Parameter Number",
            "Parameter Number [-]", 0.0, 0, 0.0, 10000, QString(), true));
        wrapper->LoadData(-1, model.grid().currentLayer, -1, true, true);
        model.packageSet().editingData = wrapper.get();
        return wrapper.get();
    }
    ZModflowWELPackage* editWells()
    {
        wells = new ZModflowWELPackage(model.packageParts());  // owned by the model
        model.packageSet().editingData = wells;
        return wells;
    }
    ZModflowRCHPackage* editRecharge()
    {
        recharge = std::make_unique<ZModflowRCHPackage>(model.packageParts(), nullptr);
        model.packageSet().editingData = recharge.get();
        return recharge.get();
    }

    void store(const QString& key, int layer, int period, const QList<double>& values)
    {
        ASSERT_TRUE(ModelDataStore::writeDoubleList(model.m_id, "ModelData", key, layer, period, -1, values));
    }
    QList<double> stored(const QString& key, int layer, int period = -1) const
    {
        QList<double> values;
        ModelDataStore::readDoubleList(model.m_id, "ModelData", key, layer, period, -1, values);
        return values;
    }
    QString path(const QString& name) const { return project.folder.filePath(name); }
    QString writeFile(const QString& name, const QByteArray& text) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path(name);
    }
    QByteArray readFile(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    SmallGridProject project;
    ProjectSession& session = project.session;  // the project's changed mark, the model's
    ZModflowData& model = *project.model;
    testsupport::RecordingInteraction recorder;
    std::unique_ptr<ZModflowAquiferPropertyEditWraper> wrapper;
    std::unique_ptr<ZModflowRCHPackage> recharge;
    ZModflowWELPackage* wells = nullptr;
};

}  // namespace datatools
