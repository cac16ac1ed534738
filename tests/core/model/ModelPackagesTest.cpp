/*
 * Checks how a model's package set follows its run settings. A test sets the flow package number
 * and the solver in runSettings(), calls CreateRequiredPackages() or a narrower step such as
 * FitSolverToFlowPackage(), and reads the outcome from packageSet(): which kinds exist, which are
 * excluded from the build and in what order they are listed. Other tests build packages by hand on
 * model.packageParts(), which is enough to enter them in the set, and then check removal, lookup
 * and change marks. Models are local to their test, while the table of package factories is static
 * and shared between them.
 */
#include "core/model/LeastPackage.h"
#include "core/model/ModelTestProject.h"
#include "core/app/XEnum.h"
#include "core/formats/NameFileEntries.h"
#include "support/TestSupport.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Kind = PackageKind;

// Least packages for the flow packages, OC, GAGE and every solver.
class ModelPackagesTest : public ::testing::Test, protected ModelTestProject
{
protected:
    // Tests compare these names with those of packages the model makes itself: the sorting test
    // expects four of them (GAGE, LPF, OC, PCG), and the removal test knows a newly made GAGE
    // package by its name. Changing a name here means changing those expectations.
    LeastPackageKinds kinds{{
        {Kind::LPF, "Layer-Property Flow (LPF)"},
        {Kind::BCF, "Block-Centered Flow (BCF)"},
        {Kind::UPW, "Upstream Weighting (UPW)"},
        {Kind::OC, "Output Control (OC)"},
        {Kind::GAGE, "Gage (GAGE)"},
        {Kind::DE4, "Direct Solver (DE4)"},
        {Kind::GMG, "Geometric Multigrid Solver (GMG)"},
        {Kind::PCG, "Preconditioned Conjugate-Gradient (PCG)"},
        {Kind::PCGN, "Preconditioned Conjugate Gradient Solver with Improved Nonlinear Control (PCGN)"},
        {Kind::SIP, "Strongly Implicit Procedure (SIP)"},
        {Kind::NWT, "Newton Solver (NWT)"},
    }};
};

// Keeps the order of the list, so comparing the result with a literal list checks the sorting as
// well as the membership.
QStringList displayNames(const QList<ZModflowPackage*>& packages)
{
    QStringList names;
    for (const ZModflowPackage* package : packages)
        names << package->m_qsDisplayName;
    return names;
}

}  // namespace

