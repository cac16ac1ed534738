// The real engine reads the river and drain files we write: the MODFLOW-2005 models that carry
// a RIV or DRN file get theirs replaced by ours (the cells taken from the model's own file) and
// our free-format basic file where theirs is read in fixed columns; every budget the listing
// prints, and the heads where the model saves them, equal the reference run's.
#include "core/model/ModelTestProject.h"
#include "core/packages/BasicPackagesProject.h"
#include "core/packages/FixtureImport.h"
#include "model/ModflowInputFile.h"
#include "packages/PackageFileSteps.h"
#include "packages/ZModflowDRNPackage.h"
#include "packages/ZModflowRIVPackage.h"
#include "packages/ZParameter.h"
#include "support/EngineRun.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <QRegularExpression>

#include <cmath>
#include <optional>

using namespace testsupport;

namespace {

// One record of a list file: layer, row, column (1-based) and its values, the conductance at
// index 1, already multiplied by its parameter's value.
using ListRecord = QVector<double>;

// The periods of a MODFLOW-2000/2005 list file: each period's records, or none where the file
// reuses the previous period's records.
struct ListFile {
    QList<std::optional<QList<ListRecord>>> periods;
};

double listFileReal(QString field)
{
    return field.replace(QLatin1Char('D'), QLatin1Char('E')).toDouble();
}

// Reads the file's parameters (not time-varying ones) and periods; valueCount values follow
// layer, row and column on every record line.
bool readListFile(const QString& path, int nper, int valueCount, ListFile& file)
{
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&input);
    QString line;
    auto fields = [&] { return line.simplified().toUpper().split(QLatin1Char(' ')); };
    auto record = [&](double factor, ListRecord& values) {
        if (!PackageFileSteps::nextDataLine(in, line))
            return false;
        const QStringList f = fields();
        if (f.size() < 3 + valueCount)
            return false;
        for (int i = 0; i < 3 + valueCount; ++i)
            values.append(listFileReal(f.at(i)));
        values[4] *= factor;
        return true;
    };
    if (!PackageFileSteps::nextDataLine(in, line))
        return false;
    int parameterCount = 0;
    if (fields().at(0) == QLatin1String("PARAMETER")) {
        parameterCount = fields().value(1).toInt();
        if (!PackageFileSteps::nextDataLine(in, line))
            return false;
    }
    QMap<QString, QList<ListRecord>> parameters;
    for (int p = 0; p < parameterCount; ++p) {
        ZParameter parameter;
        if (!PackageFileSteps::nextDataLine(in, line) || !parameter.readDefinition(line, {}) || parameter.timeVarying)
            return false;
        QList<ListRecord>& cells = parameters[parameter.PARNAM.toUpper()];
        for (int i = 0; i < parameter.NLST; ++i) {
            cells.append(ListRecord());
            if (!record(parameter.Parval, cells.last()))
                return false;
        }
    }
    QList<ListRecord> plain;
    for (int period = 0; period < nper; ++period) {
        if (!PackageFileSteps::nextDataLine(in, line))
            return false;
        const int itmp = fields().at(0).toInt();
        const int used = parameterCount > 0 ? fields().value(1).toInt() : 0;
        if (itmp >= 0) {
            plain.clear();
            for (int i = 0; i < itmp; ++i) {
                plain.append(ListRecord());
                if (!record(1.0, plain.last()))
                    return false;
            }
        }
        QList<ListRecord> cells = plain;
        for (int i = 0; i < used; ++i) {
            if (!PackageFileSteps::nextDataLine(in, line) || !parameters.contains(fields().at(0)))
                return false;
            cells += parameters.value(fields().at(0));
        }
        if (itmp < 0 && used == 0)
            file.periods.append(std::nullopt);
        else
            file.periods.append(cells);
    }
    return true;
}

struct RiverDrainFixture {
    const char* name;
    const char* type;      // "riv" or "drn"
    bool fixedFormat;      // our (FREE) basic file goes beside ours
    const char* term;      // the budget term of the package
    double listedValue;    // one value the reference listing prints for it
};

