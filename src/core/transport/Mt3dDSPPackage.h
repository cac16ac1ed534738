#pragma once

#include "core/transport/Mt3dPackage.h"

#include <QList>

class species;

// The dispersion package, written as "mt3d.dsp": the longitudinal dispersivity AL per layer
// ("MDT_MT3DDSP_AL"), the layers' ratios TRPT and TRPV, and the diffusion coefficient DMCOEF per
// layer and species ("MDT_MT3DDSP_DMCOEF"). The file is always in the per-species layout.
class Mt3dDSPPackage : public Mt3dPackage
{
    Q_OBJECT

public:
    Mt3dDSPPackage(const PackageParts& parts, ZMt3dData* transport);

    bool ImportFromMt3dFile(QTextStream* log, const QString& fileName, const QString& extra = QString()) override;
    int WriteInputFile(QTextStream* log, const QString& folder) override;
    bool CheckModelData(QTextStream* log) override;
    QString GetNameFileEntry() override;

    // The records of the input file.
    void writeRecords(QTextStream& out) const;
    // What a run of the active package would not do although the person asked for dispersion: with
    // the longitudinal dispersivity AL 0 (or not given) in every cell, the engine computes no
    // mechanical dispersion, and with every diffusion coefficient 0 too none at all. Empty
    // otherwise, or when the package is off.
    QString dispersionGap() const;

    bool NOCROSS = false;
    bool MultiDiffusion = true;

protected:
    bool hasDetails() const override { return true; }
    void writeDetails(QXmlStreamWriter& writer) const override;
    void readDetails(const QXmlStreamAttributes& attributes) override;
    void writeHeaderExtras(QXmlStreamWriter& writer) const override;
    void readHeaderExtras(const QXmlStreamAttributes& attributes) override;
    QString settingsOwner() const override { return QStringLiteral("Mt3dDSPPackage::GetBasicSettingsXML"); }

private:
    void writeLayerArray(QTextStream& out, const QString& name, int layer, int species, const QString& comment) const;
    void writeZeroLayerArray(QTextStream& out, const QString& comment) const;
    void writeLayerVector(QTextStream& out, const QList<double>& values, const QString& comment) const;
    void readKeywords(QTextStream& in, QTextStream* log);
    bool readRecords(QTextStream& in, int unit, QTextStream* log);
    bool readDiffusion(QTextStream& in, int unit, QTextStream* log, const QList<species>& active);
};
