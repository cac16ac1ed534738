#pragma once

#include <QtGlobal>

// One entry of a binary result file's record index: where the record starts, the stress period,
// time step and layer it holds (1-based, as the engine stores them) and its simulation time.
// Budget indexes keep layer 0 and the end time of the step.
class ModflowResultTime
{
public:
    ModflowResultTime() = default;
    ModflowResultTime(qint64 offset, int period, int step, int layer, double time)
        : offset(offset), period(period), step(step), layer(layer), time(time)
    {
    }
    virtual ~ModflowResultTime() = default;
    ModflowResultTime(const ModflowResultTime&) = default;
    ModflowResultTime& operator=(const ModflowResultTime&) = default;

    qint64 offset = 0;
    int period = 0;
    int step = 0;
    int layer = 0;
    double time = 0.0;
};
