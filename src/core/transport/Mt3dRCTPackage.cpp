#include "transport/Mt3dRCTPackage.h"

#include "app/XEnum.h"
#include "common/RecordXml.h"
#include "model/ZMt3dData.h"

#include <QCoreApplication>
#include <QTextStream>

Mt3dRCTPackage::Mt3dRCTPackage(ZModflowData* model, ZMt3dData* transport)
    : Mt3dPackage(model, transport, XEnum::MDT_MT3DRCT,
                  QCoreApplication::translate("Mt3dRCTPackage", "MT3D Chemical Reaction Package (RCT)"),
                  QCoreApplication::translate("Mt3dRCTPackage", "MT3D Chemical Reaction Package"), QStringLiteral("mt3d.rct"))
{
    Active = false;
}

bool Mt3dRCTPackage::ImportFromMt3dFile(QTextStream* log, const QString&, const QString&)
{
    logText(log, QStringLiteral("Import %1\r\n....The RCT file is not read yet.\r\n").arg(m_qsDescription));
    return false;
}

QString Mt3dRCTPackage::GetNameFileEntry()
{
    return Active ? nameFileLine(QStringLiteral("RCT"), 8) : QString();
}

void Mt3dRCTPackage::writeDetails(QXmlStreamWriter& writer) const
{
    RecordXml::write(writer, "Isothm", Isothm);
    RecordXml::write(writer, "Ireact", Ireact);
    RecordXml::write(writer, "Igetsc", Igetsc);
    RecordXml::write(writer, "Ireaction", Ireaction);
    RecordXml::write(writer, "ED_ID", ED_ID);
    RecordXml::write(writer, "EA_ID", EA_ID);
    RecordXml::write(writer, "F", F);
    RecordXml::write(writer, "Rec_Filename", Rec_Filename);
}

void Mt3dRCTPackage::readDetails(const QXmlStreamAttributes& attributes)
{
    const RecordXml::Reader visit{attributes};
    visit("Isothm", Isothm);
    visit("Ireact", Ireact);
    visit("Igetsc", Igetsc);
    visit("Ireaction", Ireaction);
    visit("ED_ID", ED_ID);
    visit("EA_ID", EA_ID);
    visit("F", F);
    visit("Rec_Filename", Rec_Filename);
}
