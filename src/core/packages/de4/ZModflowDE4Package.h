#pragma once

#include "core/packages/solver/ZModflowSolverPackage.h"

// Settings of MODFLOW's direct solver (DE4).
class ZModflowDE4Package : public ZModflowSolverPackage
{
    Q_OBJECT

public:
    explicit ZModflowDE4Package(const PackageParts& parts);

    int ITMX = 500;
    int MXUP = 0;
    int MXLOW = 0;
    int MXBW = 0;
    int IFREQ = 1;  // the list choice: 0 linear (written as 2), 1 non-linear (written as 3); -1 is a
                    // file's IFREQ 1 (constant coefficients), written back as 1
    int MUTD4 = 0;
    double ACCL = 1.0;
    double HCLOSE = 0.01;
    int IPRD4 = 1;

    // MXUP, MXLOW and MXBW as the file gives them: none above what the grid needs.
    struct BandCounts
    {
        int upper = 0;
        int lower = 0;
        int band = 0;
    };
    BandCounts writtenCounts() const;

protected:
    void writeSettings(QXmlStreamWriter& writer) const override;
    void readSettings(const QXmlStreamAttributes& attributes) override;
    void writeDataLines(QTextStream& out) const override;
    bool importDataLines(SolverInputLines& lines, QTextStream* log) override;
    bool freeFormatFile() const override { return true; }
};
