#pragma once

#include "core/model/ZModflowPackage.h"
#include "core/packages/flow/ConstantHeadDryCheck.h"
#include "core/model/PackageInputImport.h"

class ModflowInputReader;
class QFile;

// The basic package (BAS6): writes IBOUND, HNOFLOW and the starting heads that the model keeps
// as stored per-layer arrays and model settings, checks them before a run, and reads them from
// an imported BAS or BAS6 file.
class ZModflowBasicPackage : public ZModflowPackage, public PackageInputImport
{
    Q_OBJECT

public:
    explicit ZModflowBasicPackage(const PackageParts& parts);

    int WriteInputFile(QTextStream* log, const QString& folder) override;
    bool CheckModelData(QTextStream* log) override;
    QString GetNameFileEntry() override;
    bool ImportModflow1996File(QTextStream& log, const QString& fileName) override;
    bool ImportModflow2000File(QTextStream& log, const QString& fileName) override;

    // The options line of the input file.
    QString OptionsLine() const;
    // What the running import noted of the model's constant-head cells (not stored).
    ConstantHeadDryCheck& constantHeads() { return m_constantHeads; }
    // Notes in it the constant-head cells and starting heads the package holds, for a CHD or FHB
    // file imported on its own.
    void noteStoredStartingHeads();

private:
    // Finds the name file's entry (its unit too) and opens it for reading; logs a failure.
    bool openImportFile(QTextStream& log, const QString& fileName, const QString& extension, QFile& file,
                        int& unit);
    // The part both file forms share after their options: IBOUND, HNOFLO, starting heads.
    bool importArrays(QTextStream& log, QTextStream& in, int unit, bool withProgress, bool storeICBOUND);
    bool readHNOFLO(QTextStream& in);
    // Applies the options line to the model; a STOPER that is no number is refused.
    void applyOptions(const ModflowInputReader& reader, const QString& line);
    bool checkDryFixedHeadCells(QTextStream& log, int ncol, int nrow, int nlay);

    ConstantHeadDryCheck m_constantHeads;
};
