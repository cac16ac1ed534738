// A model saved and opened again as File > Open opens it (every object of the first gone from
// memory, the model made again from the project file alone) writes the same input files, byte for
// byte, and a second save and open changes nothing more: every value the model keeps is read
// back from the project, whichever way the model was made (an import, the menus).
#include "gui/model/ImportedModelProject.h"
#include "core/modpath/Mp7InputText.h"
#include "support/BuiltFileDifferences.h"
#include "support/FixtureImportOutcome.h"
#include "support/ModalWatcher.h"
#include "gui/menus/ModelMenu.h"
#include "gui/menus/ModflowMenu.h"
#include "gui/model/XFlowPathFolder.h"
#include "gui/modpath/XModflowPathlineItem.h"
#include "core/modpath/ZModflowPathline.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ModelPackageSet.h"
#include "gui/model/XModflowPackageItem.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ZMt3dData.h"
#include "core/packages/lpf/ZModflowLPFPackage.h"
#include "core/packages/wetting/ZModflowWetting.h"
#include "core/packages/zonebudget/ZModflowZoneBudget.h"
#include "core/runs/ZoneBudgetRunSteps.h"
#include "core/gsflow/GsflowCoupledModel.h"
#include "core/gsflow/GsflowData.h"
#include "core/gsflow/GsflowSettings.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/observations/ObservationPoint.h"
#include "core/observations/ZObservation.h"
#include "core/pest/PestControlData.h"
#include "core/pest/PestData.h"
#include "core/pest/PestParameterData.h"
#include "core/pest/PestPriorInformationData.h"
#include "core/runs/EnginePaths.h"
#include "core/runs/PestRunSettings.h"
#include "core/model/ZModflowObservationSet.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>

