#pragma once

#include <QString>

class PestData;
class QTextStream;

// PEST's singular value decomposition settings (solvers 1 and 2).
class PestSVDData
{
public:
    // MAXSING is at least the number of the owner's parameters.
    explicit PestSVDData(PestData* owner);
    virtual ~PestSVDData() = default;

    bool WriteSvd(QTextStream* log, QTextStream& out);
    bool readXML();
    bool writeXML();

    PestData* owner;
    QString typeKey = QStringLiteral("MDT_PestSVD");
    double dataVersion = 1.0;
    double MAXSING = 100.0;
    double EIGTHRESH = 5E-07;
    int EIGWRITE = 0;
};
