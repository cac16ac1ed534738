// The standing round trip: every model folder of the engine fixtures whose packages the program
// has all built is imported through its name file, written again by the program's writers, and
// run beside a scratch copy of its original files; heads and every printed budget must agree.
// Models that still need a package say which, so each package that lands moves its models in.
// The MODFLOW-2005 models run in MODFLOW-2005, the MODFLOW-NWT ones in MODFLOW-NWT.
#include "core/packages/BasicPackagesProject.h"
#include "core/packages/FixtureImport.h"
#include "formats/ModflowInputFile.h"
#include "model/ZModflowPackage.h"
#include "support/EngineRun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <cstdio>
#include <optional>

using namespace testsupport;

namespace {

using Kind = ZModflowData::PackageKind;

// File types the engine reads or writes that no package of the program stands for.
bool isPassiveType(const QString& type)
{
    static const QSet<QString> passive = {"list", "data", "data(binary)", "dis", "zone", "mult", "pval", "global"};
    return passive.contains(type);
}

std::optional<Kind> kindOfType(const QString& type)
{
    static const QMap<QString, Kind> kinds = {
        {"bas6", Kind::Basic}, {"bcf6", Kind::BCF},  {"lpf", Kind::LPF},   {"upw", Kind::UPW},   {"oc", Kind::OC},
        {"gage", Kind::GAGE},  {"wel", Kind::WEL},   {"riv", Kind::RIV},   {"drn", Kind::DRN},   {"drt", Kind::DRT},
        {"ghb", Kind::GHB},    {"chd", Kind::CHD},   {"fhb", Kind::FHB},   {"hfb6", Kind::HFB},  {"ibs", Kind::IBS},
        {"str", Kind::STR},    {"sfr", Kind::SFR2},  {"swi2", Kind::SWI2}, {"sub", Kind::SUB},   {"lak", Kind::LAK},
        {"mnw1", Kind::MNW1},  {"mnw2", Kind::MNW2}, {"rch", Kind::RCH},   {"evt", Kind::EVT},   {"ets", Kind::ETS},
        {"uzf", Kind::UZF},    {"res", Kind::RES},   {"de4", Kind::DE4},   {"gmg", Kind::GMG},   {"pcg", Kind::PCG},
        {"pcgn", Kind::PCGN},  {"sip", Kind::SIP},   {"nwt", Kind::NWT},
    };
    const auto found = kinds.constFind(type);
    return found == kinds.constEnd() ? std::nullopt : std::optional<Kind>(*found);
}

// The upper-case file types of the name file that the program cannot build yet (from the package
// registry); empty when it builds them all.
QStringList missingPackages(const QString& nameFile)
{
    QStringList missing;
    for (const QString& type : nameFileEntries(nameFile).keys()) {
        const QString lower = type.toLower();
        if (isPassiveType(lower))
            continue;
        const std::optional<Kind> kind = kindOfType(lower);
        if (!kind || !ZModflowData::packageKindInfo(*kind).create)
            missing << type;
    }
    return missing;
}

// Drops the name-file lines of the given types (a variant of a fixture that the program builds).
void dropTypes(const QString& nameFile, const QStringList& types)
{
    QStringList kept;
    for (const QString& line : QString::fromLatin1(readWholeFile(nameFile)).split('\n'))
        if (!types.contains(line.simplified().section(' ', 0, 0).toUpper()))
            kept << line;
    writeWholeFile(nameFile, kept.join('\n').toLatin1());
}

// The binary file the name file binds to the unit, empty when none.
QString fileOfUnit(const QString& nameFile, int unit)
{
    for (const QString& line : QString::fromLatin1(readWholeFile(nameFile)).split('\n')) {
        const QStringList fields = line.simplified().split(' ');
        if (fields.size() >= 3 && fields[0].startsWith("DATA", Qt::CaseInsensitive) && fields[1].toInt() == unit)
            return fields[2];
    }
    return QString();
}

// The steps of all whose budget the reference prints.
QVector<BudgetEntry> stepsOf(const QVector<BudgetEntry>& all, const QVector<BudgetEntry>& reference)
{
    QSet<QString> steps;
    for (const BudgetEntry& e : reference)
        steps.insert(e.label.section(" | ", 0, 0));
    QVector<BudgetEntry> kept;
    for (const BudgetEntry& e : all)
        if (steps.contains(e.label.section(" | ", 0, 0)))
            kept.append(e);
    return kept;
}

// The file types the import passed over for want of a reader (upper case), from its log.
QStringList unreadTypes(const QString& importLog)
{
    static const QRegularExpression passedOver("The file type '([^']+)' \\(.*\\) is not imported");
    QStringList types;
    auto matches = passedOver.globalMatch(QString::fromLatin1(readWholeFile(importLog)));
    while (matches.hasNext()) {
        const QString type = matches.next().captured(1).toUpper();
        if (!types.contains(type))
            types << type;
    }
    return types;
}

// Models whose packages are all built but that cannot make the trip yet, with what they wait for.
QMap<QString, QString> waitingModels()
{
    // The streams' file gives no REACHINPUT, which the stream import refuses, and the
    // unsaturated zone routes its runoff to those streams.
    return {{"UZFtest2", "the import of SFR files without REACHINPUT"}};
}

struct RoundTrip {
    QString name;          // the line's name
    QString fixture;       // folder below the fixture set
    QStringList dropped;   // name-file types left out of this variant
    QString original;      // scratch copy of the original files
    QString nameFile;      // its name file
    QString written;       // the folder of the files the program wrote
    QString headFile;      // the original's head file (empty when it saves none)
};

class RoundTripTableTest : public ::testing::Test, protected ModelTestProject
{
protected:
    // Imports each trip of the fixture set, writes it again and runs both copies in the engine;
    // returns how many were compared.
    int runRoundTrips(const QString& set, const QString& engine, QVector<RoundTrip> trips);

