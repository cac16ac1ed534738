/*
 * Maps a chart kind's name to a chart dialog and connects that to the MODFLOW menu and the model
 * items. The kind string picks a pair of dialog classes, the scatter flag picks one of the two,
 * and the finished dialog gets its title and, for some line charts, its window buttons. show runs
 * such a dialog modally and destroys it on return. install is the link to the rest of the program:
 * the menu's service calls the item's ShowChart, and the opener registered for model items ends in
 * show.
 */
#include "gui/charts/ObservationCharts.h"

#include "gui/charts/ConcentrationLineChartDialog.h"
#include "gui/charts/ConcentrationScatterChartDialog.h"
#include "gui/charts/DrawdownLineChartDialog.h"
#include "gui/charts/DrawdownScatterChartDialog.h"
#include "gui/charts/HeadLineChartDialog.h"
#include "gui/charts/HeadScatterChartDialog.h"
#include "gui/charts/StageLineChartDialog.h"
#include "gui/charts/StageScatterChartDialog.h"
#include "gui/charts/StreamflowLineChartDialog.h"
#include "gui/charts/StreamflowScatterChartDialog.h"
#include "gui/menus/ModflowMenu.h"
#include "gui/model/ModelItemOpeners.h"
#include "gui/model/XModflowItem.h"

namespace ObservationCharts {

// These strings must match the ones create compares, including case, or the menu offers a kind for
// which create returns null.
QStringList builtKinds()
{
    return {QStringLiteral("Head"), QStringLiteral("Drawdown"), QStringLiteral("Streamflow"), QStringLiteral("Stage")};
}

namespace {

// Both classes must derive from ChartDialog and take (parent, observation, settingsFile), since
// the result converts to the base pointer.
template <typename LineChart, typename ScatterChart>
std::unique_ptr<ChartDialog> createChart(QWidget* parent, ZObservation* observation, bool scatter,
                                         const QString& settingsFile)
{
    if (scatter)
        return std::make_unique<ScatterChart>(parent, observation, settingsFile);
    return std::make_unique<LineChart>(parent, observation, settingsFile);
}

// The line charts that open with minimize, maximize and help buttons.
bool hasWindowButtons(const QString& kind, bool scatter)
{
    return !scatter && (kind == QLatin1String("Head") || kind == QLatin1String("Stage")
                        || kind == QLatin1String("Streamflow"));
}

}  // namespace

std::unique_ptr<ChartDialog> create(QWidget* parent, ZObservation* observation, const QString& kind, bool scatter,
                                    const QString& settingsFile)
{
    // A missing set gives the same null as an unknown kind, so show needs just one check for both.
    if (!observation)
        return nullptr;
    std::unique_ptr<ChartDialog> dialog;
    if (kind == QLatin1String("Head"))
        dialog = createChart<HeadLineChartDialog, HeadScatterChartDialog>(parent, observation, scatter, settingsFile);
    else if (kind == QLatin1String("Drawdown"))
        dialog = createChart<DrawdownLineChartDialog, DrawdownScatterChartDialog>(parent, observation, scatter,
                                                                                   settingsFile);
    else if (kind == QLatin1String("Concentration"))
        dialog = createChart<ConcentrationLineChartDialog, ConcentrationScatterChartDialog>(parent, observation,
                                                                                             scatter, settingsFile);
    else if (kind == QLatin1String("Stage"))
        dialog = createChart<StageLineChartDialog, StageScatterChartDialog>(parent, observation, scatter, settingsFile);
    else if (kind == QLatin1String("Streamflow"))
        dialog = createChart<StreamflowLineChartDialog, StreamflowScatterChartDialog>(parent, observation, scatter,
                                                                                       settingsFile);
    // An unknown kind matches no branch above and leaves the pointer null.
    if (!dialog)
        return nullptr;
    // Kind "Head" with scatter set gives "Head Scatter Chart".
    dialog->setWindowTitle(QStringLiteral("%1 %2 Chart").arg(kind, scatter ? QStringLiteral("Scatter")
                                                                            : QStringLiteral("Line")));
    // setWindowFlags replaces the whole set of flags, so the dialog type and the close button are
    // listed again. It also hides a visible window, so it has to come before the dialog is shown.
    if (hasWindowButtons(kind, scatter))
        dialog->setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                               | Qt::WindowContextHelpButtonHint | Qt::WindowCloseButtonHint);
    return dialog;
}

bool show(QWidget* parent, ZObservation* observation, const QString& kind, bool scatter, const QString& settingsFile)
{
    std::unique_ptr<ChartDialog> dialog = create(parent, observation, kind, scatter, settingsFile);
    if (!dialog)
        return false;
    // exec blocks until the dialog closes, so the data must be loaded first. Its result is
    // ignored: true means the chart was shown, even if the person cancelled it.
    dialog->loadData();
    dialog->exec();
    return true;
}

void install(const QString& settingsFile)
{
    // Starting from the registered services keeps the entries that are not set here.
    ModflowMenu::Services services = ModflowMenu::services();
    services.showChart = [](XModflowItem* item, const QString& kind, bool scatter) { item->ShowChart(kind, scatter); };
    services.chartKinds = builtKinds();
    ModflowMenu::setServices(services);
    // The path is captured by value because the opener is called long after install has returned.
    ModelItemOpeners::installed().chart = [settingsFile](QWidget* parent, ZObservation* observation, const QString& kind,
                                                         bool scatter) {
        return show(parent, observation, kind, scatter, settingsFile);
    };
}

}  // namespace ObservationCharts
