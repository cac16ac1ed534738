#pragma once

#include <QString>

class QXmlStreamReader;
class QXmlStreamWriter;

// The remembered appearance of one kind of observation chart: axis titles, ranges and scales,
// the legend, the time axis's form, the regression line and the data choice. Stored as one
// element named `name` whose attributes carry the fields.
struct ChartSettings
{
    int version = 1;
    int size = 100;  // kept only
    QString name;
    QString SpeciesID;
    QString xlabel = QStringLiteral("Simulation Time");
    QString ylabel;
    int verticalScaleType = 0;  // 0 linear, 1 logarithmic
    int horizontalScaleType = 0;
    int Interval = 3;  // kept only
    double xmin = 0.0;
    double ymin = 0.0;
    double xmax = 8.64e6;
    double ymax = 8.64e6;
    bool LegendIsOn = false;
    int LegendType = 0;  // tick labels of the time axis: 0 model time, 1 date-time
    bool xinitialized = false;
    bool yinitialized = false;
    bool showRegressionLine = false;
    int chartData = 0;   // scatter charts: 0 at model output times, 1 at observation times
    int xlabelType = 0;  // kept only
    QString datetimeFormat = QStringLiteral("MM/dd/yyyy");

    bool writeXML(QXmlStreamWriter& writer) const;
    // Reads the next element whatever its name; missing attributes leave their fields.
    bool readXML(QXmlStreamReader& reader);
};
