#pragma once

#include "core/packages/base/LayerPropertyFlowPackage.h"

#include <QList>

// The Layer-Property Flow package (LPF) of MODFLOW-2005: the flow package of a model whose
// PrimaryFlowPackage is LpfFlowPackage. Its arrays are the model's aquifer-property arrays and its switches
// the discretization's layer records; it keeps the options of item 1 and each layer's LAYWET
// as the last import read them.
class ZModflowLPFPackage : public LayerPropertyFlowPackage
{
    Q_OBJECT

public:
    explicit ZModflowLPFPackage(const PackageParts& parts);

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
    LayerPropertyFlowFile file() override;
    void afterImport(const LayerPropertyFlowFile& reader, bool read) override;
    // LAYWET of a document that lost it: each layer's from whether the project stores its WETDRY,
    // where the model rewets; the person is told.
    void takeLayerWetFromStoredWetting();
};
