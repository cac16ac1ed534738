#pragma once

#include "core/packages/base/InternalFlowPackage.h"
#include "core/packages/flow/LayerPropertyFlowFile.h"

// Base of the layer-property flow packages LPF and UPW, whose file (LayerPropertyFlowFile) does
// their work: the input file and the template, the check of the arrays and their PEST
// parameters. Each package gives the file its form, its options and its kept LAYWET.
class LayerPropertyFlowPackage : public InternalFlowPackage
{
    Q_OBJECT

public:
    QStringList SearchPestParameters(bool filter) override;
    PestEstimates::Taken TakePestEstimates(const PestEstimates& estimates) override;
    bool CheckModelData(QTextStream* log) override;
    // Reads the file, then the package keeps what it keeps of it (afterImport), whether it was
    // read whole or not.
    bool ImportModflow2000File(QTextStream& log, const QString& fileName) override;

protected:
    using InternalFlowPackage::InternalFlowPackage;

    virtual LayerPropertyFlowFile file() = 0;
    virtual void afterImport(const LayerPropertyFlowFile& reader, bool read) = 0;

private:
    int writeFile(QTextStream* log, const QString& folder, bool asTemplate) override;
};
