#pragma once

#include "core/values/SettingTable.h"

// A period's or step's place on the time axis (members of the same names), in written order:
// stored after the record's own settings.
template <class Record>
const SettingTable<Record>& timeSpanSettings()
{
    static const SettingTable<Record> table{
        {"startDt", &Record::startDt},
        {"endDt", &Record::endDt},
        {"startElapsedTime", &Record::startElapsedTime},
        {"endElapsedTime", &Record::endElapsedTime},
        {"startElapsedTimeInSeconds", &Record::startElapsedTimeInSeconds},
        {"endElapsedTimeInSeconds", &Record::endElapsedTimeInSeconds},
    };
    return table;
}
