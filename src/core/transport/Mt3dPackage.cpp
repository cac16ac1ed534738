/*
 * Common machinery for transport packages: it keeps their settings as an XML document in the
 * model's data store and wraps the building and importing of their engine input files. Subclasses
 * supply the variable parts, as hooks for extra XML attributes and as callbacks that write or read
 * the file body. The same setting tables drive both saving and loading, so attribute names cannot
 * drift apart. File type, unit and default names come from the TransportFileTable row of the data
 * type. A successful import ends by storing the settings, so the package's on/off state is saved
 * with what was read.
 */
#include "core/transport/Mt3dPackage.h"

#include "core/app/XEnum.h"
#include "core/files/FileFunctions.h"
#include "core/files/ProjectPaths.h"
#include "core/values/SettingTable.h"
#include "core/values/SettingTable.h"
#include "core/interaction/UserInteraction.h"
#include "core/formats/ModflowFileModel.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ZMt3dData.h"
#include "core/packages/base/PackageFileSteps.h"
#include "core/model/TransportFileTable.h"
#include "core/values/Utf8XmlDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <limits>
#include <optional>

namespace {

const QString kTransportSettingsTable = QStringLiteral("ModelData");
// Appended to the package key to form the document's name; saving, loading and the existence test
// must all use it, or stored settings would not be found again.
const QString kTransportSettingsSuffix = QStringLiteral("_BasicSettingsXML");

// The stored settings, in written order.
const SettingTable<Mt3dPackage>& headerSettings()
{
    // Built once, on the first call, and shared by all packages, since it holds member pointers
    // and not values. The last row carries a value for an absent attribute: a document without
    // Status loads as FileOutOfDate.
    static const SettingTable<Mt3dPackage> table{
        {"DataVersion", &Mt3dPackage::m_DataVersion},
        {"m_qsObjectType", &Mt3dPackage::m_qsObjectType},
        {"m_qsDisplayName", &Mt3dPackage::m_qsDisplayName},
        {"m_qsDescription", &Mt3dPackage::m_qsDescription},
        {"m_qsOutputFileName", &Mt3dPackage::m_qsOutputFileName},
        {"m_id", &Mt3dPackage::m_id},
        {"ModifiedDateTime", &Mt3dPackage::modifiedDateTime, &Mt3dPackage::setModifiedDateTime},
        {"BuildDateTime", &Mt3dPackage::buildDateTime, &Mt3dPackage::setBuildDateTime},
        {"Active", &Mt3dPackage::Active},
        {"Status", &Mt3dPackage::status, &Mt3dPackage::setStatus, qint32(Mt3dPackage::FileOutOfDate)},
    };
    return table;
}

// The stored settings, in written order.
const SettingTable<Mt3dPackage>& templateSettings()
{
    static const SettingTable<Mt3dPackage> table{
        {"templateFilename", &Mt3dPackage::templateFilename, &Mt3dPackage::setTemplateFilename},
        {"templateBuildDateTime", &Mt3dPackage::templateBuildDateTime, &Mt3dPackage::setTemplateBuildDateTime},
        {"templateStatus", &Mt3dPackage::templateStatus, &Mt3dPackage::setTemplateStatus,
         qint32(Mt3dPackage::FileOutOfDate)},
    };
    return table;
}

}  // namespace

// The default file name is set in the initializer list because the body already passes it to
// setIdentity.
Mt3dPackage::Mt3dPackage(const PackageParts& parts, ZMt3dData* owner, int dataType, const QString& displayName,
                         const QString& description)
    : ZModflowPackage(parts, nullptr, 0.0, true, std::numeric_limits<double>::lowest(),
                      std::numeric_limits<double>::max(), 1)
    , transport(owner)
    , m_defaultFileName(TransportFileTable::defaultFileName(dataType))
{
    setIdentity(dataType, displayName, description, m_defaultFileName);
    setTemplateFilename(TransportFileTable::templateFileName(dataType));
    m_DataVersion = QStringLiteral("1.00");
    setModifiedDateTime(QDateTime::currentDateTimeUtc());
}

