/*
 * Drives the SIP, DE4, GMG, PCGN and NWT solver packages through their two directions: settings
 * written to a MODFLOW input file, and such a file read back into settings. Most tests go through
 * the fixture's helpers, where written() selects a package, stores its settings and returns the
 * lines of its file, and importText() puts text in a file, lists it in the model and imports it.
 * The expected lines and value lists state the file format by position, so the order of the fields
 * matters throughout. A table of cases covers settings that are refused, replaced with a warning
 * or accepted silently. Packages load stored settings by model id when constructed, so a test that
 * needs defaults must change the id before it builds the package.
 */
#include "core/model/ModelTestProject.h"
#include "support/TestSupport.h"
#include "core/app/XEnum.h"
#include "core/values/Base64ValueCodec.h"
#include "core/model/ZModflowData.h"
#include "core/model/ModelDataStore.h"
#include "core/formats/ModflowInputReader.h"
#include "core/packages/de4/ZModflowDE4Package.h"
#include "core/packages/gmg/ZModflowGMGPackage.h"
#include "core/packages/nwt/ZModflowNWTPackage.h"
#include "core/packages/pcgn/ZModflowPCGNPackage.h"
#include "core/packages/sip/ZModflowSIPPackage.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <type_traits>

namespace {

// The project folder comes from the base classes, which are built before the members and this
// constructor's body, so it exists by the time the model is pointed at it. Packages are built
// inside the tests from model.packageParts() and declared as locals there, so they go away before
// the model does.
class SolverPackagesTest : public ::testing::Test, protected ModelTestProject
{
protected:
    // Id and folder must be set before a test constructs a package, since the constructor already
    // looks for settings stored under the model's id.
    SolverPackagesTest()
    {
        model.m_id = QStringLiteral("m1");
        model.setProjectFolder(folder.path());
    }

    // The name-file type the import of the package's kind reads ("de4").
    static QString importType(const ZModflowSolverPackage& package)
    {
        // value(0) gives an empty string for a kind without import types, where an index would be
        // out of range.
        return PackageKindTable::info(package.identity().kind).importTypes.value(0);
    }

    // The data lines the package writes as the selected solver (the header line left out).
    QStringList written(ZModflowSolverPackage& package)
    {
        // A package that is not the selected solver returns -1 from WriteInputFile and makes no
        // file, so it is selected first. The selection stays after the call, and later checks in
        // the same test see it.
        model.runSettings().SelectedModflowSolver = package.m_Type;
        package.setRebuildWanted(true);
        // Fields changed in memory must be stored before the write; without this the file would
        // show the earlier settings.
        EXPECT_TRUE(package.SetBasicSettingsXML());  // the writer reads the stored settings
        QString log;
        QTextStream logStream(&log);
        const QString out = folder.path() + "/";
        // 1 means that the file was written, and -1 is what an unselected solver returns.
        EXPECT_EQ(package.WriteInputFile(&logStream, out), 1) << log.toStdString();
        QFile file(out + package.m_qsOutputFileName);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QString text = QString::fromLatin1(file.readAll());
        EXPECT_TRUE(text.endsWith("\r\n"));
        // The text ends with a line break, so the split leaves an empty last entry: "a\r\nb\r\n"
        // gives "a", "b" and "". That entry is dropped here and the header below, which makes
        // index 0 the first data line.
        QStringList lines = text.split("\r\n");
        lines.removeLast();
        EXPECT_TRUE(lines.value(0).startsWith("#" + package.m_qsDescription + " Input File; Built by "));
        lines.removeFirst();
        return lines;
    }

    // Imports the text as the model's file of the package's type.
    bool importText(ZModflowSolverPackage& package, const QString& text, bool freeFormat = true)
    {
        // The path is the same for repeated imports of one kind, so a test can import several
        // texts in a row; Truncate removes what is left of a longer earlier text.
        const QString path = folder.filePath(QStringLiteral("input.%1").arg(importType(package)));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toLatin1());
        // Closed before the import, so that buffered bytes are on disk when the package opens the
        // file by its path.
        file.close();
        model.AddInputFile(importType(package).toUpper(), path, "30");
        model.runSettings().freeFormatInput = freeFormat;
        // Emptied so that checks on the log judge this import and not an earlier one of the same
        // test.
        importLog.clear();
        QTextStream log(&importLog);
        return package.ImportFromModflowFile(&log);
    }

    // Writes the package and imports what it wrote (a free-format file, as the builds write them)
    // into a package of the same kind of a fresh model, whose values must then equal the first's.
    template <class Package, class Values>
    void expectRoundTrip(Package& package, const Values& values)
    {
        // written() comes first because it both creates the file read below and stores the
        // settings that storedDocument() fetches.
        const QStringList lines = written(package);
        const QByteArray stored = storedDocument(package);
        ZModflowData other;
        // A new id keeps the second package from loading settings stored under the first model's
        // id. With the same id the values could be equal without the file having been read.
        other.m_id = QStringLiteral("again%1").arg(++m_models);
        other.setProjectFolder(folder.path());
        Package again(other.packageParts());
        const QString path = folder.path() + "/" + package.m_qsOutputFileName;
        other.AddInputFile(importType(package).toUpper(), path, "30");
        other.runSettings().freeFormatInput = true;
        QString log;
        QTextStream logStream(&log);
        // ASSERT_TRUE leaves just this helper, so a failure here is recorded and the calling test
        // goes on.
        ASSERT_TRUE(again.ImportFromModflowFile(&logStream)) << log.toStdString();
        // Values that the file does not carry are compared too. They match as long as the first
        // package still holds its defaults there, as the second one does.
        EXPECT_EQ(values(again), values(package)) << lines.join(" | ").toStdString();
        EXPECT_FALSE(stored.isEmpty());
    }

    // Returns the raw stored bytes, so comparing two results shows whether a failed import changed
    // what is stored, apart from what the package holds in memory.
    static QByteArray storedDocument(ZModflowSolverPackage& package)
    {
        QByteArray bytes;
        ModelDataStore::readByteArrayGlobal(package.modelId(), "ModelData", package.key() + "_BasicSettingsXML", bytes);
        return bytes;
    }

    ZModflowData model;
    // Holds the log of the latest importText() call; a test must check it before importing again.
    QString importLog;
    // Raised for each model id a test makes up, by the round trip and by the hand-made cases
    // alike, so ids such as "hand1" and "again2" do not repeat within a test.
    int m_models = 0;
};

// 17 significant digits tell any two doubles apart, so equal strings mean equal values. It also
// means that 0.8 appears as 0.80000000000000004 in the expected lists, while 0.5 stays 0.5.
QString n(double v)
{
    return QString::number(v, 'g', 17);
}

// The order is that of the two lines in the file: MXITER and NPARM, then ACCL, HCLOSE, IPCALC,
// WSEED and IPRSIP. Expected lists are matched by position, so a field added here must be added
// there as well.
QStringList sipValues(const ZModflowSIPPackage& p)
{
    return {QString::number(p.MXITER), QString::number(p.NPARM), n(p.ACCL), n(p.HCLOSE), QString::number(p.IPCALC),
            n(p.WSEED), QString::number(p.IPRSIP)};
}

