#pragma once

#include "gui/packages/base/SeriesTableDialog.h"

#include <QList>

class SWI2DensityModel;

// The editor of the seawater-intrusion package's zone densities NU: a row per zone (ISTRAT 1)
// or for the top, each zeta surface and the bottom; a density series file ("#SERIES") loads and
// saves them. getData holds the rows' values in row order once OK was pressed.
class SWI2DensityDialog : public SeriesTableDialog
{
    Q_OBJECT
public:
    SWI2DensityDialog(QWidget* parent, const QList<double>& densities, int istrat, int nsrf, const QString& settingsFile);

    SWI2DensityModel* model() const;

protected:
    XBaseTableModel* makeModel() const override;
    QList<double> rowValues() override;
    void setRowValue(int row, double value) override;
    int rowCountForValues() const override;
    QString valuePrompt() const override { return tr("Density: "); }
    QString notASeriesFileMessage() const override;

private:
    int m_istrat;
    int m_nsrf;
};
