#pragma once

#include "core/packages/solver/ZModflowSolverPackage.h"

// Settings of MODFLOW's Strongly Implicit Procedure solver (SIP).
class ZModflowSIPPackage : public ZModflowSolverPackage
{
    Q_OBJECT

public:
    explicit ZModflowSIPPackage(const PackageParts& parts);

    // An imported NPARM above this is refused.
    static constexpr int kMostIterationParameters = 1000;

    int MXITER = 5000;
    int NPARM = 5;
    double ACCL = 1.0;
    double HCLOSE = 0.01;
    int IPCALC = 1;      // 1: the engine computes the iteration parameters; 0: from WSEED
    double WSEED = 0.0;  // earlier documents stored it as an integer
    int IPRSIP = 1;

protected:
    void writeSettings(QXmlStreamWriter& writer) const override;
    void readSettings(const QXmlStreamAttributes& attributes) override;
    void writeDataLines(QTextStream& out) const override;
    bool importDataLines(SolverInputLines& lines, QTextStream* log) override;
    // MODFLOW-2005 reads the file free-format, whatever the basic package says.
    bool freeFormatFile() const override { return !readsModflow2000FixedFields(); }
};
