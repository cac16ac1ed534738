#pragma once

#include "core/model/ModelTestProject.h"
#include "core/gsflow/HruModelOf.h"
#include "core/app/XEnum.h"
#include "core/storage/ZDatabase.h"
#include "core/gsflow/GsflowData.h"
#include "core/gsflow/GsflowSettings.h"
#include "core/gsflow/PrmsRecordCodes.h"
#include "core/model/ZModflowData.h"
#include "core/model/ModelDataStore.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

// A new model of a temporary project (uniform cells of 100 m, in days) for the GSFLOW data, with helpers
// that store its HRU grids and read the files it writes.
class GsflowTestModel : public ::testing::Test, protected ModelTestProject
{
protected:
    void TearDown() override { model.reset(); }

    // Periods of one day each (one time step): the time a coupled run takes.
    void makeModel(int ncol, int nrow, int nlay = 1, int nper = 1)
    {
        model = std::make_unique<ZModflowData>(nullptr, QString());
        model->setProjectFolder(folder.path());
        model->timeUnit = 3;
        ASSERT_TRUE(model->InitializeNewModel(uniformGrid(ncol, nrow, nlay, nper)));
    }

    GsflowData& gsflow() { return *model->GetGsflowData(); }
    // PRMS alone, without cascades: a set-up that needs no MODFLOW package and no cascade link.
    void runPrmsAlone()
    {
        settings().ModelMode = 1;
        settings().cascade_flag = false;
    }
    GsflowSettings& settings() { return *gsflow().GetSettings(); }

    void storeGrid(int type, const QList<double>& values)
    {
        ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, "ModelData", modelDataTypeName(type), -1, -1, -1, values));
    }
    void storeHruGrid(const QList<double>& values) { storeGrid(XEnum::MDT_GSFLOW_HRUIDXGRID, values); }
    void storeSurface(const QList<double>& values) { storeGrid(XEnum::MDT_GSFLOW_SurfaceElevation, values); }

    // The model's stored row names that begin so, in name order (names are stored upper-cased).
    QStringList storedRowNames(const QString& prefix)
    {
        QStringList names;
        ZDatabase db(projectPath);
        for (const QStringList& row : db.selectRows(
                 "SELECT Name FROM ModelData WHERE ModelID = ? AND substr(Name, 1, ?) = ? ORDER BY Name", 1,
                 QVariantList{model->m_id, prefix.size(), prefix.toUpper()}))
            names << row.value(0);
        return names;
    }

    // Makes the store refuse every new or replaced row whose name begins so.
    void refuseRowsNamed(const QString& prefix)
    {
        ZDatabase db(projectPath);
        for (const char* event : {"INSERT", "UPDATE"})
            ASSERT_TRUE(db.execute(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON ModelData WHEN "
                                                  "substr(NEW.Name, 1, %2) = '%3' BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                       .arg(QLatin1String(event))
                                       .arg(prefix.size())
                                       .arg(prefix.toUpper())));
    }

    QString modelFolder() const { return model->GetModelFolderPath(true); }

    // A file's lines, split at CR LF (the last, after the final CR LF, is empty).
    static QStringList fileLines(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
    }

    // The lines of a file the engine reads, split at the engine's line end; no line keeps a CR
    // (the engine would read it as part of a name or a value), and off Windows the file holds none.
    static QStringList engineFileLines(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = file.readAll();
#ifndef _WIN32
        EXPECT_FALSE(bytes.contains('\r')) << path.toStdString();
#endif
        const QStringList lines = QString::fromLatin1(bytes).split(QLatin1String(PrmsRecordCodes::LineEnd));
        for (const QString& line : lines)
            EXPECT_FALSE(line.contains('\r')) << path.toStdString() << ": " << line.toStdString();
        return lines;
    }

    std::unique_ptr<ZModflowData> model;
};
