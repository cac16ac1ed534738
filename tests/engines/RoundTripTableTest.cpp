// The standing round trip: every model folder of the engine fixtures is imported through its
// name file with the packages the program registers at start-up (as the window imports it),
// written again by the program's writers and run beside a scratch copy of its original files.
// A package the program does not build runs from its original file, named in the output, and so
// does one a trip keeps from the import (a stream file of a layout the import refuses). Both
// runs get the same output control of the test's own, which saves every step's heads in binary
// form and prints every step's budget; heads and budgets must agree. The program's run gets its
// name file at the engine's prompt, as the program gives it. A model the program refuses (a
// package layout it does not read, a flow package it does not read) is listed with the refusal.
// The MODFLOW-2005 models run in MODFLOW-2005, the MODFLOW-NWT ones in MODFLOW-NWT, and again in
// a second release of MODFLOW-NWT where GV_ENGINE_DIR_ALT names one.
#include "core/packages/base/BasicPackagesProject.h"
#include "core/packages/base/FixtureImport.h"
#include "core/packages/gage/L1a2kGageVariants.h"
#include "core/packages/mnw2/MNW2FromMnw1.h"
#include "core/packages/sfr2/SFR2Test1trByReachVariants.h"
#include "core/packages/drt/DRTTwripDrainReturns.h"
#include "core/packages/uzf/UZFTest2Variants.h"
#include "core/formats/ModflowInputFile.h"
#include "core/model/ZModflowPackage.h"
#include "support/EngineRun.h"
#include "support/FixtureImportOutcome.h"
#include "engines/RunOutputs.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>

using namespace testsupport;

namespace {

using Kind = PackageKind;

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
        {"mnw1", Kind::MNW1},  {"mnw2", Kind::MNW2}, {"mnwi", Kind::MNW2}, {"rch", Kind::RCH},   {"evt", Kind::EVT},   {"ets", Kind::ETS},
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
        if (!kind || !PackageKindTable::info(*kind).create)
            missing << type;
    }
    return missing;
}

