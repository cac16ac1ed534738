#include "charts/ObservationCharts.h"

#include "charts/ConcentrationLineChartDialog.h"
#include "charts/ConcentrationScatterChartDialog.h"
#include "charts/DrawdownLineChartDialog.h"
#include "charts/DrawdownScatterChartDialog.h"
#include "charts/GageLineChartDialog.h"
#include "charts/GageScatterChartDialog.h"
#include "charts/HeadLineChartDialog.h"
#include "charts/HeadScatterChartDialog.h"
#include "menus/ModflowMenu.h"
#include "model/XModflowItem.h"

namespace ObservationCharts {

QStringList builtKinds()
{
    return {QStringLiteral("Head"), QStringLiteral("Drawdown"), QStringLiteral("Streamflow"), QStringLiteral("Stage")};
}

namespace {

std::unique_ptr<ChartDialog> createGageChart(QWidget* parent, ZObservation* observation,
                                             GageLineChartDialog::Quantity quantity, bool scatter)
{
    if (scatter)
        return std::make_unique<GageScatterChartDialog>(parent, observation, quantity);
    return std::make_unique<GageLineChartDialog>(parent, observation, quantity);
}

// The line charts that open with minimize, maximize and help buttons.
bool hasWindowButtons(const QString& kind, bool scatter)
{
    return !scatter && (kind == QLatin1String("Head") || kind == QLatin1String("Stage")
                        || kind == QLatin1String("Streamflow"));
}

}  // namespace

std::unique_ptr<ChartDialog> create(QWidget* parent, ZObservation* observation, const QString& kind, bool scatter)
{
    if (!observation)
        return nullptr;
    std::unique_ptr<ChartDialog> dialog;
    if (kind == QLatin1String("Head")) {
        if (scatter)
            dialog = std::make_unique<HeadScatterChartDialog>(parent, observation);
        else
            dialog = std::make_unique<HeadLineChartDialog>(parent, observation);
    } else if (kind == QLatin1String("Drawdown")) {
        if (scatter)
            dialog = std::make_unique<DrawdownScatterChartDialog>(parent, observation);
        else
            dialog = std::make_unique<DrawdownLineChartDialog>(parent, observation);
    } else if (kind == QLatin1String("Concentration")) {
        if (scatter)
            dialog = std::make_unique<ConcentrationScatterChartDialog>(parent, observation);
        else
            dialog = std::make_unique<ConcentrationLineChartDialog>(parent, observation);
    } else if (kind == QLatin1String("Stage")) {
        dialog = createGageChart(parent, observation, GageLineChartDialog::Stage, scatter);
    } else if (kind == QLatin1String("Streamflow")) {
        dialog = createGageChart(parent, observation, GageLineChartDialog::Streamflow, scatter);
    }
    if (!dialog)
        return nullptr;
    dialog->setWindowTitle(QStringLiteral("%1 %2 Chart").arg(kind, scatter ? QStringLiteral("Scatter")
                                                                            : QStringLiteral("Line")));
    if (hasWindowButtons(kind, scatter))
        dialog->setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                               | Qt::WindowContextHelpButtonHint | Qt::WindowCloseButtonHint);
    return dialog;
}

bool show(QWidget* parent, ZObservation* observation, const QString& kind, bool scatter)
{
    std::unique_ptr<ChartDialog> dialog = create(parent, observation, kind, scatter);
    if (!dialog)
        return false;
    dialog->loadData();
    dialog->exec();
    return true;
}

void install()
{
    ModflowMenu::Services services = ModflowMenu::services();
    services.showChart = [](XModflowItem* item, const QString& kind, bool scatter) { item->ShowChart(kind, scatter); };
    services.chartKinds = builtKinds();
    ModflowMenu::setServices(services);
}

}  // namespace ObservationCharts
