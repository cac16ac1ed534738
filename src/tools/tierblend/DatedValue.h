#pragma once

#include <QDateTime>

// One layer value of a bore at one date-time, already weighted by the layer's share of the bore.
struct DatedValue
{
    QDateTime dateTime;
    double value = 0.0;
};