// One model goes through four flow package values in turn, and each block starts from the packages
// the block before left behind. Reordering the blocks changes what they have to expect.
TEST_F(ModelPackagesTest, FlowPackageDecidesTheSolverAndWhichFlowPackageIsBuilt)
{
    ZModflowData model;
    // The expectations below fix the numbers: 0 is LPF, 1 is BCF and 2 is UPW. UPW together with
    // PCG is a pair the model must not keep, so the solver becomes NWT.
    model.runSettings().PrimaryFlowPackage = 2;
    model.runSettings().SelectedModflowSolver = XEnum::MDT_PCG;
    model.CreateRequiredPackages();
    EXPECT_EQ(model.runSettings().SelectedModflowSolver, XEnum::MDT_NWT);
    // Held for the identity check after the switch to LPF: the set must then still contain this
    // very object, not a new one of the same kind.
    ZModflowPackage* nwt = model.packageSet().typedPackage(Kind::NWT);
    ASSERT_NE(nwt, nullptr);
    ASSERT_NE(model.packageSet().typedPackage(PackageKind::UPW), nullptr);
    EXPECT_FALSE(model.packageSet().typedPackage(PackageKind::UPW)->isExcludedFromBuild());
    EXPECT_EQ(model.packageSet().typedPackage(PackageKind::LPF), nullptr) << "only the used flow package is made";
    EXPECT_EQ(model.packageSet().typedPackage(Kind::PCG), nullptr);

    // Leaving UPW adds LPF and PCG but deletes nothing. The UPW package stays in the set and is
    // merely excluded from the build.
    model.runSettings().PrimaryFlowPackage = 0;
    model.CreateRequiredPackages();
    EXPECT_EQ(model.runSettings().SelectedModflowSolver, XEnum::MDT_PCG);
    EXPECT_EQ(model.packageSet().typedPackage(Kind::NWT), nwt) << "the NWT package stays";
    EXPECT_TRUE(model.packageSet().packages.contains(nwt));
    ASSERT_NE(model.packageSet().typedPackage(Kind::PCG), nullptr);
    ASSERT_NE(model.packageSet().typedPackage(PackageKind::LPF), nullptr);
    EXPECT_FALSE(model.packageSet().typedPackage(PackageKind::LPF)->isExcludedFromBuild());
    EXPECT_TRUE(model.packageSet().typedPackage(PackageKind::UPW)->isExcludedFromBuild());

    model.runSettings().PrimaryFlowPackage = 1;
    // The block before left PCG selected. Without setting NWT again, the check for PCG would pass
    // even if no fitting took place.
    model.runSettings().SelectedModflowSolver = XEnum::MDT_NWT;
    model.CreateRequiredPackages();
    EXPECT_EQ(model.runSettings().SelectedModflowSolver, XEnum::MDT_PCG);
    ASSERT_NE(model.packageSet().typedPackage(PackageKind::BCF), nullptr);
    EXPECT_FALSE(model.packageSet().typedPackage(PackageKind::BCF)->isExcludedFromBuild());
    EXPECT_TRUE(model.packageSet().typedPackage(PackageKind::LPF)->isExcludedFromBuild());
    EXPECT_TRUE(model.packageSet().typedPackage(PackageKind::UPW)->isExcludedFromBuild());

    // Another value touches no flow package and leaves the solver alone.
    model.runSettings().PrimaryFlowPackage = 3;
    model.runSettings().SelectedModflowSolver = XEnum::MDT_NWT;
    // With value 3 this call lets NWT stand, whereas a direct FitSolverToFlowPackage() turns it
    // into PCG, as the row 3, NWT, PCG of the next test shows. The exclusion flags remain as value
    // 1 left them: BCF in, LPF out.
    model.CreateRequiredPackages();
    EXPECT_EQ(model.runSettings().SelectedModflowSolver, XEnum::MDT_NWT);
    EXPECT_FALSE(model.packageSet().typedPackage(PackageKind::BCF)->isExcludedFromBuild());
    EXPECT_TRUE(model.packageSet().typedPackage(PackageKind::LPF)->isExcludedFromBuild());
}

// The menu's refresh fits the solver to the flow package through the model's own step: any flow
// package but UPW turns an NWT selection into PCG (a value outside 0 to 2 as well), and the
// fitting alone makes no package but NWT.
TEST_F(ModelPackagesTest, FittingTheSolverFollowsTheFlowPackage)
{
    struct Case {
        int flowPackage;
        int selected;
        int fitted;
    };
    // With UPW even SIP gives way to NWT, with LPF a GMG selection stands, and a selection of 0
    // passes through unchanged.
    const Case cases[] = {
        {2, XEnum::MDT_PCG, XEnum::MDT_NWT}, {2, XEnum::MDT_SIP, XEnum::MDT_NWT}, {0, XEnum::MDT_NWT, XEnum::MDT_PCG},
        {1, XEnum::MDT_NWT, XEnum::MDT_PCG}, {3, XEnum::MDT_NWT, XEnum::MDT_PCG}, {0, XEnum::MDT_GMG, XEnum::MDT_GMG},
        {1, 0, 0},
    };
    for (const Case& c : cases) {
        // A new model for each row, because the counts below start from an empty set; a shared
        // model would carry over the solvers of earlier rows.
        ZModflowData model;
        model.runSettings().PrimaryFlowPackage = c.flowPackage;
        model.runSettings().SelectedModflowSolver = c.selected;
        model.FitSolverToFlowPackage();
        EXPECT_EQ(model.runSettings().SelectedModflowSolver, c.fitted) << c.flowPackage << " " << c.selected;
        // Row 2, PCG ends at NWT and has one package already; row 0, NWT ends at PCG and still has
        // none.
        EXPECT_EQ(model.packageSet().packages.size(), c.fitted == XEnum::MDT_NWT ? 1 : 0) << c.flowPackage << " " << c.selected;
        // Must not add a second NWT package: row 2, SIP has one package before and after this
        // call, while row 0, GMG goes from none to one.
        model.CreateSelectedSolver();
        // Output argument of kindOfType(); its starting value has no meaning and is read only when
        // the call returns true.
        Kind kind = Kind::Basic;
        const bool solver = PackageKindTable::kindOfType(c.fitted, kind);
        EXPECT_EQ(model.packageSet().packages.size(), solver ? 1 : 0) << c.flowPackage << " " << c.selected;
        if (solver) {
            EXPECT_NE(model.packageSet().typedPackage(kind), nullptr) << c.fitted;
        }
    }
}

