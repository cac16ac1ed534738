#include "transport/Mt3dLKTPackage.h"

#include "app/XEnum.h"
#include "model/ZModflowData.h"
#include "model/ZMt3dData.h"
#include "transport/Mt3dSFTPackage.h"

#include <QCoreApplication>
#include <QTextStream>

Mt3dLKTPackage::Mt3dLKTPackage(ZModflowData* model, ZMt3dData* transport)
    : Mt3dPackage(model, transport, XEnum::MDT_MT3DLKT,
                  QCoreApplication::translate("Mt3dLKTPackage", "MT3D Lake Transport Package (LKT)"),
                  QCoreApplication::translate("Mt3dLKTPackage", "MT3D Lake Transport Package"), QStringLiteral("mt3d.lkt"))
{
    Active = false;
}

bool Mt3dLKTPackage::ImportFromMt3dFile(QTextStream* log, const QString&, const QString&)
{
    logText(log, QStringLiteral("Import %1\r\n....The LKT file is not read yet.\r\n").arg(m_qsDescription));
    return false;
}

// The stream transport file is on unit 19 as well: when both are listed the lakes take 18, so
// that the engine does not read one file for the other.
QString Mt3dLKTPackage::GetNameFileEntry()
{
    if (!transport || !transport->appliesToEngine(this))
        return QString();
    const bool streamsListed = transport->sft && !transport->sft->GetNameFileEntry().isEmpty();
    return nameFileLine(QStringLiteral("LKT"), streamsListed ? 18 : 19);
}
