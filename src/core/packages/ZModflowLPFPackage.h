#pragma once

#include "core/model/PackagePest.h"
#include "core/model/ZModflowPackage.h"
#include "core/packages/LayerPropertyFlowFile.h"
#include "core/model/PackageInputImport.h"

#include <QList>

class MF2KParameter;

// The Layer-Property Flow package (LPF) of MODFLOW-2005: the flow package of a model whose
// PrimaryFlowPackage is LpfFlowPackage. Its arrays are the model's aquifer-property arrays and its switches
// the discretization's layer records; it keeps the options of item 1 and each layer's LAYWET
// as the last import read them.
class ZModflowLPFPackage : public ZModflowPackage, public PackageInputImport, public PackagePest
{
    Q_OBJECT

public:
    explicit ZModflowLPFPackage(const PackageParts& parts);
    ~ZModflowLPFPackage() override;

    QStringList SearchPestParameters(bool filter) override;
    PestEstimates::Taken TakePestEstimates(const PestEstimates& estimates) override;
    int WriteInputFile(QTextStream* log, const QString& folder) override;
    int WritePestTemplateFile(QTextStream* log, const QString& folder) override;
    bool CheckModelData(QTextStream* log) override;
    QString GetNameFileEntry() override;
    bool ImportModflow2000File(QTextStream& log, const QString& fileName) override;
    void DecodeParameterType(int layer, const QString& type, const QList<MF2KParameter>& parameters, QTextStream* log);

    // The options and the kept LAYWET in "ZModflowLPFPackage_SettingsXML", beside the common settings.
    bool writeXML() override;
    bool readXML() override;

    LayerPropertyFlowFile::Options options;
    // LAYWET per layer as imported; empty for a project that never imported one (the layer
    // types then decide).
    QList<int> layerWet;

private:
    bool storeOptionsDocument();
    // The options and LAYWET of the stored document; false (the members as they were) without one.
    bool readOptionsDocument();
    // LAYWET of a document that lost it: each layer's from whether the project stores its WETDRY,
    // where the model rewets; the person is told.
    void takeLayerWetFromStoredWetting();
    LayerPropertyFlowFile file() { return LayerPropertyFlowFile(*this, LayerPropertyFlowFile::Form::LPF, options, layerWet); }
};
