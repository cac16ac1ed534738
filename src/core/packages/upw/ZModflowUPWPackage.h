#pragma once

#include "core/packages/base/LayerPropertyFlowPackage.h"

#include <QList>

// The Upstream Weighting package (UPW) of MODFLOW-NWT: the flow package of a model whose
// PrimaryFlowPackage is UpwFlowPackage. It writes the LPF layer data without rewetting and with IPHDRY.
class ZModflowUPWPackage : public LayerPropertyFlowPackage
{
    Q_OBJECT

public:
    explicit ZModflowUPWPackage(const PackageParts& parts);

    qint32 IUPWCB = 0;  // as imported; the writer always writes 508

private:
    LayerPropertyFlowFile file() override;
    void afterImport(const LayerPropertyFlowFile& reader, bool read) override;
    LayerPropertyFlowFile::Options m_noOptions;
    QList<int> m_noLayerWet;
};
