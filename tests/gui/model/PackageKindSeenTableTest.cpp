// The interface's package-kind table against the model's: every kind the model imports into a
// tree item or edits as a list is offered once in "Packages", the "Solvers" are the model's
// solvers, and the sub-menus' places, texts and captions stay unambiguous (a kind entered twice
// or a shared caption would leave one entry or tree item standing for another without anyone
// noticing).
#include "core/model/ModflowRunSettings.h"
#include "gui/model/PackageKindSeenTable.h"
#include "core/model/PackageKindTable.h"

#include <gtest/gtest.h>

#include <QSet>

#include <set>

namespace {

using Kind = PackageKind;
using Info = PackageKindInfo;

QList<Kind> allKinds()
{
    return PackageKindTable::kindsWhere([](const Info&) { return true; });
}

std::string nameOf(Kind kind)
{
    return std::to_string(int(kind)) + " " + PackageKindTable::info(kind).defaultFileName.toStdString();
}

// A sub-menu's kinds: each once, numbered from 1 in their order, each entry with a text of its own.
void expectSubMenu(const QList<Kind>& kinds)
{
    std::set<Kind> seen;
    QSet<QString> texts;
    for (int i = 0; i < kinds.size(); ++i) {
        const Kind kind = kinds.at(i);
        const PackageKindSeen& row = PackageKindSeenTable::of(kind);
        EXPECT_EQ(seen.count(kind), 0u) << nameOf(kind) << " has two entries";
        seen.insert(kind);
        EXPECT_EQ(row.menuPlace, i + 1) << nameOf(kind);
        EXPECT_FALSE(row.menuText.isEmpty()) << nameOf(kind);
        EXPECT_FALSE(texts.contains(row.menuText)) << row.menuText.toStdString();
        texts << row.menuText;
    }
}

TEST(PackageKindSeenTableTest, PackagesMenuOffersEachTreeKindOnceWithItsTipAndCaption)
{
    const QList<Kind> packages = PackageKindSeenTable::packagesMenu();
    ASSERT_FALSE(packages.isEmpty());
    expectSubMenu(packages);
    QSet<QString> captions;
    for (Kind kind : packages) {
        const PackageKindSeen& row = PackageKindSeenTable::of(kind);
        EXPECT_FALSE(PackageKindTable::info(kind).solver) << nameOf(kind);
        EXPECT_FALSE(row.menuTip.isEmpty()) << nameOf(kind) << ": the status bar shows the tip";
        EXPECT_FALSE(captions.contains(row.treeCaption)) << row.treeCaption.toStdString();
        captions << row.treeCaption;
    }
    for (Kind kind : allKinds()) {
        const Info& info = PackageKindTable::info(kind);
        EXPECT_EQ(PackageKindSeenTable::hasTreeItem(kind), packages.contains(kind)) << nameOf(kind);
        // An imported package gets a tree item, and a list package is edited from its entry.
        if (info.treePlace > 0 || !info.cellsEntryName.isEmpty()) {
            EXPECT_TRUE(packages.contains(kind)) << nameOf(kind);
        }
    }
}

TEST(PackageKindSeenTableTest, SolversMenuOffersExactlyTheModelsSolvers)
{
    const QList<Kind> solvers = PackageKindSeenTable::solversMenu();
    expectSubMenu(solvers);
    const QList<Kind> modelSolvers = PackageKindTable::kindsWhere([](const Info& info) { return info.solver; });
    ASSERT_FALSE(modelSolvers.isEmpty());
    EXPECT_EQ(std::set<Kind>(solvers.begin(), solvers.end()), std::set<Kind>(modelSolvers.begin(), modelSolvers.end()));
    for (Kind kind : solvers) {
        EXPECT_FALSE(PackageKindSeenTable::hasTreeItem(kind)) << nameOf(kind);
        EXPECT_TRUE(PackageKindSeenTable::of(kind).menuTip.isEmpty()) << nameOf(kind);
    }
}

// A kind outside both sub-menus has an empty row: nothing of it is shown or set up.
// The flow choice lists each internal flow package once, at the place of its PrimaryFlowPackage
// number: a choice out of order would give the model another flow package than the one picked.
TEST(PackageKindSeenTableTest, FlowChoicesStandInTheOrderOfTheModelsFlowNumbers)
{
    using Flow = ModflowRunSettings;
    const QStringList choices = PackageKindSeenTable::flowChoices();
    ASSERT_EQ(choices.size(), PackageKindTable::flowPackageKinds().size());
    EXPECT_EQ(choices.value(Flow::LpfFlowPackage), "Layer-Property Flow (LPF)");
    EXPECT_EQ(choices.value(Flow::BcfFlowPackage), "Block-Centered Flow (BCF)");
    EXPECT_EQ(choices.value(Flow::UpwFlowPackage), "Upstream Weighting (UPW)");
}

TEST(PackageKindSeenTableTest, KindsOutsideTheMenusShowNothing)
{
    const QList<Kind> offered = PackageKindSeenTable::packagesMenu() + PackageKindSeenTable::solversMenu();
    int outside = 0;
    for (Kind kind : allKinds()) {
        if (offered.contains(kind))
            continue;
        ++outside;
        const PackageKindSeen& row = PackageKindSeenTable::of(kind);
        EXPECT_TRUE(row.menuText.isEmpty() && row.menuTip.isEmpty() && row.treeCaption.isEmpty()) << nameOf(kind);
        EXPECT_EQ(row.menuPlace, 0) << nameOf(kind);
    }
    EXPECT_GT(outside, 0) << "the basic, flow, output-control and gage kinds have no entry";
}

// The result maps offer the flow terms of boundary kinds only; a kind's terms stand side by side
// (it is listed once), and no two terms share a caption or a result map.
TEST(PackageKindSeenTableTest, FlowTermsAreTheBoundaryKindsEachWithItsOwnResultMap)
{
    const QList<Kind> termKinds = PackageKindSeenTable::flowTermKinds();
    std::set<Kind> distinct(termKinds.begin(), termKinds.end());
    EXPECT_EQ(int(distinct.size()), termKinds.size()) << "a kind's terms side by side";
    QSet<QString> captions;
    QSet<int> ids;
    for (Kind kind : allKinds()) {
        const QList<PackageKindSeen::FlowTerm>& terms = PackageKindSeenTable::of(kind).flowTerms;
        EXPECT_EQ(terms.isEmpty(), !termKinds.contains(kind)) << nameOf(kind);
        if (!terms.isEmpty()) {
            EXPECT_TRUE(PackageKindTable::info(kind).boundary) << nameOf(kind);
        }
        for (const PackageKindSeen::FlowTerm& term : terms) {
            EXPECT_TRUE(term.caption.endsWith(" (Cell-by-Cell Flow)")) << term.caption.toStdString();
            EXPECT_FALSE(captions.contains(term.caption)) << term.caption.toStdString();
            EXPECT_FALSE(ids.contains(term.resultId)) << term.resultId;
            captions.insert(term.caption);
            ids.insert(term.resultId);
        }
    }
    EXPECT_EQ(PackageKindSeenTable::of(Kind::STR).flowTerms.size(), 2) << "leakage and flow out";
}

}  // namespace
