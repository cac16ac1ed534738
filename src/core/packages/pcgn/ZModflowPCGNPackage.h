#pragma once

#include "core/model/ZModflowPackageOutputs.h"
#include "core/packages/solver/ZModflowSolverPackage.h"

// Settings of MODFLOW's PCG solver with improved nonlinear control (PCGN). Its progress reports
// (IPUNIT above 0) are written to a file of the name file.
class ZModflowPCGNPackage : public ZModflowSolverPackage, public ZModflowPackageOutputs
{
    Q_OBJECT

public:
    explicit ZModflowPCGNPackage(const PackageParts& parts);

    // The unit the program gives the progress reports of a model made in it.
    static constexpr int kProgressUnit = 525;

    const ZModflowPackageOutputs* outputs() const override { return this; }
    // The progress reports' file on IPUNIT, while above 0 and PCGN is the model's solver.
    QList<NameFileOutput> outputFiles() const override;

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
    int IPUNIT = 0;  // progress reports to that unit while above 0; 0 the listing's summary, -1 less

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