// The first four values are the file's first line, which a later test relies on when it takes
// mid(0, 4). IFREQ is given as the field holds it, not as the file writes it.
QStringList de4Values(const ZModflowDE4Package& p)
{
    return {QString::number(p.ITMX), QString::number(p.MXUP), QString::number(p.MXLOW), QString::number(p.MXBW),
            QString::number(p.IFREQ), QString::number(p.MUTD4), n(p.ACCL), n(p.HCLOSE), QString::number(p.IPRD4)};
}

// IUNITMHC is included though the import leaves it alone, so a test can show that the field kept
// its value.
QStringList gmgValues(const ZModflowGMGPackage& p)
{
    return {n(p.RCLOSE), QString::number(p.IITER), n(p.HCLOSE), QString::number(p.MXITER), n(p.DAMP),
            QString::number(p.IADAMP), QString::number(p.IOUTGMG), QString::number(p.IUNITMHC),
            QString::number(p.ISM), QString::number(p.ISC), n(p.DUP), n(p.DLOW), n(p.CHGLIMIT), n(p.RELAX)};
}

QStringList pcgnValues(const ZModflowPCGNPackage& p)
{
    return {QString::number(p.ITER_MO), QString::number(p.ITER_MI), n(p.CLOSE_R), n(p.CLOSE_H), n(p.RELAX),
            QString::number(p.IFILL), QString::number(p.ADAMP), n(p.DAMP), n(p.DAMP_LB), n(p.RATE_D),
            n(p.CHGLIMIT), QString::number(p.ACNVG), n(p.CNVG_LB), QString::number(p.MCNVG), n(p.RATE_C),
            QString::number(p.IPUNIT)};
}

// Contains the values of both linear solvers and of backtracking, though one file holds just some
// of them: a SPECIFIED file has the second line of the solver that LINMETH picks, and the other
// options words have no second line.
QStringList nwtValues(const ZModflowNWTPackage& p)
{
    return {n(p.HEADTOL), n(p.FLUXTOL), QString::number(p.MAXITEROUT), n(p.THICKFACT), QString::number(p.LINMETH),
            QString::number(p.IPRNWT), QString::number(p.IBOTAV), QString::number(p.OPTIONS),
            QString::number(p.CONTINUE), n(p.DBDTHETA), n(p.DBDKAPPA), n(p.DBDGAMMA), n(p.MOMFACT),
            QString::number(p.BACKFLAG), QString::number(p.MAXBACKITER), n(p.BACKTOL), n(p.BACKREDUCE),
            QString::number(p.MAXITINNER), QString::number(p.ILUMETHOD), QString::number(p.LEVFILL), n(p.STOPTOL),
            QString::number(p.MSDR), QString::number(p.IACL), QString::number(p.NORDER), QString::number(p.LEVEL),
            QString::number(p.NORTH), QString::number(p.IREDSYS), n(p.RRCTOLS), QString::number(p.IDROPTOL),
            n(p.EPSRN), n(p.HCLOSEXMD), QString::number(p.MXITERXMD)};
}

// Each package is first written with untouched defaults; then a field that decides which items
// appear is changed, and the lines it affects are checked.
TEST_F(SolverPackagesTest, DefaultsWriteTheDocumentedLines)
{
    ZModflowDE4Package de4(model.packageParts());
    EXPECT_EQ(written(de4), (QStringList{"500 0 0 0", "3 0 1 0.01 1"}));
    // The field holds the file's number less 2: the default 1 is written as 3, 0 is written as 2,
    // and an imported 1 is held as -1.
    de4.IFREQ = 0;
    EXPECT_EQ(written(de4).value(1), "2 0 1 0.01 1");

    ZModflowGMGPackage gmg(model.packageParts());
    EXPECT_EQ(written(gmg), (QStringList{"0.01 30 0.01 50", "1 0 1 0", "0 0", "1"}));
    // IADAMP 2 adds DUP, DLOW and CHGLIMIT to the third line after ISM and ISC: "0 0" becomes "0 0
    // 1 0.001 10".
    gmg.IADAMP = 2;
    EXPECT_EQ(written(gmg).value(2), "0 0 1 0.001 10");

    ZModflowSIPPackage sip(model.packageParts());
    // The text after the numbers labels the items. It is part of the line, so reading such a file
    // back has to stop at the last value.
    EXPECT_EQ(written(sip), (QStringList{"5000 5 -- 1. MXITER NPARM", "1 0.01 1 0 1 -- 2. ACCL HCLOSE IPCALC WSEED IPRSIP"}));

    ZModflowPCGNPackage pcgn(model.packageParts());
    EXPECT_EQ(written(pcgn), (QStringList{"50 30 1 0.01", "0.99 0 0 0", "0 1 0.5 0.05 0", "0 0.001 1 0.01 0"}));
    // With a single outer iteration the damping and closure lines have no use, so two lines remain
    // of the four.
    pcgn.ITER_MO = 1;
    EXPECT_EQ(written(pcgn), (QStringList{"1 30 1 0.01", "0.99 0 0 0"}));

    ZModflowNWTPackage nwt(model.packageParts());
    EXPECT_EQ(written(nwt), QStringList{"0.01 1 50 1E-05 1 1 1 MODERATE CONTINUE"});
    // The words MODERATE and SPECIFIED lead to different layouts: SPECIFIED appends its own values
    // to the first line and adds a second line for the linear solver.
    nwt.OPTIONS = ZModflowNWTPackage::Specified;
    // The three trailing blanks belong to the line: they stand where MAXBACKITER, BACKTOL and
    // BACKREDUCE go once BACKFLAG is on, and those are left empty while it is 0.
    EXPECT_EQ(written(nwt), (QStringList{"0.01 1 50 1E-05 1 1 1 SPECIFIED CONTINUE 0.9 1E-05 0 0.1 0   ", "50 2 1 1E-10 10"}));
    nwt.BACKFLAG = true;
    EXPECT_TRUE(written(nwt).value(0).endsWith(" 1 20 1.1 0.9"));
    // Values with eight and nine significant digits show that the writer does not round to the six
    // digits a default number format would give.
    nwt.BACKTOL = 1.2345678;
    nwt.BACKREDUCE = 0.87654321;
    EXPECT_TRUE(written(nwt).value(0).endsWith(" 1 20 1.2345678 0.87654321")) << "every digit kept";
    nwt.BACKTOL = 1.1;
    nwt.BACKREDUCE = 0.9;
    // LINMETH is written as 2 for this solver, and the second line changes to its ten values, IACL
    // to MXITERXMD. With CONTINUE off its word is left out, so DBDTHETA (0.9) follows SPECIFIED
    // directly.
    nwt.LINMETH = ZModflowNWTPackage::ChiMD;
    nwt.CONTINUE = false;
    const QStringList chiMD = written(nwt);
    EXPECT_EQ(chiMD.value(1), "1 0 1 1 1 0 1 0.005 0.001 100");
    EXPECT_TRUE(chiMD.value(0).startsWith("0.01 1 50 1E-05 2 1 1 SPECIFIED 0.9"));
}

