#pragma once

#include "gui/widgets/XBaseTableModel.h"

#include <QList>

// The zone densities NU of the seawater-intrusion package as a table of NSRF + 1 rows (ISTRAT
// 1: one density per zone) or NSRF + 2 rows (top, each zeta surface, bottom). Column 0 names the
// row, column 1 holds the density, edited as text.
class SWI2DensityModel : public XBaseTableModel
{
    Q_OBJECT
public:
    enum Column { NameColumn = 0, DensityColumn = 1 };

    SWI2DensityModel(const QList<double>& densities, int istrat, int nsrf);

    static int rowCountFor(int istrat, int nsrf) { return nsrf + (istrat == 1 ? 1 : 2); }

    QVariant data(const QModelIndex& index, int role) const override;
    bool SetupModelData() override;
    bool IsValidValue(const QModelIndex& index, const QVariant& value) override;

    // The rows' densities in model order (a text that is not a number gives 0).
    virtual void CollectDensities();
    // The density of a model row; a negative row is ignored.
    virtual void setDensity(int row, double value);
    QList<double> getData() const { return m_densities; }

private:
    int m_istrat;
    int m_nsrf;
    QList<double> m_densities;
};
