/*
 * Writes the displayed points of a chart and their series into Excel workbooks. Each kind of
 * export first collects its points, then hands writeBook a callback that adds its own sheets.
 * writeBook prepares the formats and the list of used sheet names before it runs the callback, so
 * the sheet writers depend on being called from there. The series are read through the dialog's
 * accessors, so a chart that overrides them, such as a concentration chart, exports what it shows.
 */
#include "gui/charts/ChartWorkbookExport.h"

#include "gui/charts/ChartDialog.h"
#include "gui/widgets/MessageFunctions.h"
#include "core/values/ValueFunctions.h"
#include "core/files/WorkbookFunctions.h"
#include "core/model/ZModflowDiscretization.h"
#include "platform/Workbook.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Uses the dialog's translation context, so that these messages share the entries of the same
// texts there.
QString exportText(const char* text) { return QCoreApplication::translate("ChartDialog", text); }

}  // namespace

ChartWorkbookExport::ChartWorkbookExport(ChartDialog& dialog) : m_dialog(dialog) {}

double ChartWorkbookExport::dateSerial(const QDateTime& when)
{
    const QDate day = when.date();
    const QTime time = when.time();
    const int seconds = time.hour() * 3600 + time.minute() * 60 + time.second();
    // The time of day becomes a fraction of a day: 18:00:00 is 64800 seconds, which adds 0.75 to
    // the day number.
    return toExcelSerialDate(day.day(), day.month(), day.year()) + seconds / 86400.0;
}

QString ChartWorkbookExport::uniqueSheetName(const QString& name, QStringList& used)
{
    // Excel refuses these characters in a sheet name. Each becomes an underscore, so "A/B:1" turns
    // into "A_B_1".
    static const QRegularExpression forbidden(QStringLiteral("[\\[\\]:*?/\\\\]"));
    QString base = QString(name).replace(forbidden, QStringLiteral("_")).trimmed();
    // A sheet name may not begin or end with an apostrophe either; those inside the name stay.
    while (base.startsWith(QLatin1Char('\'')))
        base.remove(0, 1);
    while (base.endsWith(QLatin1Char('\'')))
        base.chop(1);
    // A name made only of spaces or apostrophes has nothing left at this point, and a sheet needs
    // a name.
    if (base.isEmpty())
        base = QStringLiteral("Sheet");
    // Excel allows 31 characters at most.
    base.truncate(31);
    // Excel treats "Well" and "WELL" as the same sheet name, hence the comparison without regard
    // to case.
    const auto taken = [&used](const QString& candidate) { return used.contains(candidate, Qt::CaseInsensitive); };
    QString candidate = base;
    for (int n = 2; taken(candidate); ++n) {
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        // The suffix has to fit into the 31 characters too. A base of full length keeps 27 of them
        // before " (2)" and 26 before " (10)".
        candidate = base.left(31 - suffix.size()) + suffix;
    }
    used << candidate;
    return candidate;
}

double ChartWorkbookExport::serialOf(double elapsedTime) const
{
    const ZModflowDiscretization* dis = m_dialog.discretization();
    // Without a discretization there is no date to convert, and the date cells receive the serial
    // number 0.
    if (!dis)
        return 0.0;
    return dateSerial(dis->GetDateTime(elapsedTime));
}

QList<TimeValue> ChartWorkbookExport::seriesOf(ObservationPoint& point, bool observedSeries) const
{
    const QList<TimeValue>* series = observedSeries ? m_dialog.observedSeries(point) : m_dialog.calculatedSeries(point);
    // A missing series becomes an empty list, so callers can loop over the result without a null
    // check. The list is returned by value, so changing it leaves the point's series as it was.
    return series ? *series : QList<TimeValue>();
}

QList<ObservationPoint> ChartWorkbookExport::displayedPoints(bool needCalculated, bool needObserved)
{
    QList<ObservationPoint> points;
    for (ObservationPoint& point : m_dialog.pointsByLabel()) {
        if (!m_dialog.isDisplayed(point))
            continue;
        // With both flags false this test drops nothing, and points without any series are
        // returned as well.
        if ((needCalculated && seriesOf(point, false).isEmpty()) || (needObserved && seriesOf(point, true).isEmpty()))
            continue;
        points << point;
    }
    return points;
}

