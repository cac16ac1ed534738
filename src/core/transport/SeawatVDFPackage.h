#pragma once

#include "core/transport/SeawatPackage.h"

// SEAWAT's variable-density flow package, written as "seawat.vdf". Its settings are the
// transport model's (MT3DRHOFLG, MFNADVFD, NSWTCPL, IWTABLE, the density limits and references,
// the species' density coupling); the prescribed density is the model's per-layer, per-period
// array "MDT_MT3DDensity".
class SeawatVDFPackage : public SeawatPackage
{
    Q_OBJECT

public:
    SeawatVDFPackage(const PackageParts& parts, ZMt3dData* transport);

    void writeRecords(QTextStream& out) const override;

protected:
    QString settingsOwner() const override { return QStringLiteral("SeawatVDFPackage::GetBasicSettingsXML"); }

private:
    bool readRecords(QTextStream& in, int unit, QTextStream* log) override;
};
