#pragma once

#include <QList>
#include <QString>

// One grid cell hit by a polygon or by a piece of a polyline, with the shape's values there.
class cell
{
public:
    cell();
    virtual ~cell() = default;
    cell(const cell&) = default;
    cell& operator=(const cell&) = default;

    int index = 0;  // column + row * NCOL
    QString id;     // m_id of the shape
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
