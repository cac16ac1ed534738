#include "gui/packages/DensityDialog.h"

#include "gui/packages/DensityModel.h"

DensityDialog::DensityDialog(QWidget* parent, const QList<double>& densities, int istrat, int nsrf,
                             const QString& settingsFile)
    : SeriesTableDialog(parent, densities, QStringLiteral("DensityDialog"), tr("Dimensionless Density"), settingsFile),
      m_istrat(istrat), m_nsrf(nsrf)
{
    finishSetUp(tr("Click to set a specified density value to the selected rows"));
}

DensityModel* DensityDialog::model() const
{
    return static_cast<DensityModel*>(m_tableModel);
}

XBaseTableModel* DensityDialog::makeModel() const
{
    return new DensityModel(m_values, m_istrat, m_nsrf);
}

QList<double> DensityDialog::rowValues()
{
    model()->CollectDensities();
    return model()->getData();
}

void DensityDialog::setRowValue(int row, double value)
{
    model()->setDensity(row, value);
}

int DensityDialog::rowCountForValues() const
{
    return DensityModel::rowCountFor(m_istrat, m_nsrf);
}

QString DensityDialog::notASeriesFileMessage() const
{
    return tr("The selected file does not contain\nvalid series data!");
}
