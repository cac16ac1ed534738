// Damaged copies of engine models, each made by the test from a fixture: a value that cannot be
// read, or that the engine refuses, fails the import with the file and line in the message the
// person sees, and nothing of the package is kept; a file that is valid after all imports as
// the engine reads it.
#include "core/packages/base/BasicPackagesProject.h"
#include "core/packages/base/FixtureImport.h"
#include "core/packages/base/ImportRefusalCases.h"
#include "core/storage/ZDatabase.h"
#include "core/model/ModelDataStore.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/ModflowInputFile.h"
#include "core/model/PackageKindTable.h"
#include "core/packages/gage/ZModflowGagePackage.h"
#include "core/packages/oc/ZModflowOCPackage.h"
#include "core/packages/pcg/ZModflowPCGPackage.h"
#include "support/FixtureImportOutcome.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

namespace {

using namespace refusalcases;

// What the refused and the taken copies share: the damaged copy and its whole import.
class DamagedCopyImport : protected ModelTestProject
{
protected:
    // A copy of the fixture with one file edited; the copy's name file.
    template <class Case>
    QString damagedCopy(const Case& c)
    {
        const QString copy = folder.filePath(QStringLiteral("copy"));
        EXPECT_TRUE(testsupport::copyFixtureFolder(fixtureOf(c), copy));
        EXPECT_TRUE(prepared(c, copy));
        const QString path = copy + QLatin1Char('/') + QLatin1String(c.file);
        const QByteArray original = testsupport::readWholeFile(path);
        const QByteArray damaged = c.edit(original);
        // A file of the fixture, or one the case makes whole.
        EXPECT_FALSE(original.isEmpty() && damaged.isEmpty()) << c.file;
        EXPECT_TRUE(testsupport::writeWholeFile(path, damaged));
        if (c.nameFileEdit) {
            const QString nameFile = nameFileIn(copy);
            EXPECT_TRUE(testsupport::writeWholeFile(nameFile, c.nameFileEdit(testsupport::readWholeFile(nameFile))));
        }
        return nameFileIn(copy);
    }

    // The whole import as the model tree runs it: the set-up step (name file, grid, basic and
    // flow files), then every further package.
    ImportOutcome importModel(ZModflowData& model, const QString& nameFile)
    {
        if (model.m_id.isEmpty())
            model.m_id = QStringLiteral("damaged");
        model.setProjectFolder(folder.path());
        model.OpenImportLog(model.GetModelFolder(true));
        model.ImportBasicFiles(nameFile, model.importLog());  // the set-up dialog's first phase
        return model.ImportModelFromNameFile();
    }

    // Rows of the model's project whose name starts with prefix.
    int storedRows(const QString& modelId, const QString& prefix)
    {
        const QList<QStringList> rows = ZDatabase(projectPath).selectRows(
            QStringLiteral("SELECT Name FROM ModelData WHERE ModelID = ? AND substr(Name, 1, ?) = ?"), 1,
            QVariantList{modelId, prefix.size(), prefix});
        return rows.size();
    }

    BasicPackageClasses classes;
};

// Whether the import log ends with the last package's "imported successfully.", the warnings of
// lines left in its file (which follow its own lines) and of the checks of the whole model after
// it (a parameter-value name no package defines) aside.
bool endsImported(const QString& log)
{
    QStringList lines = log.trimmed().split(QStringLiteral("\r\n"));
    while (!lines.isEmpty() && lines.last().startsWith(QLatin1String("....Warning: ")) &&
           (lines.last().contains(QLatin1String("where the file's last item ends")) ||
            lines.last().contains(QLatin1String("is defined by no package of the model"))))
        lines.removeLast();
    return !lines.isEmpty() && lines.last().trimmed().endsWith(QLatin1String("imported successfully."));
}

// The import log names the refusal at its file and line and quotes nothing of the file that failed:
// a quote of the refusal that is the file's text stands there as "[...]". A refusal of the name
// file itself (which the person chose, and which is no package's file) is logged as it stands.
::testing::AssertionResult logsRefusalWithoutFileText(const QString& log, const QString& failure)
{
    static const QRegularExpression located(QStringLiteral("^(.+), line \\d+: "));
    const QRegularExpressionMatch at = located.match(failure);
    if (!at.hasMatch())
        return ::testing::AssertionFailure() << "the refusal names no file and line: " << failure.toStdString();
    if (at.captured(1).endsWith(QLatin1String(".nam")))
        return log.contains(failure) ? ::testing::AssertionSuccess()
                                     : ::testing::AssertionFailure() << "the log does not hold " << failure.toStdString();
    if (!log.contains(QStringLiteral("....Failed: ") + at.captured(0)))
        return ::testing::AssertionFailure() << "the log does not name " << at.captured(0).toStdString();
    const QString text = QString::fromLatin1(testsupport::readWholeFile(at.captured(1))).simplified().toLower();
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]+)\""));
    auto quotes = quoted.globalMatch(failure);
    while (quotes.hasNext()) {
        const QString quote = quotes.next().captured(1);
        if (text.contains(quote.simplified().toLower()) && log.contains(QLatin1Char('"') + quote + QLatin1Char('"')))
            return ::testing::AssertionFailure() << "the log quotes the file's text \"" << quote.toStdString() << "\"";
    }
    return ::testing::AssertionSuccess();
}

