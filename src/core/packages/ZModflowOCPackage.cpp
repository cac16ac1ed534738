#include "packages/ZModflowOCPackage.h"

#include "app/XEnum.h"
#include "model/ZModflowData.h"

#include <limits>

ZModflowOCPackage::ZModflowOCPackage(ZModflowData* model)
    : ZModflowPackage(model, nullptr, 0.0, true, std::numeric_limits<double>::lowest(),
                      std::numeric_limits<double>::max(), 0)
{
    m_Type = XEnum::MDT_MODFLOW_OC;
    key = modelDataTypeName(m_Type);
    m_qsObjectType = key;
    m_qsDisplayName = QStringLiteral("Output Control (OC)");
    m_qsOutputFileName = QStringLiteral("modflow.oc");
    alwaysActive = true;
    if (model)
        model->registerPackage(ZModflowData::PackageKind::OC, this);
}

QString ZModflowOCPackage::GetNameFileEntry()
{
    if (m_qsOutputFileName.isEmpty())
        m_qsOutputFileName = QStringLiteral("modflow.oc");
    return ZModflowData::NameFileLine(QStringLiteral("OC"), 118, m_qsOutputFileName);
}