QString Mt3dPackage::defaultTemplateFileName() const
{
    return TransportFileTable::templateFileName(m_Type);
}

void Mt3dPackage::logText(QTextStream* log, const QString& text)
{
    // A null log drops the text, so an import can run without one.
    if (log)
        *log << text;
}

QString Mt3dPackage::packageText(const char* text)
{
    // The lookup uses the base class's translation context, not this class's; a text with no
    // translation there comes back unchanged.
    return QCoreApplication::translate("ZModflowPackage", text);
}

QString Mt3dPackage::nameFileLine()
{
    // The default is stored in the member, not just used for this line, so later builds and saved
    // settings use the same name.
    if (m_qsOutputFileName.isEmpty())
        m_qsOutputFileName = m_defaultFileName;
    const TransportFileTable::Row* row = TransportFileTable::of(m_Type);
    // A data type without a table row gives an empty string, so it adds no name-file entry.
    return row ? ModflowFileModel::NameFileLine(QString::fromLatin1(row->fileType), row->unit, m_qsOutputFileName)
               : QString();
}

bool Mt3dPackage::CheckModelData(QTextStream* log)
{
    // Without a log the check fails at once, before StartCheckModelData runs.
    if (!log)
        return false;
    if (StartCheckModelData(log))
        return false;
    *log << m_qsDescription << "\r\n"
         << "- The package holds settings only; its data is not checked yet: [Passed]\r\n";
    return true;
}

bool Mt3dPackage::SetBasicSettingsXML()
{
    Utf8XmlDocument document;
    QXmlStreamWriter& w = document.writer();
    w.writeStartElement(QStringLiteral("ObjectData"));
    w.writeStartElement(QStringLiteral("Header"));
    headerSettings().write(w, *this);
    // Extras must be written as attributes and before any child element, because the writer
    // accepts attributes only while the start tag is open.
    writeHeaderExtras(w);
    w.writeEndElement();
    if (hasDetails()) {
        w.writeStartElement(QStringLiteral("Details"));
        writeDetails(w);
        w.writeEndElement();
    }
    w.writeEndElement();
    return ModelDataStore::writeByteArrayGlobal(modelId(), kTransportSettingsTable, key() + kTransportSettingsSuffix,
                                                document.bytes());
}

