#pragma once

#include "core/model/LeastPackage.h"
#include "core/model/SmallGridProject.h"
#include "core/model/StressPeriod.h"
#include "core/model/ModelDataStore.h"
#include "core/packages/bcf/ZModflowBCFPackage.h"
#include "core/packages/lpf/ZModflowLPFPackage.h"
#include "core/formats/ZModflowParameterFiles.h"
#include "core/packages/upw/ZModflowUPWPackage.h"
#include "support/TestSupport.h"
#include "core/packages/base/BasicPackageFactories.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

// The six values of a layer of the 3 x 2 grid, all equal.
inline QList<double> uniform(double value)
{
    return QList<double>({value, value, value, value, value, value});
}

// A 3 x 2 grid of `layers` layers with one stress period, the flow packages' factories and a
// stand-in wetting object, for the flow-package tests.
class FlowPackageTestModel : public SmallGridProject
{
public:
    explicit FlowPackageTestModel(int layers, bool transient = false)
        : SmallGridProject(layers), wettingKind({{PackageKind::Wetting, QStringLiteral("Wetting")}})
    {
        registerPackageFactory(PackageKind::BCF);
        registerPackageFactory(PackageKind::LPF);
        registerPackageFactory(PackageKind::UPW);
        StressPeriod period;
        period.isSteady = !transient;
        period.Length = 1.0;
        dis->periods << period;
        model->runSettings().HDRY = -1e30;
        dis->IWDFLG = 0;
        dis->WETFCT = 1.0;
        dis->IWETIT = 1;
        dis->IHDWET = 0;
    }
    ~FlowPackageTestModel()
    {
        model.reset();
        for (auto kind : {PackageKind::BCF, PackageKind::LPF, PackageKind::UPW})
            PackageKindTable::registerFactory(kind, {});
    }

    int cells() const { return dis->NCOL * dis->NROW; }

    void store(const QString& key, int layer, double value)
    {
        ModelDataStore::writeConstantList(model->m_id, "ModelData", key, layer, -1, -1, cells(), value);
    }
    void store(const QString& key, int layer, const QList<double>& values)
    {
        ModelDataStore::writeDoubleList(model->m_id, "ModelData", key, layer, -1, -1, values);
    }
    QList<double> stored(const QString& key, int layer) const
    {
        QList<double> values;
        ModelDataStore::readDoubleList(model->m_id, "ModelData", key, layer, -1, -1, values);
        return values;
    }
    // Top and bottom of every layer: layer k spans tops[k] .. tops[k + 1].
    void setElevations(const QList<double>& surfaces)
    {
        for (int k = 0; k + 1 < surfaces.size(); ++k) {
            store("MDT_CellTop", k, surfaces.at(k));
            store("MDT_CellBottom", k, surfaces.at(k + 1));
        }
    }
    // Rewetting in use: the discretization's flag, the wetting object active with its settings stored.
    void useRewetting()
    {
        dis->IWDFLG = 1;
        ZModflowPackage* wetting = model->packageCreatedOnUse(PackageKind::Wetting);
        wetting->Active = true;
        wetting->SetBasicSettingsXML();
    }
    // Writes text as a file of the project folder and returns its path.
    QString writeFile(const QString& name, const QString& text)
    {
        const QString path = folder.filePath(name);
        testsupport::writeWholeFile(path, text.toUtf8());
        return path;
    }
    QString read(const QString& name) const { return QString::fromUtf8(testsupport::readWholeFile(folder.filePath(name))); }
    QString outputFolder() const { return folder.path() + "/"; }

    LeastPackageKinds wettingKind;
};