QStringList nameFileLines(const QString& nameFile)
{
    QStringList lines = QString::fromLatin1(readWholeFile(nameFile)).split('\n');
    for (QString& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

// Drops the name-file lines of the given types (a variant of a fixture).
void dropTypes(const QString& nameFile, const QStringList& types)
{
    QStringList kept;
    for (const QString& line : nameFileLines(nameFile))
        if (!types.contains(line.simplified().section(' ', 0, 0).toUpper()))
            kept << line;
    writeWholeFile(nameFile, kept.join('\n').toLatin1());
}

QSet<int> unitsOf(const QString& nameFile)
{
    QSet<int> units;
    for (const QString& line : nameFileLines(nameFile)) {
        const QStringList fields = line.simplified().split(' ');
        if (fields.size() >= 3 && !fields[0].startsWith('#'))
            units.insert(fields[1].toInt());
    }
    return units;
}

int freeUnit(const QSet<int>& used, int from)
{
    int unit = from;
    while (used.contains(unit))
        ++unit;
    return unit;
}

// Puts the original's files of the given types beside the program's files, each on a unit free
// in the program's name file; the original folder holds them under the same names. Its DATA files
// (a lake's bathymetry table, read by its unit, which no package writes) come along on their own
// units where those are free, whatever runs from the original, and so do the names of its binary
// outputs (not their contents), so that a package run from its original file writes its outputs
// under the original's names.
void addOriginalFiles(const QString& written, const QString& original, const QString& originalNameFile,
                      const QStringList& types)
{
    const QString ours = written + "/modflow.nam";
    QSet<int> used = unitsOf(ours);
    QString text = QString::fromLatin1(readWholeFile(ours));
    if (!text.endsWith('\n'))
        text += "\r\n";
    for (const QString& line : nameFileLines(originalNameFile)) {
        const QStringList fields = line.simplified().split(' ');
        const bool binaryOutput = fields.size() >= 3 && fields[0].toUpper() == "DATA(BINARY)";
        if (binaryOutput && !used.contains(fields[1].toInt()) && !QFileInfo::exists(written + "/" + fields[2])) {
            used.insert(fields[1].toInt());
            text += QString("DATA(BINARY) %1 %2\r\n").arg(fields[1], fields[2]);
            continue;
        }
        const bool data = fields.size() >= 3 && fields[0].toUpper() == "DATA";
        if (data && !used.contains(fields[1].toInt()) && QFileInfo::exists(original + "/" + fields[2])) {
            QFile::copy(original + "/" + fields[2], written + "/" + fields[2]);
            used.insert(fields[1].toInt());
            text += QString("DATA %1 %2\r\n").arg(fields[1], fields[2]);
            continue;
        }
        if (fields.size() < 3 || !types.contains(fields[0].toUpper()))
            continue;
        const QString file = fields[2];
        QFile::remove(written + "/" + file);
        QFile::copy(original + "/" + file, written + "/" + file);
        const int unit = used.contains(fields[1].toInt()) ? freeUnit(used, 700) : fields[1].toInt();
        used.insert(unit);
        text += QString("%1 %2 %3\r\n").arg(fields[0], QString::number(unit), file);
    }
    writeWholeFile(ours, text.toLatin1());
}

// The test's output control: every step of every period saves its heads (binary, on the unit
// given) and prints and saves its budget.
QString everyStepOutputControl(const QList<int>& stepsPerPeriod, int headUnit)
{
    QString text = QString("HEAD SAVE UNIT %1\r\n").arg(headUnit);
    for (int period = 0; period < stepsPerPeriod.size(); ++period)
        for (int step = 0; step < stepsPerPeriod[period]; ++step)
            text += QString("PERIOD %1 STEP %2\r\n    SAVE HEAD\r\n    PRINT BUDGET\r\n    SAVE BUDGET\r\n")
                        .arg(period + 1)
                        .arg(step + 1);
    return text;
}

// Replaces the name file's OC entry by the test's output control and adds its head file.
void useTestOutputControl(const QString& folder, const QString& nameFile, const QList<int>& stepsPerPeriod)
{
    const QSet<int> used = unitsOf(nameFile);
    const int ocUnit = freeUnit(used, 880), headUnit = freeUnit(used + QSet<int>{ocUnit}, 881);
    QStringList lines;
    for (const QString& line : nameFileLines(nameFile))
        if (line.simplified().section(' ', 0, 0).toUpper() != "OC")
            lines << line;
    lines << QString("OC %1 roundtrip.oc").arg(ocUnit) << QString("DATA(BINARY) %1 roundtrip.hds").arg(headUnit) << "";
    writeWholeFile(nameFile, lines.join("\r\n").toLatin1());
    writeWholeFile(folder + "/roundtrip.oc", everyStepOutputControl(stepsPerPeriod, headUnit).toLatin1());
    QFile::remove(folder + "/roundtrip.hds");
}

// bcf2ss with an eleventh river reach on a cell of its inactive first layer, which the engine
// passes over and the program leaves out of its file: item 2 must count the ten it writes.
void addReachOnAnInactiveCell(const QString& original, const QString&)
{
    const QString file = original + "/bcf2ss.riv";
    QString text = QString::fromLatin1(readWholeFile(file));
    text.replace(QRegularExpression("^        10        30\n        10\n"),
                 "        11        30\n        11\n         1         5        15        0.    10000.       -5.\n");
    writeWholeFile(file, text.toLatin1());
}

// The model's files and name file moved into the folder "modflow" below the copy, the name
// file's entries naming them from the copy's folder as "../<copy>/modflow/<file>", where the
// original runs (a model whose documentation starts its engine in the parent folder).
void runFromTheParentFolder(const QString& original, const QString& nameFile)
{
    const QString below = original + "/modflow";
    QDir().mkpath(below);
    for (const QString& file : QDir(original).entryList(QDir::Files))
        QFile::rename(original + "/" + file, below + "/" + file);
    const QString prefix = "../" + QFileInfo(original).fileName() + "/modflow/";
    QStringList lines;
    for (const QString& line : nameFileLines(below + "/" + QFileInfo(nameFile).fileName())) {
        QStringList fields = line.simplified().split(' ');
        if (fields.size() >= 3 && !fields[0].startsWith('#'))
            fields[2] = prefix + fields[2];
        lines << fields.join(' ');
    }
    writeWholeFile(below + "/" + QFileInfo(nameFile).fileName(), lines.join("\r\n").toLatin1());
}

// mnw1's wells as multi-node wells 2 (Mnw2FromMnw1.h) with budget and print choices of their own
// and observed through an MNWI file.
void observeMultiNodeWells2(const QString& original, const QString& nameFile)
{
    writeWholeFile(original + "/mnw1.mnw", mnw2frommnw1::fileWithItsOwnOutputs());
    writeWholeFile(original + "/mnw1.mnwi", mnw2frommnw1::mnwiFile());
    writeWholeFile(nameFile, mnw2frommnw1::withObservedWells(readWholeFile(nameFile)));
}

// mnw1 with its flow package saving the cell-by-cell flows (IBCFCB 90): the fixed heads of its
// column 14 stand side by side, and its BAS6 file does not ask for the flows between them
// (CHTOCH), which the budget file's CONSTANT HEAD and FLOW FRONT FACE records would then carry.
void saveFlowPackageBudget(const QString& original, const QString&)
{
    const QString file = original + "/mnw1.bcf";
    QByteArray text = readWholeFile(file);
    text.replace(" 0  90.0  0  0.0  0  0  Item 1", "90  90.0  0  0.0  0  0  Item 1");
    writeWholeFile(file, text);
}

// The outputs beside heads and budgets that both runs of a round trip wrote.
struct OutputComparison {
    QStringList compared;    // their file names, ours after a slash where it is named otherwise
    QStringList differing;
    QStringList identical;   // of the compared, those of the same bytes as theirs
    QStringList theirsOnly;  // outputs of the original's run that ours has no counterpart of
};

struct RoundTrip {
    QString name;          // the line's name
    QString fixture;       // folder below the fixture set
    QStringList dropped;   // name-file types left out of this variant
    QString original;      // scratch copy of the original files
    QString nameFile;      // its name file
    QString written;       // the folder of the files the program wrote
    QStringList originals; // types run from the original's files
    qint64 writeMs = 0;    // import and writing
    // Changes to the original's copy that make this variant (a file written another way).
    std::function<void(const QString& original, const QString& nameFile)> prepare = {};
    // Name-file types the import is not given, run from the original's files in ours (a package
    // whose file layout the import refuses, and the files that name its parts).
    QStringList fromOriginal = {};
    // Both runs keep their own output control (the original's, the one the program wrote) in
    // place of the test's: their heads and drawdowns are compared as the other outputs are.
    bool ownOutputControl = false;
    // The folder below the original's copy where `prepare` put the name file; the original runs
    // from the copy's folder all the same (empty: the name file is the copy's own).
    QString nameFileFolder = {};
};

// A copy of the name file beside it without the given types: what the import of a trip reads.
QString nameFileWithout(const QString& nameFile, const QStringList& types)
{
    if (types.isEmpty())
        return nameFile;
    const QString copy = QFileInfo(nameFile).absolutePath() + "/roundtrip-import.nam";
    QFile::remove(copy);
    QFile::copy(nameFile, copy);
    dropTypes(copy, types);
    return copy;
}

// Compares every output both runs of the trip wrote since `since` (the listings and the test's
// head files aside, which are compared on their own); a difference fails the test with the
// model and the file named.
OutputComparison compareOtherOutputs(const RoundTrip& trip, const QString& theirListing, const QDateTime& since)
{
    OutputComparison result;
    QStringList theirs = runoutputs::writtenSince(trip.original, since).filter(
        QRegularExpression("^(?!roundtrip\\.hds$)(?!" + QRegularExpression::escape(theirListing) + "$)"));
    QStringList ours =
        runoutputs::writtenSince(trip.written, since).filter(QRegularExpression("^(?!roundtrip\\.hds$)(?!modflow\\.list$)"));
    // A unit a name file does not name is written as Fortran records (their fort.30, our fort.508
    // where the model's own output control saves no budget file but the test's does): compared
    // without the record lengths, which a named budget file does not have.
    QMap<QString, QString> shownAs;
    const auto unwrapRecords = [&](const QString& folder, QStringList& files) {
        for (QString& file : files) {
            const QByteArray bytes = readWholeFile(folder + "/" + file);
            const QByteArray records = runoutputs::withoutRecordMarkers(bytes);
            if (records == bytes)
                continue;
            const QString unwrapped = file + ".records";
            writeWholeFile(folder + "/" + unwrapped, records);
            shownAs.insert(unwrapped, file + " (without its record lengths)");
            file = unwrapped;
        }
    };
    unwrapRecords(trip.original, theirs);
    unwrapRecords(trip.written, ours);
    QStringList unpaired;
    QVector<runoutputs::OutputPair> pairs = runoutputs::pairOutputs(
        trip.original, trip.nameFile, theirs, trip.written, trip.written + "/modflow.nam", ours, unpaired);
    // A budget file their packages save fewer flows into (BCF's IBCFCB 0 while FHB saves): the
    // program's output control has one budget switch and every package of ours saves into its
    // budget file, so their records are compared with ours of the same step and label.
    for (const QString& file : qAsConst(unpaired)) {
        const QByteArray fewer = readWholeFile(trip.original + "/" + file);
        const auto every = std::find_if(ours.cbegin(), ours.cend(), [&](const QString& candidate) {
            return !runoutputs::budgetRecordsOf(fewer, readWholeFile(trip.written + "/" + candidate)).isEmpty();
        });
        if (every == ours.cend()) {
            result.theirsOnly << shownAs.value(file, file);
            continue;
        }
        const QString subset = file + ".their-records";
        writeWholeFile(trip.written + "/" + subset,
                       runoutputs::budgetRecordsOf(fewer, readWholeFile(trip.written + "/" + *every)));
        pairs.append({file, subset});
        shownAs.insert(file, file + " (saved by fewer packages: the records of theirs in " + *every + ")");
    }
    for (const runoutputs::OutputPair& pair : qAsConst(pairs)) {
        const QString difference =
            runoutputs::compareOutputs(trip.original + "/" + pair.theirs, trip.written + "/" + pair.ours);
        const QString theirName = shownAs.value(pair.theirs, pair.theirs);
        const bool oursNamed = pair.theirs != pair.ours && !pair.ours.endsWith(".their-records");
        const QString named = oursNamed ? theirName + "/" + shownAs.value(pair.ours, pair.ours) : theirName;
        result.compared << named;
        if (readWholeFile(trip.original + "/" + pair.theirs) == readWholeFile(trip.written + "/" + pair.ours))
            result.identical << named;
        if (!difference.isEmpty()) {
            result.differing << named;
            ADD_FAILURE() << trip.name.toStdString() << ", " << named.toStdString() << ": " << difference.toStdString();
        }
    }
    return result;
}

// Removes the files of their name file's binary outputs from the scratch copy: the engine opens
// one without REPLACE as it is and writes over its start, so a fixture's longer file (Pr1b's,
// saved compact) would keep its tail.
void removeBinaryOutputs(const QString& original, const QString& nameFile)
{
    for (const QString& line : nameFileLines(nameFile)) {
        const QStringList fields = line.simplified().split(' ');
        if (fields.size() >= 3 && fields[0].toUpper() == "DATA(BINARY)")
            QFile::remove(original + "/" + fields[2]);
    }
}

class RoundTripTableTest : public ::testing::Test, protected ModelTestProject
{
protected:
    // Imports the model as the window does: the packages of the start-up, no stand-ins. Null
    // when the import fails, with the refusal in `failure`.
    std::unique_ptr<ZModflowData> importAsTheWindowDoes(const QString& nameFile, const QString& id, QString& failure)
    {
        auto model = std::make_unique<ZModflowData>();
        model->m_id = id;
        model->setProjectFolder(folder.path());
        model->OpenImportLog(model->GetModelFolder(true));
        const bool imported = model->ImportBasicFiles(nameFile, model->importLog()) &&
                              model->ImportPackageFiles(model->importLog());
        model->CloseImportLog();
        if (!imported) {
            failure = model->importFailure().isEmpty() ? messages.join(' ').simplified() : model->importFailure();
            model.reset();
        }
        return model;
    }

    // What the import of the copy in `copy` came to, in the words of the table of fixture imports.
    static FixtureImportOutcome importOutcome(const ZModflowData* model, const QString& failure, const QString& copy)
    {
        return FixtureImportOutcome::of(model != nullptr, failure, copy,
                                        model ? model->GetModelFolder(false) + "/modflow_import_log.txt" : QString());
    }

    // Imports each trip of the fixture set, writes it again and runs both copies in the engine;
    // returns how many were compared, and in `outputs` (where given) what became of each
    // compared trip's other outputs, by the trip's name. A trip's import must come to what the
    // table of fixture imports says of its fixture.
    int runRoundTrips(const QString& set, const QString& engine, QVector<RoundTrip> trips,
                      QMap<QString, OutputComparison>* outputs = nullptr);
    // The MODFLOW-NWT fixtures and UZFtest2 with the options of an OPTIONS block, in `engine` (a
    // name or a program's path).
    void runNwtRoundTrips(const QString& engine);

    BasicPackageClasses classes;
};

int RoundTripTableTest::runRoundTrips(const QString& set, const QString& engine, QVector<RoundTrip> trips,
                                      QMap<QString, OutputComparison>* outputs)
{
    QVector<RoundTrip> compared;
    QVector<QPair<QString, QString>> theirRuns, ourRuns;
    for (RoundTrip& trip : trips) {
        SCOPED_TRACE(trip.name.toStdString());
        trip.original = folder.filePath(set + "_original_" + QString::number(&trip - trips.data()));
        if (!copyFixtureFolder(set + "/" + trip.fixture, trip.original)) {
            ADD_FAILURE() << "cannot copy " << trip.fixture.toStdString();
            continue;
        }
        trip.nameFile = nameFileIn(trip.original);
        dropTypes(trip.nameFile, trip.dropped);
        if (trip.prepare)
            trip.prepare(trip.original, trip.nameFile);
        if (!trip.nameFileFolder.isEmpty())
            trip.nameFile = nameFileIn(trip.original + "/" + trip.nameFileFolder);

        QElapsedTimer clock;
        clock.start();
        messages.clear();
        QString failure;
        auto model = importAsTheWindowDoes(nameFileWithout(trip.nameFile, trip.fromOriginal),
                                           set + "_written_" + QString::number(&trip - trips.data()), failure);
        const FixtureImportOutcome outcome = importOutcome(model.get(), failure, trip.original);
        if (trip.fromOriginal.isEmpty()) {
            EXPECT_TRUE(outcome.isExpectedOf(set + "/" + trip.fixture));
        } else {
            // A variant made to run its refused types from the original's files must import.
            EXPECT_FALSE(outcome.isRefused()) << trip.name.toStdString() << " " << outcome.text().toStdString();
        }
        if (!model) {
            std::printf("[ round trip ] %s | %s | refused: %s\n", qPrintable(trip.name), qPrintable(engine),
                        qPrintable(failure));
            continue;
        }
        if (!model->runSettings().hasFlowPackage()) {
            std::printf("[ round trip ] %s | %s | refused: its flow package (%s) is not read\n", qPrintable(trip.name),
                        qPrintable(engine), qPrintable(model->unreadFlowPackageType().toUpper()));
            continue;
        }
        for (ZModflowPackage* package : model->packageSet().packages)
            package->setRebuildWanted(true);
        if (!model->BuildInputFiles()) {
            ADD_FAILURE() << messages.join('\n').toStdString();
            continue;
        }
        trip.written = model->GetModelFolder(false);
        QStringList originals = missingPackages(trip.nameFile) + trip.fromOriginal;
        for (const QString& type : FixtureImportOutcome::passedOverIn(trip.written + "/modflow_import_log.txt"))
            if (!originals.contains(type))
                originals << type;
        originals.removeDuplicates();
        trip.originals = originals;
        addOriginalFiles(trip.written, trip.original, trip.nameFile, originals);
        trip.writeMs = clock.elapsed();

        QList<int> steps;
        for (const StressPeriod& period : model->grid().discretization->periods)
            steps << period.nTimeSteps;
        removeBinaryOutputs(trip.original, trip.nameFile);
        if (!trip.ownOutputControl) {
            useTestOutputControl(trip.original, trip.nameFile, steps);
            useTestOutputControl(trip.written, trip.written + "/modflow.nam", steps);
        }
        compared.append(trip);
        theirRuns.append({trip.original, QDir(trip.original).relativeFilePath(trip.nameFile)});
        ourRuns.append({trip.written, "modflow.nam"});
    }

    QElapsedTimer clock;
    clock.start();
    const QDateTime runsStarted = QDateTime::currentDateTime();
    const QVector<EngineRun> theirs = runEngine(engine, theirRuns);
    const qint64 theirMs = clock.restart();
    const QVector<EngineRun> ours = runEngine(engine, ourRuns, kEngineTimeoutMs, NameFileGiven::AtPrompt);
    const qint64 ourMs = clock.elapsed();
    for (int i = 0; i < compared.size(); ++i) {
        const RoundTrip& trip = compared[i];
        SCOPED_TRACE(trip.name.toStdString());
        if (!theirs[i].normalTermination() || !ours[i].normalTermination()) {
            ADD_FAILURE() << "theirs:\n" << theirs[i].output.right(1500).toStdString() << "\nours:\n"
                          << ours[i].output.right(1500).toStdString() << "\nour listing:\n"
                          << readWholeFile(trip.written + "/modflow.list").right(1500).toStdString();
            continue;
        }
        const QString listing = nameFileEntries(trip.nameFile).value("LIST").value(0);
        const auto expected = listingBudgets(trip.original + "/" + listing);
        const auto actual = listingBudgets(trip.written + "/modflow.list");
        EXPECT_FALSE(expected.isEmpty());
        const QString budgets = compareBudgets(expected, actual);
        EXPECT_TRUE(budgets.isEmpty()) << budgets.toStdString();
        const QString heads = trip.ownOutputControl ? QString()
                                                    : compareHeadFiles(trip.original + "/roundtrip.hds",
                                                                       trip.written + "/roundtrip.hds", 1e-4, 1e-3);
        EXPECT_TRUE(heads.isEmpty()) << heads.toStdString();
        const OutputComparison others = compareOtherOutputs(trip, listing, runsStarted);
        if (outputs)
            outputs->insert(trip.name, others);
        std::printf("[ round trip ] %s | %s | ours: all but %s | %s | outputs compared: heads, budgets%s%s | import and "
                    "write %lld ms; runs of the set: theirs %lld ms, ours %lld ms\n",
                    qPrintable(trip.name), qPrintable(engine),
                    trip.originals.isEmpty() ? "none" : qPrintable(trip.originals.join(", ")),
                    budgets.isEmpty() && heads.isEmpty() && others.differing.isEmpty() ? "equal" : "DIFFERENT",
                    others.compared.isEmpty() ? "" : qPrintable(", " + others.compared.join(", ")),
                    others.theirsOnly.isEmpty() ? "" : qPrintable("; written by the original only: " + others.theirsOnly.join(", ")),
                    static_cast<long long>(trip.writeMs), static_cast<long long>(theirMs),
                    static_cast<long long>(ourMs));
    }
    return compared.size();
}

void RoundTripTableTest::runNwtRoundTrips(const QString& engine)
{
    QVector<RoundTrip> trips;
    for (const QString& fixture : fixtureModelNames("mfnwt"))
        trips.append({fixture, fixture, {}, {}, {}, {}, {}, 0, {}});
    if (!trips.isEmpty())
        runRoundTrips("mfnwt", engine, trips);
    // The options of the unsaturated zone's OPTIONS block (no fixture of MODFLOW-NWT has them):
    // UZFtest2 given them, its streams run from the original's files.
    QVector<RoundTrip> options{{"UZFtest2 with the options of an OPTIONS block", "UZFtest2", {}, {}, {}, {}, {}, 0,
                                [](const QString& original, const QString&) { uzftest2variants::withNwtOptions(original); },
                                {"SFR", "GAGE"}}};
    EXPECT_EQ(runRoundTrips("mf2005", engine, options), 1) << "the options are always compared";
}

TEST_F(RoundTripTableTest, EveryBuiltModelRunsTheSameFromTheFilesWeWrite)
{
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    QVector<RoundTrip> trips;
    for (const QString& fixture : fixtureModelNames())
        trips.append({fixture, fixture, {}, {}, {}, {}, {}, 0, {}});
    ASSERT_FALSE(trips.isEmpty());
    // Variants without two packages keep the comparison of the rest in use.
    trips.append({"bcf2ss without RIV and WEL", "bcf2ss", {"RIV", "WEL"}, {}, {}, {}, {}, 0, {}});
    trips.append({"twrip without DRN and WEL", "twrip", {"DRN", "WEL"}, {}, {}, {}, {}, 0, {}});
    trips.append({"bcf2ss with a reach on an inactive cell", "bcf2ss", {}, {}, {}, {}, {}, 0, addReachOnAnInactiveCell});
    // No fixture holds drain returns: twrip's drains as drain returns, two of them returning water.
    trips.append({"twrip with drain returns", "twrip", {}, {}, {}, {}, {}, 0, [](const QString& original, const QString& nameFile) {
                      writeWholeFile(original + "/twrip.drn", twripdrainreturns::file());
                      writeWholeFile(nameFile, twripdrainreturns::drainEntryAsDrainReturns(readWholeFile(nameFile)));
                  }});
    trips.append({"mnw1 with multi-node wells 2 and observation wells", "mnw1", {}, {}, {}, {}, {}, 0,
                  observeMultiNodeWells2});
    trips.append({"mnw1 with its flow package's budget saved", "mnw1", {}, {}, {}, {}, {}, 0, saveFlowPackageBudget});
    // A name file whose entries name its files from the folder above it, where it is run.
    trips.append({"twrip run from its parent folder", "twrip", {}, {}, {}, {}, {}, 0, runFromTheParentFolder, {}, false,
                  "modflow"});
    // UZFtest2's stream file is of a layout the import refuses: it runs from the original's file,
    // with the gage file that names its reaches, and every output of the unsaturated zone is ours.
    const QStringList streams{"SFR", "GAGE"};
    trips.append({"UZFtest2 with its streams from the original's files", "UZFtest2", {}, {}, {}, {}, {}, 0, {}, streams});
    trips.append({"UZFtest2 with IUZFOPT 2", "UZFtest2", {}, {}, {}, {}, {}, 0,
                  [](const QString& original, const QString&) {
                      uzftest2variants::withUnsaturatedFlowOnTheFlowPackagesConductivity(original);
                  },
                  streams});
    trips.append({"l1a2k with gages on units of their own", "l1a2k", {}, {}, {}, {}, {}, 0,
                  [](const QString& original, const QString&) { l1a2kgagevariants::withGagesOfTheirOwn(original); }});
    // Reach lengths a 6-digit writer cuts and a conductivity by parameter products the engine
    // computes in single precision: every output the same bytes as the original's (below).
    const QString digits = QStringLiteral("test1tr_byreach with longer reaches and HK by a parameter");
    if (fixtureModelNames().contains("test1tr_byreach"))
        trips.append({digits, "test1tr_byreach", {}, {}, {}, {}, {}, 0,
                      [](const QString& original, const QString&) {
                          test1trbyreachvariants::withLongerReaches(original);
                          test1trbyreachvariants::withConductivityByParameter(original);
                      }});
    // The drawdowns of the output control the program wrote, which must reset the reference where
    // the original's does (DDREFERENCE at the end of period 1 and of step 2 of period 3).
    const QString ownDrawdowns = QStringLiteral("fhb_ddref with its own output control");
    if (fixtureModelNames().contains("fhb_ddref"))
        trips.append({ownDrawdowns, "fhb_ddref", {}, {}, {}, {}, {}, 0, {}, {}, true});
    QMap<QString, OutputComparison> outputs;
    EXPECT_GE(runRoundTrips("mf2005", "mf2005", trips, &outputs), 6) << "the variants are always compared";
    // The streams read by reach (CONST 1.486, DLEAK 1e-5, the reach flows on unit 81 and seven
    // gages of OUTTYPE 0 to 5 on units of their own), and the same with an inflow table of 12
    // rows (NUMVAL) in a file of 13: each of the original's outputs has its partner of ours, and
    // the stream's outputs are the same bytes.
    for (const QString& model : {QStringLiteral("test1tr_byreach"), QStringLiteral("test1tr_tab")}) {
        if (!fixtureModelNames().contains(model))
            continue;
        SCOPED_TRACE(model.toStdString());
        const OutputComparison streams = outputs.value(model);
        EXPECT_TRUE(streams.theirsOnly.isEmpty()) << streams.theirsOnly.join(", ").toStdString();
        EXPECT_TRUE(streams.differing.isEmpty()) << streams.differing.join(", ").toStdString();
        QStringList expected{model + ".flw/modflow.sfr2.list"};
        for (int gage = 1; gage <= 7; ++gage)
            expected << QString("%1.gg%2/modflow.reachprobeoutput.%3").arg(model).arg(gage).arg(82 + gage);
        for (const QString& file : expected)
            EXPECT_TRUE(streams.identical.contains(file)) << file.toStdString() << " not the same bytes; compared "
                                                          << streams.compared.join(", ").toStdString();
    }
    if (outputs.contains(digits)) {
        const OutputComparison touched = outputs.value(digits);
        EXPECT_TRUE(touched.theirsOnly.isEmpty()) << touched.theirsOnly.join(", ").toStdString();
        EXPECT_TRUE(touched.differing.isEmpty()) << touched.differing.join(", ").toStdString();
        EXPECT_GE(touched.identical.size(), 9) << "the reach flows, the seven gages and the ET budget";
        EXPECT_EQ(touched.identical.size(), touched.compared.size()) << touched.compared.join(", ").toStdString();
    }
    // Every head and drawdown record of fhb_ddref, saved at every step by both output controls,
    // is the original's: its drawdowns after period 1 are measured from the heads it names.
    if (outputs.contains(ownDrawdowns)) {
        const OutputComparison own = outputs.value(ownDrawdowns);
        EXPECT_TRUE(own.theirsOnly.isEmpty()) << own.theirsOnly.join(", ").toStdString();
        EXPECT_TRUE(own.differing.isEmpty()) << own.differing.join(", ").toStdString();
        for (const QString& file : {QStringLiteral("fhb_ddref.hds/modflow.head"), QStringLiteral("fhb_ddref.ddn/modflow.drawdown")})
            EXPECT_TRUE(own.compared.contains(file)) << file.toStdString() << " not compared; compared "
                                                     << own.compared.join(", ").toStdString();
    } else {
        EXPECT_FALSE(fixtureModelNames().contains("fhb_ddref")) << "fhb_ddref's own output control was not run";
    }
}

TEST_F(RoundTripTableTest, EveryNwtModelRunsTheSameFromTheFilesWeWrite)
{
    GV_SKIP_WITHOUT_ENGINE("mfnwt");
    runNwtRoundTrips(QStringLiteral("mfnwt"));
}

// The same in a second release of MODFLOW-NWT (GV_ENGINE_DIR_ALT), whose reading of the
// unsaturated zone's options may differ from the first's.
TEST_F(RoundTripTableTest, EveryNwtModelRunsTheSameInASecondRelease)
{
    GV_SKIP_WITHOUT_SECOND_RELEASE("mfnwt");
    runNwtRoundTrips(secondReleasePath(QStringLiteral("mfnwt")));
}

// SEAWAT, built on MODFLOW-2000, reads PCG's items in fixed fields where the basic file does not
// say FREE: twrip with a PCG file whose fields touch (" 1.000e-061.0000e-03", HCLOSE 1E-6 and
// RCLOSE 1E-3) and SEAWAT's GLOBAL file, run in SEAWAT, gives the heads and budgets of the program's
// files run in MODFLOW-2005. The import is given the name file with LIST first.
TEST_F(RoundTripTableTest, ASeawatModelsFixedFormatSolverFileRunsTheSameFromTheFilesWeWrite)
{
    GV_SKIP_WITHOUT_ENGINE("swt_v4");
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    const QString original = folder.filePath("seawat_original");
    ASSERT_TRUE(copyFixtureFolder("mf2005/twrip", original));
    ASSERT_TRUE(writeWholeFile(original + "/twrip.pcg",
                               "# PCG2 of a fixed-format model: its fields touch\n"
                               "        50        30         1\n"
                               " 1.000e-061.0000e-03      0.99         1         0         0      1.00\n"));
    QStringList entries;
    for (const QString& line : nameFileLines(original + "/twrip.nam"))
        entries << (line.simplified().startsWith("SIP ") ? QString("PCG   19 twrip.pcg") : line);
    ASSERT_TRUE(entries.contains("PCG   19 twrip.pcg"));
    ASSERT_TRUE(writeWholeFile(original + "/twrip.nam", ("GLOBAL 1 twrip.glo\n" + entries.join('\n')).toLatin1()));
    ASSERT_TRUE(writeWholeFile(original + "/import.nam", (entries.join('\n') + "\nGLOBAL 1 twrip.glo\n").toLatin1()));

    QString failure;
    auto model = importAsTheWindowDoes(original + "/import.nam", "seawat_written", failure);
    ASSERT_TRUE(model) << failure.toStdString();
    for (ZModflowPackage* package : model->packageSet().packages)
        package->setRebuildWanted(true);
    ASSERT_TRUE(model->BuildInputFiles()) << messages.join('\n').toStdString();
    const QString written = model->GetModelFolder(false);
    EXPECT_TRUE(readWholeFile(written + "/modflow.pcg").contains("\n1E-06 0.001 0.99 1 ")) << "HCLOSE and RCLOSE";
    useTestOutputControl(original, original + "/twrip.nam", {1});
    useTestOutputControl(written, written + "/modflow.nam", {1});
    const QVector<EngineRun> theirs =
        runEngine("swt_v4", {{original, "twrip.nam"}}, kEngineTimeoutMs, NameFileGiven::AtPrompt);
    const QVector<EngineRun> ours = runEngine("mf2005", {{written, "modflow.nam"}}, kEngineTimeoutMs, NameFileGiven::AtPrompt);
    ASSERT_TRUE(theirs[0].output.contains("Normal termination of SEAWAT")) << theirs[0].output.right(1500).toStdString();
    ASSERT_TRUE(ours[0].normalTermination()) << ours[0].output.right(1500).toStdString();
    // SEAWAT sums its cumulative volumes otherwise (TOTAL OUT 13608000.15 of 13608000): every term
    // is compared but the differences of the totals, which that leaves at -0.15 against 0.
    const auto terms = [](const QString& listing) {
        QVector<BudgetEntry> entries = listingBudgets(listing);
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [](const BudgetEntry& entry) {
                                         return entry.label.endsWith("IN - OUT") || entry.label.contains("PERCENT");
                                     }),
                      entries.end());
        return entries;
    };
    const auto expected = terms(original + "/twrip.lst");
    EXPECT_GE(expected.size(), 10);
    const QString budgets = compareBudgets(expected, terms(written + "/modflow.list"));
    EXPECT_TRUE(budgets.isEmpty()) << budgets.toStdString();
    const QString heads = compareHeadFiles(original + "/roundtrip.hds", written + "/roundtrip.hds", 1e-4, 1e-3);
    EXPECT_TRUE(heads.isEmpty()) << heads.toStdString();
}

