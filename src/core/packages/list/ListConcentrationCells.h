#pragma once

#include "core/model/ConcentrationCells.h"

#include <memory>

// The cells of a list package in force in the period; stored as the period's own cells when a
// source changed them.
template <class Package>
class ListConcentrationCells : public ConcentrationCells
{
public:
    ListConcentrationCells(Package& package, int period) : package(package), period(period)
    {
        bool found = false;
        cells = package.LoadCells(package.GetEffectivePeriod(period), found);
    }

protected:
    int count() const override { return cells.size(); }
    int cellIndex(int i) const override { return index3D(package.grid(), cells.at(i)); }
    QList<double>& concentrations(int i) override { return cells[i].conc; }
    QList<double> heldConcentrations(int i) const override { return cells.at(i).conc; }
    void store() override { package.SaveCells(period, cells, true); }

private:
    Package& package;
    int period;
    typename Package::RecordList cells;
};

// The list package's cells of the period for the mixing file's import (none for a package made
// without a model: it has no stored cells).
template <class Package>
std::unique_ptr<ConcentrationCells> listConcentrationCells(Package& package, int period)
{
    return std::make_unique<ListConcentrationCells<Package>>(package, period);
}
