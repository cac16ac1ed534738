// The real engine reads the basic, output-control and PCG files we write: each fixture model runs
// with ours in place of its own and gives the heads and budgets of the original run.
#include "core/packages/base/BasicPackagesProject.h"
#include "core/packages/base/FixtureImport.h"
#include "core/formats/ModflowInputFile.h"
#include "SubstitutionRuns.h"
#include "support/EngineRun.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

using namespace testsupport;

namespace {

using Kind = PackageKind;

// Units the original output control saves heads and drawdowns on (0: none), from either form.
struct SaveUnits {
    int head = 0;
    int drawdown = 0;
};

SaveUnits saveUnitsOf(const QString& ocPath)
{
    SaveUnits units;
    const QStringList lines = QString::fromLatin1(readWholeFile(ocPath)).split('\n');
    for (const QString& raw : lines) {
        const QString line = raw.simplified().toUpper();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList words = line.split(' ');
        if (words.value(0).toInt() != 0 || words.value(0) == "0" || words.value(0).startsWith('-')) {
            units.head = words.value(2).toInt();  // numeric form: IHEDFM IDDNFM IHEDUN IDDNUN
            units.drawdown = words.value(3).toInt();
            return units;
        }
        break;
    }
    static const QRegularExpression head("HEAD SAVE UNIT\\s+(\\d+)"), drawdown("DRAWDOWN SAVE UNIT\\s+(\\d+)");
    const QString text = lines.join('\n').toUpper();
    if (const auto m = head.match(text); m.hasMatch())
        units.head = m.captured(1).toInt();
    if (const auto m = drawdown.match(text); m.hasMatch())
        units.drawdown = m.captured(1).toInt();
    return units;
}

// The unit on which the HUF package writes heads of its hydrogeologic units (IOHUFHEADS); 0 when
// the model has none. It writes them in output control's head format, so with ours unformatted.
int hufHeadUnit(const ZModflowData& model)
{
    const ModflowInputFile* huf = model.GetInputFileByType("huf2");
    if (!huf)
        return 0;
    for (const QString& raw : QString::fromLatin1(readWholeFile(huf->fileName)).split('\n')) {
        const QString line = raw.simplified();
        if (!line.isEmpty() && !line.startsWith('#'))
            return line.split(' ').value(4).toInt();
    }
    return 0;
}

// Rebinds the binary output files of the original save units to the units our output control
// saves on; without such a file the output goes to a new one. Returns the binary head and
// drawdown files to compare (file names).
QStringList rebindOutputUnits(const QString& nameFile, const SaveUnits& units, int hufUnit)
{
    QStringList compared;
    QStringList lines = QString::fromLatin1(readWholeFile(nameFile)).split('\n');
    bool headBound = false, drawdownBound = false;
    for (QString& line : lines) {
        const QStringList fields = line.simplified().split(' ');
        if (fields.size() >= 3 && fields.at(0).toUpper() == "DATA" && hufUnit > 0 && fields.at(1).toInt() == hufUnit)
            line = "DATA(BINARY) " + fields.mid(1).join(' ');
        if (fields.size() < 3 || fields.at(0).toUpper() != "DATA(BINARY)")
            continue;
        const int unit = fields.at(1).toInt();
        if (units.head > 0 && unit == units.head && !headBound) {
            line = "DATA(BINARY) 509 " + fields.mid(2).join(' ');
            headBound = true;
            compared.append(fields.at(2));
        } else if (units.drawdown > 0 && unit == units.drawdown && !drawdownBound) {
            line = "DATA(BINARY) 510 " + fields.mid(2).join(' ');
            drawdownBound = true;
            compared.append(fields.at(2));
        }
    }
    if (!headBound)
        lines.append("DATA(BINARY) 509 substituted.head");
    if (!drawdownBound)
        lines.append("DATA(BINARY) 510 substituted.drawdown");
    writeWholeFile(nameFile, lines.join('\n').toLatin1() + "\n");
    return compared;
}

// One array record of a binary head or drawdown file, by step, period and layer.
QMap<QString, QVector<float>> arrayRecords(const QString& path)
{
    QMap<QString, QVector<float>> records;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return records;
    QDataStream in(&file);
    in.setByteOrder(QDataStream::LittleEndian);
    in.setFloatingPointPrecision(QDataStream::SinglePrecision);
    while (!in.atEnd()) {
        qint32 kstp, kper, ncol, nrow, ilay;
        float pertim, totim;
        char text[16];
        in >> kstp >> kper >> pertim >> totim;
        if (in.readRawData(text, 16) != 16)
            break;
        in >> ncol >> nrow >> ilay;
        if (in.status() != QDataStream::Ok || ncol <= 0 || nrow <= 0 || qint64(ncol) * nrow > 10000000)
            break;
        QVector<float> values(ncol * nrow);
        for (float& v : values)
            in >> v;
        if (in.status() != QDataStream::Ok)
            break;
        records.insert(QString("%1 step %2 period %3 layer %4").arg(QString::fromLatin1(text, 16).trimmed())
                           .arg(kstp).arg(kper).arg(ilay),
                       values);
    }
    return records;
}

QString compareRecords(const QMap<QString, QVector<float>>& expected, const QMap<QString, QVector<float>>& actual)
{
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (!actual.contains(it.key()))
            return "missing " + it.key();
        const QVector<float>& a = actual[it.key()];
        if (a.size() != it.value().size())
            return "size of " + it.key();
        for (int i = 0; i < a.size(); ++i) {
            const double e = it.value()[i], v = a[i];
            if (std::fabs(e - v) > std::max(1e-6, 1e-4 * std::fabs(e)))
                return QString("%1 value %2: %3, expected %4").arg(it.key()).arg(i).arg(v).arg(e);
        }
    }
    return {};
}

