#include "transport/SeawatVSCPackage.h"

#include "app/XEnum.h"
#include "model/ZMt3dData.h"

#include <QCoreApplication>
#include <QTextStream>

SeawatVSCPackage::SeawatVSCPackage(ZModflowData* model, ZMt3dData* transport)
    : Mt3dPackage(model, transport, XEnum::MDT_SEAWATVSC,
                  QCoreApplication::translate("SeawatVSCPackage", "SEAWAT Viscosity Package (VSC)"),
                  QCoreApplication::translate("SeawatVSCPackage", "SEAWAT Viscosity Package"), QStringLiteral("seawat.vsc"))
{
    Active = false;
}

bool SeawatVSCPackage::ImportFromMt3dFile(QTextStream* log, const QString&, const QString&)
{
    logText(log, QStringLiteral("Import %1\r\n....The VSC file is not read yet.\r\n").arg(m_qsDescription));
    return false;
}

QString SeawatVSCPackage::GetNameFileEntry()
{
    return Active && transport && transport->TransportModel == ZMt3dData::SEAWAT ? nameFileLine(QStringLiteral("VSC"), 30) : QString();
}
