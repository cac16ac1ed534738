#pragma once

#include "core/packages/solver/ZModflowSolverPackage.h"

// Settings of MODFLOW's Geometric Multigrid solver (GMG).
class ZModflowGMGPackage : public ZModflowSolverPackage
{
    Q_OBJECT

public:
    explicit ZModflowGMGPackage(const PackageParts& parts);

    double RCLOSE = 0.01;
    int IITER = 30;
    double HCLOSE = 0.01;
    int MXITER = 50;
    double DAMP = 1.0;
    int IADAMP = 0;    // 0 ordinary, 1 Cooley, 2 relative reduced residual (DUP, DLOW, CHGLIMIT)
    int IOUTGMG = 1;
    int IUNITMHC = 0;  // kept and written; neither edited nor imported
    int ISM = 0;       // 0 ILU, 1 symmetric Gauss-Seidel
    int ISC = 0;       // 0 to 4; 4: no coarsening (RELAX)
    double DUP = 1.0;
    double DLOW = 0.001;
    double CHGLIMIT = 10.0;
    double RELAX = 1.0;

protected:
    void writeSettings(QXmlStreamWriter& writer) const override;
    void readSettings(const QXmlStreamAttributes& attributes) override;
    void writeDataLines(QTextStream& out) const override;
    bool importDataLines(SolverInputLines& lines, QTextStream* log) override;
    bool freeFormatFile() const override { return true; }
};
