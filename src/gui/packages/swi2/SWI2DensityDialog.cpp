/*
 * Fits the shared series table dialog to zone densities: the overrides supply the table model, the
 * row count and the reading and writing of rows, all sized by the ISTRAT and NSRF kept here.
 */
#include "gui/packages/swi2/SWI2DensityDialog.h"

#include "gui/packages/swi2/SWI2DensityModel.h"

SWI2DensityDialog::SWI2DensityDialog(QWidget* parent, const QList<double>& densities, int istrat, int nsrf,
                             const QString& settingsFile)
    : SeriesTableDialog(parent, densities, QStringLiteral("DensityDialog"), tr("Dimensionless Density"), settingsFile),
      m_istrat(istrat), m_nsrf(nsrf)
{
    // Comes last because makeModel reads m_istrat and m_nsrf, and a virtual call from the base
    // constructor would not reach the overrides.
    finishSetUp(tr("Click to set a specified density value to the selected rows"));
}

SWI2DensityModel* SWI2DensityDialog::model() const
{
    return static_cast<SWI2DensityModel*>(m_tableModel);
}

XBaseTableModel* SWI2DensityDialog::makeModel() const
{
    return new SWI2DensityModel(m_values, m_istrat, m_nsrf);
}

QList<double> SWI2DensityDialog::rowValues()
{
    // getData returns the list as last collected, so the cells have to be gathered first.
    model()->CollectDensities();
    return model()->getData();
}

void SWI2DensityDialog::setRowValue(int row, double value)
{
    model()->setDensity(row, value);
}

int SWI2DensityDialog::rowCountForValues() const
{
    return SWI2DensityModel::rowCountFor(m_istrat, m_nsrf);
}

QString SWI2DensityDialog::notASeriesFileMessage() const
{
    return tr("The selected file does not contain\nvalid series data!");
}
