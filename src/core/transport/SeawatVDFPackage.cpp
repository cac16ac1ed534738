#include "transport/SeawatVDFPackage.h"

#include "app/XEnum.h"
#include "model/ZMt3dData.h"

#include <QCoreApplication>
#include <QTextStream>

SeawatVDFPackage::SeawatVDFPackage(ZModflowData* model, ZMt3dData* transport)
    : Mt3dPackage(model, transport, XEnum::MDT_SEAWATVDF,
                  QCoreApplication::translate("SeawatVDFPackage", "SEAWAT Variable-Density Flow Package (VDF)"),
                  QCoreApplication::translate("SeawatVDFPackage", "SEAWAT Variable-Density Flow Package"), QStringLiteral("seawat.vdf"))
{
    Active = false;
}

bool SeawatVDFPackage::ImportFromMt3dFile(QTextStream* log, const QString&, const QString&)
{
    logText(log, QStringLiteral("Import %1\r\n....The VDF file is not read yet.\r\n").arg(m_qsDescription));
    return false;
}

QString SeawatVDFPackage::GetNameFileEntry()
{
    return Active && transport && transport->TransportModel == ZMt3dData::SEAWAT ? nameFileLine(QStringLiteral("VDF"), 31) : QString();
}
