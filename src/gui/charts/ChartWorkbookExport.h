#pragma once

#include "core/observations/ObservationPoint.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class ChartDialog;
class Workbook;
class WorkbookFormat;
class WorkbookSheet;

// The four workbooks of a chart's "Save Data": each begins with the sheet "ObservationPoints"
// and holds the series of the points displayed in the chart, in the order of their labels.
// Sheet names come from the point names, made valid and unique ("A" twice gives "A" and "A (2)").
class ChartWorkbookExport
{
public:
    explicit ChartWorkbookExport(ChartDialog& dialog);

    // One sheet per point with its calculated series (Data@SimTime) or its observed series
    // (Data@ObsTime); a missing value leaves its cell empty.
    void writeSeriesSheets(const QString& fileName, bool observedSeries);
    // One sheet "CalculatedValues", one column of calculated values per point, written as they are;
    // the time and date columns come from the first point with values.
    void writeCalculatedValues(const QString& fileName);
    // Sheets "Data@SimTime" and "Data@ObsTime": date, calculated and observed value of every
    // entry holding both, in blocks of three columns, one block per point with such entries.
    void writeObsVsCal(const QString& fileName);

    // The spreadsheet day number of a date-time (1900 system), seconds kept, milliseconds dropped.
    static double dateSerial(const QDateTime& when);
    // A sheet name the workbook takes that none of `used` holds; added to `used`.
    static QString uniqueSheetName(const QString& name, QStringList& used);

private:
    struct Formats {
        WorkbookFormat* header = nullptr;
        WorkbookFormat* left = nullptr;
        WorkbookFormat* date = nullptr;
    };
    // The displayed points in label order, those whose chosen series is empty left out when asked.
    QList<ObservationPoint> displayedPoints(bool needCalculated, bool needObserved);
    // The frame of every export: the writable check, the book, the formats, the point sheet,
    // then the writer's sheets, saving and handing the file to the desktop.
    template <typename Fill>
    void writeBook(const QString& fileName, const QList<ObservationPoint>& listed, Fill fill);
    void writePointSheet(Workbook& book, const QList<ObservationPoint>& points);
    void writePairBlocks(WorkbookSheet* sheet, const QList<ObservationPoint>& points, bool observedSeries);
    double serialOf(double elapsedTime) const;
    QList<TimeValue> seriesOf(ObservationPoint& point, bool observedSeries) const;

    ChartDialog& m_dialog;
    Formats m_formats;
    QStringList m_sheetNames;
};
