#pragma once

#include <QList>

class XDataStream;

// The pumping settings of an MNW2 well from one stress period (0-based) on.
class MNW2Pumping
{
public:
    MNW2Pumping();  // one zero concentration per species slot
    virtual ~MNW2Pumping() = default;
    MNW2Pumping(const MNW2Pumping&) = default;
    MNW2Pumping& operator=(const MNW2Pumping&) = default;

    // Whether the period's list of the engine file names the well: 1 (active), or 0 where the list
    // leaves it out and the engine holds it inactive in that period. Older projects store 1 here.
    int ReservedInt = 1;
    double DataVersion = 1.0;
    int Period = 0;
    double QDes = 0.0;
    double CapMult = 0.0;
    double ReservedValue = 0.0;
    double Hlim = 0.0;
    int QCut = 0;  // 0 no minimum, > 0 Qfrcmn and Qfrcmx are rates, < 0 fractions of QDes
    double Qfrcmn = 0.01;
    double Qfrcmx = 0.05;
    QList<double> Conc;
};

XDataStream& operator<<(XDataStream& s, const MNW2Pumping& pumping);
XDataStream& operator>>(XDataStream& s, MNW2Pumping& pumping);
