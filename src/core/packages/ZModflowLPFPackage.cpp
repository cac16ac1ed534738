#include "core/packages/ZModflowLPFPackage.h"

#include "core/values/Base64ValueCodec.h"
#include "core/values/SettingTable.h"
#include "core/model/ModelDataStore.h"
#include "core/values/Utf8XmlDocument.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

const QString kLpfSettingsName = QStringLiteral("ZModflowLPFPackage_SettingsXML");

// The details' version and the stored options, in written order; LAYWET follows them where it
// was imported.
const SettingTable<LayerPropertyFlowFile::Options>& optionSettings()
{
    using O = LayerPropertyFlowFile::Options;
    static const SettingTable<O> table{
        SettingTable<O>::Setting::writtenOnly("_version", [](const O&) { return 1.0; }),
        {"STORAGECOEFFICIENT", &O::storageCoefficient},
        {"CONSTANTCV", &O::constantCV},
        {"THICKSTRT", &O::thickStrt},
        {"NOCVCORRECTION", &O::noCVCorrection},
    };
    return table;
}

const char* const kLayerWetKey = "LAYWET";

QString joinLayerWet(const QList<int>& values)
{
    QStringList texts;
    for (int value : values)
        texts << QString::number(value);
    return texts.join(QLatin1Char(','));
}

QList<int> splitLayerWet(const QString& text)
{
    QList<int> values;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        values << (part.trimmed().toInt() != 0 ? 1 : 0);
    return values;
}

}  // namespace

ZModflowLPFPackage::ZModflowLPFPackage(const PackageParts& parts) : LayerPropertyFlowPackage(parts, PackageKind::LPF)
{
    joinModel();
}

LayerPropertyFlowFile ZModflowLPFPackage::file()
{
    return LayerPropertyFlowFile(*this, LayerPropertyFlowFile::Form::LPF, options, layerWet);
}

// The options and LAYWET are kept whatever was read, as the layer records are. The common settings
// are stored by ImportModflowFile after a whole read, so only a failed read stores them here: a
// whole read composed that document twice.
void ZModflowLPFPackage::afterImport(const LayerPropertyFlowFile&, bool read)
{
    if (!read)
        SetBasicSettingsXML();
    storeOptionsDocument();
}

bool ZModflowLPFPackage::writeXML()
{
    SetBasicSettingsXML();
    return storeOptionsDocument();
}

bool ZModflowLPFPackage::storeOptionsDocument()
{
    Utf8XmlDocument document;
    QXmlStreamWriter& writer = document.writer();
    writer.writeStartElement(QStringLiteral("ObjectData"));
    writer.writeStartElement(QStringLiteral("Details"));
    optionSettings().write(writer, options);
    if (!layerWet.isEmpty())
        writer.writeAttribute(QLatin1String(kLayerWetKey), toBase64Value(joinLayerWet(layerWet)));
    writer.writeEndElement();
    writer.writeEndElement();
    return ModelDataStore::writeByteArrayGlobal(modelId(), QStringLiteral("ModelData"), kLpfSettingsName,
                                                document.bytes());
}

bool ZModflowLPFPackage::readXML()
{
    const bool common = GetBasicSettingsXML();
    return readOptionsDocument() && common;
}

bool ZModflowLPFPackage::readOptionsDocument()
{
    QByteArray document;
    if (!ModelDataStore::readByteArrayGlobal(modelId(), QStringLiteral("ModelData"), kLpfSettingsName, document))
        return false;
    QXmlStreamReader reader(document);
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("ObjectData"))
            continue;
        if (reader.name() == QLatin1String("Details")) {
            const QXmlStreamAttributes a = reader.attributes();
            optionSettings().read(a, options);
            // Projects older than the kept LAYWET derive it from the layer types.
            layerWet = splitLayerWet(fromBase64Value(a.value(QLatin1String(kLayerWetKey)).toString(), QString()));
        }
        reader.skipCurrentElement();
    }
    return !reader.hasError();
}