// The template can be defined outside the header because the calls that instantiate it are all in
// this file.
template <typename Fill>
void ChartWorkbookExport::writeBook(const QString& fileName, const QList<ObservationPoint>& listed, Fill fill)
{
    const QFileInfo info(fileName);
    // Refuses a write-protected file before any work is done. A file that doesn't exist yet
    // passes, and trouble in creating it shows up when the book is saved.
    if (info.exists() && !info.isWritable()) {
        showMessageBox(exportText("Could not open the selected file for writing"), &m_dialog);
        return;
    }
    std::unique_ptr<Workbook> book = createExcelBook(fileName);
    if (!book) {
        showMessageBox(exportText("Failed to create an Excel Workbook."), &m_dialog);
        return;
    }
    // Fonts and formats are obtained from the book they are used in, so they are made anew for
    // each export.
    WorkbookFont* headerFont = book->addFont();
    headerFont->setBold(true);
    m_formats.header = book->addFormat();
    m_formats.header->setBorder(WorkbookFormat::BorderThin);
    m_formats.header->setFillPattern(WorkbookFormat::FillSolid);
    m_formats.header->setPatternForegroundColor(QColor(255, 255, 0));
    m_formats.header->setAlignH(WorkbookFormat::AlignCenter);
    m_formats.header->setAlignV(WorkbookFormat::AlignVCenter);
    m_formats.header->setWrap(true);
    m_formats.header->setFont(headerFont);
    m_formats.left = book->addFormat();
    m_formats.left->setAlignH(WorkbookFormat::AlignLeft);
    m_formats.date = book->addFormat();
    m_formats.date->setNumFormat(book->addCustomNumFormat(QStringLiteral("mm/dd/yyyy hh:mm:ss")));
    // Sheet names need to be unique within one book only. Clearing comes before the point sheet
    // takes its name, so a point called "ObservationPoints" later gets "ObservationPoints (2)".
    m_sheetNames.clear();
    writePointSheet(*book, listed);
    fill(*book);
    if (book->save(fileName))
        ChartDialog::openSavedFile(fileName);
    else
        m_dialog.showFailure(book->errorMessage());
}

void ChartWorkbookExport::writePointSheet(Workbook& book, const QList<ObservationPoint>& points)
{
    WorkbookSheet* sheet = book.addSheet(uniqueSheetName(QStringLiteral("ObservationPoints"), m_sheetNames));
    sheet->setCol(0, 5, 20);
    const QStringList headers{"PointName", "Label", "Layer", "Latitude", "Longitude", "Elevation"};
    for (int column = 0; column < headers.size(); ++column)
        sheet->writeStr(0, column, headers[column], m_formats.header);
    int row = 1;
    for (const ObservationPoint& point : points) {
        sheet->writeStr(row, 0, point.name);
        sheet->writeStr(row, 1, point.label);
        // Layers are counted from 0 in the point and from 1 in the sheet.
        sheet->writeNum(row, 2, point.Layer + 1);
        // Latitude is the y and longitude the x of the geographic position, so y comes first here.
        sheet->writeNum(row, 3, roundTo(point.geographic.y, 8));
        sheet->writeNum(row, 4, roundTo(point.geographic.x, 8));
        sheet->writeNum(row, 5, roundTo(point.elevation, 6));
        ++row;
    }
}

void ChartWorkbookExport::writeSeriesSheets(const QString& fileName, bool observedSeries)
{
    // The series that supplies the rows must not be empty: the calculated one for simulation
    // times, the observed one for observation times.
    const QList<ObservationPoint> points = displayedPoints(!observedSeries, observedSeries);
    writeBook(fileName, points, [&](Workbook& book) {
        const QStringList headers{observedSeries ? "ObservationTime" : "SimulationTime", "DateTime", "CalculatedValue",
                                  "ObservedValue"};
        // The loop works on a copy, because the captured list is const here and seriesOf takes a
        // modifiable reference.
        for (ObservationPoint point : points) {
            WorkbookSheet* sheet = book.addSheet(uniqueSheetName(point.name, m_sheetNames));
            for (int column = 0; column < headers.size(); ++column)
                sheet->writeStr(0, column, headers[column], m_formats.header);
            int row = 1;
            for (const TimeValue& entry : seriesOf(point, observedSeries)) {
                sheet->writeNum(row, 0, entry.elapsedTime, m_formats.left);
                sheet->writeNum(row, 1, serialOf(entry.elapsedTime), m_formats.date);
                // A missing value leaves a gap in its row, but the row is still counted, so its
                // time and date remain. Only kMissing is tested; a dry-cell or no-flow marker is
                // written as a number.
                if (entry.calculatedValue != TimeValue::kMissing)
                    sheet->writeNum(row, 2, entry.calculatedValue, m_formats.left);
                if (entry.observedValue != TimeValue::kMissing)
                    sheet->writeNum(row, 3, entry.observedValue, m_formats.left);
                ++row;
            }
        }
    });
}

