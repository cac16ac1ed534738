/*
 * Fills the two residual tables of the chart dialog, exports them as CSV and sends a chosen save
 * filter to its exporter. Both tables share one column layout and one fill routine, where a flag
 * decides whether the rows follow the calculated or the observed series. The setup must run before
 * a fill, because it creates the six columns that the fill writes into. The CSV export reads the
 * cell texts back, so it holds what the last fill left there, rounding and statistics rows
 * included. The dialog state adds the splitter sizes to what the base class keeps.
 */
#include "gui/charts/ChartDialog.h"


#include "gui/charts/ChartCsvFile.h"
#include "gui/charts/ResidualStatistics.h"
#include "gui/charts/SingleRowBackgroundDelegate.h"
#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/StoredSplitterSizes.h"
#include "gui/widgets/TableCellHelpers.h"
#include "gui/widgets/XTableWidget.h"
#include "core/app/Preferences.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/observations/ZObservation.h"

#include <QHeaderView>
#include <QSplitter>

#include <cmath>

// The residual tables with their statistics, their text export, the choice of an export and the
// saved state of the dialog.

namespace {

const int kResidualColumns = 6;

// The position in this list is what saveData_slot switches on, so a filter added, removed or moved
// here needs the same change in that switch.
const char* const kSaveDataFilters[] = {
    "Comma Delimited [Data@SimTime] (*.csv)",      "Comma Delimited [Data@ObsTime] (*.csv)",
    "Excel Workbook [Data@SimTime] (*.xlsx)",      "Excel Workbook [Data@ObsTime] (*.xlsx)",
    "Excel Workbook [Calculated Values] (*.xlsx)", "Excel Workbook [Obs. vs. Cal.] (*.xlsx)",
};

}  // namespace

QString ChartDialog::precise(double value) const
{
    // The precision counts significant digits, not decimals: with the fallback of 8, used when
    // there is no model, 1234.56789 is written as 1234.5679.
    return QString::number(value, 'g', model ? Preferences::orDefaults(preferences()).displayPrecision : 8);
}

// Six significant digits: 1234.5678 becomes 1234.57.
QString ChartDialog::shortNumber(double value) { return QString::number(value, 'g', 6); }

QString ChartDialog::dateTimeText(double modelTime) const
{
    const ZModflowDiscretization* dis = discretization();
    // Without a discretization a model time has no calendar date. The empty text then makes
    // appendResidualRow leave the cell without an item.
    if (!dis)
        return QString();
    return dis->GetDateTime(modelTime).toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
}

void ChartDialog::setupResidualTable(QTableWidget* table, const QString& timeHeader)
{
    table->setColumnCount(kResidualColumns);
    table->setLineWidth(1);
    table->verticalHeader()->hide();
    table->verticalHeader()->setFixedWidth(22);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setItemDelegate(new SingleRowBackgroundDelegate(table));
    table->setStyleSheet(
        QStringLiteral("selection-background-color: rgba(128, 128, 128, 40); selection-color: black; "));
    // Dragging a header changes only the visual order. Filling and exporting use logical column
    // numbers, so they still find the same data.
    table->horizontalHeader()->setSectionsMovable(true);
    table->horizontalHeader()->setHighlightSections(false);
    // This call creates the header items. The tooltips below dereference them, so they have to be
    // set after it.
    table->setHorizontalHeaderLabels({tr("Observation Point"), timeHeader, tr("Date/Time"), tr("Observed Value"),
                                      tr("Calculated Value"), tr("Residual")});
    // The loop stops before the residual column, which keeps the default width.
    for (int column = 0; column < kResidualColumns - 1; ++column)
        table->setColumnWidth(column, 120);
    table->horizontalHeaderItem(5)->setToolTip(
        tr("Residual = Observed Value - Calculated Value\nStatistics of residual values are given at the \nbottom of "
           "this table."));
    table->horizontalHeaderItem(3)->setToolTip(
        tr("The average and variance of all observed values with \nvalid calculated counterparts are given at the "
           "bottom \nof this table."));
    table->horizontalHeaderItem(4)->setToolTip(
        tr("The average and variance of all calculated values with \nvalid observed counterparts are given at the "
           "bottom \nof this table."));
}

void ChartDialog::SetupCalvsObsDataTable() { setupResidualTable(cvoTable, tr("Simulation Time")); }

