/*
 * Holds the LSQR settings with their starting values, and declares how they are written for PEST
 * and kept in the project.
 */
#pragma once

#include <QString>

class PestData;
class QTextStream;

// PEST's LSQR solver settings (solver 3).
class PestLQSRData
{
public:
    explicit PestLQSRData(PestData* owner) : owner(owner) {}
    virtual ~PestLQSRData() = default;

    bool WriteLsqr(QTextStream* log, QTextStream& out);
    bool readXML();
    bool writeXML();

    // Not deleted here; storing and reading go through it unchecked, so it must be set and outlive
    // this object.
    PestData* owner;
    QString typeKey = QStringLiteral("MDT_PestLQSR");
    double dataVersion = 1.0;
    double LSQR_ATOL = 0.0001;
    double LSQR_BTOL = 0.0001;
    int LSQR_CONLIM = 1000;
    int LSQR_ITNLIM = 400;
    int LSQR_WRITE = 0;
};
