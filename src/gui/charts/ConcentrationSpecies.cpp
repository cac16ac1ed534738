/*
 * Feeds the concentration charts with the series of the species chosen in the dialog's selector.
 * load() fills the selector first, since current() reads the species from it, then reads the
 * observed values, which the calculated ones are matched onto last. The series live in the points,
 * keyed by species id, and are handed out as pointers into those maps, so clearing a map ends
 * their validity.
 */
#include "gui/charts/ConcentrationSpecies.h"

#include "gui/charts/ChartDialog.h"
#include "core/values/ValueFunctions.h"
#include "core/model/ZMt3dData.h"
#include "core/model/species.h"
#include "core/observations/ZObservation.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {

const QString kObservedKey = QStringLiteral("ConcentrationObservation");

QList<TimeValue>* seriesOf(QMap<QString, QList<TimeValue>>& bySpecies, const QString& speciesId)
{
    auto found = bySpecies.find(speciesId);
    return found == bySpecies.end() ? nullptr : &found.value();
}

}  // namespace

ConcentrationSpecies::ConcentrationSpecies(ChartDialog& dialog) : m_dialog(dialog) {}

QString ConcentrationSpecies::current() const { return m_dialog.cbSpecies->currentData().toString(); }

void ConcentrationSpecies::load()
{
    fillSelector();
    loadObserved();
    computeAndMatch(current(), false);
}

void ConcentrationSpecies::fillSelector()
{
    QComboBox* selector = m_dialog.cbSpecies;
    const QSignalBlocker quiet(selector);
    selector->clear();
    if (m_dialog.model)
        for (const species& one : m_dialog.transport()->getActiveSpecies())
            selector->addItem(one.displayName, one.id);
    if (!m_dialog.observation)
        return;
    QString& stored = m_dialog.observation->concentrationLineChartSettings.SpeciesID;
    const int index = selector->findData(stored, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A stored id that is not in the list gives index -1 and falls back to the first species; the
    // result is written back to the settings.
    selector->setCurrentIndex(index >= 0 ? index : 0);
    stored = current();
}

void ConcentrationSpecies::loadObserved()
{
    if (!m_dialog.observation || !m_dialog.model)
        return;
    const QList<species> active = m_dialog.transport()->getActiveSpecies();
    for (ObservationPoint& point : m_dialog.observation->points) {
        // Clearing first drops the series of species no longer active. operator[] below then
        // creates an entry for each active one, so observed() finds a list, if perhaps an empty
        // one, instead of returning null.
        point.concentrationObserved.clear();
        for (const species& one : active)
            ObservationPoint::readTimeValuesFromDB(m_dialog.observation->modelObject(), kObservedKey,
                                                   &point.concentrationObserved[one.id], point.id, one.id);
    }
}

void ConcentrationSpecies::computeAndMatch(const QString& speciesId, bool recompute)
{
    ZObservation* set = m_dialog.observation;
    if (!set)
        return;
    if (recompute)
        set->InvalidateConcentrationValues();
    set->ComputeCalculatedConcentrations(speciesId);
    set->MatchCalculatedConcentrations(speciesId);
}

QList<TimeValue>* ConcentrationSpecies::observed(ObservationPoint& point) const
{
    return seriesOf(point.concentrationObserved, current());
}

QList<TimeValue>* ConcentrationSpecies::calculated(ObservationPoint& point) const
{
    return seriesOf(point.concentrationCalculated, current());
}

bool ConcentrationSpecies::isMissing(double value) const
{
    // At 1e-4 relative, a value within about 10 of -99999 counts as missing. CINACT is compared
    // only when there is a model.
    if (isAlmostEqual(value, TimeValue::kMissing, 1e-4, 0.0, 2))
        return true;
    return m_dialog.model && isAlmostEqual(value, m_dialog.transport()->CINACT, 1e-4, 0.0, 2);
}