void ChartWorkbookExport::writeCalculatedValues(const QString& fileName)
{
    // Neither series is required, so a displayed point without calculated values keeps its column,
    // with a heading and nothing below it.
    const QList<ObservationPoint> points = displayedPoints(false, false);
    writeBook(fileName, points, [&](Workbook& book) {
        WorkbookSheet* sheet = book.addSheet(uniqueSheetName(QStringLiteral("CalculatedValues"), m_sheetNames));
        sheet->writeStr(0, 0, QStringLiteral("SimulationTime"), m_formats.header);
        sheet->writeStr(0, 1, QStringLiteral("DateTime"), m_formats.header);
        int column = 2;
        bool first = true;
        for (ObservationPoint point : points) {
            sheet->writeStr(0, column, point.name);
            int row = 1;
            for (const TimeValue& entry : seriesOf(point, false)) {
                if (first) {
                    sheet->writeNum(row, 0, entry.elapsedTime, m_formats.left);
                    sheet->writeNum(row, 1, serialOf(entry.elapsedTime), m_formats.date);
                }
                sheet->writeNum(row, column, entry.calculatedValue, m_formats.left);
                ++row;
            }
            // A row still at 1 means that this point had no entries, so the next point may supply
            // the times. If the first point is empty and the second has three entries, the second
            // fills the time columns, ends at row 4 and clears the flag. Later points are placed
            // by entry number, not matched by time.
            first = first && row == 1;
            ++column;
        }
    });
}

void ChartWorkbookExport::writePairBlocks(WorkbookSheet* sheet, const QList<ObservationPoint>& points,
                                          bool observedSeries)
{
    int column = 0;
    for (ObservationPoint point : points) {
        // The pairs are collected before anything is written, so that a point without any takes up
        // no columns.
        QList<TimeValue> pairs;
        for (const TimeValue& entry : seriesOf(point, observedSeries))
            if (entry.observedValue != TimeValue::kMissing && entry.calculatedValue != TimeValue::kMissing)
                pairs << entry;
        if (pairs.isEmpty())
            continue;
        sheet->writeStr(0, column, point.name);
        sheet->writeStr(1, column, QStringLiteral("DateTime"));
        sheet->writeStr(1, column + 1, QStringLiteral("Calculated"));
        sheet->writeStr(1, column + 2, QStringLiteral("Observed"));
        int row = 2;
        for (const TimeValue& entry : pairs) {
            sheet->writeNum(row, column, serialOf(entry.elapsedTime), m_formats.date);
            sheet->writeNum(row, column + 1, entry.calculatedValue, m_formats.left);
            sheet->writeNum(row, column + 2, entry.observedValue, m_formats.left);
            ++row;
        }
        // Moves on by one block, so the blocks start at columns 0, 3, 6 and so on, with no gap for
        // a skipped point.
        column += 3;
    }
}

void ChartWorkbookExport::writeObsVsCal(const QString& fileName)
{
    // Only observed values are required here; points lacking calculated ones drop out in
    // writePairBlocks when they yield no pair.
    const QList<ObservationPoint> points = displayedPoints(false, true);
    writeBook(fileName, points, [&](Workbook& book) {
        // The first sheet pairs along the calculated series, the second along the observed one, so
        // the same point can have a different number of rows in each.
        writePairBlocks(book.addSheet(uniqueSheetName(QStringLiteral("Data@SimTime"), m_sheetNames)), points, false);
        writePairBlocks(book.addSheet(uniqueSheetName(QStringLiteral("Data@ObsTime"), m_sheetNames)), points, true);
    });
}