    BasicPackageClasses classes;
};

int RoundTripTableTest::runRoundTrips(const QString& set, const QString& engine, QVector<RoundTrip> trips)
{
    QVector<RoundTrip> compared;
    QVector<QPair<QString, QString>> runs;
    for (RoundTrip& trip : trips) {
        SCOPED_TRACE(trip.name.toStdString());
        trip.original = folder.filePath(set + "_original_" + QString::number(&trip - trips.data()));
        if (!copyFixtureFolder(set + "/" + trip.fixture, trip.original)) {
            ADD_FAILURE() << "cannot copy " << trip.fixture.toStdString();
            continue;
        }
        trip.nameFile = nameFileIn(trip.original);
        dropTypes(trip.nameFile, trip.dropped);
        if (const QString reason = waitingModels().value(trip.name); !reason.isEmpty()) {
            std::printf("[ round trip ] %s: waiting for %s\n", qPrintable(trip.name), qPrintable(reason));
            continue;
        }
        const QStringList missing = missingPackages(trip.nameFile);
        if (!missing.isEmpty()) {
            std::printf("[ round trip ] %s: waiting for %s\n", qPrintable(trip.name), qPrintable(missing.join(", ")));
            continue;
        }
        const auto entries = nameFileEntries(trip.nameFile);
        for (const QString& output : entries.value("LIST") + entries.value("DATA(BINARY)") + entries.value("DATA"))
            QFile::remove(trip.original + "/" + output);

        auto model = importFixtureModel(trip.nameFile, set + "_written_" + QString::number(compared.size()), folder.path());
        if (!model) {
            ADD_FAILURE() << messages.join('\n').toStdString();
            continue;
        }
        // A package class whose file reader is still missing writes an empty file.
        const QStringList unread = unreadTypes(model->GetModelFolder(false) + "/modflow_import_log.txt");
        if (!unread.isEmpty()) {
            std::printf("[ round trip ] %s: waiting for the import of %s\n", qPrintable(trip.name), qPrintable(unread.join(", ")));
            continue;
        }
        for (ZModflowPackage* package : model->packages)
            package->rebuildInputFile = true;
        if (!model->BuildInputFiles()) {
            ADD_FAILURE() << messages.join('\n').toStdString();
            continue;
        }
        trip.written = model->GetModelFolder(false);
        const ModflowInputFile* oc = model->GetInputFileByType("oc");
        if (!oc) {
            ADD_FAILURE() << "no output control";
            continue;
        }
        // The head unit of the original's output control, either form.
        const QString ocText = QString::fromLatin1(readWholeFile(oc->fileName)).toUpper();
        const QRegularExpression headUnit("HEAD SAVE UNIT\\s+(\\d+)");
        const auto match = headUnit.match(ocText);
        if (match.hasMatch())
            trip.headFile = fileOfUnit(trip.nameFile, match.captured(1).toInt());
        compared.append(trip);
        runs.append({trip.original, QFileInfo(trip.nameFile).fileName()});
        runs.append({trip.written, "modflow.nam"});
    }

    const QVector<EngineRun> results = runEngine(engine, runs);
    for (int i = 0; i < compared.size(); ++i) {
        const RoundTrip& trip = compared[i];
        SCOPED_TRACE(trip.name.toStdString());
        const EngineRun& theirs = results[2 * i];
        const EngineRun& ours = results[2 * i + 1];
        if (!theirs.normalTermination() || !ours.normalTermination()) {
            ADD_FAILURE() << "theirs:\n" << theirs.output.right(1500).toStdString() << "\nours:\n"
                          << ours.output.right(1500).toStdString();
            continue;
        }
        const QString listing = nameFileEntries(trip.nameFile).value("LIST").value(0);
        const auto expected = listingBudgets(trip.original + "/" + listing);
        EXPECT_FALSE(expected.isEmpty());
        const QString budgets = compareBudgets(expected, stepsOf(listingBudgets(trip.written + "/modflow.list"), expected));
        EXPECT_TRUE(budgets.isEmpty()) << budgets.toStdString();
        QString heads;
        if (!trip.headFile.isEmpty() && QFileInfo::exists(trip.written + "/modflow.head"))
            heads = compareHeadFiles(trip.original + "/" + trip.headFile, trip.written + "/modflow.head", 1e-4, 1e-3);
        EXPECT_TRUE(heads.isEmpty()) << heads.toStdString();
        std::printf("[ round trip ] %s: compared (budgets%s)\n", qPrintable(trip.name),
                    trip.headFile.isEmpty() ? "" : " and heads");
    }
    return compared.size();
}

TEST_F(RoundTripTableTest, EveryBuiltModelRunsTheSameFromTheFilesWeWrite)
{
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    QVector<RoundTrip> trips;
    for (const QString& fixture : fixtureModelNames())
        trips.append({fixture, fixture, {}, {}, {}, {}, {}});
    ASSERT_FALSE(trips.isEmpty());
    // Variants without the one package not built yet keep the comparison itself in use.
    trips.append({"bcf2ss without RIV and WEL", "bcf2ss", {"RIV", "WEL"}, {}, {}, {}, {}});
    trips.append({"twrip without DRN and WEL", "twrip", {"DRN", "WEL"}, {}, {}, {}, {}});
    EXPECT_GE(runRoundTrips("mf2005", "mf2005", trips), 2) << "the variants are always compared";
}

TEST_F(RoundTripTableTest, EveryNwtModelRunsTheSameFromTheFilesWeWrite)
{
    GV_SKIP_WITHOUT_ENGINE("mfnwt");
    QVector<RoundTrip> trips;
    for (const QString& fixture : fixtureModelNames("mfnwt"))
        trips.append({fixture, fixture, {}, {}, {}, {}, {}});
    if (trips.isEmpty())
        GTEST_SKIP() << "no MODFLOW-NWT fixture models";
    runRoundTrips("mfnwt", "mfnwt", trips);
}

TEST_F(RoundTripTableTest, EveryFixtureImportsItsBasicPackagesAndLogsThoseNotBuiltYet)
{
    for (const QString& fixture : fixtureModelNames()) {
        SCOPED_TRACE(fixture.toStdString());
        const QString copy = folder.filePath("import_" + fixture);
        ASSERT_TRUE(copyFixtureFolder("mf2005/" + fixture, copy));
        const QString nameFile = nameFileIn(copy);
        auto model = importFixtureModel(nameFile, "imported_" + fixture, folder.path());
        ASSERT_TRUE(model) << messages.join('\n').toStdString();
        EXPECT_NE(model->discretization, nullptr);
        EXPECT_NE(model->GetBasicPackage(), nullptr);
        EXPECT_NE(model->typedPackage(Kind::OC), nullptr);
        const QString types = nameFileEntries(nameFile).keys().join(' ');
        // The hydrogeologic-unit flow package stands in for BCF and LPF there: outside the program.
        if (!types.contains("HUF2")) {
            EXPECT_TRUE(model->GetBCFPackage() || model->GetLPFPackage());
        }
        const QString log = QString::fromLatin1(readWholeFile(model->GetModelFolder(false) + "/modflow_import_log.txt"));
        for (const QString& type : missingPackages(nameFile)) {
            // The gage tests give lakes and streams stand-ins that read their files.
            const std::optional<Kind> kind = kindOfType(type.toLower());
            if (kind && model->typedPackage(*kind))
                continue;
            EXPECT_TRUE(log.contains("'" + type.toLower() + "'")) << "not logged: " << type.toStdString();
        }
        bool hasSolver = false;
        for (Kind solver : {Kind::DE4, Kind::GMG, Kind::PCG, Kind::PCGN, Kind::SIP, Kind::NWT})
            hasSolver = hasSolver || model->typedPackage(solver);
        EXPECT_TRUE(hasSolver);
    }
}

}  // namespace
