// The multi-node well package against the MODFLOW-2005 model that carries it: mnw1's file imports
// to the nodes and wells its listing and file give, is written by our writer and re-imports to the
// same nodes, and the real engine given our file gives the reference heads and budgets.
#include "core/model/ModelTestProject.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/packages/base/FixtureImport.h"
#include "core/packages/mnw1/ZModflowMNW1Package.h"
#include "SubstitutionRuns.h"
#include "support/EngineRun.h"
#include "support/FixtureCopies.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cmath>
#include <optional>

using namespace testsupport;

namespace {

using Node = ZModflowMNW1Cell;

// What a node says to the engine, with its well's name, as compared between import and re-import.
struct NodeRow {
    int index3D;
    double rate, qwval, rw, cwc, loss, hlim, href, minimum, maximum;
    int method, group;
    bool drawdown, rateLimit, percent;
    QString well;
    bool operator==(const NodeRow& o) const
    {
        return index3D == o.index3D && rate == o.rate && qwval == o.qwval && rw == o.rw && cwc == o.cwc && loss == o.loss
               && hlim == o.hlim && href == o.href && minimum == o.minimum && maximum == o.maximum && method == o.method
               && group == o.group && drawdown == o.drawdown && rateLimit == o.rateLimit && percent == o.percent
               && well == o.well;
    }
    std::string text() const
    {
        return QStringLiteral("[%1] Q %2 QWval %3 Rw %4 CWC %5 skin %6 Hlim %7 Href %8 limits %9 %10 method %11 group %12 "
                              "DD %13 limit %14 percent %15 well %16")
            .arg(index3D).arg(rate).arg(qwval).arg(rw).arg(cwc).arg(loss).arg(hlim).arg(href).arg(minimum).arg(maximum)
            .arg(method).arg(group).arg(drawdown).arg(rateLimit).arg(percent).arg(well)
            .toStdString();
    }
};

// Per period the nodes in cell order, or nothing for a period that reuses an earlier one.
QList<std::optional<QList<NodeRow>>> nodesOf(ZModflowData& model)
{
    QList<std::optional<QList<NodeRow>>> periods;
    auto* mnw = model.packageSet().packageAs<ZModflowMNW1Package>(PackageKind::MNW1);
    for (int period = 0; period < model.grid().GetNumberOfStressPeriods(); ++period) {
        if (!mnw || !mnw->PeriodInUse(period)) {
            periods.append(std::nullopt);
            continue;
        }
        bool found = false;
        QList<NodeRow> rows;
        for (const Node& n : mnw->LoadCells(period, found))
            rows.append({n.cellindex3D, n.Q, n.QWval, n.Rw, n.CWC, n.skin, n.Hlim, n.Href,
                         n.UseQCutPercentage ? n.Qfrcmn : n.QfrcmnD, n.UseQCutPercentage ? n.Qfrcmx : n.QfrcmxD,
                         n.CWCMethod, n.Iqwgrp, n.DD, n.IsQLimitOn, n.UseQCutPercentage, n.wellname});
        std::stable_sort(rows.begin(), rows.end(), [](const NodeRow& a, const NodeRow& b) { return a.index3D < b.index3D; });
        periods.append(rows);
    }
    return periods;
}

class MultiNodeWellFixturesTest : public ::testing::Test, protected ModelTestProject
{
protected:
    BasicPackageClasses classes;
};

TEST_F(MultiNodeWellFixturesTest, ImportWriteReimportAndRunTheEngine)
{
    FixtureCopies copies = importFixtureCopies("mnw1", folder.path());
    ASSERT_TRUE(copies.model) << messages.join('\n').toStdString();
    ZModflowData& model = *copies.model;
    auto* mnw = model.packageSet().packageAs<ZModflowMNW1Package>(PackageKind::MNW1);
    ASSERT_NE(mnw, nullptr);

    // "REFERENCE SP = 2", the SKIN loss, 17 nodes in each of the first three periods ("17 MNW
    // WELLS" in the listing), ITMP -1 in the last two.
    EXPECT_EQ(mnw->kspref, 2);
    EXPECT_EQ(mnw->lossType, ZModflowMNW1Package::Skin);
    const auto imported = nodesOf(model);
    ASSERT_EQ(imported.size(), 5);
    for (int period = 0; period < 3; ++period) {
        ASSERT_TRUE(imported.at(period).has_value());
        EXPECT_EQ(imported.at(period)->size(), 17);
    }
    EXPECT_FALSE(imported.at(3).has_value());
    EXPECT_FALSE(imported.at(4).has_value());
    EXPECT_TRUE(readWholeFile(copies.original + "/mnw1.lst").contains("17 MNW WELLS"));

    // Period 3: the site labels, the DEFAULT percent limits, the QCUT rates, Rw -5000.
    bool found = false;
    const QVector<Node> third = mnw->LoadCells(2, found);
    ASSERT_EQ(third.size(), 17);
    const Node& wellA = third.at(0);
    EXPECT_EQ(wellA.wellname, QStringLiteral("Well-A"));
    EXPECT_EQ(third.at(1).wellname, QStringLiteral("Well-A"));
    EXPECT_TRUE(mnw->GetWellByGUID(wellA.WellGUID)->isMultiNode);
    EXPECT_TRUE(wellA.IsQLimitOn && wellA.UseQCutPercentage);
    EXPECT_EQ(wellA.Qfrcmn, 45);
    EXPECT_EQ(wellA.Qfrcmx, 65);
    EXPECT_TRUE(wellA.DD);
    EXPECT_EQ(wellA.Hlim, 50);
    EXPECT_EQ(wellA.Href, 1e16);
    EXPECT_EQ(third.at(3).CWCMethod, Node::UserSpecified);
    EXPECT_EQ(third.at(3).CWC, 5000);
    const Node& cut = third.at(6);
    EXPECT_TRUE(cut.IsQLimitOn);
    EXPECT_FALSE(cut.UseQCutPercentage);
    EXPECT_EQ(cut.QfrcmnD, -15e3);
    EXPECT_EQ(cut.QfrcmxD, -25e3);
    EXPECT_EQ(third.at(15).wellname, QStringLiteral("Simple-C"));
    EXPECT_EQ(third.at(14).CWCMethod, Node::NoWellLoss);  // "2 15 9 -.1003E+06 -1": no Rw

    // Our file in place of the model's reads back to the same nodes (the file's site labels kept).
    ASSERT_TRUE(SubstitutionRuns::writeInPlace(model, *mnw, "mnw1", copies.ours));
    auto again = importFixtureModel(nameFileIn(copies.ours), "again_mnw1", folder.path());
    ASSERT_TRUE(again);
    const auto reread = nodesOf(*again);
    ASSERT_EQ(reread.size(), imported.size());
    for (int period = 0; period < imported.size(); ++period) {
        SCOPED_TRACE(period);
        ASSERT_EQ(reread.at(period).has_value(), imported.at(period).has_value());
        if (!imported.at(period))
            continue;
        ASSERT_EQ(reread.at(period)->size(), imported.at(period)->size());
        for (int i = 0; i < imported.at(period)->size(); ++i) {
            NodeRow expected = imported.at(period)->at(i);
            const NodeRow& read = reread.at(period)->at(i);
            // What the file says otherwise to the same effect: a node without a head limit has
            // the engine's +-1E26, one without a group its place in its well, one without a
            // radius no skin, and an idle node of a limited well the rate 1E-20 that signs it.
            if (expected.hlim == 0 && std::abs(read.hlim) == 1e26)
                expected.hlim = read.hlim;
            if (expected.group <= 0)
                expected.group = read.group;
            if (expected.method != Node::FromRadius)
                expected.loss = read.loss;
            if (expected.rate == 0 && std::abs(read.rate) == 1e-20)
                expected.rate = read.rate;
            EXPECT_TRUE(read == expected) << "node " << i << "\n read " << read.text() << "\n expected "
                                          << expected.text();
        }
    }

    SubstitutionRuns runs;
    ASSERT_TRUE(runs.add("mnw1", copies.original, copies.ours));
    if (!runs.runAndCompare())
        GTEST_SKIP() << missingEngineMessage("mf2005").toStdString();
    EXPECT_GE(runs.comparedHeadFiles(), 1);
    double inflow = -1, outflow = -1;
    for (const BudgetEntry& entry : listingBudgets(copies.ours + "/mnw1.lst")) {
        if (entry.label == "step 15 period 1 | RATES IN | MNW")
            inflow = entry.value;
        if (entry.label == "step 15 period 1 | RATES OUT | MNW")
            outflow = entry.value;
    }
    EXPECT_NEAR(inflow, 20080.4980, 1e-4);
    EXPECT_NEAR(outflow, 20080.4980, 1e-4);
}

// A drawdown limit whose node gives no Href refers to the head at the start: the first node of
// period 2 stripped of its Href and group (which is its own place, 1, either way) reads the
// same to the engine, and our file, written from the import, runs to the same heads.
TEST_F(MultiNodeWellFixturesTest, ADrawdownLimitWithoutHrefKeepsTheStartingHead)
{
    FixtureCopies copies;
    copies.original = folder.filePath("nohref/original");
    copies.ours = folder.filePath("nohref/ours");
    ASSERT_TRUE(copyFixtureFolder("mf2005/mnw1", copies.original) && copyFixtureFolder("mf2005/mnw1", copies.ours));
    QString text = QString::fromLatin1(readWholeFile(copies.original + "/mnw1.mnw"));
    const QString given = "DD 50   1.e16   1";
    const int at = text.indexOf(given);
    ASSERT_GE(at, 0);
    text.replace(at, given.size(), "DD 50");
    ASSERT_TRUE(writeWholeFile(copies.original + "/mnw1.mnw", text.toLatin1()));
    copies.model = importFixtureModel(nameFileIn(copies.original), "m_nohref", folder.path());
    ASSERT_TRUE(copies.model) << messages.join('\n').toStdString();
    auto* mnw = copies.model->packageSet().packageAs<ZModflowMNW1Package>(PackageKind::MNW1);
    ASSERT_NE(mnw, nullptr);
    bool found = false;
    const QVector<Node> second = mnw->LoadCells(1, found);
    ASSERT_FALSE(second.isEmpty());
    EXPECT_TRUE(second.at(0).DD);
    EXPECT_EQ(second.at(0).Href, Node::kNoHref);

    ASSERT_TRUE(SubstitutionRuns::writeInPlace(*copies.model, *mnw, "mnw1", copies.ours));
    SubstitutionRuns runs;
    ASSERT_TRUE(runs.add("mnw1", copies.original, copies.ours));
    if (!runs.runAndCompare())
        GTEST_SKIP() << missingEngineMessage("mf2005").toStdString();
    EXPECT_GE(runs.comparedHeadFiles(), 1);
    // The heads do not reach the limit here; the listing shows the limit the engine took (Hlim
    // 129.8 from the starting head 179.8; with an Href of 0 it would be -50).
    const QRegularExpression firstNode(QStringLiteral("^\\s+1\\s+1\\s+3\\s+3-0\\.2000E\\+05 .*$"),
                                       QRegularExpression::MultilineOption);
    const QRegularExpressionMatch original =
        firstNode.match(QString::fromLatin1(readWholeFile(copies.original + "/mnw1.lst")));
    const QRegularExpressionMatch ours = firstNode.match(QString::fromLatin1(readWholeFile(copies.ours + "/mnw1.lst")));
    ASSERT_TRUE(original.hasMatch() && ours.hasMatch());
    EXPECT_TRUE(original.captured(0).contains("129.8")) << original.captured(0).toStdString();
    EXPECT_EQ(ours.captured(0), original.captured(0));
}

}  // namespace
