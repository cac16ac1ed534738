// The stage and streamflow charts of fixtures run by MODFLOW-2005 through the window, as a new
// user meets them: opened (and closed with OK) before the point is observed and linked to a gage,
// they say that no point is linked; once the point is the gage's observation point and the model
// has run, they plot the engine's gage values on axes that show them.
#include "gui/model/ImportedModelProject.h"
#include "gui/charts/ChartFromMenu.h"
#include "gui/runs/RunSupport.h"

#include "gui/model/ModelSelection.h"
#include "gui/shell/Mainform.h"
#include "gui/charts/ChartDialog.h"
#include "gui/charts/XCustomPlot.h"
#include "core/streams/ZModflowSFR2Cell.h"
#include "gui/menus/ModelMenu.h"
#include "gui/menus/ModflowMenu.h"
#include "core/observations/ZObservation.h"
#include "core/packages/lak/ZModflowLAKPackage.h"
#include "support/SmallStreamSegment.h"
#include "core/packages/sfr2/ZModflowSFR2Package.h"
#include "gui/runs/ModflowRunDialog.h"
#include "support/EngineRun.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

class GageChartRunTest : public ImportedModelProject
{
protected:
    void SetUp() override
    {
        GV_SKIP_WITHOUT_ENGINE("mf2005");
        ImportedModelProject::SetUp();
        appData.engines.modflow2005 = testsupport::enginePath("mf2005");
    }
    void TearDown() override
    {
        if (window)
            ImportedModelProject::TearDown();
    }

    // The fixture in the window with one observation point, not yet observed.
    ObservationPoint* importWithPoint(const QString& fixture)
    {
        if (!importFixture(fixture))
            return nullptr;
        set = ZObservation::ofModel(model());
        if (!set)
            return nullptr;
        ObservationPoint p;
        p.name = p.label = QStringLiteral("Gaged");
        p.Layer = 0;
        p.mercator = model()->grid().discretization->GetPointInCell(1, 1, 0.5, 0.5);
        set->points.insert(p.id, p);
        selection().setActiveModel(modelItem);
        menu()->updateMenu(modelItem);
        return &set->points[p.id];
    }
    // Observed values of a kind at the point, as the observation editor stores them.
    void observe(const QString& pointId, int type, const QList<QPair<double, double>>& observed)
    {
        QList<TimeValue> series;
        for (const auto& entry : observed) {
            TimeValue v;
            v.elapsedTime = entry.first;
            v.observedValue = entry.second;
            series << v;
        }
        ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(model(), ZObservation::typeKey(type), series, pointId, QString()));
    }
    ModflowMenu* menu() const { return window->modelMenu()->modflowMenu(); }

    // Runs the model from the MODFLOW menu, every input file rebuilt in the pre-run dialog.
    bool runFromMenu()
    {
        if (!menu()->runAction->isEnabled())
            return false;
        QTimer clicker;
        QObject::connect(&clicker, &QTimer::timeout, [&clicker] {
            if (auto* dialog = qobject_cast<ModflowRunDialog*>(QApplication::activeModalWidget())) {
                clicker.stop();
                dialog->RebuildInputFilesSlot();
                dialog->pbRun->click();
            }
        });
        clicker.start(20);
        QSignalSpy states(modelItem, &XModflowItem::RunStateChanged);
        menu()->runAction->trigger();
        QDeadlineTimer deadline(120000);
        while ((states.count() < 2 || modelItem->IsRunning()) && !deadline.hasExpired())
            states.wait(200);
        return states.count() >= 2 && !modelItem->IsRunning()
               && modelItem->lastRunOutcome() == EngineProcess::Outcome::Normal;
    }

    void expectNotice(QAction* entry, const char* notice)
    {
        whileChartOpen(entry, [&](ChartDialog& chart) {
            ASSERT_NE(chart.noticeText, nullptr);
            EXPECT_TRUE(chart.noticeText->visible());
            EXPECT_TRUE(chart.noticeText->text().startsWith(notice)) << chart.noticeText->text().toStdString();
        });
    }

    // The calculated graph of the point on axes that hold its first and last values; the first
    // value comes back.
    double expectPlotted(QAction* entry, const QString& pointId)
    {
        double firstValue = 0.0;
        whileChartOpen(entry, [&](ChartDialog& chart) {
            EXPECT_TRUE(!chart.noticeText || !chart.noticeText->visible());
            QCPGraph* calculated = chart.graphs.value(pointId + "_Calculated");
            ASSERT_NE(calculated, nullptr);
            ASSERT_GT(calculated->dataCount(), 2);
            const QCPGraphData first = *calculated->data()->at(0);
            const QCPGraphData last = *calculated->data()->at(calculated->dataCount() - 1);
            for (const QCPGraphData& value : {first, last}) {
                EXPECT_TRUE(chart.chart->xAxis->range().contains(value.key)) << value.key;
                EXPECT_TRUE(chart.chart->yAxis->range().contains(value.value)) << value.value;
            }
            EXPECT_NE(chart.graphs.value(pointId + "_Obsevation"), nullptr);
            firstValue = first.value;
        });
        return firstValue;
    }

    ZObservation* set = nullptr;
    testsupport::RecordingInteraction interaction;
};

