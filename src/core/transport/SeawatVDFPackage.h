#pragma once

#include "core/transport/Mt3dPackage.h"

// SEAWAT's variable-density flow package, written as "seawat.vdf". Its settings are the
// transport model's (MT3DRHOFLG, MFNADVFD, NSWTCPL, IWTABLE, the density limits and references,
// the species' density coupling); the prescribed density is the model's per-layer, per-period
// array "MDT_MT3DDensity".
class SeawatVDFPackage : public Mt3dPackage
{
    Q_OBJECT

public:
    SeawatVDFPackage(const PackageParts& parts, ZMt3dData* transport);

    bool ImportFromMt3dFile(QTextStream* log, const QString& fileName, const QString& extra = QString()) override;
    QString GetNameFileEntry() override;
    int WriteInputFile(QTextStream* log, const QString& folder) override;
    // Nothing of the density settings is checked: the section says so and passes.
    bool CheckModelData(QTextStream* log) override;

    // The records of the input file.
    void writeRecords(QTextStream& out) const;

protected:
    QString settingsOwner() const override { return QStringLiteral("SeawatVDFPackage::GetBasicSettingsXML"); }

private:
    bool readRecords(QTextStream& in, int unit, QTextStream* log);
};
