#include "transport/Mt3dSSMPackage.h"

#include "app/XEnum.h"
#include "common/RecordXml.h"
#include "model/ZMt3dData.h"

#include <QCoreApplication>
#include <QTextStream>

Mt3dSSMPackage::Mt3dSSMPackage(ZModflowData* model, ZMt3dData* transport)
    : Mt3dPackage(model, transport, XEnum::MDT_MT3DSSM,
                  QCoreApplication::translate("Mt3dSSMPackage", "MT3D Sink & Source Mixing Package (SSM)"),
                  QCoreApplication::translate("Mt3dSSMPackage", "MT3D Sink & Source Mixing Package"), QStringLiteral("mt3d.ssm"))
{
    Active = false;
}

bool Mt3dSSMPackage::ImportFromMt3dFile(QTextStream* log, const QString&, const QString&)
{
    logText(log, QStringLiteral("Import %1\r\n....The SSM file is not read yet.\r\n").arg(m_qsDescription));
    return false;
}

QString Mt3dSSMPackage::GetNameFileEntry()
{
    return Active ? nameFileLine(QStringLiteral("SSM"), 4) : QString();
}

void Mt3dSSMPackage::writeDetails(QXmlStreamWriter& writer) const
{
    RecordXml::write(writer, "EVT", EVT);
    RecordXml::write(writer, "ConstantHead", ConstantHead);
    RecordXml::write(writer, "RCH", RCH);
    RecordXml::write(writer, "LAK", LAK);
    RecordXml::write(writer, "GWET", GWET);
    RecordXml::write(writer, "UZRCH", UZRCH);
    RecordXml::write(writer, "SPECIFIED_CONC", SPECIFIED_CONC);
    RecordXml::write(writer, "MassLoading", MassLoading);
}

void Mt3dSSMPackage::readDetails(const QXmlStreamAttributes& attributes)
{
    const RecordXml::Reader visit{attributes};
    visit("EVT", EVT);
    visit("ConstantHead", ConstantHead);
    visit("RCH", RCH);
    visit("LAK", LAK);
    visit("GWET", GWET);
    visit("UZRCH", UZRCH);
    visit("SPECIFIED_CONC", SPECIFIED_CONC);
    visit("MassLoading", MassLoading);
}
