#pragma once

#include "tree/ExchangeFormat.h"

// The array formats of the data tools, one row each in ArrayExchangeFormats.cpp: the kind, the
// ArrayExchange code and the file patterns of the import and export filters.
class ArrayExchangeFormats
{
public:
    // The format with the patterns the import dialog filters by ("*.2DMatrix") or the export
    // dialog offers ("*.2DMatrix *.txt").
    static ExchangeFormat forImport(ExchangeFormat::Kind kind);
    static ExchangeFormat forExport(ExchangeFormat::Kind kind);
};
