#pragma once

#include "core/packages/mnw2/MNW2Well.h"
#include "core/packages/mnwi/MNWIObservation.h"

#include <QList>
#include <QTableWidget>

// The MNWI observation wells of an MNW2 set-up, one row each: the well (one of the wells given,
// by name; an observation of a well that is gone keeps its key), the file the engine writes its
// flows and water level to, and the flags QNDflag and QBHflag (check boxes) and CONCflag (0 to 3).
class MNWIObservationTable : public QTableWidget
{
    Q_OBJECT

public:
    enum Column { WellColumn, FileColumn, QndColumn, QbhColumn, ConcColumn, ColumnCount };

    explicit MNWIObservationTable(const QList<MNW2Well>& wells, QWidget* parent = nullptr);

    void setObservations(const QList<MNWIObservation>& observations);
    // The rows as observations; a row without a file name is left out.
    QList<MNWIObservation> observations() const;
    // A row for the first well that no row observes yet, its file named after it; nothing when
    // every well is observed.
    void addObservation();
    void removeCurrentObservation();

private:
    void appendRow(const MNWIObservation& observation);
    QString wellKey(int row) const;

    QList<MNW2Well> m_wells;
};
