#include "transport/Mt3dLKTPackage.h"

#include "app/XEnum.h"
#include "model/ZModflowData.h"
#include "model/ZMt3dData.h"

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

QString Mt3dLKTPackage::GetNameFileEntry()
{
    return Active && transport && transport->TransportModel == ZMt3dData::MT3DUSGS && model && model->GetLAKPackage() &&
                   model->GetLAKPackage()->Active ? nameFileLine(QStringLiteral("LKT"), 19) : QString();
}
