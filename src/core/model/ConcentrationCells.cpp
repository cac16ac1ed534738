#include "model/ConcentrationCells.h"

#include "values/ModflowCell.h"
#include "model/ZModflowData.h"
#include "model/species.h"

bool ConcentrationCells::serve(int index3D, const QList<double>& values, const QList<species>& active)
{
    for (int i = 0; i < count(); ++i) {
        if (served.value(i) || cellIndex(i) != index3D)
            continue;
        served.resize(count());
        served[i] = true;
        QList<double>& conc = concentrations(i);
        while (conc.size() < ModflowCell::MaximumSpecies)
            conc.append(ModflowCell::NoValue);
        for (int k = 0; k < values.size() && k < active.size(); ++k)
            if (active.at(k).index >= 0 && active.at(k).index < conc.size())
                conc[active.at(k).index] = values.at(k);
        changed = true;
        return true;
    }
    return false;
}

void ConcentrationCells::storeWhenChanged()
{
    if (changed)
        store();
}

int ConcentrationCells::index3D(const ZModflowData& model, const ModflowCell& cell)
{
    return cell.Column + (cell.Row + cell.Layer * model.GetNumberOfRows()) * model.GetNumberOfColumns();
}
