#include "transport/Mt3dSFTPackage.h"

#include "app/XEnum.h"
#include "common/RecordXml.h"
#include "model/ZModflowData.h"
#include "model/ZMt3dData.h"

#include <QCoreApplication>
#include <QTextStream>

Mt3dSFTPackage::Mt3dSFTPackage(ZModflowData* model, ZMt3dData* transport)
    : Mt3dPackage(model, transport, XEnum::MDT_MT3DSFT,
                  QCoreApplication::translate("Mt3dSFTPackage", "MT3D Streamflow Transport Package (SFT)"),
                  QCoreApplication::translate("Mt3dSFTPackage", "MT3D Streamflow Transport Package"), QStringLiteral("mt3d.sft"))
{
    Active = false;
}

bool Mt3dSFTPackage::ImportFromMt3dFile(QTextStream* log, const QString&, const QString&)
{
    logText(log, QStringLiteral("Import %1\r\n....The SFT file is not read yet.\r\n").arg(m_qsDescription));
    return false;
}

QString Mt3dSFTPackage::GetNameFileEntry()
{
    return Active && transport && transport->TransportModel == ZMt3dData::MT3DUSGS && model && model->GetSFR2Package() &&
                   model->GetSFR2Package()->Active ? nameFileLine(QStringLiteral("SFT"), 19) : QString();
}

void Mt3dSFTPackage::writeDetails(QXmlStreamWriter& writer) const
{
    RecordXml::write(writer, "wimp", wimp);
    RecordXml::write(writer, "wups", wups);
    RecordXml::write(writer, "cclosesf", cclosesf);
    RecordXml::write(writer, "mxitersf", mxitersf);
    RecordXml::write(writer, "iprtxmd", iprtxmd);
}

void Mt3dSFTPackage::readDetails(const QXmlStreamAttributes& attributes)
{
    const RecordXml::Reader visit{attributes};
    visit("wimp", wimp);
    visit("wups", wups);
    visit("cclosesf", cclosesf);
    visit("mxitersf", mxitersf);
    visit("iprtxmd", iprtxmd);
}
