#pragma once

#include "core/packages/ZModflowSolverPackage.h"

// Settings of MODFLOW's PCG solver with improved nonlinear control (PCGN).
class ZModflowPCGNPackage : public ZModflowSolverPackage
{
    Q_OBJECT

public:
    explicit ZModflowPCGNPackage(const PackageParts& parts);

    int ITER_MO = 50;  // 1: a linear problem, items 3 and 4 are left out
    int ITER_MI = 30;
    double CLOSE_R = 1.0;
    double CLOSE_H = 0.01;
    double RELAX = 0.99;
    int IFILL = 0;
    int ADAMP = 0;
    double DAMP = 1.0;
    double DAMP_LB = 0.5;
    double RATE_D = 0.05;
    double CHGLIMIT = 0.0;
    int ACNVG = 0;
    double CNVG_LB = 0.001;
    int MCNVG = 1;
    double RATE_C = 0.01;
    int IPUNIT = 1;  // progress reports while above 0

protected:
    void writeSettings(QXmlStreamWriter& writer) const override;
    void readSettings(const QXmlStreamAttributes& attributes) override;
    void writeDataLines(QTextStream& out) const override;
    bool importDataLines(SolverInputLines& lines, QTextStream* log) override;

private:
    void requireWritableUnit(int unit, const char* name) const;
    // Items 3 and 4 (from firstMissing on) as the engine reads them where the file ends before them.
    void keepMissingItemsAsZeros(const SolverInputLines& lines, int firstMissing, QTextStream* log);
};
