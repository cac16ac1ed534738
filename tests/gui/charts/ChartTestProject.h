#pragma once

#include "gui/app/GAppData.h"
#include "gui/observations/ObservationModelProject.h"
#include "gui/charts/ChartDialog.h"
#include "gui/charts/XCustomPlot.h"
#include "core/model/ZModflowDiscretization.h"

#include <QApplication>
#include <QSettings>
#include <QTimer>

#include <initializer_list>
#include <memory>
#include <tuple>

// A chart dialog whose series are what the test put into the points: loading keeps them.
template <typename Dialog>
class KeptSeries : public Dialog
{
public:
    using Dialog::Dialog;
    void loadSeries() override {}
};

// (time, observed, calculated) entries of a series, all active.
inline QList<TimeValue> entries(std::initializer_list<std::tuple<double, double, double>> values)
{
    QList<TimeValue> series;
    for (const auto& [time, observed, calculated] : values) {
        TimeValue v;
        v.elapsedTime = time;
        v.observedValue = observed;
        v.calculatedValue = calculated;
        series << v;
    }
    return series;
}

// The observation project with its model starting 2000-01-01 00:00 in days; tests add points
// with series and open chart dialogs on them.
class ChartTestProject : public ObservationModelProject
{
protected:
    void SetUp() override
    {
        ObservationModelProject::SetUp();
        model()->m_startDateTime = QDateTime(QDate(2000, 1, 1), QTime(0, 0));
        model()->timeUnit = 3;  // days
        model()->runSettings().HDRY = -1e30;
        model()->runSettings().HNOFLOW = 1e30;
        ChartDialog::setFileOpener([this](const QString& file) { opened << file; });
        for (const char* group : {"HeadLineChart", "DrawdownLineChart", "HeadScatterChart", "DrawdownScatterChart"})
            QSettings(GAppData::settingsFile(), QSettings::IniFormat).remove(QStringLiteral("Dialogs/") + group);
    }
    void TearDown() override
    {
        ChartDialog::setFileOpener({});
        ChartDialog::setSaveFileChooser({});
        ObservationModelProject::TearDown();
    }

    // A point with the same series for heads and drawdowns: observed entries (time, observed,
    // calculated counterpart), calculated entries (time, observed counterpart, calculated).
    ObservationPoint& point(const QString& name, const QList<TimeValue>& observed, const QList<TimeValue>& calculated)
    {
        ObservationPoint& p = addPoint(name, 0, 150, 150);
        p.headObserved = p.drawdownObserved = observed;
        p.headCalculated = p.drawdownCalculated = calculated;
        return p;
    }

    // The dialog loaded on the points as they are.
    template <typename Dialog>
    std::unique_ptr<Dialog> open()
    {
        auto dialog = std::make_unique<KeptSeries<Dialog>>(window.get(), set(), GAppData::settingsFile());
        dialog->loadData();
        return dialog;
    }

    // Answers the next file dialog of a chart with a file and a filter.
    void chooseFile(const QString& file, const QString& filter)
    {
        ChartDialog::setSaveFileChooser([file, filter](QWidget*, const QString&, const QString&, const QString&, QString* chosen) {
            *chosen = filter;
            return file;
        });
    }

    QStringList opened;
};

// The texts of a table row, columns 0 to 5.
inline QStringList rowTexts(QTableWidget* table, int row) { return ChartDialog::tableRowTexts(table, row); }

// Rows of a table from a first row on, each as its six texts.
inline QList<QStringList> rowsFrom(QTableWidget* table, int first)
{
    QList<QStringList> rows;
    for (int row = first; row < table->rowCount(); ++row)
        rows << rowTexts(table, row);
    return rows;
}
