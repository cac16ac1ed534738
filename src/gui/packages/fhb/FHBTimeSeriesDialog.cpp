/*
 * Fits the shared series table to boundary series: it supplies the model, the texts and the way
 * values pass between table and list. editSeries brings a series to one value per time, runs the
 * dialog modally and writes back only on OK.
 */
#include "gui/packages/fhb/FHBTimeSeriesDialog.h"

#include "gui/packages/fhb/FHBTimeSeriesModel.h"

FHBTimeSeriesDialog::FHBTimeSeriesDialog(QWidget* parent, int boundaryType, const QList<double>& times,
                                       const QList<double>& values, const QString& valueLabel,
                                       const QString& settingsFile)
    : SeriesTableDialog(parent, values, QStringLiteral("BDTimeSeriesDialog"), tr("Time Series"), settingsFile),
      m_times(times),
      m_valueLabel(valueLabel)
{
    // Called here and not from the base constructor: by now m_times and m_valueLabel are filled,
    // and a virtual call reaches this class's makeModel.
    finishSetUp(boundaryType == 1   ? tr("Click to set a specified head value to the selected rows")
                : boundaryType == 2 ? tr("Click to set a specified flow value to the selected rows")
                                    : tr("Click to set a specified value to the selected rows"));
}

FHBTimeSeriesModel* FHBTimeSeriesDialog::model() const
{
    return static_cast<FHBTimeSeriesModel*>(m_tableModel);
}

XBaseTableModel* FHBTimeSeriesDialog::makeModel() const
{
    return new FHBTimeSeriesModel(m_times, m_values, m_valueLabel);
}

QList<double> FHBTimeSeriesDialog::rowValues()
{
    // getData returns what the last UpdateData read, so the cells must be read first.
    model()->UpdateData();
    return model()->getData();
}

void FHBTimeSeriesDialog::setRowValue(int row, double value)
{
    model()->SetValue(row, value);
}

QString FHBTimeSeriesDialog::notASeriesFileMessage() const
{
    return tr("The selected file does not contain valid series data!");
}

bool FHBTimeSeriesDialog::editSeries(QWidget* parent, int boundaryType, const QList<double>& times,
                                    QList<double>& series, const QString& valueLabel, const QString& settingsFile)
{
    // The model makes a row per value, so the lengths must match: the times 0, 10, 20 with the
    // series 5, 7 show 5, 7, 0.
    QList<double> shown;
    for (int i = 0; i < times.size(); ++i)
        shown << series.value(i, 0.0);
    FHBTimeSeriesDialog dialog(parent, boundaryType, times, shown, valueLabel, settingsFile);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    series = dialog.getData();
    return true;
}
