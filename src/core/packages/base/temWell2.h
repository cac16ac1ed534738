#pragma once

#include <QList>
#include <QPair>
#include <QString>

// One well line of a well file on its way into a package: the well package turns it into well
// cells (sharing its rate among the layers by `layerValues`), MNW2 into a screened well. Read
// from the file it holds the line's values; placed in the grid (WellFile::wellsInGrid) it has
// its cell, its screens as elevations and one value per model layer.
class temWell2
{
public:
    temWell2() = default;
    virtual ~temWell2() = default;
    temWell2(const temWell2&) = default;
    temWell2& operator=(const temWell2&) = default;

    QString name;  // simplified
    int column = 0;  // 0-based cell of the well
    int row = 0;
    double firstCoordinate = 0.0;   // Y or latitude, as read
    double secondCoordinate = 0.0;  // X or longitude, as read
    double radius = 0.2;
    QList<QPair<double, double>> screens;  // (top, bottom)
    QList<double> layerValues;  // one per model layer, 0 when placed
    // The line's place among the file's well lines, 0-based: its column in the rate rows, so
    // that a line left out does not shift the rates of the wells after it.
    int line = 0;
};
