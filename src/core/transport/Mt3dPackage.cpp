#include "transport/Mt3dPackage.h"

#include "app/XEnum.h"
#include "common/FileFunctions.h"
#include "common/ProjectPaths.h"
#include "common/RecordXml.h"
#include "common/UserInteraction.h"
#include "formats/ZModflowArrayRecords.h"
#include "model/ZModflowData.h"
#include "model/ModelDataStore.h"
#include "model/ZMt3dData.h"
#include "packages/PackageFileSteps.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <limits>

namespace {

const QString kTransportSettingsTable = QStringLiteral("ModelData");
const QString kTransportSettingsSuffix = QStringLiteral("_BasicSettingsXML");

}  // namespace

Mt3dPackage::Mt3dPackage(ZModflowData* model, ZMt3dData* owner, int dataType, const QString& displayName,
                         const QString& description, const QString& outputFileName)
    : ZModflowPackage(model, nullptr, 0.0, true, std::numeric_limits<double>::lowest(),
                      std::numeric_limits<double>::max(), 1)
    , transport(owner)
    , m_defaultFileName(outputFileName)
{
    setIdentity(dataType, displayName, description, outputFileName);
    m_DataVersion = QStringLiteral("1.00");
    ModifiedDateTime = QDateTime::currentDateTimeUtc();
}

void Mt3dPackage::logText(QTextStream* log, const QString& text)
{
    if (log)
        *log << text;
}

QString Mt3dPackage::packageText(const char* text)
{
    return QCoreApplication::translate("ZModflowPackage", text);
}

QString Mt3dPackage::nameFileLine(const QString& fileType, int unit)
{
    if (m_qsOutputFileName.isEmpty())
        m_qsOutputFileName = m_defaultFileName;
    return ZModflowData::NameFileLine(fileType, unit, m_qsOutputFileName);
}

bool Mt3dPackage::CheckModelData(QTextStream* log)
{
    if (!log)
        return false;
    if (StartCheckModelData(log))
        return false;
    *log << m_qsDescription << "\r\n"
         << "- The package holds settings only; its data is not checked yet: [Passed]\r\n";
    return true;
}

bool Mt3dPackage::skippedCheck(QTextStream* log)
{
    if (!log)
        return false;
    if (StartCheckModelData(log))
        return false;
    *log << m_qsDescription << "\r\n" << "- inspection skipped \r\n";
    return true;
}

bool Mt3dPackage::SetBasicSettingsXML()
{
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("ObjectData"));
    w.writeStartElement(QStringLiteral("Header"));
    RecordXml::write(w, "DataVersion", m_DataVersion);
    RecordXml::write(w, "m_qsObjectType", m_qsObjectType);
    RecordXml::write(w, "m_qsDisplayName", m_qsDisplayName);
    RecordXml::write(w, "m_qsDescription", m_qsDescription);
    RecordXml::write(w, "m_qsOutputFileName", m_qsOutputFileName);
    RecordXml::write(w, "m_id", m_id);
    RecordXml::write(w, "ModifiedDateTime", ModifiedDateTime);
    RecordXml::write(w, "BuildDateTime", BuildDateTime);
    RecordXml::write(w, "Active", Active);
    RecordXml::write(w, "Status", Status);
    writeHeaderExtras(w);
    w.writeEndElement();
    if (hasDetails()) {
        w.writeStartElement(QStringLiteral("Details"));
        writeDetails(w);
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return ModelDataStore::writeByteArrayGlobal(modelId(), kTransportSettingsTable, key + kTransportSettingsSuffix, bytes);
}