// The engine allocates the band matrix for the counts the file gives: one beyond what the grid
// needs (99999999, which would ask for gigabytes) is written as the grid's, as the list
// packages' MXACT is written as the largest a period holds; 0 and a smaller count stay.
TEST_F(SolverPackagesTest, De4CountsAreWrittenAsTheGridNeedsThem)
{
    // Written once before the model has a grid and again after, since the limits come from the
    // grid's size.
    ZModflowDE4Package de4(model.packageParts());
    de4.MXUP = 99999999;
    de4.MXLOW = 99999999;
    de4.MXBW = 99999999;
    EXPECT_EQ(written(de4).value(0), "500 99999999 99999999 99999999") << "no grid: nothing to measure by";
    ASSERT_TRUE(model.InitializeNewModel(uniformGrid(4, 3, 2, 1)));
    // 24 cells: 12 upper and 12 lower equations; the band of the two smaller dimensions (2 x 3) + 1.
    const struct {
        // The three counts set on the package and the first data line expected from them. The last
        // case mixes both outcomes: 5 and 6 are below the limits 12 and 7 and stay, while 13 is
        // above 12 and is lowered, so each count is limited on its own.
        int mxup, mxlow, mxbw;
        const char* line;
    } cases[] = {
        {99999999, 99999999, 99999999, "500 12 12 7"},
        {0, 0, 0, "500 0 0 0"},
        {5, 13, 6, "500 5 12 6"},
    };
    // All three fields are set anew on each pass, so a case does not depend on the one before it.
    for (const auto& c : cases) {
        de4.MXUP = c.mxup;
        de4.MXLOW = c.mxlow;
        de4.MXBW = c.mxbw;
        EXPECT_EQ(written(de4).value(0), c.line);
    }
}

// Tries all 25 pairings of five selected solvers with five written packages on one model; for each
// selection one package must write and the other four must decline.
TEST_F(SolverPackagesTest, OnlyTheSelectedSolverWritesAFileAndANameFileLine)
{
    ZModflowNWTPackage nwt(model.packageParts());
    ZModflowSIPPackage sip(model.packageParts());
    ZModflowDE4Package de4(model.packageParts());
    ZModflowGMGPackage gmg(model.packageParts());
    ZModflowPCGNPackage pcgn(model.packageParts());
    const QList<ZModflowSolverPackage*> solvers{&nwt, &sip, &de4, &gmg, &pcgn};
    // Runs parallel to the list of solvers: entry i is the name-file line of solver i, so both
    // lists must keep the same order.
    const QStringList lines{"NWT              506 modflow.nwt\r\n", "SIP              502 modflow.sip\r\n",
                            "DE4              504 modflow.de4\r\n", "GMG              503 modflow.gmg\r\n",
                            "PCGN             505 modflow.pcgn\r\n"};
    for (int selected = 0; selected < solvers.size(); ++selected) {
        model.runSettings().SelectedModflowSolver = solvers[selected]->m_Type;
        for (int i = 0; i < solvers.size(); ++i) {
            ZModflowSolverPackage& solver = *solvers[i];
            solver.setRebuildWanted(true);
            // A solver that wrote its file when it was selected would otherwise leave it behind,
            // and the existence check of a later pass would find the old file.
            QFile::remove(folder.path() + "/" + solver.m_qsOutputFileName);
            // Called directly and not through written(), which would select the package and so
            // defeat the check. No log is passed.
            const int written = solver.WriteInputFile(nullptr, folder.path() + "/");
            EXPECT_EQ(written, i == selected ? 1 : -1) << solver.key().toStdString();
            EXPECT_EQ(QFile::exists(folder.path() + "/" + solver.m_qsOutputFileName), i == selected);
            EXPECT_EQ(solver.GetNameFileEntry(), i == selected ? lines[i] : QString());
        }
    }
    // The packages were built as locals and never added by hand, so finding this very object shows
    // that construction registers it with the model.
    EXPECT_EQ(model.packageSet().typedPackage(PackageKind::GMG), &gmg);
}

// CreateRequiredPackages may replace the chosen solver: UPW forces NWT, NWT gives way to PCG once
// the flow package is LPF, and a GMG choice under BCF is kept. The steps build on each other, so
// their order matters.
TEST_F(SolverPackagesTest, RequiredPackagesFollowTheFlowPackage)
{
    model.runSettings().PrimaryFlowPackage = 2;  // UPW
    model.runSettings().SelectedModflowSolver = XEnum::MDT_SIP;
    model.CreateRequiredPackages();
    EXPECT_EQ(model.runSettings().SelectedModflowSolver, XEnum::MDT_NWT);
    EXPECT_NE(model.packageSet().packageAs<ZModflowNWTPackage>(PackageKind::NWT), nullptr);

    // NWT is still selected from the step above, and that is what makes the change to PCG visible.
    model.runSettings().PrimaryFlowPackage = 0;  // LPF
    model.CreateRequiredPackages();
    EXPECT_EQ(model.runSettings().SelectedModflowSolver, XEnum::MDT_PCG);
    model.runSettings().PrimaryFlowPackage = 1;  // BCF
    model.runSettings().SelectedModflowSolver = XEnum::MDT_GMG;
    model.CreateRequiredPackages();
    EXPECT_EQ(model.runSettings().SelectedModflowSolver, XEnum::MDT_GMG);
    EXPECT_NE(model.packageSet().packageAs<ZModflowGMGPackage>(PackageKind::GMG), nullptr);

    // UseNWTSolver is tried on a fresh model, as the first one already has an NWT package that
    // would hide whether the call creates one.
    ZModflowData upwModel;
    upwModel.UseNWTSolver();
    EXPECT_EQ(upwModel.runSettings().SelectedModflowSolver, XEnum::MDT_NWT);
    EXPECT_NE(upwModel.packageCreatedOnUse(PackageKind::NWT), nullptr);
}

