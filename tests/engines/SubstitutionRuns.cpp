#include "SubstitutionRuns.h"

#include "core/packages/FixtureImport.h"
#include "model/ModflowInputFile.h"
#include "model/ZModflowData.h"
#include "model/ZModflowPackage.h"
#include "support/EngineRun.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

using namespace testsupport;

namespace {

bool writePackageFile(ZModflowPackage& package, const QString& fileName, const QString& folder, QString& log)
{
    package.m_qsOutputFileName = fileName;
    package.rebuildInputFile = true;
    QTextStream out(&log);
    return package.WriteInputFile(&out, folder + "/") == 1;
}

}  // namespace

::testing::AssertionResult SubstitutionRuns::writeInPlace(ZModflowData& model, ZModflowPackage& package,
                                                          const QString& fileType, const QString& folder)
{
    const auto* own = model.GetInputFileByType(fileType);
    if (!own)
        return ::testing::AssertionFailure() << "the model has no " << fileType.toStdString() << " file";
    QString log;
    if (!writePackageFile(package, QFileInfo(own->fileName).fileName(), folder, log))
        return ::testing::AssertionFailure() << log.toStdString();
    if (!model.freeFormatInput) {
        ZModflowPackage* basic = model.packageCreatedOnUse(ZModflowData::PackageKind::Basic);
        const auto* basicFile = model.GetInputFileByType("bas6");
        if (!basic || !basicFile || !writePackageFile(*basic, QFileInfo(basicFile->fileName).fileName(), folder, log))
            return ::testing::AssertionFailure() << "our basic file: " << log.toStdString();
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult SubstitutionRuns::add(const QString& name, const QString& original, const QString& ours,
                                                 const QString& budgetLine, int excludedUnit)
{
    const QString nameFile = nameFileIn(ours);
    const auto entries = nameFileEntries(nameFile);
    const QString budgetUnit = budgetLine.simplified().section(' ', 1, 1);
    bool budgetUnitListed = false;
    QStringList heads;
    for (const QString& line : QString::fromLatin1(readWholeFile(nameFile)).split('\n')) {
        const QStringList fields = line.simplified().split(' ');
        if (fields.size() < 3)
            continue;
        budgetUnitListed = budgetUnitListed || fields[1] == budgetUnit;
        if (fields[0].toUpper() == "DATA(BINARY)" && fields[1].toInt() != excludedUnit
            && QFileInfo(original + "/" + fields[2]).size() > 0
            && readWholeFile(original + "/" + fields[2]).mid(16, 16).trimmed() == "HEAD")
            heads << fields[2];
    }
    for (const QString& file : entries.value("LIST") + entries.value("DATA(BINARY)"))
        QFile::remove(ours + "/" + file);
    if (!budgetLine.isEmpty() && !budgetUnitListed) {
        QFile names(nameFile);
        if (!names.open(QIODevice::Append | QIODevice::Text))
            return ::testing::AssertionFailure() << "cannot extend " << nameFile.toStdString();
        names.write(("\n" + budgetLine + "\n").toLatin1());
    }
    m_runs.append({ours, QFileInfo(nameFile).fileName()});
    m_headFiles.append(heads);
    m_names << name;
    return ::testing::AssertionSuccess();
}

bool SubstitutionRuns::runAndCompare()
{
    if (mf2005Path().isEmpty())
        return false;
    const QVector<EngineRun> results = runMf2005(m_runs);
    for (int i = 0; i < results.size(); ++i) {
        SCOPED_TRACE(m_names[i].toStdString());
        if (!results[i].normalTermination()) {
            ADD_FAILURE() << results[i].output.right(2000).toStdString();
            continue;
        }
        const QString reference = fixturesDir() + "/mf2005/" + m_names[i];
        const QString listing = nameFileEntries(reference + "/" + m_runs[i].second).value("LIST").value(0);
        const auto expected = listingBudgets(reference + "/" + listing);
        EXPECT_FALSE(expected.isEmpty());
        EXPECT_EQ(compareBudgets(expected, listingBudgets(m_runs[i].first + "/" + listing)).toStdString(), "");
        for (const QString& head : m_headFiles[i]) {
            ++m_comparedHeads;
            EXPECT_EQ(compareBinaryOutputs(reference + "/" + head, m_runs[i].first + "/" + head).toStdString(), "")
                << head.toStdString();
        }
    }
    return true;
}