// Engine-free: the test's output control and the original files it adds stand in the name
// file where the round trip puts them.
TEST_F(RoundTripTableTest, TestOutputControlAndOriginalFilesTakeFreeUnits)
{
    const QString written = folder.filePath("written"), original = folder.filePath("original");
    ASSERT_TRUE(QDir().mkpath(written) && QDir().mkpath(original));
    ASSERT_TRUE(writeWholeFile(written + "/modflow.nam", "LIST 700 modflow.list\r\nOC 880 modflow.oc\r\nDATA(BINARY) 881 x\r\n"));
    ASSERT_TRUE(writeWholeFile(original + "/m.nam", "LIST 2 m.lst\nLAK 700 m.lak\nWEL 12 m.wel\n"));
    ASSERT_TRUE(writeWholeFile(original + "/m.lak", "lake\n"));
    addOriginalFiles(written, original, original + "/m.nam", {"LAK"});
    EXPECT_EQ(readWholeFile(written + "/m.lak"), QByteArray("lake\n"));
    useTestOutputControl(written, written + "/modflow.nam", {2, 1});
    const QStringList lines = QString::fromLatin1(readWholeFile(written + "/modflow.nam")).split("\r\n", Qt::SkipEmptyParts);
    EXPECT_EQ(lines, (QStringList{"LIST 700 modflow.list", "DATA(BINARY) 881 x", "LAK 701 m.lak", "OC 882 roundtrip.oc",
                                  "DATA(BINARY) 883 roundtrip.hds"}));
    const QString oc = QString::fromLatin1(readWholeFile(written + "/roundtrip.oc"));
    EXPECT_TRUE(oc.startsWith("HEAD SAVE UNIT 883\r\n")) << oc.toStdString();
    EXPECT_EQ(oc.count("SAVE HEAD"), 3);
    EXPECT_TRUE(oc.contains("PERIOD 1 STEP 2\r\n") && oc.contains("PERIOD 2 STEP 1\r\n")) << oc.toStdString();
}