bool Mt3dPackage::GetBasicSettingsXML()
{
    QByteArray bytes;
    if (!ModelDataStore::readByteArrayGlobal(modelId(), kTransportSettingsTable, key() + kTransportSettingsSuffix,
                                             bytes) ||
        bytes.isEmpty())
        return false;
    resetSettingsBeforeLoad();
    QXmlStreamReader r(bytes);
    while (r.readNextStartElement()) {
        // Going on without skipping steps into the root element; skipping it would pass over
        // Header and Details.
        if (r.name() == QLatin1String("ObjectData"))
            continue;
        const QXmlStreamAttributes attributes = r.attributes();
        if (r.name() == QLatin1String("Header")) {
            // The description is the package's own, the comment that heads its file.
            const QString ownDescription = m_qsDescription;
            // The table includes the description, so this read can replace it; the copy taken
            // above puts it back.
            headerSettings().read(attributes, *this);
            m_qsDescription = ownDescription;
            readHeaderExtras(attributes);
            m_qsOutputFileName = ProjectPaths::plainNameOr(m_qsOutputFileName, m_defaultFileName);
        } else if (r.name() == QLatin1String("Details")) {
            readDetails(attributes);
        }
        // Only attributes are handed to the hooks. Child elements are passed over here, so
        // anything a subclass nests inside Details would not be loaded.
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
    templateSettings().write(writer, *this);
}

void Mt3dPackage::readTemplateHeader(const QXmlStreamAttributes& attributes)
{
    templateSettings().read(attributes, *this);
}

bool Mt3dPackage::hasBasicSettings() const
{
    const QString modelId = modelServices().modelId();
    return !modelId.isEmpty()
           && ModelDataStore::modelDataExistsById(modelId, key() + kTransportSettingsSuffix, -1, -1, -1);
}

int Mt3dPackage::buildInputFile(QTextStream* log, const QString& folder,
                                const std::function<void(QTextStream& out)>& write)
{
    // The plain writer cannot be stopped, so it is wrapped to report true every time.
    return buildInputFileUntilCancelled(log, folder, [&](QTextStream& out) {
        write(out);
        return true;
    });
}

int Mt3dPackage::buildInputFileUntilCancelled(QTextStream* log, const QString& folder,
                                              const std::function<bool(QTextStream& out)>& write)
{
    // This test comes first, so a package that needs no rebuild returns -1 with no file or log
    // touched.
    if (!rebuildWanted())
        return -1;
    if (m_qsOutputFileName.isEmpty())
        m_qsOutputFileName = m_defaultFileName;
    return PackageFileSteps::buildInputFile(*this, log, folder, [&](QTextStream& out) {
        // Set before the writer puts out any text; characters outside Latin-1 cannot be kept in
        // the file.
        out.setCodec("ISO-8859-1");
        return write(out);
    });
}

namespace {

// The units the transport name file opens files on, the package's own among them: a file listed
// on unit 0 stands on the engine's own unit for it.
QStringList nameFileUnits(const ZMt3dData& transport, int dataType)
{
    QStringList units;
    for (const Mt3dInputFile* entry : transport.inputFiles)
        units << entry->unit;
    if (const TransportFileTable::Row* row = TransportFileTable::of(dataType))
        units << QString::number(row->unit);
    return units;
}

}  // namespace

bool Mt3dPackage::importInputFile(QTextStream* log, QString fileName, bool switchOffFirst,
                                  const std::function<bool(QTextStream& in, int unit)>& read)
{
    logText(log, QStringLiteral("Import %1\r\n").arg(m_qsDescription));
    if (switchOffFirst)
        Active = false;
    int unit = ZModflowUtility::unknownUnit;
    // The name and unit may be filled in here, which is why fileName is taken by value. With
    // switchOffFirst the package is already off if this fails.
    if (!transport || !transport->locateInputFile(log, fileName, unit, TransportFileTable::fileType(m_Type).toLower()))
        return false;
    // Must be taken before unit 0 is replaced below. An entry on unit 0 gives true here, then
    // reaches the reader as unknownUnit, yet still gets the name file's units in scope.
    const bool ofTheNameFile = unit != ZModflowUtility::unknownUnit;
    if (unit == 0)
        unit = ZModflowUtility::unknownUnit;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        logText(log, QStringLiteral("Could not open the file %1\r\n").arg(fileName));
        return false;
    }
    // Set only once the file is open, so a missing file leaves the flags alone, but before the
    // read, which may change data and then fail.
    setModifiedFlags();
    try {
        // Optional because the units scope is opened only for a file of the name file. Both end
        // when the try block is left, also by a throw or an early return.
        std::optional<ModflowFileModel::ReadingFolderScope> folder;
        std::optional<ModflowFileModel::ReadingUnitsScope> units;
        folder.emplace(engineFiles(), QFileInfo(fileName).absolutePath());
        if (ofTheNameFile)
            units.emplace(engineFiles(), nameFileUnits(*transport, m_Type));
        QTextStream in(&file);
        const ModflowInputReader lines(in, fileName);
        if (!read(in, unit))
            return false;
        // Active is one of the stored settings, so it must be set before they are written.
        Active = true;
        SetBasicSettingsXML();
        logText(log, QStringLiteral("....") + packageText("imported successfully") + QStringLiteral(".\r\n"));
        return true;
    } catch (...) {
        // An exception from the read ends here as a logged failure, and the caller gets false.
        PackageFileSteps::logImportException(*this, log);
    }
    return false;
}
