#pragma once

#include "core/packages/base/InternalFlowPackage.h"

#include <QList>
#include <QStringList>

// The Block-Centered Flow package (BCF6): the flow package of a model whose PrimaryFlowPackage
// is BcfFlowPackage. It writes the model's aquifer-property arrays in the BCF6 layout, calculating
// transmissivity, storage coefficient and vertical leakance from conductivities and layer
// thickness where the layer records ask for it, and imports MODFLOW-96 BCF and BCF6 files.
class ZModflowBCFPackage : public InternalFlowPackage
{
    Q_OBJECT

public:
    explicit ZModflowBCFPackage(const PackageParts& parts);

    QStringList SearchPestParameters(bool filter) override;
    // The estimates taken into the stored arrays the template writes with parameters.
    PestEstimates::Taken TakePestEstimates(const PestEstimates& estimates) override;
    bool CheckModelData(QTextStream* log) override;
    bool ImportModflow1996File(QTextStream& log, const QString& fileName) override;
    bool ImportModflow2000File(QTextStream& log, const QString& fileName) override;
    // Reads the name file's BCF entry in the form the model import chose (importForm).
    virtual bool ImportFromModflowFile(QTextStream& log);

    // The BCF layer type code: the averaging code followed by LAYTYP ("01", "13", "20").
    static QString layerTypeCode(int layavg, int laytyp);
    // Calculated arrays of one layer (0-based); plain doubles, whatever the thickness.
    QList<double> calculatedTransmissivity(int layer) const;
    QList<double> calculatedStorage(int layer) const;
    QList<double> calculatedLeakance(int layer) const;

    qint32 ISS = 0;         // steady-state flag of the last MODFLOW-96 import
    qint32 importForm = 0;  // 0: the name file lists "bcf" (MODFLOW-96), 1: "bcf6"

private:
    int writeFile(QTextStream* log, const QString& folder, bool asTemplate) override;
    bool importFile(QTextStream& log, const QString& fileName, bool modflow96);
    bool readItemOne(QTextStream& in, const QString& line, bool modflow96, QTextStream& log);
    bool readLayerTypes(QTextStream& in, QTextStream& log);
    QList<double> storedArray(const QString& key, int layer, double fallback) const;
};