namespace {

// The fixture models of the sets the import reads whole or in part, as "set/model".
std::vector<std::string> reopenedFixtureModels()
{
    std::vector<std::string> models;
    for (const char* set : {"mf2005", "mfnwt", "mt3dusgs", "mt3dms", "seawat", "mp7", "zonbud"}) {
        const QDir root(testsupport::fixturesDir() + "/" + set);
        for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            if (!QDir(root.filePath(name)).entryList({"*.nam"}, QDir::Files).isEmpty())
                models.push_back((QString(set) + "/" + name).toStdString());
    }
    return models;
}

std::string reopenedFixtureTestName(const ::testing::TestParamInfo<std::string>& info)
{
    std::string name = info.param;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

class ReopenedModelFilesTest : public ImportedModelProject
{
protected:
    // Builds every input file of the model (the transport model's too, where it has one) and
    // gives them by name; false when a build fails.
    bool build(QMap<QString, QByteArray>& files)
    {
        modelItem = models()->GetModelItems().value(0);
        if (!modelItem || !model())
            return false;
        ZModflowData& flow = *model();
        // What an earlier build left goes first: a file not written again is missed, not passed.
        const QString folder = flow.GetModelFolderPath(false);
        for (const QString& earlier : testsupport::builtFiles(folder).keys())
            QFile::remove(folder + earlier);
        for (ZModflowPackage* package : flow.packageSet().packages)
            package->setRebuildWanted(true);
        if (!flow.BuildInputFiles())
            return false;
        if (withTransport) {
            ZMt3dData& transport = *flow.GetMt3dData();
            for (ZModflowPackage* package : transport.packages)
                package->setRebuildWanted(true);
            if (!transport.buildInputFiles())
                return false;
        }
        for (ZModflowPathline* instance : modpathInstances())
            if (!instance->BuildModpathFiles())
                return false;
        if (withZones && ZoneBudgetRunSteps::writeZoneFile(flow, folder, nullptr) != 1)
            return false;
        if (withPest && !flow.GetPestData()->BuildInputFiles(EnginePaths(), PestRunSettings()))
            return false;
        if (withGsflow && !flow.GetGsflowData()->BuildInputFiles())
            return false;
        files = testsupport::builtFiles(flow.GetModelFolder(false));
        return true;
    }

    // The particle-tracking instances of the model's "MODPATH" folder, in tree order.
    QList<ZModflowPathline*> modpathInstances() const
    {
        QList<ZModflowPathline*> instances;
        XItem* folder = modelItem ? modelItem->childFolder(QStringLiteral("FlowPathFolder")) : nullptr;
        for (int i = 0; folder && i < folder->childCount(); ++i)
            if (auto* item = dynamic_cast<XModflowPathlineItem*>(folder->child(i)))
                instances << item->pathline();
        return instances;
    }

    QMap<QString, QByteArray> builtFiles()
    {
        QMap<QString, QByteArray> files;
        EXPECT_TRUE(build(files)) << interaction.messages.join('\n').toStdString();
        return files;
    }

    // The files built after the model was saved and opened again, once and then (unless only
    // once is asked) a second time, are those built before.
    void expectTheSameFilesAfterReopening(const QString& what, const QMap<QString, QByteArray>& first,
                                          bool twice = true)
    {
        ASSERT_FALSE(first.isEmpty()) << what.toStdString() << ": nothing was built";
        const QList<const char*> rounds = {"after one open", "after a second save and open"};
        for (const char* round : rounds.mid(0, twice ? 2 : 1)) {
            reopen();
            const QStringList differences = testsupport::builtFileDifferences(first, builtFiles());
            for (const QString& difference : differences)
                ADD_FAILURE() << what.toStdString() << ", " << round << ": " << difference.toStdString();
            if (!differences.isEmpty())
                return;
        }
    }

    // Adds the transport model of a fixture folder that holds one ("<name>_mt.nam").
    bool importTransport()
    {
        const QString source = dir.filePath("source");
        QString flowNameFile, transportNameFile;
        for (const QString& file : QDir(source).entryList({"*.nam"}, QDir::Files))
            (file.endsWith("_mt.nam") ? transportNameFile : flowNameFile) = source + "/" + file;
        if (transportNameFile.isEmpty()) {
            // A SEAWAT name file brings its transport files (BTN, VDF, VSC, ...) with the flow model.
            withTransport = model()->GetMt3dData()->TransportModel == ZMt3dData::SEAWAT;
            return true;
        }
        withTransport = true;
        return bool(model()->GetMt3dData()->importMt3dModel(flowNameFile, transportNameFile));
    }

    bool withTransport = false;
    bool withZones = false;  // the build writes ZONEBUDGET's zone file as a run does
    bool withPest = false;   // and PEST's files, as PEST > Build does
    bool withGsflow = false;  // and GSFLOW's, as a GSFLOW run's build does
};

// The LPF file the projects of tests/fixtures/projects were imported with in place of ex01's (its
// SOURCE.md): layers 1 and 2 convertible, layer 1 alone rewetting, and CONSTANTCV.
const QByteArray kRewettingLpf = "        53  1.00E+30         0 CONSTANTCV\r\n"
                                 " 1 1 0\r\n"
                                 " 0 0 0\r\n"
                                 "  1.00E+00  1.00E+00  1.00E+00\r\n"
                                 " 0 0 0\r\n"
                                 " 1 0 0\r\n"
                                 "  1.0 1 0\r\n"
                                 "CONSTANT   5.000000E+01  HK layer  1\r\n"
                                 "CONSTANT   1.000000E+01  VKA layer  1\r\n"
                                 "CONSTANT  -1.000000E-01  WETDRY layer  1\r\n"
                                 "CONSTANT   1.000000E-02  HK layer  2\r\n"
                                 "CONSTANT   1.000000E-02  VKA layer  2\r\n"
                                 "CONSTANT   2.000000E+02  HK layer  3\r\n"
                                 "CONSTANT   2.000000E+01  VKA layer  3\r\n";

void writeRewettingLpf(const QString& copy)
{
    ASSERT_TRUE(testsupport::writeWholeFile(copy + "/ex01_mf2005.lpf", kRewettingLpf));
}

// The projects the last release wrote of that model (main at 705c8429, tests/fixtures/SOURCE.md),
// each opened by File > Open in place of the window's project.
class LastReleaseProjectTest : public ReopenedModelFilesTest
{
protected:
    void openStoredProject(const QString& fixture)
    {
        window->fileMenu()->discardOrKeep(-1);
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QFile::copy(testsupport::fixturesDir() + "/projects/" + fixture, path));
        ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        interaction.messages.clear();
        ASSERT_TRUE(window->fileMenu()->checkProjectFile(path, true)) << prompts->messages.join('\n').toStdString();
        window->fileMenu()->openProject(path);
        ASSERT_EQ(models()->GetModelItems().size(), 1);
        modelItem = models()->GetModelItems().first();
    }

    // What today's import of the same model builds.
    QMap<QString, QByteArray> importedFiles()
    {
        EXPECT_NE(importFixture("mp7/ex01_mf2005", writeRewettingLpf), nullptr);
        const QMap<QString, QByteArray> built = builtFiles();
        EXPECT_TRUE(built.value("modflow.lpf").contains("STORAGECOEFFICIENT") || built.value("modflow.lpf").contains("CONSTANTCV"))
            << built.value("modflow.lpf").left(300).toStdString();
        return built;
    }
};

// Saved once by the last release, the project writes what today's import writes, and so again
// after a save and an opening.
TEST_F(LastReleaseProjectTest, AProjectItSavedOnceWritesWhatTodaysImportWrites)
{
    const QMap<QString, QByteArray> imported = importedFiles();
    openStoredProject("ex01_laywet_saved_once.gvproj");
    EXPECT_TRUE(interaction.messages.isEmpty()) << interaction.messages.join('\n').toStdString();
    const QStringList differences = testsupport::builtFileDifferences(imported, builtFiles());
    for (const QString& difference : differences)
        ADD_FAILURE() << difference.toStdString();
    expectTheSameFilesAfterReopening(QStringLiteral("ex01 rewetting, saved once by the last release"), imported);
}

// Opened and saved again by the last release, the project had lost LAYWET and CONSTANTCV: LAYWET
// comes from the stored thresholds (layer 1 alone), never from the layer types (which gave layer 2
// rewetting and a threshold of 1 there), and the opening says so. CONSTANTCV stays lost.
TEST_F(LastReleaseProjectTest, AProjectItOpenedAndSavedAgainTakesLaywetFromItsStoredThresholds)
{
    QMap<QString, QByteArray> imported = importedFiles();
    openStoredProject("ex01_laywet_saved_twice.gvproj");
    ASSERT_EQ(interaction.messages.size(), 1) << interaction.messages.join('\n').toStdString();
    EXPECT_EQ(interaction.messages.first().toStdString(),
              "The flow package LPF of model \"ex01_mf2005_1\" stores no LAYWET, as a project an earlier version opened "
              "and saved again may hold it: each layer's LAYWET is taken from the wetting thresholds (WETDRY) the "
              "project stores, 1 0 0 (a layer without them does not rewet). Its options are taken as stored.");
    const QMap<QString, QByteArray> opened = builtFiles();
    const QByteArray lpf = opened.value("modflow.lpf");
    EXPECT_EQ(lpf.count("WETDRY"), imported.value("modflow.lpf").count("WETDRY")) << lpf.toStdString();
    imported["modflow.lpf"].replace(" CONSTANTCV", "");
    const QStringList differences = testsupport::builtFileDifferences(imported, opened);
    for (const QString& difference : differences)
        ADD_FAILURE() << difference.toStdString();
    // Saved, the project holds LAYWET: the next openings say nothing and write the same.
    interaction.messages.clear();
    expectTheSameFilesAfterReopening(QStringLiteral("ex01 rewetting, saved twice by the last release"), opened);
    EXPECT_TRUE(interaction.messages.isEmpty()) << interaction.messages.join('\n').toStdString();
}

class ReopenedFixtureTest : public ReopenedModelFilesTest, public ::testing::WithParamInterface<std::string>
{
};

TEST_P(ReopenedFixtureTest, ImportedModelWritesTheSameFilesOnceOpenedAgain)
{
    const QString fixture = QString::fromStdString(GetParam());
    const std::optional<FixtureImportOutcome> expected = FixtureImportOutcome::expectedOf(fixture);
    // A model of a larger set that the table of imports does not know may come to nothing.
    const auto notWritten = [&](const char* why) {
        if (expected)
            return false;
        std::printf("[ reopened ] %s: %s\n", qPrintable(fixture), why);
        return true;
    };
    // A refusal the name file's set-up shows in a box (the VDF of a SEAWAT model without BTN) is
    // closed as a person would close it.
    bool imported = false;
    {
        testsupport::ModalWatcher refusals;
        imported = importFixture(fixture) != nullptr;
    }
    if (!imported) {
        if (!notWritten("not imported")) {
            EXPECT_TRUE(expected->isRefused()) << fixture.toStdString() << " did not import";
        }
        return;
    }
    if (!importTransport()) {
        // A transport model the import refuses (the table says why) leaves nothing to reopen.
        EXPECT_TRUE(expected && expected->isRefused()) << interaction.messages.join('\n').toStdString();
        return;
    }
    // A model whose flow package the import passes over (tc2hufv4's HUF2) builds nothing.
    QMap<QString, QByteArray> first;
    if (!build(first)) {
        if (!notWritten("not built")) {
            EXPECT_FALSE(expected->isWhole()) << fixture.toStdString() << " imports whole, but its build failed";
        }
        return;
    }
    expectTheSameFilesAfterReopening(fixture, first);
}

INSTANTIATE_TEST_SUITE_P(EveryFixtureModel, ReopenedFixtureTest, ::testing::ValuesIn(reopenedFixtureModels()),
                         reopenedFixtureTestName);

// What the menus make comes back as what an import makes: a wetting added from the MODFLOW menu
// beside LPF options and LAYWET kept by the flow package.
TEST_F(ReopenedModelFilesTest, MenuMadeWettingAndLpfOptionsWriteTheSameFilesOnceOpenedAgain)
{
    ASSERT_NE(importFixture("mp7/ex01_mf2005"), nullptr);
    ZModflowData& flow = *model();
    auto* lpf = flow.packageSet().packageAs<ZModflowLPFPackage>(PackageKind::LPF);
    ASSERT_NE(lpf, nullptr);
    ASSERT_EQ(flow.packageSet().typedPackage(PackageKind::Wetting), nullptr);
    window->modelMenu()->modflowMenu()->packageAction(XEnum::MDT_WETDRY)->trigger();
    auto* wetting = flow.packageSet().packageAs<ZModflowWetting>(PackageKind::Wetting);
    ASSERT_NE(wetting, nullptr);
    // The Data menu's Reset, answered in the wetting dialog: every layer's threshold and the
    // rewetting settings.
    std::optional<ZModflowWetting::EditRequest> reset = wetting->cellEditRequest(CellEditPlace::Reset);
    ASSERT_TRUE(reset && reset->values.size() == 4);
    reset->values = {2, 0.5, 1, -0.25};
    reset->scope = 1;
    wetting->applyCellEdit(*reset);
    toolMenu()->finishEditAction->trigger();
    ASSERT_EQ(flow.packageSet().typedPackage(PackageKind::Wetting), wetting);
    flow.grid().discretization->IWDFLG = 1;
    lpf->options.storageCoefficient = 1;
    lpf->options.constantCV = 1;
    lpf->options.noCVCorrection = 1;
    lpf->layerWet = QList<int>{1, 0, 0};
    ASSERT_TRUE(lpf->writeXML());
    const QMap<QString, QByteArray> built = builtFiles();
    const QByteArray lpfFile = built.value(QStringLiteral("modflow.lpf"));
    ASSERT_TRUE(lpfFile.contains("STORAGECOEFFICIENT CONSTANTCV NOCVCORRECTION")) << lpfFile.left(400).toStdString();
    ASSERT_TRUE(lpfFile.contains("WETDRY")) << "the first layer rewets";
    expectTheSameFilesAfterReopening(QStringLiteral("ex01 with a wetting from the menu"), built);
}

// A new model given every package of the MODFLOW menu, then each solver of the Solvers menu
// accepted in its dialog as it opens: what the menus and dialogs set comes back.
TEST_F(ReopenedModelFilesTest, MenuMadeModelWritesTheSameFilesOnceOpenedAgainWithEachSolver)
{
    appData.preferences().saveProjectFileOption = 1;
    modelItem = models()->AddNewModel(uniformGrid(6, 5, 2, 2));
    ASSERT_NE(modelItem, nullptr);
    ModflowMenu* menu = window->modelMenu()->modflowMenu();
    menu->updateMenu(modelItem);
    QStringList added;
    for (QAction* entry : menu->packageActions()) {
        if (!entry->isEnabled())
            continue;
        entry->trigger();
        toolMenu()->finishEditAction->trigger();
        added << entry->text();
    }
    ASSERT_GE(added.size(), 10) << added.join(", ").toStdString();
    QList<QAction*> solvers;
    for (QAction* solver : menu->solverActions())
        if (solver->isEnabled())
            solvers << solver;
    ASSERT_GE(solvers.size(), 4);
    QStringList solverFilesSeen;
    for (QAction* solver : solvers) {
        SCOPED_TRACE(solver->text().toStdString());
        QTimer::singleShot(50, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->accept();
        });
        solver->trigger();
        QMap<QString, QByteArray> built;
        ASSERT_TRUE(build(built)) << interaction.messages.join('\n').toStdString();
        QStringList solverFiles;
        for (PackageKind kind : PackageKindTable::kindsWhere([](const PackageKindInfo& info) { return info.solver; }))
            if (built.contains(PackageKindTable::info(kind).defaultFileName))
                solverFiles << PackageKindTable::info(kind).defaultFileName;
        ASSERT_EQ(solverFiles.size(), 1) << "the chosen solver's file: " << solverFiles.join(", ").toStdString();
        EXPECT_FALSE(solverFilesSeen.contains(solverFiles.first()));
        solverFilesSeen << solverFiles.first();
        // Each solver's own round; the second save and open once, after the last.
        expectTheSameFilesAfterReopening("a new model with " + added.join(", "), built, solver == solvers.last());
        menu->updateMenu(modelItem);
    }
}

