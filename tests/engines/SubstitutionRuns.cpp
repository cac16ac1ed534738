/*
 * Puts our package files into copies of fixture models, queues the copies and sets their budgets
 * and heads against reference outputs. writeInPlace() has to fill a copy before add() queues it,
 * because add() inspects the copy's name file and basic file to decide which reference it needs.
 * add() extends m_runs, m_headFiles, m_names and m_freeReference together, so one index describes
 * one copy, while m_references grows only for copies that need a FREE reference. runAndCompare()
 * then runs copies and references in one batch and pairs the results by index.
 */
#include "SubstitutionRuns.h"

#include "core/packages/base/FixtureImport.h"
#include "core/formats/ModflowInputFile.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowPackage.h"
#include "support/EngineRun.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

using namespace testsupport;

namespace {

// The new file name and the rebuild flag stay set on the package after the call.
bool writePackageFile(ZModflowPackage& package, const QString& fileName, const QString& folder, QString& log)
{
    package.m_qsOutputFileName = fileName;
    package.setRebuildWanted(true);
    QTextStream out(&log);
    return package.WriteInputFile(&out, folder + "/") == 1;
}

// The first line of a basic file that is not a comment: its options.
int optionsLineOf(const QStringList& lines)
{
    // Only a '#' in the first column marks a comment. An empty line counts as the options line, so
    // empty text, which splits into one empty string, gives 0; -1 means that every line is a
    // comment.
    for (int i = 0; i < lines.size(); ++i)
        if (!lines[i].startsWith('#'))
            return i;
    return -1;
}

bool makeBasicOptionsFree(const QString& basicFile)
{
    QStringList lines = QString::fromLatin1(readWholeFile(basicFile)).split('\n');
    const int options = optionsLineOf(lines);
    if (options < 0)
        return false;
    // Options already on the line are kept: "XSECTION" becomes "FREE XSECTION".
    lines[options].prepend("FREE ");
    return writeWholeFile(basicFile, lines.join('\n').toLatin1());
}

}  // namespace

bool SubstitutionRuns::basicOptionsAreFree(const QString& basicFile)
{
    const QStringList lines = QString::fromLatin1(readWholeFile(basicFile)).split('\n');
    const int options = optionsLineOf(lines);
    // FREE must stand as a whole word, in either case. simplified() also drops the '\r' that
    // splitting at '\n' leaves on files with Windows line ends.
    return options >= 0 && lines[options].toUpper().simplified().split(' ', Qt::SkipEmptyParts).contains("FREE");
}

void SubstitutionRuns::removeOutputs(const QString& folder, const QString& nameFile)
{
    const auto entries = nameFileEntries(folder + "/" + nameFile);
    // The result of remove() is ignored, so a listed output that was not there is no error.
    for (const QString& file : entries.value("LIST") + entries.value("DATA(BINARY)"))
        QFile::remove(folder + "/" + file);
}