class ImportRefusal : public ::testing::TestWithParam<RefusalCase>, protected DamagedCopyImport
{
};

TEST_P(ImportRefusal, IsRefusedWithFileAndLineAndKeepsNothingOfThePackage)
{
    const RefusalCase& c = GetParam();
    const QString nameFile = damagedCopy(c);
    ZModflowData model;
    const ImportOutcome refused = importModel(model, nameFile);
    EXPECT_FALSE(refused);
    const QString expected = ModflowInputReader::location(QFileInfo(nameFile).absolutePath() + QLatin1Char('/') +
                                                              QLatin1String(c.file),
                                                          c.line) +
                             QStringLiteral(": ") + QLatin1String(c.refusal);
    EXPECT_TRUE(model.importFailure().startsWith(expected))
        << "expected: " << expected.toStdString() << "\n     got: " << model.importFailure().toStdString();
    // The person is told, not only the log: the question offering the log names the refusal.
    const QStringList told = messages + QStringList{refused.log.question};
    EXPECT_TRUE(std::any_of(told.begin(), told.end(), [&](const QString& text) { return text.contains(model.importFailure()); }))
        << told.join(" | ").toStdString();
    model.CloseImportLog();
    const QString log = QString::fromLatin1(testsupport::readWholeFile(model.GetModelFolder(false) + "/modflow_import_log.txt"));
    EXPECT_TRUE(logsRefusalWithoutFileText(log, model.importFailure())) << log.toStdString();
    EXPECT_FALSE(endsImported(log)) << log.toStdString();
    // Nothing of a list package, recharge or lakes that failed is kept.
    const std::pair<const char*, const char*> kinds[] = {{"MDT_CHD", ".chd"}, {"MDT_DRN", ".drn"}, {"MDT_RIV", ".riv"},
                                                         {"MDT_WEL", ".wel"}, {"MDT_RCH", ".rch"}, {"MDT_LAK", ".lak"},
                                                         {"MDT_UZF", ".uzf"}, {"MDT_SUB", ".sub"}, {"MDT_SWI2", ".swi"},
                                                         {"MDT_IBS", ".ibs"}, {"MDT_FHB", ".fhb"},
                                                         {"MDT_MNW1", ".mnw"}, {"MDT_MNW2", ".mnw"},
                                                         {"MDT_SFR2", ".sfr"}};
    for (const auto& [prefix, suffix] : kinds) {
        if (QString::fromLatin1(c.file).endsWith(QLatin1String(suffix))) {
            EXPECT_EQ(storedRows(model.m_id, prefix), 0) << prefix;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DamagedCopies, ImportRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.what); });

class TakenAsTheEngineTakesIt : public ::testing::TestWithParam<TakenCase>, protected DamagedCopyImport
{
};