// The budgets of the steps the reference listing prints.
QVector<BudgetEntry> budgetsOfSteps(const QVector<BudgetEntry>& all, const QVector<BudgetEntry>& reference)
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

class BasicFilesSubstitutionTest : public ::testing::Test, protected ModelTestProject
{
protected:
    BasicPackageClasses classes;
};

TEST_F(BasicFilesSubstitutionTest, EngineRunsEveryModelOnOurBasicOutputControlAndPcgFiles)
{
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    const QStringList names = fixtureModelNames();
    ASSERT_FALSE(names.isEmpty());
    QVector<QPair<QString, QString>> runs;
    QVector<QStringList> comparedOutputs;
    QStringList references;  // per model: the FREE reference run's folder, or empty for the fixture
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString run = folder.filePath("run_" + name);
        ASSERT_TRUE(copyFixtureFolder("mf2005/" + name, run));
        const QString nameFile = nameFileIn(run);
        auto model = importFixtureModel(nameFile, "model_" + name, folder.path());
        ASSERT_TRUE(model);
        const SaveUnits units = saveUnitsOf(model->GetInputFileByType("oc")->fileName);
        const QString built = model->GetModelFolderPath(true);
        for (const auto& [kind, type] : {std::pair{Kind::Basic, "bas6"}, {Kind::OC, "oc"}, {Kind::PCG, "pcg"}}) {
            const ModflowInputFile* entry = model->GetInputFileByType(type);
            if (!entry)
                continue;
            ZModflowPackage* package = model->packageCreatedOnUse(kind);
            package->setRebuildWanted(true);
            ASSERT_EQ(package->WriteInputFile(nullptr, built), 1) << type;
            QFile::remove(entry->fileName);
            ASSERT_TRUE(QFile::copy(built + package->m_qsOutputFileName, entry->fileName)) << type;
        }
        QString reference;
        ASSERT_TRUE(SubstitutionRuns::makeFreeReference(name, run, reference));
        references << reference;
        // The reference outputs go, so that every compared file is one this run wrote.
        const auto entries = nameFileEntries(nameFile);
        for (const QString& file : entries.value("LIST") + entries.value("DATA(BINARY)"))
            QFile::remove(run + "/" + file);
        comparedOutputs.append(rebindOutputUnits(nameFile, units, hufHeadUnit(*model)));
        runs.append({run, QFileInfo(nameFile).fileName()});
    }

    QVector<QPair<QString, QString>> referenceRuns;
    for (int i = 0; i < names.size(); ++i)
        if (!references[i].isEmpty())
            referenceRuns.append({references[i], runs[i].second});
    const QVector<EngineRun> results = runMf2005(runs + referenceRuns);
    for (int i = 0, referenceRun = names.size(); i < names.size(); ++i) {
        SCOPED_TRACE(names[i].toStdString());
        QString reference = fixturesDir() + "/mf2005/" + names[i];
        if (!references[i].isEmpty()) {
            if (!results[referenceRun++].normalTermination()) {
                SubstitutionRuns::reportNotSubstitutable(names[i]);
                continue;
            }
            reference = references[i];
        }
        ASSERT_TRUE(results[i].normalTermination()) << results[i].output.right(2000).toStdString();
        const QString listing = nameFileEntries(reference + "/" + runs[i].second).value("LIST").value(0);
        const auto expected = listingBudgets(reference + "/" + listing);
        EXPECT_FALSE(expected.isEmpty());
        EXPECT_EQ(compareBudgets(expected, budgetsOfSteps(listingBudgets(runs[i].first + "/" + listing), expected)), "");
        for (const QString& output : comparedOutputs[i]) {
            const auto expectedRecords = arrayRecords(reference + "/" + output);
            if (expectedRecords.isEmpty())
                continue;  // left out of the fixtures for its size
            EXPECT_EQ(compareRecords(expectedRecords, arrayRecords(runs[i].first + "/" + output)), "") << output.toStdString();
        }
    }
}

}  // namespace