// Fields are given a value the file must not touch before some imports; finding it unchanged shows
// that the item was skipped and not just read as the same number.
TEST_F(SolverPackagesTest, ImportsReadTheDocumentedValues)
{
    ZModflowDE4Package de4(model.packageParts());
    // A comment, a blank line and commas between values are all accepted ahead of the spaced
    // second line.
    ASSERT_TRUE(importText(de4, "# comment\n\n100,0,0,0\n1 1 1.5 0.001 5\n")) << importLog.toStdString();
    // IFREQ 1 (coefficients never change) is no list choice, yet it is kept and written back as
    // 1: the engine then keeps the first period's coefficients, which 2 would not.
    EXPECT_EQ(de4Values(de4), (QStringList{"100", "0", "0", "0", "-1", "1", "1.5", "0.001", "5"}));
    EXPECT_EQ(written(de4).value(1), "1 1 1.5 0.001 5");
    EXPECT_TRUE(importLog.contains("imported successfully"));
    ASSERT_TRUE(importText(de4, "100 0 0 0\n2 1 1.5 0.001 5\n"));
    EXPECT_EQ(de4.IFREQ, 0);
    EXPECT_EQ(written(de4).value(1), "2 1 1.5 0.001 5");
    ASSERT_TRUE(importText(de4, "100 0 0 0\n3 2\n 1.5\n0.001 5\n")) << "list-directed over three lines";
    EXPECT_EQ(de4Values(de4), (QStringList{"100", "0", "0", "0", "1", "2", "1.5", "0.001", "5"}));

    ZModflowGMGPackage gmg(model.packageParts());
    // The second line of the text below ends in 45 at the place of IUNITMHC; the 7 set here must
    // survive.
    gmg.IUNITMHC = 7;
    ASSERT_TRUE(importText(gmg, "0.001 100 0.001 20\n0.5 2 1 45\n1,1,0.8,0.01,5\n0.9\n"));
    // ISC is 1, which does not require a RELAX line, yet the line is there and its 0.9 is taken.
    // IADAMP 2 is why DUP, DLOW and CHGLIMIT are read from the third line.
    EXPECT_EQ(gmgValues(gmg), (QStringList{"0.001", "100", "0.001", "20", "0.5", "2", "1", "7", "1", "1", "0.80000000000000004",
                                           "0.01", "5", "0.90000000000000002"}));

    ZModflowSIPPackage sip(model.packageParts());
    ASSERT_TRUE(importText(sip, "100,5\n1.0 0.001 0 0.5 3\n"));
    EXPECT_EQ(sipValues(sip), (QStringList{"100", "5", "1", "0.001", "0", "0.5", "3"}));

    ZModflowPCGNPackage pcgn(model.packageParts());
    // The blank line and the comment stand between the second and third items, so both must be
    // skipped in the middle of a file and not just at its top.
    ASSERT_TRUE(importText(pcgn, "20 10 0.5 0.001\n0.9 1 0 0\n\n# item 3\n0 1 0.4 0.1 2\n0 0.01 2 0.1 -1\n"));
    EXPECT_EQ(pcgn.IFILL, 1);
    EXPECT_EQ(pcgn.ADAMP, 0);
    EXPECT_EQ(pcgn.ACNVG, 0);
    EXPECT_EQ(pcgn.IPUNIT, -1);
    EXPECT_DOUBLE_EQ(pcgn.DAMP_LB, 0.4);
    // Progress reports go to a file of the name file, on their unit while PCGN is selected.
    pcgn.IPUNIT = 37;
    // DE4 is still the selected solver here, through the written(de4) calls above, so PCGN must
    // list no output file though its unit is set.
    EXPECT_TRUE(pcgn.outputFiles().isEmpty()) << "not the model's solver";
    model.runSettings().SelectedModflowSolver = pcgn.m_Type;
    EXPECT_EQ(pcgn.outputFiles(), (QList<NameFileOutput>{{"DATA", 37, "modflow.pcgn.progress"}}));

    ZModflowNWTPackage nwt(model.packageParts());
    // The text has a second line starting with 200. Since the options word is not SPECIFIED,
    // MAXITINNER must keep 77. The lower-case "simple" and mixed-case "Continue" show that case
    // does not matter.
    nwt.MAXITINNER = 77;
    ASSERT_TRUE(importText(nwt, "0.001 500 100 1e-5 1 0 1 simple Continue\n200 1 3 1e-12 15\n"));
    EXPECT_EQ(nwt.OPTIONS, ZModflowNWTPackage::Simple);
    EXPECT_TRUE(nwt.CONTINUE);
    EXPECT_FALSE(nwt.IPRNWT);
    EXPECT_EQ(nwt.MAXITINNER, 77) << "no second line is read";
    // BACKFLAG is 0 in the text below and is followed by -5 in the place of MAXBACKITER; the 20
    // set here must stay.
    nwt.MAXBACKITER = 20;
    ASSERT_TRUE(importText(nwt, "0.01 500 100 1e-5 2 0 1 SPECIFIED CONTINUE 0.7 0.0001 0 0 0 -5 1.1 0.7\n"
                                "# between\n1 0 1 1 1 0 1 0.005 0.001 100\n"));
    EXPECT_EQ(nwt.LINMETH, ZModflowNWTPackage::ChiMD);
    EXPECT_EQ(nwt.OPTIONS, ZModflowNWTPackage::Specified);
    EXPECT_DOUBLE_EQ(nwt.HEADTOL, 0.01);
    EXPECT_EQ(nwt.MAXBACKITER, 20) << "the engine reads the backtracking values only with BACKFLAG above 0";
    EXPECT_EQ(nwt.IACL, 1);
    EXPECT_EQ(nwt.MXITERXMD, 100);
}

// MODFLOW-2005 reads RELAX only when ISC is 4: a file without it imports (and the engine runs it),
// keeps the stored RELAX and writes the line again; with ISC 4 the line is required.
// A fixed-format line ending inside its last field: the engine reads the line as if padded
// with blanks, so the characters there are the value (IPRSIP 3 and NPARM 5 here).
TEST_F(SolverPackagesTest, AFixedLineEndingInsideItsLastFieldReadsThatField)
{
    ZModflowSIPPackage sip(model.packageParts());
    // Item 1 ends five characters into its second ten-column field and item 2 four characters into
    // its fifth, so both lines stop short of the full width.
    ASSERT_TRUE(importText(sip, "       100    5\n       1.0     0.001         0       0.5   3\n", false))
        << importLog.toStdString();
    EXPECT_EQ(sipValues(sip), (QStringList{"100", "5", "1", "0.001", "0", "0.5", "3"}));
}

// SEAWAT (a name file listing VDF), built on MODFLOW-2000, reads a fixed-format SIP file's items
// as (2I10) and (2F10.0,I10,F10.0,I10): fields that touch are read by their columns, a blank one
// is 0. MODFLOW-2005 reads the same items free-format and stops on the touching fields.
TEST_F(SolverPackagesTest, ASeawatModelsFixedFormatSipItemsAreReadInTheirFields)
{
    ZModflowSIPPackage sip(model.packageParts());
    // Item 2 splits every ten columns: "1.0000E+00" is ACCL, "1.0000E-03" is HCLOSE, then IPCALC
    // 1, ten blanks that give WSEED 0, and IPRSIP 3. Split at blanks, the first two would run
    // together into one unreadable word.
    const QString touching = "        50         5\n1.0000E+001.0000E-03         1                   3\n";
    EXPECT_FALSE(importText(sip, touching, false)) << "MODFLOW-2005's list-directed read";
    // Listing the file is enough to change how SIP is read; the test never creates model.vdf
    // itself.
    model.AddInputFile("VDF", folder.filePath("model.vdf"), "37");
    ASSERT_TRUE(importText(sip, touching, false)) << importLog.toStdString();
    EXPECT_EQ(sipValues(sip), (QStringList{"50", "5", "1", "0.001", "1", "0", "3"}));
    ASSERT_TRUE(importText(sip, "50 5\n1 0.01 0 0.5 2\n", true)) << "a FREE model reads the words";
    EXPECT_EQ(sipValues(sip), (QStringList{"50", "5", "1", "0.01", "0", "0.5", "2"}));
}

TEST_F(SolverPackagesTest, GmgReadsRelaxationOnlyForTheRelaxedSmoother)
{
    ZModflowGMGPackage gmg(model.packageParts());
    // Differs from the default 1, so the checks can tell a RELAX that was kept from one that was
    // reset.
    gmg.RELAX = 0.7;
    ASSERT_TRUE(importText(gmg, "0.001 100 0.001 50\n1.0 0 1 0\n0 1\n")) << importLog.toStdString();
    EXPECT_EQ(gmg.ISC, 1);
    EXPECT_DOUBLE_EQ(gmg.RELAX, 0.7);
    // The file read had three lines, but four are written: the kept RELAX goes out even with ISC
    // 1.
    EXPECT_EQ(written(gmg), (QStringList{"0.001 100 0.001 50", "1 0 1 0", "0 1", "0.7"}));
    // The same file with ISC 4 and no fourth line must fail, and the log must name the item it
    // lacks.
    EXPECT_FALSE(importText(gmg, "0.001 100 0.001 50\n1.0 0 1 0\n0 4\n"));
    EXPECT_TRUE(importLog.contains("RELAX")) << importLog.toStdString();
}

