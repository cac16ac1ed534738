#pragma once

#include "core/model/GagedPackage.h"
#include "core/model/LeastPackage.h"
#include "core/model/SmallGridProject.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/pest/PestUsingPackage.h"
#include "core/model/ModelTime.h"
#include "core/observations/ObservationPoint.h"
#include "core/observations/ZObservation.h"
#include "core/pest/PestControlData.h"
#include "core/pest/PestData.h"
#include "core/pest/PestParameterData.h"
#include "core/runs/EnginePaths.h"
#include "core/runs/PestRunSettings.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTextStream>

#include <gtest/gtest.h>

#include <memory>

// A model of 3 columns, 2 rows (10 m cells) and 3 layers in days from 1 January 2000, with three
// stress periods of 10 days (one step each), output control saving heads and drawdowns at every
// step (times 10, 20 and 30), an observation set and its PEST set-up, with preferences of its own.
class PestTestProject : public SmallGridProject
{
public:
    PestTestProject() : SmallGridProject(3)
    {
        dis->periods.clear();
        for (int i = 0; i < 3; ++i) {
            StressPeriod period;
            period.Length = 10.0;
            period.nTimeSteps = 1;
            dis->periods.append(period);
        }
        dis->NPER = 3;
        model->timeUnit = 3;
        model->m_startDateTime = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
        ModelTime::updatePeriodTimes(dis->periods, model->m_startDateTime, model->timeUnit);
        model->packageCreatedOnUse(PackageKind::OC);
        observations = std::make_unique<ZObservation>(model.get());
        model->setObservationSet(observations.get());
        pest = model->GetPestData();
        modelFolder = model->GetModelFolderPath(true);
    }
    ~PestTestProject() { model->setObservationSet(nullptr); }

    // A point at (x, y) in one layer (from 0), or spread over the layers by proportions.
    ObservationPoint& addPoint(const QString& id, const QString& name, double x, double y, int layer,
                               const QList<double>& proportions = {})
    {
        ObservationPoint point;
        point.id = id;
        point.name = name;
        point.mercator = ZPoint2D(x, y);
        point.Layer = layer;
        point.TierBlend = proportions;
        observations->points.insert(id, point);
        return observations->points[id];
    }
    // Stores a point's observed series of a kind, as the observation dialogs do.
    void storeSeries(const QString& id, int type, const QList<TimeValue>& values)
    {
        ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(model.get(), ZObservation::typeKey(type), values, id, QString()));
    }
    QString written(const QString& name) const
    {
        return QString::fromLatin1(testsupport::readWholeFile(modelFolder + name));
    }

    // The preferences the PEST files are written with: engine and PEST programs, agents.
    EnginePaths engines;
    PestRunSettings pestRun;
    BasicPackageClasses classes;
    std::unique_ptr<ZObservation> observations;
    PestData* pest = nullptr;
    QString modelFolder;
};

inline TimeValue sample(double time, double value, double weight = 1.0)
{
    TimeValue v;
    v.elapsedTime = time;
    v.observedValue = value;
    v.weight = weight;
    return v;
}
