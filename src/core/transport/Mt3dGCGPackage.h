#pragma once

#include "core/transport/Mt3dPackage.h"

class Mt3dRecordReader;

// The generalized conjugate-gradient solver of the transport engines, written as "mt3d.gcg" in
// free format. ISOLVE is held as the dialog's list position (0 Jacobi, 1 SSOR, 2 modified
// incomplete Cholesky); the engine's code is one more.
class Mt3dGCGPackage : public Mt3dPackage
{
    Q_OBJECT

public:
    Mt3dGCGPackage(const PackageParts& parts, ZMt3dData* transport);

    bool ImportFromMt3dFile(QTextStream* log, const QString& fileName, const QString& extra = QString()) override;
    int WriteInputFile(QTextStream* log, const QString& folder) override;
    QString GetNameFileEntry() override;
    // Its own document layout: the common header, then "Details" with the solver values and the
    // build state.
    bool SetBasicSettingsXML() override;
    bool GetBasicSettingsXML() override;

    // The two records of the input file.
    QString fileText() const;
    // Reads records 1 and 2 as the engine reads them; `in` refuses what the engine stops on.
    void readRecords(Mt3dRecordReader& in, QTextStream* log = nullptr);

    qint32 ISOLVE = 0;
    qint32 MXITER = 30;
    qint32 ITER1 = 50;
    qint32 NCRS = 0;
    double CCLOSE = 1e-5;
    double ACCL = 1.0;
    qint32 IPRGCG = 0;

protected:
    QString settingsOwner() const override { return QStringLiteral("Mt3dGCGPackage::GetBasicSettingsXML"); }
};