// The import succeeds, keeping what the engine reads where the case says it; its log names the
// one warning of the case at its file and line, and no other, or none where the file is read as
// it stands.
TEST_P(TakenAsTheEngineTakesIt, ImportsAndItsLogSaysWhatItKeptOtherwise)
{
    const TakenCase& c = GetParam();
    const QString nameFile = damagedCopy(c);
    ZModflowData model;
    ASSERT_TRUE(importModel(model, nameFile)) << model.importFailure().toStdString();
    if (c.kept) {
        EXPECT_EQ(c.kept(model).toStdString(), c.keptText);
    }
    model.CloseImportLog();
    const QString log = QString::fromLatin1(testsupport::readWholeFile(model.GetModelFolder(false) + "/modflow_import_log.txt"));
    EXPECT_TRUE(endsImported(log)) << log.toStdString();
    // The fixture's own lines the engine never reads are said as in its undamaged import.
    const QString folder = QFileInfo(nameFile).absolutePath() + QLatin1Char('/');
    const QList<const FixtureLinesLeft*> fixtureOwn = fixtureLinesLeftBesides(c.fixture, c.file);
    for (const FixtureLinesLeft* left : fixtureOwn) {
        const QString own = ModflowInputReader::warningLine(
            ModflowInputReader::location(folder + QLatin1String(left->file), left->line) + QStringLiteral(": ") +
            QLatin1String(left->warning));
        EXPECT_EQ(log.count(own), 1) << "expected: " << own.toStdString() << "\nlog:\n" << log.toStdString();
    }
    const int ownWarnings = int(fixtureOwn.size());
    if (!c.warning) {
        EXPECT_EQ(log.count(QStringLiteral("Warning")), ownWarnings) << log.toStdString();
        return;
    }
    const QString path = folder + QLatin1String(c.file);
    const QString expected = ModflowInputReader::warningLine(ModflowInputReader::location(path, c.line) +
                                                             QStringLiteral(": ") + QLatin1String(c.warning));
    EXPECT_EQ(log.count(expected), 1) << "expected: " << expected.toStdString() << "\nlog:\n" << log.toStdString();
    if (c.laterWarning) {
        const QString later = ModflowInputReader::warningLine(ModflowInputReader::location(path, c.laterLine) +
                                                              QStringLiteral(": ") + QLatin1String(c.laterWarning));
        EXPECT_EQ(log.count(later), 1) << "expected: " << later.toStdString() << "\nlog:\n" << log.toStdString();
        EXPECT_LT(log.indexOf(expected), log.indexOf(later)) << log.toStdString();
    }
    EXPECT_EQ(log.count(QStringLiteral("Warning")), ownWarnings + (c.laterWarning ? 2 : 1)) << log.toStdString();
}

INSTANTIATE_TEST_SUITE_P(DamagedCopies, TakenAsTheEngineTakesIt, ::testing::ValuesIn(kTaken),
                         [](const auto& info) { return std::string(info.param.what); });

// The kind of a file imported alone, by the file's ending.
PackageKind kindOfFileAlone(const char* file)
{
    const std::pair<const char*, PackageKind> kinds[] = {
        {".chd", PackageKind::CHD}, {".pcg", PackageKind::PCG}, {".oc", PackageKind::OC}, {".gag", PackageKind::GAGE}};
    for (const auto& [suffix, kind] : kinds)
        if (QString::fromLatin1(file).endsWith(QLatin1String(suffix)))
            return kind;
    ADD_FAILURE() << "no kind read alone: " << file;
    return PackageKind::CHD;
}

// The files read alone as the model's import reads them.
bool readAlone(const char* file)
{
    const QString name = QString::fromLatin1(file);
    return name.endsWith(QLatin1String(".chd")) || name.endsWith(QLatin1String(".pcg"));
}

// The cases of a damaged CHD or PCG file alone (no change to the copy before, none to its name
// file).
template <class Case, std::size_t N>
std::vector<Case> aloneFileCases(const Case (&cases)[N])
{
    std::vector<Case> alone;
    for (const Case& c : cases)
        if (readAlone(c.file) && !c.prepare && !c.nameFileEdit)
            alone.push_back(c);
    return alone;
}

// The damaged file imported on its own into the fixture's model, imported whole before: refused
// as the model's import refuses it (for CHD, the constant heads checked at the end of the
// package's own import too), and taken as the model's import takes it (a head below the bottom of
// a cell whose head the model's FHB sets after CHD's among them). The same in a later session,
// where the model's name file is not read: the model's own packages in use stand for its entries.
class FileImportedAlone : protected DamagedCopyImport
{
protected:
    template <class Case>
    bool importAlone(const Case& c, ZModflowData& model, QString& path, QString& log, bool laterSession)
    {
        const QString copy = folder.filePath(laterSession ? QStringLiteral("later") : QStringLiteral("copy"));
        EXPECT_TRUE(testsupport::copyFixtureFolder(fixtureOf(c), copy));
        const QString nameFile = nameFileIn(copy);
        EXPECT_TRUE(importModel(model, nameFile)) << model.importFailure().toStdString();
        model.CloseImportLog();
        if (laterSession)
            model.ClearInputFiles();
        path = QFileInfo(nameFile).absolutePath() + QLatin1Char('/') + QLatin1String(c.file);
        EXPECT_TRUE(testsupport::writeWholeFile(path, c.edit(testsupport::readWholeFile(path))));
        model.setImportFailure(QString());
        heldBefore = heldSettings(model, kindOfFileAlone(c.file));
        QTextStream stream(&log);
        // As the Package menu and the solver dialogs read a file of the person's choice.
        return ModflowInputReader::readSayingLinesLeft(&stream, path, [&] {
            return model.packageCreatedOnUse(kindOfFileAlone(c.file))->ImportModflowFile(stream, path, 1, false);
        });
    }

