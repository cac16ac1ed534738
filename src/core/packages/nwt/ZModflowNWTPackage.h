#pragma once

#include "core/packages/solver/ZModflowSolverPackage.h"

// Settings of the Newton solver of MODFLOW-NWT, with the inner solvers GMRES and χMD.
class ZModflowNWTPackage : public ZModflowSolverPackage
{
    Q_OBJECT

public:
    explicit ZModflowNWTPackage(const PackageParts& parts);

    enum Options { Simple = 0, Moderate = 1, Complex = 2, Specified = 3 };
    enum LinearMethod { GMRES = 0, ChiMD = 1 };

    double HEADTOL = 0.01;
    double FLUXTOL = 1.0;
    int MAXITEROUT = 50;
    double THICKFACT = 0.00001;
    int LINMETH = GMRES;
    bool IPRNWT = true;
    bool IBOTAV = true;
    int OPTIONS = Moderate;
    bool IPHDRY = true;  // kept for the dialog; not part of the input file
    bool CONTINUE = true;
    double DBDTHETA = 0.9;
    double DBDKAPPA = 0.00001;
    double DBDGAMMA = 0.0;
    double MOMFACT = 0.1;
    bool BACKFLAG = false;
    int MAXBACKITER = 20;
    double BACKTOL = 1.1;
    double BACKREDUCE = 0.9;
    int MAXITINNER = 50;
    int ILUMETHOD = 1;  // list index; the file gets index + 1
    int LEVFILL = 1;
    double STOPTOL = 1e-10;
    int MSDR = 10;
    int IACL = 1;
    int NORDER = 0;
    int LEVEL = 1;
    int NORTH = 1;
    int IREDSYS = 1;
    double RRCTOLS = 0.0;
    int IDROPTOL = 1;
    double EPSRN = 0.005;
    double HCLOSEXMD = 0.001;
    int MXITERXMD = 100;
    // The dialog's groups, open or collapsed.
    bool OptionsExpanded = true;
    bool IterationExpanded = true;
    bool CriteriaExpanded = true;
    bool OptionalParameterExpanded = true;

    // "MODERATE CONTINUE", "SPECIFIED" ...
    QString optionsKeyword() const;

protected:
    void writeSettings(QXmlStreamWriter& writer) const override;
    void readSettings(const QXmlStreamAttributes& attributes) override;
    void writeDataLines(QTextStream& out) const override;
    bool importDataLines(SolverInputLines& lines, QTextStream* log) override;
    bool freeFormatFile() const override { return true; }
};