const RiverDrainFixture kRiverDrainFixtures[] = {
    {"bcf2ss", "riv", true, "RIVER LEAKAGE", 150000.0},
    {"bcf2ss", "riv", true, "RIVER LEAKAGE", 80000.0},
    {"twrip", "drn", true, "DRAINS", 32.4199},
    {"mnw1", "drn", false, "DRAINS", 948872.875},
    {"tc2hufv4", "drn", false, "DRAINS", 1526.0227},
};

// Stores the file's periods in the package and writes our file under the model's file name.
template <class Package, class Cell>
int writeOurFile(Package& package, const ListFile& file, const QString& folder, const QString& fileName,
                 const std::function<Cell(const ListRecord&)>& cellOf, QString& log)
{
    for (int period = 0; period < file.periods.size(); ++period) {
        if (!file.periods.at(period))
            continue;
        QList<Cell> cells;
        for (const ListRecord& record : *file.periods.at(period))
            cells << cellOf(record);
        if (!package.SaveCells(period, cells, true))
            return -2;
    }
    package.m_qsOutputFileName = fileName;
    package.rebuildInputFile = true;
    QTextStream out(&log);
    return package.WriteInputFile(&out, folder + "/");
}

class RiverDrainEngineTest : public ::testing::Test, protected ModelTestProject
{
protected:
    BasicPackageClasses classes;
};