// A solver setting the engine cannot run with is refused with its line and reason; one the
// engine takes as another value is kept as that value, and the log says so on its line. None is
// written as its absolute value.
struct SolverRule {
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters and digits.
    const char* name;
    PackageKind kind;
    const char* text;
    // When this is set the import must fail and the warning is not looked at. With both texts null
    // the import must succeed without any warning.
    const char* refusal;  // the refusal after "<file>, line <n>: ", or null
    const char* warning;  // the warning after "<file>, line <n>: ", or null
    // Counted from 1 and combined with the file's path to form the start of the expected message.
    // For a file that ends too early it is the last line present. Cases without a message do not
    // use it.
    int line;
};

// Several cases come in pairs that show when a rule applies. A negative WSEED is refused with
// IPCALC 0 but accepted with 1; a negative DE4 closure is refused with ITMX 5 but accepted with 1;
// missing PCGN items give a warning with ITER_MO 5 and none with 1. For memory, 2147483647
// iterations of 16 bytes make 34.4 GB, above the 6.4 GB named, while 99999999 make 1.6 GB and
// pass. In SipRepeatedItem2, "2*1" fills both WSEED and IPRSIP with 1.
const SolverRule kSolverRules[] = {
    {"SipNegativeIterations", PackageKind::SIP, "-50 5\n1 0.01 1 0 1\n",
     "MXITER is -50; the engine needs at least one iteration", nullptr, 1},
    {"SipNegativeAcceleration", PackageKind::SIP, "50 5\n-1 0.01 1 0 1\n",
     "ACCL is -1; the engine takes it as given, and the program holds no negative ACCL", nullptr, 2},
    {"SipNegativeClosure", PackageKind::SIP, "50 5\n1 -0.01 1 0 1\n",
     "HCLOSE is -0.01; the engine's closure test (a change of at most HCLOSE) cannot pass with it", nullptr, 2},
    {"SipNegativeSeed", PackageKind::SIP, "50 5\n1 0.01 0 -0.5 1\n",
     "WSEED is -0.5; the engine takes it as given, and the program holds no negative WSEED", nullptr, 2},
    {"SipNegativeSeedUnused", PackageKind::SIP, "50 5\n1 0.01 1 -0.5 1\n", nullptr, nullptr, 2},
    {"SipCutSecondItem", PackageKind::SIP, "50 5\n1 0.01 1\n", "the file ends before WSEED IPRSIP", nullptr, 2},
    {"SipPrintIntervalBelowOne", PackageKind::SIP, "50 5\n1 0.01 1 0 -3\n", nullptr,
     "IPRSIP is -3; kept as 0, which the engine takes as 999 as it takes a negative one", 2},
    {"SipRoomForMoreIterationsThanMemory", PackageKind::SIP, "2147483647 5\n1 0.01 1 0 1\n",
     "MXITER is 2147483647; the engine allocates room for that many iterations' records at once (16 bytes each: "
     "LRCH's 3 values and HDCG's one, 4 bytes each), 34.4 GB in all, and stops without the memory (the machine has 6.4 GB)", nullptr, 1},
    {"SipManyIterations", PackageKind::SIP, "99999999 5\n1 0.01 1 0 1\n", nullptr, nullptr, 1},
    {"De4RoomForMoreIterationsThanMemory", PackageKind::DE4, "2147483647 0 0 0\n3 0 1 0.01 1\n",
     "ITMX is 2147483647; the engine allocates room for that many iterations' records at once (16 bytes each: "
     "LRCHDE4's 3 values and HDCGDE4's one, 4 bytes each), 34.4 GB in all, and stops without the memory (the machine has 6.4 GB)", nullptr, 1},
    {"De4ChoiceOutOfRange", PackageKind::DE4, "5 0 0 0\n-2 0 1 0.01 1\n",
     "IFREQ is -2; the engine takes 1 to 3 and stops on any other value", nullptr, 2},
    {"De4NegativeClosure", PackageKind::DE4, "5 0 0 0\n3 0 1 -0.01 1\n",
     "HCLOSE is -0.01; the engine's closure test (a change of at most HCLOSE) cannot pass with it", nullptr, 2},
    {"De4NegativeClosureWithoutIteration", PackageKind::DE4, "1 0 0 0\n3 0 1 -0.01 1\n", nullptr, nullptr, 2},
    {"De4AccelerationNotAboveZero", PackageKind::DE4, "5 0 0 0\n3 0 -0.5 0.01 1\n", nullptr,
     "ACCL is -0.5; kept as 1, the value the engine takes for an ACCL not above 0", 2},
    {"De4PrintoutOnlyWhenFailing", PackageKind::DE4, "5 0 0 0\n3 3 1 0.01 1\n", nullptr,
     "MUTD4 is 3; kept as 0, as the program offers printouts 0 to 2", 2},
    {"De4IterationsBelowOne", PackageKind::DE4, "0 0 0 0\n3 0 1 0.01 1\n", nullptr,
     "ITMX is 0; kept as 1, the value the engine takes for an ITMX below 1", 1},
    {"GmgInnerIterationsBelowOne", PackageKind::GMG, "0.01 -30 0.01 50\n1 0 1\n0 0\n", nullptr,
     "IITER is -30; kept as 1, the inner iterations the engine makes for an IITER below 1", 1},
    {"GmgNegativeResidualClosure", PackageKind::GMG, "-4 30 0.01 50\n1 0 1\n0 0\n",
     "RCLOSE is -4; the engine's closure test (a change of at most RCLOSE) cannot pass with it", nullptr, 1},
    {"GmgNegativeResidualClosureOfOneIteration", PackageKind::GMG, "-0.01 30 0.01 1\n1 0 1\n0 0\n",
     "RCLOSE is -0.01; the engine's closure test (a change of at most RCLOSE) cannot pass with it", nullptr, 1},
    {"GmgShortFirstLine", PackageKind::GMG, "0.01 30 0.01\n1 0 1\n0 0\n",
     "the line ends before MXITER; the engine reads RCLOSE IITER HCLOSE MXITER from this line alone", nullptr, 1},
    {"GmgDampingAboveOne", PackageKind::GMG, "0.01 30 0.01 50\n1.5 0 1\n0 0\n", nullptr,
     "DAMP is 1.5; kept as 1, the value the engine takes for a DAMP not above 0 or above 1", 2},
    {"GmgDampingModeOutOfRange", PackageKind::GMG, "0.01 30 0.01 50\n1 3 1\n0 0\n",
     "IADAMP is 3; the engine takes 0 to 2 and stops on any other value", nullptr, 2},
    {"GmgSmootherOutOfRange", PackageKind::GMG, "0.01 30 0.01 50\n1 0 1\n9 0\n",
     "ISM is 9; the engine takes 0 to 1 and builds no smoother for any other value", nullptr, 3},
    {"GmgCoarseningOutOfRange", PackageKind::GMG, "0.01 30 0.01 50\n1 0 1\n0 5\n",
     "ISC is 5; the engine takes 0 to 4 and stops on any other value", nullptr, 3},
    {"GmgNegativeDampingBound", PackageKind::GMG, "0.01 30 0.01 50\n1 2 1\n0 0 -1 0.1 2\n",
     "DUP is -1; the engine takes it as given, and the program holds no negative DUP", nullptr, 3},
    // List-directed items: the engine sets DUP, DLOW and CHGLIMIT to 0 before its read, and ISC
    // not at all; a repeat gives its values.
    {"GmgChangeLimitsAfterASlash", PackageKind::GMG, "0.01 30 0.01 50\n1 2 1\n0 0 /\n", nullptr, nullptr, 3},
    {"GmgNullCoarsening", PackageKind::GMG, "0.01 30 0.01 50\n1 0 1\n0 ,,\n",
     "the null value \",,\" stands for ISC, which the engine leaves as it was, and it has given it no value before",
     nullptr, 3},
    {"SipRepeatedItem2", PackageKind::SIP, "50 5\n1 0.01 1 2*1\n", nullptr, nullptr, 2},
    {"PcgnNegativeResidualClosure", PackageKind::PCGN, "5 30 -0.1 0.01\n0.99 0 0 0\n0 1 0 0 0\n0 0 1 0 1\n", nullptr,
     "CLOSE_R is -0.1; kept as 0.1, as the engine's closure test takes its square", 1},
    {"PcgnNegativeInnerIterations", PackageKind::PCGN, "5 -30 0.1 0.01\n0.99 0 0 0\n0 1 0 0 0\n0 0 1 0 1\n",
     "ITER_MI is -30; the engine needs at least one iteration", nullptr, 1},
    {"PcgnFillLevelOutOfRange", PackageKind::PCGN, "5 30 0.1 0.01\n0.99 -1 0 0\n0 1 0 0 0\n0 0 1 0 1\n",
     "IFILL is -1; the engine takes 0 to 1 and makes no preconditioner arrays for any other value", nullptr, 2},
    {"PcgnCutBeforeItsDampingItem", PackageKind::PCGN, "5 30 0.1 0.01\n0.99 0 0 0\n", nullptr,
     "the file ends before items 3 and 4, which ITER_MO above 1 asks for; the engine reads them as zeros, and so they "
     "are kept as 0 (DAMP as 0.5, the value the engine takes for a DAMP of 0)", 2},
    {"PcgnLinearWithoutItsDampingItem", PackageKind::PCGN, "1 30 0.1 0.01\n0.99 0 0 0\n", nullptr, nullptr, 2},
    {"PcgnShortFreeLine", PackageKind::PCGN, "5 30 0.1\n0.99 0 0 0\n0 1 0 0 0\n0 0 1 0 1\n",
     "the line ends before CLOSE_H; the engine reads ITER_MO ITER_MI CLOSE_R CLOSE_H from this line alone", nullptr, 1},
    {"PcgnNegativeDamping", PackageKind::PCGN, "5 30 0.1 0.01\n0.99 0 0 0\n0 -0.7 0 0 0\n0 0 1 0 1\n", nullptr,
     "DAMP is -0.7; kept as 0.5, the value the engine takes for a DAMP not above 0 or above 1", 3},
    {"PcgnDampingModeOutOfRange", PackageKind::PCGN, "5 30 0.1 0.01\n0.99 0 0 0\n3 1 0 0 0\n0 0 1 0 1\n", nullptr,
     "ADAMP is 3; kept as 0, the value the engine takes for a mode outside 0 to 2", 3},
    {"NwtNegativeHeadTolerance", PackageKind::NWT, "-1e-4 10 200 1e-5 1 1 1 SIMPLE\n",
     "HEADTOL is -0.0001; the engine's closure test (a change of at most HEADTOL) cannot pass with it", nullptr, 1},
    {"NwtNegativeOuterIterations", PackageKind::NWT, "1e-4 10 -200 1e-5 1 1 1 SIMPLE\n",
     "MAXITEROUT is -200; the engine needs at least one iteration", nullptr, 1},
    {"NwtLinearSolverOutOfRange", PackageKind::NWT, "1e-4 10 200 1e-5 9 1 1 SIMPLE\n",
     "LINMETH is 9; the engine takes 1 to 2 and knows no other", nullptr, 1},
    {"NwtThicknessFactorAboveOne", PackageKind::NWT, "1e-4 10 200 5 1 1 1 SIMPLE\n",
     "THICKFACT is 5; the engine takes it as a portion of each cell's thickness, above 0 and below 1", nullptr, 1},
    {"NwtUnknownOptions", PackageKind::NWT, "1e-4 10 200 1e-5 1 1 1 EASY\n",
     "the options word \"EASY\" is none of SIMPLE, MODERATE, COMPLEX and SPECIFIED; the engine stops on it", nullptr, 1},
};

