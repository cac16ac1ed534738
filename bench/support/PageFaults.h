#pragma once

#include <sys/resource.h>

// Minor page faults of the process so far. Each is the first touch of a page the process was
// given fresh (a few microseconds on a loaded machine): a side that makes its results in new
// memory pays them, one that reuses its own does not.
inline long minorPageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Work that adds the minor page faults it takes to `faults`.
template <class Work>
auto countingPageFaults(long& faults, Work& work)
{
    return [&faults, &work] {
        const long before = minorPageFaults();
        work();
        faults += minorPageFaults() - before;
    };
}
