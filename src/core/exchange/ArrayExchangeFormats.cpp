/*
 * Maps each kind of array format to its exchange code and file patterns through one table, with
 * separate patterns for import and export. The list version also drops the kinds that do not suit
 * the data being exported.
 */
#include "core/exchange/ArrayExchangeFormats.h"

#include "core/exchange/ArrayExchangeWriting.h"

namespace {

// Two kinds share the pattern "*.2DMatrix", so a file's extension alone does not identify the row;
// kind and code do.
struct ArrayFormatRow
{
    ExchangeFormat::Kind kind;
    ArrayExchange::Format code;
    const char* importPatterns;
    const char* exportPatterns;
};

// Written arrays may also be saved as text files, so the export filters take "*.txt" too.
const ArrayFormatRow kArrayFormats[] = {
    {ExchangeFormat::Matrix2D, ArrayExchange::Matrix2D, "*.2DMatrix", "*.2DMatrix *.txt"},
    {ExchangeFormat::WeightedMatrix2D, ArrayExchange::WeightedMatrix2D, "*.2DMatrix", "*.2DMatrix *.txt"},
    {ExchangeFormat::ModflowArray2D, ArrayExchange::ModflowArray2D, "*.2DArray", "*.2DArray *.txt"},
    {ExchangeFormat::ModflowArray3D, ArrayExchange::ModflowArray3D, "*.3DArray", "*.3DArray *.txt"},
    {ExchangeFormat::SurferGrid, ArrayExchange::SurferGrid, "*.grd", "*.grd"},
    {ExchangeFormat::PointCsv, ArrayExchange::PointCsv, "*.csv", "*.csv"},
    {ExchangeFormat::AsciiRaster, ArrayExchange::AsciiRaster, "*.asc", "*.asc"},
    {ExchangeFormat::Shapefile, ArrayExchange::Shapefile, "*.shp", "*.shp"},
};

// A kind without a row still returns a format, with code -1 and empty patterns, so callers can
// tell it by the code.
ExchangeFormat arrayFormatOf(ExchangeFormat::Kind kind, bool forImport)
{
    for (const ArrayFormatRow& row : kArrayFormats)
        if (row.kind == kind)
            return ExchangeFormat{kind, int(row.code),
                                  QString::fromLatin1(forImport ? row.importPatterns : row.exportPatterns), QString()};
    return ExchangeFormat{kind, -1, QString(), QString()};
}

}  // namespace

ExchangeFormat ArrayExchangeFormats::forImport(ExchangeFormat::Kind kind)
{
    return arrayFormatOf(kind, true);
}

ExchangeFormat ArrayExchangeFormats::forExport(ExchangeFormat::Kind kind)
{
    return arrayFormatOf(kind, false);
}

// Keeps the order of the requested kinds. Three kinds depend on a flag in fit and all others pass:
// without threeDimensional, a request for Matrix2D and ModflowArray3D returns only Matrix2D.
ExchangeFormatList ArrayExchangeFormats::forExport(const QList<ExchangeFormat::Kind>& kinds, const ExportFit& fit)
{
    ExchangeFormatList formats;
    for (ExchangeFormat::Kind kind : kinds) {
        const bool fits = (kind != ExchangeFormat::ModflowArray3D || fit.threeDimensional)
                          && (kind != ExchangeFormat::SurferGrid || fit.uniformGrid)
                          && (kind != ExchangeFormat::Shapefile || fit.geographic);
        if (fits)
            formats << forExport(kind);
    }
    return formats;
}
