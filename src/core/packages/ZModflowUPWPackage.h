#pragma once

#include "core/model/PackagePest.h"
#include "core/model/ZModflowPackage.h"
#include "core/packages/LayerPropertyFlowFile.h"
#include "core/model/PackageInputImport.h"

#include <QList>

class MF2KParameter;

// The Upstream Weighting package (UPW) of MODFLOW-NWT: the flow package of a model whose
// PrimaryFlowPackage is UpwFlowPackage. It writes the LPF layer data without rewetting and with IPHDRY.
class ZModflowUPWPackage : public ZModflowPackage, public PackageInputImport, public PackagePest
{
    Q_OBJECT

public:
    explicit ZModflowUPWPackage(const PackageParts& parts);
    ~ZModflowUPWPackage() override;

    QStringList SearchPestParameters(bool filter) override;
    PestEstimates::Taken TakePestEstimates(const PestEstimates& estimates) override;
    int WriteInputFile(QTextStream* log, const QString& folder) override;
    int WritePestTemplateFile(QTextStream* log, const QString& folder) override;
    bool CheckModelData(QTextStream* log) override;
    QString GetNameFileEntry() override;
    bool ImportModflow2000File(QTextStream& log, const QString& fileName) override;
    void DecodeParameterType(int layer, const QString& type, const QList<MF2KParameter>& parameters, QTextStream* log);

    qint32 IUPWCB = 0;  // as imported; the writer always writes 508

private:
    LayerPropertyFlowFile file();
    LayerPropertyFlowFile::Options m_noOptions;
    QList<int> m_noLayerWet;
};