// Adds the table's case as the test parameter to the common fixture, so each case runs with a
// model of its own and the same import and write helpers.
class SolverRules : public SolverPackagesTest, public ::testing::WithParamInterface<SolverRule>
{
protected:
    // Builds the package on the fixture's model, so the result must not outlive the fixture. Kinds
    // not listed give NWT: a table row of a new kind needs a case of its own here.
    std::unique_ptr<ZModflowSolverPackage> solverOf(PackageKind kind)
    {
        switch (kind) {
        case PackageKind::SIP: return std::make_unique<ZModflowSIPPackage>(model.packageParts());
        case PackageKind::DE4: return std::make_unique<ZModflowDE4Package>(model.packageParts());
        case PackageKind::GMG: return std::make_unique<ZModflowGMGPackage>(model.packageParts());
        case PackageKind::PCGN: return std::make_unique<ZModflowPCGNPackage>(model.packageParts());
        default: return std::make_unique<ZModflowNWTPackage>(model.packageParts());
        }
    }
};

// Imports the case's text, then follows one of three paths: refused with a message, accepted with
// a warning, or accepted silently. The two accepted paths go on to write the settings and read
// them again.
TEST_P(SolverRules, RefuseWhatTheEngineCannotRunAndSayWhatIsKeptOtherwise)
{
    const SolverRule& rule = GetParam();
    const std::unique_ptr<ZModflowSolverPackage> solver = solverOf(rule.kind);
    const bool imported = importText(*solver, QString::fromLatin1(rule.text));
    // Built with the reader's own location text, so the expected message has the same file and
    // line form as the logged one.
    const QString place = ModflowInputReader::location(folder.filePath("input." + importType(*solver)), rule.line) + ": ";
    // A refused file leaves nothing to write back, so the case ends once the message is found.
    if (rule.refusal) {
        EXPECT_FALSE(imported);
        EXPECT_TRUE(importLog.contains(place + QLatin1String(rule.refusal))) << importLog.toStdString();
        return;
    }
    ASSERT_TRUE(imported) << importLog.toStdString();
    if (rule.warning)
        EXPECT_TRUE(importLog.contains("....Warning: " + place + QLatin1String(rule.warning))) << importLog.toStdString();
    else
        EXPECT_FALSE(importLog.contains("Warning")) << importLog.toStdString();
    // What is written is what the engine took: reading it again gives the same, without a word.
    const QStringList lines = written(*solver);
    // written() has removed the header, and the lines are joined with a plain line feed. An ACCL
    // of -0.5, kept as 1, is written as 1 and so reads without the warning it gave the first time.
    ASSERT_TRUE(importText(*solver, lines.join(QLatin1Char(10)) + QLatin1Char(10))) << lines.join(" | ").toStdString();
    EXPECT_FALSE(importLog.contains("Warning")) << importLog.toStdString();
}

