#pragma once

#include "core/model/ConcentrationCells.h"

#include <memory>

class ZModflowData;

// The cells of a list package in force in the period; stored as the period's own cells when a
// source changed them.
template <class Package>
class ListConcentrationCells : public ConcentrationCells
{
public:
    ListConcentrationCells(Package& package, const ZModflowData& model, int period)
        : package(package), model(model), period(period)
    {
        bool found = false;
        cells = package.LoadCells(package.GetEffectivePeriod(period), found);
    }

protected:
    int count() const override { return cells.size(); }
    int cellIndex(int i) const override { return index3D(model, cells.at(i)); }
    QList<double>& concentrations(int i) override { return cells[i].conc; }
    QList<double> heldConcentrations(int i) const override { return cells.at(i).conc; }
    void store() override { package.SaveCells(period, cells, true); }

private:
    Package& package;
    const ZModflowData& model;
    int period;
    typename Package::RecordList cells;
};

// The list package's cells of the period for the mixing file's import; null without a model.
template <class Package>
std::unique_ptr<ConcentrationCells> listConcentrationCells(Package& package, const ZModflowData* model, int period)
{
    if (!model)
        return nullptr;
    return std::make_unique<ListConcentrationCells<Package>>(package, *model, period);
}
