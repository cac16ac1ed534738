/*
 * Spreads one period's source concentrations over a package's cells, which the subclass supplies
 * by position. All serve calls must come before zeroUnserved, since it clears whatever is not yet
 * flagged as served; storeWhenChanged then writes once. Two flags are kept apart: one asks for
 * storing, the other records a real difference in value.
 */
#include "core/model/ConcentrationCells.h"

#include "core/values/ModflowCell.h"
#include "core/model/ModelGrid.h"
#include "core/model/species.h"

#include <QVector>

#include <algorithm>

bool ConcentrationCells::serve(int index3D, const QList<double>& values, const QList<species>& active)
{
    for (int i = 0; i < count(); ++i) {
        // The flag list starts empty and grows on first use; value(i) reads false beyond its end.
        if (served.value(i) || cellIndex(i) != index3D)
            continue;
        served.resize(count());
        served[i] = true;
        QList<double>& conc = concentrations(i);
        while (conc.size() < ModflowCell::MaximumSpecies)
            conc.append(ModflowCell::NoValue);
        // Values arrive by position among the active species but are stored by species index: with
        // active indices 0 and 3, the second value goes into slot 3.
        for (int k = 0; k < values.size() && k < active.size(); ++k)
            if (active.at(k).index >= 0 && active.at(k).index < conc.size())
                setValue(conc, active.at(k).index, values.at(k));
        // Set even when the values equal the old ones, because the list may have been padded.
        changed = true;
        return true;
    }
    return false;
}

void ConcentrationCells::zeroUnserved(const QList<species>& active)
{
    const auto isZero = [](double value) { return value == 0.0 || value == ModflowCell::NoValue; };
    for (int i = 0; i < count(); ++i) {
        if (served.value(i))
            continue;
        const QList<double> held = heldConcentrations(i);
        if (std::all_of(held.cbegin(), held.cend(), isZero))
            continue;
        QList<double>& conc = concentrations(i);
        // A shorter list holds its values by the active species' positions: it is put into the
        // slots' form, every active species 0.
        bool cellChanged = false;
        // The old values are discarded here and setValue would see only unset slots, which count
        // as 0, so the change is flagged by hand.
        if (conc.size() != ModflowCell::MaximumSpecies) {
            conc = QVector<double>(ModflowCell::MaximumSpecies, ModflowCell::NoValue).toList();
            cellChanged = differs = true;
        }
        for (const species& slot : active)
            if (slot.index >= 0 && slot.index < conc.size())
                cellChanged = setValue(conc, slot.index, 0.0) || cellChanged;
        changed = changed || cellChanged;
    }
}

bool ConcentrationCells::setValue(QList<double>& conc, int slot, double value)
{
    const double held = conc.at(slot) == ModflowCell::NoValue ? 0.0 : conc.at(slot);
    conc[slot] = value;
    differs = differs || held != value;
    return held != value;
}

void ConcentrationCells::storeWhenChanged()
{
    if (changed)
        store();
}

QList<ConcentrationCells::Held> ConcentrationCells::held() const
{
    QList<Held> cells;
    for (int i = 0; i < count(); ++i)
        cells.append({cellIndex(i), heldConcentrations(i)});
    return cells;
}

int ConcentrationCells::index3D(const ModelGrid& grid, const ModflowCell& cell)
{
    // Column runs fastest, then row, then layer: with 5 rows and 10 columns, layer 1, row 2,
    // column 3 gives 3 + (2 + 5) * 10 = 73.
    return cell.Column + (cell.Row + cell.Layer * grid.GetNumberOfRows()) * grid.GetNumberOfColumns();
}
