#pragma once

#include "core/model/SmallGridProject.h"
#include "core/model/ModelDataStore.h"
#include "support/RecordingInteraction.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QVector>

// A project with one list package of type Package on a grid of `ncol` x `nrow` cells of
// `delr` x `delc` with `layers` layers and `periods` stress periods; the package's build log
// goes to `log` and every question is answered by `recorder`.
template <class Package>
class ListPackageTestProject : public ::testing::Test
{
protected:
    ListPackageTestProject(int layers, int ncol, int nrow, int periods, double delr, double delc) : project(layers)
    {
        project.dis->NCOL = ncol;
        project.dis->NROW = nrow;
        project.dis->NPER = periods;
        project.dis->DELR = QVector<double>(ncol, delr).toList();
        project.dis->DELC = QVector<double>(nrow, delc).toList();
    }

    // The CR LF lines of a file the package wrote into the project folder.
    QStringList fileLines(const QString& name)
    {
        QFile file(project.folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QString text = QString::fromLatin1(file.readAll());
        EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
        return text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    int write()
    {
        package->setRebuildWanted(true);
        return package->WriteInputFile(&log, folder());
    }
    QString folder() const { return project.folder.path() + QLatin1Char('/'); }
    // One value for each cell of a layer of the usual 10 x 10 grid.
    static QList<double> constant(double value, int count = 100) { return QVector<double>(count, value).toList(); }
    void storeLayer(const char* array, int layer, const QList<double>& values)
    {
        ASSERT_TRUE(ModelDataStore::writeDoubleList(model.m_id, "ModelData", array, layer, -1, -1, values));
    }

    SmallGridProject project;
    ZModflowData& model = *project.model;
    Package* package = new Package(model.packageParts());  // owned by the model
    QString logText;
    QTextStream log{&logText};
    testsupport::RecordingInteraction recorder;
};
