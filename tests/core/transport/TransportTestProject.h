#pragma once

#include "core/model/ModelParts.h"
#include "core/model/ModelTestProject.h"
#include "core/model/Layer.h"
#include "core/model/StressPeriod.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZMt3dData.h"

#include <QFile>
#include <QTextStream>

#include <memory>

// A project file with models of a uniform grid (10 m cells, 10 m layers below 0, periods of one
// time unit), their transport models made on first use.
class TransportTestProject : public ModelTestProject
{
public:
    std::unique_ptr<ZModflowData> makeModel(const QString& id, int ncol, int nrow, int nlay, int nper)
    {
        auto model = std::make_unique<ZModflowData>();
        model->m_id = id;
        model->setProjectFolder(folder.path());
        auto* dis = new ZModflowDiscretization(model->packageParts());
        dis->NCOL = ncol;
        dis->NROW = nrow;
        dis->NLAY = nlay;
        dis->NPER = nper;
        dis->DELR = QVector<double>(ncol, 10.0).toList();
        dis->DELC = QVector<double>(nrow, 10.0).toList();
        for (int i = 0; i < nlay; ++i)
            dis->layers.append(Layer());
        for (int i = 0; i < nper; ++i) {
            StressPeriod period;
            period.Length = 1.0;
            dis->periods.append(period);
        }
        return model;
    }

    // The text a package writes into the project's folder ("" when it wrote nothing).
    QString writtenFile(ZModflowPackage& package)
    {
        package.setRebuildWanted(true);
        QString log;
        QTextStream logStream(&log);
        package.WriteInputFile(&logStream, folder.path() + QLatin1Char('/'));
        QFile file(folder.filePath(package.m_qsOutputFileName));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }

    // Writes text as a file of the project's folder and returns its path.
    QString fileWith(const QString& name, const QString& text)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(text.toLatin1());
        return path;
    }
};
