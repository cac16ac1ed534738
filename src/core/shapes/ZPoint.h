#pragma once

#include <QList>
#include <QString>

// A point on a polyline at a known ground distance from its start, with the vertex data
// interpolated there. Never stored.
class ZPoint
{
public:
    ZPoint(double xValue, double yValue, double chainageValue);
    virtual ~ZPoint() = default;
    ZPoint(const ZPoint&) = default;
    ZPoint& operator=(const ZPoint&) = default;

    double x;
    double y;
    double chainage;
    QList<double> values;
    QList<double> var;
    QList<double> conc;
    QList<double> aux1;
    QList<double> aux2;
    int att1 = -1;
    bool gage = false;
    double weight = 1.0;
    QString ObsptID;
};
