#pragma once

#include "core/formats/ParameterCluster.h"

#include <QList>
#include <QString>

// One MODFLOW-2000 array parameter as its parameter line defines it (PARNAM PARTYP Parval NCLU
// [INSTANCES NUMINST]); the importer appends the cluster lines that follow it.
class MF2KParameter
{
public:
    MF2KParameter() = default;
    // Parses the line, free format (fields split at commas and white space) or fixed (ten-character columns).
    MF2KParameter(const QString& line, bool freeFormat);
    virtual ~MF2KParameter() = default;
    MF2KParameter(const MF2KParameter&) = default;
    MF2KParameter& operator=(const MF2KParameter&) = default;

    bool valid = false;  // the numbers of the line converted
    QString PARNAM;      // upper case
    QString PARTYP;      // upper case
    double Parval = 0.0;
    int NCLU = 0;
    bool hasInstances = false;
    int NUMINST = 1;
    QList<ParameterCluster> clusters;

private:
    void parseFree(const QString& line);
    void parseFixed(const QString& line);
};
