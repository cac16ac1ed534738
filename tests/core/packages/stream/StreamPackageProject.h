#pragma once

#include "core/model/SmallGridProject.h"
#include "core/model/StressPeriod.h"
#include "core/packages/oc/ZModflowOCPackage.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>

// The 3 x 2 grid of one layer (SmallGridProject) with `periods` stress periods of length 1 and
// a stream package of type Package, owned by the model; the output-control package's factory
// is registered while the fixture lives. `inputFile` names the package's input file.
template <class Package>
class StreamPackageProject : public ::testing::Test
{
protected:
    StreamPackageProject(int periods, const QString& inputFile) : m_inputFile(inputFile)
    {
        project.dis->NPER = periods;
        for (int i = 0; i < periods; ++i) {
            StressPeriod period;
            period.Length = 1.0;
            project.dis->periods << period;
        }
        PackageKindTable::registerFactory(PackageKind::OC,
                                             [](ZModflowData& m) { return new ZModflowOCPackage(m.packageParts()); });
    }
    ~StreamPackageProject() override { PackageKindTable::registerFactory(PackageKind::OC, {}); }

    // The package made again from what it stored.
    Package* reopened()
    {
        delete package;
        package = new Package(model.packageParts(), nullptr);
        return package;
    }
    QString folder() const { return project.folder.path() + "/"; }
    // The lines of a file, split at CR LF; none when it cannot be read.
    static QStringList fileLines(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
    }
    // The lines of the input file the package writes into the project folder.
    QStringList written()
    {
        package->setRebuildWanted(true);
        EXPECT_EQ(package->WriteInputFile(nullptr, folder()), 1);
        return fileLines(folder() + m_inputFile);
    }

    SmallGridProject project{1};
    ZModflowData& model = *project.model;
    Package* package = new Package(model.packageParts(), nullptr);  // owned by the model

private:
    QString m_inputFile;
};
