#pragma once

#include "core/observations/ObservationPoint.h"

#include <QList>
#include <QString>

class ChartDialog;

// The species side of the concentration charts: the species selector lists the model's active
// species (text the display name, data the unique id) and starts on the species the set's
// concentration line-chart settings name, or on the first one, which is then stored for both
// charts. A point keeps its concentrations by species id; the charts show those of the species
// the selector shows.
class ConcentrationSpecies
{
public:
    explicit ConcentrationSpecies(ChartDialog& dialog);

    // The unique id of the chosen species; empty when there is none.
    QString current() const;
    // The selector filled, the observed concentrations read and the chosen species' calculated
    // ones computed and matched.
    void load();
    // Fills the selector without announcing it, then chooses the stored species.
    void fillSelector();
    // Reads every point's observed concentrations of every active species from the project.
    void loadObserved();
    // The calculated concentrations of the species at the points, and their match onto the
    // observed ones; afresh when `recompute`.
    void computeAndMatch(const QString& speciesId, bool recompute);

    QList<TimeValue>* observed(ObservationPoint& point) const;
    QList<TimeValue>* calculated(ObservationPoint& point) const;
    // -99999 or the transport model's inactive-cell concentration (CINACT), 1e-4 relative.
    bool isMissing(double value) const;

private:
    ChartDialog& m_dialog;
};