// The lambda names each test after its row, so a failure shows the rule and not just an index.
INSTANTIATE_TEST_SUITE_P(Cases, SolverRules, ::testing::ValuesIn(kSolverRules),
                         [](const auto& info) { return std::string(info.param.name); });

// A file without a data line, or an NWT file whose SPECIFIED line has no solver line after it,
// imports nothing: the settings before stay, in memory and stored.
TEST_F(SolverPackagesTest, AFailedImportKeepsTheSettings)
{
    ZModflowSIPPackage sip(model.packageParts());
    ZModflowDE4Package de4(model.packageParts());
    ZModflowGMGPackage gmg(model.packageParts());
    ZModflowPCGNPackage pcgn(model.packageParts());
    ZModflowNWTPackage nwt(model.packageParts());
    // One value of each package is moved off its default, so that a reset to defaults would show
    // as clearly as a value read from the bad file.
    sip.MXITER = 123;
    de4.ITMX = 45;
    gmg.RELAX = 0.5;
    pcgn.ITER_MI = 9;
    nwt.HEADTOL = 0.25;
    for (ZModflowSolverPackage* solver : QList<ZModflowSolverPackage*>{&sip, &de4, &gmg, &pcgn, &nwt}) {
        // Stored before the import, so there is a document to compare afterwards; the in-memory
        // values are checked after the loop.
        ASSERT_TRUE(solver->SetBasicSettingsXML());
        const QByteArray stored = storedDocument(*solver);
        EXPECT_FALSE(importText(*solver, "# only a comment\n\n   \n")) << solver->key().toStdString();
        EXPECT_TRUE(importLog.contains("Failed")) << importLog.toStdString();
        EXPECT_FALSE(importLog.contains("imported successfully"));
        EXPECT_EQ(storedDocument(*solver), stored);
    }
    EXPECT_EQ(sip.MXITER, 123);
    EXPECT_EQ(de4.ITMX, 45);
    EXPECT_DOUBLE_EQ(gmg.RELAX, 0.5);
    EXPECT_EQ(pcgn.ITER_MI, 9);

    // The first line is complete and sets HEADTOL to 0.5 and the options to SPECIFIED; the failure
    // comes when the second line is not found. Both fields must therefore be put back, not merely
    // left alone.
    EXPECT_FALSE(importText(nwt, "0.5 1 50 1E-05 1 1 1 SPECIFIED\n# no solver line\n"));
    EXPECT_DOUBLE_EQ(nwt.HEADTOL, 0.25) << "the values read before the failure are taken back";
    EXPECT_EQ(nwt.OPTIONS, ZModflowNWTPackage::Moderate);
    // A second package on the same model loads what is stored, so its 0.25 shows that the failed
    // import did not store the 0.5.
    ZModflowNWTPackage reloaded(model.packageParts());
    EXPECT_DOUBLE_EQ(reloaded.HEADTOL, 0.25);

    // A chosen file that does not exist fails, though the model's imported file would read.
    ASSERT_TRUE(importText(nwt, "0.03 2 60 1E-04 2 1 0 COMPLEX\n"));
    // The import just before set HEADTOL to 0.03 from a file the model still lists. Had the
    // missing file been replaced by that one, HEADTOL would be 0.03 again and not 0.25.
    nwt.HEADTOL = 0.25;
    QString log;
    QTextStream stream(&log);
    EXPECT_FALSE(nwt.ImportModflowFile(stream, folder.filePath("missing.nwt"), 0, false));
    stream.flush();
    EXPECT_TRUE(log.contains("Failed: could not open the file")) << log.toStdString();
    EXPECT_DOUBLE_EQ(nwt.HEADTOL, 0.25);
}

TEST_F(SolverPackagesTest, SettingsComeBackFromTheStoredDocument)
{
    {
        // The inner block ends the first package's life before the second is built, so the second
        // can get these values just from the store.
        ZModflowGMGPackage gmg(model.packageParts());
        gmg.ISC = 4;
        gmg.RELAX = 0.7;
        // Set before the settings are stored, because the status is expected to come back with
        // them.
        gmg.setStatus(ZModflowPackage::DataChanged);
        ASSERT_TRUE(gmg.SetBasicSettingsXML());
    }
    ZModflowGMGPackage gmg(model.packageParts());
    EXPECT_EQ(gmg.ISC, 4);
    EXPECT_DOUBLE_EQ(gmg.RELAX, 0.7);
    EXPECT_EQ(gmg.status(), ZModflowPackage::DataChanged);

    // Earlier documents keep WSEED as an integer.
    ZModflowSIPPackage sip(model.packageParts());
    // 0 is not the default, which is 1, so the check at the end covers a second field of the
    // document beside the replaced one.
    sip.IPCALC = 0;
    QByteArray document = sip.settingsDocument();
    const QString realSeed = toBase64Value(0.0);
    // Makes sure that the text to be replaced is there. If it were not, the replacement below
    // would change nothing and the test would say nothing about integers.
    ASSERT_TRUE(document.contains(realSeed.toLatin1()));
    // Puts the encoded integer 3 in place of the encoded real 0.0. WSEED is the one real among
    // SIP's settings that is 0 by default, ACCL being 1 and HCLOSE 0.01, so no other value is hit.
    document.replace(realSeed.toLatin1(), toBase64Value(3).toLatin1());
    ASSERT_TRUE(sip.readSettingsDocument(document));
    EXPECT_DOUBLE_EQ(sip.WSEED, 3.0);
    EXPECT_EQ(sip.IPCALC, 0);
}

TEST_F(SolverPackagesTest, HandMadeFilesImportWriteAndImportEqual)
{
    // The first argument is a null pointer whose type alone matters: it tells the lambda which
    // package class to build, and it is never dereferenced. A failed ASSERT leaves just the
    // lambda, so the remaining cases still run.
    const auto check = [this](auto* tag, const char* text, const auto& values) {
        using Package = std::remove_pointer_t<decltype(tag)>;
        SCOPED_TRACE(text);
        // Set before the package is constructed, since that is when stored settings are loaded.
        // With the former id, a second PCGN or NWT case would start from the values of the first.
        model.m_id = QStringLiteral("hand%1").arg(++m_models);  // every case starts from the defaults
        Package package(model.packageParts());
        ASSERT_TRUE(importText(package, QString::fromLatin1(text))) << importLog.toStdString();
        expectRoundTrip<Package>(package, values);
    };
    check((ZModflowDE4Package*)nullptr, "# DE4\n 200 40 40 12\n 1 1 1.0 1.0E-4 2\n", de4Values);
    check((ZModflowGMGPackage*)nullptr, "1.0E-3 40 1.0E-4 60\n0.7 2 2 0\n1 4 0.9 0.05 2.5\n0.95\n", gmgValues);
    // The two PCGN cases are the short and the full form: ITER_MO 1 ends after the second line,
    // and 5 needs all four.
    check((ZModflowPCGNPackage*)nullptr, "1 40 0.1 1e-4\n0.98 1 0 0\n", pcgnValues);
    check((ZModflowPCGNPackage*)nullptr, "5 40 0.1 1e-4\n0.98 1 0 0\n2 0.8 0.3 0.1 2.5\n1 0.002 3 0.05 -1\n", pcgnValues);
    // Both NWT cases turn backtracking on. This one uses LINMETH 1, whose second line has five
    // values, and the next uses LINMETH 2 with ten values and the word CONTINUE.
    check((ZModflowNWTPackage*)nullptr, "1e-3 10 200 1e-4 1 1 0 SPECIFIED 0.8 1e-4 0.1 0.2 1 30 1.2 0.8\n60 1 4 1e-11 12\n",
          nwtValues);
    check((ZModflowNWTPackage*)nullptr,
          "1e-3 10 200 1e-4 2 1 0 SPECIFIED CONTINUE 0.8 1e-4 0.1 0.2 1 30 1.2 0.8\n2 1 3 2 0 0.001 1 0.01 1e-4 200\n",
          nwtValues);
}

