#pragma once

#include "core/model/ModelParts.h"
#include "core/model/ModelTestProject.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTextStream>

#include <gtest/gtest.h>

#include <memory>

// A model of a temporary project whose grid and times are imported from an engine fixture's DIS
// file ($GV_FIXTURES/<family>/<name>, family "mf2005" unless given), with the fixture's outputs at hand to be copied into the
// model folder under the names the readers look for.
class ResultFixtureModel : public ::testing::Test, protected ModelTestProject
{
protected:
    void TearDown() override { model.reset(); }

    // Copies the fixture and imports its DIS file; false (with a test failure) when it fails.
    bool importFixture(const QString& name, const QString& family = QStringLiteral("mf2005"))
    {
        fixture = folder.filePath("fixture_" + name);
        if (!testsupport::copyFixtureFolder(family + "/" + name, fixture)) {
            ADD_FAILURE() << "fixture " << name.toStdString() << " not found under " << testsupport::fixturesDir().toStdString();
            return false;
        }
        model = std::make_unique<ZModflowData>();
        model->m_id = "model_1";
        model->setProjectFolder(folder.path());
        model->m_startDateTime = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
        auto* dis = new ZModflowDiscretization(model->packageParts());
        model->setImportedFolder(fixture);
        model->AddInputFile("DIS", fixture + "/" + name + ".dis", "10");
        QString log;
        QTextStream logStream(&log);
        if (!dis->ImportFromModflowFile(&logStream)) {
            ADD_FAILURE() << "DIS import of " << name.toStdString() << ": " << log.toStdString();
            return false;
        }
        dis->UpdateTimeSteps();
        QDir().mkpath(model->GetModelFolder(false));
        return true;
    }

    // Places a fixture output (or any file) in the model folder under the given name.
    bool place(const QString& fixtureFile, const QString& modelFileName)
    {
        const QString target = model->GetModelFolderPath(false) + modelFileName;
        QFile::remove(target);
        return QFile::copy(fixture + "/" + fixtureFile, target);
    }

    bool placeBytes(const QByteArray& bytes, const QString& modelFileName)
    {
        return testsupport::writeWholeFile(model->GetModelFolderPath(false) + modelFileName, bytes);
    }

    QByteArray fixtureBytes(const QString& file) const { return testsupport::readWholeFile(fixture + "/" + file); }
    QString listing(const QString& file) const { return QString::fromLatin1(fixtureBytes(file)); }

    ZModflowDiscretization& dis() { return *model->grid().discretization; }

    std::unique_ptr<ZModflowData> model;
    QString fixture;
};