// A stream of four reaches along row 3 of layer 1, gaged at its last reach.
ZModflowSFR2Package* addGagedStream(ZModflowData& model, const QString& pointId)
{
    auto* sfr = new ZModflowSFR2Package(model.packageParts(), nullptr);  // owned by the model
    sfr->Active = true;
    for (int column = 2; column < 6; ++column) {
        ZModflowSFR2Cell reach;
        reach.Row = 2;
        reach.Column = column;
        reach.iseg = 1;
        reach.ireach = column - 1;
        reach.rchlen = 1.0;
        reach.strtop = 108.5;  // the bed above the layer's bottom (107), below the water table
        reach.slope = 0.001;
        reach.strthick = 1.0;
        reach.strhc1 = 0.5;
        sfr->Reaches << reach;
    }
    sfr->Reaches.last().isObservationPoint = true;
    sfr->Reaches.last().observationPointName = pointId;
    sfr->m_PeriodData.segment_data = {testsupport::smallStreamSegment()};
    EXPECT_TRUE(sfr->SaveData(0, -1, -1));
    return sfr;
}

// l1a2k with its lake gage and a gaged stream added: the stage starts at 110 and rises; the
// stream gains water from the aquifer.
TEST_F(GageChartRunTest, TheStageAndStreamflowChartsOfL1a2kPlotTheGagesOfARun)
{
    ObservationPoint* lakePoint = importWithPoint("mf2005/l1a2k");
    ASSERT_NE(lakePoint, nullptr) << importNotes.join('|').toStdString();
    const QString lakeId = lakePoint->id;
    ObservationPoint streamPoint = *lakePoint;
    streamPoint.id = ObservationPoint().id;
    streamPoint.name = streamPoint.label = "Stream";
    set->points.insert(streamPoint.id, streamPoint);
    QAction* stageChart = menu()->lineChartMenu->actions().value(3);
    QAction* streamflowChart = menu()->lineChartMenu->actions().value(2);
    expectNotice(stageChart, "No observation point is linked to a lake.");
    expectNotice(streamflowChart, "No observation point is linked to a stream gage.");

    auto* lak = model()->packageSet().packageAs<ZModflowLAKPackage>(PackageKind::LAK);
    ASSERT_NE(lak, nullptr);
    lak->LoadLakesFromDatabaseXML(0);
    ASSERT_FALSE(lak->m_Lakes.isEmpty());
    lak->m_Lakes[0].m_Gage = true;
    lak->m_Lakes[0].m_ObsptID = lakeId;
    ASSERT_TRUE(lak->SaveLakesToDatabaseXML(0));
    addGagedStream(*model(), streamPoint.id);
    menu()->updateMenu(modelItem);
    observe(lakeId, ZObservation::Stage, {{16.0, 110.3}, {32.3, 110.5}});
    observe(streamPoint.id, ZObservation::Streamflow, {{16.0, 0.6}, {32.3, 0.7}});

    ASSERT_TRUE(runFromMenu()) << interaction.messages.join('|').toStdString()
                               << testsupport::readWholeFile(modelFile("modflow.list")).right(3000).toStdString();
    EXPECT_NEAR(expectPlotted(stageChart, lakeId), 110.0, 1e-6);
    EXPECT_GT(expectPlotted(streamflowChart, streamPoint.id), 0.5) << "the stream gains from the aquifer";
}

}  // namespace