::testing::AssertionResult SubstitutionRuns::writeInPlace(ZModflowData& model, ZModflowPackage& package,
                                                          const QString& fileType, const QString& folder)
{
    const auto* own = model.GetInputFileByType(fileType);
    if (!own)
        return ::testing::AssertionFailure() << "the model has no " << fileType.toStdString() << " file";
    QString log;
    // Our file takes the name of the model's own file, so the folder's name file leads the engine
    // to it without being edited.
    if (!writePackageFile(package, QFileInfo(own->fileName).fileName(), folder, log))
        return ::testing::AssertionFailure() << log.toStdString();
    // FREE changes how the engine reads the model's input, so a fixed-format model needs our basic
    // file beside our package file. It too goes under the model's own file name, and `log` may
    // then hold text from both writers.
    if (!model.runSettings().freeFormatInput) {
        ZModflowPackage* basic = model.packageCreatedOnUse(PackageKind::Basic);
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
    // The unit is the second field: "508" in "DATA(BINARY)  508 gv_wel.cbc". It is compared as
    // text with the name file's units.
    const QString budgetUnit = budgetLine.simplified().section(' ', 1, 1);
    bool budgetUnitListed = false;
    QStringList heads;
    for (const QString& line : QString::fromLatin1(readWholeFile(nameFile)).split('\n')) {
        const QStringList fields = line.simplified().split(' ');
        if (fields.size() < 3)
            continue;
        budgetUnitListed = budgetUnitListed || fields[1] == budgetUnit;
        // A single-precision MODFLOW head record opens with two integers and two reals, 16 bytes,
        // followed by a 16-character label. Reading that label in the original file picks out the
        // head files among the binary outputs; a file that is missing or empty there has size 0
        // and is passed over.
        if (fields[0].toUpper() == "DATA(BINARY)" && fields[1].toInt() != excludedUnit
            && QFileInfo(original + "/" + fields[2]).size() > 0
            && readWholeFile(original + "/" + fields[2]).mid(16, 16).trimmed() == "HEAD")
            heads << fields[2];
    }
    removeOutputs(ours, QFileInfo(nameFile).fileName());
    if (!budgetLine.isEmpty() && !budgetUnitListed) {
        QFile names(nameFile);
        if (!names.open(QIODevice::Append | QIODevice::Text))
            return ::testing::AssertionFailure() << "cannot extend " << nameFile.toStdString();
        // The leading newline keeps the entry on its own line when the name file does not end with
        // one; the blank line it may leave has too few fields to count as an entry.
        names.write(("\n" + budgetLine + "\n").toLatin1());
    }
    m_runs.append({ours, QFileInfo(nameFile).fileName()});
    m_headFiles.append(heads);
    m_names << name;
    QString reference;
    const auto made = makeFreeReference(name, ours, reference);
    // The size is taken before the reference is appended, so it is the index the reference is
    // about to get: 0 for the first one.
    m_freeReference.append(reference.isEmpty() ? -1 : m_references.size());
    if (!reference.isEmpty())
        m_references.append({reference, QFileInfo(nameFile).fileName()});
    return made;
}

::testing::AssertionResult SubstitutionRuns::makeFreeReference(const QString& name, const QString& ours,
                                                               QString& reference)
{
    reference.clear();
    const QString fixture = fixturesDir() + "/mf2005/" + name;
    const QString nameFile = QFileInfo(nameFileIn(fixture)).fileName();
    const QString basic = nameFileEntries(fixture + "/" + nameFile).value("BAS6").value(0);
    // No reference is made when the fixture lists no basic file, when its basic file is FREE
    // already, or when the copy's basic file is not FREE. The fixture's own outputs then serve,
    // and the empty `reference` tells add() so.
    if (basic.isEmpty() || basicOptionsAreFree(fixture + "/" + basic) || !basicOptionsAreFree(ours + "/" + basic))
        return ::testing::AssertionSuccess();
    reference = ours + "_free_reference";
    if (!copyFixtureFolder("mf2005/" + name, reference) || !makeBasicOptionsFree(reference + "/" + basic))
        return ::testing::AssertionFailure() << "cannot make the FREE reference of " << name.toStdString();
    removeOutputs(reference, nameFile);
    return ::testing::AssertionSuccess();
}

void SubstitutionRuns::reportNotSubstitutable(const QString& name)
{
    std::printf("[ substitution ] %s: not substitutable: its files cannot be read with the basic options FREE\n",
                qPrintable(name));
}

bool SubstitutionRuns::runAndCompare()
{
    if (mf2005Path().isEmpty())
        return false;
    // The copies come first and the references after them, which fixes the offset used below.
    const QVector<EngineRun> results = runMf2005(m_runs + m_references);
    for (int i = 0; i < m_runs.size(); ++i) {
        SCOPED_TRACE(m_names[i].toStdString());
        QString reference = fixturesDir() + "/mf2005/" + m_names[i];
        if (m_freeReference[i] >= 0) {
            // With three copies queued, reference 1 is result 3 + 1 = 4.
            const int run = m_runs.size() + m_freeReference[i];
            // A reference that does not end normally says nothing about our file, so the model is
            // reported and passed over without a test failure. Once the reference has run, a copy
            // that stops is a failure.
            if (!results[run].normalTermination()) {
                reportNotSubstitutable(m_names[i]);
                continue;
            }
            reference = m_references[m_freeReference[i]].first;
        }
        if (!results[i].normalTermination()) {
            ADD_FAILURE() << results[i].output.right(2000).toStdString();
            continue;
        }
        compare(i, reference);
    }
    return true;
}

void SubstitutionRuns::compare(int run, const QString& reference)
{
    const QString listing = nameFileEntries(reference + "/" + m_runs[run].second).value("LIST").value(0);
    const auto expected = listingBudgets(reference + "/" + listing);
    // Without this check two listings with no budgets at all could pass as equal.
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_EQ(compareBudgets(expected, listingBudgets(m_runs[run].first + "/" + listing)).toStdString(), "");
    for (const QString& head : m_headFiles[run]) {
        // Counted before the comparison, so the total tells how many head files were looked at,
        // whether or not they agreed.
        ++m_comparedHeads;
        EXPECT_EQ(compareBinaryOutputs(reference + "/" + head, m_runs[run].first + "/" + head).toStdString(), "")
            << head.toStdString();
    }
}
