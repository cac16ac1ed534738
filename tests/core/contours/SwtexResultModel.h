#pragma once

#include "core/packages/base/FixtureImport.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

// The MODFLOW-2005 sample swtex4 (4 layers of 20 rows and 15 columns, 3 periods, HNOFLO 0)
// imported with its basic files into a project, its outputs at hand under the names the
// readers look for.
class SwtexResultModel : public ModelTestProject
{
public:
    bool import()
    {
        fixture = folder.filePath("swtex4");
        if (!testsupport::copyFixtureFolder("mf2005/swtex4", fixture))
            return false;
        {
            testsupport::RecordingInteraction notes;
            model = importFixtureModel(nameFileIn(fixture), "swtex4_1", folder.path());
        }
        if (!model)
            return false;
        // The no-head markers of the fixture's BAS6 and LPF files.
        model->runSettings().HNOFLOW = 0;
        model->runSettings().HDRY = 1e30;
        return true;
    }
    bool place(const QString& fixtureFile, const QString& modelFileName) const
    {
        const QString target = model->GetModelFolderPath(true) + modelFileName;
        QFile::remove(target);
        return QFile::copy(fixture + "/" + fixtureFile, target);
    }
    void removeModelFile(const QString& modelFileName) const { QFile::remove(model->GetModelFolderPath(false) + modelFileName); }
    void moveTo(int period, int step) const
    {
        model->grid().currentStressPeriod = period;
        model->grid().currentTimeStep = step;
        model->m_currentDateTime = model->grid().discretization->GetTimeStepEndDateTime(period, step);
    }
    // The heads of a layer the listing prints at the end of a step (1-based numbers), row-major.
    QList<double> listedHeads(int layer, int step, int period) const
    {
        const QString text = QString::fromLatin1(testsupport::readWholeFile(fixture + "/swtex4.lst"));
        const QString title = QStringLiteral("HEAD IN LAYER %1 AT END OF TIME STEP %2 IN STRESS PERIOD %3")
                                  .arg(layer, 3).arg(step, 3).arg(period, 4);
        const int at = text.indexOf(title);
        QList<double> heads;
        if (at < 0)
            return heads;
        const QStringList lines = text.mid(at).split('\n');
        for (int k = 4; k < lines.size() && heads.size() < 300; ++k) {
            const QStringList fields = lines[k].split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
            for (int f = 1; f < fields.size(); ++f)
                heads.append(fields[f].toDouble());
        }
        return heads;
    }

    QString fixture;
    std::unique_ptr<ZModflowData> model;
};