TEST_F(ModelPackagesTest, TheSelectedSolverIsMadeAndOtherSolversStay)
{
    const std::pair<int, Kind> solvers[] = {
        {XEnum::MDT_DE4, Kind::DE4}, {XEnum::MDT_GMG, Kind::GMG}, {XEnum::MDT_PCG, Kind::PCG},
        {XEnum::MDT_PCGN, Kind::PCGN}, {XEnum::MDT_SIP, Kind::SIP}, {XEnum::MDT_NWT, Kind::NWT},
    };
    ZModflowData model;
    model.runSettings().PrimaryFlowPackage = 3;  // the solver is taken as it is
    // The solvers are selected one after another on the same model, so packages from earlier
    // rounds are present when a later one is made.
    for (const auto& [number, kind] : solvers) {
        model.runSettings().SelectedModflowSolver = number;
        model.CreateRequiredPackages();
        ASSERT_NE(model.packageSet().typedPackage(kind), nullptr) << number;
        EXPECT_EQ(model.packageSet().typedPackage(kind)->m_Type, number);
    }
    // Has to run after the last selection: only then does it show that DE4, for example, has
    // survived the making of the five solvers after it.
    for (const auto& solver : solvers)
        EXPECT_NE(model.packageSet().typedPackage(solver.second), nullptr) << "solver " << solver.first << " stays";
    // Includes the packages made besides the solvers, so an extra package of whatever kind would
    // show up in the comparison below.
    const int count = model.packageSet().packages.size();
    model.runSettings().SelectedModflowSolver = 4010;
    model.CreateRequiredPackages();
    EXPECT_EQ(model.packageSet().packages.size(), count) << "no package for an unknown solver";
}

TEST_F(ModelPackagesTest, PackagesAreSortedByDisplayName)
{
    ZModflowData model;
    auto* well = new LeastPackage(model.packageParts(), Kind::WEL, "aquifer wells");  // lower case: after upper case
    auto* chd = new LeastPackage(model.packageParts(), Kind::CHD, "Time-Variant Specified-Head (CHD)");
    model.CreateRequiredPackages();
    ASSERT_NE(model.grid().discretization, nullptr);
    // The order goes by character code and not by alphabet: "a" (97) comes after "T" (84). As the
    // run settings are untouched, the list also fixes the defaults, LPF with PCG.
    EXPECT_EQ(displayNames(model.packageSet().packages),
              (QStringList{"Discretization (DIS)", "Gage (GAGE)", "Layer-Property Flow (LPF)", "Output Control (OC)",
                           "Preconditioned Conjugate-Gradient (PCG)", "Time-Variant Specified-Head (CHD)",
                           "aquifer wells"}));
    EXPECT_EQ(model.packageSet().typedPackage(PackageKind::WEL), well);
    EXPECT_EQ(model.packageSet().typedPackage(PackageKind::CHD), chd);
}

TEST_F(ModelPackagesTest, AfterRemovalNoTypedPackageIsLeftAndTheRequiredOnesComeBack)
{
    ZModflowData model;
    // The cast relies on the kinds being numbered from 0 to kCount - 1 without gaps. The pointers
    // are not kept because the model owns the packages.
    for (int i = 0; i < PackageKindTable::kCount; ++i)
        new LeastPackage(model.packageParts(), Kind(i), QStringLiteral("kind %1").arg(i));
    new ZModflowDiscretization(model.packageParts());
    // Points at a live package, so that the null expected after RemoveModel() proves it was
    // cleared and not merely never set.
    model.packageSet().editingData = model.packageSet().typedPackage(PackageKind::WEL);
    for (int i = 0; i < PackageKindTable::kCount; ++i)
        ASSERT_NE(model.packageSet().typedPackage(Kind(i)), nullptr) << i;

    model.RemoveModel();
    for (int i = 0; i < PackageKindTable::kCount; ++i)
        EXPECT_EQ(model.packageSet().typedPackage(Kind(i)), nullptr) << i;
    EXPECT_EQ(model.grid().discretization, nullptr);
    EXPECT_EQ(model.packageSet().editingData, nullptr);
    EXPECT_TRUE(model.packageSet().packages.isEmpty());

    model.CreateRequiredPackages();
    ZModflowPackage* gage = model.packageSet().typedPackage(PackageKind::GAGE);
    ASSERT_NE(gage, nullptr);
    // The package made in the loop above was called "kind" and its number, so this name shows that
    // the old object was not brought back.
    EXPECT_EQ(gage->m_qsDisplayName, "Gage (GAGE)") << "a new GAGE package from the factory";
    EXPECT_TRUE(model.packageSet().packages.contains(gage));
    EXPECT_NE(model.grid().discretization, nullptr);
}

