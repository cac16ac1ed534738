#pragma once

#include <QtGlobal>

// The physical memory of the machine the program runs on, as the system reports it: what the
// checks of counts that size an engine's arrays, or a model's, hold them against.
class MachineMemory
{
public:
    // The machine's memory in bytes (its physical pages times their size, or else the MemTotal of
    // /proc/meminfo); 0 where the system says neither.
    static qint64 physicalBytes();
};
