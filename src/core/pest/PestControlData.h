#pragma once

#include <QString>
#include <QStringList>

class PestData;
class QTextStream;

// The control variables of "pest.pst" under PEST's own names, the observation counts of the
// last write of the control file and the options that choose the observation times.
class PestControlData
{
public:
    explicit PestControlData(PestData* owner) : owner(owner) {}
    virtual ~PestControlData() = default;

    // The "* control data" section; computes the observation counts and NPAR first.
    bool WriteControlData(QTextStream* log, QTextStream& out);
    // NOBS of the last write of "pest.pst": the observations of all four kinds.
    int ObservationCount() const { return NHEADOBS + NDDOWNOBS + NFLOWOBS + NLAKESTAGEOBS; }
    bool readXML();
    bool writeXML();

    PestData* owner;
    QString typeKey = QStringLiteral("MDT_PestControlData");
    double dataVersion = 1.1;
    int PRECIS = 0;
    int DPOINT = 1;
    double RLAMBDA1 = 10.0;
    double RLAMFAC = 2.0;
    double PHIRATSUF = 0.3;
    double PHIREDLAM = 0.03;
    int NUMLAM = 10;
    int JACUPDATE = 0;
    int LAMFORGIVE = 0;
    int DERFORGIVE = 0;
    double RELPARMAX = 10.0;
    double FACPARMAX = 10.0;
    double FACORIG = 0.001;
    int IBOUNDSTICK = 3;
    int UPVECBEND = 0;
    double PHIREDSWH = 0.1;
    int NOPTSWITCH = 1;
    double SPLITSWH = 0.0;
    int DOAUI = 0;
    int DOSENREUSE = 0;
    int BOUNDSCALE = 0;
    int NOPTMAX = 50;
    double PHIREDSTP = 0.005;
    int NPHISTP = 4;
    int NPHINORED = 4;
    double RELPARSTP = 0.005;
    int NRELPAR = 4;
    double PHISTOPTHRESH = 0.0;
    int LASTRUN = 1;
    double PHIABANDON = 1E+30;
    int ICOV = 1;
    int ICOR = 1;
    int IEIG = 1;
    int IRES = 0;
    int JCOSAVE = 1;
    int VERBOSEREC = 1;
    int JCOSAVEITN = 0;
    int REISAVEITN = 0;
    int PARSAVEITN = 0;
    int PARSAVERUN = 0;
    int NHEADOBS = 0;
    int NDDOWNOBS = 0;
    int NFLOWOBS = 0;
    int NLAKESTAGEOBS = 0;
    int NPAR = 0;
    int HeadObsOption = 1;  // 1 at the observation times, 0 at the calculated times
    int DDownObsOption = 1;
    int ConcObsOption = 1;
    int StreamflowObsOption = 1;
    int LakeStageObsOption = 1;
    QStringList priorInformationGroupNames;  // of the last write of "pest.pst"
};
