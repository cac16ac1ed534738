#pragma once

#include "core/transport/SeawatPackage.h"

class SeawatRecordReader;

// SEAWAT's viscosity package, written as "seawat.vsc". Its settings are the transport model's
// (MT3DMUFLG, the viscosity limits and reference, MUTEMPOPT with its temperature species and
// coefficients A1 to A5, the species' viscosity coupling); the prescribed viscosity is the
// model's per-layer, per-period array "MDT_MT3DViscosity".
class SeawatVSCPackage : public SeawatPackage
{
    Q_OBJECT

public:
    SeawatVSCPackage(const PackageParts& parts, ZMt3dData* transport);

    void writeRecords(QTextStream& out) const override;

protected:
    QString settingsOwner() const override { return QStringLiteral("SeawatVSCPackage::GetBasicSettingsXML"); }

private:
    void writeCoupling(QTextStream& out) const;
    bool readRecords(QTextStream& in, int unit, QTextStream* log) override;
    void readCoupling(SeawatRecordReader& records, QTextStream* log);
};