// The example's ZONEBUDGET zones (its zone file's arrays, taken as a batch run takes a zone
// file, and its composite zone as the composite-zone dialog stores it) give the same zone file.
TEST_F(ReopenedModelFilesTest, ZoneBudgetZonesWriteTheSameZoneFileOnceOpenedAgain)
{
    ASSERT_NE(importFixture("zonbud/zbtest"), nullptr);
    ZModflowData& flow = *model();
    QList<QList<double>> layers;
    QString message;
    ASSERT_TRUE(ZoneBudgetRunSteps::readZoneArrayFile(flow.grid(), flow.engineFiles(), dir.filePath("source/zbtest.zon"), layers, message))
        << message.toStdString();
    ASSERT_EQ(layers.size(), flow.grid().GetNumberOfLayers());
    for (int layer = 0; layer < layers.size(); ++layer)
        ASSERT_TRUE(ModelDataStore::writeDoubleList(flow.m_id, "ModelData", "MDT_NumericZone", layer, -1, -1, layers[layer]));
    {
        ZModflowZoneBudget zones(XEnum::MDT_NumericZone, flow.packageParts(), nullptr, QStringLiteral("Zone Numbers"),
                                 QStringLiteral("Zone Numbers [-]"), 1, 0, 0, 999);
        CompositeZone all;
        all.name = QStringLiteral("A");
        all.Zones = {1, 2, 3, 4};
        zones.compositeZones = {all};
        ASSERT_TRUE(zones.SetBasicSettingsXML());
    }
    withZones = true;
    const QMap<QString, QByteArray> built = builtFiles();
    ASSERT_TRUE(built.value(QStringLiteral("zonebudget.zones")).endsWith("A 1 2 3 4 \r\n"))
        << built.value(QStringLiteral("zonebudget.zones")).right(80).toStdString();
    expectTheSameFilesAfterReopening(QStringLiteral("zbtest with the example's zones"), built);
}

