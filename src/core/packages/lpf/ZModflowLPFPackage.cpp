#include "core/packages/lpf/ZModflowLPFPackage.h"

#include "core/app/XEnum.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/values/Base64ValueCodec.h"
#include "core/values/SettingTable.h"
#include "core/model/ModelDataStore.h"
#include "core/values/Utf8XmlDocument.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

const QString kLpfSettingsName = QStringLiteral("ZModflowLPFPackage_SettingsXML");

// The details' version. Until version 2 a model made again at an opening did not read its options
// back, and the next save stored them as a new package has them: a document of version 1 without
// LAYWET may be one that lost it (and CONSTANTCV and the other options), not one of a model that
// never imported it.
constexpr double kOptionsVersion = 2.0;
const char* const kOptionsVersionKey = "_version";

// The details' version and the stored options, in written order; LAYWET follows them where it
// was imported.
const SettingTable<LayerPropertyFlowFile::Options>& optionSettings()
{
    using O = LayerPropertyFlowFile::Options;
    static const SettingTable<O> table{
        SettingTable<O>::Setting::writtenOnly(kOptionsVersionKey, [](const O&) { return kOptionsVersion; }),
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

// Nothing the project does not hold is derived: the layer types would give every convertible layer
// rewetting, and a layer whose threshold was never stored the default one. A layer stores WETDRY
// exactly where its file's LAYWET was 1 (the import reads no other).
void ZModflowLPFPackage::takeLayerWetFromStoredWetting()
{
    const ZModflowDiscretization* dis = grid().discretization;
    if (!dis || dis->IWDFLG == 0 ||
        !ModelDataStore::modelDataExistsById(modelId(), QStringLiteral("MDT_WETDRY_BasicSettingsXML"), -1, -1, -1))
        return;
    QStringList written;
    for (int k = 0; k < dis->NLAY; ++k) {
        layerWet << (ModelDataStore::modelDataExistsById(modelId(), QStringLiteral("MDT_WETDRY"), k, -1, -1) ? 1 : 0);
        written << QString::number(layerWet.last());
    }
    UserInteraction::information(
        QStringLiteral("The flow package LPF of model \"%1\" stores no LAYWET, as a project an earlier version opened and "
                       "saved again may hold it: each layer's LAYWET is taken from the wetting thresholds (WETDRY) the "
                       "project stores, %2 (a layer without them does not rewet). Its options are taken as stored.")
            .arg(modelId(), written.join(QLatin1Char(' '))));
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
            const QString stored = fromBase64Value(a.value(QLatin1String(kLayerWetKey)).toString(), QString());
            layerWet = splitLayerWet(stored);
            if (stored.isEmpty() && fromBase64Value(a.value(QLatin1String(kOptionsVersionKey)).toString(), 1.0) < kOptionsVersion)
                takeLayerWetFromStoredWetting();
        }
        reader.skipCurrentElement();
    }
    return !reader.hasError();
}
