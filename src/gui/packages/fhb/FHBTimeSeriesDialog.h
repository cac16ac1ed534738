#pragma once

#include "gui/packages/base/SeriesTableDialog.h"

#include <QList>
#include <QString>

class FHBTimeSeriesModel;

// The editor of one flow-and-head boundary series: a value for each time of BDTIM, set singly or
// for the selected rows at once, loaded from a series file or saved to one. It works on the
// lists it is given; getData holds the values once OK was pressed.
class FHBTimeSeriesDialog : public SeriesTableDialog
{
    Q_OBJECT
public:
    // boundaryType 1 specified head, 2 specified flow; one value per time.
    FHBTimeSeriesDialog(QWidget* parent, int boundaryType, const QList<double>& times, const QList<double>& values,
                       const QString& valueLabel, const QString& settingsFile);

    // The editor opened modally on `series` matched to the times (a time without a value shows
    // 0, values beyond the last time are left out); on OK the series becomes the edited values.
    static bool editSeries(QWidget* parent, int boundaryType, const QList<double>& times, QList<double>& series,
                           const QString& valueLabel, const QString& settingsFile);

    FHBTimeSeriesModel* model() const;

protected:
    XBaseTableModel* makeModel() const override;
    QList<double> rowValues() override;
    void setRowValue(int row, double value) override;
    int rowCountForValues() const override { return m_times.size(); }
    QString valuePrompt() const override { return m_valueLabel + QLatin1Char(':'); }
    QString notASeriesFileMessage() const override;

private:
    QList<double> m_times;
    QString m_valueLabel;
};