TEST_F(ModelPackagesTest, ADeletedPackageLeavesTheModel)
{
    ZModflowData model;
    auto* lpf = new LeastPackage(model.packageParts(), Kind::LPF, "LPF");
    auto* other = new LeastPackage(model.packageParts(), Kind::RIV, "RIV");
    model.packageSet().editingData = lpf;
    // No call to the set follows, so the deletion itself has to take the package out of the list,
    // its typed slot and editingData.
    delete lpf;
    EXPECT_EQ(model.packageSet().typedPackage(PackageKind::LPF), nullptr);
    EXPECT_EQ(model.packageSet().editingData, nullptr);
    EXPECT_EQ(model.packageSet().packages, QList<ZModflowPackage*>{other});
}

TEST_F(ModelPackagesTest, TypedGettersTestTheClassOfThePackage)
{
    ZModflowData model;
    auto* lpf = new LeastPackage(model.packageParts(), Kind::LPF, "LPF");
    // The constructor has already registered lpf under LPF; this enters the same object a second
    // time, under WEL. The getter for WEL must answer null instead of handing out an LPF package,
    // and the list must not gain a duplicate.
    model.packageSet().registerPackage(Kind::WEL, lpf);  // a pointer of the wrong kind
    EXPECT_EQ(model.packageSet().typedPackage(PackageKind::WEL), nullptr);
    EXPECT_EQ(model.packageSet().typedPackage(PackageKind::LPF), lpf);
    EXPECT_EQ(model.packageSet().packageAs<LeastPackage>(Kind::LPF), lpf);
    EXPECT_EQ(model.packageSet().packages.count(lpf), 1) << "registered once";
}

TEST_F(ModelPackagesTest, SolversAndOutputControlAreMadeOnFirstUseOnly)
{
    ZModflowData model;
    ZModflowPackage* oc = model.packageCreatedOnUse(PackageKind::OC);
    ASSERT_NE(oc, nullptr);
    EXPECT_EQ(model.packageCreatedOnUse(PackageKind::OC), oc);
    // Whichever of the two calls runs first makes the package and the other gets the same one,
    // hence two packages in all: OC and PCG.
    EXPECT_EQ(model.packageCreatedOnUse(PackageKind::PCG), model.packageCreatedOnUse(PackageKind::PCG));
    EXPECT_EQ(model.packageSet().packages.size(), 2);
    EXPECT_EQ(model.packageSet().typedPackage(PackageKind::Basic), nullptr) << "typed getters never create";
    EXPECT_EQ(model.packageSet().typedPackage(PackageKind::Wetting), nullptr);

    // An empty factory leaves OC without a way to be built. A second model is needed to see this,
    // since the first already holds its OC package.
    PackageKindTable::registerFactory(Kind::OC, {});
    ZModflowData bare;
    EXPECT_EQ(bare.packageCreatedOnUse(PackageKind::OC), nullptr) << "a kind without a class";
    EXPECT_TRUE(bare.packageSet().packages.isEmpty());
}

TEST_F(ModelPackagesTest, PackagesAreFoundByTheirExactKey)
{
    ZModflowData model;
    auto* first = new LeastPackage(model.packageParts(), Kind::RIV, "first");
    auto* second = new LeastPackage(model.packageParts(), Kind::DRN, "second");
    auto* third = new LeastPackage(model.packageParts(), Kind::GHB, "third");
    // Two packages share the key "{abc}". The expected one precedes the other both in creation and
    // by name, so the first match wins. The key "{ab}" is a prefix of the shared one and must not
    // match it.
    first->m_id = "{ab}";
    second->m_id = "{abc}";
    third->m_id = "{abc}";
    EXPECT_EQ(model.packageSet().GetPackageByKey("{abc}"), second);
    EXPECT_EQ(model.packageSet().GetPackageByKey("{ab}"), first);
    EXPECT_EQ(model.packageSet().GetPackageByKey("{a"), nullptr);
    EXPECT_EQ(model.packageSet().GetPackageByKey("{ABC}"), nullptr);
}

