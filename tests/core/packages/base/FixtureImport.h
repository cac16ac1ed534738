#pragma once

#include "core/model/LeastPackage.h"
#include "core/model/ModelTestProject.h"
#include "core/model/ZModflowData.h"
#include "core/packages/gage/ZModflowGageSites.h"
#include "core/packages/lak/ZModflowLAKPackage.h"
#include "core/packages/sfr2/ZModflowSFR2Package.h"
#include "support/BuiltFileDifferences.h"
#include "support/EngineRun.h"
#include "support/TestSupport.h"
#include "core/packages/base/BasicPackageFactories.h"

#include <QByteArray>
#include <QDir>
#include <QMap>

#include <memory>

// The streams of a fixture model as far as its gages go: the import does not read the fixtures'
// SFR files yet, so every reach a gage file names is taken as it comes.
class PassedOverStreams : public LeastPackage, public ZModflowGageSites
{
public:
    explicit PassedOverStreams(const PackageParts& parts)
        : LeastPackage(parts, PackageKind::SFR2, "passed-over streams")
    {
    }
    ZModflowGageSites* gageSites() override { return this; }
    QList<Reach> gageReaches() const override { return reaches; }
    bool setReachGage(int segment, int reach, bool on) override
    {
        for (Reach& r : reaches)
            if (r.segment == segment && r.reach == reach) {
                r.gage = on;
                return true;
            }
        reaches.append({segment, reach, on});
        return true;
    }
    QList<Reach> reaches;
};

// The model folders of a set of engine fixtures ("mf2005", "mfnwt") that hold one name file.
inline QStringList fixtureModelNames(const QString& set = QStringLiteral("mf2005"))
{
    QStringList names;
    const QDir root(testsupport::fixturesDir() + "/" + set);
    for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (QDir(root.filePath(folder)).entryList({"*.nam"}, QDir::Files).size() == 1)
            names.append(folder);
    return names;
}

inline QString nameFileIn(const QString& folder)
{
    const QStringList names = QDir(folder).entryList({"*.nam"}, QDir::Files);
    return names.isEmpty() ? QString() : folder + "/" + names.first();
}

// The model folders of a fixture set whose name file lists the file type ("UZF", "FHB" ...).
inline QStringList fixtureModelsWith(const QString& fileType, const QString& set = QStringLiteral("mf2005"))
{
    QStringList names;
    for (const QString& name : fixtureModelNames(set))
        if (testsupport::nameFileEntries(nameFileIn(testsupport::fixturesDir() + "/" + set + "/" + name)).contains(fileType))
            names << name;
    return names;
}

// The listing file's name (no folder) that the name file of a model folder gives.
inline QString listingNameIn(const QString& folder)
{
    return testsupport::nameFileEntries(nameFileIn(folder)).value("LIST").value(0);
}

// Imports a model's basic files and its further packages with the package classes registered
// into a new model of the given id; null when the import fails.
// A new model of the given id in the project folder, its import log open in its model folder.
inline std::unique_ptr<ZModflowData> newImportedModel(const QString& id, const QString& projectFolder)
{
    auto model = std::make_unique<ZModflowData>();
    model->m_id = id;
    model->setProjectFolder(projectFolder);
    model->OpenImportLog(model->GetModelFolder(true));
    return model;
}

inline std::unique_ptr<ZModflowData> importRegisteredModel(const QString& nameFile, const QString& id,
                                                           const QString& projectFolder)
{
    auto model = newImportedModel(id, projectFolder);
    const bool imported = model->ImportBasicFiles(nameFile, model->importLog()) &&
                          model->ImportPackageFiles(model->importLog());
    model->CloseImportLog();
    if (!imported)
        model.reset();
    return model;
}

// The import of importRegisteredModel with the packages without a class passed over, lakes the
// lake package's and the streams only as far as their gages go (PassedOverStreams). The
// streams' class registered before (the program's own, in an interface test) is put back.
inline std::unique_ptr<ZModflowData> importFixtureModel(const QString& nameFile, const QString& id,
                                                        const QString& projectFolder)
{
    registerPackageFactory(PackageKind::LAK);
    const PackageKindInfo::Factory streams = PackageKindTable::info(PackageKind::SFR2).create;
    PackageKindTable::registerFactory(PackageKind::SFR2, [](ZModflowData& m) { return new PassedOverStreams(m.packageParts()); });
    auto model = importRegisteredModel(nameFile, id, projectFolder);
    PackageKindTable::registerFactory(PackageKind::SFR2, streams);
    return model;
}

// The same with the streams read by the program's own streamflow-routing package.
inline std::unique_ptr<ZModflowData> importFixtureModelWithStreams(const QString& nameFile, const QString& id,
                                                                   const QString& projectFolder)
{
    registerPackageFactory(PackageKind::LAK);
    const PackageKindInfo::Factory streams = PackageKindTable::info(PackageKind::SFR2).create;
    registerPackageFactory(PackageKind::SFR2);
    auto model = importRegisteredModel(nameFile, id, projectFolder);
    PackageKindTable::registerFactory(PackageKind::SFR2, streams);
    return model;
}

// The units a written name file gives more than one entry, each with its two files (the engine
// stops on the second: "UNIT IS ALREADY BEING USED"); empty where each unit stands once.
inline QStringList unitsListedTwice(const QString& nameFile)
{
    QStringList twice;
    QMap<QString, QString> fileOfUnit;
    for (const QByteArray& line : testsupport::readWholeFile(nameFile).split('\n')) {
        const QStringList fields = QString::fromLatin1(line).simplified().split(QLatin1Char(' '));
        if (fields.size() < 3 || fields.at(0).startsWith(QLatin1Char('#')))
            continue;
        if (fileOfUnit.contains(fields.at(1)))
            twice << QStringLiteral("%1 (%2 and %3)").arg(fields.at(1), fileOfUnit.value(fields.at(1)), fields.at(2));
        fileOfUnit.insert(fields.at(1), fields.at(2));
    }
    return twice;
}
