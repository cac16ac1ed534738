/*
 * Builds a small model with one array package in a temporary folder, for the export and import
 * tests. ExchangeProject creates the model, then its grid, then the package whose data is
 * exchanged. Exports and imports go through files in the project folder, while stored and store
 * reach the model's data rows directly, bypassing the package. ArrayPackage supplies the loading
 * and saving functions as stubs, so values come from the test or the import itself.
 */
#pragma once

#include "core/model/ModelParts.h"
#include "core/app/XEnum.h"
#include "core/model/ModelTestProject.h"
#include "core/model/Layer.h"
#include "core/model/PackageLayerData.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ModelDataStore.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTextStream>

#include <limits>
#include <memory>

// An array package of one data type, outside any model tree.
class ArrayPackage : public ZModflowPackage, public PackageLayerData
{
public:
    // The limits span the full range of double. The lower one is lowest(), because min() is the
    // smallest positive normal value and would shut out zero and negatives.
    ArrayPackage(const PackageParts& parts, int dataType, bool real = true)
        : ZModflowPackage(parts, nullptr, 0.0, true, std::numeric_limits<double>::lowest(),
                          std::numeric_limits<double>::max(), real ? 1 : 0)
    {
        m_Type = dataType;
        // The key is the data type's name, such as MDT_HK, and tests use the same name to look up
        // stored rows. The object type is copied from it, so the key must be set first.
        setKey(modelDataTypeName(dataType));
        m_qsObjectType = key();
        setRealValued(real);
    }
    void ClearCurrentData() override { m_currentValues.clear(); }
    // Reports success without writing anything, and LoadData reports that nothing was loaded.
    bool SaveData(int, int, int) override { return true; }
    bool LoadData(int, int, int, bool, bool) override { return false; }
};

// A Cartesian model of ncol x nrow cells of 10 m (lower-left corner at the origin) and nlay
// layers in a temporary project, with one array package whose subgrid is the whole grid.
class ExchangeProject : public ModelTestProject
{
public:
    // The model gets its id, folder and session before anything is built on it. The grid follows,
    // and the package comes last.
    ExchangeProject(int ncol, int nrow, int nlay, int dataType = XEnum::MDT_HK, bool real = true)
    {
        model = std::make_unique<ZModflowData>();
        model->m_id = "m1";
        model->setProjectFolder(folder.path());
        model->sessionLink().setSession(&session);
        dis = new ZModflowDiscretization(model->packageParts());
        setGrid(ncol, nrow, nlay);
        package = std::make_unique<ArrayPackage>(model->packageParts(), dataType, real);
        package->endRow = nrow;
        package->endColumn = ncol;
    }
    // The package was built from the model's parts, so it goes first. Both are gone before the
    // base class gives up the session the model points to.
    ~ExchangeProject()
    {
        package.reset();
        model.reset();
    }

    // Clears the lists first, so it can be called again with another size. The package's end row
    // and end column are set in the constructor and do not follow such a change.
    void setGrid(int ncol, int nrow, int nlay)
    {
        dis->NCOL = ncol;
        dis->NROW = nrow;
        dis->NLAY = nlay;
        dis->NPER = 1;
        dis->DELR.clear();
        dis->DELC.clear();
        for (int i = 0; i < ncol; ++i)
            dis->DELR << 10.0;
        for (int i = 0; i < nrow; ++i)
            dis->DELC << 10.0;
        dis->layers.clear();
        for (int i = 0; i < nlay; ++i)
            dis->layers.append(Layer());
        // Must come last, because the geometry is derived from the counts, widths and layers set
        // above.
        dis->UpdateGridGeometry();
    }

    QString path(const QString& name) const { return folder.filePath(name); }

    QByteArray exported(int format, const QList<double>& parameters = {})
    {
        const QString file = path(QStringLiteral("export.out"));
        // A failed export returns a text that matches no expected content, so the comparison in
        // the test fails visibly.
        if (!package->ExportData(file, format, package->key(), parameters))
            return QByteArray("<export failed>");
        return testsupport::readWholeFile(file);
    }

    // The list starts empty and the result of the read is not checked, so tests take an empty list
    // to mean that no row is stored. A period or species of -1 means the array does not depend on
    // it.
    QList<double> stored(const QString& name, int layer, int period = -1, int species = -1) const
    {
        QList<double> values;
        ModelDataStore::readDoubleList(model->m_id, "ModelData", name, layer, period, species, values);
        return values;
    }

    // Writes with period and species -1, the same defaults that stored reads with.
    bool store(const QString& name, int layer, const QList<double>& values)
    {
        return ModelDataStore::writeDoubleList(model->m_id, "ModelData", name, layer, -1, -1, values);
    }

    QString writeText(const QString& name, const QByteArray& text)
    {
        const QString file = path(name);
        testsupport::writeWholeFile(file, text);
        return file;
    }

    std::unique_ptr<ZModflowData> model;
    ZModflowDiscretization* dis = nullptr;  // owned by the model
    std::unique_ptr<ArrayPackage> package;
};

// Counts up in steps of 1, so each cell has its own value and a misplaced one shows: six values
// from 0.5 end at 5.5.
inline QList<double> sequence(int count, double first = 1.0)
{
    QList<double> values;
    for (int i = 0; i < count; ++i)
        values << first + i;
    return values;
}