// A MODPATH instance given the particles and options of the example's own simulation (ex01a),
// as its dialogs set them, writes the same simulation, name, basic-data and locations files.
TEST_F(ReopenedModelFilesTest, ModpathInstanceWritesTheSameFilesOnceOpenedAgain)
{
    ASSERT_NE(importFixture("mp7/ex01_mf2005"), nullptr);
    const QString source = dir.filePath("source") + "/";
    auto* folder = dynamic_cast<XFlowPathFolder*>(modelItem->childFolder(QStringLiteral("FlowPathFolder")));
    ASSERT_NE(folder, nullptr);
    folder->AddXItem();
    ASSERT_EQ(modpathInstances().size(), 1);
    ZModflowPathline& instance = *modpathInstances().first();
    const int nlay = model()->grid().GetNumberOfLayers();
    const mp7text::Simulation theirs = mp7text::readSimulation(source + "ex01a_mf2005.mpsim", nlay);
    ASSERT_TRUE(theirs.complete);
    const mp7text::BasicData theirBasic = mp7text::readBasicData(source + "ex01_mf2005.mpbas", nlay);
    int n = 0;
    for (const mp7text::Location& l : mp7text::readLocations(source + theirs.locations)) {
        Particle p;
        p.cell = ZCell3D(int(l[2]) - 1, int(l[1]) - 1, int(l[0]) - 1);
        p.local = ZPoint3D(l[3], l[4], l[5]);
        p.releaseElapsedTime = theirs.releaseTime + l[6];
        instance.Particles.insert(p.m_id, p);  // keyed by the particle's own id, as the placements key them
        ++n;
    }
    ASSERT_EQ(n, 21);
    instance.trackingDirection = theirs.trackingDirection - 1;
    instance.weakSinkOption = theirs.weakSink - 1;
    instance.weakSourceOption = theirs.weakSource - 1;
    instance.AutoReferenceTime = false;
    instance.ReferenceTime = theirs.referenceTime;
    instance.stopOption = theirs.stopOption - 1;
    instance.numberofTimePoints = theirs.timePointCount;
    instance.timePointInterval = theirs.timePointInterval;
    instance.stopZone = theirs.stopZone;
    instance.RCHFace = theirBasic.faces.value("RECHARGE") + 1;
    instance.m_bChanged = true;
    appData.session().markChanged();
    const QMap<QString, QByteArray> built = builtFiles();
    ASSERT_TRUE(built.contains("MODPATH-" + instance.m_id + ".locations")) << built.keys().join(' ').toStdString();
    expectTheSameFilesAfterReopening(QStringLiteral("ex01 with the example's MODPATH simulation"), built);
}

