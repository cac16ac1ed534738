#pragma once

#include "core/packages/base/temWell2.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class QTextStream;
class ZModflowDiscretization;

// A well file as the well import reads it: comma-separated lines, a header of comments holding
// "#WELLFILE" and its options, one line per well (name, Y or latitude, X or longitude, [radius,]
// pairs of screen top and bottom), then after "#PERIOD" or "#PUMPING" rows of a stress period
// and one rate per well, and after each "#Concentration, n" rows of species n's concentrations.
class WellFile
{
public:
    bool depth = false;   // screens are depths below the top of the well's layer-1 cell
    bool head = false;    // screens are cut at the starting head
    bool radius = false;  // a radius field follows the coordinates
    bool hasRates = false;  // the file reaches its "#PERIOD" or "#PUMPING" line
    QList<temWell2> wells;  // the lines with a usable field count, screens as read
    int wellLineCount = 0;  // every line of the well section, usable or not: the rate columns
    // Rows by stress period (1-based, as written), in file order: the first gives the rates,
    // the (k+1)-th the concentrations of species[k]. A row reaches at least to the column of the
    // last usable well line; shorter rows are left out.
    QMap<int, QList<QStringList>> rows;
    QList<int> species;  // 0-based species of the "#Concentration" lines, in order

    // False when the header holds no "#WELLFILE" line. A file may end anywhere.
    bool read(QTextStream& in);
    // The comma-separated fields of a line, empty ones dropped.
    static QStringList fields(const QString& line);
    // The well's map point: X and Y as read, or, in a project of geographic coordinates, its
    // latitude and longitude (WGS 84) in World Mercator.
    static void mapPoint(const temWell2& well, bool geographic, double& x, double& y);
    // A row's value for a well; 0 when the row has no such field.
    static double rowValue(const QStringList& row, const temWell2& well);
    // The wells whose map point lies in the grid (in its model's coordinate system), in file
    // order, each with its cell, its screens as elevations (depths taken below `groundTop` of
    // its cell) and one 0 per layer.
    QList<temWell2> wellsInGrid(ZModflowDiscretization& grid,
                                const std::function<double(int column, int row)>& groundTop) const;
};