// Engine-free: a budget file of Fortran records loses its record lengths, and a budget file
// saved by fewer packages is held against the records of the same step and label of ours; one
// that ours lacks gives none.
TEST_F(RoundTripTableTest, BudgetFilesOfOtherLayoutsAreComparedRecordByRecord)
{
    const auto word = [](qint32 value) { return QByteArray(reinterpret_cast<const char*>(&value), sizeof value); };
    const auto real = [](float value) { return QByteArray(reinterpret_cast<const char*>(&value), sizeof value); };
    // A full-array record of a 2 x 1 grid of one layer.
    const auto record = [&](int period, const char* label, float value) {
        return word(1) + word(period) + QByteArray(label).leftJustified(16, ' ') + word(2) + word(1) + word(1) +
               real(value) + real(value);
    };
    const QByteArray storage = record(1, "STORAGE", 1), wells = record(1, "WELLS", 2), later = record(2, "WELLS", 3);
    const auto sequential = [&](const QByteArray& r) { return word(36) + r.left(36) + word(36) + word(8) + r.mid(36) + word(8); };
    EXPECT_EQ(runoutputs::withoutRecordMarkers(sequential(wells) + sequential(later)), wells + later);
    EXPECT_EQ(runoutputs::withoutRecordMarkers(wells), wells) << "no record lengths";
    EXPECT_EQ(runoutputs::budgetRecordsOf(wells + later, storage + wells + record(2, "STORAGE", 4) + later), wells + later);
    EXPECT_TRUE(runoutputs::budgetRecordsOf(wells + later, storage + wells).isEmpty()) << "ours lacks period 2";
    EXPECT_TRUE(runoutputs::budgetRecordsOf(wells.left(40), storage + wells).isEmpty()) << "not a budget file";
    // Bytes that are no budget file (a text output tried as one) give no records, whatever the
    // value and list counts of a compact record say.
    const auto compact = [&](qint32 type, qint32 count) {
        return word(1) + word(1) + QByteArray("MNW2").leftJustified(16, ' ') + word(2) + word(1) + word(-1) + word(type) +
               real(1) + real(1) + real(1) + word(count);
    };
    for (qint32 type : {2, 5})
        EXPECT_TRUE(runoutputs::budgetRecordsOf(wells, compact(type, -100000000)).isEmpty()) << type;
}