TEST_F(ModelPackagesTest, NameFileEntriesAreFoundByTheirUnitNumber)
{
    ZModflowData model;
    // Units arrive as text: " 012 " has to be trimmed and read as decimal 12, not as octal 10. A
    // failed QString conversion yields 0, so "x12" would answer for unit 0 if failure were not
    // told apart.
    model.AddInputFile("DIS", "/m/a.dis", "11");
    model.AddInputFile("BAS6", "/m/a.bas", " 012 ");
    model.AddInputFile("DATA", "/m/b.dat", "x12");
    EXPECT_EQ(model.GetInputFileNameByUnit(11), "/m/a.dis");
    EXPECT_EQ(model.GetInputFileNameByUnit(12), "/m/a.bas");
    EXPECT_EQ(model.GetInputFileNameByUnit(0), "") << "a unit that is no number is no unit 0";
    EXPECT_EQ(model.GetInputFileNameByUnit(13), "");
}

// Outputs of a run to come are no files yet: the name file gives their names as written.
TEST_F(ModelPackagesTest, TheNameFileGivesTheFileOfAUnitAsWritten)
{
    const QString nameFile = folder.filePath("m.nam");
    // The commented line mentions unit 45 ahead of the real entry and must be skipped. The entries
    // also cover a backslash that becomes a slash, a trailing option that is dropped, commas as
    // separators, a leading zero and a quoted name; upper and lower case are kept.
    ASSERT_TRUE(testsupport::writeWholeFile(nameFile, "LIST 7 m.lst\n# DATA 45 comment.txt\nDATA  45 Out\\Well-A.TXT REPLACE\n"
                                                      "DATA,046,\"Two.Dat\"\n"));
    EXPECT_EQ(NameFileEntries::fileNameOfUnit(nameFile, 45), "Out/Well-A.TXT");
    EXPECT_EQ(NameFileEntries::fileNameOfUnit(nameFile, 46), "Two.Dat");
    EXPECT_EQ(NameFileEntries::fileNameOfUnit(nameFile, 7), "m.lst");
    EXPECT_EQ(NameFileEntries::fileNameOfUnit(nameFile, 8), "");
    // A name file that does not exist gives an empty name, just like an unknown unit.
    EXPECT_EQ(NameFileEntries::fileNameOfUnit(folder.filePath("none.nam"), 7), "");
}

// An edit of a package's own data marks that package's file as changed (the lake's and the
// stream's also the gage file); packages whose data was not edited keep their status.
TEST_F(ModelPackagesTest, AnEditOfAPackagesDataMarksItsFileAndTheLakesTheGageFile)
{
    ZModflowData model;
    auto* gage = new LeastPackage(model.packageParts(), Kind::GAGE, "GAGE");
    auto* lake = new LeastPackage(model.packageParts(), Kind::LAK, "LAK");
    auto* wells = new LeastPackage(model.packageParts(), Kind::WEL, "WEL");
    auto* barrier = new LeastPackage(model.packageParts(), Kind::HFB, "HFB");
    // Reads the list anew at each call and returns names in list order, which is why GAGE is
    // expected before LAK.
    const auto changed = [&] {
        QStringList names;
        for (const ZModflowPackage* package : model.packageSet().packages)
            if (package->status() == ZModflowPackage::DataChanged)
                names << package->m_qsDisplayName;
        return names;
    };
    // Clears the marks between steps; otherwise the WEL mark of the first step would still be
    // reported in the lake step.
    const auto reset = [&] {
        for (ZModflowPackage* package : {gage, lake, wells, barrier})
            package->setStatus(ZModflowPackage::FileBuilt);
    };
    reset();
    model.MarkPackagesModified(XEnum::MDT_WEL);
    EXPECT_EQ(changed(), QStringList{"WEL"});
    reset();
    model.MarkPackagesModified(XEnum::MDT_LAK);
    EXPECT_EQ(changed(), QStringList({"GAGE", "LAK"}));
    reset();
    model.MarkPackagesModified(XEnum::MDT_HFB);
    EXPECT_EQ(changed(), QStringList{"HFB"});
}