// A PEST set-up as its dialogs store it (a parameter found in the model's data, switched on and
// bounded, prior information, control settings, an observation point with heads) gives the same
// PEST files, templates and instruction files among them.
TEST_F(ReopenedModelFilesTest, PestSetUpWritesTheSameFilesOnceOpenedAgain)
{
    ASSERT_NE(importFixture("mp7/ex01_mf2005"), nullptr);
    ZModflowData& flow = *model();
    const int cells = flow.grid().discretization->NCOL * flow.grid().discretization->NROW;
    ASSERT_TRUE(ModelDataStore::writeDoubleList(flow.m_id, "ModelData", "MDT_HK_PN", 0, -1, -1,
                                                QVector<double>(cells, 1.0).toList()));
    PestData& pest = *flow.GetPestData();
    pest.parameters->SearchParameters();
    ASSERT_EQ(pest.parameters->GetParameterNames(false), QStringList{"HK_1"});
    PestParameter& hk = pest.parameters->parameters.first();
    hk.isActive = 1;
    hk.PARLBND = 1.0;
    hk.PARUBND = 500.0;
    ASSERT_EQ(pest.priorInformation->enterEquation(0, "pi1 1.0 * log(HK_1) = 1.69897 1.0 regul"), QString());
    pest.priorInformation->equations[0].isActive = 1;
    pest.controlData->NOPTMAX = 7;
    ASSERT_TRUE(pest.writeXML());
    ObservationPoint point;
    point.id = point.name = point.label = QStringLiteral("W1");
    point.Layer = 0;
    point.mercator = flow.grid().discretization->GetPointInCell(10, 10, 0.5, 0.5);
    point.geographic = point.mercator;
    point.local = flow.grid().discretization->GetCellFraction(point.mercator.x, point.mercator.y);
    point.UpdateInterpolationWeights(&flow.grid());
    ZObservation& observations = *flow.observationSet()->observations();
    observations.points.insert(point.id, point);
    ASSERT_TRUE(observations.SaveBasicSettingsXML());
    TimeValue head;
    head.elapsedTime = flow.grid().discretization->GetSimulationLength();
    head.observedValue = 320.0;
    ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(&flow, ZObservation::typeKey(ZObservation::Head), {head}, point.id, QString()));
    withPest = true;
    const QMap<QString, QByteArray> built = builtFiles();
    ASSERT_TRUE(built.value("pest.pst").contains("HK_1")) << built.keys().join(' ').toStdString();
    ASSERT_TRUE(built.value("pest.pst").contains("pi1")) << built.value("pest.pst").toStdString();
    ASSERT_TRUE(built.contains("pest.lpf")) << built.keys().join(' ').toStdString();
    expectTheSameFilesAfterReopening(QStringLiteral("ex01 with a PEST set-up"), built);
}