// Engine-free: every fixture model that imports whole (no package passed over), written by the
// program, imported again from what it wrote and written again, gives the same files, byte for
// byte. A difference names the model, the file and its first differing line. Each import must
// come to what the table of fixture imports says of the model: one that stops importing whole
// fails here.
TEST_F(RoundTripTableTest, EveryWholeImportWrittenAndImportedAgainGivesTheSameFiles)
{
    struct Case {
        QString set, fixture, name;
        std::function<void(const QString& original, const QString& nameFile)> prepare = {};
    };
    QVector<Case> cases;
    for (const QString& set : {QStringLiteral("mf2005"), QStringLiteral("mfnwt"), QStringLiteral("mp7")})
        for (const QString& fixture : fixtureModelNames(set))
            cases.append({set, fixture, set + "/" + fixture});
    cases.append({"mf2005", "bcf2ss", "mf2005/bcf2ss with a reach on an inactive cell", addReachOnAnInactiveCell});
    cases.append({"mf2005", "mnw1", "mf2005/mnw1 with multi-node wells 2 and observation wells", observeMultiNodeWells2});
    cases.append({"mf2005", "l1a2k", "mf2005/l1a2k with gages on units of their own",
                  [](const QString& copy, const QString&) { l1a2kgagevariants::withGagesOfTheirOwn(copy); }});
    for (const Case& c : cases) {
        const std::string name = c.name.toStdString();
        SCOPED_TRACE(name);
        const QString id = QString::number(&c - cases.data());
        const QString copy = folder.filePath("fixed_" + id);
        ASSERT_TRUE(copyFixtureFolder(c.set + "/" + c.fixture, copy));
        if (c.prepare)
            c.prepare(copy, nameFileIn(copy));
        QString failure;
        auto first = importAsTheWindowDoes(nameFileIn(copy), "first_" + id, failure);
        const FixtureImportOutcome outcome = importOutcome(first.get(), failure, copy);
        EXPECT_TRUE(outcome.isExpectedOf(c.set + "/" + c.fixture));
        if (!outcome.isWhole()) {
            std::printf("[ fixed point ] %s | not whole: %s\n", qPrintable(c.name), qPrintable(outcome.text()));
            continue;
        }
        EXPECT_TRUE(first->runSettings().hasFlowPackage()) << name << " imports whole, but without a flow package";
        if (!first->runSettings().hasFlowPackage())
            continue;
        for (ZModflowPackage* package : first->packageSet().packages)
            package->setRebuildWanted(true);
        ASSERT_TRUE(first->BuildInputFiles()) << messages.join('\n').toStdString();
        const QString written = first->GetModelFolder(false);
        auto second = importAsTheWindowDoes(written + "/modflow.nam", "second_" + id, failure);
        ASSERT_TRUE(second) << name << ": what the program wrote is refused: " << failure.toStdString();
        EXPECT_TRUE(importOutcome(second.get(), failure, written).isWhole()) << name << ": what the program wrote";
        for (ZModflowPackage* package : second->packageSet().packages)
            package->setRebuildWanted(true);
        ASSERT_TRUE(second->BuildInputFiles()) << messages.join('\n').toStdString();
        int files = 0;
        const QStringList differences = runoutputs::builtFileDifferences(written, second->GetModelFolder(false), files);
        for (const QString& difference : differences)
            ADD_FAILURE() << name << ", " << difference.toStdString();
        std::printf("[ fixed point ] %s | %d files | %s\n", qPrintable(c.name), files,
                    differences.isEmpty() ? "the same bytes" : "DIFFERENT");
    }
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
        EXPECT_NE(model->grid().discretization, nullptr);
        EXPECT_NE(model->packageSet().typedPackage(PackageKind::Basic), nullptr);
        EXPECT_NE(model->packageSet().typedPackage(Kind::OC), nullptr);
        const QString types = nameFileEntries(nameFile).keys().join(' ');
        // The hydrogeologic-unit flow package stands in for BCF and LPF there: outside the program.
        if (!types.contains("HUF2")) {
            EXPECT_TRUE(model->packageSet().typedPackage(PackageKind::BCF) || model->packageSet().typedPackage(PackageKind::LPF));
        }
        const QString log = QString::fromLatin1(readWholeFile(model->GetModelFolder(false) + "/modflow_import_log.txt"));
        for (const QString& type : missingPackages(nameFile)) {
            // The gage tests give lakes and streams stand-ins that read their files.
            const std::optional<Kind> kind = kindOfType(type.toLower());
            if (kind && model->packageSet().typedPackage(*kind))
                continue;
            EXPECT_TRUE(log.contains("'" + type.toLower() + "'")) << "not logged: " << type.toStdString();
        }
        bool hasSolver = false;
        for (Kind solver : {Kind::DE4, Kind::GMG, Kind::PCG, Kind::PCGN, Kind::SIP, Kind::NWT})
            hasSolver = hasSolver || model->packageSet().typedPackage(solver);
        EXPECT_TRUE(hasSolver);
    }
}

}  // namespace
