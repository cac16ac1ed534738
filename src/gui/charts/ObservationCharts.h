#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class ChartDialog;
class QWidget;
class ZObservation;

// Opening the observation charts: the chart dialog of a kind, its title, and the registration of
// the MODFLOW menu's chart service.
namespace ObservationCharts {

// The kinds of the MODFLOW menu's charts: "Head", "Drawdown", "Streamflow" and "Stage". The
// transport menu opens the "Concentration" charts.
QStringList builtKinds();
// The chart dialog of a kind on the set (line or scatter), titled, keeping its states in
// settingsFile; null for a kind not built.
std::unique_ptr<ChartDialog> create(QWidget* parent, ZObservation* observation, const QString& kind, bool scatter,
                                    const QString& settingsFile);
// Builds, loads and runs the chart modally; false when the kind has no chart or there is no set.
bool show(QWidget* parent, ZObservation* observation, const QString& kind, bool scatter, const QString& settingsFile);
// Registers the MODFLOW menu's chart service (the model item's ShowChart) and the built kinds, and
// gives the model item its chart opener (show, with the charts' states in settingsFile).
void install(const QString& settingsFile);

}  // namespace ObservationCharts
