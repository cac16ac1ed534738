#pragma once

#include "core/transport/Mt3dPackage.h"

class SeawatRecordReader;

// SEAWAT's viscosity package, written as "seawat.vsc". Its settings are the transport model's
// (MT3DMUFLG, the viscosity limits and reference, MUTEMPOPT with its temperature species and
// coefficients A1 to A5, the species' viscosity coupling); the prescribed viscosity is the
// model's per-layer, per-period array "MDT_MT3DViscosity".
class SeawatVSCPackage : public Mt3dPackage
{
    Q_OBJECT

public:
    SeawatVSCPackage(const PackageParts& parts, ZMt3dData* transport);

    bool ImportFromMt3dFile(QTextStream* log, const QString& fileName, const QString& extra = QString()) override;
    QString GetNameFileEntry() override;
    int WriteInputFile(QTextStream* log, const QString& folder) override;
    // Nothing of the viscosity settings is checked: the section says so and passes.
    bool CheckModelData(QTextStream* log) override;

    // The records of the input file.
    void writeRecords(QTextStream& out) const;

protected:
    QString settingsOwner() const override { return QStringLiteral("SeawatVSCPackage::GetBasicSettingsXML"); }

private:
    void writeCoupling(QTextStream& out) const;
    bool readRecords(QTextStream& in, int unit, QTextStream* log);
    void readCoupling(SeawatRecordReader& records, QTextStream* log);
};
