#pragma once

#include "core/tree/ExchangeFormat.h"

// The array formats of the data tools, one row each in ArrayExchangeFormats.cpp: the kind, the
// ArrayExchange code and the file patterns of the import and export filters.
class ArrayExchangeFormats
{
public:
    // The format with the patterns the import dialog filters by ("*.2DMatrix") or the export
    // dialog offers ("*.2DMatrix *.txt").
    static ExchangeFormat forImport(ExchangeFormat::Kind kind);
    static ExchangeFormat forExport(ExchangeFormat::Kind kind);

    // What an exported array can be written as beyond the plain files: a 3-D file (its package
    // is not two-dimensional), a Surfer grid (the grid's cells are all of one size) and a
    // shapefile (the project is geographic).
    struct ExportFit
    {
        bool threeDimensional = true;
        bool uniformGrid = false;
        bool geographic = false;
    };
    // The export formats of the kinds in their order, without those the array does not fit.
    static ExchangeFormatList forExport(const QList<ExchangeFormat::Kind>& kinds, const ExportFit& fit);
};