    // What the model holds of the file's settings (none for CHD).
    static QString heldSettings(ZModflowData& model, PackageKind kind)
    {
        if (auto* pcg = kind == PackageKind::PCG ? model.packageSet().packageAs<ZModflowPCGPackage>(kind) : nullptr)
            return pcg->Item1Line() + QLatin1Char('\n') + pcg->Item2Line();
        if (auto* oc = kind == PackageKind::OC ? model.packageSet().packageAs<ZModflowOCPackage>(kind) : nullptr) {
            QStringList steps;
            for (const auto& step : oc->OutputSteps())
                steps << QStringLiteral("%1/%2").arg(step.first).arg(step.second);
            return QStringLiteral("heads %1 budget %2 at %3").arg(oc->SaveHead).arg(oc->SaveFlow).arg(steps.join(' '));
        }
        if (auto* gages = kind == PackageKind::GAGE ? model.packageSet().packageAs<ZModflowGagePackage>(kind) : nullptr)
            return gages->Records().join(QLatin1Char('\n'));
        return QString();
    }

    QString heldBefore;  // before the file imported alone
};

class FileRefusedAlone : public ::testing::TestWithParam<RefusalCase>, protected FileImportedAlone
{
};

TEST_P(FileRefusedAlone, IsRefusedAsInTheModelsImport)
{
    const RefusalCase& c = GetParam();
    for (const bool laterSession : {false, true}) {
        SCOPED_TRACE(laterSession ? "in a later session" : "after the model's import");
        ZModflowData model;
        model.m_id = laterSession ? QStringLiteral("later") : QStringLiteral("damaged");
        QString path, log;
        EXPECT_FALSE(importAlone(c, model, path, log, laterSession)) << log.toStdString();
        const QString expected = ModflowInputReader::location(path, c.line) + QStringLiteral(": ") + QLatin1String(c.refusal);
        EXPECT_TRUE(model.importFailure().startsWith(expected))
            << "expected: " << expected.toStdString() << "\n     got: " << model.importFailure().toStdString();
        EXPECT_TRUE(logsRefusalWithoutFileText(log, model.importFailure())) << log.toStdString();
        EXPECT_EQ(heldSettings(model, kindOfFileAlone(c.file)).toStdString(), heldBefore.toStdString())
            << "a refused solver file keeps the settings held before";
    }
}

INSTANTIATE_TEST_SUITE_P(DamagedCopies, FileRefusedAlone, ::testing::ValuesIn(aloneFileCases(kRefusals)),
                         [](const auto& info) { return std::string(info.param.what); });

class FileTakenAlone : public ::testing::TestWithParam<TakenCase>, protected FileImportedAlone
{
};