bool Mt3dPackage::GetBasicSettingsXML()
{
    QByteArray bytes;
    if (!ModelDataStore::readByteArrayGlobal(modelId(), kTransportSettingsTable, key + kTransportSettingsSuffix, bytes) || bytes.isEmpty())
        return false;
    resetSettingsBeforeLoad();
    QXmlStreamReader r(bytes);
    while (r.readNextStartElement()) {
        if (r.name() == QLatin1String("ObjectData"))
            continue;
        const QXmlStreamAttributes attributes = r.attributes();
        if (r.name() == QLatin1String("Header")) {
            const RecordXml::Reader visit{attributes};
            visit("DataVersion", m_DataVersion);
            visit("m_qsObjectType", m_qsObjectType);
            visit("m_qsDisplayName", m_qsDisplayName);
            visit("m_qsDescription", m_qsDescription);
            visit("m_qsOutputFileName", m_qsOutputFileName);
            visit("m_id", m_id);
            visit("ModifiedDateTime", ModifiedDateTime);
            visit("BuildDateTime", BuildDateTime);
            visit("Active", Active);
            visit("Status", Status, qint32(FileOutOfDate));
            readHeaderExtras(attributes);
            m_qsOutputFileName = ProjectPaths::plainNameOr(m_qsOutputFileName, m_defaultFileName);
        } else if (r.name() == QLatin1String("Details")) {
            readDetails(attributes);
        }
        r.skipCurrentElement();
    }
    if (r.hasError()) {
        UserInteraction::warning(QStringLiteral("%1: %2").arg(settingsOwner(), r.errorString()));
        return false;
    }
    return true;
}

void Mt3dPackage::writeTemplateHeader(QXmlStreamWriter& writer) const
{
    RecordXml::write(writer, "templateFilename", templateFilename);
    RecordXml::write(writer, "templateBuildDateTime", templateBuildDateTime);
    RecordXml::write(writer, "templateStatus", templateStatus);
}

void Mt3dPackage::readTemplateHeader(const QXmlStreamAttributes& attributes)
{
    const RecordXml::Reader visit{attributes};
    visit("templateFilename", templateFilename);
    visit("templateBuildDateTime", templateBuildDateTime);
    visit("templateStatus", templateStatus, qint32(FileOutOfDate));
}

bool Mt3dPackage::hasBasicSettings(const ZModflowData* forModel) const
{
    return forModel && ModelDataStore::modelDataExists(forModel, key + kTransportSettingsSuffix, -1, -1, -1);
}

int Mt3dPackage::buildInputFile(QTextStream* log, const QString& folder,
                                const std::function<void(QTextStream& out)>& write)
{
    return buildInputFileUntilCancelled(log, folder, [&](QTextStream& out) {
        write(out);
        return true;
    });
}

int Mt3dPackage::buildInputFileUntilCancelled(QTextStream* log, const QString& folder,
                                              const std::function<bool(QTextStream& out)>& write)
{
    if (!rebuildInputFile)
        return -1;
    if (m_qsOutputFileName.isEmpty())
        m_qsOutputFileName = m_defaultFileName;
    return PackageFileSteps::buildInputFile(*this, log, folder, [&](QTextStream& out) {
        out.setCodec("ISO-8859-1");
        return write(out);
    });
}

bool Mt3dPackage::importInputFile(QTextStream* log, QString fileName, const QString& fileType, bool switchOffFirst,
                                  const std::function<bool(QTextStream& in, int unit)>& read)
{
    logText(log, QStringLiteral("Import %1\r\n").arg(m_qsDescription));
    if (switchOffFirst)
        Active = false;
    int unit = ZModflowUtility::unknownUnit;
    if (!transport || !transport->locateInputFile(log, fileName, unit, fileType))
        return false;
    if (unit == 0)
        unit = ZModflowUtility::unknownUnit;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        logText(log, QStringLiteral("Could not open the file %1\r\n").arg(fileName));
        return false;
    }
    setModifiedFlags();
    try {
        CurrentFolderScope folder(QFileInfo(fileName).absolutePath());
        QTextStream in(&file);
        if (!read(in, unit))
            return false;
        Active = true;
        SetBasicSettingsXML();
        logText(log, QStringLiteral("....") + packageText("imported successfully") + QStringLiteral(".\r\n"));
        return true;
    } catch (...) {
        PackageFileSteps::logImportException(*this, log);
    }
    return false;
}
