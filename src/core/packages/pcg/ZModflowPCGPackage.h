#pragma once

#include "core/model/ZModflowFileImport.h"
#include "core/model/ZModflowPackage.h"

class SolverInputLines;

// Settings of MODFLOW's preconditioned conjugate-gradient solver: its input file and name-file
// line (only while it is the model's selected solver) and the import of a PCG file.
class ZModflowPCGPackage : public ZModflowPackage, public ZModflowFileImport
{
    Q_OBJECT

public:
    explicit ZModflowPCGPackage(const PackageParts& parts);

    int WriteInputFile(QTextStream* log, const QString& folder) override;
    bool SetBasicSettingsXML() override;
    bool GetBasicSettingsXML() override;
    QString GetNameFileEntry() override;
    bool RemovePeriodData(int) override { return true; }
    bool ImportFromModflowFile(QTextStream* log) override;
    ZModflowFileImport* fileImport() override { return this; }
    // A PCG file of the person's choice, read as the model's import reads its entry; on a failure
    // the settings held before stay, in memory and stored.
    bool ImportModflowFile(QTextStream& log, const QString& fileName, int version, bool keepData) override;

    // The two data lines of the input file.
    QString Item1Line() const;
    QString Item2Line() const;
    // Reads the two data items of a PCG file as MODFLOW-2005 reads them, whatever the basic
    // package's format: item 1 with its word reader (a missing value is 0), item 2 list-directed;
    // what the engine cannot run with is refused (a ModflowReadError without a place).
    void importDataLines(SolverInputLines& lines, QTextStream* log);
    // Why the engine cannot allocate the records of MXITER x ITER1 inner iterations (beyond its
    // whole numbers, or more memory than it is given); empty when it can. SWI2's solver is the same.
    static QString innerIterationRoomProblem(qint64 mxiter, qint64 iter1);

    qint32 MXITER = 50;
    qint32 ITER1 = 30;
    qint32 NPCOND = 0;  // 0 modified incomplete Cholesky (file value 1), 1 polynomial (file value 2)
    qint32 IHCOFADD = 0;
    bool CalculateMaximumEigenvalue = true;  // NBPOL 1; false: NBPOL 2
    double HCLOSE = 0.01;
    double RCLOSE = 1.0;
    double RELAX = 1.0;
    qint32 IPRPCG = 1;
    qint32 MUTPCG = 0;
    double DAMPPCG = 1.0;
    double DAMPPCGT = 1.0;

private:
    // Reads the opened file's two items and stores the settings.
    bool readFile(QTextStream& in, QTextStream* log);
    QByteArray settingsDocument();
};
