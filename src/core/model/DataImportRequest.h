#pragma once

#include "core/model/ZModflowShapeCells.h"

#include <QString>

// What the import dialog asks of a package's data exchange: a file of one exchange format, the
// variable (position in getImportVariables) it goes into, the operation that combines the file's
// values with the present ones, the subgrid (1-based rows and columns) and the area it covers,
// and for rasters, point files and shapefile points the interpolation's settings.
struct DataImportRequest {
    QString fileName;
    int format = 0;
    int variable = 0;
    int manipulation = 0;
    int firstRow = 1;
    int firstColumn = 1;
    int lastRow = 1;
    int lastColumn = 1;
    int neighbours = 0;
    double radius = 0.0;
    bool logValues = false;
    double replacement = 0.0;
    QString area;
    ZModflowShapeCells::Progress progress;

    // A raster or a point file, whose values are interpolated onto the cell centres.
    bool isScattered() const;
};