// The engine takes ITMX below 1 as 1 and MXUP, MXLOW, MXBW below 1 as "compute it" (0 here):
// their absolute values would ask it for other, possibly too small, sizes.
TEST_F(SolverPackagesTest, De4SizesBelowOneReadAsTheEngineReadsThem)
{
    model.m_id = QStringLiteral("de4negative");
    ZModflowDE4Package de4(model.packageParts());
    ASSERT_TRUE(importText(de4, QStringLiteral("# DE4\n -3 -5 0 -2\n 1 1 1.0 1.0E-4 2\n"))) << importLog.toStdString();
    // -3 becomes 1 for ITMX, and -5, 0 and -2 become 0 for the three sizes; absolute values would
    // have given 3, 5, 0 and 2.
    EXPECT_EQ(de4Values(de4).mid(0, 4), QStringList({"1", "0", "0", "0"}));
}

// Every SIP file of the engine fixtures, in its free or fixed form, reads as the engine read it
// (the listing's echo), and what is written back reads the same.
TEST_F(SolverPackagesTest, EverySipFixtureImportsAsTheEngineReadIt)
{
    const QDir root(testsupport::fixturesDir() + "/mf2005");
    int fixtures = 0;
    // Each folder is one engine run, and sorting by name gives the same order on each run of the
    // test. Folders without exactly one SIP file are passed over and not counted.
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir dir(root.filePath(name));
        const QStringList sipFiles = dir.entryList({"*.sip"}, QDir::Files);
        if (sipFiles.size() != 1)
            continue;
        SCOPED_TRACE(name.toStdString());
        ++fixtures;
        QFile sipFile(dir.filePath(sipFiles.first()));
        ASSERT_TRUE(sipFile.open(QIODevice::ReadOnly));
        QStringList basicFiles = dir.entryList({"*.ba6", "*.bas"}, QDir::Files);
        // The basic file is needed because it, and not the SIP file, tells whether the model is
        // free-format.
        ASSERT_EQ(basicFiles.size(), 1);
        QFile basic(dir.filePath(basicFiles.first()));
        ASSERT_TRUE(basic.open(QIODevice::ReadOnly));
        QString options;
        // Skips blank lines and comments; options starts empty, so at least one line is read if
        // there is any. The first line left standing is the options line, where the word FREE is
        // looked for.
        while (!basic.atEnd() && (options.isEmpty() || options.startsWith('#')))
            options = QString::fromLatin1(basic.readLine()).trimmed();
        const bool freeFormat = options.toUpper().contains("FREE");

        // Each fixture gets its own id, so a package does not start from the settings the previous
        // fixture stored.
        model.m_id = "sip_" + name;
        ZModflowSIPPackage sip(model.packageParts());
        ASSERT_TRUE(importText(sip, QString::fromLatin1(sipFile.readAll()), freeFormat)) << importLog.toStdString();

        QFile listing(dir.filePath(name + ".lst"));
        ASSERT_TRUE(listing.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(listing.readAll());
        // Returns the first captured group of the listing. A pattern that is not found is reported
        // as a failure and gives an empty string, which then converts to 0.
        const auto echoed = [&text](const QString& pattern) {
            const QRegularExpressionMatch m = QRegularExpression(pattern).match(text);
            EXPECT_TRUE(m.hasMatch()) << pattern.toStdString();
            return m.captured(1);
        };
        EXPECT_EQ(sip.MXITER, echoed(R"(MAXIMUM ITERATIONS ALLOWED FOR CLOSURE =\s+(\d+))").toInt());
        EXPECT_EQ(sip.NPARM, echoed(R"((\d+) ITERATION PARAMETERS)").toInt());
        // The listing prints HCLOSE with few digits, so the tolerance is a ten-thousandth of the
        // value: for 0.01 the two may differ by 0.000001.
        EXPECT_NEAR(sip.HCLOSE, echoed(R"(HEAD CHANGE CRITERION FOR CLOSURE =\s+(\S+))").toDouble(), sip.HCLOSE * 1e-4);
        // The listing echoes a seed just when one was specified, so a match stands for IPCALC 0.
        // Otherwise the engine computes the parameters itself, and the listing must say so.
        const QRegularExpressionMatch seed = QRegularExpression(R"(CALCULATED FROM SPECIFIED WSEED = (\S+))").match(text);
        EXPECT_EQ(sip.IPCALC, seed.hasMatch() ? 0 : 1);
        if (seed.hasMatch())
            EXPECT_NEAR(sip.WSEED, seed.captured(1).toDouble(), 1e-9);
        else
            EXPECT_TRUE(text.contains("CALCULATE ITERATION PARAMETERS FROM MODEL"));
        expectRoundTrip<ZModflowSIPPackage>(sip, sipValues);
    }
    // Without this the test would pass with nothing compared if the fixtures folder were empty or
    // its path wrong.
    EXPECT_GT(fixtures, 0);
}

// The name-file import selects the solver it meets and reads its file through the registered
// package.
TEST_F(SolverPackagesTest, NameFileImportSelectsAndReadsTheSolver)
{
    // No GMG package is built here and no solver is selected: the import has to do both from the
    // GMG entry in the model's list of files.
    const QString path = folder.filePath("model.gmg");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("0.001 100 0.001 20\n0.5 1 1 0\n1 4\n0.9\n");
    file.close();
    model.AddInputFile("GMG", path, "23");
    QString log;
    QTextStream logStream(&log);
    ASSERT_TRUE(model.ImportPackageFiles(&logStream)) << log.toStdString();
    EXPECT_EQ(model.runSettings().SelectedModflowSolver, XEnum::MDT_GMG);
    auto* gmg = model.packageSet().packageAs<ZModflowGMGPackage>(PackageKind::GMG);
    // Stops the test before the pointer is used if the import created no package.
    ASSERT_NE(gmg, nullptr);
    EXPECT_EQ(gmg->MXITER, 20);
    EXPECT_EQ(gmg->ISC, 4);
    EXPECT_DOUBLE_EQ(gmg->RELAX, 0.9);
}

}  // namespace
