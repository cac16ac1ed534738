#pragma once

#include "core/gsflow/PrmsRecordCodes.h"

// One record of a PRMS module parameter file whose values are stored per HRU: its name, where
// its values come from and the stored table (a ModelDataType number) they are read from. An HRU
// without a stored value takes the parameter's default of GsflowParameterDefaults.
struct PrmsModuleRecord
{
    enum class Source {
        HruReal,        // one real per HRU
        HruInteger,     // one whole number per HRU
        HruMonthly,     // twelve values per HRU, all HRUs of January first
        StationNumbers  // each HRU's station numbered by its place among the kind's stations, 0 for none
    };

    static PrmsModuleRecord real(const char* name, int table, const char* dimension = "nhru")
    {
        return {name, Source::HruReal, table, PrmsRecordCodes::Real, dimension, -1};
    }
    static PrmsModuleRecord integer(const char* name, int table)
    {
        return {name, Source::HruInteger, table, PrmsRecordCodes::Integer, "nhru", -1};
    }
    static PrmsModuleRecord monthly(const char* name, int table, int typeCode = PrmsRecordCodes::Real)
    {
        return {name, Source::HruMonthly, table, typeCode, "nhru", -1};
    }
    // stationKind: the observation type whose stations are numbered.
    static PrmsModuleRecord stations(const char* name, int table, int stationKind)
    {
        return {name, Source::StationNumbers, table, PrmsRecordCodes::Integer, "nhru", stationKind};
    }

    const char* name;
    Source source;
    int table;
    int typeCode;
    const char* dimension;
    int stationKind;
};
