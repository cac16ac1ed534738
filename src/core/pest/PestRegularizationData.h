#pragma once

#include <QString>

class PestData;
class QTextStream;

// PEST's regularisation settings, written in the regularisation mode only.
class PestRegularizationData
{
public:
    explicit PestRegularizationData(PestData* owner) : owner(owner) {}
    virtual ~PestRegularizationData() = default;

    // "* regularisation" and its three lines, when the set-up's mode is regularisation.
    bool WriteRegularisation(QTextStream* log, QTextStream& out);
    bool readXML();
    bool writeXML();

    PestData* owner;
    QString typeKey = QStringLiteral("MDT_PestRegularization");
    double dataVersion = 1.0;
    double PHIMLIM = 125.0;
    double PHIMACCEPT = 130.0;
    double FRACPHIM = 0.1;
    int MEMSAVE = 0;
    double WFINIT = 1.0;
    double WFMIN = 1E-10;
    double WFMAX = 1E+10;
    int LINREG = 1;
    int REGCONTINUE = 1;
    double WFFAC = 1.3;
    double WFTOL = 0.01;
    int IREGADJ = 1;
};