TEST_F(RiverDrainEngineTest, OurRiverAndDrainFilesGiveTheReferenceBudgetsAndHeads)
{
    QVector<QPair<QString, QString>> runs;
    QVector<QStringList> headFiles;
    QStringList runNames;
    QSet<QString> prepared;
    for (const RiverDrainFixture& fixture : kRiverDrainFixtures) {
        const QString name = fixture.name;
        if (prepared.contains(name))
            continue;
        prepared.insert(name);
        SCOPED_TRACE(name.toStdString());
        const QString ours = folder.filePath(name);
        ASSERT_TRUE(copyFixtureFolder("mf2005/" + name, ours));
        auto model = importFixtureModel(nameFileIn(ours), "m_" + name, folder.path());
        ASSERT_TRUE(model) << messages.join('\n').toStdString();
        const ModflowInputFile* entry = model->GetInputFileByType(fixture.type);
        ASSERT_TRUE(entry);
        const bool river = QLatin1String(fixture.type) == QLatin1String("riv");
        ListFile file;
        ASSERT_TRUE(readListFile(entry->fileName, model->GetNumberOfStressPeriods(), river ? 3 : 2, file));
        const QString fileName = QFileInfo(entry->fileName).fileName();
        QString log;
        if (river) {
            auto* riv = dynamic_cast<ZModflowRIVPackage*>(model->GetRIVPackage());
            ASSERT_NE(riv, nullptr);
            const std::function<ZModflowRiverCell(const ListRecord&)> cellOf = [](const ListRecord& r) {
                return ZModflowRiverCell(int(r[0]) - 1, int(r[2]) - 1, int(r[1]) - 1, r[3], r[4], r[5], 0.0);
            };
            ASSERT_EQ(writeOurFile(*riv, file, ours, fileName, cellOf, log), 1) << log.toStdString();
        } else {
            auto* drn = dynamic_cast<ZModflowDRNPackage*>(model->GetDRNPackage());
            ASSERT_NE(drn, nullptr);
            const std::function<ZModflowDRNCell(const ListRecord&)> cellOf = [](const ListRecord& r) {
                ZModflowDRNCell cell;
                cell.Layer = int(r[0]) - 1;
                cell.Row = int(r[1]) - 1;
                cell.Column = int(r[2]) - 1;
                cell.Elevation = r[3];
                cell.Cond = r[4];
                return cell;
            };
            ASSERT_EQ(writeOurFile(*drn, file, ours, fileName, cellOf, log), 1) << log.toStdString();
        }
        const QString written = QString::fromLatin1(readWholeFile(entry->fileName));
        EXPECT_TRUE(written.contains(QRegularExpression(river ? "\\r\\n\\d+ 308( NOPRINT)? -- 2\\. MXACTR IRIVCB"
                                                              : "\\r\\n\\d+ 308( NOPRINT)? -- 2\\. MXACTD IDRNCB")));
        if (fixture.fixedFormat) {
            ZModflowPackage* basic = model->packageCreatedOnUse(ZModflowData::PackageKind::Basic);
            basic->m_qsOutputFileName = QFileInfo(model->GetInputFileByType("bas6")->fileName).fileName();
            basic->rebuildInputFile = true;
            ASSERT_EQ(basic->WriteInputFile(nullptr, ours + "/"), 1);
        }

        // Our budget goes to unit 308; the reference outputs go, so that every compared file is
        // one this run wrote; heads are compared where the reference saved them.
        const QString nameFile = nameFileIn(ours);
        const QString reference = fixturesDir() + "/mf2005/" + name;
        QStringList heads;
        for (const QString& line : QString::fromLatin1(readWholeFile(nameFile)).split('\n')) {
            const QStringList fields = line.simplified().split(' ');
            if (fields.size() >= 3 && fields[0].toUpper() == "DATA(BINARY)" &&
                QFileInfo(reference + "/" + fields[2]).size() > 0 &&
                readWholeFile(reference + "/" + fields[2]).mid(16, 16).trimmed() == "HEAD")
                heads << fields[2];
        }
        const auto entries = nameFileEntries(nameFile);
        for (const QString& output : entries.value("LIST") + entries.value("DATA(BINARY)"))
            QFile::remove(ours + "/" + output);
        QFile names(nameFile);
        ASSERT_TRUE(names.open(QIODevice::Append | QIODevice::Text));
        names.write("\nDATA(BINARY)  308 gv_list.cbc\n");
        names.close();
        runs.append({ours, QFileInfo(nameFile).fileName()});
        headFiles.append(heads);
        runNames << name;
    }

    if (mf2005Path().isEmpty())
        GTEST_SKIP() << "the build has no MODFLOW-2005 program";
    const QVector<EngineRun> results = runMf2005(runs);
    ASSERT_EQ(results.size(), runs.size());
    int comparedHeads = 0;
    for (int i = 0; i < results.size(); ++i) {
        SCOPED_TRACE(runNames[i].toStdString());
        ASSERT_TRUE(results[i].normalTermination()) << results[i].output.right(2000).toStdString();
        EXPECT_TRUE(results[i].output.contains("Normal termination of simulation"));
        const QString reference = fixturesDir() + "/mf2005/" + runNames[i];
        const QString listing = nameFileEntries(reference + "/" + runs[i].second).value("LIST").value(0);
        const auto expected = listingBudgets(reference + "/" + listing);
        const auto actual = listingBudgets(runs[i].first + "/" + listing);
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(compareBudgets(expected, actual).toStdString(), "");
        for (const RiverDrainFixture& fixture : kRiverDrainFixtures) {
            if (runNames[i] != QLatin1String(fixture.name))
                continue;
            bool listed = false;
            for (const BudgetEntry& entry : actual)
                listed = listed || (entry.label.endsWith(QStringLiteral("| ") + fixture.term) &&
                                    std::fabs(entry.value - fixture.listedValue) <= 1e-4 * fixture.listedValue);
            EXPECT_TRUE(listed) << fixture.term << " " << fixture.listedValue;
        }
        for (const QString& head : headFiles[i]) {
            ++comparedHeads;
            EXPECT_EQ(compareBinaryOutputs(reference + "/" + head, runs[i].first + "/" + head).toStdString(), "")
                << head.toStdString();
        }
    }
    EXPECT_GE(comparedHeads, 1);
}

}  // namespace