void ChartDialog::SetupOVCTable() { setupResidualTable(ovcTable, tr("Observation Time")); }

void ChartDialog::appendResidualRow(QTableWidget* table, const QStringList& texts)
{
    // The row count before the insertion is the index of the new last row. Empty texts get no
    // item, and texts beyond the sixth are dropped.
    const int row = table->rowCount();
    table->insertRow(row);
    table->setRowHeight(row, 25);
    for (int column = 0; column < texts.size() && column < kResidualColumns; ++column)
        if (!texts[column].isEmpty())
            table->setItem(row, column, new QTableWidgetItem(texts[column]));
}

void ChartDialog::populateCVOTable() { populateResidualTable(cvoTable, false); }

void ChartDialog::populateOVCTable() { populateResidualTable(ovcTable, true); }

// Data@SimTime lists each point's calculated series with the observed value interpolated to it;
// Data@ObsTime its observed series with the calculated value matched to it. A value pairs when
// its counterpart exists and neither is a missing or dry-cell/no-flow marker.
void ChartDialog::populateResidualTable(QTableWidget* table, bool atObservationTimes)
{
    // Removes the old rows but keeps columns and headers. It comes before the check of the
    // observation, so that a dialog without one shows an empty table and not stale rows.
    table->setRowCount(0);
    if (!observation)
        return;
    // One accumulator serves all listed points, so the closing rows describe the whole table and
    // not a single point.
    ResidualStatistics statistics;
    // Short values affect the observed and calculated columns only. The residual is taken from the
    // unrounded numbers: 123.456789 and 123.456001 appear as 123.457 and 123.456, yet the residual
    // reads 0.000788.
    const bool shortValues = !atObservationTimes && m_kind.shortSimTimeValues;
    const bool shortTimes = !atObservationTimes && !m_kind.allNumbersAtDisplayPrecision;
    const auto valueText = [this, shortValues](double v) { return shortValues ? shortNumber(v) : precise(v); };
    for (ObservationPoint& point : observation->points) {
        const QList<TimeValue>* series = atObservationTimes ? observedSeries(point) : calculatedSeries(point);
        const QList<TimeValue>* calculated = calculatedSeries(point);
        // A point without calculated values is normally skipped. Only the Data@ObsTime table of a
        // kind that asks for it still lists the observations of such a point.
        const bool hasCalculated = calculated && !calculated->isEmpty();
        if (!isDisplayed(point) || !series
            || (!hasCalculated && !(atObservationTimes && m_kind.observationsListedWithoutCalculated)))
            continue;
        for (const TimeValue& entry : *series) {
            QStringList row{m_kind.residualRowsByLabel ? point.label : point.name,
                            shortTimes ? shortNumber(entry.elapsedTime) : precise(entry.elapsedTime),
                            dateTimeText(entry.elapsedTime), QString(), QString(), QString()};
            // kMissing means that an entry has no value at all, while isMissingValue below
            // recognises markers stored as numbers. A pair has to pass both tests on both sides.
            const bool observedExists = entry.observedValue != TimeValue::kMissing;
            const bool calculatedExists = entry.calculatedValue != TimeValue::kMissing;
            if (observedExists)
                row[3] = valueText(entry.observedValue);
            const bool paired = observedExists && calculatedExists && !isMissingValue(entry.calculatedValue)
                                && !isMissingValue(entry.observedValue);
            // Data@SimTime writes the calculated value even where nothing is paired with it,
            // markers included. Data@ObsTime leaves the cell empty unless the pair is complete.
            if (!atObservationTimes || paired)
                row[4] = valueText(entry.calculatedValue);
            // Only pairs get a residual and enter the statistics, so the average row can differ
            // from an average taken over all the values visible in a column.
            if (paired) {
                row[5] = precise(entry.observedValue - entry.calculatedValue);
                statistics.add(entry.observedValue, entry.calculatedValue);
            }
            appendResidualRow(table, row);
        }
    }
    // Without a single pair there is nothing to average, and the table ends without statistics
    // rows.
    if (statistics.count() == 0)
        return;
    const double r2 = statistics.determination();
    appendResidualRow(table, {tr("Average"), QString(), QString(), precise(statistics.observedMean()),
                              precise(statistics.calculatedMean()), precise(statistics.residualMean())});
    appendResidualRow(table, {tr("Variance"), QString(), QString(), precise(statistics.observedVariance()),
                              precise(statistics.calculatedVariance()), precise(statistics.residualVariance())});
    appendResidualRow(table, {atObservationTimes ? tr("Mean Squared Error MSE") : tr("Mean squared Error MSE"),
                              QString(), QString(), QString(), QString(), precise(statistics.meanSquaredError())});
    if (m_kind.rootMeanSquaredErrorRow)
        appendResidualRow(table, {tr("Root Mean squared Error RMSE"), QString(), QString(), QString(), QString(),
                                  precise(std::sqrt(statistics.meanSquaredError()))});
    // A determination of exactly -1.0 is taken as the sign that there is no coefficient, and is
    // shown as N/A.
    appendResidualRow(table, {tr("Coefficient of Determination R2"), QString(), QString(), QString(), QString(),
                              r2 == -1.0 ? QStringLiteral("N/A") : precise(r2)});
}