// A coupled GSFLOW set-up (HRUs of the cells, a climate station, its modules, cascades into a
// stream, the unsaturated zone and the stream added from the MODFLOW menu) gives the same GSFLOW
// and MODFLOW files.
TEST_F(ReopenedModelFilesTest, GsflowSetUpWritesTheSameFilesOnceOpenedAgain)
{
    appData.preferences().saveProjectFileOption = 1;
    modelItem = models()->AddNewModel(uniformGrid(gsflowcoupled::kColumns, gsflowcoupled::kRows, 1, 1));
    ASSERT_NE(modelItem, nullptr);
    ZModflowData& flow = *model();
    selection().setActiveModel(modelItem);
    ModflowMenu* menu = window->modelMenu()->modflowMenu();
    menu->updateMenu(modelItem);
    gsflowcoupled::makeDailyTransient(flow);
    // Each package entered from the menu and given its cells while it is edited, as a person does.
    menu->packageAction(XEnum::MDT_UZF)->trigger();
    auto* uzf = dynamic_cast<ZModflowUZFPackage*>(flow.packageSet().editedPackage());
    ASSERT_NE(uzf, nullptr);
    gsflowcoupled::addUnsaturatedZone(flow, uzf);
    toolMenu()->finishEditAction->trigger();
    menu->packageAction(XEnum::MDT_SFR2)->trigger();
    auto* sfr = dynamic_cast<ZModflowSFR2Package*>(flow.packageSet().editedPackage());
    ASSERT_NE(sfr, nullptr);
    gsflowcoupled::addStream(flow, sfr);
    toolMenu()->finishEditAction->trigger();
    ASSERT_EQ(flow.packageSet().typedPackage(PackageKind::UZF), uzf);
    ASSERT_EQ(flow.packageSet().typedPackage(PackageKind::SFR2), sfr);
    gsflowcoupled::build(flow, uzf, sfr);
    ASSERT_TRUE(flow.GetGsflowData()->writeXML());
    ASSERT_TRUE(flow.GetGsflowData()->GetSettings()->writeXML());
    ASSERT_TRUE(flow.observationSet()->observations()->SaveBasicSettingsXML());
    withGsflow = true;
    const QMap<QString, QByteArray> built = builtFiles();
    ASSERT_TRUE(built.contains("gsflow.control") && built.contains("gsflow.cascade")) << built.keys().join(' ').toStdString();
    expectTheSameFilesAfterReopening(QStringLiteral("a coupled GSFLOW model"), built);
}

