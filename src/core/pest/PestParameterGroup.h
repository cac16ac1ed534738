#pragma once

#include <QString>

class QXmlStreamReader;
class QXmlStreamWriter;

// One PEST parameter group: how PEST takes the derivatives of its parameters.
class PestParameterGroup
{
public:
    virtual ~PestParameterGroup() = default;

    bool readXML(QXmlStreamReader& reader, bool readNext);
    void writeXML(QXmlStreamWriter& writer) const;
    // The group's line of the control file's "* parameter groups" section, named "PG<number>".
    QString controlFileLine(int number) const;

    double dataVersion = 1.0;
    QString Description;
    int INCTYP = 0;  // 0 relative, 1 absolute, otherwise rel_to_max
    double DERINC = 0.01;
    double DERINCLB = 0.0;
    int FORCEN = 0;  // 0 switch, 1 always_2, 2 always_3, 3 switch_5, otherwise always_5
    double DERINCMUL = 1.0;
    int DERMTHD = 0;  // 0 parabolic, 1 outside_pts, 2 best_fit, 3 minvar, otherwise maxprec
    double SPLITTHRESH = 0.0001;
    double SPLITRELDIFF = 0.5;
    int SPLITACTION = 0;  // 0 smaller, 1 zero, otherwise previous
};