TEST_P(FileTakenAlone, IsTakenAsInTheModelsImport)
{
    const TakenCase& c = GetParam();
    for (const bool laterSession : {false, true}) {
        SCOPED_TRACE(laterSession ? "in a later session" : "after the model's import");
        ZModflowData model;
        model.m_id = laterSession ? QStringLiteral("later") : QStringLiteral("damaged");
        QString path, log;
        ASSERT_TRUE(importAlone(c, model, path, log, laterSession))
            << model.importFailure().toStdString() << "\n" << log.toStdString();
        if (c.warning) {
            const QString expected = ModflowInputReader::warningLine(ModflowInputReader::location(path, c.line) +
                                                                     QStringLiteral(": ") + QLatin1String(c.warning));
            EXPECT_EQ(log.count(expected), 1) << "expected: " << expected.toStdString() << "\nlog:\n" << log.toStdString();
        }
        if (c.kept) {
            EXPECT_EQ(c.kept(model).toStdString(), c.keptText);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DamagedCopies, FileTakenAlone, ::testing::ValuesIn(aloneFileCases(kTaken)),
                         [](const auto& info) { return std::string(info.param.what); });

class NameFileBoundFileAlone : public ::testing::TestWithParam<TakenCase>, protected FileImportedAlone
{
};

// An output-control or gage file names units only the model's name file opens (and the gages the
// lakes and reaches of the model's files): imported on its own, even as the fixture gives it, it is
// refused saying so, and what the model holds of it stays.
TEST_P(NameFileBoundFileAlone, IsRefusedSayingItIsReadWithTheModel)
{
    const TakenCase& c = GetParam();
    ZModflowData model;
    QString path, log;
    EXPECT_FALSE(importAlone(c, model, path, log, false)) << log.toStdString();
    const QString expected = path + QStringLiteral(": the file cannot be imported on its own: ");
    EXPECT_TRUE(model.importFailure().startsWith(expected))
        << "expected: " << expected.toStdString() << "\n     got: " << model.importFailure().toStdString();
    EXPECT_TRUE(model.importFailure().endsWith(QLatin1String("; it is read in the model's import")))
        << model.importFailure().toStdString();
    EXPECT_TRUE(log.contains(model.importFailure())) << log.toStdString();
    EXPECT_FALSE(heldBefore.isEmpty());
    EXPECT_EQ(heldSettings(model, kindOfFileAlone(c.file)).toStdString(), heldBefore.toStdString());
}

const TakenCase kNameFileBound[] = {
    {"WordOutputControl", "twrip", "twrip.oc", [](const QByteArray& text) { return text; }, 0, nullptr},
    {"NumericOutputControl", "fhb", "fhb.oc", [](const QByteArray& text) { return text; }, 0, nullptr},
    {"Gages", "l1a2k", "l1a2k.gag", [](const QByteArray& text) { return text; }, 0, nullptr},
};

INSTANTIATE_TEST_SUITE_P(FixtureFiles, NameFileBoundFileAlone, ::testing::ValuesIn(kNameFileBound),
                         [](const auto& info) { return std::string(info.param.what); });

// A CHD or FHB file imported on its own into a model, imported whole before, whose constant
// heads are dry where the file sets no head: each case's damaged copy, whose file imported alone
// is first covered so that the model imports (the fixture's whole FHB, or a CHD setting one more
// cell), then put back as damaged and imported alone. Refused as the model's import refuses the
// damaged copy, at the file imported alone, where what the model holds leaves the cell dry; taken
// where the model's import takes it.
struct BoundaryAloneCase
{
    const char* chdCase;  // of kRefusals (refused, with its refusal) or kTaken
    PackageKind kind;     // of the file imported alone
    const char* file;
    Edit cover;
    const char* cell = nullptr;  // the refused cell and what the model holds there
    const char* held = nullptr;
};

void PrintTo(const BoundaryAloneCase& c, std::ostream* os)
{
    *os << c.chdCase;
}

inline Edit fixtureFile(const char* path)
{
    return [=](const QByteArray&) { return testsupport::readWholeFile(testsupport::fixturesDir() + "/" + path); };
}

const BoundaryAloneCase kBoundaryAlone[] = {
    {"ChdHeadBelowTheBottomOfACellFhbLeavesOut", PackageKind::FHB, "l1b2k_bath.fhb",
     fixtureFile("mf2005/l1b2k_bath/l1b2k_bath.fhb"), "[2, 2, 1]", "where the model's CHD package sets one"},
    {"ConstantHeadStartingBelowItsBottomThatFhbLeavesOut", PackageKind::FHB, "l1b2k_bath.fhb",
     fixtureFile("mf2005/l1b2k_bath/l1b2k_bath.fhb"), "[2, 2, 1]", "a constant-head cell of the model's basic package"},
    {"ConstantHeadStartingBelowItsBottomThatChdLeavesOut", PackageKind::CHD, "mnw1.chd",
     [](const QByteArray& text) {
         return replaceLine(2, "        22                            -2                  0")(
             replaceLine(3, "         1         1        13       139       139\n         1         1        14       139       139")(text));
     },
     "[1, 1, 13]", "a constant-head cell of the model's basic package"},
    {"ChdHeadBelowTheBottomOfACellFhbSetsBesideOneItLeavesOut", PackageKind::FHB, "l1b2k_bath.fhb",
     fixtureFile("mf2005/l1b2k_bath/l1b2k_bath.fhb")},
};

template <class Case, std::size_t N>
const Case* caseNamed(const Case (&cases)[N], const char* what)
{
    const auto found = std::find_if(std::begin(cases), std::end(cases), [&](const Case& c) { return qstrcmp(c.what, what) == 0; });
    return found == std::end(cases) ? nullptr : found;
}

class BoundaryFileImportedAlone : public ::testing::TestWithParam<BoundaryAloneCase>, protected DamagedCopyImport
{
};

TEST_P(BoundaryFileImportedAlone, IsCheckedWithWhatTheModelHoldsAsInTheModelsImport)
{
    const BoundaryAloneCase& alone = GetParam();
    const RefusalCase* refusal = caseNamed(kRefusals, alone.chdCase);
    const TakenCase* taken = caseNamed(kTaken, alone.chdCase);
    ASSERT_TRUE(refusal || taken) << alone.chdCase;
    const QString nameFile = refusal ? damagedCopy(*refusal) : damagedCopy(*taken);
    const QString path = QFileInfo(nameFile).absolutePath() + QLatin1Char('/') + QLatin1String(alone.file);
    const QByteArray damaged = testsupport::readWholeFile(path);
    ASSERT_TRUE(testsupport::writeWholeFile(path, alone.cover(damaged)));
    ZModflowData model;
    ASSERT_TRUE(importModel(model, nameFile)) << model.importFailure().toStdString();
    model.CloseImportLog();
    ASSERT_TRUE(testsupport::writeWholeFile(path, damaged));
    model.setImportFailure(QString());
    QString log;
    QTextStream stream(&log);
    const bool imported = model.packageCreatedOnUse(alone.kind)->ImportModflowFile(stream, path, 1, false);
    stream.flush();
    if (!refusal) {
        EXPECT_TRUE(imported) << model.importFailure().toStdString() << "\n" << log.toStdString();
        return;
    }
    EXPECT_FALSE(imported) << log.toStdString();
    const QString expected = QStringLiteral("%1: the file sets no head at the cell %2, %3: %4")
                                 .arg(path, QLatin1String(alone.cell), QLatin1String(alone.held),
                                      QLatin1String(refusal->refusal));
    EXPECT_EQ(model.importFailure().toStdString(), expected.toStdString());
    EXPECT_TRUE(log.contains(expected)) << log.toStdString();
}

INSTANTIATE_TEST_SUITE_P(DamagedCopies, BoundaryFileImportedAlone, ::testing::ValuesIn(kBoundaryAlone),
                         [](const auto& info) { return std::string(info.param.chdCase); });

class RepairedModel : public ::testing::Test, protected DamagedCopyImport
{
};

// A zone array multiplied to other numbers (-5, -10) holds none of the zones the recharge
// parameters name: the engine runs with it, giving no cell recharge (twrip then fails to
// converge, in its run and in the program's alike), and the log says it at the period's last
// parameter line.
TEST_F(RepairedModel, AParameterOfZonesNoCellHoldsIsSaid)
{
    const TakenCase c{"MultipliedZones", "twrip", "twrip.zon", replaceLine(3, "INTERNAL -5 (15I2)  1"), 0, nullptr};
    const QString nameFile = damagedCopy(c);
    ZModflowData model;
    ASSERT_TRUE(importModel(model, nameFile)) << model.importFailure().toStdString();
    model.CloseImportLog();
    const QString log = QString::fromLatin1(testsupport::readWholeFile(model.GetModelFolder(false) + "/modflow_import_log.txt"));
    const QString warning = ModflowInputReader::warningLine(
        ModflowInputReader::location(QFileInfo(nameFile).absolutePath() + QStringLiteral("/twrip.rch"), 9) +
        QStringLiteral(": no cell of zone array RCHZONES holds the zones 1 of parameter RCH1; kept so, the parameter "
                       "giving no cell a value, as the engine takes it"));
    EXPECT_EQ(log.count(warning), 1) << log.toStdString();
    EXPECT_EQ(log.count(QStringLiteral("Warning")), 1) << log.toStdString();
}

// A model whose solver file holds several values the engine takes otherwise: the log names each,
// in the file's order, at the file's lines.
TEST_F(RepairedModel, EveryRepairIsNamedInItsImportLog)
{
    const TakenCase c{"SeveralRepairs", "bcf2ss", "bcf2ss.pcg",
                      [](const QByteArray& text) {
                          return replaceLine(2, "     .0010    1000.0      -1.0         2        -3         7         0")(
                              replaceLine(1, "        40        20        -1")(text));
                      },
                      0, nullptr};
    const QString nameFile = damagedCopy(c);
    ZModflowData model;
    ASSERT_TRUE(importModel(model, nameFile)) << model.importFailure().toStdString();
    model.CloseImportLog();
    const QString log = QString::fromLatin1(testsupport::readWholeFile(model.GetModelFolder(false) + "/modflow_import_log.txt"));
    const QString path = QFileInfo(nameFile).absolutePath() + QStringLiteral("/bcf2ss.pcg");
    const QStringList warnings = {
        ModflowInputReader::location(path, 1) +
            ": NPCOND is -1; kept as 1, as the engine takes any NPCOND but 1 and 2: the Cholesky preconditioner without "
            "its relaxed terms, which is 1 with RELAX 0",
        ModflowInputReader::location(path, 2) + ": RELAX is -1; kept as 0, as the engine relaxes no preconditioner of NPCOND -1",
        ModflowInputReader::location(path, 2) +
            ": IPRPCG is -3; kept as 0, which the engine takes as 999 as it takes a negative one",
        ModflowInputReader::location(path, 2) + ": MUTPCG is 7; kept as 2, the printout the engine gives for it",
    };
    int at = 0;
    for (const QString& warning : warnings) {
        const int found = log.indexOf(ModflowInputReader::warningLine(warning), at);
        EXPECT_GE(found, at) << warning.toStdString() << "\nlog:\n" << log.toStdString();
        at = qMax(at, found);
    }
    EXPECT_EQ(log.count(QStringLiteral("Warning")), warnings.size()) << log.toStdString();
    EXPECT_TRUE(endsImported(log)) << log.toStdString();
}

class ValidAfterAll : public ::testing::Test, protected ModelTestProject
{
protected:
    // The folder of the copy importCopy makes for the model.
    QString copyOf(const ZModflowData& model) const { return folder.filePath(model.m_id); }

    // Imports a copy of a fixture model whole, through its name file (the folder's only one when
    // none is named), with its import log; false when the import fails.
    bool importCopy(const QString& fixture, ZModflowData& model, const QString& nameFile = {})
    {
        const QString copy = copyOf(model);
        if (!testsupport::copyFixtureFolder(fixture, copy))
            return false;
        model.setProjectFolder(folder.path());
        const QString path = nameFile.isEmpty() ? nameFileIn(copy) : copy + QLatin1Char('/') + nameFile;
        model.OpenImportLog(model.GetModelFolder(true));
        const bool imported = model.ImportBasicFiles(path, model.importLog()) &&
                              model.ImportPackageFiles(model.importLog());
        model.CloseImportLog();
        return imported;
    }

    BasicPackageClasses classes;
};

// A blank options line after the comment gives no options, and arrays in "(free)" format are
// read free: the constant-head cells and the starting heads are the file's.
TEST_F(ValidAfterAll, BlankOptionsLineAndFreeArraysReadAsTheEngineReadsThem)
{
    ZModflowData model;
    model.m_id = "cts1";
    ASSERT_TRUE(importCopy("mt3dusgs/cts1", model, "cts1_mf.nam"))
        << model.importFailure().toStdString() << messages.join('\n').toStdString();
    EXPECT_FALSE(model.runSettings().freeFormatInput);
    EXPECT_EQ(model.runSettings().HNOFLOW, -888);
    QList<double> ibound, heads;
    ASSERT_TRUE(ModelDataStore::readDoubleList("cts1", "ModelData", "MDT_IBOUND", 0, -1, -1, ibound));
    ASSERT_TRUE(ModelDataStore::readDoubleList("cts1", "ModelData", "MDT_StartingHead", 0, -1, -1, heads));
    ASSERT_EQ(ibound.size(), 31 * 31);
    ASSERT_EQ(heads.size(), 31 * 31);
    // The border is constant head, the inside variable head.
    for (int column = 0; column < 31; ++column) {
        EXPECT_EQ(ibound.at(column), -1) << column;
        EXPECT_EQ(ibound.at(30 * 31 + column), -1) << column;
    }
    EXPECT_EQ(ibound.at(31 + 1), 1);
    EXPECT_EQ(ibound.at(31 + 30), -1);
    EXPECT_EQ(heads.at(0), 1355536);
    EXPECT_EQ(heads.at(1), 1350956);
    EXPECT_EQ(heads.at(31), 1350956);
}

// Every model of the flow fixtures imports as the table of fixture imports says: whole, passing
// over the packages the program does not read, or refused for the reason it names (stream files
// of a layout the stream import does not take). A model the table does not know, of a larger
// GV_FIXTURES, may be refused for a reason it names.
TEST_F(ValidAfterAll, EveryFixtureModelImportsAsTheTableSays)
{
    for (const QString& set : {QStringLiteral("mf2005"), QStringLiteral("mfnwt"), QStringLiteral("mp7")})
        for (const QString& name : fixtureModelNames(set)) {
            ZModflowData model;
            model.m_id = set + "_" + name;
            const bool imported = importCopy(set + "/" + name, model);
            const FixtureImportOutcome outcome = FixtureImportOutcome::of(
                imported, model.importFailure(), copyOf(model), model.GetModelFolder(false) + "/modflow_import_log.txt");
            EXPECT_TRUE(outcome.isExpectedOf(set + "/" + name));
            EXPECT_EQ(model.importFailure().isEmpty(), imported)
                << set.toStdString() << "/" << name.toStdString() << ": " << model.importFailure().toStdString();
        }
}

// The flow name file of a fixture model folder (a transport model's folder holds the transport
// one beside it).
QString flowNameFileIn(const QString& folder)
{
    for (const QString& name : QDir(folder).entryList({"*.nam"}, QDir::Files))
        if (!name.endsWith(QLatin1String("_mt.nam")))
            return name;
    return {};
}

// The import log's warnings of lines the engine never reads at the end of a file.
QStringList linesLeftWarningsIn(const QString& log)
{
    QStringList warnings;
    for (const QString& line : log.split(QStringLiteral("\r\n")))
        if (line.startsWith(QLatin1String("....Warning: ")) && line.contains(QLatin1String("where the file's last item ends")))
            warnings << line + QStringLiteral("\r\n");
    return warnings;
}

// Every flow model of the fixtures (with its streams left out where the import does not take
// their layout) says of its files just the lines of data the engine never reads that the table
// of the fixtures' lines left names; a model the table of imports does not know prints them.
TEST_F(ValidAfterAll, EveryFixtureModelSaysTheLinesItsEngineNeverReads)
{
    for (const QString& set : {QStringLiteral("mf2005"), QStringLiteral("mfnwt"), QStringLiteral("mp7"),
                               QStringLiteral("mt3dusgs")}) {
        const QDir root(testsupport::fixturesDir() + "/" + set);
        for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            const QString fixture = set + "/" + name;
            const QString nameFile = flowNameFileIn(root.filePath(name));
            if (nameFile.isEmpty())
                continue;
            SCOPED_TRACE(fixture.toStdString());
            ZModflowData model;
            model.m_id = set + "_" + name;
            const QString copy = copyOf(model);
            ASSERT_TRUE(testsupport::copyFixtureFolder(fixture, copy));
            const std::optional<FixtureImportOutcome> outcome = FixtureImportOutcome::expectedOf(fixture);
            if (outcome && outcome->text().contains(QLatin1String(".sfr, line "))) {
                const QString path = copy + "/" + nameFile;
                ASSERT_TRUE(testsupport::writeWholeFile(path, withoutTypes({"SFR", "GAGE"})(testsupport::readWholeFile(path))));
            }
            model.setProjectFolder(folder.path());
            model.OpenImportLog(model.GetModelFolder(true));
            const bool imported = model.ImportBasicFiles(copy + "/" + nameFile, model.importLog()) &&
                                  model.ImportPackageFiles(model.importLog());
            model.CloseImportLog();
            ASSERT_TRUE(imported) << model.importFailure().toStdString();
            QStringList said = linesLeftWarningsIn(
                QString::fromLatin1(testsupport::readWholeFile(model.GetModelFolder(false) + "/modflow_import_log.txt")));
            if (!outcome) {
                std::printf("[ fixture import ] %s (not in the table of outcomes): %lld lines-left warnings\n%s",
                            qPrintable(fixture), qlonglong(said.size()), qPrintable(said.join(QString())));
                continue;
            }
            QStringList expected;
            for (const FixtureLinesLeft& left : kFixtureLinesLeft)
                if (fixtureOf(left) == fixture)
                    expected << ModflowInputReader::warningLine(ModflowInputReader::location(copy + "/" + left.file, left.line) +
                                                                QStringLiteral(": ") + QLatin1String(left.warning));
            said.sort();
            expected.sort();
            EXPECT_EQ(said.join(QString()).toStdString(), expected.join(QString()).toStdString());
        }
    }
}

// A boundary package's file of such lines imported on its own, as the Package menu imports it
// (through the reading the model's import uses), says the same of them in its log. (The solver,
// output-control and flow files are not imported on their own.)
TEST_F(ValidAfterAll, ABoundaryFileImportedAloneSaysTheLinesItsEngineNeverReads)
{
    QStringList tested;
    for (const FixtureLinesLeft& left : kFixtureLinesLeft) {
        // The fixtures' files are named by their type.
        const QString type = QFileInfo(QLatin1String(left.file)).suffix();
        PackageKind kind{};
        if (!PackageKindTable::kindOfImportType(type, kind) || !PackageKindTable::info(kind).boundary)
            continue;
        const QString fixture = fixtureOf(left);
        SCOPED_TRACE((fixture + "/" + left.file).toStdString());
        ZModflowData model;
        model.m_id = QStringLiteral("alone");
        ASSERT_TRUE(importCopy(fixture, model, flowNameFileIn(testsupport::fixturesDir() + "/" + fixture)))
            << model.importFailure().toStdString();
        const QString path = copyOf(model) + "/" + left.file;
        const ModflowInputFile* entry = model.GetInputFileByType(type);
        ASSERT_TRUE(entry && QFileInfo(entry->fileName).fileName() == QLatin1String(left.file));
        ZModflowPackage* package = model.packageCreatedOnUse(kind);
        ASSERT_NE(package, nullptr);
        QString log;
        QTextStream stream(&log);
        ASSERT_TRUE(ModflowInputReader::readSayingLinesLeft(&stream, path, [&] {
            return package->ImportModflowFile(stream, path, 1, false);
        })) << model.importFailure().toStdString() << "\n" << log.toStdString();
        stream.flush();
        const QString expected = ModflowInputReader::warningLine(ModflowInputReader::location(path, left.line) +
                                                                 QStringLiteral(": ") + QLatin1String(left.warning));
        EXPECT_EQ(log.count(expected), 1) << "expected: " << expected.toStdString() << "\nlog:\n" << log.toStdString();
        EXPECT_EQ(log.count(QStringLiteral("where the file's last item ends")), 1) << log.toStdString();
        tested << left.file;
    }
    EXPECT_FALSE(tested.isEmpty()) << "no boundary file among the fixtures' lines left";
}

}  // namespace