// An imported wetting deactivated in the tree stays inactive once the project is opened again:
// its files are written without rewetting, as before the save.
TEST_F(ReopenedModelFilesTest, DeactivatedWettingStaysInactiveOnceOpenedAgain)
{
    ASSERT_NE(importFixture("mf2005/bcf2ss"), nullptr);
    ZModflowPackage* wetting = model()->packageSet().typedPackage(PackageKind::Wetting);
    ASSERT_NE(wetting, nullptr) << "the import made it";
    auto* item = dynamic_cast<XModflowPackageItem*>(modelItem->GetPackageItem(XEnum::MDT_WETDRY));
    ASSERT_NE(item, nullptr) << "the imported wetting has its tree item, as one from the menu";
    interaction.answers << UserInteraction::Yes;  // "Deactivate the selected package?"
    ASSERT_TRUE(QMetaObject::invokeMethod(item, "deactivatePackage"));  // the item's context menu entry
    ASSERT_FALSE(wetting->Active);
    const QMap<QString, QByteArray> built = builtFiles();
    ASSERT_TRUE(built.value(QStringLiteral("modflow.bcf6")).contains("508 777.77 0 ")) << "no rewetting while off";
    expectTheSameFilesAfterReopening(QStringLiteral("bcf2ss with its wetting switched off"), built);
    EXPECT_FALSE(model()->packageSet().typedPackage(PackageKind::Wetting)->Active);
    XItem* shown = modelItem->GetPackageItem(XEnum::MDT_WETDRY);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->checkState(0), Qt::Unchecked) << "the item shows the package inactive";
    EXPECT_TRUE(shown->isDisabled());
}

}  // namespace
