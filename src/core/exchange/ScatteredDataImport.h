#pragma once

#include "core/exchange/ArrayExchangeReading.h"

#include <QString>

// Reading of an ASCII raster or a CSV point file into data points in the map's coordinates. In
// a geographic project the points pass through the projection file beside the data file, or,
// without a usable one, are taken as WGS 84 longitude and latitude and converted to World
// Mercator; points that cannot be converted are dropped.
namespace ScatteredDataImport {

enum class Status { Read, CannotOpen, InvalidRaster };

// format: ArrayExchange::AsciiRaster or ArrayExchange::PointCsv (any other reads nothing).
// cellWidth and cellHeight, when given, receive a raster's cell size.
Status read(const QString& fileName, int format, bool geographic, ArrayExchange::NoDataMatch match,
            ArrayExchange::DataPoints& points, double* cellWidth = nullptr, double* cellHeight = nullptr);

// The projection file beside a data file: its folder, its complete base name and ".prj".
QString projectionFileOf(const QString& fileName);

}  // namespace ScatteredDataImport