QStringList ChartDialog::tableRowTexts(QTableWidget* table, int row)
{
    QStringList texts;
    for (int column = 0; column < kResidualColumns; ++column)
        texts << getCellText(table, row, column);
    return texts;
}

void ChartDialog::exportTableCsv(QTableWidget* table, const QString& secondHeader, const QString& fileName)
{
    // Every table row is exported, so the statistics rows follow the data, with their captions in
    // the ObservationPoint column.
    QList<QStringList> rows;
    for (int row = 0; row < table->rowCount(); ++row)
        rows << tableRowTexts(table, row);
    const QString header = QStringLiteral("ObservationPoint, %1, DateTime, ObservedValue, CalculatedValue, Residual")
                               .arg(secondHeader);
    QString error;
    switch (ChartCsvFile::write(fileName, header, rows, &error)) {
    case ChartCsvFile::Written:
        openSavedFile(fileName);
        break;
    case ChartCsvFile::NotWritable:
        showMessageBox(tr("Could not open the selected file for writing"), this);
        break;
    case ChartCsvFile::Failed:
        showFailure(error.isEmpty() ? tr("...Unknown failure occurred") : error);
        break;
    }
}

void ChartDialog::exportDataAtSimTimeCsv(QString fileName)
{
    exportTableCsv(cvoTable, QStringLiteral("SimulationTime"), fileName);
}

void ChartDialog::exportDataAtObsTimeCsv(QString fileName)
{
    exportTableCsv(ovcTable, QStringLiteral("ObservationTime"), fileName);
}

void ChartDialog::saveData_slot()
{
    QStringList filters;
    for (const char* filter : kSaveDataFilters)
        filters << QString::fromLatin1(filter);
    // Starts at the first filter and is passed by pointer, so that it can bring back the filter
    // chosen in the file dialog.
    QString selected = filters.first();
    const QString fileName = chooseSaveFile(tr("Save Data"), filters.join(QStringLiteral(";;")), &selected);
    // A name that is empty or only white space counts as a cancelled choice and ends quietly.
    if (fileName.simplified().isEmpty())
        return;
    // A filter text that is not in the list gives -1 and falls to the default branch, which saves
    // nothing.
    switch (filters.indexOf(selected)) {
    case 0: exportDataAtSimTimeCsv(fileName); break;
    case 1: exportDataAtObsTimeCsv(fileName); break;
    case 2: exportDataAtSimTimeWorkbook(fileName); break;
    case 3: exportDataAtObsTimeWorkbook(fileName); break;
    case 4: exportCalculatedValuesWorkbook(fileName); break;
    case 5: exportObsVsCalWorkbook(fileName); break;
    default: break;
    }
}

void ChartDialog::saveState()
{
    XTableStateDialog::saveState();
    // The splitter sizes go into the same settings group that restoreState reads, so both calls
    // must keep using the same file and group.
    StoredSplitterSizes(settingsFilePath(), m_SettingsGroup).store(splitter);
}

void ChartDialog::restoreState()
{
    XTableStateDialog::restoreState();
    // The default sizes are handed over along with the splitter, for use when none are stored.
    StoredSplitterSizes(settingsFilePath(), m_SettingsGroup).restore(splitter, defaultSplitterSizes());
    // The chart is zoomed to its full extent only if no table state was saved before.
    if (!tableStateSaved())
        FullExtent();
}
